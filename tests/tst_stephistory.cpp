// SPDX-License-Identifier: GPL-3.0-or-later
// The memory of the steps in a real score file: kept at every finish, found from the stored
// games where it is missing, and the same either way.

#include "game/catalogue.h"
#include "learn/players.h"
#include "store/sqlitehistory.h"
#include "store/sqlitestore.h"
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

// A round of calls after a game: the books around the game's mix-up, one call wrong, one timed
// out.
struct Called {
    int afterGame; // of fortnight(), by its place
    Calls::Form form;
    QList<Calls::Result> table;
};

QList<Called> callsOfTheFortnight()
{
    QList<Called> rounds;
    for (int day = 0; day < 14; ++day) {
        const Calls::Form form = Calls::Form(day % 3);
        rounds.append({2 * day, form, {{day + 5, 2.f, true, 0, false}, {day + 6, 4.f, false, 1, false}, {40, 10.f, false, 0, true}}});
    }
    return rounds;
}

StepMemory::Steps replayed(const QList<Played>& games)
{
    StepMemory::Steps steps = StepMemory::fresh(66);
    for (const Played& game : games)
        StepMemory::review(steps, game.range, game.clicks, game.finished.date());
    return steps;
}
// The games and the rounds between them, in the order they were played.
StepMemory::Steps replayed(const QList<Played>& games, const QList<Called>& rounds)
{
    StepMemory::Steps steps = StepMemory::fresh(66);
    for (qsizetype game = 0; game < games.size(); ++game) {
        StepMemory::review(steps, games.at(game).range, games.at(game).clicks, games.at(game).finished.date());
        for (const Called& round : rounds)
            if (round.afterGame == game)
                Calls::review(steps, round.form, round.table, games.at(game).finished.addSecs(60).date());
    }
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
    void callsAreReplayedInTheirPlaceAmongTheGames();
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

// Every round's answers reviewed the steps at its store; replayed from scratch, each round comes
// after the game it followed, and the memory is the same.
void TestStepHistory::callsAreReplayedInTheirPlaceAmongTheGames()
{
    const QList<Played> games = fortnight();
    const QList<Called> rounds = callsOfTheFortnight();
    SqliteStore store(scoreFile());
    for (qsizetype game = 0; game < games.size(); ++game) {
        this->store({games.at(game)});
        for (const Called& round : rounds)
            if (round.afterGame == game)
                QVERIFY(store.storeCallRound(firstScope, games.at(game).finished.addSecs(60), round.form, Calls::defaultSecondsPerCall,
                                             round.table));
    }
    const StepMemory::Steps expected = replayed(games, rounds);
    QVERIFY(expected != replayed(games));
    QCOMPARE(store.steps(firstScope), expected);
    TestSupport::SideConnection side(scoreFile());
    QCOMPARE(side.select(QStringLiteral("SELECT game, round FROM steps_through, call_steps_through USING (player, bible)")),
             (QList<QVariantList>{{games.size(), rounds.size()}}));
    for (const QString& table : {QStringLiteral("steps"), QStringLiteral("steps_through"), QStringLiteral("call_steps_through")})
        QVERIFY2(side.exec(QStringLiteral("DELETE FROM %1").arg(table)), qPrintable(side.error));
    QCOMPARE(store.steps(firstScope), expected);
    // The next finish writes the memory found again, with the last round it holds.
    const QList<Click> next = TestSupport::playedGame({}, 1, 66);
    TestSupport::storeWholeGame(scoreFile(), firstScope, games.last().finished.addDays(1), next.last().seconds, next);
    QCOMPARE(side.select(QStringLiteral("SELECT game, round FROM steps_through, call_steps_through USING (player, bible)")),
             (QList<QVariantList>{{games.size() + 1, rounds.size()}}));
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
