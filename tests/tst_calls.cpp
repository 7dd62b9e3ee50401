// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the calls without a window: what a click answers in each form, on every order's
// first, inner and last books, each call's clock, and the books a round calls.

#include "game/bible.h"
#include "game/calls.h"
#include "game/catalogue.h"

#include <QSet>
#include <QTest>

using Calls::CallRound;
using Calls::Form;
using Answer = CallRound::Answer;
Q_DECLARE_METATYPE(Bible)
Q_DECLARE_METATYPE(Form)
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(QList<Answer>)

namespace {
const QList<std::pair<const char*, Bible>> orders = {
    {"Protestant", Bible::Protestant}, {"Luther", Bible::Luther}, {"Catholic", Bible::Catholic}, {"Orthodox", Bible::Orthodox}};
const QList<std::pair<const char*, Form>> forms = {
    {"Where Is It?", Form::WhereIsIt}, {"Before and After", Form::BeforeAndAfter}, {"Next Book", Form::NextBook}};

// A source of draws that walks through the interval, the same on every run.
std::function<float()> steppingDraws()
{
    return [draw = 0.0f]() mutable { return draw = draw + 0.37f - float(int(draw + 0.37f)); };
}
}

class tst_calls : public QObject {
    Q_OBJECT

private slots:
    void clicksAnswerTheCall_data();
    void clicksAnswerTheCall();
    void callClockRunsOut_data();
    void callClockRunsOut();
    void roundKeepsEachCallsResult();
    void drawCallsTheWeakestStepsFirst_data();
    void drawCallsTheWeakestStepsFirst();
    void stepsTested_data();
    void stepsTested();
    void turnsGoRoundThePlayers();
};

// One call of a book, clicked a second apart: the answers, whether the call is still open and
// whether it counts as right.
void tst_calls::clicksAnswerTheCall_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<Form>("form");
    QTest::addColumn<int>("called");        // a book number; -1 the last book of the order
    QTest::addColumn<QList<int>>("clicks"); // books, -1 the last book, -2 the one before it
    QTest::addColumn<QList<Answer>>("expected");
    QTest::addColumn<bool>("right");

    for (const auto& [orderName, bible] : orders) {
        const auto row = [order = orderName](const char* what) -> QTestData& { return QTest::addRow("%s, %s", order, what); };
        row("where: the right place") << bible << Form::WhereIsIt << 9 << QList<int>{9} << QList{Answer::Right} << true;
        row("where: a wrong place, then the right one") << bible << Form::WhereIsIt << 9 << QList<int>{10, 9}
                                                        << QList{Answer::Wrong, Answer::Right} << false;
        row("where: the first book") << bible << Form::WhereIsIt << 0 << QList<int>{0} << QList{Answer::Right} << true;
        row("where: the last book") << bible << Form::WhereIsIt << -1 << QList<int>{-1} << QList{Answer::Right} << true;
        row("before and after: both in order") << bible << Form::BeforeAndAfter << 9 << QList<int>{8, 10}
                                               << QList{Answer::Partly, Answer::Right} << true;
        row("before and after: the after first") << bible << Form::BeforeAndAfter << 9 << QList<int>{10}
                                                 << QList{Answer::Wrong} << false;
        row("before and after: the first book has only an after") << bible << Form::BeforeAndAfter << 0 << QList<int>{1}
                                                                  << QList{Answer::Right} << true;
        row("before and after: the last book has only a before") << bible << Form::BeforeAndAfter << -1 << QList<int>{-2}
                                                                 << QList{Answer::Right} << true;
        row("next: the book after") << bible << Form::NextBook << 0 << QList<int>{1} << QList{Answer::Right} << true;
        row("next: the book before is missed") << bible << Form::NextBook << 9 << QList<int>{8} << QList{Answer::Wrong} << false;
        row("next: the one before the last") << bible << Form::NextBook << -2 << QList<int>{-1} << QList{Answer::Right} << true;
    }
}

void tst_calls::clicksAnswerTheCall()
{
    QFETCH(Bible, bible);
    QFETCH(Form, form);
    QFETCH(int, called);
    QFETCH(QList<int>, clicks);
    QFETCH(QList<Answer>, expected);
    QFETCH(bool, right);

    const int books = Catalogue::of(bible).count();
    const auto book = [books](int number) { return number < 0 ? books + number : number; };
    CallRound round(form, books, {book(called)});
    QCOMPARE(round.click(book(called), 0), Answer::Ignored); // before the start
    round.start(100);
    QCOMPARE(round.called(), book(called));
    QList<Answer> answers;
    for (int n = 0; n < clicks.size(); ++n)
        answers.append(round.click(book(clicks[n]), 101 + n));
    QCOMPARE(answers, expected);
    QVERIFY(!round.calling());
    QVERIFY(round.finished());
    QCOMPARE(round.table().size(), 1);
    QCOMPARE(round.table().first().right, right);
    QCOMPARE(round.table().first().seconds, float(clicks.size()));
    QCOMPARE(round.score(), right ? 1 : 0);
    // Once answered, the board's clicks mean nothing until the next call.
    QCOMPARE(round.click(book(called), 120), Answer::Ignored);
}

void tst_calls::callClockRunsOut_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<float>("limit");
    for (const auto& [name, form] : forms) {
        QTest::addRow("%s, the class game's 10 s", name) << form << Calls::defaultSecondsPerCall;
        QTest::addRow("%s, a player's 4 s", name) << form << 4.0f;
    }
}

// The call's own clock on a set clock: the time left counts down, the call times out once, and a
// click just after the time is the timeout's, not an answer.
void tst_calls::callClockRunsOut()
{
    QFETCH(Form, form);
    QFETCH(float, limit);

    CallRound round(form, 66, {20, 30}, limit);
    round.start(1000);
    QCOMPARE(round.secondsLeft(1000), limit);
    QCOMPARE(round.secondsLeft(1001.5), limit - 1.5f);
    QCOMPARE(round.tick(1000 + limit - 0.01), Answer::Ignored);
    QCOMPARE(round.click(round.answers().first(), 1000 + limit + 0.01), Answer::TimedOut);
    QCOMPARE(round.tick(1000 + limit + 1), Answer::Ignored);
    QVERIFY(!round.calling());
    QCOMPARE(round.table().first().timedOut, true);
    QCOMPARE(round.table().first().right, false);
    QCOMPARE(round.table().first().seconds, limit);

    // The next call has a full clock of its own from the moment it comes.
    round.next(2000);
    QCOMPARE(round.called(), 30);
    QCOMPARE(round.secondsLeft(2000), limit);
    QCOMPARE(round.tick(2000 + limit), Answer::TimedOut);
    QVERIFY(round.finished());
    QCOMPARE(round.score(), 0);
}

void tst_calls::roundKeepsEachCallsResult()
{
    CallRound round(Form::NextBook, 66, {0, 38, 64});
    round.start(0);
    QCOMPARE(round.click(1, 2.5), Answer::Right);
    round.next(3);
    QCOMPARE(round.called(), 38);
    QCOMPARE(round.answers(), QList<int>{39});
    QCOMPARE(round.click(37, 4), Answer::Wrong);
    round.next(5);
    QCOMPARE(round.click(65, 11), Answer::Right);
    QVERIFY(round.finished());
    QCOMPARE(round.called(), 64);

    const QList<Calls::Result>& table = round.table();
    QCOMPARE(table.size(), 3);
    QCOMPARE(table[0].book, 0);
    QCOMPARE(table[0].seconds, 2.5f);
    QCOMPARE(table[1].book, 38);
    QCOMPARE(table[1].wrongClicks, 1);
    QCOMPARE(table[1].right, false);
    QCOMPARE(table[2].seconds, 6.0f);
    QCOMPARE(round.score(), 2);
    // A call is never begun twice, nor past the last.
    round.next(20);
    QVERIFY(!round.calling());
    QCOMPARE(round.table().size(), 3);
}

void tst_calls::drawCallsTheWeakestStepsFirst_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<Form>("form");
    QTest::addColumn<QList<int>>("weakest");
    QTest::addColumn<QList<int>>("first"); // the calls that must open the round, in order

    for (const auto& [orderName, bible] : orders) {
        const int last = Catalogue::of(bible).count() - 1;
        QTest::addRow("%s, where: both ends of each step", orderName)
            << bible << Form::WhereIsIt << QList<int>{38, 4} << QList<int>{38, 39, 4, 5};
        QTest::addRow("%s, before and after: a shared end once", orderName)
            << bible << Form::BeforeAndAfter << QList<int>{10, 11} << QList<int>{10, 11, 12};
        QTest::addRow("%s, next: each step from its start", orderName)
            << bible << Form::NextBook << QList<int>{38, 4} << QList<int>{38, 4};
        QTest::addRow("%s, next: the last step", orderName)
            << bible << Form::NextBook << QList<int>{last - 1} << QList<int>{last - 1};
        QTest::addRow("%s, where: no history", orderName) << bible << Form::WhereIsIt << QList<int>{} << QList<int>{};
    }
}

void tst_calls::drawCallsTheWeakestStepsFirst()
{
    QFETCH(Bible, bible);
    QFETCH(Form, form);
    QFETCH(QList<int>, weakest);
    QFETCH(QList<int>, first);

    const int books = Catalogue::of(bible).count();
    const QList<int> called = Calls::draw(form, books, weakest, steppingDraws());
    QCOMPARE(called.size(), Calls::callsPerRound);
    QCOMPARE(called.mid(0, first.size()), first);
    QCOMPARE(QSet<int>(called.begin(), called.end()).size(), called.size());
    for (const int book : called) {
        QVERIFY(book >= 0);
        QVERIFY(book < (form == Form::NextBook ? books - 1 : books));
    }
}

void tst_calls::stepsTested_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<int>("book");
    QTest::addColumn<QList<int>>("steps");
    QTest::newRow("where: into and out of an inner book") << Form::WhereIsIt << 9 << QList<int>{8, 9};
    QTest::newRow("where: the first book leads out only") << Form::WhereIsIt << 0 << QList<int>{0};
    QTest::newRow("before and after: the last book leads in only") << Form::BeforeAndAfter << 65 << QList<int>{64};
    QTest::newRow("next: the step out of the book") << Form::NextBook << 9 << QList<int>{9};
}

void tst_calls::stepsTested()
{
    QFETCH(Form, form);
    QFETCH(int, book);
    QFETCH(QList<int>, steps);
    QCOMPARE(Calls::stepsTested(form, book, 66), steps);
}

void tst_calls::turnsGoRoundThePlayers()
{
    QCOMPARE((QList<int>{Calls::turnOf(0, 3), Calls::turnOf(1, 3), Calls::turnOf(2, 3), Calls::turnOf(3, 3)}),
             (QList<int>{0, 1, 2, 0}));
    QCOMPARE(Calls::turnOf(5, 1), 0);

    // Two players' table of five calls: each player's own calls, in order, and their scores.
    const QList<Calls::Result> table{{3, 1, true}, {4, 2, false}, {5, 3, true}, {6, 10, false, 0, true}, {7, 4, true}};
    QList<int> first;
    for (const Calls::Result& result : Calls::resultsOf(table, 0, 2))
        first.append(result.book);
    QCOMPARE(first, (QList<int>{3, 5, 7}));
    QCOMPARE(Calls::score(Calls::resultsOf(table, 0, 2)), 3);
    QCOMPARE(Calls::score(Calls::resultsOf(table, 1, 2)), 0);
    QCOMPARE(Calls::resultsOf(table, 1, 2).at(1).timedOut, true);
}

QTEST_GUILESS_MAIN(tst_calls)
#include "tst_calls.moc"
