// SPDX-License-Identifier: GPL-3.0-or-later
// The game history in real score files: a file from before the history, a file that has it,
// and what the Review window is given to compare a game with.

#include "learn/history.h"
#include "tests/gamefixture.h"
#include "tests/sideconnection.h"
#include "tests/testsupport.h"

#include <QTest>
#include <QTimeZone>
#include <memory>

namespace {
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
    void gamesAreListedNewestFirstAPageAtATime();
    void aGameIsComparedWithTheOthers();
    void anOlderGameIsComparedWithTheGamesBeforeIt();
    void aDrillIsComparedWithDrillsOfItsBooks();
    void oldGamesTableGainsTheDrillColumns();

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
        History::store(scoreFile(), finishAt.addSecs(60 * n), clicks.last().seconds, clicks);
    }
}

void TestHistory::oldFileGainsTheTablesAtTheFirstFinish()
{
    TestSupport::SideConnection side(scoreFile());
    QVERIFY2(side.exec(QStringLiteral("INSERT INTO highscores (Name, score) VALUES (?, ?)"),
                       {QStringLiteral("Ann"), QStringLiteral("01:02:03")}), qPrintable(side.error));
    const QString masterQuery = QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name");
    const QList<QVariantList> oldSchema = side.select(masterQuery);
    const QList<QVariantList> scores = side.select(QStringLiteral("SELECT * FROM highscores"));

    // Reading an old file finds no game and writes nothing.
    QVERIFY(!History::latest(scoreFile()));
    QVERIFY(History::games(scoreFile(), 0, 10).isEmpty());
    QCOMPARE(side.select(masterQuery), oldSchema);

    const QList<Click> clicks = TestSupport::playedGame({{30, 31}, {30, 31}, {2, 60}}, 1.25f);
    History::store(scoreFile(), finishAt, 82.5f, clicks);

    const std::optional<History::StoredGame> game = History::latest(scoreFile());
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
    QCOMPARE(added, (QStringList{"clicks", "clicks_by_game", "clicks_section_ends", "games", "schedule"}));
    QCOMPARE(side.select(QStringLiteral("PRAGMA integrity_check")), (QList<QVariantList>{{QStringLiteral("ok")}}));
    // A second finish finds the tables ready.
    History::store(scoreFile(), finishAt.addDays(1), 70, TestSupport::playedGame());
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

void TestHistory::gamesAreListedNewestFirstAPageAtATime()
{
    storeGames(7);
    const QList<History::GameSummary> first = History::games(scoreFile(), 0, 4);
    QCOMPARE(first.size(), 4);
    QCOMPARE(first.first().seconds, 66.f + 6);
    QCOMPARE(first.first().finished, QStringLiteral("2026-12-21T00:38:10+01:00"));
    const QList<History::GameSummary> rest = History::games(scoreFile(), first.last().id, 4);
    QCOMPARE(rest.size(), 3);
    QList<float> seconds;
    for (const History::GameSummary& game : first + rest)
        seconds.append(game.seconds);
    QCOMPARE(seconds, (QList<float>{72, 71, 70, 69, 68, 67, 66}));
    QVERIFY(History::games(scoreFile(), rest.last().id, 4).isEmpty());
}

void TestHistory::aGameIsComparedWithTheOthers()
{
    // 25 games, the first 24 slower each by a second; the last one quickest in Law.
    storeGames(24, {{30, 31}});
    QList<Click> quick = TestSupport::playedGame({{44, 45}, {44, 45}, {44, 39}});
    for (Click& click : quick)
        click.seconds = click.due < 5 ? click.seconds / 2 : click.seconds - 2.5f;
    History::store(scoreFile(), finishAt.addDays(1), quick.last().seconds, quick);

    const std::optional<History::StoredGame> game = History::latest(scoreFile());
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
    const QList<History::GameSummary> games = History::games(scoreFile(), 0, 100);
    const History::StoredGame third = History::game(scoreFile(), games.at(games.size() - 3).id);
    QCOMPARE(third.summary.seconds, 68.f);
    QCOMPARE(third.recent, (QList<float>{68, 67, 66}));
    QCOMPARE(third.best, 66.f);
    QCOMPARE(third.clicks.size(), 66);
}

void TestHistory::aDrillIsComparedWithDrillsOfItsBooks()
{
    storeGames(3);
    const Practice::Range law = Practice::ofSection(0);
    const Practice::Range weak{3, 10};
    History::store(scoreFile(), finishAt.addDays(1), 4, TestSupport::drillOf(law, 0.8f), History::Kind::SectionDrill, law);
    // A weak-spot drill that ends Law in 0.2 s: no section time of Law, for it began mid-section.
    History::store(scoreFile(), finishAt.addDays(2), 1.6f, TestSupport::drillOf(weak, 0.2f), History::Kind::WeakSpotDrill, weak);
    History::store(scoreFile(), finishAt.addDays(3), 5, TestSupport::drillOf(law, 1), History::Kind::SectionDrill, law);

    const std::optional<History::StoredGame> drill = History::latest(scoreFile());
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
    const QList<History::GameSummary> games = History::games(scoreFile(), 0, 10);
    QCOMPARE(games.size(), 6);
    QCOMPARE(games.at(1).kind, History::Kind::WeakSpotDrill);
    const History::StoredGame whole = History::game(scoreFile(), games.at(3).id);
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
    const std::optional<History::StoredGame> old = History::latest(scoreFile());
    QVERIFY(old);
    QCOMPARE(old->summary.kind, History::Kind::WholeGame);
    QVERIFY(old->summary.range.whole());
    QCOMPARE(History::progress(scoreFile()).wholeGames.size(), 1);
    QCOMPARE(side.select(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name")), oldSchema);

    const Practice::Range law = Practice::ofSection(0);
    History::store(scoreFile(), finishAt, 4, TestSupport::drillOf(law, 0.8f), History::Kind::SectionDrill, law);
    QCOMPARE(side.select(QStringLiteral("SELECT id, kind, first_book, last_book FROM games ORDER BY id")),
             (QList<QVariantList>{{1, 0, 0, 65}, {2, 1, 0, 4}}));
    QCOMPARE(side.select(QStringLiteral("PRAGMA integrity_check")), (QList<QVariantList>{{QStringLiteral("ok")}}));
    QCOMPARE(History::game(scoreFile(), 1).summary.seconds, 66.f);
}

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
