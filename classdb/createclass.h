// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextStream>

// What `quillery --create-class` does, without a window: makes or upgrades the class of that
// name on the server of the connection string, adds the pupils of the CSV file (empty: none),
// and writes the class's address and code to out. Gives the process's exit status; a refusal
// or failure is written to err.
int createClassCommand(const QString& conninfo, const QString& name, const QString& pupilsFile, QTextStream& out, QTextStream& err);
