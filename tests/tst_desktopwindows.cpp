// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows on a real X server with a window manager, driven by real key presses
// and clicks (xdotool): what the About window takes for a key, the finish with its modal name
// dialog, windows that a window manager minimizes, the buttons it is allowed to offer, the
// board through maximizing and restoring, and the book viewer under a real wheel and keys.

#include "app/bookbutton.h"
#include "app/form1.h"
#include "app/frmsplash.h"
#include "bookinfo/booklines.h"
#include "bookinfo/form3.h"
#include "game/books.h"
#include "game/twips.h"
#include "store/history.h"
#include "scores/highscores.h"
#include "tests/gamefixture.h"
#include "tests/sideconnection.h"
#include "tests/mainwindow.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

namespace {
using TestSupport::clickAt;
using TestSupport::visibleWindow;
using TestSupport::xdotool;

QString run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString windowId(const QWidget* window)
{
    return QString::number(window->winId());
}

// What the window manager lets the player do with a window, or nothing while it has not said
// (xprop then answers that the property is "not found").
QString allowedActions(const QWidget* window)
{
    const QString property = run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(window), QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    return property.contains(QLatin1Char('=')) ? property : QString();
}

// Returns once the window manager has handled what was asked of it before, and the program has
// every event sent to it by then: the manager takes requests in order, and a window mapped
// after them is exposed only once it has got that far.
bool windowManagerCaughtUp()
{
    QWidget marker(nullptr, Qt::Tool);
    marker.resize(40, 40);
    marker.show();
    return QTest::qWaitForWindowExposed(&marker);
}

// Counts the presses of keys and buttons that reach a window.
struct InputSeen : QObject {
    explicit InputSeen(QWidget* window_)
        : window(window_) { qApp->installEventFilter(this); }
    ~InputSeen() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress
                           || event->type() == QEvent::ShortcutOverride;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (press && ((widget && widget->window() == window) || watched == window->windowHandle()))
            ++presses;
        return false;
    }
    QWidget* window;
    int presses = 0;
};

BookButton* bookButton(Form1* form, int i)
{
    return form->findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(i));
}

// Notes where a book stands at the moment a window of the given name is shown.
struct ShowWatcher : QObject {
    ShowWatcher(const QString& name, std::function<Books::Place()> place)
        : windowName(name), bookPlace(std::move(place)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !seen && watched->objectName() == windowName) {
            seen = true;
            placeWhenShown = bookPlace();
        }
        return false;
    }
    QString windowName;
    std::function<Books::Place()> bookPlace;
    bool seen = false;
    Books::Place placeWhenShown;
};

QList<QPoint> boardPositions(Form1* form)
{
    QList<QPoint> positions;
    for (int i = 0; i < Books::count; ++i)
        positions.append(bookButton(form, i)->pos());
    return positions;
}
}

class TestDesktopWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aboutTakesOnlyCharacterKeys_data();
    void aboutTakesOnlyCharacterKeys();
    void escapeClosesTheWindowsOfTheMenus_data();
    void escapeClosesTheWindowsOfTheMenus();
    void finishAsksTheNameBeforeTheLastSlide();
    void minimizedWindowsComeBack_data();
    void minimizedWindowsComeBack();
    void shownAgainComesBackFromMinimized_data();
    void shownAgainComesBackFromMinimized();
    void windowsOfferNoMaximizeOrResize();
    void boardStaysThroughMaximizeAndRestore();
    void viewerScrollsByWheelAndKeys();

private:
    void showForm();
    void storeAGameFor(const QString& window);
    QWidget* openWindow(const QString& kind);

    std::unique_ptr<TestSupport::MainWindow> mainWindow;
    const TestSupport::AppFolder* folder = nullptr;
    QPointer<Form1> form;
};

void TestDesktopWindows::initTestCase()
{
    TestSupport::prepare();
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY2(!xdotool({QStringLiteral("version")}).isEmpty(), "xdotool is needed");
}

void TestDesktopWindows::init()
{
    mainWindow = std::make_unique<TestSupport::MainWindow>();
    folder = &mainWindow->folder;
    QVERIFY(folder->isValid());
    // Review Last Game opens its window only on a stored game.
    TestSupport::storeWholeGame(folder->file(QStringLiteral("highscores.mdb")), {History::firstPlayer, Bible::Protestant},
                                QDateTime::currentDateTime(), 66, TestSupport::playedGame({{30, 31}}));
}

void TestDesktopWindows::cleanup()
{
    mainWindow.reset();
}

void TestDesktopWindows::storeAGameFor(const QString& window)
{
    // Review Last Game with no game stored says so in a message instead.
    if (window == QLatin1String("Review"))
        TestSupport::storeWholeGame(folder->file(QStringLiteral("highscores.mdb")), {History::firstPlayer, Bible::Protestant},
                                    QDateTime::currentDateTime(), 66, TestSupport::playedGame());
}

void TestDesktopWindows::showForm()
{
    QVERIFY((form = mainWindow->open(true)));
    form->activateWindow();
    QTRY_VERIFY(form->isActiveWindow());
}

QWidget* TestDesktopWindows::openWindow(const QString& kind)
{
    if (kind == QLatin1String("HighScores")) {
        HighScores::showWindow(folder->path(), Bible::Protestant);
        return visibleWindow(kind);
    }
    if (kind == QLatin1String("Form3")) {
        auto* viewer = new Form3(folder->path(), QStringLiteral("Ruth"));
        viewer->show();
        return viewer;
    }
    return frmSplash::showWindow(folder->path());
}

void TestDesktopWindows::aboutTakesOnlyCharacterKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("closes");

    QTest::newRow("letter") << "q" << true;
    QTest::newRow("space bar") << "space" << true;
    QTest::newRow("Enter") << "Return" << true;
    QTest::newRow("Escape") << "Escape" << true;
    QTest::newRow("Backspace") << "BackSpace" << true;
    QTest::newRow("Tab") << "Tab" << true;
    QTest::newRow("Ctrl+letter") << "ctrl+c" << true;
    QTest::newRow("Delete") << "Delete" << false;
    QTest::newRow("Alt+letter") << "alt+f" << false;
    QTest::newRow("arrow key") << "Left" << false;
    QTest::newRow("function key") << "F5" << false;
    QTest::newRow("Shift alone") << "shift" << false;
}

void TestDesktopWindows::aboutTakesOnlyCharacterKeys()
{
    QFETCH(QString, keys);
    QFETCH(bool, closes);
    QPointer<frmSplash> about = frmSplash::showWindow(folder->path());
    QVERIFY(QTest::qWaitForWindowExposed(about));
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId(about)});
    QTRY_VERIFY(about->isActiveWindow());
    QVERIFY(TestSupport::keysDelivered(keys));
    if (closes) {
        QTRY_VERIFY(about.isNull() || !about->isVisible());
    } else {
        QVERIFY(about && about->isVisible());
        xdotool({QStringLiteral("key"), QStringLiteral("x")});
        QTRY_VERIFY(about.isNull() || !about->isVisible());
    }
}

void TestDesktopWindows::escapeClosesTheWindowsOfTheMenus_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("Review Last Game") << "mnuReviewLastGame"
                                      << "Review";
    QTest::newRow("Progress") << "mnuProgress"
                              << "Progress";
    QTest::newRow("How to Play") << "mnuHowToPlay"
                                 << "HowToPlay";
}

// Windows that are not dialogs close on Escape too, as a player expects of a window opened
// for a look.
void TestDesktopWindows::escapeClosesTheWindowsOfTheMenus()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    storeAGameFor(window);
    showForm();
    form->findChild<QAction*>(item)->trigger();
    QPointer<QWidget> shown = visibleWindow(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId(shown)});
    QTRY_VERIFY(shown->isActiveWindow());
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QTRY_VERIFY(shown.isNull() || !shown->isVisible());
    QVERIFY(form->isVisible());
}

void TestDesktopWindows::finishAsksTheNameBeforeTheLastSlide()
{
    showForm();
    form->findChild<QAction*>(QStringLiteral("mnustart"))->trigger();
    for (int i = 0; i < Books::count - 1; ++i)
        bookButton(form, i)->click();
    BookButton* revelations = bookButton(form, Books::count - 1);
    const Books::Place boardPlace = revelations->place();

    // The high-score window appears while the last book still stands on the board.
    ShowWatcher scoresShown(QStringLiteral("HighScores"), [&] { return revelations->place(); });
    qApp->installEventFilter(&scoresShown);

    // Inside the finish: the dialog is open, the last book has not moved, the scores are not
    // shown yet, and the board takes no click and no F2 or F3 from the player.
    bool answered = false;
    bool dialogSeenBeforeScores = false;
    Books::Place placeDuringDialog;
    QList<QPoint> boardDuringDialog;
    bool stillOpenAfterBoardInput = false;
    bool nameTyped = false;
    auto* answer = new QTimer(form);
    connect(answer, &QTimer::timeout, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (answered || !dialog || dialog->objectName() != QLatin1String("Form2"))
            return;
        answered = true;
        dialogSeenBeforeScores = !scoresShown.seen;
        placeDuringDialog = revelations->place();
        boardDuringDialog = boardPositions(form);
        {
            const InputSeen boardInput(form);
            clickAt(revelations);
            clickAt(bookButton(form, 0));
            xdotool({QStringLiteral("key"), QStringLiteral("F2")});
            xdotool({QStringLiteral("key"), QStringLiteral("F3")});
            stillOpenAfterBoardInput = windowManagerCaughtUp() && boardInput.presses == 0 && dialog->isVisible()
                                       && boardPositions(form) == boardDuringDialog;
        }
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId(dialog)});
        auto* name = dialog->findChild<QLineEdit*>();
        if (QTest::qWaitFor([&] { return dialog->isActiveWindow(); }, 5000)) {
            xdotool({QStringLiteral("type"), QStringLiteral("Ann")});
            nameTyped = QTest::qWaitFor([&] { return name->text() == QLatin1String("Ann"); }, 5000);
        }
        // A click that goes astray while the window manager still moves the dialog is made again.
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("Command1"));
        for (int click = 0; click < 3 && !TestSupport::clickDelivered(ok); ++click) {
        }
    });
    answer->start(20);

    clickAt(revelations);
    QTRY_VERIFY_WITH_TIMEOUT(revelations->place() == Books::answerSlot(Books::count - 1), 15000);
    answer->stop();
    qApp->removeEventFilter(&scoresShown);

    QVERIFY(dialogSeenBeforeScores);
    QCOMPARE(placeDuringDialog, boardPlace);
    QVERIFY2(stillOpenAfterBoardInput, "the board took input while the name dialog was open");
    QVERIFY(nameTyped);
    QVERIFY(scoresShown.seen);
    QCOMPARE(scoresShown.placeWhenShown, boardPlace);
    TestSupport::SideConnection side(folder->file(QStringLiteral("highscores.mdb")));
    const QList<QVariantList> rows = side.select(QStringLiteral("SELECT Name FROM highscores"));
    QCOMPARE(rows, (QList<QVariantList>{{QStringLiteral("Ann")}}));
}

void TestDesktopWindows::minimizedWindowsComeBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("high-score window") << "HighScores";
    QTest::newRow("book viewer") << "Form3";
}

void TestDesktopWindows::minimizedWindowsComeBack()
{
    QFETCH(QString, kind);
    showForm();
    QPointer<QWidget> window = openWindow(kind);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Taken in by the window manager, which then says what it offers.
    QTRY_VERIFY(!allowedActions(window).isEmpty());
    if (!allowedActions(window).contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")))
        QSKIP("this window manager offers no way to minimize the window");
    xdotool({QStringLiteral("windowminimize"), windowId(window)});
    // A window manager that minimizes it anyway sees it restored; one that refuses leaves it.
    QVERIFY(windowManagerCaughtUp());
    QTRY_VERIFY(!window->isMinimized());
    QTRY_VERIFY(window->isVisible() && QTest::qWaitForWindowExposed(window));
    QCOMPARE(run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(window), QStringLiteral("WM_STATE")}).contains(QLatin1String("Iconic")), false);
}

void TestDesktopWindows::shownAgainComesBackFromMinimized_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("window");
    QTest::newRow("About") << "mnuAbout"
                           << ""
                           << "frmSplash";
    QTest::newRow("Review, by Ctrl+R") << "mnuReviewLastGame"
                                       << "ctrl+r"
                                       << "Review";
    QTest::newRow("Progress") << "mnuProgress"
                              << ""
                              << "Progress";
}

void TestDesktopWindows::shownAgainComesBackFromMinimized()
{
    QFETCH(QString, action);
    QFETCH(QString, key);
    QFETCH(QString, window);
    storeAGameFor(window);
    showForm();
    auto* ask = form->findChild<QAction*>(action);
    ask->trigger();
    QPointer<QWidget> shown = visibleWindow(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QTRY_VERIFY(!allowedActions(shown).isEmpty());
    // Minimized as a task bar would, whether or not the window manager offers a button for it.
    xdotool({QStringLiteral("windowminimize"), windowId(shown)});
    QVERIFY(windowManagerCaughtUp());
    if (!shown->isMinimized())
        QSKIP("this window manager does not minimize windows");
    // Asked for again, by the player's key where it has one.
    if (key.isEmpty()) {
        ask->trigger();
    } else {
        form->activateWindow();
        QTRY_VERIFY(form->isActiveWindow());
        xdotool({QStringLiteral("key"), key});
    }
    QTRY_VERIFY(!shown->isMinimized());
    QCOMPARE(visibleWindow(window), shown.data());
    QTRY_VERIFY(!run(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(shown), QStringLiteral("WM_STATE")}).contains(QLatin1String("Iconic")));
    QTRY_VERIFY(shown->isActiveWindow());
}

void TestDesktopWindows::windowsOfferNoMaximizeOrResize()
{
    showForm();
    QList<QWidget*> windows{openWindow(QStringLiteral("HighScores")), openWindow(QStringLiteral("Form3"))};
    for (QWidget* window : windows) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(!allowedActions(window).isEmpty());
        const QString actions = allowedActions(window);
        QVERIFY2(!actions.contains(QLatin1String("MAXIMIZE")) && !actions.contains(QLatin1String("RESIZE")),
                 qPrintable(window->objectName() + QLatin1String(": ") + actions));
    }
}

void TestDesktopWindows::boardStaysThroughMaximizeAndRestore()
{
    showForm();
    form->findChild<QAction*>(QStringLiteral("mnustart"))->trigger();
    for (int i = 0; i < 10; ++i)
        bookButton(form, i)->click();
    const QList<QPoint> maximized = boardPositions(form);
    QList<QPoint> expected;
    for (int i = 0; i < Books::count; ++i)
        expected.append(Twips::point(bookButton(form, i)->place().left, bookButton(form, i)->place().top));
    QCOMPARE(maximized, expected);

    // A window manager that keeps every window full-screen leaves the size as it is.
    form->showNormal();
    QVERIFY(windowManagerCaughtUp());
    QCOMPARE(boardPositions(form), maximized);
    form->resize(form->width() + 137, form->height() - 41);
    QTRY_COMPARE(boardPositions(form), maximized);
    form->showMaximized();
    QVERIFY(windowManagerCaughtUp());
    QCOMPARE(boardPositions(form), maximized);
}

QTEST_MAIN(TestDesktopWindows)
#include "tst_desktopwindows.moc"

void TestDesktopWindows::viewerScrollsByWheelAndKeys()
{
    showForm();
    QWidget* viewer = openWindow(QStringLiteral("Form3"));
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    viewer->activateWindow();
    QTRY_VERIFY(viewer->isActiveWindow());
    const BookText book = readBookFile(folder->file(QStringLiteral("Text/Ruth.txt")));
    QVERIFY(book.lineCount > 30);
    const QLabel* topRow = viewer->findChild<QLabel*>(QStringLiteral("Label1(0)"));
    QCOMPARE(topRow->text(), book.lines.at(0));

    // A notch toward the reader over the text, where the rows take the wheel first.
    const QLabel* middleRow = viewer->findChild<QLabel*>(QStringLiteral("Label1(5)"));
    const QPoint over = middleRow->mapToGlobal(middleRow->rect().center());
    xdotool({QStringLiteral("mousemove"), QString::number(over.x()), QString::number(over.y()),
             QStringLiteral("click"), QStringLiteral("5")});
    QTRY_COMPARE(topRow->text(), book.lines.at(QApplication::wheelScrollLines()));
    xdotool({QStringLiteral("click"), QStringLiteral("4")});
    QTRY_COMPARE(topRow->text(), book.lines.at(0));

    xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Down")});
    QTRY_COMPARE(topRow->text(), book.lines.at(2));
    xdotool({QStringLiteral("key"), QStringLiteral("Up")});
    QTRY_COMPARE(topRow->text(), book.lines.at(1));
    xdotool({QStringLiteral("key"), QStringLiteral("Next")});
    QTRY_COMPARE(topRow->text(), book.lines.at(13));
    xdotool({QStringLiteral("key"), QStringLiteral("Prior")});
    QTRY_COMPARE(topRow->text(), book.lines.at(1));
}
