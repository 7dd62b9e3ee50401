// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The statements of the class tables and their rights, in each version.
namespace ClassSchema {
// Version 1: classes, their codes, pupils and games, with row-level security on each.
QStringList versionOneTables();
}
