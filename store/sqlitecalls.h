// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/calls.h"
#include "store/history.h"
#include "store/sqlitesession.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// The rounds of calls in the score file, each with its answers, every value read checked.
namespace History {
// Stores the round and its answers and reviews in the steps' memory the steps every answer
// tests, on the date of the finish, in one transaction. Gives the round's key; none when the
// player is no longer in the file, and nothing is written.
std::optional<qint64> storeCallRound(const QString& scoreFile, const Scope& scope, const QDateTime& finished, Calls::Form form,
                                     float secondsPerCall, const QList<Calls::Result>& table);
// The n best rounds of the form: the highest score, then the least seconds, then the earliest.
QList<CallRoundSummary> bestCallRounds(const QString& scoreFile, const Scope& scope, Calls::Form form, int n);
// A stored round of the scope by its key; a key that is not stored there is an error.
CallRoundDetail callRound(const QString& scoreFile, const Scope& scope, qint64 id);
bool isCallRoundStored(const QString& scoreFile, const Scope& scope, qint64 id);
}

namespace SqliteHistory {
// A stored round, where the replay of the steps places it: after the game of key afterGame.
struct StoredRound {
    History::CallRoundDetail detail;
    qint64 afterGame = 0;
};
// The scope's rounds with keys above `after`, in the order of the games they follow, each with
// its answers, every value checked against the order given.
QList<StoredRound> roundsAfter(const Session& session, const History::Scope& scope, const Catalogue& books, qint64 after);
}
