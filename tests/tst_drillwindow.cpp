// SPDX-License-Identifier: GPL-3.0-or-later
// A drill of Law in the real program's windows under a real X server with a window manager:
// chosen from the Learn menu by keys, played by clicks as a player's would, one of them wrong,
// and found afterwards in the Progress window.

#include "app/bookbutton.h"
#include "app/form1.h"
#include "game/books.h"
#include "game/practice.h"
#include "learn/progresschart.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

namespace {
using TestSupport::clickAt;
using TestSupport::visibleWindow;
using TestSupport::xdotool;

}

class TestDrillWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::prepare();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void aDrillOfLawIsFoundInProgress();
};

void TestDrillWindow::aDrillOfLawIsFoundInProgress()
{
    TestSupport::AppFolder folder;
    QVERIFY(folder.isValid());
    auto* form = new Form1(folder.path());
    const auto closeAll = qScopeGuard([form] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != form)
                widget->close();
        delete form;
    });
    form->Form_Load();
    form->showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto book = [form](int i) { return form->findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(i)); };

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
    clickAt(book(1));
    QTest::qWait(60);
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
    // One wrong click among six.
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("16 %"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("never"));
    // Its wrong click sends Law back to the first box: due tomorrow, not today.
    QCOMPARE(table->item(0, 4)->text(), QString());
    QVERIFY(!progress->findChild<QLabel*>(QStringLiteral("dueToday"))->text().contains(QLatin1String("Law")));
    table->setCurrentCell(0, 0);
    QVERIFY2(progress->findChild<ProgressChart*>()->accessibleDescription().contains(QLatin1String("Drills of Law: 1;")),
             qPrintable(progress->findChild<ProgressChart*>()->accessibleDescription()));
}

QTEST_MAIN(TestDrillWindow)
#include "tst_drillwindow.moc"
