// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in real widgets: start-up, the menu, Reset, About, a whole game and the window->clock.

#include "app/board.h"
#include "app/bookbutton.h"
#include "app/form1.h"
#include "app/frmsplash.h"
#include "game/books.h"
#include "game/practice.h"
#include "game/randomsource.h"
#include "game/sections.h"
#include "game/timetext.h"
#include "game/twips.h"
#include "game/zoom.h"
#include "store/sqlitehistory.h"
#include "tests/gamefixture.h"
#include "tests/sideconnection.h"
#include "tests/mainwindow.h"
#include "tests/testsupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// The games of a file with one player, of the designed 66.
const History::Scope firstScope{History::firstPlayer, Bible::Protestant};
BookButton* bookButton(Form1* form, int i)
{
    return form->findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(i));
}

QAction* action(Form1* form, const char* name)
{
    return form->findChild<QAction*>(QLatin1String(name));
}

Books::Place placeOf(Form1* form, int i)
{
    return bookButton(form, i)->place();
}

bool allOnCanonicalPlaces(Form1* form)
{
    for (int i = 0; i < Books::count; ++i) {
        BookButton* button = bookButton(form, i);
        if (button->place() != Books::canonicalPlace(i) || !button->isVisible()
            || button->pos() != Twips::point(Books::canonicalPlace(i).left, Books::canonicalPlace(i).top))
            return false;
    }
    return true;
}

// Every button and the clock label where their twips fall at the scale, in fonts of that scale.
bool boardAt(Form1* form, double scale)
{
    for (int i = 0; i < Books::count; ++i) {
        BookButton* button = bookButton(form, i);
        const Books::Place place = button->place();
        if (button->geometry() != Zoom::rect(place.left, place.top, Books::buttonWidth, Books::buttonHeight, scale)
            || button->font().pointSizeF() != Zoom::fontPoints(8.25, scale))
            return false;
    }
    auto* label = form->findChild<QLabel*>(QStringLiteral("Label1"));
    return label->geometry() == Zoom::rect(4200, 2760, 1935, 255, scale)
           && label->font().pointSizeF() == Zoom::fontPoints(14.25, scale);
}

QList<frmSplash*> openSplashWindows()
{
    QList<frmSplash*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<frmSplash*>(widget); splash && splash->isVisible())
            windows.append(splash);
    return windows;
}
}

class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startupBuildsTheBoard();
    void menuCaptionsAndShortcuts_data();
    void menuCaptionsAndShortcuts();
    void scoresMenuHasTwoSeparators();
    void optionsMenuHasTheZoomBelowASeparator();
    void helpMenuKeepsAboutFirst();
    void learnMenuStandsBetweenOptionsAndHelp();
    void onlyFinishedGamesAreRecorded_data();
    void onlyFinishedGamesAreRecorded();
    void resetBeforeAnyGameChangesNothing();
    void bookInfoCheckMarkToggles();
    void aboutOpensOnce();
    void aboutClosesOnKeys_data();
    void aboutClosesOnKeys();
    void aboutClosesOnAClickOnItsPicture();
    void aboutOutlivesTheMainWindow();
    void startShufflesThePlaces();
    void startSwapsPlacesWithTheDrawnPartner();
    void startClearsBookInfoAndRestartsAGame();
    void correctClickSlidesTheBook();
    void clicksThatDoNothing_data();
    void clicksThatDoNothing();
    void bookInfoClickOpensAViewerAndKeepsTheBookDue();
    void clockLabelTicks();
    void resetStopsTheClockAndKeepsTheText();
    void wholeGameIsStored_data();
    void wholeGameIsStored();
    void gameAcrossMidnight();
    void scoresLookedAtDuringTheGameStillRankIt();
    void keyboardFocusFollowsTheBoard();
    void screenReaderNames();
    void spacePressesTheFocusedBook();
    void noBookHasTheFocusUntilTab_data();
    void noBookHasTheFocusUntilTab();
    void focusedBookIsPlainOnEveryMarble();
    void clockShowsTheStoredTimeAtTheFinish();
    void screenReaderHearsTheTime();
    void startFromAFinishedGame();
    void zoomInTheMiddleOfAGame_data();
    void zoomInTheMiddleOfAGame();
    void fitFollowsTheWindow();
    void zoomInStopsWhereTheBoardFits_data();
    void zoomInStopsWhereTheBoardFits();
    void smallerWindowRefitsTheZoom_data();
    void smallerWindowRefitsTheZoom();
    void practiseMenu();
    void sectionDrill_data();
    void sectionDrill();
    void startAndResetEndADrill_data();
    void startAndResetEndADrill();
    void pauseStopsTheClockAndHidesTheBooks_data();
    void pauseStopsTheClockAndHidesTheBooks();
    void resetEndsAPause();
    void aLetterTypedOnTheBoardIsNoShortcut();
    void practiseAsksBeforeItEndsAGame_data();
    void practiseAsksBeforeItEndsAGame();
    void boardOfAnyLength_data();
    void boardOfAnyLength();
    void arrowKeysMoveToTheNeighbouringPlace_data();
    void arrowKeysMoveToTheNeighbouringPlace();
    void wrongClicksShown_data();
    void wrongClicksShown();
    void weakSpotDrill_data();
    void weakSpotDrill();
    void dueDrillPlaysItsRunsOneAfterAnother();

private:
    void startGame();
    // Calls answer with the name dialog as soon as the finish opens it.
    void answerNameDialog(std::function<void(QWidget*)> answer);
    static QWidget* openScores();
    QWidget* visibleWindow(const QString& name) const
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == name && widget->isVisible())
                return widget;
        return nullptr;
    }
    void clickBook(int i) { QTest::mouseClick(bookButton(form, i), Qt::LeftButton); }
    // The window resized so that its client area below the menu bar has this size.
    void resizeClient(QSize client)
    {
        form->resize(client.width(), client.height() + form->menuBar()->height());
        QTRY_COMPARE(form->centralWidget()->size(), client);
    }

    std::unique_ptr<TestSupport::MainWindow> window;
    QPointer<Form1> form;
};

void TestForm1::initTestCase()
{
    TestSupport::prepare();
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestForm1::init()
{
    window = std::make_unique<TestSupport::MainWindow>();
    QVERIFY(window->isValid());
    QVERIFY((form = window->open()));
}

void TestForm1::cleanup()
{
    window.reset();
    RandomSource::setSource({});
}

void TestForm1::startGame()
{
    // From here on the clock stands still unless the test moves it.
    window->clock.stepPerReading = 0;
    action(form, "mnustart")->trigger();
}

void TestForm1::answerNameDialog(std::function<void(QWidget*)> answer)
{
    auto* poll = new QTimer(form);
    connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog->objectName() == QLatin1String("Form2")) {
            poll->deleteLater();
            poll->stop();
            answer(dialog);
        }
    });
    poll->start(10);
}

QWidget* TestForm1::openScores()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("HighScores") && widget->isVisible())
            return widget;
    return nullptr;
}

void TestForm1::startupBuildsTheBoard()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Quillery"));
    QVERIFY(openSplashWindows().isEmpty());
    QVERIFY(allOnCanonicalPlaces(form));
    for (int i = 0; i < Books::count; ++i)
        QCOMPARE(bookButton(form, i)->text(), Books::name(i));
    QCOMPARE(form->findChildren<BookButton*>().size(), Books::count);
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QString());
    QVERIFY(!form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QVERIFY(!action(form, "mnuBookInfo")->isChecked());
    QCOMPARE(bookButton(form, 65)->geometry(), Twips::rect(7875, 2550, 1575, 255));
    // Restored, the window keeps the design's client area below its menu bar, at its place.
    QCOMPARE(form->centralWidget()->size(), Twips::size(4680, 3195));
    QCOMPARE(form->pos(), Twips::point(165, 450));
}

void TestForm1::menuCaptionsAndShortcuts_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("menuCaption");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");

    QTest::newRow("Start") << "mnugame"
                           << "&Game"
                           << "mnustart"
                           << "&Start" << QKeySequence(Qt::Key_F2);
    QTest::newRow("Reset") << "mnugame"
                           << "&Game"
                           << "mnurestart"
                           << "&Reset" << QKeySequence(Qt::Key_F3);
    QTest::newRow("Exit") << "mnugame"
                          << "&Game"
                          << "mnuExit"
                          << "&Exit" << QKeySequence(Qt::CTRL | Qt::Key_X);
    QTest::newRow("Show HighScores") << "mnuScores"
                                     << "&Scores"
                                     << "mnushowscores"
                                     << "Show HighScores" << QKeySequence();
    QTest::newRow("Clear Scoreboard") << "mnuScores"
                                      << "&Scores"
                                      << "mnuclearscoreboard"
                                      << "Clear Scoreboard" << QKeySequence();
    QTest::newRow("Show Book Info") << "mnuOptions"
                                    << "&Options"
                                    << "mnuBookInfo"
                                    << "Show Book Info" << QKeySequence();
    QTest::newRow("About") << "mnuHelp"
                           << "&Help"
                           << "mnuAbout"
                           << "About" << QKeySequence();
    QTest::newRow("How to Play") << "mnuHelp"
                                 << "&Help"
                                 << "mnuHowToPlay"
                                 << "&How to Play" << QKeySequence(Qt::Key_F1);
    QTest::newRow("Zoom In") << "mnuOptions"
                             << "&Options"
                             << "mnuZoomIn"
                             << "Zoom &In" << QKeySequence(QKeySequence::ZoomIn);
    QTest::newRow("Zoom Out") << "mnuOptions"
                              << "&Options"
                              << "mnuZoomOut"
                              << "Zoom &Out" << QKeySequence(QKeySequence::ZoomOut);
    QTest::newRow("Actual Size") << "mnuOptions"
                                 << "&Options"
                                 << "mnuActualSize"
                                 << "&Actual Size" << QKeySequence(Qt::CTRL | Qt::Key_0);
    QTest::newRow("Fit Board to Window") << "mnuOptions"
                                         << "&Options"
                                         << "mnuFitBoard"
                                         << "&Fit Board to Window" << QKeySequence();
    QTest::newRow("Show Wrong Clicks") << "mnuOptions"
                                       << "&Options"
                                       << "mnuShowWrongClicks"
                                       << "Show Wrong Clicks" << QKeySequence();
    QTest::newRow("Review Last Game") << "mnuLearn"
                                      << "&Learn"
                                      << "mnuReviewLastGame"
                                      << "&Review Last Game" << QKeySequence(Qt::CTRL | Qt::Key_R);
    QTest::newRow("Review History") << "mnuLearn"
                                    << "&Learn"
                                    << "mnuReviewHistory"
                                    << "Review &History..." << QKeySequence();
}

void TestForm1::menuCaptionsAndShortcuts()
{
    QFETCH(QString, menu);
    QFETCH(QString, menuCaption);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    // Large enough for Zoom In: in the design's restored window the board fits at 100 % only.
    resizeClient(QSize(1000, 675));
    auto* owner = form->findChild<QMenu*>(menu);
    QVERIFY(owner);
    QCOMPARE(owner->title(), menuCaption);
    QAction* entry = action(form, qPrintable(item));
    QVERIFY(owner->actions().contains(entry));
    QCOMPARE(entry->text(), caption);
    QCOMPARE(entry->shortcut(), shortcut);
    QVERIFY(entry->isEnabled() && entry->isVisible() && !entry->isChecked());
    QCOMPARE(entry->isCheckable(), item == QLatin1String("mnuBookInfo") || item == QLatin1String("mnuFitBoard")
                                       || item == QLatin1String("mnuShowWrongClicks"));
}

void TestForm1::scoresMenuHasTwoSeparators()
{
    const QList<QAction*> entries = form->findChild<QMenu*>(QStringLiteral("mnuScores"))->actions();
    QCOMPARE(entries.size(), 4);
    QVERIFY(!entries[0]->isSeparator());
    QVERIFY(entries[1]->isSeparator() && entries[2]->isSeparator());
    QCOMPARE(entries[3], action(form, "mnuclearscoreboard"));
}

void TestForm1::optionsMenuHasTheZoomBelowASeparator()
{
    const QList<QAction*> entries = form->findChild<QMenu*>(QStringLiteral("mnuOptions"))->actions();
    // The design's item and the zoom; what the program adds beyond them follows below.
    QVERIFY(entries.size() >= 7);
    QCOMPARE(entries[0], action(form, "mnuBookInfo"));
    QVERIFY(entries[1]->isSeparator());
    QCOMPARE(entries.mid(2, 5), (QList<QAction*>{action(form, "mnuZoomIn"), action(form, "mnuZoomOut"),
                                                 action(form, "mnuActualSize"), action(form, "mnuFitBoard"),
                                                 action(form, "mnuShowWrongClicks")}));
    QVERIFY(action(form, "mnuZoomIn")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)));
}

void TestForm1::helpMenuKeepsAboutFirst()
{
    const QList<QAction*> entries = form->findChild<QMenu*>(QStringLiteral("mnuHelp"))->actions();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0], action(form, "mnuAbout"));
    QVERIFY(entries[1]->isSeparator());
    QCOMPARE(entries[2], action(form, "mnuHowToPlay"));
    action(form, "mnuHowToPlay")->trigger();
    const QList<QWidget*> help = TestSupport::visibleWindows(QStringLiteral("HowToPlay"));
    QCOMPARE(help.size(), 1);
    help.first()->close();
}

void TestForm1::learnMenuStandsBetweenOptionsAndHelp()
{
    QStringList titles;
    for (QAction* menu : form->menuBar()->actions())
        titles.append(menu->text());
    QCOMPARE(titles, (QStringList{u"&Game"_s, u"&Scores"_s, u"&Options"_s, u"&Learn"_s, u"&Help"_s}));
}

void TestForm1::onlyFinishedGamesAreRecorded_data()
{
    QTest::addColumn<QString>("before"); // what happens to a first, abandoned game
    QTest::newRow("a game finished at once") << QString();
    QTest::newRow("Reset mid-game") << "mnurestart";
    QTest::newRow("Start during a game") << "mnustart";
}

void TestForm1::onlyFinishedGamesAreRecorded()
{
    QFETCH(QString, before);
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [] {
        if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog->objectName() == QLatin1String("Form2"))
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    answer.start(20);
    window->clock.now = 500;
    if (!before.isEmpty()) {
        startGame();
        clickBook(0);
        clickBook(7);
        window->clock.now = 600;
        action(form, qPrintable(before))->trigger();
        if (before == QLatin1String("mnurestart"))
            action(form, "mnustart")->trigger();
    } else {
        startGame();
    }
    // A wrong click while Genesis is due, another on a book already in place, and the clicks
    // of book-information mode, which are no part of the game.
    window->clock.now += 2;
    clickBook(30);
    clickBook(0);
    window->clock.now += 1.5;
    action(form, "mnuBookInfo")->trigger();
    clickBook(5);
    action(form, "mnuBookInfo")->trigger();
    clickBook(0);
    for (int i = 1; i < Books::count; ++i) {
        window->clock.now += 0.5;
        clickBook(i);
    }
    answer.stop();
    // After the finish a click is no part of the game either.
    clickBook(3);

    TestSupport::SideConnection side(window->folder.file(QStringLiteral("highscores.mdb")));
    QCOMPARE(side.select(QStringLiteral("SELECT seconds, wrong_clicks FROM games")), (QList<QVariantList>{{36.0, 2}}));
    const QList<QVariantList> clicks = side.select(QStringLiteral("SELECT seconds, due, clicked FROM clicks ORDER BY game, n"));
    QCOMPARE(clicks.size(), 68);
    QCOMPARE(clicks.at(0), (QVariantList{2.0, 0, 30}));
    QCOMPARE(clicks.at(1), (QVariantList{2.0, 0, 0}));
    QCOMPARE(clicks.at(2), (QVariantList{3.5, 1, 0}));
    QCOMPARE(clicks.at(3), (QVariantList{4.0, 1, 1}));
    QCOMPARE(clicks.at(67), (QVariantList{36.0, 65, 65}));
}

void TestForm1::resetBeforeAnyGameChangesNothing()
{
    action(form, "mnurestart")->trigger();
    QVERIFY(allOnCanonicalPlaces(form));
    QVERIFY(!form->game().active());
    clickBook(0);
    QCOMPARE(placeOf(form, 0), Books::canonicalPlace(0));
}

void TestForm1::bookInfoCheckMarkToggles()
{
    QAction* bookInfo = action(form, "mnuBookInfo");
    bookInfo->trigger();
    QVERIFY(bookInfo->isChecked());
    action(form, "mnurestart")->trigger();
    QVERIFY(bookInfo->isChecked());
    bookInfo->trigger();
    QVERIFY(!bookInfo->isChecked());
}

void TestForm1::aboutOpensOnce()
{
    action(form, "mnuAbout")->trigger();
    action(form, "mnuAbout")->trigger();
    QCOMPARE(openSplashWindows().size(), 1);
    QCOMPARE(openSplashWindows().first()->size(), Twips::size(4905, 6285));
}

void TestForm1::aboutClosesOnKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("closes");

    // The texts are the ones X11 gives these keys.
    QTest::newRow("space bar") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << " " << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "\r" << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "\r" << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << "\x1b" << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << "\b" << true;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers() << "\t" << true;
    QTest::newRow("letter") << int(Qt::Key_Q) << Qt::KeyboardModifiers() << "q" << true;
    QTest::newRow("capital letter") << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Q" << true;
    QTest::newRow("digit") << int(Qt::Key_7) << Qt::KeyboardModifiers() << "7" << true;
    QTest::newRow("Ctrl+letter") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x03" << true;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers() << "\x7f" << false;
    QTest::newRow("Alt+letter") << int(Qt::Key_F) << Qt::KeyboardModifiers(Qt::AltModifier) << "f" << false;
    QTest::newRow("Meta+letter") << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::MetaModifier) << "e" << false;
    QTest::newRow("Ctrl+digit") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::ControlModifier) << "5" << false;
    QTest::newRow("arrow key") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << "" << false;
    QTest::newRow("function key") << int(Qt::Key_F1) << Qt::KeyboardModifiers() << "" << false;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "" << false;
}

void TestForm1::aboutClosesOnKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, closes);
    action(form, "mnuAbout")->trigger();
    QPointer<frmSplash> about = openSplashWindows().value(0);
    QVERIFY(about);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(about, &press);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(about.isNull(), closes);
}

void TestForm1::aboutClosesOnAClickOnItsPicture()
{
    action(form, "mnuAbout")->trigger();
    QPointer<frmSplash> about = openSplashWindows().value(0);
    QVERIFY(about);
    // The labels take no click.
    auto* version = about->findChildren<QLabel*>().last();
    QTest::mouseClick(version, Qt::LeftButton);
    QVERIFY(about->isVisible());
    QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("Picture1")), Qt::LeftButton, {}, QPoint(100, 200));
    QTRY_VERIFY(about.isNull());
}

void TestForm1::aboutOutlivesTheMainWindow()
{
    action(form, "mnuAbout")->trigger();
    QPointer<frmSplash> about = openSplashWindows().value(0);
    action(form, "mnuExit")->trigger();
    QTRY_VERIFY(form.isNull());
    QVERIFY(about && about->isVisible());
    // It keeps the program alive on its own (the program's end is checked in a real process).
    QVERIFY(about->testAttribute(Qt::WA_QuitOnClose));
}

void TestForm1::startShufflesThePlaces()
{
    startGame();
    QList<Books::Place> places;
    int moved = 0;
    for (int i = 0; i < Books::count; ++i) {
        const Books::Place place = placeOf(form, i);
        QVERIFY(!places.contains(place));
        places.append(place);
        moved += place != Books::canonicalPlace(i);
    }
    for (int i = 0; i < Books::count; ++i)
        QVERIFY(places.contains(Books::canonicalPlace(i)));
    QVERIFY(moved > 40);
    QVERIFY(form->game().active());
    QVERIFY(form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
}

void TestForm1::startSwapsPlacesWithTheDrawnPartner()
{
    // Books 0 to 64 each draw book 65; book 65 draws itself once, then book 0.
    std::vector<float> draws(66, 0.999f);
    draws.push_back(0.f);
    std::size_t next = 0;
    RandomSource::setSource([&] { return draws.at(next++); });
    startGame();
    QCOMPARE(next, draws.size());

    QList<Books::Place> expected;
    for (int i = 0; i < Books::count; ++i)
        expected.append(Books::canonicalPlace(i));
    for (int i = 0; i < 65; ++i)
        std::swap(expected[i], expected[65]);
    std::swap(expected[65], expected[0]);
    for (int i = 0; i < Books::count; ++i)
        QCOMPARE(placeOf(form, i), expected[i]);
}

void TestForm1::startClearsBookInfoAndRestartsAGame()
{
    action(form, "mnuBookInfo")->trigger();
    startGame();
    QVERIFY(!action(form, "mnuBookInfo")->isChecked());
    clickBook(0);
    clickBook(1);
    QCOMPARE(placeOf(form, 1), Books::answerSlot(1));
    window->clock.now = 50000;
    QTest::keyClick(form, Qt::Key_F2);
    QVERIFY(placeOf(form, 0) != Books::answerSlot(0));
    QVERIFY(placeOf(form, 1) != Books::answerSlot(1));
    clickBook(1);
    QVERIFY(placeOf(form, 1) != Books::answerSlot(1));
    clickBook(0);
    QCOMPARE(placeOf(form, 0), Books::answerSlot(0));
}

void TestForm1::correctClickSlidesTheBook()
{
    startGame();
    clickBook(0);
    QCOMPARE(placeOf(form, 0), Books::answerSlot(0));
    QCOMPARE(bookButton(form, 0)->pos(), Twips::point(0, 3100));
    QCOMPARE(bookButton(form, 0)->size(), Twips::size(1575, 255));
}

void TestForm1::clicksThatDoNothing_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("book");

    QTest::newRow("idle, the first book") << "idle" << 0;
    QTest::newRow("playing, a wrong book") << "playing" << 5;
    QTest::newRow("playing, a placed book") << "playing" << 0;
    QTest::newRow("after Reset") << "reset" << 2;
}

void TestForm1::clicksThatDoNothing()
{
    QFETCH(QString, state);
    QFETCH(int, book);
    if (state != QLatin1String("idle")) {
        startGame();
        clickBook(0);
        clickBook(1);
    }
    if (state == QLatin1String("reset"))
        action(form, "mnurestart")->trigger();
    QList<Books::Place> before;
    for (int i = 0; i < Books::count; ++i)
        before.append(placeOf(form, i));
    clickBook(book);
    for (int i = 0; i < Books::count; ++i)
        QCOMPARE(placeOf(form, i), before[i]);
    if (state == QLatin1String("playing")) {
        // The book due is still the third.
        clickBook(2);
        QCOMPARE(placeOf(form, 2), Books::answerSlot(2));
    }
}

void TestForm1::bookInfoClickOpensAViewerAndKeepsTheBookDue()
{
    startGame();
    action(form, "mnuBookInfo")->trigger();
    const Books::Place before = placeOf(form, 0);
    clickBook(0);
    clickBook(0);
    QCOMPARE(placeOf(form, 0), before);
    QCOMPARE(TestSupport::viewedBook(), QStringLiteral("Genesis"));
    int viewers = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        viewers += widget->isVisible() && widget->windowTitle() == QLatin1String("Genesis");
    QCOMPARE(viewers, 2);
    action(form, "mnuBookInfo")->trigger();
    clickBook(0);
    QCOMPARE(placeOf(form, 0), Books::answerSlot(0));
}

void TestForm1::clockLabelTicks()
{
    auto* label = form->findChild<QLabel*>(QStringLiteral("Label1"));
    window->clock.now = 1000;
    startGame();
    window->clock.now = 1065.75;
    QTRY_COMPARE(label->text(), QStringLiteral("01:05:75"));
    QCOMPARE(form->game().elapsed(), 65.75f);
}

void TestForm1::resetStopsTheClockAndKeepsTheText()
{
    auto* label = form->findChild<QLabel*>(QStringLiteral("Label1"));
    window->clock.now = 1000;
    startGame();
    window->clock.now = 1009.5;
    QTRY_COMPARE(label->text(), QStringLiteral("00:09:50"));
    action(form, "mnurestart")->trigger();
    window->clock.now = 1100;
    // No tick is left to come: the clock's timer is stopped and every event handled.
    QVERIFY(!form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QCoreApplication::processEvents();
    QCOMPARE(label->text(), QStringLiteral("00:09:50"));
    QVERIFY(allOnCanonicalPlaces(form));
}

void TestForm1::wholeGameIsStored_data()
{
    QTest::addColumn<int>("zoomSteps");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("client"); // empty: the design's restored window

    QTest::newRow("at actual size") << 0 << 1.0 << QSize();
    QTest::newRow("at 200 %, zoomed by Ctrl+=") << 3 << 2.0 << QSize(1920, 1055);
}

void TestForm1::wholeGameIsStored()
{
    QFETCH(int, zoomSteps);
    QFETCH(double, scale);
    QFETCH(QSize, client);
    if (client.isValid())
        resizeClient(client);
    for (int step = 0; step < zoomSteps; ++step)
        QTest::keyClick(form, Qt::Key_Equal, Qt::ControlModifier);
    QVERIFY(boardAt(form, scale));
    window->clock.now = 2000;
    startGame();
    window->clock.now = 2065.75;
    // The name dialog opens inside the last click; answer it as a player would.
    bool answered = false;
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto* dialog = QApplication::activeModalWidget(); dialog && dialog->objectName() == QLatin1String("Form2")) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
            QTest::keyClicks(name, QStringLiteral("O'Brien; DROP TABLE highscores"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            answered = true;
        }
    });
    answer.start();
    for (int i = 0; i < Books::count; ++i)
        clickBook(i);
    answer.stop();
    QVERIFY(answered);
    for (int i = 0; i < Books::count; ++i)
        QCOMPARE(placeOf(form, i), Books::answerSlot(i));
    QVERIFY(boardAt(form, scale));
    QVERIFY(form->game().active());
    QCOMPARE(form->game().elapsed(), 65.75f);
    QVERIFY(!form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());

    QWidget* scores = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("HighScores") && widget->isVisible())
            scores = widget;
    QVERIFY(scores);
    QCOMPARE(scores->windowTitle(), QStringLiteral("You completed the game in 01:05:75"));
    QCOMPARE(scores->findChild<QLabel*>(QStringLiteral("Label1(0)"))->accessibleName(),
             QStringLiteral("Place 1: O'Brien; DROP TABLE highscores, 01:05:75"));

    TestSupport::SideConnection side(window->folder.file(QStringLiteral("highscores.mdb")));
    QCOMPARE(side.select(QStringLiteral("SELECT Name, score FROM highscores")),
             (QList<QVariantList>{{QStringLiteral("O'Brien; DROP TABLE highscores"), QStringLiteral("01:05:75")}}));

    // After the finish nothing moves until Start.
    clickBook(0);
    QCOMPARE(placeOf(form, 0), Books::answerSlot(0));
}

void TestForm1::gameAcrossMidnight()
{
    window->clock.now = 86390;
    startGame();
    for (int i = 0; i < 65; ++i)
        clickBook(i);
    window->clock.now = 86405.5;
    QTimer::singleShot(0, this, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    clickBook(65);
    QCOMPARE(form->game().elapsed(), 15.5f);
}

void TestForm1::scoresLookedAtDuringTheGameStillRankIt()
{
    window->clock.now = 3000;
    startGame();
    // The list opened from the menu during the game, and left open behind the board.
    action(form, "mnushowscores")->trigger();
    for (int i = 0; i < 65; ++i)
        clickBook(i);
    window->clock.now = 3042;
    bool asked = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog->objectName() == QLatin1String("Form2")) {
            asked = true;
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        }
    });
    answer.start(20);
    clickBook(65);
    answer.stop();
    QVERIFY(asked);
    QWidget* scores = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("HighScores") && widget->isVisible())
            scores = widget;
    QVERIFY(scores);
    QCOMPARE(scores->windowTitle(), QStringLiteral("You completed the game in 00:42:00"));
    QCOMPARE(scores->findChild<QLabel*>(QStringLiteral("Label2(0)"))->text(), QStringLiteral("00:42:00"));
}

void TestForm1::keyboardFocusFollowsTheBoard()
{
    startGame();
    clickBook(0);
    // From the top-left place, Tab walks the buttons column by column, top to bottom.
    QList<BookButton*> order;
    QWidget* widget = bookButton(form, 0);
    for (int n = 0; n < Books::count; ++n) {
        widget = widget->nextInFocusChain();
        while (!qobject_cast<BookButton*>(widget))
            widget = widget->nextInFocusChain();
        order.append(static_cast<BookButton*>(widget));
    }
    auto before = [](const BookButton* a, const BookButton* b) {
        return a->place().left != b->place().left ? a->place().left < b->place().left : a->place().top < b->place().top;
    };
    int descents = 0;
    for (qsizetype i = 1; i < order.size(); ++i)
        descents += !before(order[i - 1], order[i]);
    // A cycle through all 66 has exactly one wrap from the last place back to the first.
    QCOMPARE(descents, 1);
}

void TestForm1::screenReaderNames()
{
    auto nameOf = [](QObject* object) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    for (int i = 0; i < Books::count; ++i)
        QCOMPARE(nameOf(bookButton(form, i)), Books::fullName(i));
    QCOMPARE(nameOf(form->findChild<QLabel*>(QStringLiteral("Label1"))), QStringLiteral("Game time"));

    action(form, "mnuBookInfo")->trigger();
    clickBook(21);
    QWidget* viewer = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == QLatin1String("S of Solomon"))
            viewer = widget;
    QVERIFY(viewer);
    QCOMPARE(nameOf(viewer->findChild<QWidget*>(QStringLiteral("Command1"))), QStringLiteral("Scroll up"));
    QCOMPARE(nameOf(viewer->findChild<QWidget*>(QStringLiteral("Command2"))), QStringLiteral("Scroll down"));
}

void TestForm1::spacePressesTheFocusedBook()
{
    startGame();
    QApplication::setActiveWindow(form);
    bookButton(form, 0)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(bookButton(form, 0)->hasFocus());
    QTest::keyClick(bookButton(form, 0), Qt::Key_Space);
    QCOMPARE(placeOf(form, 0), Books::answerSlot(0));
}

void TestForm1::noBookHasTheFocusUntilTab_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("start-up") << QString();
    QTest::newRow("Start") << QStringLiteral("mnustart");
    QTest::newRow("Reset during a game") << QStringLiteral("mnurestart");
}

void TestForm1::noBookHasTheFocusUntilTab()
{
    QFETCH(QString, command);
    QApplication::setActiveWindow(form);
    QTRY_VERIFY(form->isActiveWindow());
    if (!command.isEmpty()) {
        startGame();
        clickBook(0);
        // A book focused during the game must not keep the focus either.
        bookButton(form, 5)->setFocus(Qt::TabFocusReason);
        action(form, qPrintable(command))->trigger();
    }
    QVERIFY(!qobject_cast<BookButton*>(QApplication::focusWidget()));
    const Books::Place before = placeOf(form, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(placeOf(form, 0), before);

    // The first Tab goes to the book on the top-left place of the board.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* focused = qobject_cast<BookButton*>(QApplication::focusWidget());
    QVERIFY(focused);
    QCOMPARE(focused->place(), (Books::Place{0, 0}));
}

void TestForm1::focusedBookIsPlainOnEveryMarble()
{
    // Each of the ten marbles, focused and not: the caption's pixels must differ plainly.
    for (int book : {0, 5, 14, 17, 22, 27, 39, 44, 57, 65}) {
        BookButton* button = bookButton(form, book);
        const QImage plain = button->grab().toImage();
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        const QImage focused = button->grab().toImage();
        int changed = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                const QColor a = plain.pixelColor(x, y);
                const QColor b = focused.pixelColor(x, y);
                changed += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 200;
            }
        // At least a sixth of the face changes strongly.
        QVERIFY2(changed * 6 >= plain.width() * plain.height(), qPrintable(Books::name(book)));
    }
}

void TestForm1::clockShowsTheStoredTimeAtTheFinish()
{
    auto* label = form->findChild<QLabel*>(QStringLiteral("Label1"));
    window->clock.now = 4000;
    startGame();
    window->clock.now = 4032.5;
    QTRY_COMPARE(label->text(), QStringLiteral("00:32:50"));
    for (int i = 0; i < 65; ++i)
        clickBook(i);
    // The finish reads the clock once more; the board, the caption and the table agree on it.
    window->clock.now = 4032.75;
    QString labelDuringTheDialog;
    answerNameDialog([&](QWidget* dialog) {
        labelDuringTheDialog = label->text();
        dialog->close();
    });
    clickBook(65);
    QCOMPARE(labelDuringTheDialog, QStringLiteral("00:32:75"));
    QCOMPARE(label->text(), timeText(form->game().elapsed()));
    QCOMPARE(label->accessibleDescription(), spokenTime(form->game().elapsed()));
    QCOMPARE(openScores()->windowTitle(), QStringLiteral("You completed the game in ") + label->text());
    // Reset keeps it.
    action(form, "mnurestart")->trigger();
    QCOMPARE(label->text(), labelDuringTheDialog);
}

void TestForm1::startFromAFinishedGame()
{
    auto* label = form->findChild<QLabel*>(QStringLiteral("Label1"));
    window->clock.now = 6000;
    startGame();
    answerNameDialog([](QWidget* dialog) { dialog->close(); });
    window->clock.now = 6030;
    for (int i = 0; i < Books::count; ++i)
        clickBook(i);
    QCOMPARE(placeOf(form, 65), Books::answerSlot(65));

    // A new game: every book back in the start grid, shuffled from the canonical places, the
    // clock from a fresh reading and Genesis due again.
    window->clock.now = 7000;
    action(form, "mnustart")->trigger();
    QSet<std::pair<float, float>> places;
    for (int i = 0; i < Books::count; ++i) {
        const Books::Place place = placeOf(form, i);
        QVERIFY2(place.top < Books::answerTop, qPrintable(Books::name(i)));
        places.insert({place.left, place.top});
    }
    QCOMPARE(places.size(), Books::count);
    QVERIFY(!allOnCanonicalPlaces(form));
    window->clock.now = 7002.5;
    QTRY_COMPARE(label->text(), QStringLiteral("00:02:50"));
    clickBook(1);
    QVERIFY(placeOf(form, 1).top < Books::answerTop);
}

void TestForm1::practiseMenu()
{
    const QList<QAction*> learn = form->findChild<QMenu*>(QStringLiteral("mnuLearn"))->actions();
    QStringList captions;
    for (QAction* entry : learn)
        captions.append(entry->isSeparator() ? QStringLiteral("-") : entry->text());
    QCOMPARE(captions, (QStringList{u"&Review Last Game"_s, u"Review &History..."_s, u"-"_s, u"Practise &Section"_s,
                                    u"Practise What Is &Due"_s, u"Practise My &Weak Spots"_s, u"&Progress"_s, u"&Calls"_s, u"-"_s, u"Pl&ayer"_s,
                                    u"All Pla&yers..."_s, u"-"_s, u"&Join a Class..."_s, u"&Leave Class"_s, u"Class Pro&gress..."_s}));
    QStringList sections;
    for (QAction* entry : form->findChild<QMenu*>(QStringLiteral("mnuPractise"))->actions())
        sections.append(entry->text());
    QCOMPARE(sections, (QStringList{u"Law"_s, u"History"_s, u"After the Exile"_s, u"Poetry and Wisdom"_s, u"Major Prophets"_s,
                                    u"Minor Prophets"_s, u"Gospels and Acts"_s, u"Paul's Letters"_s, u"Other Letters"_s, u"Revelation"_s}));
}

void TestForm1::sectionDrill_data()
{
    QTest::addColumn<int>("section");
    QTest::newRow("Law") << 0;
    QTest::newRow("Minor Prophets") << 5;
    QTest::newRow("Revelation, from Jude") << 9;
}

// A section's drill plays the section from the book before it, so that the step into it is
// practised too; the board's first section starts at its first book.
void TestForm1::sectionDrill()
{
    QFETCH(int, section);
    const Catalogue& catalogue = Catalogue::designed();
    const Practice::Range range{std::max(catalogue.firstBook(section) - 1, 0), catalogue.lastBook(section)};
    window->clock.now = 3000;
    window->clock.stepPerReading = 0;
    action(form, qPrintable(QStringLiteral("mnuPractiseSection(%1)").arg(section)))->trigger();
    QCOMPARE(form->windowTitle(), QStringLiteral("Quillery: practising %1").arg(Sections::name(section)));
    QVERIFY(form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QList<Books::Place> rangePlaces;
    for (int i = 0; i < Books::count; ++i) {
        QCOMPARE(bookButton(form, i)->isEnabled(), range.contains(i));
        if (range.contains(i))
            rangePlaces.append(placeOf(form, i));
        else
            QCOMPARE(placeOf(form, i), Books::canonicalPlace(i));
    }
    for (int i = range.first; i <= range.last; ++i)
        QVERIFY(rangePlaces.contains(Books::canonicalPlace(i)));

    // A book off the range cannot be clicked; a book of it that is not due does nothing.
    clickBook(range.first == 0 ? 40 : 0);
    if (range.size() > 1) {
        window->clock.now += 1;
        clickBook(range.last);
        QCOMPARE(placeOf(form, range.last) == Books::answerSlot(range.last), false);
    }
    for (int i = range.first; i <= range.last; ++i) {
        window->clock.now += 2;
        clickBook(i);
        QCOMPARE(placeOf(form, i), Books::answerSlot(i));
    }
    const float seconds = float(window->clock.now - 3000);
    QVERIFY(!form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QCOMPARE(form->game().elapsed(), seconds);
    QCOMPARE(form->windowTitle(), QStringLiteral("Quillery"));
    // Never ranked: no name dialog, no score window, the drill's review instead.
    QVERIFY(!visibleWindow(QStringLiteral("HighScores")));
    QVERIFY(!visibleWindow(QStringLiteral("Form2")));
    QWidget* review = visibleWindow(QStringLiteral("Review"));
    QVERIFY(review);
    QVERIFY2(review->windowTitle().startsWith(QStringLiteral("Review: Practice of %1, ").arg(Sections::name(section))),
             qPrintable(review->windowTitle()));

    TestSupport::SideConnection side(window->folder.file(QStringLiteral("highscores.mdb")));
    QCOMPARE(side.select(QStringLiteral("SELECT kind, first_book, last_book, seconds, wrong_clicks FROM games")),
             (QList<QVariantList>{{1, range.first, range.last, double(seconds), range.size() > 1 ? 1 : 0}}));
    QCOMPARE(side.select(QStringLiteral("SELECT count(*) FROM highscores")), (QList<QVariantList>{{0}}));
    // The wrong click came while the first book was due: where that is the book before the
    // section, its own section was missed as well.
    QList<QVariantList> missed{{section}};
    if (catalogue.section(range.first) != section)
        missed.prepend({catalogue.section(range.first)});
    QCOMPARE(side.select(QStringLiteral("SELECT section FROM schedule ORDER BY section")), missed);
    // Every step of the drill is reviewed, the one into the section included.
    QCOMPARE(side.select(QStringLiteral("SELECT min(step), max(step), count(*) FROM steps")),
             (QList<QVariantList>{{range.first, range.last - 1, range.size() - 1}}));
}

void TestForm1::startAndResetEndADrill_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Start") << "mnustart";
    QTest::newRow("Reset") << "mnurestart";
}

void TestForm1::startAndResetEndADrill()
{
    QFETCH(QString, command);
    window->clock.stepPerReading = 0;
    action(form, "mnuPractiseSection(7)")->trigger();
    clickBook(44);
    action(form, qPrintable(command))->trigger();
    QCOMPARE(form->windowTitle(), QStringLiteral("Quillery"));
    for (int i = 0; i < Books::count; ++i)
        QVERIFY(bookButton(form, i)->isEnabled());
    if (command == QLatin1String("mnurestart")) {
        QVERIFY(allOnCanonicalPlaces(form));
        QVERIFY(!form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
        return;
    }
    // A whole game: Genesis is due again, and Romans has left its answer slot.
    QVERIFY(placeOf(form, 44) != Books::answerSlot(44));
    clickBook(0);
    QCOMPARE(placeOf(form, 0), Books::answerSlot(0));
}

void TestForm1::pauseStopsTheClockAndHidesTheBooks_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("P") << int(Qt::Key_P);
    QTest::newRow("the Pause key") << int(Qt::Key_Pause);
}

// A paused game can neither be timed nor studied; resumed, it is timed without the pause.
void TestForm1::pauseStopsTheClockAndHidesTheBooks()
{
    QFETCH(int, key);
    const QList<QAction*> game = form->findChild<QMenu*>(QStringLiteral("mnugame"))->actions();
    QCOMPARE(game.size(), 5);
    QVERIFY(game.at(3)->isSeparator());
    QCOMPARE(game.at(4), action(form, "mnuPause"));
    QCOMPARE(action(form, "mnuPause")->text(), QStringLiteral("&Pause"));

    auto* label = form->findChild<QLabel*>(QStringLiteral("Label1"));
    auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
    window->clock.now = 1000;
    startGame();
    window->clock.now = 1002;
    clickBook(0);
    window->clock.now = 1004;
    form->Timer1_Timer();
    QTest::keyClick(form, Qt::Key(key));
    QVERIFY(!timer->isActive());
    QCOMPARE(label->text(), QStringLiteral("00:04:00"));
    QCOMPARE(action(form, "mnuPause")->text(), QStringLiteral("Res&ume"));
    for (int i = 0; i < Books::count; ++i)
        QVERIFY2(!bookButton(form, i)->isVisible(), qPrintable(QString::number(i)));

    window->clock.now = 1064;
    QTest::keyClick(form, Qt::Key(key));
    QVERIFY(timer->isActive());
    QCOMPARE(action(form, "mnuPause")->text(), QStringLiteral("&Pause"));
    for (int i = 0; i < Books::count; ++i)
        QVERIFY(bookButton(form, i)->isVisible());
    QCOMPARE(placeOf(form, 0), Books::answerSlot(0));
    window->clock.now = 1065;
    form->Timer1_Timer();
    QCOMPARE(label->text(), QStringLiteral("00:05:00"));
    clickBook(1);
    QCOMPARE(placeOf(form, 1), Books::answerSlot(1));
}

void TestForm1::resetEndsAPause()
{
    // Before a game there is nothing to pause.
    action(form, "mnuPause")->trigger();
    QCOMPARE(action(form, "mnuPause")->text(), QStringLiteral("&Pause"));
    QVERIFY(bookButton(form, 0)->isVisible());

    window->clock.now = 1000;
    startGame();
    window->clock.now = 1003;
    form->Timer1_Timer();
    action(form, "mnuPause")->trigger();
    action(form, "mnurestart")->trigger();
    // Reset as designed: the books on their places, the clock off with the last time shown.
    QVERIFY(allOnCanonicalPlaces(form));
    for (int i = 0; i < Books::count; ++i)
        QVERIFY(bookButton(form, i)->isVisible());
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("00:03:00"));
    QVERIFY(!form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QCOMPARE(action(form, "mnuPause")->text(), QStringLiteral("&Pause"));
    clickBook(0);
    QCOMPARE(placeOf(form, 0), Books::canonicalPlace(0));
}

// A P typed on the board or on a book is part of a book's name (Philippians), never Pause.
void TestForm1::aLetterTypedOnTheBoardIsNoShortcut()
{
    startGame();
    // Through the window, as the keyboard reaches it: the focused widget is asked first.
    QTRY_COMPARE(QApplication::focusWidget(), form->findChild<Board*>());
    QTest::keyClick(form->windowHandle(), Qt::Key_P);
    QTRY_VERIFY(qobject_cast<BookButton*>(QApplication::focusWidget()));
    QTest::keyClick(form->windowHandle(), Qt::Key_P);
    QCOMPARE(action(form, "mnuPause")->text(), QStringLiteral("&Pause"));
    QVERIFY(form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QVERIFY(bookButton(form, 1)->isVisible());
}

void TestForm1::practiseAsksBeforeItEndsAGame_data()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("a game, answered No: it goes on") << true << QMessageBox::No;
    QTest::newRow("a game, answered Yes: the drill") << true << QMessageBox::Yes;
    QTest::newRow("no game: nothing asked") << false << QMessageBox::NoButton;
}

// Practise Section resets the board as a change of Bible does, and asks as it does.
void TestForm1::practiseAsksBeforeItEndsAGame()
{
    QFETCH(bool, playing);
    QFETCH(QMessageBox::StandardButton, answer);
    window->clock.stepPerReading = 0;
    if (playing) {
        startGame();
        clickBook(0);
    }
    QString asked;
    QTimer::singleShot(0, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = box->text();
            box->button(answer)->click();
        }
    });
    action(form, "mnuPractiseSection(7)")->trigger();
    QCOMPARE(asked.isEmpty(), !playing);
    if (playing)
        QVERIFY2(asked.startsWith(QLatin1String("A game is being played.")) && asked.endsWith(QLatin1String("reset the board?")),
                 qPrintable(asked));
    if (answer == QMessageBox::No) {
        QCOMPARE(form->windowTitle(), QStringLiteral("Quillery"));
        QCOMPARE(placeOf(form, 0), Books::answerSlot(0));
        clickBook(1);
        QCOMPARE(placeOf(form, 1), Books::answerSlot(1));
        return;
    }
    QCOMPARE(form->windowTitle(), QStringLiteral("Quillery: practising %1").arg(Sections::name(7)));
    QVERIFY(!bookButton(form, 0)->isEnabled());
}

void TestForm1::screenReaderHearsTheTime()
{
    auto* label = form->findChild<QLabel*>(QStringLiteral("Label1"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    QVERIFY(accessible);
    window->clock.now = 5000;
    startGame();
    window->clock.now = 5065.75;
    QTRY_COMPARE(label->text(), QStringLiteral("01:05:75"));
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Game time"));
    QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("1 minute 5 seconds"));
}

void TestForm1::zoomInTheMiddleOfAGame_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<double>("scale");   // 0: the fit of the window
    QTest::addColumn<QSize>("client");   // empty: the design's restored window
    QTest::addColumn<QSize>("shrunkTo"); // empty: the window keeps its size

    const QSize large(1000, 675);
    QTest::newRow("Zoom In") << QStringList{u"mnuZoomIn"_s} << 1.25 << large << QSize();
    QTest::newRow("Zoom In twice, then Out") << QStringList{u"mnuZoomIn"_s, u"mnuZoomIn"_s, u"mnuZoomOut"_s} << 1.25 << large << QSize();
    QTest::newRow("Zoom Out at actual size") << QStringList{u"mnuZoomOut"_s} << 1.0 << QSize() << QSize();
    QTest::newRow("Actual Size after Zoom In") << QStringList{u"mnuZoomIn"_s, u"mnuActualSize"_s} << 1.0 << large << QSize();
    QTest::newRow("Fit Board to Window") << QStringList{u"mnuFitBoard"_s} << 0.0 << QSize() << QSize();
    QTest::newRow("200 %, the window made smaller: 150 %")
        << QStringList{u"mnuZoomIn"_s, u"mnuZoomIn"_s, u"mnuZoomIn"_s} << 1.5 << QSize(1920, 1055) << large;
}

void TestForm1::zoomInTheMiddleOfAGame()
{
    QFETCH(QStringList, commands);
    QFETCH(double, scale);
    QFETCH(QSize, client);
    QFETCH(QSize, shrunkTo);
    if (client.isValid())
        resizeClient(client);
    auto* label = form->findChild<QLabel*>(QStringLiteral("Label1"));
    window->clock.now = 4000;
    startGame();
    for (int i = 0; i < 3; ++i)
        clickBook(i);
    window->clock.now = 4012.5;
    QTRY_COMPARE(label->text(), QStringLiteral("00:12:50"));
    action(form, "mnuBookInfo")->trigger();
    QApplication::setActiveWindow(form);
    bookButton(form, 40)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(bookButton(form, 40)->hasFocus());
    QList<Books::Place> before;
    for (int i = 0; i < Books::count; ++i)
        before.append(placeOf(form, i));

    for (const QString& command : commands)
        action(form, qPrintable(command))->trigger();
    if (shrunkTo.isValid())
        resizeClient(shrunkTo);
    QVERIFY(boardAt(form, scale > 0 ? scale : Zoom::fitScale(form->centralWidget()->size())));
    for (int i = 0; i < Books::count; ++i)
        QCOMPARE(placeOf(form, i), before[i]);
    QVERIFY(bookButton(form, 40)->hasFocus());
    QVERIFY(action(form, "mnuBookInfo")->isChecked());
    QVERIFY(form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QCOMPARE(label->text(), QStringLiteral("00:12:50"));
    window->clock.now = 4020;
    QTRY_COMPARE(label->text(), QStringLiteral("00:20:00"));

    // The fourth book is still the one due.
    action(form, "mnuBookInfo")->trigger();
    clickBook(5);
    QCOMPARE(placeOf(form, 5), before[5]);
    clickBook(3);
    QCOMPARE(placeOf(form, 3), Books::answerSlot(3));
    QVERIFY(boardAt(form, scale > 0 ? scale : Zoom::fitScale(form->centralWidget()->size())));
}

void TestForm1::fitFollowsTheWindow()
{
    QAction* fit = action(form, "mnuFitBoard");
    QWidget* board = form->centralWidget();
    form->resize(1000, 700);
    QTRY_COMPARE(form->width(), 1000);
    fit->trigger();
    QVERIFY(fit->isChecked());
    QVERIFY(boardAt(form, Zoom::fitScale(board->size())));
    QVERIFY(Zoom::fitScale(board->size()) > 1.5);

    // Smaller than the board at actual size: the fit goes below 100 %.
    form->resize(400, 300);
    QTRY_VERIFY(boardAt(form, Zoom::fitScale(board->size())));
    const double fitted = Zoom::fitScale(board->size());
    QVERIFY(fitted < 1.0);
    fit->trigger();
    QVERIFY(!fit->isChecked());
    QVERIFY(boardAt(form, fitted));

    // A zoom step takes the mark off, and the board no longer follows the window.
    fit->trigger();
    action(form, "mnuZoomIn")->trigger();
    QVERIFY(!fit->isChecked());
    QVERIFY(boardAt(form, 1.0));
    form->resize(900, 600);
    QTRY_COMPARE(form->width(), 900);
    QVERIFY(boardAt(form, 1.0));
    QTest::keyClick(form, Qt::Key_Equal, Qt::ControlModifier);
    QVERIFY(boardAt(form, 1.25));
    QTest::keyClick(form, Qt::Key_0, Qt::ControlModifier);
    QVERIFY(allOnCanonicalPlaces(form) && boardAt(form, 1.0));
}

void TestForm1::zoomInStopsWhereTheBoardFits_data()
{
    QTest::addColumn<QSize>("client"); // empty: the design's restored window
    QTest::addColumn<double>("largest");

    // The board is 630 x 410.67 pixels at 100 %, 1260 x 821.33 at 200 %.
    QTest::newRow("the design's restored window: 100 % only") << QSize() << 1.0;
    QTest::newRow("1000 x 675") << QSize(1000, 675) << 1.5;
    QTest::newRow("just the board at 200 %") << QSize(1260, 821) << 2.0;
    QTest::newRow("a pixel too low for 200 %") << QSize(1260, 820) << 1.5;
    QTest::newRow("maximized on 1920 x 1080 under a menu bar") << QSize(1920, 1055) << 2.5;
}

void TestForm1::zoomInStopsWhereTheBoardFits()
{
    QFETCH(QSize, client);
    QFETCH(double, largest);
    if (client.isValid())
        resizeClient(client);
    QAction* zoomIn = action(form, "mnuZoomIn");
    QCOMPARE(zoomIn->isEnabled(), largest > 1.0);
    // More presses than there are steps, by both keys: the last ones do nothing.
    for (const QKeyCombination key : {Qt::Key_Equal, Qt::Key_Plus, Qt::Key_Equal, Qt::Key_Plus, Qt::Key_Equal,
                                      Qt::Key_Plus, Qt::Key_Equal, Qt::Key_Plus})
        QTest::keyClick(form, key.key(), Qt::ControlModifier);
    QVERIFY(boardAt(form, largest));
    QVERIFY(!zoomIn->isEnabled());
    zoomIn->trigger();
    QVERIFY(boardAt(form, largest));

    // Zoom Out gives Zoom In back; a larger window lets it go further.
    action(form, "mnuZoomOut")->trigger();
    QCOMPARE(zoomIn->isEnabled(), largest > 1.0);
    QTest::keyClick(form, Qt::Key_Equal, Qt::ControlModifier);
    QVERIFY(boardAt(form, largest));
    resizeClient(QSize(2600, 1700));
    QVERIFY(zoomIn->isEnabled());
    QTest::keyClick(form, Qt::Key_Equal, Qt::ControlModifier);
    QVERIFY(boardAt(form, Zoom::stepIn(largest)));
}

void TestForm1::smallerWindowRefitsTheZoom_data()
{
    QTest::addColumn<int>("zoomSteps");
    QTest::addColumn<QSize>("shrunkTo");
    QTest::addColumn<double>("refitted");

    QTest::newRow("400 %, maximized on 1920 x 1080: 250 %") << 6 << QSize(1920, 1055) << 2.5;
    QTest::newRow("250 %, the design's restored window: 100 %") << 4 << Twips::size(4680, 3195) << 1.0;
    QTest::newRow("150 %, a window it still fits: 150 %") << 2 << QSize(1000, 675) << 1.5;
    QTest::newRow("100 %, a window too small for it: 100 %") << 0 << QSize(400, 250) << 1.0;
}

void TestForm1::smallerWindowRefitsTheZoom()
{
    QFETCH(int, zoomSteps);
    QFETCH(QSize, shrunkTo);
    QFETCH(double, refitted);
    resizeClient(QSize(2600, 1700));
    for (int step = 0; step < zoomSteps; ++step)
        action(form, "mnuZoomIn")->trigger();
    QVERIFY(boardAt(form, Zoom::steps[zoomSteps] / 100.0));
    resizeClient(shrunkTo);
    QVERIFY(boardAt(form, refitted));
    QVERIFY(!action(form, "mnuFitBoard")->isChecked());
    QCOMPARE(action(form, "mnuZoomIn")->isEnabled(), Zoom::largestStep(shrunkTo) > refitted);
    // Made larger again, the board stays at the refitted step.
    resizeClient(QSize(2600, 1700));
    QVERIFY(boardAt(form, refitted));
}

void TestForm1::weakSpotDrill_data()
{
    QTest::addColumn<bool>("history");
    QTest::newRow("no history: a message, nothing started") << false;
    QTest::newRow("a game with mix-ups around Obadiah") << true;
}

void TestForm1::weakSpotDrill()
{
    QFETCH(bool, history);
    if (history)
        TestSupport::storeWholeGame(window->folder.file(QStringLiteral("highscores.mdb")), firstScope, QDateTime::currentDateTime(), 70,
                                    TestSupport::playedGame({{30, 31}, {30, 31}, {33, 32}}));
    QString message;
    QTimer::singleShot(0, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    action(form, "mnuPractiseWeakSpots")->trigger();
    if (!history) {
        QVERIFY2(message.contains(QLatin1String("Finish a game or a drill first")), qPrintable(message));
        QCOMPARE(form->windowTitle(), QStringLiteral("Quillery"));
        QVERIFY(!form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
        QVERIFY(allOnCanonicalPlaces(form));
        return;
    }
    QVERIFY(message.isEmpty());
    QCOMPARE(form->windowTitle(), QStringLiteral("Quillery: practising Joel to Zephaniah"));
    for (int i = 0; i < Books::count; ++i)
        QCOMPARE(bookButton(form, i)->isEnabled(), i >= 28 && i <= 35);
}

// A drill of Judges to Colossians today: the steps before and after it were never played and
// are due, those of the drill are held until tomorrow. The drill of what is due plays the two
// runs of the due steps, each grown by the weakest steps not due up to the drill's books:
// Genesis to Acts, then Colossians to Revelations, and reviews only the last.
void TestForm1::dueDrillPlaysItsRunsOneAfterAnother()
{
    const QString file = window->folder.file(QStringLiteral("highscores.mdb"));
    const Practice::Range played{10, 50};
    const QList<Click> drill = TestSupport::drillOf(played, 1);
    QVERIFY(TestSupport::storeOf(file)->store(firstScope, QDateTime::currentDateTime(), drill.last().seconds, drill, Round::Kind::SectionDrill, played));
    window->clock.stepPerReading = 0;
    QCOMPARE(action(form, "mnuPractiseDue")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    action(form, "mnuPractiseDue")->trigger();
    QCOMPARE(form->windowTitle(), QStringLiteral("Quillery: practising Genesis to Acts"));
    for (int i = 0; i <= 43; ++i)
        clickBook(i);
    QCOMPARE(form->windowTitle(), QStringLiteral("Quillery: practising Colossians to Revelations"));
    QVERIFY(!visibleWindow(QStringLiteral("Review")));
    for (int i = 0; i < Books::count; ++i)
        QCOMPARE(bookButton(form, i)->isEnabled(), i >= 50);
    for (int i = 50; i < Books::count; ++i)
        clickBook(i);
    QCOMPARE(form->windowTitle(), QStringLiteral("Quillery"));
    QVERIFY(visibleWindow(QStringLiteral("Review")));
    TestSupport::SideConnection side(file);
    QCOMPARE(side.select(QStringLiteral("SELECT kind, first_book, last_book FROM games ORDER BY id")),
             (QList<QVariantList>{{1, 10, 50}, {1, 0, 43}, {1, 50, 65}}));

    // Nothing is due now: the next step falls due tomorrow.
    QString message;
    QTimer::singleShot(0, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    action(form, "mnuPractiseDue")->trigger();
    QCOMPARE(message, QStringLiteral("Nothing is due today; the next step falls due tomorrow. A whole game keeps every step fresh."));
}

void TestForm1::boardOfAnyLength_data()
{
    QTest::addColumn<int>("books");

    QTest::newRow("73 books") << 73;
    QTest::newRow("76 books") << 76;
    QTest::newRow("12 books") << 12;
}

// A catalogue of another length lies on the same grid of columns of 11: each book on its
// place, Tab in the order of the places, a click told by the book's index, a slide to its slot.
void TestForm1::boardOfAnyLength()
{
    QFETCH(int, books);
    QList<Catalogue::Book> list;
    for (int book = 0; book < books; ++book) {
        const QString name = QStringLiteral("Book %1").arg(book + 1);
        list.append({name, name, name, Books::pictureGroup(book % Books::count) - 1, name});
    }
    const Catalogue catalogue(list);
    Board board(catalogue, window->folder.path(), nullptr);
    board.resize(Zoom::rect(0, 0, catalogue.boardSize().width(), catalogue.boardSize().height(), 1).size());
    board.build();
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    const QList<BookButton*> buttons = board.findChildren<BookButton*>();
    QCOMPARE(buttons.size(), books);
    for (int book = 0; book < books; ++book) {
        auto* button = board.findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(book));
        QVERIFY(button);
        QCOMPARE(button->text(), list[book].caption);
        QCOMPARE(button->pos(), Twips::point(Books::canonicalPlace(book).left, Books::canonicalPlace(book).top));
        QCOMPARE(button->nextInFocusChain() == board.findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(book + 1)),
                 book + 1 < books);
    }
    QCOMPARE(board.fitScale(), Zoom::fitScale(board.size(), catalogue.boardSize()));
    QVERIFY(qAbs(board.fitScale() - 1.0) < 0.01);

    QSignalSpy clicked(&board, &Board::bookClicked);
    const int last = books - 1;
    QTest::mouseClick(board.findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(last)), Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().toInt(), last);
    board.slide(last);
    QCOMPARE(board.findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(last))->place(), Books::answerSlot(last));
}

void TestForm1::arrowKeysMoveToTheNeighbouringPlace_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    // On the start grid book i stands in column i / 11, row i % 11.
    QTest::newRow("Right: the same row, the next column") << false << 0 << int(Qt::Key_Right) << 11;
    QTest::newRow("Left") << false << 12 << int(Qt::Key_Left) << 1;
    QTest::newRow("Down") << false << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("Up") << false << 1 << int(Qt::Key_Up) << 0;
    QTest::newRow("Up at the top stays") << false << 11 << int(Qt::Key_Up) << 11;
    QTest::newRow("Left at the left edge stays") << false << 3 << int(Qt::Key_Left) << 3;
    QTest::newRow("Right at the right edge stays") << false << 65 << int(Qt::Key_Right) << 65;
    QTest::newRow("Down at the bottom of a column stays") << false << 10 << int(Qt::Key_Down) << 10;
    // Genesis and Exodus found: they stand in the answer area's first column, one above the
    // other, wherever the shuffle put them.
    QTest::newRow("Down in the answer area") << true << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("Up in the answer area") << true << 1 << int(Qt::Key_Up) << 0;
}

void TestForm1::arrowKeysMoveToTheNeighbouringPlace()
{
    QFETCH(bool, started);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    if (started) {
        startGame();
        clickBook(0);
        clickBook(1);
    }
    BookButton* start = bookButton(form, from);
    start->setFocus(Qt::TabFocusReason);
    QVERIFY(start->hasFocus());
    QTest::keyClick(start, Qt::Key(key));
    QVERIFY2(bookButton(form, to)->hasFocus(), qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()));
}

void TestForm1::wrongClicksShown_data()
{
    QTest::addColumn<bool>("shown");

    QTest::newRow("as designed: silent") << false;
    QTest::newRow("Show Wrong Clicks: a red flash") << true;
}

void TestForm1::wrongClicksShown()
{
    QFETCH(bool, shown);
    QAction* item = action(form, "mnuShowWrongClicks");
    QVERIFY(item && item->isCheckable());
    QVERIFY(!item->isChecked());
    QCOMPARE(item->text(), QStringLiteral("Show Wrong Clicks"));
    if (shown)
        item->trigger();
    startGame();
    // Joshua, on a tan marble, clicked while Genesis is due.
    BookButton* button = bookButton(form, 5);
    const Books::Place place = button->place();
    const auto reddish = [button] {
        const QImage face = button->grab().toImage();
        const QColor pixel = face.pixelColor(6, face.height() / 2);
        return pixel.red() > 2 * pixel.green() && pixel.red() > 2 * pixel.blue();
    };
    QVERIFY(!reddish());
    clickBook(5);
    QCOMPARE(reddish(), shown);
    QCOMPARE(button->place(), place);
    // For a moment only, and Genesis is still due.
    QTRY_VERIFY(!reddish());
    QCOMPARE(button->place(), place);
    clickBook(0);
    QCOMPARE(placeOf(form, 0), Books::answerSlot(0));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
