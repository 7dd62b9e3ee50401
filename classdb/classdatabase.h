// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "classdb/conninfo.h"
#include "game/bible.h"
#include "game/gamerecord.h"
#include "game/practice.h"
#include "store/history.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

// A class's database on a PostgreSQL server: its classes, their pupils and the games the
// pupils send. The rights live in the database: each class has a pupils' role, whose password
// is the class's code, that may read its own class's name and pupils and add games of them,
// and a teachers' role that reads the class. Values are bound; the only names put into a
// statement are the roles this code names itself, quoted by the driver. A failure throws a
// StoreError naming what was being done and the server.
namespace ClassDb {
// The class tables have a version of their own, in quillery.version.
constexpr int schemaVersion = 1;

// One open connection, closed and forgotten with this.
class Connection {
public:
    // Connects or throws; `operation` names what the connection is for in any failure.
    Connection(const ConnInfo::Keys& keys, const QString& operation, const QString& password = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QSqlDatabase& database() { return db; }
    [[noreturn]] void fail(const QString& failure);
    // Binds the values in order and runs, or throws.
    QSqlQuery run(const QString& sql, const QVariantList& values = {});
    void transaction();
    void commit();
    void rollback();

    const QString operation;
    const QString server;

private:
    QString name;
    QSqlDatabase db;
    bool inTransaction = false;
};

// The pupils' names of a CSV file with the header line "name", or why it is refused: every
// bad row named by its line, so that a file is imported whole or not at all.
struct PupilList {
    QStringList names;
    QString refusal; // empty: accepted
};
PupilList readPupils(const QByteArray& csv);
// Why a pupil's or a class's name is refused, or nothing.
QString nameRefusal(const QString& name);
// The longest name a class or a pupil may have.
constexpr int longestName = 60;

// What --create-class made: the line the pupils join with, and its code.
struct MadeClass {
    QString address;
    QString code;
    int pupilsAdded = 0;
};
// Makes or upgrades the tables, the class of that name with its roles and code (kept when the
// class exists), and adds the pupils it does not have yet, in one transaction. The connection's
// role may create tables and roles; it becomes a teacher of the class.
MadeClass createClass(Connection& admin, const QString& className, const QStringList& pupils);

struct Pupil {
    qint64 id = 0;
    QString name;
};
// What a pupil's connection sees: its class's name and pupils.
struct ClassView {
    QString name;
    QList<Pupil> pupils;
};
ClassView classView(Connection& pupil);
// What is wrong with the class tables as a pupil's connection finds them, or nothing: tables of
// a later build's version, a version missing or not readable, a table or a column that a pupil
// reads or writes missing. Join and every sending round ask first, so that a pupil's games wait
// in the queue with the reason rather than half reach a database they do not fit.
QString tablesFault(Connection& pupil);

// A finished game or drill as a pupil sends it, keyed by a UUID made on the pupil's computer.
struct SentGame {
    QUuid id;
    qint64 pupil = 0;
    QDateTime finished;
    float seconds = 0;
    History::Kind kind = History::Kind::WholeGame;
    Bible bible = Bible::Protestant;
    Practice::Range range;
    QList<Click> clicks;
};
// A game the class database will not take, and what it said: a value out of its checks, a rule
// of its own, no right to add it.
struct Refused {
    QUuid id;
    QString reason;
};
// Adds the games in one transaction, once the tables are found fit; a game already there stays
// as it was. When the server refuses one, each is sent alone and those refused are given back.
QList<Refused> send(Connection& pupil, const QList<SentGame>& games);

// A book that was due when a wrong click was made, in its game's Bible.
struct MissedStep {
    Bible bible = Bible::Protestant;
    int book = 0;
    friend bool operator==(const MissedStep&, const MissedStep&) = default;
};

// One row of Class Progress: a pupil's figures from the games of the teacher's classes.
struct PupilFigures {
    qint64 pupil = 0;
    QString className;
    QString name;
    int gamesThisWeek = 0;
    int drillsThisWeek = 0;
    int games = 0;
    int drills = 0;
    float bestSeconds = 0;        // of a whole game; 0: none
    QList<MissedStep> mostMissed; // most often first, at most three
    QDate lastPlayed;
    Bible lastBible = Bible::Protestant; // of the latest game
};
// One row per pupil of every class the connection's role teaches, the week starting on `weekStart`.
QList<PupilFigures> classFigures(Connection& teacher, const QDate& weekStart);

// A pupil's game as a teacher reads it, checked, in a Bible of its own. Its key is its place
// among the pupil's games in the order of their finishes, from 1.
struct PupilGame {
    Bible bible = Bible::Protestant;
    History::PlayedGame played;
};
// The games of every pupil the connection may read (only the one given, if any), each pupil's
// in the order of their finishes. A game whose clicks are not those of a game is a damaged
// database.
QHash<qint64, QList<PupilGame>> pupilGames(Connection& teacher, std::optional<qint64> pupil);
}
