// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sqlitestore.h"

#include "store/sqlitecalls.h"
#include "store/sqlitehistory.h"

#include <utility>

SqliteStore::SqliteStore(QString scoreFile)
    : file(std::move(scoreFile)) {}

std::optional<qint64> SqliteStore::store(const History::Scope& scope, const QDateTime& finished, float seconds, const QList<Click>& clicks,
                                         History::Kind kind, const Practice::Range& range)
{
    return History::store(file, scope, finished, seconds, clicks, kind, range);
}

QList<History::GameSummary> SqliteStore::games(const History::Scope& scope, std::optional<qint64> before, int limit) const
{
    return History::games(file, scope, before, limit);
}

std::optional<History::StoredGame> SqliteStore::latest(const History::Scope& scope) const
{
    return History::latest(file, scope);
}

History::StoredGame SqliteStore::game(const History::Scope& scope, qint64 id) const
{
    return History::game(file, scope, id);
}

bool SqliteStore::isStored(const History::Scope& scope, qint64 id) const
{
    return History::isStored(file, scope, id);
}

QList<History::PlayedGame> SqliteStore::gamesBefore(const History::Scope& scope, qint64 id, int n) const
{
    return History::gamesBefore(file, scope, id, n);
}

QList<QList<Click>> SqliteStore::recentClicks(const History::Scope& scope, int n) const
{
    return History::recentClicks(file, scope, n);
}

History::Progress SqliteStore::progress(const History::Scope& scope, int points) const
{
    return History::progress(file, scope, points);
}

qint64 SqliteStore::wholeGameCount(const History::Scope& scope) const
{
    return History::wholeGameCount(file, scope);
}

StepMemory::Steps SqliteStore::steps(const History::Scope& scope) const
{
    return History::steps(file, scope);
}

std::optional<qint64> SqliteStore::storeCallRound(const History::Scope& scope, const QDateTime& finished, Calls::Form form,
                                                  float secondsPerCall, const QList<Calls::Result>& table)
{
    return History::storeCallRound(file, scope, finished, form, secondsPerCall, table);
}

QList<History::CallRoundSummary> SqliteStore::bestCallRounds(const History::Scope& scope, Calls::Form form, int n) const
{
    return History::bestCallRounds(file, scope, form, n);
}

History::CallRoundDetail SqliteStore::callRound(const History::Scope& scope, qint64 id) const
{
    return History::callRound(file, scope, id);
}

bool SqliteStore::isCallRoundStored(const History::Scope& scope, qint64 id) const
{
    return History::isCallRoundStored(file, scope, id);
}

QList<Players::Player> SqliteStore::players() const
{
    return Players::list(file);
}

Players::Named SqliteStore::addPlayer(const QString& name)
{
    return Players::add(file, name);
}

Players::NameCheck SqliteStore::renamePlayer(qint64 id, const QString& name)
{
    return Players::rename(file, id, name);
}

bool SqliteStore::removePlayer(qint64 id, const Players::StepsDone& progress)
{
    return Players::remove(file, id, progress);
}
