// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classdb/classdatabase.h"
#include "store/gamestore.h"

#include <QList>
#include <QString>

// One pupil's games in a class's database as their teacher reads them, for the windows that show
// a player's games (Progress, Review History, Review): read once through the teacher's
// connection, so that those windows never wait on the network and all of them see one state.
// It only reads: a teacher's view changes nothing of a pupil's. Its scopes are of the pupil's
// key; another player's scope has no games.
class ClassStore final : public GameReads {
public:
    // Reads the pupil's games of every Bible; throws a StoreError.
    ClassStore(ClassDb::Connection& teacher, qint64 pupil);
    // The pupil's games as read already, in the order of their finishes, read from `server`.
    ClassStore(qint64 pupil, QList<ClassDb::PupilGame> games, QString server);

    QList<History::GameSummary> games(const History::Scope& scope, std::optional<qint64> before, int limit) const override;
    std::optional<History::StoredGame> latest(const History::Scope& scope) const override;
    History::StoredGame game(const History::Scope& scope, qint64 id) const override;
    bool isStored(const History::Scope& scope, qint64 id) const override;
    QList<History::PlayedGame> gamesBefore(const History::Scope& scope, qint64 id, int n) const override;
    QList<QList<Click>> recentClicks(const History::Scope& scope, int n) const override;
    History::Progress progress(const History::Scope& scope, int points) const override;
    qint64 wholeGameCount(const History::Scope& scope) const override;
    StepMemory::Steps steps(const History::Scope& scope) const override;

private:
    // The scope's games, oldest first.
    QList<const History::PlayedGame*> of(const History::Scope& scope) const;
    // The game at `index` of the scope's games with what its review compares it with.
    static History::StoredGame storedGame(const QList<const History::PlayedGame*>& games, qsizetype index, const Catalogue& catalogue);

    const qint64 pupil;
    const QList<ClassDb::PupilGame> played;
    const QString server;
};
