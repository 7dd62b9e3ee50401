// SPDX-License-Identifier: GPL-3.0-or-later
// The game history in real score files: a file from before the history, a file that has it,
// and what the Review window is given to compare a game with.

#include "store/sqlitehistory.h"
#include "store/sqliteschema.h"
#include "tests/gamefixture.h"
#include "tests/historyshapes.h"
#include "tests/sideconnection.h"
#include "tests/testsupport.h"

#include <QTest>
#include <QTimeZone>
#include <memory>

namespace {
// The games of a file with one player, of the designed 66.
const History::Scope firstScope{History::firstPlayer, Bible::Protestant};
const QDateTime finishAt(QDate(2026, 12, 21), QTime(0, 32, 10), Qt::OffsetFromUTC, 3600);
}

class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void init();
    void cleanup() { folder.reset(); }

    void oldFileGainsTheTablesAtTheFirstFinish();
    void finishText_data();
    void finishText();
    void aFinishPastTheFormIsStoredAsItsLatest_data();
    void aFinishPastTheFormIsStoredAsItsLatest();
    void gamesAreListedNewestFirstAPageAtATime();
    void aGameIsComparedWithTheOthers();
    void anOlderGameIsComparedWithTheGamesBeforeIt();
    void aDrillIsComparedWithDrillsOfItsBooks();
    void oldGamesTableGainsTheDrillColumns();
    void earlierShapesAreUpgradedOnce_data();
    void earlierShapesAreUpgradedOnce();
    void aLaterBuildsFileStillPlays();
    void wrongRowsCannotBeWritten_data();
    void wrongRowsCannotBeWritten();
    void hugeKeysPageAndCompare();
    void aReviewComparesWithTheGamesUpToIt();
    void progressRunsByDate();
    void progressChartsTheLatestGames_data();
    void progressChartsTheLatestGames();
    void progressChartsTheLatestDrills();
    void progressChartsDrillsFromTheBookBefore();
    void gamesBeforeAGameComeWithTheirClicks();

private:
    QString scoreFile() const { return folder->file(QStringLiteral("highscores.mdb")); }
    // Games with 61 + n seconds each, n = 0, 1, ...; game n is slow in Law by n seconds.
    void storeGames(int count, const TestSupport::WrongClicks& wrong = {});

    std::unique_ptr<TestSupport::AppFolder> folder;
};

void TestHistory::init()
{
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
}

void TestHistory::storeGames(int count, const TestSupport::WrongClicks& wrong)
{
    for (int n = 0; n < count; ++n) {
        QList<Click> clicks = TestSupport::playedGame(wrong);
        for (Click& click : clicks)
            click.seconds += float(n);
        TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt.addSecs(60 * n), clicks.last().seconds, clicks);
    }
}

void TestHistory::oldFileGainsTheTablesAtTheFirstFinish()
{
    TestSupport::SideConnection side(scoreFile());
    QVERIFY2(side.exec(QStringLiteral("INSERT INTO highscores (Name, score) VALUES (?, ?)"),
                       {QStringLiteral("Ann"), QStringLiteral("01:02:03")}),
             qPrintable(side.error));
    const QString masterQuery = QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name");
    const QList<QVariantList> oldSchema = side.select(masterQuery);
    const QList<QVariantList> scores = side.select(QStringLiteral("SELECT * FROM highscores"));

    // Reading an old file finds no game and writes nothing.
    QVERIFY(!History::latest(scoreFile(), firstScope));
    QVERIFY(History::games(scoreFile(), firstScope, std::nullopt, 10).isEmpty());
    QCOMPARE(side.select(masterQuery), oldSchema);

    const QList<Click> clicks = TestSupport::playedGame({{30, 31}, {30, 31}, {2, 60}}, 1.25f);
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt, 82.5f, clicks);

    const std::optional<History::StoredGame> game = History::latest(scoreFile(), firstScope);
    QVERIFY(game);
    QCOMPARE(game->summary.finished, QStringLiteral("2026-12-21T00:32:10+01:00"));
    QCOMPARE(game->summary.seconds, 82.5f);
    QCOMPARE(game->summary.wrongClicks, 3);
    QCOMPARE(game->clicks, clicks);
    QCOMPARE(game->best, 82.5f);
    QCOMPARE(game->recent, QList<float>{82.5f});
    QCOMPARE(History::dateText(game->summary.finished), QStringLiteral("21 December 2026"));

    // The score table, its rows and its index are as they were; the file is whole.
    QCOMPARE(side.select(QStringLiteral("SELECT * FROM highscores")), scores);
    QList<QVariantList> schema = side.select(masterQuery);
    for (const QVariantList& entry : oldSchema)
        QVERIFY(schema.removeOne(entry));
    QStringList added;
    for (const QVariantList& entry : schema)
        added.append(entry.at(1).toString());
    QCOMPARE(added, (QStringList{QStringLiteral("call_answers"), QStringLiteral("call_rounds"), QStringLiteral("call_rounds_by_form"),
                                 QStringLiteral("call_steps_through"), QStringLiteral("class_membership"), QStringLiteral("class_outbox"),
                                 QStringLiteral("clicks"),
                                 QStringLiteral("games"), QStringLiteral("games_by_player"),
                                 QStringLiteral("games_by_range"), QStringLiteral("games_by_range_seconds"),
                                 QStringLiteral("players"), QStringLiteral("players_by_name"), QStringLiteral("schedule"),
                                 QStringLiteral("section_times"), QStringLiteral("section_times_by_seconds"),
                                 QStringLiteral("sqlite_autoindex_class_outbox_1"), QStringLiteral("sqlite_sequence"), QStringLiteral("steps"),
                                 QStringLiteral("steps_through")}));
    QCOMPARE(side.select(QStringLiteral("PRAGMA integrity_check")), (QList<QVariantList>{{QStringLiteral("ok")}}));
    // A second finish finds the tables ready.
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt.addDays(1), 66, TestSupport::playedGame());
    QCOMPARE(side.select(QStringLiteral("SELECT count(*) FROM games")), (QList<QVariantList>{{2}}));
    QCOMPARE(side.select(QStringLiteral("SELECT count(*) FROM clicks")), (QList<QVariantList>{{66 * 2 + 3}}));
}

void TestHistory::finishText_data()
{
    QTest::addColumn<QDateTime>("finished");
    QTest::addColumn<QString>("text");
    QTest::newRow("east of Greenwich") << finishAt << "2026-12-21T00:32:10+01:00";
    QTest::newRow("UTC") << QDateTime(QDate(2027, 1, 2), QTime(23, 5, 0), Qt::UTC) << "2027-01-02T23:05:00+00:00";
    QTest::newRow("west, half hours") << QDateTime(QDate(2026, 7, 1), QTime(9, 0, 59), Qt::OffsetFromUTC, -(3 * 3600 + 1800))
                                      << "2026-07-01T09:00:59-03:30";
}

void TestHistory::finishText()
{
    QFETCH(QDateTime, finished);
    QFETCH(QString, text);
    QCOMPARE(History::finishText(finished), text);
    QCOMPARE(QDateTime::fromString(text, Qt::ISODate), finished);
}

void TestHistory::aFinishPastTheFormIsStoredAsItsLatest_data()
{
    QTest::addColumn<QDateTime>("finished");
    QTest::addColumn<QString>("stored");
    QTest::newRow("the last second of 9999") << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::OffsetFromUTC, 3600)
                                             << "9999-12-31T23:59:59+01:00";
    QTest::newRow("the first of 10000") << QDateTime(QDate(10000, 1, 1), QTime(0, 0, 1), Qt::OffsetFromUTC, 3600)
                                        << "9999-12-31T23:59:59+01:00";
    QTest::newRow("year 123456, west") << QDateTime(QDate(123456, 6, 1), QTime(12, 0), Qt::OffsetFromUTC, -5 * 3600)
                                       << "9999-12-31T23:59:59-05:00";
}

// The stored form has four digits of the year: a clock set past them stores the game at the
// latest moment it can hold, and the schedule moves on by that day.
void TestHistory::aFinishPastTheFormIsStoredAsItsLatest()
{
    QFETCH(QDateTime, finished);
    QFETCH(QString, stored);
    const QList<Click> clicks = TestSupport::playedGame();
    TestSupport::storeWholeGame(scoreFile(), firstScope, finished, clicks.last().seconds, clicks);
    const std::optional<History::StoredGame> latest = History::latest(scoreFile(), firstScope);
    QVERIFY(latest);
    QCOMPARE(latest->summary.finished, stored);
    const History::Progress progress = History::progress(scoreFile(), firstScope, History::chartedGames);
    QCOMPARE(progress.sections[0].entry.practised, QDate(9999, 12, 31));
    QCOMPARE(progress.wholeGames.size(), 1);
}

void TestHistory::gamesAreListedNewestFirstAPageAtATime()
{
    storeGames(7);
    const QList<History::GameSummary> first = History::games(scoreFile(), firstScope, std::nullopt, 4);
    QCOMPARE(first.size(), 4);
    QCOMPARE(first.first().seconds, 66.f + 6);
    QCOMPARE(first.first().finished, QStringLiteral("2026-12-21T00:38:10+01:00"));
    const QList<History::GameSummary> rest = History::games(scoreFile(), firstScope, first.last().id, 4);
    QCOMPARE(rest.size(), 3);
    QList<float> seconds;
    for (const History::GameSummary& game : first + rest)
        seconds.append(game.seconds);
    QCOMPARE(seconds, (QList<float>{72, 71, 70, 69, 68, 67, 66}));
    QVERIFY(History::games(scoreFile(), firstScope, rest.last().id, 4).isEmpty());
}

void TestHistory::aGameIsComparedWithTheOthers()
{
    // 25 games, the first 24 slower each by a second; the last one quickest in Law.
    storeGames(24, {{30, 31}});
    QList<Click> quick = TestSupport::playedGame({{44, 45}, {44, 45}, {44, 39}});
    for (Click& click : quick)
        click.seconds = click.due < 5 ? click.seconds / 2 : click.seconds - 2.5f;
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt.addDays(1), quick.last().seconds, quick);

    const std::optional<History::StoredGame> game = History::latest(scoreFile(), firstScope);
    QVERIFY(game);
    QCOMPARE(game->summary.seconds, 63.5f);
    QCOMPARE(game->best, 63.5f);
    QCOMPARE(game->recent, (QList<float>{63.5f, 89, 88, 87, 86, 85, 84, 83, 82, 81}));
    // Law took 2.5 s in the quick game, 5 s in the others; History 9 s, but 11.5 s in the
    // quick one, whose Law saving came back there.
    QCOMPARE(game->sectionBests[0], 2.5f);
    QCOMPARE(game->sectionBests[1], 9.f);
    QCOMPARE(game->sectionBests[9], 1.f);
    // The last 20 games: 19 with Jonah for Obadiah, then the quick one's pairs.
    QCOMPARE(game->frequentMixUps, (QList<GameFigures::MixUp>{{30, 31, 19}, {44, 45, 2}, {44, 39, 1}}));
}

void TestHistory::anOlderGameIsComparedWithTheGamesBeforeIt()
{
    storeGames(12);
    const QList<History::GameSummary> games = History::games(scoreFile(), firstScope, std::nullopt, 100);
    const History::StoredGame third = History::game(scoreFile(), firstScope, games.at(games.size() - 3).id);
    QCOMPARE(third.summary.seconds, 68.f);
    QCOMPARE(third.recent, (QList<float>{68, 67, 66}));
    QCOMPARE(third.best, 66.f);
    QCOMPARE(third.clicks.size(), 66);
}

void TestHistory::aDrillIsComparedWithDrillsOfItsBooks()
{
    storeGames(3);
    const Practice::Range law = Catalogue::designed().ofSection(0);
    const Practice::Range weak{3, 10};
    History::store(scoreFile(), firstScope, finishAt.addDays(1), 4, TestSupport::drillOf(law, 0.8f), History::Kind::SectionDrill, law);
    // A weak-spot drill that ends Law in 0.2 s: no section time of Law, for it began mid-section.
    History::store(scoreFile(), firstScope, finishAt.addDays(2), 1.6f, TestSupport::drillOf(weak, 0.2f), History::Kind::WeakSpotDrill, weak);
    History::store(scoreFile(), firstScope, finishAt.addDays(3), 5, TestSupport::drillOf(law, 1), History::Kind::SectionDrill, law);

    const std::optional<History::StoredGame> drill = History::latest(scoreFile(), firstScope);
    QVERIFY(drill);
    QCOMPARE(drill->summary.kind, History::Kind::SectionDrill);
    QCOMPARE(drill->summary.range, law);
    QCOMPARE(drill->clicks.size(), 5);
    QCOMPARE(drill->best, 4.f);
    QCOMPARE(drill->recent, (QList<float>{5, 4}));
    // Law's best: the first drill of it, below the whole games' 5 s; the weak-spot drill's
    // part of Law is not a time of the section.
    QCOMPARE(drill->sectionBests[0], 4.f);
    QCOMPARE(drill->sectionBests[1], 9.f);
    // A whole game is still compared with whole games only.
    const QList<History::GameSummary> games = History::games(scoreFile(), firstScope, std::nullopt, 10);
    QCOMPARE(games.size(), 6);
    QCOMPARE(games.at(1).kind, History::Kind::WeakSpotDrill);
    const History::StoredGame whole = History::game(scoreFile(), firstScope, games.at(3).id);
    QCOMPARE(whole.summary.kind, History::Kind::WholeGame);
    QCOMPARE(whole.best, 66.f);
    QCOMPARE(whole.recent, (QList<float>{68, 67, 66}));
}

void TestHistory::oldGamesTableGainsTheDrillColumns()
{
    TestSupport::SideConnection side(scoreFile());
    // The history as a build from before the drills kept it: one whole game of 66 clicks.
    for (const QString& statement : {
             QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, finished TEXT NOT NULL, seconds REAL NOT NULL, "
                            "wrong_clicks INTEGER NOT NULL)"),
             QStringLiteral("CREATE TABLE clicks (game INTEGER NOT NULL REFERENCES games (id), seconds REAL NOT NULL, "
                            "due INTEGER NOT NULL, clicked INTEGER NOT NULL)"),
             QStringLiteral("INSERT INTO games VALUES (1, '2026-12-20T10:00:00+01:00', 66, 0)"),
             QStringLiteral("WITH RECURSIVE n(b) AS (SELECT 0 UNION ALL SELECT b + 1 FROM n WHERE b < 65) "
                            "INSERT INTO clicks SELECT 1, b + 1, b, b FROM n")})
        QVERIFY2(side.exec(statement), qPrintable(side.error));
    const QList<QVariantList> oldSchema = side.select(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name"));

    // Read as a whole game, and reading changes nothing.
    const std::optional<History::StoredGame> old = History::latest(scoreFile(), firstScope);
    QVERIFY(old);
    QCOMPARE(old->summary.kind, History::Kind::WholeGame);
    QCOMPARE(old->summary.range, Catalogue::designed().whole());
    QCOMPARE(History::progress(scoreFile(), firstScope, History::chartedGames).wholeGames.size(), 1);
    QCOMPARE(side.select(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name")), oldSchema);

    const Practice::Range law = Catalogue::designed().ofSection(0);
    History::store(scoreFile(), firstScope, finishAt, 4, TestSupport::drillOf(law, 0.8f), History::Kind::SectionDrill, law);
    QCOMPARE(side.select(QStringLiteral("SELECT id, kind, first_book, last_book FROM games ORDER BY id")),
             (QList<QVariantList>{{1, 0, 0, 65}, {2, 1, 0, 4}}));
    QCOMPARE(side.select(QStringLiteral("PRAGMA integrity_check")), (QList<QVariantList>{{QStringLiteral("ok")}}));
    QCOMPARE(History::game(scoreFile(), firstScope, 1).summary.seconds, 66.f);
}

void TestHistory::earlierShapesAreUpgradedOnce_data()
{
    QTest::addColumn<int>("shape");
    QTest::newRow("no history tables") << -1;
    QTest::newRow("games of four columns") << int(HistoryShapes::Shape::FourColumnGames);
    QTest::newRow("games of seven columns, unversioned") << int(HistoryShapes::Shape::SevenColumnGames);
}

void TestHistory::earlierShapesAreUpgradedOnce()
{
    QFETCH(int, shape);
    TestSupport::SideConnection side(scoreFile());
    QVERIFY2(side.exec(QStringLiteral("INSERT INTO highscores (Name, score) VALUES ('Ann', '01:02:03')")), qPrintable(side.error));
    const QList<QVariantList> scores = side.select(QStringLiteral("SELECT * FROM highscores"));
    const Practice::Range law = Catalogue::designed().ofSection(0);
    // A slow whole game with a mix-up and, where the shape knows drills, a drill of Law and
    // Law's place in the schedule.
    const QList<Click> slow = TestSupport::playedGame({{30, 31}}, 2);
    QList<HistoryShapes::Statement> rows;
    if (shape >= 0) {
        const auto kept = HistoryShapes::Shape(shape);
        for (const QString& table : HistoryShapes::tables(kept))
            rows.append({table, {}});
        rows += HistoryShapes::game(kept, 1, QStringLiteral("2026-12-19T10:00:00+01:00"), 132, slow);
        if (kept == HistoryShapes::Shape::SevenColumnGames) {
            rows += HistoryShapes::game(kept, 2, QStringLiteral("2026-12-20T10:00:00+01:00"), 4, TestSupport::drillOf(law, 0.8f), 1,
                                        law.first, law.last);
            rows.append({QStringLiteral("INSERT INTO schedule VALUES (0, 2, '2026-12-20')"), {}});
        }
    }
    for (const HistoryShapes::Statement& row : std::as_const(rows))
        QVERIFY2(side.exec(row.sql, row.values), qPrintable(side.error));
    const bool drills = shape == int(HistoryShapes::Shape::SevenColumnGames);
    const QString masterQuery = QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name");
    const QList<QVariantList> oldSchema = side.select(masterQuery);

    // Read as it is, and reading changes nothing.
    const std::optional<History::StoredGame> old = History::latest(scoreFile(), firstScope);
    QCOMPARE(bool(old), shape >= 0);
    if (old)
        QCOMPARE(old->sectionBests[0], drills ? 4.f : 10.f);
    QCOMPARE(side.select(masterQuery), oldSchema);

    // A slower game, so that the bests are the stored games'.
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt, 198, TestSupport::playedGame({}, 3));
    QCOMPARE(side.select(QStringLiteral("PRAGMA user_version")), (QList<QVariantList>{{SqliteHistory::schemaVersion}}));
    QCOMPARE(side.select(QStringLiteral("SELECT name, strict, wr FROM pragma_table_list WHERE schema = 'main' AND name IN "
                                        "('games', 'clicks', 'section_times', 'schedule', 'players') ORDER BY name")),
             (QList<QVariantList>{{QStringLiteral("clicks"), 1, 1},
                                  {QStringLiteral("games"), 1, 0},
                                  {QStringLiteral("players"), 1, 0},
                                  {QStringLiteral("schedule"), 1, 1},
                                  {QStringLiteral("section_times"), 1, 1}}));
    // Every game is the first player's, of the designed 66.
    QCOMPARE(side.select(QStringLiteral("SELECT id, name FROM players")), (QList<QVariantList>{{1, QStringLiteral("Player 1")}}));
    QCOMPARE(side.select(QStringLiteral("SELECT DISTINCT player, bible FROM games")), (QList<QVariantList>{{1, 0}}));
    const qsizetype stored = shape < 0 ? 1 : drills ? 3
                                                    : 2;
    QCOMPARE(History::games(scoreFile(), firstScope, std::nullopt, 10).size(), stored);
    const std::optional<History::StoredGame> latest = History::latest(scoreFile(), firstScope);
    QVERIFY(latest);
    QCOMPARE(latest->sectionBests[0], shape < 0 ? 15.f : drills ? 4.f
                                                                : 10.f);
    QCOMPARE(latest->sectionBests[1], shape < 0 ? 27.f : 18.f);
    if (old) {
        const History::StoredGame first = History::game(scoreFile(), firstScope, 1);
        QCOMPARE(first.clicks, slow);
        QCOMPARE(first.summary.finished, QStringLiteral("2026-12-19T10:00:00+01:00"));
        QCOMPARE(first.sectionBests[0], 10.f);
        QCOMPARE(first.frequentMixUps, (QList<GameFigures::MixUp>{{30, 31, 1}}));
    }
    // Law's drill of the day before left it in box 2 to wait two days: the new game did not
    // move it on; every other section was due and moved up.
    const History::Progress progress = History::progress(scoreFile(), firstScope, History::chartedGames);
    QCOMPARE(progress.sections[0].entry, (Schedule::Entry{2, drills ? QDate(2026, 12, 20) : finishAt.date()}));
    QCOMPARE(progress.sections[1].entry, (Schedule::Entry{2, finishAt.date()}));

    QCOMPARE(side.select(QStringLiteral("SELECT * FROM highscores")), scores);
    QCOMPARE(side.select(QStringLiteral("PRAGMA integrity_check")), (QList<QVariantList>{{QStringLiteral("ok")}}));
    QCOMPARE(side.select(QStringLiteral("PRAGMA foreign_key_check")), QList<QVariantList>());
    // Once: the next finish finds version 2 and changes no table.
    const QList<QVariantList> upgraded = side.select(masterQuery);
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt.addDays(1), 198, TestSupport::playedGame({}, 3));
    QCOMPARE(side.select(masterQuery), upgraded);
    QCOMPARE(History::games(scoreFile(), firstScope, std::nullopt, 10).size(), stored + 1);
}

void TestHistory::aLaterBuildsFileStillPlays()
{
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt, 66, TestSupport::playedGame());
    TestSupport::SideConnection side(scoreFile());
    // What a later build may add: columns beside ours, a table of its own, its version.
    for (const QString& statement : {QStringLiteral("ALTER TABLE games ADD COLUMN coach TEXT"),
                                     QStringLiteral("ALTER TABLE clicks ADD COLUMN pressure REAL"),
                                     QStringLiteral("CREATE TABLE teams (id INTEGER PRIMARY KEY, name TEXT NOT NULL) STRICT"),
                                     QStringLiteral("PRAGMA user_version = %1").arg(SqliteHistory::schemaVersion + 1)})
        QVERIFY2(side.exec(statement), qPrintable(side.error));
    const QList<QVariantList> schema = side.select(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name"));

    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt.addDays(1), 70, TestSupport::playedGame({}, 70.f / 66));
    const std::optional<History::StoredGame> latest = History::latest(scoreFile(), firstScope);
    QVERIFY(latest);
    QCOMPARE(latest->summary.seconds, 70.f);
    QCOMPARE(latest->best, 66.f);
    QCOMPARE(History::progress(scoreFile(), firstScope, History::chartedGames).wholeGames.size(), 2);
    QCOMPARE(side.select(QStringLiteral("PRAGMA user_version")), (QList<QVariantList>{{SqliteHistory::schemaVersion + 1}}));
    QCOMPARE(side.select(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name")), schema);
}

void TestHistory::wrongRowsCannotBeWritten_data()
{
    QTest::addColumn<QString>("statement");
    QTest::newRow("a time of 1e39") << "UPDATE games SET seconds = 1e39";
    QTest::newRow("a time of 'inf'") << "UPDATE games SET seconds = 'inf'";
    QTest::newRow("a time of 'NaN'") << "UPDATE games SET seconds = 'NaN'";
    QTest::newRow("a time of -5 seconds") << "UPDATE games SET seconds = -5";
    QTest::newRow("a time of none") << "UPDATE games SET seconds = NULL";
    QTest::newRow("a finish of 'yesterday'") << "UPDATE games SET finished = 'yesterday'";
    QTest::newRow("a game of key 0") << "UPDATE games SET id = 0";
    QTest::newRow("a game of kind 7") << "UPDATE games SET kind = 7";
    QTest::newRow("a drill of books 60 to 80") << "UPDATE games SET kind = 1, first_book = 60, last_book = 80";
    QTest::newRow("a count of wrong clicks as text") << "UPDATE games SET wrong_clicks = 'none'";
    QTest::newRow("a click of game 999999") << "INSERT INTO clicks (game, n, seconds, due, clicked) VALUES (999999, 0, 0.01, 4, 4)";
    QTest::newRow("a second click 0 of a game") << "INSERT INTO clicks (game, n, seconds, due, clicked) VALUES (1, 0, 0.01, 4, 4)";
    QTest::newRow("a click at 'NaN'") << "UPDATE clicks SET seconds = 'NaN' WHERE n = 3";
    QTest::newRow("a click on book 80") << "UPDATE clicks SET clicked = 80 WHERE n = 3";
    QTest::newRow("a section time of game 999999") << "INSERT INTO section_times (game, section, seconds) VALUES (999999, 0, 0.01)";
    QTest::newRow("a section time of section 10") << "UPDATE section_times SET section = 10 WHERE section = 9";
    QTest::newRow("a schedule of box 9") << "UPDATE schedule SET box = 9";
    QTest::newRow("a schedule of box 'top'") << "UPDATE schedule SET box = 'top'";
}

void TestHistory::wrongRowsCannotBeWritten()
{
    QFETCH(QString, statement);
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt, 66, TestSupport::playedGame());
    TestSupport::SideConnection side(scoreFile());
    QVERIFY2(side.exec(QStringLiteral("PRAGMA foreign_keys = ON")), qPrintable(side.error));
    const QString rows = QStringLiteral("SELECT (SELECT group_concat(quote(id) || finished || quote(seconds) || kind) FROM games), "
                                        "(SELECT group_concat(quote(seconds) || due || clicked) FROM clicks), "
                                        "(SELECT group_concat(game || section || quote(seconds)) FROM section_times), "
                                        "(SELECT group_concat(section || box) FROM schedule)");
    const QList<QVariantList> before = side.select(rows);
    QVERIFY(!side.exec(statement));
    QCOMPARE(side.select(rows), before);
}

void TestHistory::hugeKeysPageAndCompare()
{
    storeGames(2);
    // The second game moved to a key far beyond any packing of key and book in 64 bits; the
    // next game follows it.
    const qint64 huge = qint64(1) << 60;
    {
        TestSupport::SideConnection side(scoreFile());
        for (const QString& statement : {QStringLiteral("UPDATE clicks SET game = ? WHERE game = 2"),
                                         QStringLiteral("UPDATE section_times SET game = ? WHERE game = 2"),
                                         QStringLiteral("UPDATE games SET id = ? WHERE id = 2")})
            QVERIFY2(side.exec(statement, {huge}), qPrintable(side.error));
    }
    QList<Click> quick = TestSupport::playedGame({}, 0.5f);
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt.addDays(1), quick.last().seconds, quick);
    QList<qint64> ids;
    std::optional<qint64> before;
    for (QList<History::GameSummary> page; !(page = History::games(scoreFile(), firstScope, before, 1)).isEmpty(); before = page.last().id)
        ids.append(page.last().id);
    QCOMPARE(ids, (QList<qint64>{huge + 1, huge, 1}));
    const History::StoredGame second = History::game(scoreFile(), firstScope, huge);
    QCOMPARE(second.summary.seconds, 67.f);
    QCOMPARE(second.sectionBests[0], 5.f);
    QCOMPARE(second.recent, (QList<float>{67, 66}));
    const std::optional<History::StoredGame> latest = History::latest(scoreFile(), firstScope);
    QVERIFY(latest);
    QCOMPARE(latest->sectionBests[0], 2.5f);
    QCOMPARE(latest->recent, (QList<float>{33, 67, 66}));
}

void TestHistory::aReviewComparesWithTheGamesUpToIt()
{
    // A slow first game with one mix-up, then a fast one with another.
    const QList<Click> slow = TestSupport::playedGame({{30, 31}}, 2);
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt, slow.last().seconds, slow);
    const QList<Click> fast = TestSupport::playedGame({{44, 45}, {44, 45}});
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt.addDays(1), fast.last().seconds, fast);

    const History::StoredGame first = History::game(scoreFile(), firstScope, History::games(scoreFile(), firstScope, std::nullopt, 10).last().id);
    QCOMPARE(first.best, 132.f);
    QCOMPARE(first.recent, QList<float>{132});
    QCOMPARE(first.sectionBests[0], 10.f);
    QCOMPARE(first.sectionBests[9], 2.f);
    QCOMPARE(first.frequentMixUps, (QList<GameFigures::MixUp>{{30, 31, 1}}));
    const std::optional<History::StoredGame> second = History::latest(scoreFile(), firstScope);
    QVERIFY(second);
    QCOMPARE(second->best, 66.f);
    QCOMPARE(second->sectionBests[0], 5.f);
    QCOMPARE(second->frequentMixUps, (QList<GameFigures::MixUp>{{44, 45, 2}, {30, 31, 1}}));
}

void TestHistory::progressRunsByDate()
{
    // The clock was set back two days before the second game, and put right for the third.
    const QList<Click> slow = TestSupport::playedGame({}, 2);
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt, slow.last().seconds, slow);
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt.addDays(-2), 66, TestSupport::playedGame());
    const QList<Click> middle = TestSupport::playedGame({}, 1.5f);
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt.addDays(1), middle.last().seconds, middle);
    const Practice::Range law = Catalogue::designed().ofSection(0);
    History::store(scoreFile(), firstScope, finishAt.addDays(1), 5, TestSupport::drillOf(law, 1), History::Kind::SectionDrill, law);
    History::store(scoreFile(), firstScope, finishAt.addDays(-3), 4, TestSupport::drillOf(law, 0.8f), History::Kind::SectionDrill, law);

    const History::Progress progress = History::progress(scoreFile(), firstScope, History::chartedGames);
    QList<QDateTime> dates;
    QList<float> seconds;
    for (const History::TimePoint& point : progress.wholeGames) {
        dates.append(point.finished);
        seconds.append(point.seconds);
    }
    QCOMPARE(dates, (QList<QDateTime>{finishAt.addDays(-2), finishAt, finishAt.addDays(1)}));
    QCOMPARE(seconds, (QList<float>{66, 132, 99}));
    QCOMPARE(progress.bestSoFar, (QList<float>{66, 66, 66}));
    QCOMPARE(progress.sections[0].drills.size(), 2);
    QCOMPARE(progress.sections[0].drills.first().finished, finishAt.addDays(-3));
    QCOMPARE(progress.sections[0].best, 4.f);
}

void TestHistory::progressChartsTheLatestGames_data()
{
    // Whole games in the order stored: the day each finished on and its seconds.
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QList<float>>("seconds");
    QTest::addColumn<int>("points");
    QTest::addColumn<QList<float>>("charted");
    QTest::addColumn<QList<float>>("bestSoFar");
    QTest::newRow("every game charted") << QList<int>{0, 1, 2} << QList<float>{132, 66, 99} << 5
                                        << QList<float>{132, 66, 99} << QList<float>{132, 66, 66};
    QTest::newRow("the best before the charted games") << QList<int>{0, 1, 2, 3} << QList<float>{66, 132, 99, 110} << 2
                                                       << QList<float>{99, 110} << QList<float>{66, 66};
    QTest::newRow("slower games before the charted ones") << QList<int>{0, 1, 2, 3} << QList<float>{132, 120, 99, 110} << 2
                                                          << QList<float>{99, 110} << QList<float>{99, 99};
    // The clock was set ahead for the first game: its best comes after every charted game.
    QTest::newRow("the fastest earlier game finished after the charted ones")
        << QList<int>{5, 0, 1, 2} << QList<float>{66, 132, 110, 99} << 2 << QList<float>{110, 99} << QList<float>{110, 99};
    QTest::newRow("an earlier game finished between the charted ones")
        << QList<int>{2, 0, 1, 3} << QList<float>{66, 132, 110, 99} << 2 << QList<float>{110, 99} << QList<float>{110, 66};
}

void TestHistory::progressChartsTheLatestGames()
{
    QFETCH(QList<int>, days);
    QFETCH(QList<float>, seconds);
    QFETCH(int, points);
    QFETCH(QList<float>, charted);
    QFETCH(QList<float>, bestSoFar);
    for (qsizetype n = 0; n < days.size(); ++n) {
        const QList<Click> clicks = TestSupport::playedGame({}, seconds.at(n) / 66);
        TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt.addDays(days.at(n)), clicks.last().seconds, clicks);
    }
    const History::Progress progress = History::progress(scoreFile(), firstScope, points);
    QList<float> shown;
    for (const History::TimePoint& point : progress.wholeGames)
        shown.append(point.seconds);
    QCOMPARE(shown, charted);
    QCOMPARE(progress.bestSoFar, bestSoFar);
}

void TestHistory::progressChartsTheLatestDrills()
{
    const Practice::Range law = Catalogue::designed().ofSection(0);
    for (const float step : {1.f, 0.8f, 1.2f})
        History::store(scoreFile(), firstScope, finishAt.addDays(int(step * 10)), 5 * step, TestSupport::drillOf(law, step),
                       History::Kind::SectionDrill, law);
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt, 66, TestSupport::playedGame());
    const History::Progress progress = History::progress(scoreFile(), firstScope, 2);
    QList<QDateTime> dates;
    for (const History::TimePoint& point : progress.sections[0].drills)
        dates.append(point.finished);
    QCOMPARE(dates, (QList<QDateTime>{finishAt.addDays(8), finishAt.addDays(12)}));
    QCOMPARE(progress.sections[0].best, 4.f);
    QCOMPARE(progress.wholeGames.size(), 1);
}

// A section's drills start at the book before it; those of earlier builds, of the section alone,
// stay on its chart, and the latest stored of both are charted.
void TestHistory::progressChartsDrillsFromTheBookBefore()
{
    const Practice::Range alone = Catalogue::designed().ofSection(1);
    const Practice::Range fromDeuteronomy{alone.first - 1, alone.last};
    for (const auto& [day, range] : {std::pair{1, alone}, std::pair{3, fromDeuteronomy}, std::pair{2, alone}}) {
        const QList<Click> drill = TestSupport::drillOf(range, float(day));
        History::store(scoreFile(), firstScope, finishAt.addDays(day), drill.last().seconds, drill, History::Kind::SectionDrill, range);
    }
    const History::Progress charted = History::progress(scoreFile(), firstScope, 2);
    QList<QDateTime> dates;
    for (const History::TimePoint& point : charted.sections[1].drills)
        dates.append(point.finished);
    QCOMPARE(dates, (QList<QDateTime>{finishAt.addDays(2), finishAt.addDays(3)}));
    QCOMPARE(History::progress(scoreFile(), firstScope, History::chartedGames).sections[1].drills.size(), 3);
    QVERIFY(History::progress(scoreFile(), firstScope, History::chartedGames).sections[0].drills.isEmpty());
}

void TestHistory::gamesBeforeAGameComeWithTheirClicks()
{
    const Practice::Range law = Catalogue::designed().ofSection(0);
    const QList<QList<Click>> played{TestSupport::playedGame({{30, 31}}), TestSupport::drillOf(law, 0.8f),
                                     TestSupport::playedGame({{2, 60}, {44, 45}}, 1.5f), TestSupport::playedGame()};
    QList<qint64> ids;
    for (qsizetype n = 0; n < played.size(); ++n) {
        const bool drill = n == 1;
        ids.append(*History::store(scoreFile(), firstScope, finishAt.addSecs(60 * n), played.at(n).last().seconds, played.at(n),
                                   drill ? History::Kind::SectionDrill : History::Kind::WholeGame,
                                   drill ? law : Catalogue::designed().whole()));
    }
    const QList<History::PlayedGame> before = History::gamesBefore(scoreFile(), firstScope, ids.at(3), 2);
    QCOMPARE(before.size(), 2);
    QCOMPARE(before.at(0).summary.id, ids.at(2));
    QCOMPARE(before.at(0).clicks, played.at(2));
    QCOMPARE(before.at(0).summary.wrongClicks, 2);
    QCOMPARE(before.at(1).summary.id, ids.at(1));
    QCOMPARE(before.at(1).summary.range, law);
    QCOMPARE(before.at(1).clicks, played.at(1));
    const QList<History::PlayedGame> first = History::gamesBefore(scoreFile(), firstScope, ids.at(1), 20);
    QCOMPARE(first.size(), 1);
    QCOMPARE(first.at(0).clicks, played.at(0));
    QVERIFY(History::gamesBefore(scoreFile(), firstScope, ids.at(0), 20).isEmpty());
}

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
