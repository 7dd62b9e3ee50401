// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/history.h"

#include "learn/learncatalogue.h"
#include "learn/players.h"
#include "scores/dao.h"
#include "ui/fatal.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
// Translated when they are shown, not at start-up, before a translation is installed.
QString storing()
{
    return QCoreApplication::translate("History", "Storing a finished game");
}
QString reading()
{
    return QCoreApplication::translate("History", "Reading the game history");
}
QString readingPlayers()
{
    return QCoreApplication::translate("History", "Reading the players");
}
QString changingPlayers()
{
    return QCoreApplication::translate("History", "Changing the players");
}

// The history's tables have a version in the file's user_version. Version 0 is the history
// as builds kept it before there was one: no tables, or games with four or seven columns and
// clicks in the order of their rowids. Version 2 adds the players and the Bible of each game,
// version 3 the books of the longer Bibles to the checks of the books, version 4 the memory of
// every step from one book to the next. Each step of migrations takes a file one version on.
constexpr int schemaVersion = 4;

// The last book of the designed 66, which the checks of versions 1 and 2 end at.
constexpr int designedLastBook = Books::count - 1;

// The last book of the longest Bible, which the checks of version 3 end at.
int longestLastBook()
{
    int books = 0;
    for (const Bible bible : {Bible::Protestant, Bible::Luther, Bible::Catholic, Bible::Orthodox})
        books = std::max(books, Learn::catalogue(bible).count());
    return books - 1;
}

struct Column {
    QString name;
    QString type;
};
using Columns = QList<Column>;

Columns columns(std::initializer_list<std::pair<const char*, const char*>> list)
{
    Columns found;
    for (const auto& [name, type] : list)
        found.append({QString::fromLatin1(name), QString::fromLatin1(type)});
    return found;
}

const Columns oldGameColumns = columns({{"id", "INTEGER"}, {"finished", "TEXT"}, {"seconds", "REAL"}, {"wrong_clicks", "INTEGER"}});
const Columns gameColumns = oldGameColumns + columns({{"kind", "INTEGER"}, {"first_book", "INTEGER"}, {"last_book", "INTEGER"}});
const Columns oldClickColumns = columns({{"game", "INTEGER"}, {"seconds", "REAL"}, {"due", "INTEGER"}, {"clicked", "INTEGER"}});
const Columns clickColumns = columns({{"game", "INTEGER"}, {"n", "INTEGER"}, {"seconds", "REAL"}, {"due", "INTEGER"}, {"clicked", "INTEGER"}});
const Columns sectionTimeColumns = columns({{"game", "INTEGER"}, {"section", "INTEGER"}, {"seconds", "REAL"}});
const Columns scheduleColumns = columns({{"section", "INTEGER"}, {"box", "INTEGER"}, {"practised", "TEXT"}});
const QString summaryColumns = QStringLiteral("id, finished, seconds, wrong_clicks, kind, first_book, last_book");
const Columns playerColumns = columns({{"id", "INTEGER"}, {"name", "TEXT"}});
const Columns stepColumns = columns({{"player", "INTEGER"}, {"bible", "INTEGER"}, {"step", "INTEGER"}, {"stability", "REAL"},
                                     {"difficulty", "REAL"}, {"reviewed", "TEXT"}, {"lapsed", "INTEGER"}, {"usual_seconds", "REAL"}});
const Columns stepsThroughColumns = columns({{"player", "INTEGER"}, {"bible", "INTEGER"}, {"game", "INTEGER"}});
const Columns scopedGameColumns = gameColumns + columns({{"player", "INTEGER"}, {"bible", "INTEGER"}});
const Columns scopedSectionTimeColumns =
    columns({{"game", "INTEGER"}, {"player", "INTEGER"}, {"bible", "INTEGER"}, {"section", "INTEGER"}, {"seconds", "REAL"}});
const Columns scopedScheduleColumns =
    columns({{"player", "INTEGER"}, {"bible", "INTEGER"}, {"section", "INTEGER"}, {"box", "INTEGER"}, {"practised", "TEXT"}});

QString namesOf(const Columns& list)
{
    QStringList names;
    for (const Column& column : list)
        names.append(column.name);
    return names.join(QStringLiteral(", "));
}

QString secondsColumn()
{
    return QStringLiteral("seconds REAL NOT NULL CHECK (seconds >= 0 AND seconds <= %1)").arg(History::longestGame);
}

QString bookColumn(const QString& name, int lastBook)
{
    return QStringLiteral("%1 INTEGER NOT NULL CHECK (%1 BETWEEN 0 AND %2)").arg(name).arg(lastBook);
}

// The games table, with the columns a version adds after the range and before the last check;
// a row that names no range is a whole game of the designed 66, as before there were ranges.
QString gamesTable(const QString& added, int lastBook)
{
    return QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY CHECK (id > 0), "
                          "finished TEXT NOT NULL CHECK (finished GLOB "
                          "'[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9][+-][0-9][0-9]:[0-9][0-9]'), "
                          "%1, wrong_clicks INTEGER NOT NULL CHECK (wrong_clicks >= 0), "
                          "kind INTEGER NOT NULL DEFAULT 0 CHECK (kind BETWEEN 0 AND 2), %2 DEFAULT 0, %3 DEFAULT %4, "
                          "%5CHECK (first_book <= last_book)) STRICT")
        .arg(secondsColumn(), bookColumn(QStringLiteral("first_book"), lastBook), bookColumn(QStringLiteral("last_book"), lastBook))
        .arg(designedLastBook)
        .arg(added);
}

QString clicksTable(int lastBook)
{
    return QStringLiteral("CREATE TABLE clicks (game INTEGER NOT NULL REFERENCES games (id), n INTEGER NOT NULL CHECK (n >= 0), "
                          "%1, %2, %3, PRIMARY KEY (game, n)) STRICT, WITHOUT ROWID")
        .arg(secondsColumn(), bookColumn(QStringLiteral("due"), lastBook), bookColumn(QStringLiteral("clicked"), lastBook));
}

QString sectionColumn()
{
    return QStringLiteral("section INTEGER NOT NULL CHECK (section BETWEEN 0 AND %1)").arg(Sections::count - 1);
}

QString boxColumn()
{
    return QStringLiteral("box INTEGER NOT NULL CHECK (box BETWEEN 1 AND %1)").arg(Schedule::boxes);
}

// The tables of version 1. STRICT and the checks keep a wrong value out of the file; the
// foreign keys keep out a click or section time of a game that is not stored.
QStringList versionOneTables()
{
    return {
        gamesTable({}, designedLastBook),
        clicksTable(designedLastBook),
        QStringLiteral("CREATE TABLE section_times (game INTEGER NOT NULL REFERENCES games (id), %1, %2, PRIMARY KEY (game, section)) "
                       "STRICT, WITHOUT ROWID").arg(sectionColumn(), secondsColumn()),
        QStringLiteral("CREATE TABLE schedule (section INTEGER PRIMARY KEY CHECK (section BETWEEN 0 AND %1), %2, practised TEXT) STRICT")
            .arg(Sections::count - 1).arg(boxColumn()),
        // The best and the recent games of a range, and the best of a section, from an index.
        QStringLiteral("CREATE INDEX games_by_range ON games (first_book, last_book)"),
        QStringLiteral("CREATE INDEX games_by_range_seconds ON games (first_book, last_book, seconds)"),
        QStringLiteral("CREATE INDEX section_times_by_seconds ON section_times (section, seconds)"),
    };
}

QString bibleColumn()
{
    return QStringLiteral("bible INTEGER NOT NULL CHECK (bible BETWEEN 0 AND %1)").arg(int(Bible::Orthodox));
}

// The tables of the games, their clicks and section times with the books checked up to the
// last book given, and every index; versions 2 and 3 differ only in that book.
QStringList scopedGameTables(int lastBook)
{
    return {
        gamesTable(QStringLiteral("player INTEGER NOT NULL REFERENCES players (id), %1, ").arg(bibleColumn()), lastBook),
        clicksTable(lastBook),
        QStringLiteral("CREATE TABLE section_times (game INTEGER NOT NULL, player INTEGER NOT NULL, %1, %2, %3, "
                       "PRIMARY KEY (game, section), FOREIGN KEY (player, bible, game) REFERENCES games (player, bible, id)) "
                       "STRICT, WITHOUT ROWID").arg(bibleColumn(), sectionColumn(), secondsColumn()),
        QStringLiteral("CREATE UNIQUE INDEX games_by_player ON games (player, bible, id)"),
        QStringLiteral("CREATE INDEX games_by_range ON games (player, bible, first_book, last_book)"),
        QStringLiteral("CREATE INDEX games_by_range_seconds ON games (player, bible, first_book, last_book, seconds)"),
        QStringLiteral("CREATE INDEX section_times_by_seconds ON section_times (player, bible, section, seconds)"),
    };
}

// The tables of version 2: every game, section time and schedule row belongs to a player and a
// Bible, and every index leads with them, so that one player's reads cost what they cost when
// the file held only that player's games. A section time's player and Bible are its game's.
QStringList versionTwoTables()
{
    return QStringList{
        QStringLiteral("CREATE TABLE players (id INTEGER PRIMARY KEY AUTOINCREMENT CHECK (id > 0), "
                       "name TEXT NOT NULL UNIQUE CHECK (length(trim(name)) > 0)) STRICT"),
        QStringLiteral("CREATE TABLE schedule (player INTEGER NOT NULL REFERENCES players (id), %1, %2, %3, practised TEXT, "
                       "PRIMARY KEY (player, bible, section)) STRICT, WITHOUT ROWID").arg(bibleColumn(), sectionColumn(), boxColumn()),
    } + scopedGameTables(designedLastBook);
}

// The seconds of each section that a game played whole: from the end of the section before
// it (or from Start, where the section came first) to its own end. A section whose ends were
// not both found has none.
// Sections as the catalogue of the game's Bible has them.
QList<std::pair<int, float>> sectionTimes(const QList<Click>& clicks, const Practice::Range& range, const Catalogue& catalogue)
{
    QList<std::optional<double>> foundAt(catalogue.count());
    for (const Click& click : clicks)
        if (click.due == click.clicked && click.due >= 0 && click.due < catalogue.count())
            foundAt[click.due] = click.seconds;
    QList<std::pair<int, float>> times;
    for (int section = 0; section < Sections::count; ++section) {
        const int first = catalogue.firstBook(section);
        const int last = catalogue.lastBook(section);
        if (first < range.first || last > range.last)
            continue;
        const std::optional<double> start = first == range.first ? 0 : foundAt[first - 1];
        if (start && foundAt[last])
            times.append({section, float(*foundAt[last] - *start)});
    }
    return times;
}

// Versioned: this build's tables (or a later build's); VersionOne: the tables before players,
// read as the first player's games of the designed 66.
enum class Layout { None, Old, Unversioned, VersionOne, Versioned };

const QString firstPlayersGames = QStringLiteral("(SELECT %1, %2 AS player, 0 AS bible FROM main.games) AS games")
                                      .arg(summaryColumns).arg(History::firstPlayer);
const QString firstPlayersSchedule = QStringLiteral("(SELECT %1 AS player, 0 AS bible, section, box, practised FROM main.schedule) AS schedule")
                                         .arg(History::firstPlayer);

// One opened score file and the operation under way, so that every failure names both. Its
// reads run in one transaction, so that they see one state of the file.
class Session {
public:
    // The games read and stored are of the Bible given.
    Session(const QString& file, const QString& operation_, Bible bible = Bible::Protestant)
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
        // Given back before the message box, so that no lock is held while it waits.
        if (inTransaction)
            QSqlQuery(database.connectionHandle()).exec(QStringLiteral("ROLLBACK"));
        fatalError(operation, database.path(), failure);
    }

    void begin(bool writing)
    {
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

    void exec(const QString& sql) const
    {
        QSqlQuery query = prepared(sql);
        run(query);
    }

    qint64 number(const QString& sql) const
    {
        QSqlQuery query = prepared(sql);
        run(query);
        return query.next() ? query.value(0).toLongLong() : 0;
    }

    Columns columnsOf(const QString& table) const
    {
        QSqlQuery query = prepared(QStringLiteral("SELECT name, upper(type) FROM pragma_table_info(?) ORDER BY cid"));
        query.addBindValue(table);
        run(query);
        Columns found;
        while (query.next())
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
        if (!strict.next() || strict.value(0).toInt() != 1)
            fail(QCoreApplication::translate("History", "The table %1 is not STRICT.").arg(table));
        if (table == QLatin1String("games")
            && number(QStringLiteral("SELECT count(*) FROM pragma_table_info('games') WHERE name = 'id' AND pk = 1 "
                                     "AND (SELECT count(*) FROM pragma_table_info('games') WHERE pk > 0) = 1")) != 1)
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
            checkVersioned(QStringLiteral("players"), playerColumns);
            checkVersioned(QStringLiteral("games"), scopedGameColumns);
            checkVersioned(QStringLiteral("clicks"), clickColumns);
            checkVersioned(QStringLiteral("section_times"), scopedSectionTimeColumns);
            checkVersioned(QStringLiteral("schedule"), scopedScheduleColumns);
            if (version >= 4) {
                checkVersioned(QStringLiteral("steps"), stepColumns);
                checkVersioned(QStringLiteral("steps_through"), stepsThroughColumns);
                hasSteps = true;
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
                        .arg(designedLastBook).arg(History::firstPlayer);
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
        games = QStringLiteral("games");
        clicks = QStringLiteral("clicks");
        sectionTimes = QStringLiteral("section_times");
        schedule = QStringLiteral("schedule");
        hasSchedule = true;
        layout = Layout::Versioned;
    }

    // Whether the section times are stored, rather than found from the clicks.
    bool hasSectionTimes() const { return layout == Layout::VersionOne || layout == Layout::Versioned; }

    // The scope's values, bound after the values bound so far: every scoped query names the
    // player and the Bible first.
    static void bindScope(QSqlQuery& query, const History::Scope& scope)
    {
        query.addBindValue(scope.player);
        query.addBindValue(int(scope.bible));
    }

    [[noreturn]] void failValue(qint64 game, const QString& what, const QVariant& value) const
    {
        fail(QCoreApplication::translate("History", "Game %1 has %2 %3, which no game has.").arg(game).arg(what, value.toString()));
    }

    // An integer stored as one, within its bounds.
    qint64 integer(const QVariant& value, qint64 low, qint64 high, qint64 game, const QString& what) const
    {
        if (value.isNull() || value.typeId() != QMetaType::LongLong || value.toLongLong() < low || value.toLongLong() > high)
            failValue(game, what, value);
        return value.toLongLong();
    }

    // Seconds stored as a number, finite and within a game's length.
    float seconds(const QVariant& value, qint64 game, const QString& what) const
    {
        const bool number = !value.isNull() && (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong);
        const double read = value.toDouble();
        if (!number || !std::isfinite(read) || read < 0 || read > History::longestGame)
            failValue(game, what, value);
        return float(read);
    }

    // A stored game's row, every value checked.
    History::GameSummary summaryOf(const QSqlQuery& query) const
    {
        History::GameSummary summary;
        const QVariant id = query.value(0);
        if (id.isNull() || id.typeId() != QMetaType::LongLong || id.toLongLong() <= 0)
            fail(QCoreApplication::translate("History", "A game has the key %1, which is no positive number.").arg(id.toString()));
        summary.id = id.toLongLong();
        summary.finished = query.value(1).toString();
        if (query.value(1).typeId() != QMetaType::QString || !QDateTime::fromString(summary.finished, Qt::ISODate).isValid())
            failValue(summary.id, QStringLiteral("the finish"), query.value(1));
        summary.seconds = seconds(query.value(2), summary.id, QStringLiteral("a time of"));
        summary.wrongClicks = int(integer(query.value(3), 0, std::numeric_limits<int>::max(), summary.id, QStringLiteral("a count of wrong clicks of")));
        const qint64 kind = query.value(4).toLongLong();
        const qint64 first = query.value(5).toLongLong();
        const qint64 last = query.value(6).toLongLong();
        if (query.value(4).typeId() != QMetaType::LongLong || kind < 0 || kind > 2)
            fail(QCoreApplication::translate("History", "Game %1 is of kind %2, which this program does not know.").arg(summary.id).arg(query.value(4).toString()));
        if (query.value(5).typeId() != QMetaType::LongLong || query.value(6).typeId() != QMetaType::LongLong || first < 0
            || last >= catalogue.count() || first > last)
            //: %4 is the last book's number of the game's Bible, 65 of the 66 books.
            fail(QCoreApplication::translate("History", "Game %1 plays books %2 to %3, which is no range of 0 to %4.")
                     .arg(summary.id).arg(query.value(5).toString(), query.value(6).toString()).arg(catalogue.count() - 1));
        summary.kind = History::Kind(kind);
        summary.range = {int(first), int(last)};
        if ((summary.kind == History::Kind::WholeGame) != (summary.range == catalogue.whole()))
            fail(QCoreApplication::translate("History", "Game %1 is a whole game of books %2 to %3.").arg(summary.id).arg(first).arg(last));
        return summary;
    }

    // A click's row of seconds, due and clicked from the column given on, checked.
    Click clickOf(const QSqlQuery& query, int column, qint64 game) const
    {
        const float at = seconds(query.value(column), game, QStringLiteral("a click at"));
        const QString book = QStringLiteral("a click on book");
        const qint64 due = integer(query.value(column + 1), 0, catalogue.count() - 1, game, book);
        const qint64 clicked = integer(query.value(column + 2), 0, catalogue.count() - 1, game, book);
        return {at, qint8(due), qint8(clicked)};
    }

    // The books of the games read and stored.
    const Catalogue& catalogue;
    // Every query names these tables, never the tables themselves.
    QString games = QStringLiteral("games");
    QString clicks = QStringLiteral("clicks");
    QString sectionTimes = QStringLiteral("section_times");
    QString schedule = QStringLiteral("schedule");
    bool hasSchedule = true;
    // Whether the steps' memory is stored; without it, it is found from every stored game.
    bool hasSteps = false;
    qint64 version = 0;
    Layout layout = Layout::None;

    Database database;
    const QString operation;
    bool inTransaction = false;
};

QList<Click> clicksOf(const Session& session, qint64 game)
{
    QSqlQuery query = session.prepared(QStringLiteral("SELECT seconds, due, clicked FROM %1 WHERE game = ? ORDER BY n").arg(session.clicks));
    query.addBindValue(game);
    session.run(query);
    QList<Click> clicks;
    clicks.reserve(128);
    while (query.next())
        clicks.append(session.clickOf(query, 0, game));
    return clicks;
}

History::GameSummary summaryById(const Session& session, const History::Scope& scope, qint64 id)
{
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT %1 FROM %2 WHERE player = ? AND bible = ? AND id = ?").arg(summaryColumns, session.games));
    Session::bindScope(query, scope);
    query.addBindValue(id);
    session.run(query);
    if (!query.next()) {
        // A game that the index of the players lists, which the lists are read from, but that
        // the table does not find is a damaged tree, not a game that is gone.
        if (session.layout == Layout::Versioned) {
            QSqlQuery indexed = session.prepared(
                QStringLiteral("SELECT count(*) FROM games INDEXED BY games_by_player WHERE player = ? AND bible = ? AND id = ?"));
            Session::bindScope(indexed, scope);
            indexed.addBindValue(id);
            session.run(indexed);
            if (indexed.next() && indexed.value(0).toLongLong() > 0)
                session.fail(QCoreApplication::translate("History", "The games table is damaged: game %1 is in its index but not in the table.").arg(id));
        }
        session.fail(QCoreApplication::translate("History", "Game %1 is not stored.").arg(id));
    }
    return session.summaryOf(query);
}

// A game's clicks, which must be the whole of a game of its range, ending at its time.
QList<Click> checkedClicks(const Session& session, const History::GameSummary& summary)
{
    const QList<Click> clicks = clicksOf(session, summary.id);
    if (const QString fault = GameFigures::fault(clicks, summary.range, session.catalogue); !fault.isEmpty())
        session.fail(QCoreApplication::translate("History", "Game %1 is damaged. %2").arg(summary.id).arg(fault));
    const int wrong = GameFigures::of(clicks, summary.range, session.catalogue).wrongClicks;
    if (wrong != summary.wrongClicks)
        session.fail(QCoreApplication::translate("History", "Game %1 counts %2 wrong clicks, its clicks hold %3.")
                         .arg(summary.id).arg(summary.wrongClicks).arg(wrong));
    // The finish reads the clock just after the last click.
    const float last = clicks.last().seconds;
    if (summary.seconds < last || summary.seconds > last + 1)
        session.fail(QCoreApplication::translate("History", "Game %1 lasts %2 s, but its last click came at %3 s.")
                         .arg(summary.id).arg(double(summary.seconds)).arg(double(last)));
    return clicks;
}

// The schedule as stored, each row read sensibly; rows of sections that do not exist are left
// alone.
Schedule::Entries scheduleOf(const Session& session, const History::Scope& scope)
{
    Schedule::Entries entries{};
    if (!session.hasSchedule)
        return entries;
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT section, box, practised FROM %1 WHERE player = ? AND bible = ?").arg(session.schedule));
    Session::bindScope(query, scope);
    session.run(query);
    while (query.next()) {
        const qint64 section = query.value(0).toLongLong();
        if (section >= 0 && section < Sections::count)
            entries[section] = Schedule::fromStored(query.value(1), query.value(2));
    }
    return entries;
}

using SectionBests = std::array<float, Sections::count>;

// The bests of a file without a version, from every click of the games up to `upTo`.
// Its games are all the first player's, of the designed 66: another scope has none.
SectionBests bestsFromClicks(const Session& session, const History::Scope& scope, qint64 upTo)
{
    if (scope.player != History::firstPlayer || scope.bible != Bible::Protestant)
        return {};
    QHash<qint64, Practice::Range> ranges;
    QSqlQuery games = session.prepared(QStringLiteral("SELECT id, first_book, last_book FROM %1 WHERE id <= ?").arg(session.games));
    games.addBindValue(upTo);
    session.run(games);
    while (games.next())
        ranges.insert(games.value(0).toLongLong(), {games.value(1).toInt(), games.value(2).toInt()});
    SectionBests bests{};
    std::array<bool, Sections::count> seen{};
    const auto add = [&](qint64 game, const QList<Click>& clicks) {
        if (clicks.isEmpty())
            return;
        if (!ranges.contains(game))
            session.fail(QCoreApplication::translate("History", "The clicks of game %1 belong to no stored game.").arg(game));
        for (const auto& [section, seconds] : sectionTimes(clicks, ranges.value(game), session.catalogue)) {
            if (!seen[section] || seconds < bests[section])
                bests[section] = seconds;
            seen[section] = true;
        }
    };
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT game, seconds, due, clicked FROM %1 WHERE game <= ? ORDER BY game, n").arg(session.clicks));
    query.addBindValue(upTo);
    session.run(query);
    qint64 current = 0;
    QList<Click> clicks;
    while (query.next()) {
        const qint64 game = query.value(0).toLongLong();
        if (game != current) {
            add(current, clicks);
            clicks.clear();
            current = game;
        }
        clicks.append(session.clickOf(query, 1, game));
    }
    add(current, clicks);
    return bests;
}

// The best seconds of each section over every game and drill up to `upTo` that played all of
// it; 0: none. Each best is read from the index and checked against the clicks of its game.
SectionBests sectionBests(const Session& session, const History::Scope& scope, qint64 upTo)
{
    if (!session.hasSectionTimes())
        return bestsFromClicks(session, scope, upTo);
    SectionBests bests{};
    QSqlQuery best = session.prepared(QStringLiteral(
        "SELECT game, seconds FROM %1 WHERE player = ? AND bible = ? AND section = ? AND game <= ? ORDER BY seconds LIMIT 1")
            .arg(session.sectionTimes));
    for (int section = 0; section < Sections::count; ++section) {
        best.bindValue(0, scope.player);
        best.bindValue(1, int(scope.bible));
        best.bindValue(2, section);
        best.bindValue(3, upTo);
        session.run(best);
        if (!best.next())
            continue;
        const qint64 game = best.value(0).toLongLong();
        const float seconds = session.seconds(best.value(1), game, QStringLiteral("a section time of"));
        best.finish();
        const History::GameSummary summary = summaryById(session, scope, game);
        // Clicks are held in single precision; a millisecond is far below what the clock shows.
        const QList<std::pair<int, float>> times = sectionTimes(checkedClicks(session, summary), summary.range, session.catalogue);
        const bool made = std::any_of(times.begin(), times.end(), [&](const std::pair<int, float>& time) {
            return time.first == section && std::abs(time.second - seconds) < 1e-3f;
        });
        if (!made)
            session.fail(QCoreApplication::translate("History", "Game %1 holds %2 s for %3, which its clicks do not make.")
                             .arg(game).arg(double(seconds)).arg(Sections::name(section)));
        bests[section] = seconds;
    }
    return bests;
}

History::StoredGame storedGame(const Session& session, const History::Scope& scope, const History::GameSummary& summary)
{
    History::StoredGame game;
    game.summary = summary;
    game.clicks = checkedClicks(session, summary);

    QSqlQuery best = session.prepared(QStringLiteral(
        "SELECT seconds FROM %1 WHERE player = ? AND bible = ? AND first_book = ? AND last_book = ? AND id <= ? "
        "ORDER BY seconds LIMIT 1").arg(session.games));
    Session::bindScope(best, scope);
    best.addBindValue(summary.range.first);
    best.addBindValue(summary.range.last);
    best.addBindValue(summary.id);
    session.run(best);
    game.best = best.next() ? session.seconds(best.value(0), summary.id, QStringLiteral("a best of")) : summary.seconds;

    QSqlQuery recent = session.prepared(
        QStringLiteral("SELECT %1 FROM %2 WHERE player = ? AND bible = ? AND first_book = ? AND last_book = ? AND id <= ? "
                       "ORDER BY id DESC LIMIT 10").arg(summaryColumns, session.games));
    Session::bindScope(recent, scope);
    recent.addBindValue(summary.range.first);
    recent.addBindValue(summary.range.last);
    recent.addBindValue(summary.id);
    session.run(recent);
    qint64 newestOfRange = 0;
    while (recent.next()) {
        const History::GameSummary other = session.summaryOf(recent);
        newestOfRange = game.recent.isEmpty() ? other.id : newestOfRange;
        game.recent.append(other.seconds);
    }
    // Read from the index of the books, which holds the game itself first, and its best no
    // slower than it: a damaged index is a damaged file, not a wrong comparison.
    if (newestOfRange != summary.id || game.best > summary.seconds)
        session.fail(QCoreApplication::translate("History", "The games table is damaged: the index of its books misses game %1.").arg(summary.id));

    game.sectionBests = sectionBests(session, scope, summary.id);

    // The wrong clicks of the last 20 games up to this one, in the order they were made; the
    // most frequent pairs first, ties by the first made.
    QSqlQuery wrong = session.prepared(QStringLiteral(
        "SELECT game, seconds, due, clicked FROM %1 WHERE game IN "
        "(SELECT id FROM %2 WHERE player = ? AND bible = ? AND id <= ? ORDER BY id DESC LIMIT 20) "
        "AND due <> clicked ORDER BY game, n").arg(session.clicks, session.games));
    Session::bindScope(wrong, scope);
    wrong.addBindValue(summary.id);
    session.run(wrong);
    QList<Click> wrongClicks;
    while (wrong.next())
        wrongClicks.append(session.clickOf(wrong, 1, wrong.value(0).toLongLong()));
    QList<GameFigures::MixUp> mixUps = GameFigures::mixUps(wrongClicks);
    std::stable_sort(mixUps.begin(), mixUps.end(), [](const GameFigures::MixUp& a, const GameFigures::MixUp& b) {
        return a.times > b.times;
    });
    game.frequentMixUps = mixUps.mid(0, 3);
    return game;
}

// Takes a file without a version to version 1: the same games, their clicks numbered in the
// order of their rowids, each game's section times, the schedule as it reads. Any row that
// the new tables refuse is a damaged file, and the transaction leaves the file as it was.
void toVersionOne(Session& session)
{
    const Layout layout = session.layout;
    if (layout != Layout::None) {
        for (const QString& statement : {QStringLiteral("DROP INDEX IF EXISTS clicks_by_game"),
                                         QStringLiteral("DROP INDEX IF EXISTS clicks_section_ends"),
                                         QStringLiteral("ALTER TABLE games RENAME TO unversioned_games"),
                                         QStringLiteral("ALTER TABLE clicks RENAME TO unversioned_clicks")})
            session.exec(statement);
    }
    const Schedule::Entries schedule = scheduleOf(session, {History::firstPlayer, Bible::Protestant});
    const bool hadSchedule = session.hasSchedule;
    if (hadSchedule)
        session.exec(QStringLiteral("DROP TABLE schedule"));
    for (const QString& statement : versionOneTables())
        session.exec(statement);
    if (layout != Layout::None) {
        const QString kind = layout == Layout::Old ? QStringLiteral("0, 0, %1").arg(designedLastBook)
                                                   : QStringLiteral("kind, first_book, last_book");
        session.exec(QStringLiteral("INSERT INTO games (%1) SELECT id, finished, seconds, wrong_clicks, %2 FROM unversioned_games")
                         .arg(summaryColumns, kind));
        session.exec(QStringLiteral(
            "INSERT INTO clicks (game, n, seconds, due, clicked) SELECT game, "
            "row_number() OVER (PARTITION BY game ORDER BY rowid) - 1, seconds, due, clicked FROM unversioned_clicks"));
        session.exec(QStringLiteral("DROP TABLE unversioned_clicks"));
        session.exec(QStringLiteral("DROP TABLE unversioned_games"));
        QSqlQuery query = session.prepared(QStringLiteral(
            "SELECT c.game, c.seconds, c.due, c.clicked, g.first_book, g.last_book FROM clicks AS c "
            "JOIN games AS g ON g.id = c.game ORDER BY c.game, c.n"));
        session.run(query);
        QSqlQuery time = session.prepared(QStringLiteral("INSERT INTO section_times (game, section, seconds) VALUES (?, ?, ?)"));
        qint64 current = 0;
        Practice::Range range;
        QList<Click> clicks;
        const auto add = [&] {
            for (const auto& [section, seconds] : sectionTimes(clicks, range, Learn::catalogue(Bible::Protestant))) {
                time.bindValue(0, current);
                time.bindValue(1, section);
                time.bindValue(2, double(seconds));
                session.run(time);
            }
            clicks.clear();
        };
        while (query.next()) {
            const qint64 game = query.value(0).toLongLong();
            if (game != current) {
                add();
                current = game;
                range = {query.value(4).toInt(), query.value(5).toInt()};
            }
            clicks.append(session.clickOf(query, 1, game));
        }
        add();
    }
    if (hadSchedule) {
        QSqlQuery entry = session.prepared(QStringLiteral("INSERT INTO schedule (section, box, practised) VALUES (?, ?, ?)"));
        for (int section = 0; section < Sections::count; ++section) {
            if (schedule[section] == Schedule::Entry{})
                continue;
            entry.bindValue(0, section);
            entry.bindValue(1, schedule[section].box);
            entry.bindValue(2, schedule[section].practised.isNull() ? QVariant() : QVariant(schedule[section].practised.toString(Qt::ISODate)));
            session.run(entry);
        }
    }
    session.readVersionOne();
}

// Takes a file of version 1 to version 2: a table of players holding the first one, whose
// games are all those stored so far, of the designed 66; the schedule becomes theirs. The
// tables are built anew and filled from the old ones, whose every row the new checks see.
void toVersionTwo(Session& session)
{
    for (const char* statement : {"DROP INDEX IF EXISTS games_by_range", "DROP INDEX IF EXISTS games_by_range_seconds",
                                  "DROP INDEX IF EXISTS section_times_by_seconds",
                                  "ALTER TABLE games RENAME TO v1_games", "ALTER TABLE clicks RENAME TO v1_clicks",
                                  "ALTER TABLE section_times RENAME TO v1_section_times",
                                  "ALTER TABLE schedule RENAME TO v1_schedule"})
        session.exec(QString::fromLatin1(statement));
    for (const QString& statement : versionTwoTables())
        session.exec(statement);
    QSqlQuery first = session.prepared(QStringLiteral("INSERT INTO players (id, name) VALUES (?, ?)"));
    first.addBindValue(History::firstPlayer);
    first.addBindValue(Players::firstName());
    session.run(first);
    const History::Scope owner{History::firstPlayer, Bible::Protestant};
    for (const QString& sql : {QStringLiteral("INSERT INTO games (%1, player, bible) SELECT %1, ?, ? FROM v1_games").arg(summaryColumns),
                               QStringLiteral("INSERT INTO section_times (game, player, bible, section, seconds) "
                                              "SELECT game, ?, ?, section, seconds FROM v1_section_times"),
                               QStringLiteral("INSERT INTO schedule (player, bible, section, box, practised) "
                                              "SELECT ?, ?, section, box, practised FROM v1_schedule")}) {
        QSqlQuery copy = session.prepared(sql);
        Session::bindScope(copy, owner);
        session.run(copy);
    }
    for (const char* statement : {"INSERT INTO clicks (game, n, seconds, due, clicked) SELECT game, n, seconds, due, clicked FROM v1_clicks",
                                  "DROP TABLE v1_section_times", "DROP TABLE v1_clicks", "DROP TABLE v1_games",
                                  "DROP TABLE v1_schedule"})
        session.exec(QString::fromLatin1(statement));
    session.readVersionTwo();
}

// Takes a file of version 2 to version 3: the games, their clicks and section times in tables
// whose checks let in the books of every Bible, filled from the old ones row for row. The
// players and the schedule stay as they are.
void toVersionThree(Session& session)
{
    for (const char* statement : {"DROP INDEX games_by_player", "DROP INDEX games_by_range", "DROP INDEX games_by_range_seconds",
                                  "DROP INDEX section_times_by_seconds",
                                  "ALTER TABLE games RENAME TO v2_games", "ALTER TABLE clicks RENAME TO v2_clicks",
                                  "ALTER TABLE section_times RENAME TO v2_section_times"})
        session.exec(QString::fromLatin1(statement));
    for (const QString& statement : scopedGameTables(longestLastBook()))
        session.exec(statement);
    for (const QString& statement : {
             QStringLiteral("INSERT INTO games (%1, player, bible) SELECT %1, player, bible FROM v2_games").arg(summaryColumns),
             QStringLiteral("INSERT INTO clicks (game, n, seconds, due, clicked) SELECT game, n, seconds, due, clicked FROM v2_clicks"),
             QStringLiteral("INSERT INTO section_times (game, player, bible, section, seconds) "
                            "SELECT game, player, bible, section, seconds FROM v2_section_times"),
             QStringLiteral("DROP TABLE v2_section_times"), QStringLiteral("DROP TABLE v2_clicks"), QStringLiteral("DROP TABLE v2_games")})
        session.exec(statement);
    session.readVersionTwo();
}

// Takes a file of version 3 to version 4: the memory of every step, per player and Bible, and
// the last game it holds. Both start empty: the memory is found from the stored games the first
// time it is read, and kept from then on; the section boxes stay as they are.
void toVersionFour(Session& session)
{
    const QString scope = QStringLiteral("player INTEGER NOT NULL REFERENCES players (id), %1").arg(bibleColumn());
    session.exec(QStringLiteral("CREATE TABLE steps (%1, step INTEGER NOT NULL CHECK (step BETWEEN 0 AND %2), "
                                "stability REAL NOT NULL CHECK (stability >= %3), "
                                "difficulty REAL NOT NULL CHECK (difficulty BETWEEN 1 AND 10), "
                                "reviewed TEXT NOT NULL CHECK (reviewed GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'), "
                                "lapsed INTEGER NOT NULL CHECK (lapsed IN (0, 1)), usual_seconds REAL NOT NULL CHECK (usual_seconds >= 0), "
                                "PRIMARY KEY (player, bible, step)) STRICT, WITHOUT ROWID")
                     .arg(scope)
                     .arg(longestLastBook() - 1)
                     .arg(Fsrs::leastStability));
    session.exec(QStringLiteral("CREATE TABLE steps_through (%1, game INTEGER NOT NULL CHECK (game >= 0), PRIMARY KEY (player, bible)) "
                                "STRICT, WITHOUT ROWID")
                     .arg(scope));
    session.hasSteps = true;
}

// The memory of the steps and the last game it holds.
struct StoredSteps {
    StepMemory::Steps steps;
    qint64 through = 0;
};

// The steps as stored, every value checked: a value no review gives is a damaged file.
StoredSteps storedSteps(const Session& session, const History::Scope& scope)
{
    StoredSteps stored{StepMemory::fresh(session.catalogue.count()), 0};
    if (!session.hasSteps)
        return stored;
    QSqlQuery through = session.prepared(QStringLiteral("SELECT game FROM steps_through WHERE player = ? AND bible = ?"));
    Session::bindScope(through, scope);
    session.run(through);
    if (!through.next())
        return stored;
    stored.through = through.value(0).toLongLong();
    through.finish();
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT step, stability, difficulty, reviewed, lapsed, usual_seconds FROM steps WHERE player = ? AND bible = ?"));
    Session::bindScope(query, scope);
    session.run(query);
    while (query.next()) {
        const qint64 index = query.value(0).toLongLong();
        if (index < 0 || index >= stored.steps.size())
            session.fail(QCoreApplication::translate("History", "The memory of step %1 is stored, which the Bible does not have.").arg(index));
        const StepMemory::Step step{{query.value(1).toDouble(), query.value(2).toDouble()},
                                    QDate::fromString(query.value(3).toString(), Qt::ISODate),
                                    query.value(4).toLongLong() == 1,
                                    float(query.value(5).toDouble())};
        if (query.value(1).isNull() || query.value(2).isNull() || !step.known() || !StepMemory::plausible(step))
            session.fail(QCoreApplication::translate("History", "The memory of step %1 is damaged.").arg(index));
        stored.steps[index] = step;
    }
    return stored;
}

// The steps with every stored game after the last they hold replayed, in the order stored, each
// on the date of its finish: one read of the games and their clicks in order, so that a file
// upgraded with a long history is replayed at the cost of reading it once.
StoredSteps currentSteps(const Session& session, const History::Scope& scope)
{
    StoredSteps current = storedSteps(session, scope);
    QStringList qualified;
    for (const QString& column : summaryColumns.split(QStringLiteral(", ")))
        qualified.append(QStringLiteral("games.") + column);
    QSqlQuery query = session.prepared(QStringLiteral("SELECT %1, clicks.seconds, clicks.due, clicks.clicked FROM %2 LEFT JOIN %3 ON "
                                                      "clicks.game = games.id WHERE games.player = ? AND games.bible = ? AND games.id > ? "
                                                      "ORDER BY games.id, clicks.n")
                                           .arg(qualified.join(QStringLiteral(", ")), session.games, session.clicks));
    Session::bindScope(query, scope);
    query.addBindValue(current.through);
    session.run(query);
    History::GameSummary game;
    QList<Click> clicks;
    const auto replay = [&] {
        if (game.id > current.through) {
            StepMemory::review(current.steps, game.range, clicks, QDateTime::fromString(game.finished, Qt::ISODate).date());
            current.through = game.id;
        }
        clicks.clear();
    };
    while (query.next()) {
        if (query.value(0).toLongLong() != game.id) {
            replay();
            game = session.summaryOf(query);
        }
        if (!query.value(7).isNull())
            clicks.append(session.clickOf(query, 7, game.id));
    }
    replay();
    return current;
}

void storeSteps(const Session& session, const History::Scope& scope, const StoredSteps& before, const StoredSteps& after)
{
    QSqlQuery row = session.prepared(QStringLiteral("INSERT OR REPLACE INTO steps (player, bible, step, stability, difficulty, reviewed, "
                                                    "lapsed, usual_seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int index = 0; index < after.steps.size(); ++index) {
        const StepMemory::Step& step = after.steps.at(index);
        if (!step.known() || step == before.steps.at(index))
            continue;
        row.bindValue(0, scope.player);
        row.bindValue(1, int(scope.bible));
        row.bindValue(2, index);
        row.bindValue(3, step.memory.stability);
        row.bindValue(4, step.memory.difficulty);
        row.bindValue(5, step.reviewed.toString(Qt::ISODate));
        row.bindValue(6, int(step.lapsed));
        row.bindValue(7, double(step.usualSeconds));
        session.run(row);
    }
    QSqlQuery through = session.prepared(QStringLiteral("INSERT OR REPLACE INTO steps_through (player, bible, game) VALUES (?, ?, ?)"));
    Session::bindScope(through, scope);
    through.addBindValue(after.through);
    session.run(through);
}

// The latest `points` games of one range that a chart shows, in the order of their finishes,
// read from the index of the range, which keeps them in the order they were stored.
struct Charted {
    QList<History::TimePoint> points;
    std::optional<qint64> oldestKey;  // of the earliest stored among them; none: the range has no more
};

Charted latestOfRange(const Session& session, const History::Scope& scope, const Practice::Range& range, int points)
{
    Charted charted;
    QSqlQuery query = session.prepared(QStringLiteral(
        "SELECT %1 FROM %2 WHERE player = ? AND bible = ? AND first_book = ? AND last_book = ? ORDER BY id DESC LIMIT ?")
            .arg(summaryColumns, session.games));
    Session::bindScope(query, scope);
    query.addBindValue(range.first);
    query.addBindValue(range.last);
    query.addBindValue(points);
    session.run(query);
    while (query.next()) {
        const History::GameSummary summary = session.summaryOf(query);
        charted.points.append({QDateTime::fromString(summary.finished, Qt::ISODate), summary.seconds});
        charted.oldestKey = summary.id;
    }
    if (charted.points.size() < points)
        charted.oldestKey.reset();
    // A clock set back stores a later game under an earlier date: the chart runs by date.
    std::stable_sort(charted.points.begin(), charted.points.end(),
                     [](const History::TimePoint& a, const History::TimePoint& b) { return a.finished < b.finished; });
    return charted;
}

// The best time of every whole game finished up to each of the charted ones. Of the games
// stored before them, the fastest are read first from the index of the range's seconds ("+"
// keeps the key out of the index's choice, which would read every earlier game); the first
// that finished before every charted game is the last one needed.
QList<float> bestSoFar(const Session& session, const History::Scope& scope, const Charted& whole)
{
    QList<History::TimePoint> earlier;
    if (whole.oldestKey) {
        QSqlQuery query = session.prepared(QStringLiteral(
            "SELECT %1 FROM %2 WHERE player = ? AND bible = ? AND first_book = ? AND last_book = ? AND +id < ? ORDER BY seconds, id")
                .arg(summaryColumns, session.games));
        Session::bindScope(query, scope);
        query.addBindValue(session.catalogue.whole().first);
        query.addBindValue(session.catalogue.whole().last);
        query.addBindValue(*whole.oldestKey);
        session.run(query);
        while (query.next()) {
            const History::GameSummary summary = session.summaryOf(query);
            earlier.append({QDateTime::fromString(summary.finished, Qt::ISODate), summary.seconds});
            if (earlier.last().finished <= whole.points.first().finished)
                break;
        }
    }
    QList<float> bests;
    for (const History::TimePoint& point : whole.points) {
        float best = bests.isEmpty() ? point.seconds : std::min(bests.last(), point.seconds);
        for (const History::TimePoint& before : std::as_const(earlier))
            if (before.finished <= point.finished)
                best = std::min(best, before.seconds);
        bests.append(best);
    }
    return bests;
}

// The migrations in order: the one at index v takes a file of version v to v + 1.
const std::array<void (*)(Session&), schemaVersion> migrations = {toVersionOne, toVersionTwo, toVersionThree, toVersionFour};

// Checks the history's tables and brings them to this build's version, inside a transaction
// begun for writing, so that no other copy changes them in between; a file of a later build
// keeps its version and its columns.
void migrate(Session& session)
{
    session.historyReady();
    if (session.version < schemaVersion) {
        for (qint64 step = session.version; step < schemaVersion; ++step)
            migrations.at(std::size_t(step))(session);
        session.exec(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion));
    }
}
}

qint64 History::store(const QString& scoreFile, const Scope& scope, const QDateTime& finished, float seconds,
                      const QList<Click>& clicks, Kind kind, const Practice::Range& range)
{
    Session session(scoreFile, storing(), scope.bible);
    session.begin(true);
    migrate(session);
    int wrong = 0;
    for (const Click& click : clicks)
        wrong += click.due != click.clicked;

    QSqlQuery game = session.prepared(
        QStringLiteral("INSERT INTO games (%1, player, bible) VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)").arg(summaryColumns));
    game.addBindValue(finishText(finished));
    game.addBindValue(double(seconds));
    game.addBindValue(wrong);
    game.addBindValue(int(kind));
    game.addBindValue(range.first);
    game.addBindValue(range.last);
    Session::bindScope(game, scope);
    session.run(game);
    const qint64 id = game.lastInsertId().toLongLong();

    QSqlQuery click = session.prepared(QStringLiteral("INSERT INTO clicks (game, n, seconds, due, clicked) VALUES (?, ?, ?, ?, ?)"));
    for (qsizetype n = 0; n < clicks.size(); ++n) {
        click.bindValue(0, id);
        click.bindValue(1, n);
        click.bindValue(2, double(clicks.at(n).seconds));
        click.bindValue(3, int(clicks.at(n).due));
        click.bindValue(4, int(clicks.at(n).clicked));
        session.run(click);
    }
    QSqlQuery time = session.prepared(
        QStringLiteral("INSERT INTO section_times (game, player, bible, section, seconds) VALUES (?, ?, ?, ?, ?)"));
    for (const auto& [section, sectionSeconds] : sectionTimes(clicks, range, session.catalogue)) {
        time.bindValue(0, id);
        time.bindValue(1, scope.player);
        time.bindValue(2, int(scope.bible));
        time.bindValue(3, section);
        time.bindValue(4, double(sectionSeconds));
        session.run(time);
    }

    // The game just stored is replayed with any that the memory does not hold yet.
    storeSteps(session, scope, storedSteps(session, scope), currentSteps(session, scope));

    const Schedule::Entries before = scheduleOf(session, scope);
    const Schedule::Entries after = Schedule::afterGame(before, range, clicks, finished.date(), session.catalogue);
    QSqlQuery entry = session.prepared(
        QStringLiteral("INSERT OR REPLACE INTO schedule (player, bible, section, box, practised) VALUES (?, ?, ?, ?, ?)"));
    for (int section = 0; section < Sections::count; ++section) {
        if (after[section] == before[section])
            continue;
        entry.bindValue(0, scope.player);
        entry.bindValue(1, int(scope.bible));
        entry.bindValue(2, section);
        entry.bindValue(3, after[section].box);
        entry.bindValue(4, after[section].practised.toString(Qt::ISODate));
        session.run(entry);
    }
    session.commit();
    return id;
}

QList<History::GameSummary> History::games(const QString& scoreFile, const Scope& scope, std::optional<qint64> before, int limit)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    QList<GameSummary> list;
    if (session.historyReady() == Layout::None)
        return list;
    QSqlQuery query = session.prepared(before
        ? QStringLiteral("SELECT %1 FROM %2 WHERE player = ? AND bible = ? AND id < ? ORDER BY id DESC LIMIT ?").arg(summaryColumns, session.games)
        : QStringLiteral("SELECT %1 FROM %2 WHERE player = ? AND bible = ? ORDER BY id DESC LIMIT ?").arg(summaryColumns, session.games));
    Session::bindScope(query, scope);
    if (before)
        query.addBindValue(*before);
    query.addBindValue(limit);
    session.run(query);
    // The pages rely on the keys falling; only a damaged tree hands them out otherwise.
    std::optional<qint64> above = before;
    while (query.next()) {
        const GameSummary summary = session.summaryOf(query);
        if (above && summary.id >= *above)
            session.fail(QCoreApplication::translate("History", "The games table is damaged: game %1 comes after game %2 in a list that falls.")
                             .arg(summary.id).arg(*above));
        above = summary.id;
        list.append(summary);
    }
    return list;
}

std::optional<History::StoredGame> History::latest(const QString& scoreFile, const Scope& scope)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    if (session.historyReady() == Layout::None)
        return std::nullopt;
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT %1 FROM %2 WHERE player = ? AND bible = ? ORDER BY id DESC LIMIT 1").arg(summaryColumns, session.games));
    Session::bindScope(query, scope);
    session.run(query);
    if (!query.next())
        return std::nullopt;
    const GameSummary summary = session.summaryOf(query);
    query.finish();
    return storedGame(session, scope, summary);
}

History::StoredGame History::game(const QString& scoreFile, const Scope& scope, qint64 id)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    if (session.historyReady() == Layout::None)
        session.fail(QCoreApplication::translate("History", "The file holds no game history."));
    return storedGame(session, scope, summaryById(session, scope, id));
}

QList<History::PlayedGame> History::gamesBefore(const QString& scoreFile, const Scope& scope, qint64 id, int n)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    QList<PlayedGame> played;
    if (session.historyReady() == Layout::None)
        return played;
    QSqlQuery query = session.prepared(QStringLiteral("SELECT %1 FROM %2 WHERE player = ? AND bible = ? AND id < ? ORDER BY id DESC LIMIT ?")
                                           .arg(summaryColumns, session.games));
    Session::bindScope(query, scope);
    query.addBindValue(id);
    query.addBindValue(n);
    session.run(query);
    QList<GameSummary> summaries;
    while (query.next()) {
        const GameSummary summary = session.summaryOf(query);
        // Keys that do not fall are a damaged tree.
        if (summary.id >= (summaries.isEmpty() ? id : summaries.last().id))
            session.fail(QCoreApplication::translate("History", "The games table is damaged: game %1 comes after game %2 in a list that falls.")
                             .arg(summary.id).arg(summaries.isEmpty() ? id : summaries.last().id));
        summaries.append(summary);
    }
    query.finish();
    for (const GameSummary& summary : summaries)
        played.append({summary, checkedClicks(session, summary)});
    return played;
}

QList<QList<Click>> History::recentClicks(const QString& scoreFile, const Scope& scope, int n)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    QList<QList<Click>> games;
    if (session.historyReady() == Layout::None)
        return games;
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT id FROM %1 WHERE player = ? AND bible = ? ORDER BY id DESC LIMIT ?").arg(session.games));
    Session::bindScope(query, scope);
    query.addBindValue(n);
    session.run(query);
    QList<qint64> ids;
    while (query.next())
        ids.append(query.value(0).toLongLong());
    for (qint64 id : ids)
        games.append(clicksOf(session, id));
    return games;
}

History::Progress History::progress(const QString& scoreFile, const Scope& scope, int points)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    Progress progress;
    const Layout layout = session.historyReady();
    if (layout == Layout::None)
        return progress;
    const Schedule::Entries entries = scheduleOf(session, scope);
    for (int section = 0; section < Sections::count; ++section)
        progress.sections[section].entry = entries[section];

    const Charted whole = latestOfRange(session, scope, session.catalogue.whole(), points);
    progress.wholeGames = whole.points;
    progress.bestSoFar = bestSoFar(session, scope, whole);
    for (int section = 0; section < Sections::count; ++section)
        progress.sections[section].drills = latestOfRange(session, scope, session.catalogue.ofSection(section), points).points;

    QSqlQuery newest = session.prepared(QStringLiteral("SELECT max(id) FROM %1 WHERE player = ? AND bible = ?").arg(session.games));
    Session::bindScope(newest, scope);
    session.run(newest);
    const qint64 newestKey = newest.next() ? newest.value(0).toLongLong() : 0;
    newest.finish();
    const SectionBests bests = sectionBests(session, scope, newestKey);
    for (int section = 0; section < Sections::count; ++section)
        progress.sections[section].best = bests[section];

    QSqlQuery errors = session.prepared(QStringLiteral(
        "SELECT game, seconds, due, clicked FROM %1 WHERE game IN "
        "(SELECT id FROM %2 WHERE player = ? AND bible = ? ORDER BY id DESC LIMIT 20)").arg(session.clicks, session.games));
    Session::bindScope(errors, scope);
    session.run(errors);
    while (errors.next()) {
        const Click click = session.clickOf(errors, 1, errors.value(0).toLongLong());
        SectionProgress& s = progress.sections[session.catalogue.section(click.due)];
        s.recentWrong += click.due != click.clicked;
        ++s.recentClicks;
    }
    return progress;
}

QString History::finishText(const QDateTime& finished)
{
    // Qt writes a zero offset as "Z"; the offset is written out in full whatever it is.
    const int offset = finished.offsetFromUtc();
    return QStringLiteral("%1%2%3:%4")
        .arg(finished.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")), offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        .arg(std::abs(offset) / 3600, 2, 10, QLatin1Char('0'))
        .arg(std::abs(offset) / 60 % 60, 2, 10, QLatin1Char('0'));
}

QString History::dateText(const QString& finished, const QLocale& locale)
{
    return dateText(QDateTime::fromString(finished, Qt::ISODate).date(), locale);
}

QString History::dateText(const QDate& date, const QLocale& locale)
{
    //: The form of a date (QLocale::toString pattern): German "d. MMMM yyyy", Korean "yyyy년 M월 d일".
    return locale.toString(date, QCoreApplication::translate("History", "d MMMM yyyy"));
}

StepMemory::Steps History::steps(const QString& scoreFile, const Scope& scope)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    if (session.historyReady() == Layout::None)
        return StepMemory::fresh(session.catalogue.count());
    return currentSteps(session, scope).steps;
}

qint64 History::wholeGameCount(const QString& scoreFile, const Scope& scope)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    if (session.historyReady() == Layout::None)
        return 0;
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT count(*) FROM %1 WHERE player = ? AND bible = ? AND first_book = ? AND last_book = ?").arg(session.games));
    Session::bindScope(query, scope);
    query.addBindValue(session.catalogue.whole().first);
    query.addBindValue(session.catalogue.whole().last);
    session.run(query);
    return query.next() ? query.value(0).toLongLong() : 0;
}

// The players live beside the history and are migrated with it: a file from before players has
// one, the first, who is created when the file is first written.

QString Players::firstName()
{
    return QCoreApplication::translate("Players", "Player 1");
}

QList<Players::Player> Players::list(const QString& scoreFile)
{
    Session session(scoreFile, readingPlayers());
    session.begin(false);
    session.historyReady();
    if (session.version < 2)
        return {{History::firstPlayer, firstName()}};
    QSqlQuery query = session.prepared(QStringLiteral("SELECT id, name FROM players ORDER BY id"));
    session.run(query);
    QList<Player> players;
    while (query.next()) {
        const QVariant id = query.value(0);
        const QVariant name = query.value(1);
        if (id.typeId() != QMetaType::LongLong || id.toLongLong() <= 0 || name.typeId() != QMetaType::QString
            || name.toString().trimmed().isEmpty())
            session.fail(QCoreApplication::translate("History", "The players table is damaged: a player has the key %1 and the name \"%2\".")
                             .arg(id.toString(), name.toString()));
        players.append({id.toLongLong(), name.toString()});
    }
    if (players.isEmpty())
        session.fail(QCoreApplication::translate("History", "The players table is damaged: it holds no player."));
    return players;
}

namespace {
// Whether another player than `except` has the name, in a transaction begun for writing.
bool nameTaken(const Session& session, const QString& name, qint64 except)
{
    QSqlQuery query = session.prepared(QStringLiteral("SELECT count(*) FROM players WHERE name = ? AND id <> ?"));
    query.addBindValue(name);
    query.addBindValue(except);
    session.run(query);
    return query.next() && query.value(0).toLongLong() > 0;
}
}

Players::Named Players::add(const QString& scoreFile, const QString& name)
{
    const QString kept = name.trimmed();
    if (kept.isEmpty())
        return {NameCheck::Empty, 0};
    Session session(scoreFile, changingPlayers());
    session.begin(true);
    migrate(session);
    if (nameTaken(session, kept, 0))
        return {NameCheck::Taken, 0};
    QSqlQuery query = session.prepared(QStringLiteral("INSERT INTO players (name) VALUES (?)"));
    query.addBindValue(kept);
    session.run(query);
    const qint64 id = query.lastInsertId().toLongLong();
    session.commit();
    return {NameCheck::Accepted, id};
}

Players::NameCheck Players::rename(const QString& scoreFile, qint64 id, const QString& name)
{
    const QString kept = name.trimmed();
    if (kept.isEmpty())
        return NameCheck::Empty;
    Session session(scoreFile, changingPlayers());
    session.begin(true);
    migrate(session);
    if (nameTaken(session, kept, id))
        return NameCheck::Taken;
    QSqlQuery query = session.prepared(QStringLiteral("UPDATE players SET name = ? WHERE id = ?"));
    query.addBindValue(kept);
    query.addBindValue(id);
    session.run(query);
    if (query.numRowsAffected() != 1)
        session.fail(QCoreApplication::translate("History", "Player %1 is not in the file.").arg(id));
    session.commit();
    return NameCheck::Accepted;
}

bool Players::remove(const QString& scoreFile, qint64 id)
{
    Session session(scoreFile, changingPlayers());
    session.begin(true);
    migrate(session);
    QSqlQuery others = session.prepared(QStringLiteral("SELECT count(*) FROM players WHERE id <> ?"));
    others.addBindValue(id);
    session.run(others);
    const qint64 left = others.next() ? others.value(0).toLongLong() : 0;
    others.finish();
    if (left == 0 || left == session.number(QStringLiteral("SELECT count(*) FROM players")))
        return false;
    // Children first: the foreign keys refuse a game whose clicks are still stored. The score
    // table has no player and is never touched.
    for (const char* sql : {"DELETE FROM clicks WHERE game IN (SELECT id FROM games WHERE player = ?)",
                            "DELETE FROM section_times WHERE player = ?", "DELETE FROM games WHERE player = ?",
                            "DELETE FROM schedule WHERE player = ?", "DELETE FROM steps WHERE player = ?",
                            "DELETE FROM steps_through WHERE player = ?", "DELETE FROM players WHERE id = ?"}) {
        QSqlQuery query = session.prepared(QString::fromLatin1(sql));
        query.addBindValue(id);
        session.run(query);
    }
    session.commit();
    return true;
}
