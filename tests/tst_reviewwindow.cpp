// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game in the real program's windows under a real X server with a window manager:
// clicks and keys come from xdotool as a player's would, some of them wrong, and the Review
// window that Learn > Review Last Game opens tells those wrong clicks back.

#include "app/bookbutton.h"
#include "app/form1.h"
#include "game/books.h"
#include "tests/testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {
using TestSupport::clickAt;
using TestSupport::visibleWindow;
using TestSupport::xdotool;

}

class TestReviewWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::prepare();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void wrongClicksOfARealGameAreToldBack();
};

void TestReviewWindow::wrongClicksOfARealGameAreToldBack()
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
            clickAt(book(clicked));
            QTest::qWait(60);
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
    for (QLabel* sentence : review->findChildren<QLabel*>(QStringLiteral("mixUp")))
        told.append(QAccessible::queryAccessibleInterface(sentence)->text(QAccessible::Name));
    QCOMPARE(told, (QStringList{"When Obadiah was due, you clicked Jonah 2 times: Jonah comes 1 book later.",
                                "When Romans was due, you clicked Hebrews: Hebrews comes 13 books later."}));
}

QTEST_MAIN(TestReviewWindow)
#include "tst_reviewwindow.moc"
