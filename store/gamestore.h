// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/stepmemory.h"
#include "store/history.h"
#include "store/players.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// What the windows read of one player's games of one Bible: the score file on this computer
// (SqliteStore), or a pupil's games in a class's database as their teacher reads them
// (ClassStore), which nobody may change. Each call is whole: a read sees one state. A damaged
// store or a failed read throws a StoreError; nothing here shows a window.
class GameReads {
public:
    virtual ~GameReads() = default;

    // Stored games newest first: at most limit of them, each with a key below `before` (none:
    // from the newest), a page of Review History.
    virtual QList<History::GameSummary> games(const History::Scope& scope, std::optional<qint64> before, int limit) const = 0;
    // The latest stored game with what its review compares it with, or none.
    virtual std::optional<History::StoredGame> latest(const History::Scope& scope) const = 0;
    // A stored game by its key; a key that is not stored is an error.
    virtual History::StoredGame game(const History::Scope& scope, qint64 id) const = 0;
    // Whether the scope has a game of the key; keys are never given twice.
    virtual bool isStored(const History::Scope& scope, qint64 id) const = 0;
    // The n stored games and drills before the one of key `id`, newest first.
    virtual QList<History::PlayedGame> gamesBefore(const History::Scope& scope, qint64 id, int n) const = 0;
    // The clicks of the last n stored games and drills, newest first.
    virtual QList<QList<Click>> recentClicks(const History::Scope& scope, int n) const = 0;
    // The figures of Progress, with at most `points` whole games and as many drills of each section.
    virtual History::Progress progress(const History::Scope& scope, int points) const = 0;
    // How many whole games the scope has stored.
    virtual qint64 wholeGameCount(const History::Scope& scope) const = 0;
    // The memory of every step of the scope's Bible, with any stored game it does not hold yet
    // replayed: never reviewed where nothing is stored.
    virtual StepMemory::Steps steps(const History::Scope& scope) const = 0;
};

// Where the players and their finished games are kept and changed, as the game needs them. A
// store is one transaction.
class GameStore : public GameReads {
public:
    // Stores a finished game or drill of the range and moves the schedule and the steps' memory
    // on by it. Gives the stored game's key; none when the player is no longer there, and
    // nothing is written.
    virtual std::optional<qint64> store(const History::Scope& scope, const QDateTime& finished, float seconds, const QList<Click>& clicks,
                                        History::Kind kind, const Practice::Range& range) = 0;

    // Stores a finished round of calls with each call's answer, and reviews in the steps'
    // memory the steps every answer tests (a right answer within the time recalls them, a wrong
    // one or a timeout is a lapse), on the date of the finish. Gives the stored round's key;
    // none when the player is no longer there, and nothing is written.
    virtual std::optional<qint64> storeCallRound(const History::Scope& scope, const QDateTime& finished, Calls::Form form,
                                                 float secondsPerCall, const QList<Calls::Result>& table) = 0;
    // The n best stored rounds of the form: the highest score first, then the least seconds,
    // then the earliest stored.
    virtual QList<History::CallRoundSummary> bestCallRounds(const History::Scope& scope, Calls::Form form, int n) const = 0;
    // A stored round by its key; a key that is not stored is an error.
    virtual History::CallRoundDetail callRound(const History::Scope& scope, qint64 id) const = 0;
    // Whether the scope has a round of the key; keys are never given twice.
    virtual bool isCallRoundStored(const History::Scope& scope, qint64 id) const = 0;

    // The players in the order they were added; never empty.
    virtual QList<Players::Player> players() const = 0;
    // A name is kept without the spaces at its ends; one of nothing else, or one that another
    // player has, is refused and nothing is written.
    virtual Players::Named addPlayer(const QString& name) = 0;
    virtual Players::NameCheck renamePlayer(qint64 id, const QString& name) = 0;
    // Forgets the player and their games, never a high score. The last player stays: false.
    // How far it has come is told to progress.
    virtual bool removePlayer(qint64 id, const Players::StepsDone& progress) = 0;
};
