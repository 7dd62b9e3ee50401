// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class StoreError;

// The one way the program fails: a message box titled "Quillery" that names what was being done,
// the file and what went wrong, then the program ends with a non-zero status.
[[noreturn]] void fatalError(const QString& operation, const QString& file, const QString& failure);
[[noreturn]] void fatalError(const StoreError& error);
