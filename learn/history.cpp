// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/history.h"

#include "game/fatal.h"
#include "scores/dao.h"

#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <cstdlib>

namespace {
const QString storing = QStringLiteral("Storing a finished game");
const QString reading = QStringLiteral("Reading the game history");

const QStringList gameColumns = {QStringLiteral("id"), QStringLiteral("finished"), QStringLiteral("seconds"),
                                 QStringLiteral("wrong_clicks")};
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
                       "seconds REAL NOT NULL, wrong_clicks INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS clicks (game INTEGER NOT NULL REFERENCES games (id), "
                       "seconds REAL NOT NULL, due INTEGER NOT NULL, clicked INTEGER NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS clicks_by_game ON clicks (game)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS clicks_section_ends ON clicks (game, due, seconds, clicked) WHERE %1")
            .arg(sectionEnds()),
    };
}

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

    // Whether a table exists; one that does must have exactly the given columns.
    bool tableReady(const QString& table, const QStringList& columns) const
    {
        QSqlQuery query = prepared(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
        query.addBindValue(table);
        run(query);
        QStringList found;
        while (query.next())
            found.append(query.value(0).toString());
        if (found.isEmpty())
            return false;
        if (found != columns)
            fail(QStringLiteral("The table %1 has the columns (%2) where (%3) belong.")
                     .arg(table, found.join(QStringLiteral(", ")), columns.join(QStringLiteral(", "))));
        return true;
    }

    bool historyReady() const
    {
        const bool hasGames = tableReady(QStringLiteral("games"), gameColumns);
        const bool hasClicks = tableReady(QStringLiteral("clicks"), clickColumns);
        if (hasGames != hasClicks)
            fail(QStringLiteral("The table %1 is missing.").arg(hasGames ? QStringLiteral("clicks") : QStringLiteral("games")));
        return hasGames;
    }

    Database database;
    const QString operation;
    bool inTransaction = false;
};

History::GameSummary summaryOf(const QSqlQuery& query)
{
    return {query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toFloat(), query.value(3).toInt()};
}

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

History::StoredGame storedGame(const Session& session, const History::GameSummary& summary)
{
    History::StoredGame game;
    game.summary = summary;
    game.clicks = clicksOf(session, summary.id);
    if (const QString fault = GameFigures::fault(game.clicks); !fault.isEmpty())
        session.fail(QStringLiteral("Game %1 is damaged. %2").arg(summary.id).arg(fault));
    const int wrong = GameFigures::of(game.clicks).wrongClicks;
    if (wrong != summary.wrongClicks)
        session.fail(QStringLiteral("Game %1 counts %2 wrong clicks, its clicks hold %3.")
                         .arg(summary.id).arg(summary.wrongClicks).arg(wrong));

    QSqlQuery best = session.prepared(QStringLiteral("SELECT min(seconds) FROM games"));
    session.run(best);
    game.best = best.next() ? best.value(0).toFloat() : summary.seconds;

    QSqlQuery recent = session.prepared(QStringLiteral("SELECT seconds FROM games WHERE id <= ? ORDER BY id DESC LIMIT 10"));
    recent.addBindValue(summary.id);
    session.run(recent);
    while (recent.next())
        game.recent.append(recent.value(0).toFloat());

    // A section's seconds run from the end of the section before it to its own end. The rows
    // come game by game, each game's section ends in canonical order.
    game.sectionBests.fill(0);
    std::array<bool, Sections::count> seen{};
    // Game and book come packed in one value: a hundred thousand rows cost a value less each.
    QSqlQuery ends = session.prepared(
        QStringLiteral("SELECT game * 128 + due, seconds FROM clicks WHERE %1 ORDER BY game, due").arg(sectionEnds()));
    session.run(ends);
    qint64 current = -1;
    double previous = 0;
    while (ends.next()) {
        const qint64 key = ends.value(0).toLongLong();
        const double seconds = ends.value(1).toDouble();
        if (key / 128 != current) {
            current = key / 128;
            previous = 0;
        }
        const int section = Sections::ofBook(int(key % 128));
        const float step = float(seconds - previous);
        if (!seen[section] || step < game.sectionBests[section])
            game.sectionBests[section] = step;
        seen[section] = true;
        previous = seconds;
    }

    QSqlQuery frequent = session.prepared(QStringLiteral(
        "SELECT due, clicked, count(*) AS times FROM clicks WHERE game IN "
        "(SELECT id FROM games ORDER BY id DESC LIMIT 20) AND due <> clicked "
        "GROUP BY due, clicked ORDER BY times DESC, min(rowid) LIMIT 3"));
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

void History::store(const QString& scoreFile, const QDateTime& finished, float seconds, const QList<Click>& clicks)
{
    Session session(scoreFile, storing);
    session.begin();
    // Checked inside the transaction, so that no other copy changes the tables in between;
    // what is missing of tables and indexes is made.
    session.historyReady();
    for (const QString& statement : schema())
        session.exec(statement);
    int wrong = 0;
    for (const Click& click : clicks)
        wrong += click.due != click.clicked;

    QSqlQuery game = session.prepared(QStringLiteral("INSERT INTO games (finished, seconds, wrong_clicks) VALUES (?, ?, ?)"));
    game.addBindValue(finishText(finished));
    game.addBindValue(double(seconds));
    game.addBindValue(wrong);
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
    session.commit();
}

QList<History::GameSummary> History::games(const QString& scoreFile, qint64 before, int limit)
{
    const Session session(scoreFile, reading);
    QList<GameSummary> list;
    if (!session.historyReady())
        return list;
    QSqlQuery query = session.prepared(before > 0
        ? QStringLiteral("SELECT id, finished, seconds, wrong_clicks FROM games WHERE id < ? ORDER BY id DESC LIMIT ?")
        : QStringLiteral("SELECT id, finished, seconds, wrong_clicks FROM games ORDER BY id DESC LIMIT ?"));
    if (before > 0)
        query.addBindValue(before);
    query.addBindValue(limit);
    session.run(query);
    while (query.next())
        list.append(summaryOf(query));
    return list;
}

std::optional<History::StoredGame> History::latest(const QString& scoreFile)
{
    const Session session(scoreFile, reading);
    if (!session.historyReady())
        return std::nullopt;
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT id, finished, seconds, wrong_clicks FROM games ORDER BY id DESC LIMIT 1"));
    session.run(query);
    if (!query.next())
        return std::nullopt;
    const GameSummary summary = summaryOf(query);
    query.finish();
    return storedGame(session, summary);
}

History::StoredGame History::game(const QString& scoreFile, qint64 id)
{
    const Session session(scoreFile, reading);
    if (!session.historyReady())
        session.fail(QStringLiteral("The file holds no game history."));
    QSqlQuery query = session.prepared(QStringLiteral("SELECT id, finished, seconds, wrong_clicks FROM games WHERE id = ?"));
    query.addBindValue(id);
    session.run(query);
    if (!query.next())
        session.fail(QStringLiteral("Game %1 is not stored.").arg(id));
    const GameSummary summary = summaryOf(query);
    query.finish();
    return storedGame(session, summary);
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
