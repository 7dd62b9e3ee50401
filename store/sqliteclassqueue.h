// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/history.h"
#include "store/sqlitesession.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The games of a class's pupil waiting in the score file to be sent to the class's database, in
// the transaction that stores them, so that no kill can keep a game and lose its sending.
namespace SqliteHistory {
// Queues the game, under a key made here, if its player is a pupil of a class; else nothing.
void queueForClass(const Session& session, const History::Scope& scope, const QDateTime& finished, float seconds,
                   const QList<Click>& clicks, History::Kind kind, const Practice::Range& range);
// A queued game's clicks as kept ("seconds due clicked" triples) and read back, each checked.
QString queuedClicks(const QList<Click>& clicks);
QList<Click> clicksOfQueued(const Session& session, const QString& text, int lastBook);
}
