// SPDX-License-Identifier: GPL-3.0-or-later
// The Best Rounds window and the review of a round in real widgets, over rounds stored in a real
// score file: what they list, the marks of the calls, the books' links, and how they follow a
// round stored, another player, another Bible and another language.

#include "game/language.h"
#include "learn/booksentence.h"
#include "learn/callrounds.h"
#include "learn/learnwindow.h"
#include "store/sqlitehistory.h"
#include "tests/testsupport.h"
#include "ui/topwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace {
const History::Scope firstScope{History::firstPlayer, Bible::Protestant};
const QDateTime finishAt(QDate(2027, 1, 4), QTime(18, 30), Qt::OffsetFromUTC, 3600);

QStringList column(const QTableWidget* table, int column)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts.append(table->item(row, column)->text());
    return texts;
}
}

class TestCallRounds : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void init();
    void cleanup();

    void bestRoundsFollowEveryChange();
    void aReviewMarksEachCall();
    void aChosenRoundOpensItsReview();
    void aReviewOfARemovedPlayersRoundSaysItIsGone();

private:
    QString scoreFile() const { return folder->file(QStringLiteral("highscores.mdb")); }
    qint64 storeRound(const QList<Calls::Result>& table, Calls::Form form = Calls::Form::WhereIsIt, const History::Scope& scope = firstScope)
    {
        return store->storeCallRound(scope, finishAt, form, Calls::defaultSecondsPerCall, table).value_or(0);
    }
    std::unique_ptr<TestSupport::AppFolder> folder;
    std::shared_ptr<GameStore> store;
};

void TestCallRounds::init()
{
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
    store = TestSupport::storeOf(scoreFile());
}

void TestCallRounds::cleanup()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Language::instance().choose(Language::english());
    store.reset();
    folder.reset();
}

void TestCallRounds::bestRoundsFollowEveryChange()
{
    BestRounds* window = BestRounds::showForm(folder->path(), store, firstScope, Calls::Form::NextBook);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("bestRounds"));
    auto* none = window->findChild<QLabel*>(QStringLiteral("noRounds"));
    auto* forms = window->findChild<QComboBox*>(QStringLiteral("callForm"));
    QCOMPARE(forms->currentText(), QStringLiteral("Next Book"));
    QVERIFY(none->isVisible() && !table->isVisible());
    QVERIFY2(none->text().contains(QStringLiteral("Next Book")), qPrintable(none->text()));

    // A round stored reaches the open window; a better one goes above it.
    storeRound({{3, 4, true, 0, false}, {9, 10, false, 0, true}}, Calls::Form::NextBook);
    LearnWindow::tellStored();
    QVERIFY(table->isVisible() && !none->isVisible());
    storeRound({{3, 2, true, 0, false}, {9, 2.5f, true, 0, false}}, Calls::Form::NextBook);
    LearnWindow::tellStored();
    QCOMPARE(column(table, 0), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    QCOMPARE(column(table, 1), (QStringList{QStringLiteral("4 January 2027"), QStringLiteral("4 January 2027")}));
    QCOMPARE(column(table, 2), (QStringList{QStringLiteral("2 of 2"), QStringLiteral("1 of 2")}));
    QCOMPARE(column(table, 3), (QStringList{QStringLiteral("4.5"), QStringLiteral("14.0")}));

    // Another form, chosen in the window.
    QTest::keyClick(forms, Qt::Key_Up);
    QCOMPARE(forms->currentText(), QStringLiteral("Before and After"));
    QVERIFY(none->isVisible());

    // Another player, another Bible: their own rounds, none yet.
    window->showRoundsOf(Calls::Form::NextBook);
    const qint64 ruth = store->addPlayer(QStringLiteral("Ruth")).id;
    LearnWindow::tellScope({ruth, Bible::Protestant});
    QVERIFY(none->isVisible());
    LearnWindow::tellScope(firstScope);
    QCOMPARE(table->rowCount(), 2);
    LearnWindow::tellScope({History::firstPlayer, Bible::Orthodox});
    QVERIFY(none->isVisible());

    // Another language: the words and the figures in it.
    LearnWindow::tellScope(firstScope);
    Language::instance().choose(QStringLiteral("de"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(window->windowTitle(), QStringLiteral("Beste Runden"));
    QCOMPARE(forms->currentText(), QStringLiteral("Nächstes Buch"));
    QCOMPARE(column(table, 1).first(), QStringLiteral("4. Januar 2027"));
    QCOMPARE(column(table, 2), (QStringList{QStringLiteral("2 von 2"), QStringLiteral("1 von 2")}));
    QCOMPARE(column(table, 3), (QStringList{QStringLiteral("4,5"), QStringLiteral("14,0")}));
}

void TestCallRounds::aReviewMarksEachCall()
{
    // A right call, a wrong place before the right one, a quick one, a timeout, two slow ones.
    const qint64 id = storeRound({{0, 3, true, 0, false},
                                  {45, 6, false, 2, false},
                                  {18, 1, true, 0, false},
                                  {65, 10, false, 0, true},
                                  {30, 8, true, 0, false},
                                  {31, 7.5f, true, 0, false}});
    RoundReview* review = RoundReview::showRound(folder->path(), store, firstScope, id);
    QVERIFY(QTest::qWaitForWindowExposed(review));
    QCOMPARE(review->findChild<QLabel*>(QStringLiteral("roundHeadline"))->text(),
             QStringLiteral("Where Is It? (4 January 2027): 4 of 6 calls right, in 35.5 seconds."));
    auto* table = review->findChild<QTableWidget*>(QStringLiteral("roundCalls"));
    // The slowest first, each with its place in the round.
    QCOMPARE(column(table, 0), (QStringList{QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("2"),
                                            QStringLiteral("1"), QStringLiteral("3")}));
    QCOMPARE(column(table, 2), (QStringList{QStringLiteral("10.0"), QStringLiteral("8.0"), QStringLiteral("7.5"), QStringLiteral("6.0"),
                                            QStringLiteral("3.0"), QStringLiteral("1.0")}));
    QCOMPARE(column(table, 3), (QStringList{QStringLiteral("Timed out"), QStringLiteral("Right, among the slowest"),
                                            QStringLiteral("Right, among the slowest"), QStringLiteral("Found after 2 wrong places"),
                                            QStringLiteral("Right, among the slowest"), QStringLiteral("Right")}));
    for (int row = 0; row < table->rowCount(); ++row)
        QCOMPARE(table->item(row, 3)->font().bold(), row == 0 || row == 3);
    // Each book is a link to its text.
    auto* revelation = table->cellWidget(0, 1)->findChild<BookLink*>();
    QVERIFY(revelation);
    QCOMPARE(revelation->text(), QStringLiteral("Revelation"));
    QTest::mouseClick(revelation, Qt::LeftButton);
    QTRY_COMPARE(TestSupport::visibleWindows(QStringLiteral("Form3")).size(), 1);
    // The viewer is titled by the design's caption.
    QCOMPARE(TestSupport::viewedBook(), QStringLiteral("Revelations"));

    // In German, the book's names too; the round stays whatever player comes next.
    Language::instance().choose(QStringLiteral("de"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(column(table, 3).first(), QStringLiteral("Zeit abgelaufen"));
    QCOMPARE(table->cellWidget(0, 1)->findChild<BookLink*>()->text(), QStringLiteral("Offenbarung"));
    LearnWindow::tellScope({store->addPlayer(QStringLiteral("Ruth")).id, Bible::Catholic});
    QCOMPARE(table->rowCount(), 6);
}

void TestCallRounds::aChosenRoundOpensItsReview()
{
    storeRound({{3, 4, true, 0, false}});
    const qint64 better = storeRound({{3, 2, true, 0, false}});
    BestRounds* window = BestRounds::showForm(folder->path(), store, firstScope, Calls::Form::WhereIsIt);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* reviewRound = window->findChild<QPushButton*>(QStringLiteral("reviewRound"));
    QVERIFY(reviewRound->isEnabled());
    QTest::mouseClick(reviewRound, Qt::LeftButton);
    RoundReview* review = TopWindow::shown<RoundReview>();
    QVERIFY(review);
    QCOMPARE(review->findChild<QTableWidget*>(QStringLiteral("roundCalls"))->item(0, 2)->text(), QStringLiteral("2.0"));
    // Shown again on another round, the one window moves to it.
    QCOMPARE(RoundReview::showRound(folder->path(), store, firstScope, better - 1), review);
    QCOMPARE(review->findChild<QTableWidget*>(QStringLiteral("roundCalls"))->item(0, 2)->text(), QStringLiteral("4.0"));
    QCOMPARE(TestSupport::visibleWindows(QStringLiteral("RoundReview")).size(), 1);
}

// Another copy of the program removed the round's player while the review was open.
void TestCallRounds::aReviewOfARemovedPlayersRoundSaysItIsGone()
{
    const qint64 ruth = store->addPlayer(QStringLiteral("Ruth")).id;
    const History::Scope hers{ruth, Bible::Protestant};
    const qint64 id = storeRound({{3, 4, true, 0, false}}, Calls::Form::WhereIsIt, hers);
    RoundReview* review = RoundReview::showRound(folder->path(), store, hers, id);
    QVERIFY(QTest::qWaitForWindowExposed(review));
    QVERIFY(store->removePlayer(ruth, {}));
    LearnWindow::tellScope(firstScope);
    QCOMPARE(review->findChild<QLabel*>(QStringLiteral("roundHeadline"))->text(),
             QStringLiteral("This round is no longer stored: its player was removed."));
    QVERIFY(!review->findChild<QTableWidget*>(QStringLiteral("roundCalls"))->isVisible());
}

QTEST_MAIN(TestCallRounds)
#include "tst_callrounds.moc"
