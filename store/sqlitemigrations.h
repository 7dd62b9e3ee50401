// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/sqlitesession.h"

namespace SqliteHistory {
// Checks the history's tables and brings them to this build's version, inside a transaction
// begun for writing, so that no other copy changes them in between; a file of a later build
// keeps its version and its columns.
void migrate(Session& session);
}
