// SPDX-License-Identifier: GPL-3.0-or-later
// A whole Catholic game in the real program's window under a real X server with a window
// manager: the order chosen in Options > Bible and the 73 books clicked with the mouse, as a
// player does; the name typed at the finish lands in the Catholic table and nowhere else.

#include "app/bookbutton.h"
#include "app/form1.h"
#include "game/catalogue.h"
#include "tests/sideconnection.h"
#include "tests/mainwindow.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace {
using TestSupport::clickAt;
using TestSupport::clickItem;
using TestSupport::visibleWindow;
using TestSupport::xdotool;

}

class TestBibleGame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wholeCatholicGame();

private:
    BookButton* book(int i) const { return form->findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(i)); }

    QTemporaryDir settings;
    std::unique_ptr<TestSupport::MainWindow> window;
    const TestSupport::AppFolder* folder = nullptr;
    QPointer<Form1> form;
};

void TestBibleGame::initTestCase()
{
    TestSupport::prepare();
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
}

void TestBibleGame::init()
{
    window = std::make_unique<TestSupport::MainWindow>();
    folder = &window->folder;
    QVERIFY(folder->isValid());
    QVERIFY((form = window->open(true)));
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void TestBibleGame::cleanup()
{
    window.reset();
}

void TestBibleGame::wholeCatholicGame()
{
    // Options > Bible > Catholic (73 books), by the mouse.
    auto* options = form->findChild<QMenu*>(QStringLiteral("mnuOptions"));
    clickAt(form->menuBar()->mapToGlobal(form->menuBar()->actionGeometry(options->menuAction()).center()));
    clickItem(options, QStringLiteral("mnuBibleMenu"));
    clickItem(form->findChild<QMenu*>(QStringLiteral("mnuBibleMenu")), QStringLiteral("mnuBible(2)"));
    QTRY_COMPARE(form->findChildren<BookButton*>().size(), 73);
    QCOMPARE(form->currentBible(), Bible::Catholic);
    QTRY_VERIFY(!QApplication::activePopupWidget() && form->isActiveWindow());

    // The name dialog opens inside the last click; the name is typed and Ok clicked from
    // within its wait, again while it stays open, as a click can come before it is placed.
    bool typed = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&typed] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String("Form2") || !dialog->windowHandle()
            || !dialog->windowHandle()->isExposed() || !dialog->isActiveWindow())
            return;
        if (!typed) {
            xdotool({QStringLiteral("type"), QStringLiteral("Teresa")});
            typed = true;
        }
        clickAt(dialog->findChild<QPushButton*>(QStringLiteral("Command1")));
    });
    answer.start(300);

    xdotool({QStringLiteral("key"), QStringLiteral("F2")});
    QTRY_VERIFY(book(0)->place() != Books::canonicalPlace(0) || book(1)->place() != Books::canonicalPlace(1));
    const Catalogue& catholic = Catalogue::of(Bible::Catholic);
    for (int i = 0; i < catholic.count(); ++i) {
        QCOMPARE(book(i)->text(), catholic.caption(i));
        clickAt(book(i));
        QTRY_COMPARE_WITH_TIMEOUT(book(i)->place(), Books::answerSlot(i), 5000);
    }
    QWidget* scores = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((scores = visibleWindow(QStringLiteral("HighScores"))), 10000);
    answer.stop();
    QVERIFY(scores->windowTitle().startsWith(QLatin1String("You completed the game in ")));
    QTRY_COMPARE(scores->findChild<QLabel*>(QStringLiteral("Label1(0)"))->text(), QStringLiteral("Teresa"));

    TestSupport::SideConnection side(folder->file(QStringLiteral("highscores.mdb")));
    const QList<QVariantList> catholicRows = side.select(QStringLiteral("SELECT Name, score FROM highscores_catholic"));
    QCOMPARE(catholicRows.size(), 1);
    QCOMPARE(catholicRows.first().value(0).toString(), QStringLiteral("Teresa"));
    QCOMPARE(catholicRows.first().value(1).toString(), scores->findChild<QLabel*>(QStringLiteral("Label2(0)"))->text());
    QVERIFY(side.select(QStringLiteral("SELECT * FROM highscores")).isEmpty());
}

QTEST_MAIN(TestBibleGame)
#include "tst_biblegame.moc"
