// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/catalogue.h"
#include "learn/learncatalogue.h"
#include "store/dao.h"
#include "store/history.h"
#include "store/sqliterows.h"
#include "store/sqliteschema.h"

#include "store/storeerror.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

// One opened score file of the history and the operation under way, and every value read from
// it checked.
namespace SqliteHistory {
// Versioned: this build's tables (or a later build's); VersionOne: the tables before players,
// read as the first player's games of the designed 66.
enum class Layout { None,
                    Old,
                    Unversioned,
                    VersionOne,
                    Versioned };

const QString firstPlayersGames = QStringLiteral("(SELECT %1, %2 AS player, 0 AS bible FROM main.games) AS games")
                                      .arg(summaryColumns)
                                      .arg(History::firstPlayer);
const QString firstPlayersSchedule = QStringLiteral("(SELECT %1 AS player, 0 AS bible, section, box, practised FROM main.schedule) AS schedule")
                                         .arg(History::firstPlayer);

// The order of a session on tables that hold no book (the players, the class queue): its books
// are checked by no order in particular, and a migration it runs reads each version's games by
// the order that version kept.
constexpr Bible noBooks = Bible::Protestant;

// One opened score file and the operation under way, so that every failure names both. Its
// reads run in one transaction, so that they see one state of the file.
class Session {
public:
    // The games read and stored are of the Bible given.
    Session(const QString& file, const QString& operation_, Bible bible)
        : catalogue(Learn::catalogue(bible)), database(DBEngine::OpenDatabase(file)), operation(operation_)
    {
        // Outside any transaction, where SQLite takes it.
        exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ~Session()
    {
        if (inTransaction)
            QSqlQuery(database.connectionHandle()).exec(QStringLiteral("ROLLBACK"));
    }

    [[noreturn]] void fail(const QString& failure) const
    {
        // Given back before the error is shown, so that no lock is held while it waits.
        if (inTransaction)
            QSqlQuery(database.connectionHandle()).exec(QStringLiteral("ROLLBACK"));
        inTransaction = false;
        throw StoreError(operation, database.path(), failure);
    }

    void begin(bool writing)
    {
        if (writing)
            database.checkWritable(operation);
        exec(writing ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        inTransaction = true;
    }

    void commit()
    {
        exec(QStringLiteral("COMMIT"));
        inTransaction = false;
    }

    QSqlQuery prepared(const QString& sql) const
    {
        QSqlQuery query(database.connectionHandle());
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            fail(query.lastError().text());
        return query;
    }

    void run(QSqlQuery& query) const
    {
        if (!query.exec())
            fail(query.lastError().text());
    }

    // A small table checked whole, as the score table is before a change: its pages, the order
    // of its keys, and its foreign keys.
    void checkTable(const QString& table) const
    {
        QSqlQuery check = prepared(QStringLiteral("SELECT * FROM pragma_integrity_check(?)"));
        check.addBindValue(table);
        run(check);
        QStringList findings;
        while (next(check))
            if (const QString finding = check.value(0).toString(); finding != QLatin1String("ok"))
                findings.append(finding);
        check.finish();
        QSqlQuery keys = prepared(QStringLiteral("SELECT count(*) FROM pragma_foreign_key_check(?)"));
        keys.addBindValue(table);
        run(keys);
        if (next(keys) && keys.value(0).toLongLong() > 0)
            findings.append(QCoreApplication::translate("History", "A row names a player or game that is not stored."));
        if (!findings.isEmpty())
            //: %1 is a table of the score file, %2 what is wrong with it.
            fail(QCoreApplication::translate("History", "The table %1 is damaged: %2").arg(table, findings.join(QLatin1Char(' '))));
    }

    // The next row, or none: a read that fails before the rows end (a damaged page) is a
    // failure, never the end of the rows.
    bool next(QSqlQuery& query) const
    {
        if (query.next())
            return true;
        if (query.lastError().isValid())
            fail(query.lastError().text());
        return false;
    }

    // A read straight through SQLite, for the longest one; its values read as a query's.
    std::unique_ptr<SqliteRows> rows(const QString& sql) const
    {
        auto rows = std::make_unique<SqliteRows>(database.connectionHandle(), sql);
        if (!rows->error().isEmpty())
            fail(rows->error());
        return rows;
    }

    bool next(SqliteRows& rows) const
    {
        if (rows.next())
            return true;
        if (!rows.error().isEmpty())
            fail(rows.error());
        return false;
    }

    void exec(const QString& sql) const
    {
        QSqlQuery query = prepared(sql);
        run(query);
    }

    qint64 number(const QString& sql) const
    {
        QSqlQuery query = prepared(sql);
        run(query);
        return next(query) ? query.value(0).toLongLong() : 0;
    }

    Columns columnsOf(const QString& table) const
    {
        QSqlQuery query = prepared(QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?) ORDER BY cid"));
        query.addBindValue(table);
        run(query);
        Columns found;
        while (next(query))
            found.append({query.value(0).toString(), query.value(1).toString()});
        return found;
    }

    [[noreturn]] void failColumns(const QString& table, const Columns& found, const Columns& wanted) const
    {
        fail(QCoreApplication::translate("History", "The table %1 has the columns (%2) where (%3) belong.").arg(table, namesOf(found), namesOf(wanted)));
    }

    // A table of a file of this build's version or a later one: every column this build knows,
    // of its type, with columns of a later build beside them; STRICT like every table of ours.
    // The id of games must be the key of its rows, the order of their finishes.
    void checkVersioned(const QString& table, const Columns& wanted) const
    {
        const Columns found = columnsOf(table);
        if (found.isEmpty())
            fail(QCoreApplication::translate("History", "The table %1 is missing.").arg(table));
        for (const Column& column : wanted) {
            const auto same = std::find_if(found.begin(), found.end(), [&](const Column& c) { return c.name == column.name; });
            if (same == found.end())
                failColumns(table, found, wanted);
            if (same->type != column.type)
                fail(QCoreApplication::translate("History", "The column %1 of the table %2 is of type %3 where %4 belongs.")
                         .arg(column.name, table, same->type.isEmpty() ? QStringLiteral("none") : same->type, column.type));
        }
        QSqlQuery strict = prepared(QStringLiteral("SELECT strict FROM pragma_table_list WHERE schema = 'main' AND name = ?"));
        strict.addBindValue(table);
        run(strict);
        if (!next(strict) || strict.value(0).toInt() != 1)
            fail(QCoreApplication::translate("History", "The table %1 is not STRICT.").arg(table));
        if (table == QLatin1String("games")
            && number(QStringLiteral("SELECT count(*) FROM pragma_table_info('games') WHERE name = 'id' AND pk = 1 "
                                     "AND (SELECT count(*) FROM pragma_table_info('games') WHERE pk > 0) = 1"))
                   != 1)
            fail(QCoreApplication::translate("History", "The column id of the table games is not its key."));
    }

    // A table of a file without a version: exactly one of the shapes that builds made.
    bool unversionedReady(const QString& table, const QList<Columns>& shapes) const
    {
        const Columns found = columnsOf(table);
        if (found.isEmpty())
            return false;
        for (const Columns& shape : shapes) {
            bool same = shape.size() == found.size();
            for (qsizetype i = 0; same && i < shape.size(); ++i)
                same = shape.at(i).name == found.at(i).name && shape.at(i).type == found.at(i).type;
            if (same)
                return true;
        }
        failColumns(table, found, shapes.last());
    }

    // The history's tables as found, checked before anything reads or changes them. A file
    // without a version is read through tables of the names and columns of version 1, so that
    // every query is written once.
    Layout historyReady()
    {
        version = number(QStringLiteral("PRAGMA user_version"));
        if (version < 0)
            fail(QCoreApplication::translate("History", "The history has the version %1, which no build writes.").arg(version));
        if (version >= 2) {
            checkVersioned(QStringLiteral("players"), version >= 8 ? removablePlayerColumns : playerColumns);
            checkVersioned(QStringLiteral("games"), scopedGameColumns);
            checkVersioned(QStringLiteral("clicks"), clickColumns);
            checkVersioned(QStringLiteral("section_times"), scopedSectionTimeColumns);
            checkVersioned(QStringLiteral("schedule"), scopedScheduleColumns);
            if (version >= 6) {
                checkVersioned(QStringLiteral("steps"), stepColumns);
                checkVersioned(QStringLiteral("steps_through"), stepsThroughColumns);
                hasSteps = true;
            }
            if (version >= 7) {
                checkVersioned(QStringLiteral("call_rounds"), callRoundColumns);
                checkVersioned(QStringLiteral("call_answers"), callAnswerColumns);
                checkVersioned(QStringLiteral("call_steps_through"), callStepsThroughColumns);
                hasCalls = true;
            }
            readVersionTwo();
            return layout;
        }
        if (version == 1) {
            checkVersioned(QStringLiteral("games"), gameColumns);
            checkVersioned(QStringLiteral("clicks"), clickColumns);
            checkVersioned(QStringLiteral("section_times"), sectionTimeColumns);
            checkVersioned(QStringLiteral("schedule"), scheduleColumns);
            readVersionOne();
            return layout;
        }
        const bool hasGames = unversionedReady(QStringLiteral("games"), {oldGameColumns, gameColumns});
        const bool hasClicks = unversionedReady(QStringLiteral("clicks"), {oldClickColumns});
        if (hasGames != hasClicks)
            fail(QCoreApplication::translate("History", "The table %1 is missing.").arg(hasClicks ? QStringLiteral("games") : QStringLiteral("clicks")));
        hasSchedule = unversionedReady(QStringLiteral("schedule"), {scheduleColumns});
        schedule = firstPlayersSchedule;
        if (!hasGames)
            return layout = Layout::None;
        clicks = QStringLiteral("(SELECT game, rowid AS n, seconds, due, clicked FROM main.clicks) AS clicks");
        if (columnsOf(QStringLiteral("games")).size() == oldGameColumns.size()) {
            games = QStringLiteral("(SELECT id, finished, seconds, wrong_clicks, 0 AS kind, 0 AS first_book, "
                                   "%1 AS last_book, %2 AS player, 0 AS bible FROM main.games) AS games")
                        .arg(designedLastBook)
                        .arg(History::firstPlayer);
            return layout = Layout::Old;
        }
        games = firstPlayersGames;
        return layout = Layout::Unversioned;
    }

    // The tables before players are read as the first player's, of the designed 66.
    void readVersionOne()
    {
        games = firstPlayersGames;
        clicks = QStringLiteral("clicks");
        sectionTimes = QStringLiteral("(SELECT game, %1 AS player, 0 AS bible, section, seconds FROM main.section_times) AS section_times")
                           .arg(History::firstPlayer);
        schedule = firstPlayersSchedule;
        hasSchedule = true;
        layout = Layout::VersionOne;
    }

    void readVersionTwo()
    {
        players = version >= 8 ? QStringLiteral("(SELECT id, name FROM main.players WHERE removed = 0) AS players") : QStringLiteral("players");
        games = QStringLiteral("games");
        clicks = QStringLiteral("clicks");
        sectionTimes = QStringLiteral("section_times");
        schedule = QStringLiteral("schedule");
        hasSchedule = true;
        layout = Layout::Versioned;
    }

    // Whether the reads show the scope's games: a removed player's wait to be erased, out of every
    // read. Asked once a read, which costs less than a condition on every row.
    bool shows(const History::Scope& scope) const
    {
        if (version < 8)
            return true;
        QSqlQuery removed = prepared(QStringLiteral("SELECT count(*) FROM players WHERE id = ? AND removed = 1"));
        removed.addBindValue(scope.player);
        run(removed);
        return next(removed) && removed.value(0).toLongLong() == 0;
    }

    // Whether the section times are stored, rather than found from the clicks.
    bool hasSectionTimes() const { return layout == Layout::VersionOne || layout == Layout::Versioned; }
    // Whether the tables check their values, as every version does; the history before versions
    // did not.
    bool hasChecks() const { return layout == Layout::VersionOne || layout == Layout::Versioned; }

    // Whether the player is in the file: one removed in another copy of the program is not.
    bool hasPlayer(qint64 player) const
    {
        QSqlQuery query = prepared(QStringLiteral("SELECT count(*) FROM %1 WHERE id = ?").arg(players));
        query.addBindValue(player);
        run(query);
        return next(query) && query.value(0).toLongLong() > 0;
    }

    // The scope's values, bound after the values bound so far: every scoped query names the
    // player and the Bible first.
    static void bindScope(QSqlQuery& query, const History::Scope& scope)
    {
        query.addBindValue(scope.player);
        query.addBindValue(int(scope.bible));
    }

    // The sentence names the value read: "Game %1 has a time of %2, which no game has.", marked
    // for translation where it is given.
    [[noreturn]] void failValue(qint64 game, const char* sentence, const QVariant& value) const
    {
        fail(QCoreApplication::translate("History", sentence).arg(game).arg(value.toString()));
    }

    // An integer stored as one, within its bounds.
    qint64 integer(const QVariant& value, qint64 low, qint64 high, qint64 game, const char* what) const
    {
        if (value.isNull() || value.typeId() != QMetaType::LongLong || value.toLongLong() < low || value.toLongLong() > high)
            failValue(game, what, value);
        return value.toLongLong();
    }

    // Seconds stored as a number, finite and within a game's length.
    float seconds(const QVariant& value, qint64 game, const char* what) const
    {
        const bool number = !value.isNull() && (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong);
        const double read = value.toDouble();
        if (!number || !std::isfinite(read) || read < 0 || read > History::longestGame)
            failValue(game, what, value);
        return float(read);
    }

    // A stored game's row, every value checked against the session's order, or the order given
    // (a replay of every Bible's games).
    History::GameSummary summaryOf(const QSqlQuery& query, const Catalogue* order = nullptr) const
    {
        const Catalogue& books = order ? *order : catalogue;
        History::GameSummary summary;
        const QVariant id = query.value(0);
        if (id.isNull() || id.typeId() != QMetaType::LongLong || id.toLongLong() <= 0)
            fail(QCoreApplication::translate("History", "A game has the key %1, which is no positive number.").arg(id.toString()));
        summary.id = id.toLongLong();
        summary.finished = query.value(1).toString();
        if (query.value(1).typeId() != QMetaType::QString || !QDateTime::fromString(summary.finished, Qt::ISODate).isValid())
            failValue(summary.id, QT_TRANSLATE_NOOP("History", "Game %1 has the finish %2, which no game has."), query.value(1));
        summary.seconds = seconds(query.value(2), summary.id, QT_TRANSLATE_NOOP("History", "Game %1 has a time of %2, which no game has."));
        summary.wrongClicks = int(integer(query.value(3), 0, std::numeric_limits<int>::max(), summary.id,
                                          QT_TRANSLATE_NOOP("History", "Game %1 has a count of wrong clicks of %2, which no game has.")));
        const qint64 kind = query.value(4).toLongLong();
        const qint64 first = query.value(5).toLongLong();
        const qint64 last = query.value(6).toLongLong();
        if (query.value(4).typeId() != QMetaType::LongLong || kind < 0 || kind > 2)
            fail(QCoreApplication::translate("History", "Game %1 is of kind %2, which this program does not know.").arg(summary.id).arg(query.value(4).toString()));
        if (query.value(5).typeId() != QMetaType::LongLong || query.value(6).typeId() != QMetaType::LongLong || first < 0
            || last >= books.count() || first > last)
            //: %4 is the last book's number of the game's Bible, 65 of the 66 books.
            fail(QCoreApplication::translate("History", "Game %1 plays books %2 to %3, which is no range of 0 to %4.")
                     .arg(summary.id)
                     .arg(query.value(5).toString(), query.value(6).toString())
                     .arg(books.count() - 1));
        summary.kind = History::Kind(kind);
        summary.range = {int(first), int(last)};
        if ((summary.kind == History::Kind::WholeGame) != (summary.range == books.whole()))
            fail(QCoreApplication::translate("History", "Game %1 is a whole game of books %2 to %3.").arg(summary.id).arg(first).arg(last));
        return summary;
    }

    // A click's row of seconds, due and clicked from the column given on, checked; the row a
    // QSqlQuery or SqliteRows.
    template <typename Row>
    Click clickOf(const Row& query, int column, qint64 game, const Catalogue* order = nullptr) const
    {
        const Catalogue& books = order ? *order : catalogue;
        const float at = seconds(query.value(column), game, QT_TRANSLATE_NOOP("History", "Game %1 has a click at %2, which no game has."));
        const char* book = QT_TRANSLATE_NOOP("History", "Game %1 has a click on book %2, which no game has.");
        const qint64 due = integer(query.value(column + 1), 0, books.count() - 1, game, book);
        const qint64 clicked = integer(query.value(column + 2), 0, books.count() - 1, game, book);
        return {at, qint8(due), qint8(clicked)};
    }

    // The books of the games read and stored.
    const Catalogue& catalogue;
    // Every query names these tables, never the tables themselves; the players are those not
    // removed, whose games the reads show (see shows()).
    QString players = QStringLiteral("players");
    QString games = QStringLiteral("games");
    QString clicks = QStringLiteral("clicks");
    QString sectionTimes = QStringLiteral("section_times");
    QString schedule = QStringLiteral("schedule");
    bool hasSchedule = true;
    // Whether the steps' memory is stored; without it, it is found from every stored game.
    bool hasSteps = false;
    // Whether rounds of calls are stored.
    bool hasCalls = false;
    qint64 version = 0;
    Layout layout = Layout::None;

    Database database;
    const QString operation;
    mutable bool inTransaction = false;
};
}
