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

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
