// SPDX-License-Identifier: GPL-3.0-or-later
// Rounds of calls on the main window's board: the hidden captions and their places' names, right
// and wrong places, a call's clock running out, the round's table, turns, and what ends a round.

#include "app/board.h"
#include "app/bookbutton.h"
#include "app/callsmenu.h"
#include "app/callsplay.h"
#include "app/callstable.h"
#include "app/form1.h"
#include "app/taketurns.h"
#include "game/books.h"
#include "game/language.h"
#include "store/scorefile.h"
#include "tests/mainwindow.h"
#include "tests/testsupport.h"
#include "ui/pictures.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using Calls::Form;

namespace {
BookButton* bookButton(QWidget* form, int i)
{
    return form->findChild<BookButton*>(u"Command1(%1)"_s.arg(i));
}

QAction* action(QWidget* form, const QString& name)
{
    return form->findChild<QAction*>(name);
}

QString accessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// A button as it is painted now.
QImage face(QWidget* button)
{
    return button->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether a button as painted now holds a pixel of the colour.
bool paints(BookButton* button, const QColor& colour)
{
    const QImage painted = face(button);
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            if (painted.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Counts the paints of every book button.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const QList<BookButton*>& buttons)
    {
        for (BookButton* button : buttons)
            button->installEventFilter(this);
    }
    QHash<QObject*, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return QObject::eventFilter(watched, event);
    }
};
}

class TestCallsBoard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void whereIsItHidesEveryCaption();
    void aPlaceAnswersTheCall_data();
    void aPlaceAnswersTheCall();
    void showingACaptionPaintsOneButton();
    void shuffledFormsAnswerAroundTheCall_data();
    void shuffledFormsAnswerAroundTheCall();
    void theCallsClockRunsOut();
    void nextBooksTimeIsRemembered();
    void callsMenuItems();
    void aRoundEndsInItsTable();
    void turnsNameWhoseTurnItIs();
    void theCallFollowsTheLanguage();
    void eachPlayersCallsAreStoredAsTheirOwn();
    void aPlayersWeakestStepsAreCalledFirst();
    void takeTurnsAsksForTwoToSixPlayers();
    void whatEndsARound_data();
    void whatEndsARound();

private:
    CallsPlay& calls() const { return window->form->callsMenu().round(); }
    const Calls::CallRound& round() const { return *calls().current(); }
    // Clicks the book that answers the current call.
    void answer();

    QTemporaryDir settings;
    std::unique_ptr<TestSupport::MainWindow> window;
    Form1* form = nullptr;
};

void TestCallsBoard::initTestCase()
{
    TestSupport::prepare();
    // Next Book's time is remembered in the settings: this program's own, never another test's.
    QVERIFY(settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestCallsBoard::init()
{
    QSettings().clear();
    window = std::make_unique<TestSupport::MainWindow>();
    QVERIFY(window->isValid());
    // Maximized, every button of the board is on the screen and painted.
    form = window->open(true);
    QVERIFY(form);
    // From here the clock moves only when a test moves it.
    window->clock.stepPerReading = 0;
}

void TestCallsBoard::cleanup()
{
    Language::instance().choose(Language::english());
    window.reset();
    form = nullptr;
}

void TestCallsBoard::answer()
{
    const QList<int> answers = round().answers();
    for (const int book : answers)
        QTest::mouseClick(bookButton(form, book), Qt::LeftButton);
}

void TestCallsBoard::whereIsItHidesEveryCaption()
{
    const QImage before = face(bookButton(form, 11));
    action(form, u"mnuWhereIsIt"_s)->trigger();
    QVERIFY(calls().running());
    const Catalogue& books = form->currentCatalogue();
    for (int book = 0; book < books.count(); ++book) {
        BookButton* button = bookButton(form, book);
        QCOMPARE(button->place(), Books::canonicalPlace(book));
        QVERIFY(button->captionHidden());
        // A screen reader hears the place, never the book; no tool tip names it either.
        QCOMPARE(accessibleName(button), u"Place %1"_s.arg(book + 1));
        QVERIFY(button->toolTip().isEmpty());
    }
    // The marble is painted, the caption is not: 2 Kings' face is a button's without a caption.
    BookButton blank(QString(), nullptr);
    blank.setPicture(loadPicture(window->folder.path(), books.pictureFile(11)));
    blank.resize(bookButton(form, 11)->size());
    QCOMPARE(face(bookButton(form, 11)), face(&blank));
    QVERIFY(before != face(&blank));
    auto* call = form->findChild<QLabel*>(u"callLine"_s);
    QVERIFY(call && call->isVisible());
    QCOMPARE(call->text(), u"Where is %1?"_s.arg(books.sentenceName(round().called())));
    // The countdown in the clock's face.
    QCOMPARE(form->findChild<QLabel*>(u"Label1"_s)->text(), u"00:10:00"_s);

    calls().end();
    QCOMPARE(face(bookButton(form, 11)), before);
    QCOMPARE(accessibleName(bookButton(form, 11)), books.fullName(11));
}

void TestCallsBoard::aPlaceAnswersTheCall_data()
{
    QTest::addColumn<bool>("wrongFirst");
    QTest::newRow("right place at once") << false;
    QTest::newRow("a wrong place first") << true;
}

void TestCallsBoard::aPlaceAnswersTheCall()
{
    QFETCH(bool, wrongFirst);
    action(form, u"mnuWhereIsIt"_s)->trigger();
    const int called = round().called();
    const int wrong = called == 0 ? 1 : 0;
    if (wrongFirst) {
        window->clock.now += 1;
        QTest::mouseClick(bookButton(form, wrong), Qt::LeftButton);
        // The child sees what stands there, in red; the call stands.
        QVERIFY(paints(bookButton(form, wrong), QColor(0xff, 0x00, 0x00)));
        QCOMPARE(round().called(), called);
        QVERIFY(round().table().isEmpty());
    }
    window->clock.now += 2;
    QTest::mouseClick(bookButton(form, called), Qt::LeftButton);
    QCOMPARE(round().table().size(), 1);
    QCOMPARE(round().table().first().book, called);
    QCOMPARE(round().table().first().right, !wrongFirst);
    QCOMPARE(round().table().first().seconds, wrongFirst ? 3.0f : 2.0f);
    // The place found shows its caption for a moment, framed in green, and the next call comes.
    QVERIFY(paints(bookButton(form, called), QColor(0x00, 0xc0, 0x00)));
    QTRY_VERIFY(!paints(bookButton(form, called), QColor(0x00, 0xc0, 0x00)));
    QVERIFY(round().called() != called);
    QVERIFY(calls().running());
}

void TestCallsBoard::showingACaptionPaintsOneButton()
{
    action(form, u"mnuWhereIsIt"_s)->trigger();
    QList<BookButton*> buttons = form->findChildren<BookButton*>();
    QApplication::processEvents();
    PaintCounter counter(buttons);
    const int called = round().called();
    QTest::mouseClick(bookButton(form, called), Qt::LeftButton);
    QTRY_VERIFY(counter.paints.value(bookButton(form, called)) > 0);
    QApplication::processEvents();
    QCOMPARE(counter.paints.size(), 1);
}

void TestCallsBoard::shuffledFormsAnswerAroundTheCall_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QList<int>>("offsets"); // from the book called
    QTest::newRow("Before and After") << u"mnuBeforeAndAfter"_s << QList<int>{-1, 1};
    QTest::newRow("Next Book") << u"mnuNextBook"_s << QList<int>{1};
}

void TestCallsBoard::shuffledFormsAnswerAroundTheCall()
{
    QFETCH(QString, item);
    QFETCH(QList<int>, offsets);
    action(form, item)->trigger();
    const Catalogue& books = form->currentCatalogue();
    bool shuffled = false;
    for (int book = 0; book < books.count(); ++book) {
        QVERIFY(!bookButton(form, book)->captionHidden());
        shuffled = shuffled || bookButton(form, book)->place() != Books::canonicalPlace(book);
    }
    QVERIFY(shuffled);
    // Calls of the first and last books ask for one neighbour only: the rules' table tests them.
    while (round().answers().size() != offsets.size())
        answer();
    const int called = round().called();
    for (const int offset : offsets)
        QTest::mouseClick(bookButton(form, called + offset), Qt::LeftButton);
    QVERIFY(round().table().last().right);
    QCOMPARE(round().table().last().book, called);

    // A wrong book misses the call, and its answers are shown.
    const QList<int> answers = round().answers();
    const int wrong = answers.first() == 0 ? 1 : 0;
    QTest::mouseClick(bookButton(form, wrong), Qt::LeftButton);
    QVERIFY(!round().table().last().right);
    QVERIFY(paints(bookButton(form, wrong), QColor(0xff, 0x00, 0x00)));
    for (const int book : answers)
        QVERIFY(paints(bookButton(form, book), QColor(0x00, 0xc0, 0x00)));
}

void TestCallsBoard::theCallsClockRunsOut()
{
    action(form, u"mnuNextBookTime(5)"_s)->trigger();
    action(form, u"mnuNextBook"_s)->trigger();
    QCOMPARE(round().secondsPerCall(), 5.0f);
    const int called = round().called();
    window->clock.now += 3;
    QTRY_COMPARE(form->findChild<QLabel*>(u"Label1"_s)->text(), u"00:02:00"_s);
    window->clock.now += 2.5;
    QTRY_COMPARE(round().table().size(), 1);
    QVERIFY(round().table().first().timedOut);
    QVERIFY(!round().table().first().right);
    QCOMPARE(round().table().first().seconds, 5.0f);
    // The answer missed is shown; the next call has its own five seconds.
    QVERIFY(paints(bookButton(form, called + 1), QColor(0x00, 0xc0, 0x00)));
    QVERIFY(round().called() != called);
    QTRY_COMPARE(form->findChild<QLabel*>(u"Label1"_s)->text(), u"00:05:00"_s);
}

void TestCallsBoard::nextBooksTimeIsRemembered()
{
    QVERIFY(action(form, u"mnuNextBookTime(10)"_s)->isChecked());
    QCOMPARE(form->callsMenu().nextBookSeconds(), 10.0f);
    action(form, u"mnuNextBookTime(20)"_s)->trigger();
    window.reset();
    window = std::make_unique<TestSupport::MainWindow>();
    form = window->open();
    QVERIFY(form);
    QVERIFY(action(form, u"mnuNextBookTime(20)"_s)->isChecked());
    QCOMPARE(form->callsMenu().nextBookSeconds(), 20.0f);
}

void TestCallsBoard::callsMenuItems()
{
    QStringList captions;
    for (QAction* entry : form->findChild<QMenu*>(u"mnuCalls"_s)->actions())
        captions.append(entry->isSeparator() ? u"-"_s : entry->text());
    QCOMPARE(captions, (QStringList{u"&Where Is It?"_s, u"&Before and After"_s, u"&Next Book"_s, u"Next Book's T&ime"_s, u"-"_s,
                                    u"Take &Turns..."_s, u"Best &Rounds..."_s}));
    // Best Rounds lists the form played last.
    action(form, u"mnuNextBook"_s)->trigger();
    calls().end();
    action(form, u"mnuBestRounds"_s)->trigger();
    QWidget* best = nullptr;
    QTRY_VERIFY((best = TestSupport::visibleWindow(u"BestRounds"_s)));
    QCOMPARE(best->findChild<QComboBox*>()->currentText(), u"Next Book"_s);
}

void TestCallsBoard::aRoundEndsInItsTable()
{
    action(form, u"mnuWhereIsIt"_s)->trigger();
    const Catalogue& books = form->currentCatalogue();
    QList<int> called;
    for (int call = 0; call < Calls::callsPerRound; ++call) {
        called.append(round().called());
        window->clock.now += 1.5;
        // The third call is missed at one wrong place first.
        if (call == 2)
            QTest::mouseClick(bookButton(form, called.last() == 0 ? 1 : 0), Qt::LeftButton);
        answer();
    }
    QVERIFY(!calls().running());
    CallsTable* table = TestSupport::visibleWindow(u"CallsTable"_s) ? form->findChild<CallsTable*>() : nullptr;
    QVERIFY(table);
    QCOMPARE(table->windowTitle(), u"Where Is It?"_s);
    QTableWidget* rows = table->calls();
    QCOMPARE(rows->rowCount(), Calls::callsPerRound);
    QCOMPARE(rows->columnCount(), 3);
    for (int call = 0; call < Calls::callsPerRound; ++call) {
        QCOMPARE(rows->item(call, 0)->text(), books.fullName(called.at(call)));
        QCOMPARE(rows->item(call, 1)->text(), u"1.5"_s);
        QCOMPARE(rows->item(call, 2)->text(), call == 2 ? u"wrong"_s : u"right"_s);
    }
    QCOMPARE(table->findChild<QLabel*>(u"score(0)"_s)->text(), u"9 of 10 right."_s);
    // The board is the start grid again, its captions shown, the call and its countdown gone.
    QVERIFY(form->findChild<QLabel*>(u"Label1"_s)->text().isEmpty());
    for (int book = 0; book < books.count(); ++book)
        QVERIFY(!bookButton(form, book)->captionHidden());
    QVERIFY(!form->findChild<QLabel*>(u"callLine"_s)->isVisible());
}

void TestCallsBoard::turnsNameWhoseTurnItIs()
{
    const QList<Players::Player> children{{1, u"Anna"_s}, {1, u"Ben"_s}};
    form->callsMenu().play(Form::WhereIsIt, children);
    auto* turn = form->findChild<QLabel*>(u"turnLine"_s);
    QCOMPARE(form->windowTitle(), u"Quillery: Anna's turn"_s);
    QCOMPARE(turn->text(), u"Anna's turn"_s);
    answer();
    QCOMPARE(form->windowTitle(), u"Quillery: Ben's turn"_s);
    QCOMPARE(turn->text(), u"Ben's turn"_s);
    window->clock.now += 11;
    QTRY_COMPARE(turn->text(), u"Anna's turn"_s);
    for (int call = 2; call < Calls::callsPerRound; ++call)
        answer();
    // Each child's score side by side: Ben's timed-out call is his only miss.
    CallsTable* table = form->findChild<CallsTable*>();
    QVERIFY(table && table->isVisible());
    QCOMPARE(table->calls()->item(1, 0)->text(), u"Ben"_s);
    QCOMPARE(table->calls()->item(1, 3)->text(), u"too late"_s);
    QCOMPARE(table->findChild<QLabel*>(u"score(0)"_s)->text(), u"Anna: 5 of 5 right."_s);
    QCOMPARE(table->findChild<QLabel*>(u"score(1)"_s)->text(), u"Ben: 4 of 5 right."_s);
    QCOMPARE(form->windowTitle(), u"Quillery"_s);
    QVERIFY(!turn->isVisible());
}

void TestCallsBoard::theCallFollowsTheLanguage()
{
    action(form, u"mnuWhereIsIt"_s)->trigger();
    const int called = round().called();
    Language::instance().choose(u"de"_s);
    const Catalogue& books = form->currentCatalogue();
    QCOMPARE(form->findChild<QLabel*>(u"callLine"_s)->text(), u"Wo steht %1?"_s.arg(books.sentenceName(called)));
    QCOMPARE(accessibleName(bookButton(form, called)), u"Platz %1"_s.arg(called + 1));
    QCOMPARE(round().called(), called);
}

void TestCallsBoard::eachPlayersCallsAreStoredAsTheirOwn()
{
    const std::shared_ptr<GameStore> store = TestSupport::storeOf(scoreFile(window->folder.path()));
    const Players::Player anna{store->addPlayer(u"Anna"_s).id, u"Anna"_s};
    const Players::Player ben{store->addPlayer(u"Ben"_s).id, u"Ben"_s};
    QSignalSpy stored(&calls(), &CallsPlay::stored);
    form->callsMenu().play(Form::BeforeAndAfter, {anna, ben});
    // Anna misses her first call at a wrong book; Ben answers all of his.
    QList<int> annasBooks, bensBooks;
    for (int call = 0; call < Calls::callsPerRound; ++call) {
        (call % 2 == 0 ? annasBooks : bensBooks).append(round().called());
        window->clock.now += 1;
        if (call == 0)
            QTest::mouseClick(bookButton(form, round().answers().first() == 0 ? 1 : 0), Qt::LeftButton);
        else
            answer();
    }
    QCOMPARE(stored.size(), 1);
    // Each player's rounds: their score, and the books of their calls in order.
    const auto storedRounds = [&](const Players::Player& player) {
        QList<std::pair<int, QList<int>>> rounds;
        for (const History::CallRoundSummary& summary : store->bestCallRounds({player.id, Bible::Protestant}, Form::BeforeAndAfter, 5)) {
            QList<int> books;
            for (const Calls::Result& result : store->callRound({player.id, Bible::Protestant}, summary.id).table)
                books.append(result.book);
            rounds.append({summary.score, books});
        }
        return rounds;
    };
    QCOMPARE(storedRounds(anna), (QList<std::pair<int, QList<int>>>{{4, annasBooks}}));
    QCOMPARE(storedRounds(ben), (QList<std::pair<int, QList<int>>>{{5, bensBooks}}));
    // The player current on the board took no turn: nothing is theirs.
    QVERIFY(store->bestCallRounds({History::firstPlayer, Bible::Protestant}, Form::BeforeAndAfter, 5).isEmpty());
}

void TestCallsBoard::aPlayersWeakestStepsAreCalledFirst()
{
    // A round yesterday with Nahum (book 33) missed and the books around it found.
    const std::shared_ptr<GameStore> store = TestSupport::storeOf(scoreFile(window->folder.path()));
    QList<Calls::Result> table;
    for (int book = 28; book < 38; ++book)
        table.append({book, 2, book != 33, 0, book == 33});
    const History::Scope scope{History::firstPlayer, Bible::Protestant};
    QVERIFY(store->storeCallRound(scope, QDateTime::currentDateTime().addDays(-1), Form::WhereIsIt, 10, table));
    const Players::Player player{History::firstPlayer, {}};
    // Its two steps, Micah to Nahum and Nahum to Habakkuk, at both ends: the first three calls.
    const QList<int> drawn = CallsPlay::draw(*store, Form::WhereIsIt, Bible::Protestant, {player}, Books::count);
    QCOMPARE(drawn.size(), Calls::callsPerRound);
    QCOMPARE(QSet<int>(drawn.begin(), drawn.begin() + 3), (QSet<int>{32, 33, 34}));
    // The round on the board calls them too.
    action(form, u"mnuWhereIsIt"_s)->trigger();
    QVERIFY(QSet<int>({32, 33, 34}).contains(round().called()));
}

void TestCallsBoard::takeTurnsAsksForTwoToSixPlayers()
{
    QList<Players::Player> players;
    for (int n = 1; n <= 7; ++n)
        players.append({n, u"Child %1"_s.arg(n)});
    TakeTurns dialog(players, form);
    auto* list = dialog.findChild<QListWidget*>(u"players"_s);
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QList<bool> enabled;
    for (int row = 0; row < list->count(); ++row) {
        enabled.append(ok->isEnabled());
        list->item(row)->setCheckState(Qt::Checked);
    }
    enabled.append(ok->isEnabled());
    QCOMPARE(enabled, (QList<bool>{false, false, true, true, true, true, true, false}));
    list->item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(dialog.choice().players.size(), 6);
    QCOMPARE(dialog.choice().players.first().name, u"Child 2"_s);
}

void TestCallsBoard::whatEndsARound_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("gameStarts");
    QTest::newRow("Start") << u"mnustart"_s << true;
    QTest::newRow("Reset") << u"mnurestart"_s << false;
    QTest::newRow("Pause") << u"mnuPause"_s << false;
    QTest::newRow("a section drill") << u"mnuPractiseSection(1)"_s << true;
    QTest::newRow("another Bible") << u"mnuBible(2)"_s << false;
}

void TestCallsBoard::whatEndsARound()
{
    QFETCH(QString, item);
    QFETCH(bool, gameStarts);
    action(form, u"mnuWhereIsIt"_s)->trigger();
    answer();
    action(form, item)->trigger();
    QVERIFY(!calls().running());
    QCOMPARE(form->game().playing(), gameStarts);
    const Catalogue& books = form->currentCatalogue();
    for (int book = 0; book < books.count(); ++book) {
        QVERIFY(!bookButton(form, book)->captionHidden());
        QCOMPARE(accessibleName(bookButton(form, book)), books.fullName(book));
    }
    QVERIFY(!form->findChild<QLabel*>(u"callLine"_s)->isVisible());
    // No table: the round ended unfinished.
    QVERIFY(!form->findChild<CallsTable*>());
    // The countdown is over: a tick no longer moves it.
    QVERIFY(!calls().clock()->isActive());
}

QTEST_MAIN(TestCallsBoard)
#include "tst_callsboard.moc"
