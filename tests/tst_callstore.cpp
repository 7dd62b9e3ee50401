// SPDX-License-Identifier: GPL-3.0-or-later
// Rounds of calls in a real score file: stored with their answers, ranked, read back, reviewed
// in the steps' memory, removed with their player, upgraded into a file of the version before
// them, and every damaged value read as a damaged file.

#include "store/sqlitehistory.h"
#include "store/sqliteschema.h"
#include "store/sqlitestore.h"
#include "store/storeerror.h"
#include "tests/gamefixture.h"
#include "tests/sideconnection.h"
#include "tests/testsupport.h"

#include <QTest>
#include <functional>
#include <memory>

namespace {
const History::Scope firstScope{History::firstPlayer, Bible::Protestant};
const QDateTime firstFinish(QDate(2027, 1, 4), QTime(18, 30), Qt::OffsetFromUTC, 3600);
using Table = QList<Calls::Result>;

// Ten calls from book `first` on, `right` of them answered right in `step` seconds each, the
// others timed out.
Table roundOf(int first, int right, float step = 2)
{
    Table table;
    for (int call = 0; call < Calls::callsPerRound; ++call) {
        const bool answered = call < right;
        table.append({first + call, answered ? step : Calls::defaultSecondsPerCall, answered, 0, !answered});
    }
    return table;
}

QString summaryText(const History::CallRoundSummary& round)
{
    return QStringLiteral("%1 %2 %3/%4 %5").arg(round.id).arg(int(round.form)).arg(round.score).arg(round.calls).arg(double(round.seconds));
}
}

class TestCallStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void init();
    void cleanup()
    {
        store.reset();
        folder.reset();
    }

    void aRoundIsReadBackAsStored();
    void theBestRoundsComeFirst();
    void answersReviewTheStepsTheyTest_data();
    void answersReviewTheStepsTheyTest();
    void aRemovedPlayerTakesTheirRounds();
    void aRoundOfARemovedPlayerIsNotStored();
    void aFileOfTheVersionBeforeKeepsEverything();
    void wrongRowsCannotBeWritten_data();
    void wrongRowsCannotBeWritten();
    void damagedValuesAreADamagedFile_data();
    void damagedValuesAreADamagedFile();

private:
    QString scoreFile() const { return folder->file(QStringLiteral("highscores.mdb")); }
    qint64 storeRound(const Table& table, Calls::Form form = Calls::Form::WhereIsIt, const History::Scope& scope = firstScope,
                      int day = 0)
    {
        const std::optional<qint64> id = store->storeCallRound(scope, firstFinish.addDays(day), form, Calls::defaultSecondsPerCall, table);
        return id.value_or(0);
    }
    std::unique_ptr<TestSupport::AppFolder> folder;
    std::unique_ptr<GameStore> store;
};

void TestCallStore::init()
{
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
    store = std::make_unique<SqliteStore>(scoreFile());
}

void TestCallStore::aRoundIsReadBackAsStored()
{
    // A wrong place, found after it; a timeout; a right answer.
    const Table table{{41, 6.5f, false, 1, false}, {12, 7.5f, false, 0, true}, {0, 1.25f, true, 0, false}};
    const std::optional<qint64> id = store->storeCallRound(firstScope, firstFinish, Calls::Form::BeforeAndAfter, 7.5f, table);
    QVERIFY(id);
    QVERIFY(store->isCallRoundStored(firstScope, *id));
    QVERIFY(!store->isCallRoundStored({firstScope.player, Bible::Catholic}, *id));
    const History::CallRoundDetail read = store->callRound(firstScope, *id);
    QCOMPARE(read.summary.id, *id);
    QCOMPARE(read.summary.finished, QStringLiteral("2027-01-04T18:30:00+01:00"));
    QCOMPARE(read.summary.form, Calls::Form::BeforeAndAfter);
    QCOMPARE(read.summary.secondsPerCall, 7.5f);
    QCOMPARE(read.summary.calls, 3);
    QCOMPARE(read.summary.score, 1);
    QCOMPARE(read.summary.seconds, 15.25f);
    QCOMPARE(read.table.size(), table.size());
    for (qsizetype n = 0; n < table.size(); ++n) {
        QCOMPARE(read.table.at(n).book, table.at(n).book);
        QCOMPARE(read.table.at(n).seconds, table.at(n).seconds);
        QCOMPARE(read.table.at(n).right, table.at(n).right);
        QCOMPARE(read.table.at(n).wrongClicks, table.at(n).wrongClicks);
        QCOMPARE(read.table.at(n).timedOut, table.at(n).timedOut);
    }
    // Another player's key is not theirs to read.
    const qint64 ruth = Players::add(scoreFile(), QStringLiteral("Ruth")).id;
    QVERIFY_THROWS_EXCEPTION(StoreError, store->callRound({ruth, Bible::Protestant}, *id));
    // A book past the Bible's, which the table's checks (of the longest Bible) would let in, and
    // a Next Book of the last book, which has no next, are refused, and nothing is written.
    QVERIFY_THROWS_EXCEPTION(StoreError, store->storeCallRound(firstScope, firstFinish, Calls::Form::WhereIsIt, 10, {{70, 1, true, 0, false}}));
    QVERIFY_THROWS_EXCEPTION(StoreError, store->storeCallRound(firstScope, firstFinish, Calls::Form::NextBook, 10, {{65, 1, true, 0, false}}));
    QCOMPARE(store->bestCallRounds(firstScope, Calls::Form::WhereIsIt, 10).size(), 0);
    QCOMPARE(store->bestCallRounds(firstScope, Calls::Form::NextBook, 10).size(), 0);
}

void TestCallStore::theBestRoundsComeFirst()
{
    const qint64 slowNine = storeRound(roundOf(0, 9, 3));
    const qint64 fastNine = storeRound(roundOf(10, 9, 2), Calls::Form::WhereIsIt, firstScope, 1);
    const qint64 ten = storeRound(roundOf(20, 10, 4), Calls::Form::WhereIsIt, firstScope, 2);
    const qint64 laterFastNine = storeRound(roundOf(30, 9, 2), Calls::Form::WhereIsIt, firstScope, 3);
    const qint64 five = storeRound(roundOf(40, 5, 1), Calls::Form::WhereIsIt, firstScope, 4);
    // Rounds of another form, Bible or player are not among them.
    storeRound(roundOf(0, 10, 1), Calls::Form::NextBook);
    storeRound(roundOf(0, 10, 1), Calls::Form::WhereIsIt, {firstScope.player, Bible::Luther});
    storeRound(roundOf(0, 10, 1), Calls::Form::WhereIsIt, {Players::add(scoreFile(), QStringLiteral("Ruth")).id, Bible::Protestant});

    QList<qint64> order;
    for (const History::CallRoundSummary& round : store->bestCallRounds(firstScope, Calls::Form::WhereIsIt, 10))
        order.append(round.id);
    QCOMPARE(order, (QList<qint64>{ten, fastNine, laterFastNine, slowNine, five}));
    const QList<History::CallRoundSummary> best = store->bestCallRounds(firstScope, Calls::Form::WhereIsIt, 2);
    QCOMPARE(best.size(), 2);
    QCOMPARE(summaryText(best.at(0)), QStringLiteral("%1 0 10/10 40").arg(ten));
    QCOMPARE(summaryText(best.at(1)), QStringLiteral("%1 0 9/10 28").arg(fastNine));
    QVERIFY(store->bestCallRounds(firstScope, Calls::Form::BeforeAndAfter, 10).isEmpty());
}

void TestCallStore::answersReviewTheStepsTheyTest_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("book");
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("timedOut");
    QTest::addColumn<QList<int>>("steps"); // reviewed: recalled where right, lapsed otherwise
    QTest::newRow("where is it, right") << int(Calls::Form::WhereIsIt) << 20 << true << false << QList<int>{19, 20};
    QTest::newRow("where is it, found after a wrong place") << int(Calls::Form::WhereIsIt) << 20 << false << false << QList<int>{19, 20};
    QTest::newRow("where is it, timed out") << int(Calls::Form::WhereIsIt) << 20 << false << true << QList<int>{19, 20};
    QTest::newRow("where is it, the first book") << int(Calls::Form::WhereIsIt) << 0 << true << false << QList<int>{0};
    QTest::newRow("where is it, the last book") << int(Calls::Form::WhereIsIt) << 65 << true << false << QList<int>{64};
    QTest::newRow("before and after, wrong") << int(Calls::Form::BeforeAndAfter) << 33 << false << false << QList<int>{32, 33};
    QTest::newRow("next book, right") << int(Calls::Form::NextBook) << 33 << true << false << QList<int>{33};
    QTest::newRow("next book, timed out") << int(Calls::Form::NextBook) << 64 << false << true << QList<int>{64};
}

void TestCallStore::answersReviewTheStepsTheyTest()
{
    QFETCH(int, form);
    QFETCH(int, book);
    QFETCH(bool, right);
    QFETCH(bool, timedOut);
    QFETCH(QList<int>, steps);
    // A game the day before with a wrong click at book 20, so that its steps were known and
    // step 19 lapsed before the round.
    const QList<Click> game = TestSupport::playedGame({{20, 21}});
    TestSupport::storeWholeGame(scoreFile(), firstScope, firstFinish.addDays(-1), game.last().seconds, game);
    const StepMemory::Steps before = store->steps(firstScope);
    QVERIFY(before.at(19).lapsed);

    storeRound({{book, right ? 3.f : 10.f, right, right || timedOut ? 0 : 1, timedOut}}, Calls::Form(form));
    const StepMemory::Steps after = store->steps(firstScope);
    for (int step = 0; step < after.size(); ++step) {
        if (!steps.contains(step)) {
            QCOMPARE(after.at(step), before.at(step));
            continue;
        }
        QCOMPARE(after.at(step).reviewed, firstFinish.date());
        QCOMPARE(after.at(step).lapsed, !right);
        // A day after a game: a recall strengthens the memory, a lapse weakens it.
        QCOMPARE(after.at(step).memory.stability > before.at(step).memory.stability, right);
        // A call says nothing of the time of a step on the board.
        QCOMPARE(after.at(step).usualSeconds, before.at(step).usualSeconds);
    }
}

void TestCallStore::aRemovedPlayerTakesTheirRounds()
{
    const qint64 ruth = Players::add(scoreFile(), QStringLiteral("Ruth")).id;
    const History::Scope hers{ruth, Bible::Protestant};
    const qint64 kept = storeRound(roundOf(0, 10));
    const qint64 removed = storeRound(roundOf(0, 4), Calls::Form::NextBook, hers);
    QVERIFY(store->steps(hers).at(0).known());
    QVERIFY(store->removePlayer(ruth, {}));
    QVERIFY(!store->isCallRoundStored(hers, removed));
    TestSupport::SideConnection side(scoreFile());
    QCOMPARE(side.select(QStringLiteral("SELECT (SELECT group_concat(id) FROM call_rounds), (SELECT count(DISTINCT round) FROM call_answers), "
                                        "(SELECT group_concat(player) FROM call_steps_through)")),
             (QList<QVariantList>{{QString::number(kept), 1, QString::number(History::firstPlayer)}}));
    QCOMPARE(side.select(QStringLiteral("PRAGMA foreign_key_check")), QList<QVariantList>{});
    QCOMPARE(store->bestCallRounds(firstScope, Calls::Form::WhereIsIt, 10).size(), 1);
}

// The board stores a round under the player it started with, whom another copy of the program
// may have removed meanwhile.
void TestCallStore::aRoundOfARemovedPlayerIsNotStored()
{
    const qint64 ruth = Players::add(scoreFile(), QStringLiteral("Ruth")).id;
    QVERIFY(store->removePlayer(ruth, {}));
    QCOMPARE(store->storeCallRound({ruth, Bible::Protestant}, firstFinish, Calls::Form::WhereIsIt, 10, roundOf(0, 10)), std::nullopt);
    TestSupport::SideConnection side(scoreFile());
    QCOMPARE(side.select(QStringLiteral("SELECT count(*) FROM call_rounds")), (QList<QVariantList>{{0}}));
}

// A file of the version before the rounds: its games, steps and players stay as they are, the
// rounds' tables come with the upgrade, and the first round's answers review the steps the
// games left.
void TestCallStore::aFileOfTheVersionBeforeKeepsEverything()
{
    const QList<Click> game = TestSupport::playedGame({{30, 31}}, 1.5f);
    TestSupport::storeWholeGame(scoreFile(), firstScope, firstFinish, game.last().seconds, game);
    const qint64 ruth = Players::add(scoreFile(), QStringLiteral("Ruth")).id;
    TestSupport::storeWholeGame(scoreFile(), {ruth, Bible::Catholic}, firstFinish, game.last().seconds, game);
    const QString everything = QStringLiteral("SELECT (SELECT group_concat(id || finished || seconds || player || bible) FROM games), "
                                              "(SELECT group_concat(game || n || seconds || due || clicked) FROM clicks), "
                                              "(SELECT group_concat(player || bible || step || stability || reviewed) FROM steps), "
                                              "(SELECT group_concat(player || bible || game) FROM steps_through), "
                                              "(SELECT group_concat(id || name) FROM players)");
    QList<QVariantList> before;
    {
        TestSupport::SideConnection side(scoreFile());
        for (const QString& statement : {QStringLiteral("DROP TABLE call_answers"), QStringLiteral("DROP TABLE call_rounds"),
                                         QStringLiteral("DROP TABLE call_steps_through"), QStringLiteral("PRAGMA user_version = 6")})
            QVERIFY2(side.exec(statement), qPrintable(side.error));
        before = side.select(everything);
    }
    // Read as it is: no rounds, and reading changes nothing.
    QVERIFY(store->bestCallRounds(firstScope, Calls::Form::WhereIsIt, 10).isEmpty());
    QVERIFY(!store->isCallRoundStored(firstScope, 1));
    const StepMemory::Steps steps = store->steps(firstScope);
    QVERIFY(History::needsUpgrade(scoreFile()));
    History::upgrade(scoreFile(), {});
    TestSupport::SideConnection side(scoreFile());
    QCOMPARE(side.select(QStringLiteral("PRAGMA user_version")), (QList<QVariantList>{{SqliteHistory::schemaVersion}}));
    QCOMPARE(side.select(everything), before);
    QCOMPARE(side.select(QStringLiteral("PRAGMA integrity_check")), (QList<QVariantList>{{QStringLiteral("ok")}}));
    QCOMPARE(store->steps(firstScope), steps);

    const qint64 id = storeRound({{30, 2, true, 0, false}}, Calls::Form::WhereIsIt, firstScope, 1);
    QCOMPARE(store->callRound(firstScope, id).summary.score, 1);
    QVERIFY(!store->steps(firstScope).at(29).lapsed);
    QCOMPARE(store->steps(firstScope).at(28), steps.at(28));
}

void TestCallStore::wrongRowsCannotBeWritten_data()
{
    QTest::addColumn<QString>("statement");
    QTest::newRow("a form of 3") << "UPDATE call_rounds SET form = 3";
    QTest::newRow("a form of 'next'") << "UPDATE call_rounds SET form = 'next'";
    QTest::newRow("no seconds per call") << "UPDATE call_rounds SET seconds_per_call = 0";
    QTest::newRow("seconds per call of 'NaN'") << "UPDATE call_rounds SET seconds_per_call = 'NaN'";
    QTest::newRow("a finish of 'today'") << "UPDATE call_rounds SET finished = 'today'";
    QTest::newRow("a round of player 99") << "UPDATE call_rounds SET player = 99";
    QTest::newRow("a book of 76") << "UPDATE call_answers SET book = 76";
    QTest::newRow("an answer of -1 seconds") << "UPDATE call_answers SET seconds = -1";
    QTest::newRow("an answer of NaN seconds") << "UPDATE call_answers SET seconds = 'NaN'";
    QTest::newRow("an answer right and timed out") << "UPDATE call_answers SET is_right = 1, timed_out = 1";
    QTest::newRow("an answer of round 99") << "INSERT INTO call_answers VALUES (99, 0, 1, 1, 1, 0, 0)";
}

void TestCallStore::wrongRowsCannotBeWritten()
{
    QFETCH(QString, statement);
    storeRound(roundOf(0, 10));
    TestSupport::SideConnection side(scoreFile());
    QVERIFY2(side.exec(QStringLiteral("PRAGMA foreign_keys = ON")), qPrintable(side.error));
    const QString rows = QStringLiteral("SELECT (SELECT group_concat(quote(form) || finished || quote(seconds_per_call) || player) FROM call_rounds), "
                                        "(SELECT group_concat(quote(book) || quote(seconds) || is_right || timed_out) FROM call_answers)");
    const QList<QVariantList> before = side.select(rows);
    QVERIFY(!side.exec(statement));
    QCOMPARE(side.select(rows), before);
}

void TestCallStore::damagedValuesAreADamagedFile_data()
{
    // What a damaged page can hold past the tables' checks: a NaN reads as nothing.
    QTest::addColumn<QStringList>("damage");
    // A round damaged out of its form is in no form's list, and the list reads as the others.
    QTest::addColumn<bool>("listed");
    const QString unchecked = QStringLiteral("PRAGMA ignore_check_constraints = ON");
    const QStringList nullable{QStringLiteral("PRAGMA writable_schema = ON"),
                               QStringLiteral("UPDATE sqlite_schema SET sql = replace(sql, 'seconds REAL NOT NULL', 'seconds REAL') "
                                              "WHERE name = 'call_answers'"),
                               QStringLiteral("PRAGMA writable_schema = RESET")};
    QTest::newRow("an answer of NaN seconds") << nullable + QStringList{QStringLiteral("UPDATE call_answers SET seconds = NULL WHERE n = 3")} << true;
    QTest::newRow("an answer of infinite seconds") << QStringList{unchecked, QStringLiteral("UPDATE call_answers SET seconds = 9e999 WHERE n = 3")} << true;
    QTest::newRow("an answer longer than its call") << QStringList{QStringLiteral("UPDATE call_answers SET seconds = 11 WHERE n = 3")} << true;
    QTest::newRow("a book outside the catalogue") << QStringList{QStringLiteral("UPDATE call_answers SET book = 70 WHERE n = 3")} << true;
    QTest::newRow("a form of 3") << QStringList{unchecked, QStringLiteral("UPDATE call_rounds SET form = 3")} << false;
    QTest::newRow("a form of -1") << QStringList{unchecked, QStringLiteral("UPDATE call_rounds SET form = -1")} << false;
    QTest::newRow("no seconds per call") << QStringList{unchecked, QStringLiteral("UPDATE call_rounds SET seconds_per_call = 0")} << true;
    QTest::newRow("a finish of 'today'") << QStringList{unchecked, QStringLiteral("UPDATE call_rounds SET finished = 'today'")} << true;
    QTest::newRow("an answer marked right 2") << QStringList{unchecked, QStringLiteral("UPDATE call_answers SET is_right = 2 WHERE n = 3")} << true;
    QTest::newRow("a right answer timed out") << QStringList{unchecked, QStringLiteral("UPDATE call_answers SET timed_out = 1 WHERE n = 3")} << true;
    QTest::newRow("an answer missing") << QStringList{QStringLiteral("DELETE FROM call_answers WHERE n = 3")} << true;
}

void TestCallStore::damagedValuesAreADamagedFile()
{
    QFETCH(QStringList, damage);
    QFETCH(bool, listed);
    const qint64 id = storeRound(roundOf(50, 5));
    {
        TestSupport::SideConnection side(scoreFile());
        for (const QString& statement : damage)
            QVERIFY2(side.exec(statement), qPrintable(side.error));
    }
    // Every read of the round, and the replay of the steps from scratch, which reads it whole.
    if (listed)
        QVERIFY_THROWS_EXCEPTION(StoreError, store->bestCallRounds(firstScope, Calls::Form::WhereIsIt, 10));
    else
        QVERIFY(store->bestCallRounds(firstScope, Calls::Form::WhereIsIt, 10).isEmpty());
    QVERIFY_THROWS_EXCEPTION(StoreError, store->callRound(firstScope, id));
    {
        TestSupport::SideConnection side(scoreFile());
        QVERIFY2(side.exec(QStringLiteral("DELETE FROM steps")), qPrintable(side.error));
        QVERIFY2(side.exec(QStringLiteral("DELETE FROM steps_through")), qPrintable(side.error));
    }
    QVERIFY_THROWS_EXCEPTION(StoreError, store->steps(firstScope));
}

QTEST_MAIN(TestCallStore)
#include "tst_callstore.moc"
