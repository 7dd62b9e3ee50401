// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/history.h"

#include "ui/fatal.h"
#include "scores/dao.h"

#include <QLocale>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <cstdlib>

namespace {
const QString storing = QStringLiteral("Storing a finished game");
const QString reading = QStringLiteral("Reading the game history");

// A file from before the drills has the first four columns of games; its rows are whole games.
const QStringList oldGameColumns = {QStringLiteral("id"), QStringLiteral("finished"), QStringLiteral("seconds"),
                                    QStringLiteral("wrong_clicks")};
const QStringList gameColumns = oldGameColumns + QStringList{QStringLiteral("kind"), QStringLiteral("first_book"),
                                                             QStringLiteral("last_book")};
const QStringList scheduleColumns = {QStringLiteral("section"), QStringLiteral("box"), QStringLiteral("practised")};
const QString summaryColumns = QStringLiteral("id, finished, seconds, wrong_clicks, kind, first_book, last_book");
const QStringList clickColumns = {QStringLiteral("game"), QStringLiteral("seconds"), QStringLiteral("due"),
                                  QStringLiteral("clicked")};

// The correct clicks that end a section, one partial index over them, so that the best of
// each section is read from ten rows a game rather than from every click.
QString sectionEnds()
{
    QStringList books;
    for (int section = 0; section < Sections::count; ++section)
        books.append(QString::number(Sections::lastBook(section)));
    return QStringLiteral("due = clicked AND due IN (%1)").arg(books.join(QStringLiteral(", ")));
}

QStringList schema()
{
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS games (id INTEGER PRIMARY KEY, finished TEXT NOT NULL, "
                       "seconds REAL NOT NULL, wrong_clicks INTEGER NOT NULL, kind INTEGER NOT NULL DEFAULT 0, "
                       "first_book INTEGER NOT NULL DEFAULT 0, last_book INTEGER NOT NULL DEFAULT 65)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS clicks (game INTEGER NOT NULL REFERENCES games (id), "
                       "seconds REAL NOT NULL, due INTEGER NOT NULL, clicked INTEGER NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS clicks_by_game ON clicks (game)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS clicks_section_ends ON clicks (game, due, seconds, clicked) WHERE %1")
            .arg(sectionEnds()),
        QStringLiteral("CREATE TABLE IF NOT EXISTS schedule (section INTEGER PRIMARY KEY, box INTEGER NOT NULL, "
                       "practised TEXT)"),
    };
}

// What an old games table gains; its rows read as whole games.
const QStringList widenGames = {
    QStringLiteral("ALTER TABLE games ADD COLUMN kind INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE games ADD COLUMN first_book INTEGER NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE games ADD COLUMN last_book INTEGER NOT NULL DEFAULT 65"),
};

enum class Layout { None, Old, Current };

// One opened score file and the operation under way, so that every failure names both.
class Session {
public:
    Session(const QString& file, const QString& operation_)
        : database(DBEngine::OpenDatabase(file)), operation(operation_)
    {
    }

    [[noreturn]] void fail(const QString& failure) const
    {
        // Given back before the message box, so that no lock is held while it waits.
        if (inTransaction)
            QSqlQuery(database.connectionHandle()).exec(QStringLiteral("ROLLBACK"));
        fatalError(operation, database.path(), failure);
    }

    void begin()
    {
        exec(QStringLiteral("BEGIN IMMEDIATE"));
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

    QStringList columnsOf(const QString& table) const
    {
        QSqlQuery query = prepared(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
        query.addBindValue(table);
        run(query);
        QStringList found;
        while (query.next())
            found.append(query.value(0).toString());
        return found;
    }

    [[noreturn]] void failColumns(const QString& table, const QStringList& found, const QStringList& columns) const
    {
        fail(QStringLiteral("The table %1 has the columns (%2) where (%3) belong.")
                 .arg(table, found.join(QStringLiteral(", ")), columns.join(QStringLiteral(", "))));
    }

    // Whether a table exists; one that does must have exactly the given columns.
    bool tableReady(const QString& table, const QStringList& columns) const
    {
        const QStringList found = columnsOf(table);
        if (found.isEmpty())
            return false;
        if (found != columns)
            failColumns(table, found, columns);
        return true;
    }

    // The history's tables as found; reading an old games table gives its rows the columns
    // of whole games, so that every query is written once.
    Layout historyReady()
    {
        const QStringList found = columnsOf(QStringLiteral("games"));
        const bool hasClicks = tableReady(QStringLiteral("clicks"), clickColumns);
        if (!found.isEmpty() && found != gameColumns && found != oldGameColumns)
            failColumns(QStringLiteral("games"), found, gameColumns);
        if (found.isEmpty() != !hasClicks)
            fail(QStringLiteral("The table %1 is missing.").arg(hasClicks ? QStringLiteral("games") : QStringLiteral("clicks")));
        tableReady(QStringLiteral("schedule"), scheduleColumns);
        if (found.isEmpty())
            return Layout::None;
        if (found == oldGameColumns) {
            games = QStringLiteral("(SELECT id, finished, seconds, wrong_clicks, 0 AS kind, 0 AS first_book, "
                                   "65 AS last_book FROM main.games) AS games");
            return Layout::Old;
        }
        return Layout::Current;
    }

    // A stored game's row, its kind and books checked.
    History::GameSummary summaryOf(const QSqlQuery& query) const
    {
        History::GameSummary summary;
        summary.id = query.value(0).toLongLong();
        summary.finished = query.value(1).toString();
        summary.seconds = query.value(2).toFloat();
        summary.wrongClicks = query.value(3).toInt();
        const qint64 kind = query.value(4).toLongLong();
        const qint64 first = query.value(5).toLongLong();
        const qint64 last = query.value(6).toLongLong();
        if (kind < 0 || kind > 2)
            fail(QStringLiteral("Game %1 is of kind %2, which this program does not know.").arg(summary.id).arg(kind));
        if (first < 0 || last >= Books::count || first > last)
            fail(QStringLiteral("Game %1 plays books %2 to %3, which is no range of 0 to 65.")
                     .arg(summary.id).arg(first).arg(last));
        summary.kind = History::Kind(kind);
        summary.range = {int(first), int(last)};
        if ((summary.kind == History::Kind::WholeGame) != summary.range.whole())
            fail(QStringLiteral("Game %1 is a whole game of books %2 to %3.").arg(summary.id).arg(first).arg(last));
        return summary;
    }

    // Every query names this table of games, never games itself.
    QString games = QStringLiteral("games");

    Database database;
    const QString operation;
    bool inTransaction = false;
};

QList<Click> clicksOf(const Session& session, qint64 game)
{
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT seconds, due, clicked FROM clicks WHERE game = ? ORDER BY rowid"));
    query.addBindValue(game);
    session.run(query);
    QList<Click> clicks;
    clicks.reserve(128);
    while (query.next()) {
        const qint64 due = query.value(1).toLongLong();
        const qint64 clicked = query.value(2).toLongLong();
        if (due < 0 || due >= Books::count || clicked < 0 || clicked >= Books::count)
            session.fail(QStringLiteral("A click of game %1 names book %2, outside 0 to 65.")
                             .arg(game).arg(due < 0 || due >= Books::count ? due : clicked));
        clicks.append({query.value(0).toFloat(), qint8(due), qint8(clicked)});
    }
    return clicks;
}

// The schedule as stored, each row read sensibly; rows of sections that do not exist are left
// alone.
Schedule::Entries scheduleOf(const Session& session)
{
    Schedule::Entries entries{};
    if (session.columnsOf(QStringLiteral("schedule")).isEmpty())
        return entries;
    QSqlQuery query = session.prepared(QStringLiteral("SELECT section, box, practised FROM schedule"));
    session.run(query);
    while (query.next()) {
        const qint64 section = query.value(0).toLongLong();
        if (section >= 0 && section < Sections::count)
            entries[section] = Schedule::fromStored(query.value(1), query.value(2));
    }
    return entries;
}

// The best seconds of each section over every game and drill that played all of it: from the
// end of the section before it (or from Start, where the section came first) to its own end.
// The rows come game by game, each game's section ends in canonical order. 0: none.
std::array<float, Sections::count> sectionBests(const Session& session)
{
    std::array<float, Sections::count> bests{};
    std::array<bool, Sections::count> seen{};
    // A drill's first book, looked up once a game from its few keys: a join in the query would
    // slow the scan of the index by a fifth. A section that began before it was not played whole.
    QHash<qint64, int> drillStarts;
    QSqlQuery kinds = session.prepared(QStringLiteral("SELECT id, first_book FROM %1 WHERE kind <> 0").arg(session.games));
    session.run(kinds);
    while (kinds.next())
        drillStarts.insert(kinds.value(0).toLongLong(), kinds.value(1).toInt());
    // Game and book come packed in one value: a hundred thousand rows cost a value less each.
    QSqlQuery ends = session.prepared(
        QStringLiteral("SELECT game * 128 + due, seconds FROM clicks WHERE %1 ORDER BY game, due").arg(sectionEnds()));
    session.run(ends);
    qint64 current = -1;
    int firstBook = 0;
    double previous = 0;
    while (ends.next()) {
        const qint64 key = ends.value(0).toLongLong();
        if (key / 128 != current) {
            current = key / 128;
            firstBook = drillStarts.value(current, 0);
            previous = 0;
        }
        const double seconds = ends.value(1).toDouble();
        const int section = Sections::ofBook(int(key % 128));
        if (Sections::firstBook(section) >= firstBook) {
            const float step = float(seconds - previous);
            if (!seen[section] || step < bests[section])
                bests[section] = step;
            seen[section] = true;
        }
        previous = seconds;
    }
    return bests;
}

History::StoredGame storedGame(const Session& session, const History::GameSummary& summary)
{
    History::StoredGame game;
    game.summary = summary;
    game.clicks = clicksOf(session, summary.id);
    if (const QString fault = GameFigures::fault(game.clicks, summary.range); !fault.isEmpty())
        session.fail(QStringLiteral("Game %1 is damaged. %2").arg(summary.id).arg(fault));
    const int wrong = GameFigures::of(game.clicks, summary.range).wrongClicks;
    if (wrong != summary.wrongClicks)
        session.fail(QStringLiteral("Game %1 counts %2 wrong clicks, its clicks hold %3.")
                         .arg(summary.id).arg(summary.wrongClicks).arg(wrong));

    QSqlQuery best = session.prepared(
        QStringLiteral("SELECT min(seconds) FROM %1 WHERE first_book = ? AND last_book = ?").arg(session.games));
    best.addBindValue(summary.range.first);
    best.addBindValue(summary.range.last);
    session.run(best);
    game.best = best.next() ? best.value(0).toFloat() : summary.seconds;

    QSqlQuery recent = session.prepared(
        QStringLiteral("SELECT seconds FROM %1 WHERE id <= ? AND first_book = ? AND last_book = ? ORDER BY id DESC LIMIT 10")
            .arg(session.games));
    recent.addBindValue(summary.id);
    recent.addBindValue(summary.range.first);
    recent.addBindValue(summary.range.last);
    session.run(recent);
    while (recent.next())
        game.recent.append(recent.value(0).toFloat());

    game.sectionBests = sectionBests(session);

    QSqlQuery frequent = session.prepared(QStringLiteral(
        "SELECT due, clicked, count(*) AS times FROM clicks WHERE game IN "
        "(SELECT id FROM %1 ORDER BY id DESC LIMIT 20) AND due <> clicked "
        "GROUP BY due, clicked ORDER BY times DESC, min(rowid) LIMIT 3").arg(session.games));
    session.run(frequent);
    while (frequent.next()) {
        const qint64 due = frequent.value(0).toLongLong();
        const qint64 clicked = frequent.value(1).toLongLong();
        if (due < 0 || due >= Books::count || clicked < 0 || clicked >= Books::count)
            session.fail(QStringLiteral("A click names book %1, outside 0 to 65.")
                             .arg(due < 0 || due >= Books::count ? due : clicked));
        game.frequentMixUps.append({int(due), int(clicked), frequent.value(2).toInt()});
    }
    return game;
}
}

qint64 History::store(const QString& scoreFile, const QDateTime& finished, float seconds, const QList<Click>& clicks,
                      Kind kind, const Practice::Range& range)
{
    Session session(scoreFile, storing);
    session.begin();
    // Checked inside the transaction, so that no other copy changes the tables in between;
    // what is missing of tables, columns and indexes is made.
    if (session.historyReady() == Layout::Old)
        for (const QString& statement : widenGames)
            session.exec(statement);
    for (const QString& statement : schema())
        session.exec(statement);
    int wrong = 0;
    for (const Click& click : clicks)
        wrong += click.due != click.clicked;

    QSqlQuery game = session.prepared(QStringLiteral(
        "INSERT INTO games (finished, seconds, wrong_clicks, kind, first_book, last_book) VALUES (?, ?, ?, ?, ?, ?)"));
    game.addBindValue(finishText(finished));
    game.addBindValue(double(seconds));
    game.addBindValue(wrong);
    game.addBindValue(int(kind));
    game.addBindValue(range.first);
    game.addBindValue(range.last);
    session.run(game);
    const qint64 id = game.lastInsertId().toLongLong();

    QSqlQuery click = session.prepared(QStringLiteral("INSERT INTO clicks (game, seconds, due, clicked) VALUES (?, ?, ?, ?)"));
    for (const Click& c : clicks) {
        click.bindValue(0, id);
        click.bindValue(1, double(c.seconds));
        click.bindValue(2, int(c.due));
        click.bindValue(3, int(c.clicked));
        session.run(click);
    }

    const Schedule::Entries before = scheduleOf(session);
    const Schedule::Entries after = Schedule::afterGame(before, range, clicks, finished.date());
    QSqlQuery entry = session.prepared(QStringLiteral("INSERT OR REPLACE INTO schedule (section, box, practised) VALUES (?, ?, ?)"));
    for (int section = 0; section < Sections::count; ++section) {
        if (after[section] == before[section])
            continue;
        entry.bindValue(0, section);
        entry.bindValue(1, after[section].box);
        entry.bindValue(2, after[section].practised.toString(Qt::ISODate));
        session.run(entry);
    }
    session.commit();
    return id;
}

QList<History::GameSummary> History::games(const QString& scoreFile, qint64 before, int limit)
{
    Session session(scoreFile, reading);
    QList<GameSummary> list;
    if (session.historyReady() == Layout::None)
        return list;
    QSqlQuery query = session.prepared(before > 0
        ? QStringLiteral("SELECT %1 FROM %2 WHERE id < ? ORDER BY id DESC LIMIT ?").arg(summaryColumns, session.games)
        : QStringLiteral("SELECT %1 FROM %2 ORDER BY id DESC LIMIT ?").arg(summaryColumns, session.games));
    if (before > 0)
        query.addBindValue(before);
    query.addBindValue(limit);
    session.run(query);
    // The pages rely on the keys falling; only a damaged tree hands them out otherwise.
    std::optional<qint64> above = before > 0 ? std::optional(before) : std::nullopt;
    while (query.next()) {
        const GameSummary summary = session.summaryOf(query);
        if (above && summary.id >= *above)
            session.fail(QStringLiteral("The games table is damaged: game %1 comes after game %2 in a list that falls.")
                             .arg(summary.id).arg(*above));
        above = summary.id;
        list.append(summary);
    }
    return list;
}

std::optional<History::StoredGame> History::latest(const QString& scoreFile)
{
    Session session(scoreFile, reading);
    if (session.historyReady() == Layout::None)
        return std::nullopt;
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY id DESC LIMIT 1").arg(summaryColumns, session.games));
    session.run(query);
    if (!query.next())
        return std::nullopt;
    const GameSummary summary = session.summaryOf(query);
    query.finish();
    return storedGame(session, summary);
}

History::StoredGame History::game(const QString& scoreFile, qint64 id)
{
    Session session(scoreFile, reading);
    if (session.historyReady() == Layout::None)
        session.fail(QStringLiteral("The file holds no game history."));
    QSqlQuery query = session.prepared(QStringLiteral("SELECT %1 FROM %2 WHERE id = ?").arg(summaryColumns, session.games));
    query.addBindValue(id);
    session.run(query);
    if (!query.next())
        session.fail(QStringLiteral("Game %1 is not stored.").arg(id));
    const GameSummary summary = session.summaryOf(query);
    query.finish();
    return storedGame(session, summary);
}

QList<QList<Click>> History::recentClicks(const QString& scoreFile, int n)
{
    Session session(scoreFile, reading);
    QList<QList<Click>> games;
    if (session.historyReady() == Layout::None)
        return games;
    QSqlQuery query = session.prepared(QStringLiteral("SELECT id FROM %1 ORDER BY id DESC LIMIT ?").arg(session.games));
    query.addBindValue(n);
    session.run(query);
    QList<qint64> ids;
    while (query.next())
        ids.append(query.value(0).toLongLong());
    for (qint64 id : ids)
        games.append(clicksOf(session, id));
    return games;
}

History::Progress History::progress(const QString& scoreFile)
{
    Session session(scoreFile, reading);
    Progress progress;
    const Layout layout = session.historyReady();
    if (layout == Layout::None)
        return progress;
    const Schedule::Entries entries = scheduleOf(session);
    for (int section = 0; section < Sections::count; ++section)
        progress.sections[section].entry = entries[section];

    QSqlQuery query = session.prepared(QStringLiteral("SELECT %1 FROM %2 ORDER BY id").arg(summaryColumns, session.games));
    session.run(query);
    while (query.next()) {
        const GameSummary summary = session.summaryOf(query);
        const TimePoint point{QDateTime::fromString(summary.finished, Qt::ISODate), summary.seconds};
        if (summary.kind == Kind::WholeGame) {
            progress.wholeGames.append(point);
            continue;
        }
        const int section = Sections::ofBook(summary.range.first);
        if (Practice::ofSection(section) == summary.range)
            progress.sections[section].drills.append(point);
    }

    const std::array<float, Sections::count> bests = sectionBests(session);
    for (int section = 0; section < Sections::count; ++section)
        progress.sections[section].best = bests[section];

    QSqlQuery errors = session.prepared(QStringLiteral(
        "SELECT due, sum(due <> clicked), count(*) FROM clicks WHERE game IN "
        "(SELECT id FROM %1 ORDER BY id DESC LIMIT 20) GROUP BY due").arg(session.games));
    session.run(errors);
    while (errors.next()) {
        const qint64 due = errors.value(0).toLongLong();
        if (due < 0 || due >= Books::count)
            session.fail(QStringLiteral("A click names book %1, outside 0 to 65.").arg(due));
        SectionProgress& s = progress.sections[Sections::ofBook(int(due))];
        s.recentWrong += errors.value(1).toInt();
        s.recentClicks += errors.value(2).toInt();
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

QString History::dateText(const QString& finished)
{
    return QLocale::c().toString(QDateTime::fromString(finished, Qt::ISODate).date(), QStringLiteral("d MMMM yyyy"));
}
