// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/stepmemory.h"
#include "store/history.h"
#include "store/sqlitesession.h"

// The memory of the steps in the score file: read, brought up to the latest stored game, and
// written back, each value checked.
namespace SqliteHistory {
// The memory of the steps and the last game and round of calls it holds.
struct StoredSteps {
    StepMemory::Steps steps;
    qint64 through = 0;
    qint64 throughRound = 0;
};

// The steps as stored, every value checked: a value no review gives is a damaged file.
StoredSteps storedSteps(const Session& session, const History::Scope& scope);
// The steps with every stored game and round of calls after the last they hold replayed, in the
// order stored, each on the date of its finish.
StoredSteps currentSteps(const Session& session, const History::Scope& scope);
// The memory of every player's steps in every Bible they played, replayed from the stored games:
// the upgrade that brings the steps' tables does it, so that no finish waits for it.
void replayEveryScope(const Session& session);
// Writes the steps that changed from `before` and the last game and round `after` holds.
void storeSteps(const Session& session, const History::Scope& scope, const StoredSteps& before, const StoredSteps& after);
}
