// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/players.h"
#include "store/sqlitesession.h"

namespace SqliteHistory {
// Checks the history's tables and brings them to this build's version, inside a transaction
// begun for writing, so that no other copy changes them in between; a file of a later build
// keeps its version and its columns.
void migrate(Session& session, const Players::StepsDone& progress = {});
// Brings the history to this build's version in a transaction of its own, with the foreign
// keys off while tables are rebuilt; a file of this version is left as it is.
void upgrade(Session& session, const Players::StepsDone& progress = {});
// Begins a transaction for writing, on a file of this build's version: an earlier one is
// upgraded first.
void beginChange(Session& session);
}
