// SPDX-License-Identifier: GPL-3.0-or-later
// The Learn menu in the real program's windows under a real X server with a window manager:
// clicks and keys come from xdotool as a player's would, some of them wrong. The Review window
// that Learn > Review Last Game opens tells a whole game's wrong clicks back, and a drill of Law
// chosen from the Learn menu by keys is found afterwards in the Progress window.

#include "app/bookbutton.h"
#include "app/form1.h"
#include "game/books.h"
#include "game/practice.h"
#include "learn/booksentence.h"
#include "learn/progresschart.h"
#include "tests/mainwindow.h"
#include "tests/testsupport.h"
#include "ui/topwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace {
using TestSupport::clickAt;
using TestSupport::clickDelivered;
using TestSupport::visibleWindow;
using TestSupport::xdotool;
}

class TestLearnWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::prepare();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init();
    void cleanup();
    void wrongClicksOfARealGameAreToldBack();
    void aDrillOfLawIsFoundInProgress();
    void twoPlayersSeeOnlyTheirOwn();

private:
    BookButton* book(int i) const { return form->findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(i)); }
    // Learn > Practise Section > Law by the menu's keys, played with real clicks, Exodus first
    // where `wrong`; its Review is closed.
    void playLaw(bool wrong);
    // Learn > Player > the player at `row` of the submenu, by the menu's keys.
    void choosePlayer(int row);
    // Learn > Review History lists that many games.
    void compareReviewHistoryRows(int rows);

    std::unique_ptr<TestSupport::MainWindow> window;
    const TestSupport::AppFolder* folder = nullptr;
    QPointer<Form1> form;
};

void TestLearnWindows::init()
{
    window = std::make_unique<TestSupport::MainWindow>();
    folder = &window->folder;
    QVERIFY(folder->isValid());
    QVERIFY((form = window->open(true)));
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void TestLearnWindows::cleanup()
{
    window.reset();
}

void TestLearnWindows::wrongClicksOfARealGameAreToldBack()
{

    // The name dialog opens inside the last click: its Ok is pressed from within its own wait,
    // again while the dialog stays open, since a click sent before the window manager has
    // placed the dialog lands beside it.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog->objectName() == QLatin1String("Form2") && dialog->windowHandle()
            && dialog->windowHandle()->isExposed())
            clickAt(dialog->findChild<QPushButton*>(QStringLiteral("Command1")));
    });
    answer.start(300);

    xdotool({QStringLiteral("key"), QStringLiteral("F2")});
    QTRY_VERIFY(book(0)->place() != Books::canonicalPlace(0) || book(1)->place() != Books::canonicalPlace(1));
    const QList<std::pair<int, int>> wrong{{30, 31}, {30, 31}, {44, 57}};
    for (int i = 0; i < Books::count; ++i) {
        for (const auto& [due, clicked] : wrong) {
            if (due != i)
                continue;
            const Books::Place before = book(clicked)->place();
            QVERIFY(clickDelivered(book(clicked)));
            // A wrong click shows nothing.
            QCOMPARE(book(clicked)->place(), before);
        }
        clickAt(book(i));
        QTRY_COMPARE_WITH_TIMEOUT(book(i)->place(), Books::answerSlot(i), 5000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindow(QStringLiteral("HighScores")), 10000);
    answer.stop();

    // Back on the board, Learn > Review Last Game by its shortcut.
    const QPoint ground = form->mapToGlobal(QPoint(form->width() - 20, form->height() - 20));
    xdotool({QStringLiteral("mousemove"), QString::number(ground.x()), QString::number(ground.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    QTRY_VERIFY(form->isActiveWindow());
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+r")});
    QWidget* review = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((review = visibleWindow(QStringLiteral("Review"))), 5000);
    QVERIFY(QTest::qWaitForWindowExposed(review));
    QVERIFY(review->windowTitle().startsWith(QLatin1String("Review: ")));

    QStringList told;
    const QList<BookSentence*> mixUps = review->findChildren<BookSentence*>(QStringLiteral("mixUp"));
    for (BookSentence* sentence : mixUps)
        told.append(QAccessible::queryAccessibleInterface(sentence)->text(QAccessible::Name));
    QCOMPARE(told, (QStringList{QStringLiteral("When Obadiah was due, you clicked Jonah 2 times: Jonah comes 1 book later."),
                                QStringLiteral("When Romans was due, you clicked Hebrews: Hebrews comes 13 books later.")}));

    // A real click on the book a sentence names opens its text.
    BookLink* jonah = mixUps.first()->findChildren<BookLink*>().at(1);
    QCOMPARE(QAccessible::queryAccessibleInterface(jonah)->text(QAccessible::Name), QStringLiteral("Jonah"));
    QTRY_VERIFY(review->isActiveWindow());
    clickAt(jonah);
    QWidget* viewer = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((viewer = visibleWindow(QStringLiteral("Form3"))), 5000);
    QVERIFY(viewer->windowTitle().contains(QLatin1String("Jonah")));
}

void TestLearnWindows::aDrillOfLawIsFoundInProgress()
{

    // Learn > Practise Section > Law, by the menu's keys.
    xdotool({QStringLiteral("key"), QStringLiteral("alt+l")});
    QTRY_VERIFY(QApplication::activePopupWidget());
    xdotool({QStringLiteral("key"), QStringLiteral("s")});
    QTRY_VERIFY(QApplication::activePopupWidget() && QApplication::activePopupWidget()->objectName() == QLatin1String("mnuPractise"));
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QTRY_COMPARE(form->windowTitle(), QStringLiteral("Quillery: practising Law"));
    QVERIFY(!book(5)->isEnabled() && book(4)->isEnabled());

    // Exodus before Genesis shows nothing; then the five books in order.
    const Books::Place exodus = book(1)->place();
    QVERIFY(clickDelivered(book(1)));
    QCOMPARE(book(1)->place(), exodus);
    for (int i = 0; i <= 4; ++i) {
        clickAt(book(i));
        QTRY_COMPARE_WITH_TIMEOUT(book(i)->place(), Books::answerSlot(i), 5000);
    }
    QWidget* review = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((review = visibleWindow(QStringLiteral("Review"))), 5000);
    QVERIFY(review->windowTitle().startsWith(QLatin1String("Review: Practice of Law, ")));
    QVERIFY(!visibleWindow(QStringLiteral("HighScores")) && !visibleWindow(QStringLiteral("Form2")));
    QCOMPARE(form->windowTitle(), QStringLiteral("Quillery"));

    // Back on the board, Learn > Progress.
    review->close();
    QTRY_VERIFY(form->isActiveWindow());
    xdotool({QStringLiteral("key"), QStringLiteral("alt+l")});
    QTRY_VERIFY(QApplication::activePopupWidget());
    xdotool({QStringLiteral("key"), QStringLiteral("p")});
    QWidget* progress = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((progress = visibleWindow(QStringLiteral("Progress"))), 5000);
    QVERIFY(QTest::qWaitForWindowExposed(progress));
    auto* table = progress->findChild<QTableWidget*>(QStringLiteral("progressSections"));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Law"));
    QCOMPARE(table->item(0, 1)->text(), QLocale::c().toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy")));
    QVERIFY(table->item(0, 2)->text() != QLatin1String("none"));
    // One wrong click, Exodus before Genesis.
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("never"));
    // Its wrong click sends Law back to the first box: due tomorrow, not today.
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("tomorrow"));
    QVERIFY(!progress->findChild<QLabel*>(QStringLiteral("dueToday"))->text().contains(QLatin1String("Law")));
    table->setCurrentCell(0, 0);
    QVERIFY2(progress->findChild<ProgressChart*>()->accessibleDescription().contains(QLatin1String("Drills of Law: 1;")),
             qPrintable(progress->findChild<ProgressChart*>()->accessibleDescription()));

    // The button of what is due starts its drill, and the board comes in front to play it.
    auto* practise = progress->findChild<QPushButton*>(QStringLiteral("practiseDue"));
    QCOMPARE(practise->text(), QStringLiteral("Practise History"));
    QTRY_VERIFY(progress->isActiveWindow());
    clickAt(practise);
    QTRY_COMPARE(form->windowTitle(), QStringLiteral("Quillery: practising History"));
    QTRY_VERIFY_WITH_TIMEOUT(form->isActiveWindow(), 5000);
    QVERIFY(progress->isVisible());
}

void TestLearnWindows::playLaw(bool wrong)
{
    QTRY_VERIFY(form->isActiveWindow());
    xdotool({QStringLiteral("key"), QStringLiteral("alt+l")});
    QTRY_VERIFY(QApplication::activePopupWidget());
    xdotool({QStringLiteral("key"), QStringLiteral("s")});
    QTRY_VERIFY(QApplication::activePopupWidget() && QApplication::activePopupWidget()->objectName() == QLatin1String("mnuPractise"));
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QTRY_VERIFY(form->windowTitle().endsWith(QLatin1String(" practising Law")));
    if (wrong) {
        QVERIFY(clickDelivered(book(1)));
    }
    for (int i = 0; i <= 4; ++i) {
        clickAt(book(i));
        QTRY_COMPARE_WITH_TIMEOUT(book(i)->place(), Books::answerSlot(i), 5000);
    }
    QWidget* review = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((review = visibleWindow(QStringLiteral("Review"))), 5000);
    review->close();
}

void TestLearnWindows::choosePlayer(int row)
{
    QTRY_VERIFY(form->isActiveWindow());
    xdotool({QStringLiteral("key"), QStringLiteral("alt+l")});
    QTRY_VERIFY(QApplication::activePopupWidget());
    xdotool({QStringLiteral("key"), QStringLiteral("a")});
    QTRY_VERIFY(QApplication::activePopupWidget() && QApplication::activePopupWidget()->objectName() == QLatin1String("mnuPlayer"));
    for (int down = 0; down < row; ++down)
        xdotool({QStringLiteral("key"), QStringLiteral("Down")});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TestLearnWindows::compareReviewHistoryRows(int rows)
{
    QTRY_VERIFY_WITH_TIMEOUT(form->isActiveWindow(), 5000);
    xdotool({QStringLiteral("key"), QStringLiteral("alt+l")});
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), 5000);
    xdotool({QStringLiteral("key"), QStringLiteral("h")});
    QWidget* history = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((history = visibleWindow(QStringLiteral("ReviewHistory"))), 5000);
    QCOMPARE(history->findChild<QTableView*>(QStringLiteral("games"))->model()->rowCount(), rows);
    history->close();
}

void TestLearnWindows::twoPlayersSeeOnlyTheirOwn()
{
    // Learn > Player > New Player..., a name typed, Enter.
    xdotool({QStringLiteral("key"), QStringLiteral("alt+l")});
    QTRY_VERIFY(QApplication::activePopupWidget());
    xdotool({QStringLiteral("key"), QStringLiteral("a")});
    QTRY_VERIFY(QApplication::activePopupWidget() && QApplication::activePopupWidget()->objectName() == QLatin1String("mnuPlayer"));
    // The dialog waits inside the menu's key: it is answered from its own wait, once the window
    // manager has given it the keyboard.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog->objectName() == QLatin1String("PlayerNameDialog") && dialog->isActiveWindow()) {
            answer.stop();
            xdotool({QStringLiteral("type"), QStringLiteral("Anna")});
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        }
    });
    answer.start(200);
    xdotool({QStringLiteral("key"), QStringLiteral("n")});
    QTRY_COMPARE_WITH_TIMEOUT(form->windowTitle(), QStringLiteral("Quillery: Anna"), 10000);

    // Anna plays Law cleanly; the first player with a wrong click.
    playLaw(false);
    QCOMPARE(form->windowTitle(), QStringLiteral("Quillery: Anna"));
    choosePlayer(0);
    QTRY_COMPARE(form->windowTitle(), QStringLiteral("Quillery: Player 1"));
    playLaw(true);

    // Each one's Progress and Review History show only their own drill.
    QTRY_VERIFY(form->isActiveWindow());
    xdotool({QStringLiteral("key"), QStringLiteral("alt+l")});
    QTRY_VERIFY(QApplication::activePopupWidget());
    xdotool({QStringLiteral("key"), QStringLiteral("p")});
    QWidget* progress = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((progress = visibleWindow(QStringLiteral("Progress"))), 5000);
    auto* table = progress->findChild<QTableWidget*>(QStringLiteral("progressSections"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("tomorrow"));
    TopWindow::bringToFront(form);
    compareReviewHistoryRows(1);
    if (QTest::currentTestFailed())
        return;

    choosePlayer(1);
    QTRY_COMPARE(form->windowTitle(), QStringLiteral("Quillery: Anna"));
    // The open Progress follows: Anna's Law has no wrong click, and its steps, learnt today,
    // wait until tomorrow.
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("0"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("tomorrow"));
    compareReviewHistoryRows(1);
    if (QTest::currentTestFailed())
        return;
}

QTEST_MAIN(TestLearnWindows)
#include "tst_learnwindows.moc"
