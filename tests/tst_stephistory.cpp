// SPDX-License-Identifier: GPL-3.0-or-later
// The memory of the steps in a real score file: kept at every finish, found from the stored
// games where it is missing, and the same either way.

#include "game/catalogue.h"
#include "learn/players.h"
#include "store/sqlitehistory.h"
#include "tests/gamefixture.h"
#include "tests/sideconnection.h"
#include "tests/testsupport.h"

#include <QTest>
#include <memory>

namespace {
const History::Scope firstScope{History::firstPlayer, Bible::Protestant};
const QDateTime firstFinish(QDate(2027, 1, 4), QTime(18, 30), Qt::OffsetFromUTC, 3600);

struct Played {
    QDateTime finished;
    Practice::Range range;
    QList<Click> clicks;
};

// Whole games and drills over a fortnight, some with wrong clicks, some slow: every kind of
// review the steps know.
QList<Played> fortnight()
{
    QList<Played> played;
    for (int day = 0; day < 14; ++day) {
        const QDateTime at = firstFinish.addDays(day);
        played.append({at, {0, 65}, TestSupport::playedGame({{day + 5, day + 6}, {40, 39}}, day % 3 == 0 ? 3.f : 1.f)});
        played.append({at.addSecs(300), {38, 44}, TestSupport::drillOf({38, 44}, 1)});
    }
    return played;
}

StepMemory::Steps replayed(const QList<Played>& games)
{
    StepMemory::Steps steps = StepMemory::fresh(66);
    for (const Played& game : games)
        StepMemory::review(steps, game.range, game.clicks, game.finished.date());
    return steps;
}
}

class TestStepHistory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void init();
    void cleanup() { folder.reset(); }

    void storedStateIsTheReplayFromScratch();
    void aMissingStateIsFoundFromTheGames();
    void aRemovedPlayerTakesItsSteps();
    void theUpgradeFindsEveryBiblesSteps();

private:
    QString scoreFile() const { return folder->file(QStringLiteral("highscores.mdb")); }
    void store(const QList<Played>& games, const History::Scope& scope = firstScope)
    {
        for (const Played& game : games)
            History::store(scoreFile(), scope, game.finished, game.clicks.last().seconds, game.clicks,
                           game.range.size() == 66 ? History::Kind::WholeGame : History::Kind::SectionDrill, game.range);
    }
    std::unique_ptr<TestSupport::AppFolder> folder;
};

void TestStepHistory::init()
{
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
}

void TestStepHistory::storedStateIsTheReplayFromScratch()
{
    const QList<Played> games = fortnight();
    store(games);
    const StepMemory::Steps expected = replayed(games);
    QCOMPARE(History::steps(scoreFile(), firstScope), expected);
    // What is stored is that state, not one found again at the read.
    TestSupport::SideConnection side(scoreFile());
    QCOMPARE(side.select(QStringLiteral("SELECT count(*), max(game) FROM steps, steps_through USING (player, bible)")),
             (QList<QVariantList>{{65, games.size()}}));
    QVERIFY(expected.at(17).lapsed);
    QCOMPARE(History::steps(scoreFile(), {firstScope.player, Bible::Catholic}), StepMemory::fresh(73));
}

void TestStepHistory::aMissingStateIsFoundFromTheGames()
{
    const QList<Played> games = fortnight();
    store(games.mid(0, 10));
    // A file upgraded from a build without the steps: games stored, no memory of them.
    {
        TestSupport::SideConnection side(scoreFile());
        QVERIFY2(side.exec(QStringLiteral("DELETE FROM steps")), qPrintable(side.error));
        QVERIFY2(side.exec(QStringLiteral("DELETE FROM steps_through")), qPrintable(side.error));
    }
    QCOMPARE(History::steps(scoreFile(), firstScope), replayed(games.mid(0, 10)));
    store(games.mid(10));
    QCOMPARE(History::steps(scoreFile(), firstScope), replayed(games));
    TestSupport::SideConnection side(scoreFile());
    QCOMPARE(side.select(QStringLiteral("SELECT game FROM steps_through")), (QList<QVariantList>{{games.size()}}));
}

// A file of the version before the steps: the upgrade at start-up finds every player's memory in
// every Bible played, so that no finish replays the history; an Orthodox game's books beyond the
// 66 are read by its own order.
void TestStepHistory::theUpgradeFindsEveryBiblesSteps()
{
    const QList<Played> games = fortnight();
    store(games);
    const History::Scope orthodox{firstScope.player, Bible::Orthodox};
    const QList<Click> orthodoxGame = TestSupport::playedGame({{70, 71}}, 0.9f, 76);
    History::store(scoreFile(), orthodox, games.last().finished.addDays(1), orthodoxGame.last().seconds, orthodoxGame,
                   History::Kind::WholeGame, Catalogue::of(Bible::Orthodox).whole());
    const StepMemory::Steps orthodoxSteps = History::steps(scoreFile(), orthodox);
    {
        TestSupport::SideConnection side(scoreFile());
        for (const QString& statement : {QStringLiteral("DROP TABLE steps"), QStringLiteral("DROP TABLE steps_through"),
                                         QStringLiteral("DROP TABLE call_answers"), QStringLiteral("DROP TABLE call_rounds"),
                                         QStringLiteral("DROP TABLE call_steps_through"), QStringLiteral("PRAGMA user_version = 5")})
            QVERIFY2(side.exec(statement), qPrintable(side.error));
    }
    QVERIFY(History::needsUpgrade(scoreFile()));
    History::upgrade(scoreFile(), {});
    TestSupport::SideConnection side(scoreFile());
    QCOMPARE(side.select(QStringLiteral("SELECT bible, game FROM steps_through ORDER BY bible")),
             (QList<QVariantList>{{0, games.size()}, {int(Bible::Orthodox), games.size() + 1}}));
    QCOMPARE(History::steps(scoreFile(), firstScope), replayed(games));
    QCOMPARE(History::steps(scoreFile(), orthodox), orthodoxSteps);
}

void TestStepHistory::aRemovedPlayerTakesItsSteps()
{
    const Players::Named other = Players::add(scoreFile(), QStringLiteral("Ruth"));
    QVERIFY(other.id > 0);
    const History::Scope ruth{other.id, Bible::Protestant};
    store(fortnight().mid(0, 2), ruth);
    QVERIFY(History::steps(scoreFile(), ruth).at(0).known());
    QVERIFY(Players::remove(scoreFile(), ruth.player));
    TestSupport::SideConnection side(scoreFile());
    QCOMPARE(side.select(QStringLiteral("SELECT count(*) FROM steps WHERE player = %1").arg(ruth.player)), (QList<QVariantList>{{0}}));
    QCOMPARE(History::steps(scoreFile(), firstScope), StepMemory::fresh(66));
}

QTEST_MAIN(TestStepHistory)
#include "tst_stephistory.moc"
