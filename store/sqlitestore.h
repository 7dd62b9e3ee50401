// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/gamestore.h"

// The players and their games in the score file, an SQLite database beside the program or in
// the player's data folder.
class SqliteStore final : public GameStore {
public:
    explicit SqliteStore(QString scoreFile);

    std::optional<qint64> store(const History::Scope& scope, const QDateTime& finished, float seconds, const QList<Click>& clicks,
                                History::Kind kind, const Practice::Range& range) override;
    QList<History::GameSummary> games(const History::Scope& scope, std::optional<qint64> before, int limit) const override;
    std::optional<History::StoredGame> latest(const History::Scope& scope) const override;
    History::StoredGame game(const History::Scope& scope, qint64 id) const override;
    bool isStored(const History::Scope& scope, qint64 id) const override;
    QList<History::PlayedGame> gamesBefore(const History::Scope& scope, qint64 id, int n) const override;
    QList<QList<Click>> recentClicks(const History::Scope& scope, int n) const override;
    History::Progress progress(const History::Scope& scope, int points) const override;
    qint64 wholeGameCount(const History::Scope& scope) const override;
    StepMemory::Steps steps(const History::Scope& scope) const override;
    std::optional<qint64> storeCallRound(const History::Scope& scope, const QDateTime& finished, Calls::Form form, float secondsPerCall,
                                         const QList<Calls::Result>& table) override;
    QList<History::CallRoundSummary> bestCallRounds(const History::Scope& scope, Calls::Form form, int n) const override;
    History::CallRoundDetail callRound(const History::Scope& scope, qint64 id) const override;
    bool isCallRoundStored(const History::Scope& scope, qint64 id) const override;

    QList<Players::Player> players() const override;
    Players::Named addPlayer(const QString& name) override;
    Players::NameCheck renamePlayer(qint64 id, const QString& name) override;
    bool removePlayer(qint64 id, const Players::StepsDone& progress) override;

private:
    const QString file;
};
