// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/sqlitehistory.h"

#include "learn/schedule.h"
#include "store/historyreads.h"
#include "store/sectiontimes.h"
#include "store/sqliteclassqueue.h"
#include "store/sqlitemigrations.h"
#include "store/sqlitesession.h"
#include "store/sqlitesteps.h"

#include <QCoreApplication>

using namespace SqliteHistory;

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
QString upgrading()
{
    return QCoreApplication::translate("History", "Upgrading the game history");
}
// The upgrade copies rows as they are: no book is read through the catalogue of an order.
constexpr Bible upgradedBible = Bible::Protestant;

[[noreturn]] void failIndex(const Session& session, const QString& table, const QString& index)
{
    //: %1 is a table of the score file, %2 one of its indexes.
    session.fail(QCoreApplication::translate("History", "The table %1 is damaged: its index %2 disagrees with it.").arg(table, index));
}

// Whether the index holds the entry of the values given, its columns in its order; read from
// the index alone, which holds every column asked.
void checkIndexed(const Session& session, const QString& table, const QString& index, const QStringList& columns, const QVariantList& values)
{
    QSqlQuery entry = session.prepared(QStringLiteral("SELECT count(*) FROM %1 INDEXED BY %2 WHERE %3 = ?")
                                           .arg(table, index, columns.join(QStringLiteral(" = ? AND "))));
    for (const QVariant& value : values)
        entry.addBindValue(value);
    session.run(entry);
    if (!session.next(entry) || entry.value(0).toLongLong() != 1)
        failIndex(session, table, index);
}

// The entries of the index that the condition finds, each the row of its table with the same
// values, read by its key from the table alone.
void checkEntries(const Session& session, const QString& table, const QString& index, const QStringList& columns, const QStringList& key,
                  const QString& condition, const QVariantList& values)
{
    QSqlQuery entries = session.prepared(
        QStringLiteral("SELECT %1 FROM %2 INDEXED BY %3 %4").arg((columns + key).join(QStringLiteral(", ")), table, index, condition));
    for (const QVariant& value : values)
        entries.addBindValue(value);
    session.run(entries);
    QList<QVariantList> found;
    while (session.next(entries)) {
        QVariantList row;
        for (qsizetype column = 0; column < columns.size() + key.size(); ++column)
            row.append(entries.value(int(column)));
        found.append(row);
    }
    entries.finish();
    QSqlQuery row = session.prepared(QStringLiteral("SELECT %1 FROM %2 NOT INDEXED WHERE %3 = ?")
                                         .arg(columns.join(QStringLiteral(", ")), table, key.join(QStringLiteral(" = ? AND "))));
    for (const QVariantList& entry : found) {
        for (const QVariant& value : entry.mid(columns.size()))
            row.addBindValue(value);
        session.run(row);
        bool same = session.next(row);
        for (qsizetype column = 0; same && column < columns.size(); ++column)
            same = row.value(int(column)) == entry.at(column);
        row.finish();
        if (!same)
            failIndex(session, table, index);
    }
}

// A damaged tree takes changes without an error and gets them wrong, so the pages a store
// writes are checked before it, as the score table is. The small tables are checked whole; the
// games, their clicks and section times are too long for that at a million games, so the rows
// where the new ones go are read: the last row of each table, which must stand in each index,
// and in each index the entries of the player beside which the new game's entries go, which
// must be rows of their table. SQLite checks the cells of every page those reads meet.
void checkWhereTheStoreWrites(const Session& session, const History::Scope& scope, const Practice::Range& range,
                              const QList<std::pair<int, float>>& sections, float seconds)
{
    session.exec(QStringLiteral("PRAGMA cell_size_check = ON"));
    for (const QString& table : {QStringLiteral("players"), QStringLiteral("steps"), QStringLiteral("steps_through"),
                                 QStringLiteral("class_membership"), QStringLiteral("class_outbox")})
        session.checkTable(table);
    const QStringList byPlayer{QStringLiteral("player"), QStringLiteral("bible")};
    const QStringList byRange = byPlayer + QStringList{QStringLiteral("first_book"), QStringLiteral("last_book")};
    const QStringList bySeconds = byRange + QStringList{QStringLiteral("seconds")};
    const QStringList id{QStringLiteral("id")};
    QSqlQuery last = session.prepared(QStringLiteral("SELECT %1 FROM games ORDER BY id DESC LIMIT 1").arg((id + bySeconds).join(QStringLiteral(", "))));
    session.run(last);
    if (session.next(last)) {
        const QVariantList row{last.value(0), last.value(1), last.value(2), last.value(3), last.value(4), last.value(5)};
        last.finish();
        checkIndexed(session, QStringLiteral("games"), QStringLiteral("games_by_player"), byPlayer + id, {row.at(1), row.at(2), row.at(0)});
        checkIndexed(session, QStringLiteral("games"), QStringLiteral("games_by_range"), byRange + id, row.mid(1, 4) + row.mid(0, 1));
        checkIndexed(session, QStringLiteral("games"), QStringLiteral("games_by_range_seconds"), bySeconds + id, row.mid(1) + row.mid(0, 1));
    }
    const QVariantList player{scope.player, int(scope.bible)};
    const QVariantList ofRange = player + QVariantList{range.first, range.last};
    checkEntries(session, QStringLiteral("games"), QStringLiteral("games_by_player"), byPlayer, id,
                 QStringLiteral("WHERE player = ? AND bible = ? ORDER BY id DESC LIMIT 1"), player);
    checkEntries(session, QStringLiteral("games"), QStringLiteral("games_by_range"), byRange, id,
                 QStringLiteral("WHERE player = ? AND bible = ? AND first_book = ? AND last_book = ? ORDER BY id DESC LIMIT 1"), ofRange);
    for (const char* side : {"seconds <= ? ORDER BY seconds DESC, id DESC", "seconds > ? ORDER BY seconds, id"})
        checkEntries(session, QStringLiteral("games"), QStringLiteral("games_by_range_seconds"), bySeconds, id,
                     QStringLiteral("WHERE player = ? AND bible = ? AND first_book = ? AND last_book = ? AND %1 LIMIT 1").arg(QLatin1String(side)),
                     ofRange + QVariantList{double(seconds)});
    // The last click and section time are of a stored game of their player.
    const QStringList game{QStringLiteral("game")};
    const QStringList timeKey{QStringLiteral("game"), QStringLiteral("section")};
    const QStringList timed = byPlayer + QStringList{QStringLiteral("section"), QStringLiteral("seconds")};
    QSqlQuery lastTime = session.prepared(QStringLiteral("SELECT game, player, bible, section, seconds FROM section_times ORDER BY game DESC, section DESC LIMIT 1"));
    session.run(lastTime);
    if (session.next(lastTime)) {
        const QVariantList row{lastTime.value(0), lastTime.value(1), lastTime.value(2), lastTime.value(3), lastTime.value(4)};
        lastTime.finish();
        checkIndexed(session, QStringLiteral("games"), QStringLiteral("games_by_player"), byPlayer + id, {row.at(1), row.at(2), row.at(0)});
        checkIndexed(session, QStringLiteral("section_times"), QStringLiteral("section_times_by_seconds"), timed + game, row.mid(1) + row.mid(0, 1));
    }
    QSqlQuery lastClick = session.prepared(QStringLiteral("SELECT game FROM clicks ORDER BY game DESC, n DESC LIMIT 1"));
    session.run(lastClick);
    if (session.next(lastClick)) {
        const QVariant clicked = lastClick.value(0);
        lastClick.finish();
        QSqlQuery stored = session.prepared(QStringLiteral("SELECT count(*) FROM games WHERE id = ?"));
        stored.addBindValue(clicked);
        session.run(stored);
        if (!session.next(stored) || stored.value(0).toLongLong() != 1)
            session.fail(QCoreApplication::translate("History", "The table %1 is damaged: a row refers to one that is not stored.").arg(QStringLiteral("clicks")));
    }
    for (const auto& [section, sectionSeconds] : sections)
        for (const char* side : {"seconds <= ? ORDER BY seconds DESC", "seconds > ? ORDER BY seconds"})
            checkEntries(session, QStringLiteral("section_times"), QStringLiteral("section_times_by_seconds"), timed, timeKey,
                         QStringLiteral("WHERE player = ? AND bible = ? AND section = ? AND %1 LIMIT 1").arg(QLatin1String(side)),
                         player + QVariantList{section, double(sectionSeconds)});
}
}

std::optional<qint64> History::store(const QString& scoreFile, const Scope& scope, const QDateTime& finished, float seconds,
                                     const QList<Click>& clicks, Kind kind, const Practice::Range& range)
{
    Session session(scoreFile, storing(), scope.bible);
    beginChange(session);
    if (!session.hasPlayer(scope.player))
        return std::nullopt;
    const QList<std::pair<int, float>> sectionsTimed = sectionTimes(clicks, range, session.catalogue);
    checkWhereTheStoreWrites(session, scope, range, sectionsTimed, seconds);
    int wrong = 0;
    for (const Click& click : clicks)
        wrong += click.due != click.clicked;

    QSqlQuery game = session.prepared(
        QStringLiteral("INSERT INTO games (%1, player, bible) VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)").arg(summaryColumns));
    const QDateTime kept = storedFinish(finished);
    game.addBindValue(finishText(kept));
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
    for (const auto& [section, sectionSeconds] : sectionsTimed) {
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
    const Schedule::Entries after = Schedule::afterGame(before, range, clicks, kept.date(), session.catalogue);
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
    queueForClass(session, scope, kept, seconds, clicks, kind, range);
    session.commit();
    return id;
}

QList<History::GameSummary> History::games(const QString& scoreFile, const Scope& scope, std::optional<qint64> before, int limit)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    QList<GameSummary> list;
    if (session.historyReady() == Layout::None || !session.shows(scope))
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
    while (session.next(query)) {
        const GameSummary summary = session.summaryOf(query);
        if (above && summary.id >= *above)
            session.fail(QCoreApplication::translate("History", "The games table is damaged: game %1 comes after game %2 in a list that falls.")
                             .arg(summary.id)
                             .arg(*above));
        above = summary.id;
        list.append(summary);
    }
    return list;
}

std::optional<History::StoredGame> History::latest(const QString& scoreFile, const Scope& scope)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    if (session.historyReady() == Layout::None || !session.shows(scope))
        return std::nullopt;
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT %1 FROM %2 WHERE player = ? AND bible = ? ORDER BY id DESC LIMIT 1").arg(summaryColumns, session.games));
    Session::bindScope(query, scope);
    session.run(query);
    if (!session.next(query))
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
    if (!session.shows(scope))
        session.fail(QCoreApplication::translate("History", "Game %1 is not stored.").arg(id));
    return storedGame(session, scope, summaryById(session, scope, id));
}

bool History::isStored(const QString& scoreFile, const Scope& scope, qint64 id)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    if (session.historyReady() == Layout::None || !session.shows(scope))
        return false;
    QSqlQuery query = session.prepared(QStringLiteral("SELECT count(*) FROM %1 WHERE player = ? AND bible = ? AND id = ?").arg(session.games));
    Session::bindScope(query, scope);
    query.addBindValue(id);
    session.run(query);
    return query.next() && query.value(0).toLongLong() > 0;
}

QList<History::PlayedGame> History::gamesBefore(const QString& scoreFile, const Scope& scope, qint64 id, int n)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    QList<PlayedGame> played;
    if (session.historyReady() == Layout::None || !session.shows(scope))
        return played;
    QSqlQuery query = session.prepared(QStringLiteral("SELECT %1 FROM %2 WHERE player = ? AND bible = ? AND id < ? ORDER BY id DESC LIMIT ?")
                                           .arg(summaryColumns, session.games));
    Session::bindScope(query, scope);
    query.addBindValue(id);
    query.addBindValue(n);
    session.run(query);
    QList<GameSummary> summaries;
    while (session.next(query)) {
        const GameSummary summary = session.summaryOf(query);
        // Keys that do not fall are a damaged tree.
        if (summary.id >= (summaries.isEmpty() ? id : summaries.last().id))
            session.fail(QCoreApplication::translate("History", "The games table is damaged: game %1 comes after game %2 in a list that falls.")
                             .arg(summary.id)
                             .arg(summaries.isEmpty() ? id : summaries.last().id));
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
    if (session.historyReady() == Layout::None || !session.shows(scope))
        return games;
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT id FROM %1 WHERE player = ? AND bible = ? ORDER BY id DESC LIMIT ?").arg(session.games));
    Session::bindScope(query, scope);
    query.addBindValue(n);
    session.run(query);
    QList<qint64> ids;
    while (session.next(query))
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
    if (layout == Layout::None || !session.shows(scope))
        return progress;
    const Schedule::Entries entries = scheduleOf(session, scope);
    for (int section = 0; section < Sections::count; ++section)
        progress.sections[section].entry = entries[section];

    const Charted whole = latestOfRanges(session, scope, {session.catalogue.whole()}, points);
    progress.wholeGames = whole.points;
    progress.bestSoFar = bestSoFar(session, scope, whole);
    for (int section = 0; section < Sections::count; ++section) {
        // The drills from the book before the section, and those of the section alone that
        // earlier builds played; the first section's are one range.
        const Practice::Range drill = session.catalogue.drillOfSection(section);
        const Practice::Range alone = session.catalogue.ofSection(section);
        progress.sections[section].drills =
            latestOfRanges(session, scope, drill == alone ? QList<Practice::Range>{drill} : QList<Practice::Range>{drill, alone}, points).points;
    }

    QSqlQuery newest = session.prepared(QStringLiteral("SELECT max(id) FROM %1 WHERE player = ? AND bible = ?").arg(session.games));
    Session::bindScope(newest, scope);
    session.run(newest);
    const qint64 newestKey = session.next(newest) ? newest.value(0).toLongLong() : 0;
    newest.finish();
    const SectionBests bests = sectionBests(session, scope, newestKey);
    for (int section = 0; section < Sections::count; ++section)
        progress.sections[section].best = bests[section];

    QSqlQuery errors = session.prepared(QStringLiteral(
                                            "SELECT game, seconds, due, clicked FROM %1 WHERE game IN "
                                            "(SELECT id FROM %2 WHERE player = ? AND bible = ? ORDER BY id DESC LIMIT 20)")
                                            .arg(session.clicks, session.games));
    Session::bindScope(errors, scope);
    session.run(errors);
    while (session.next(errors)) {
        const Click click = session.clickOf(errors, 1, errors.value(0).toLongLong());
        SectionProgress& s = progress.sections[session.catalogue.section(click.due)];
        s.recentWrong += click.due != click.clicked;
        ++s.recentClicks;
    }
    return progress;
}

bool History::needsUpgrade(const QString& scoreFile)
{
    Session session(scoreFile, upgrading(), upgradedBible);
    session.begin(false);
    if (session.historyReady() == Layout::None)
        return false;
    // A removed player's games wait for the start-up to erase them.
    return session.version < schemaVersion || session.number(QStringLiteral("SELECT count(*) FROM players WHERE removed = 1")) > 0;
}

void History::upgrade(const QString& scoreFile, const Players::StepsDone& progress)
{
    {
        Session session(scoreFile, upgrading(), upgradedBible);
        SqliteHistory::upgrade(session, progress);
    }
    Players::eraseRemovedPlayers(scoreFile, progress);
}

qint64 History::wholeGameCount(const QString& scoreFile, const Scope& scope)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    if (session.historyReady() == Layout::None || !session.shows(scope))
        return 0;
    QSqlQuery query = session.prepared(
        QStringLiteral("SELECT count(*) FROM %1 WHERE player = ? AND bible = ? AND first_book = ? AND last_book = ?").arg(session.games));
    Session::bindScope(query, scope);
    query.addBindValue(session.catalogue.whole().first);
    query.addBindValue(session.catalogue.whole().last);
    session.run(query);
    return session.next(query) ? query.value(0).toLongLong() : 0;
}

StepMemory::Steps History::steps(const QString& scoreFile, const Scope& scope)
{
    Session session(scoreFile, reading(), scope.bible);
    session.begin(false);
    if (session.historyReady() == Layout::None || !session.shows(scope))
        return StepMemory::fresh(session.catalogue.count());
    return currentSteps(session, scope).steps;
}
