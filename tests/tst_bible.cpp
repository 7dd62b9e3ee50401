// SPDX-License-Identifier: GPL-3.0-or-later
// The orders other than the designed 66 in the main window: the boards of 73 and 76 books,
// Options > Bible and its remembered choice, the best 17 of each order, and the viewer of a
// book the 66 do not have.

#include "app/board.h"
#include "app/bookbutton.h"
#include "app/form1.h"
#include "game/biblesetting.h"
#include "game/books.h"
#include "game/catalogue.h"
#include "game/twips.h"
#include "game/zoom.h"
#include "store/sqlitehistory.h"
#include "learn/progress.h"
#include "learn/review.h"
#include "tests/sideconnection.h"
#include "tests/mainwindow.h"
#include "tests/testsupport.h"
#include "ui/topwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

Q_DECLARE_METATYPE(Bible)

namespace {
QAction* bibleItem(Form1* form, Bible bible)
{
    return form->findChild<QAction*>(QStringLiteral("mnuBible(%1)").arg(int(bible)));
}

BookButton* book(QWidget* form, int i)
{
    return form->findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(i));
}

QRect slotRect(int i)
{
    const Books::Place slot = Books::answerSlot(i);
    return Twips::rect(slot.left, slot.top, Books::buttonWidth, Books::buttonHeight);
}

// Presses the message box's button once it is up, from inside its own wait.
void answerQuestion(QMessageBox::StandardButton button)
{
    QTimer::singleShot(0, [button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        box->button(button)->click();
    });
}
}

class TestBible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void boardPlaces_data();
    void boardPlaces();
    void bibleMenu();
    void choosingAnOrderResetsTheBoard_data();
    void choosingAnOrderResetsTheBoard();
    void choosingDuringAGameAsksFirst_data();
    void choosingDuringAGameAsksFirst();
    void newBoardKeepsTheZoom();
    void restartKeepsTheOrder();
    void settingOfNoOrderIsTheDesign();
    void eachOrderHasItsBest17();
    void scoreFileFromBefore();
    void viewerOfAnAddedBook_data();
    void viewerOfAnAddedBook();
    void aGameOfAnOrderIsItsOwnInTheLearnWindows();

private:
    void openForm();
    void choose(Bible bible) { bibleItem(form, bible)->trigger(); }
    QStringList namesIn(const QString& table);
    void playWholeGame(const QString& name);

    QTemporaryDir settings;
    std::unique_ptr<TestSupport::MainWindow> window;
    const TestSupport::AppFolder* folder = nullptr;
    Form1* form = nullptr;
};

void TestBible::initTestCase()
{
    TestSupport::prepare();
    QVERIFY(settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
}

void TestBible::init()
{
    QSettings().clear();
    window = std::make_unique<TestSupport::MainWindow>();
    folder = &window->folder;
    QVERIFY(folder->isValid());
    openForm();
}

void TestBible::openForm()
{
    QVERIFY((form = window->open()));
}

void TestBible::cleanup()
{
    window.reset();
    form = nullptr;
}

QStringList TestBible::namesIn(const QString& table)
{
    TestSupport::SideConnection side(folder->file(QStringLiteral("highscores.mdb")));
    QStringList names;
    for (const QVariantList& row : side.select(QStringLiteral("SELECT Name FROM %1 ORDER BY ID").arg(table)))
        names.append(row.value(0).toString());
    return names;
}

void TestBible::playWholeGame(const QString& name)
{
    bool answered = false;
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto* dialog = QApplication::activeModalWidget(); dialog && dialog->objectName() == QLatin1String("Form2")) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("Text1")), name);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            answered = true;
        }
    });
    answer.start();
    QTest::keyClick(form, Qt::Key_F2);
    for (int i = 0; i < form->currentCatalogue().count(); ++i)
        QTest::mouseClick(book(form, i), Qt::LeftButton);
    answer.stop();
    QVERIFY(answered);
}

void TestBible::boardPlaces_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<int>("columns");
    QTest::newRow("Protestant") << Bible::Protestant << 6;
    QTest::newRow("Luther") << Bible::Luther << 6;
    QTest::newRow("Catholic") << Bible::Catholic << 7;
    QTest::newRow("Orthodox") << Bible::Orthodox << 7;
}

// Every button on a place of its own, every answer slot below the grid in one of its columns
// and clear of the clock (which the design lets touch the grid's last row), and all of it
// inside the board's size.
void TestBible::boardPlaces()
{
    QFETCH(Bible, bible);
    QFETCH(int, columns);
    const Catalogue& catalogue = Catalogue::of(bible);
    Board board(catalogue, folder->path(), nullptr);
    board.build();
    const QList<BookButton*> buttons = board.findChildren<BookButton*>();
    QCOMPARE(buttons.size(), catalogue.count());
    QSet<int> lefts;
    int gridBottom = 0;
    for (BookButton* button : buttons) {
        lefts.insert(button->x());
        gridBottom = std::max(gridBottom, button->geometry().bottom());
        for (BookButton* other : buttons)
            QVERIFY2(button == other || !button->geometry().intersects(other->geometry()),
                     qPrintable(button->text() + QStringLiteral(" overlaps ") + other->text()));
    }
    QCOMPARE(lefts.size(), columns);
    const QRect clock = board.findChild<QLabel*>(QStringLiteral("Label1"))->geometry();
    const QRect whole = Twips::rect(0, 0, catalogue.boardSize().width(), catalogue.boardSize().height());
    for (int i = 0; i < catalogue.count(); ++i) {
        QVERIFY2(lefts.contains(slotRect(i).left()), qPrintable(catalogue.key(i)));
        QVERIFY2(slotRect(i).top() > gridBottom, qPrintable(catalogue.key(i)));
        QVERIFY(whole.contains(slotRect(i)));
        QVERIFY(!slotRect(i).intersects(clock));
        for (int j = 0; j < i; ++j)
            QVERIFY(!slotRect(i).intersects(slotRect(j)));
    }
    QVERIFY(whole.contains(clock));
}

void TestBible::bibleMenu()
{
    auto* menu = form->findChild<QMenu*>(QStringLiteral("mnuBibleMenu"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Bible"));
    QStringList captions;
    for (QAction* item : menu->actions()) {
        QVERIFY(item->isCheckable());
        QVERIFY(item->actionGroup() && item->actionGroup()->isExclusive());
        captions.append(item->text());
    }
    QCOMPARE(captions, (QStringList{QStringLiteral("Protestant (66 books)"), QStringLiteral("Protestant, Luther's order (66 books)"),
                                    QStringLiteral("Catholic (73 books)"), QStringLiteral("Orthodox (76 books)")}));
    // A player who never chose sees the design's game.
    QVERIFY(bibleItem(form, Bible::Protestant)->isChecked());
    QCOMPARE(form->currentBible(), Bible::Protestant);
    QCOMPARE(&form->currentCatalogue(), &Catalogue::designed());
    for (const char* item : {"mnuReviewLastGame", "mnuReviewHistory", "mnuPractiseSection(0)", "mnuPractiseWeakSpots", "mnuProgress"})
        QVERIFY2(form->findChild<QAction*>(QLatin1String(item))->isEnabled(), item);
    QCOMPARE(form->findChildren<BookButton*>().size(), 66);
    for (BookButton* button : form->findChildren<BookButton*>())
        QCOMPARE(button->toolTip(), QString());
}

void TestBible::choosingAnOrderResetsTheBoard_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("count");
    QTest::newRow("Luther") << Bible::Luther << "luther" << 66;
    QTest::newRow("Catholic") << Bible::Catholic << "catholic" << 73;
    QTest::newRow("Orthodox") << Bible::Orthodox << "orthodox" << 76;
}

// The buttons of the new order on their places, named by their captions, a shortened one
// with its full name as its tool tip.
void TestBible::choosingAnOrderResetsTheBoard()
{
    QFETCH(Bible, bible);
    QFETCH(QString, value);
    QFETCH(int, count);
    choose(bible);
    QCOMPARE(form->currentBible(), bible);
    QCOMPARE(QSettings().value(QStringLiteral("bible")).toString(), value);
    const Catalogue& catalogue = Catalogue::of(bible);
    QTRY_COMPARE(form->findChildren<BookButton*>().size(), count);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(book(form, i)->text(), catalogue.caption(i));
        QCOMPARE(book(form, i)->accessibleName(), catalogue.fullName(i));
        QCOMPARE(book(form, i)->toolTip(), catalogue.titleName(i) == catalogue.caption(i) ? QString() : catalogue.titleName(i));
        QCOMPARE(book(form, i)->place(), Books::canonicalPlace(i));
        QVERIFY(book(form, i)->isVisible());
    }
    // The history keeps every order's games: its Learn items work on the new order's.
    for (const char* item : {"mnuReviewLastGame", "mnuReviewHistory", "mnuPractiseSection(0)", "mnuPractiseWeakSpots", "mnuProgress"})
        QVERIFY2(form->findChild<QAction*>(QLatin1String(item))->isEnabled(), item);
    // The game that follows is the new order's: its first book is due.
    QTest::keyClick(form, Qt::Key_F2);
    QVERIFY(form->game().active());
    const Books::Place before = book(form, 1)->place();
    QTest::mouseClick(book(form, 1), Qt::LeftButton);
    QCOMPARE(book(form, 1)->place(), before);
    QTest::mouseClick(book(form, 0), Qt::LeftButton);
    QCOMPARE(book(form, 0)->place(), Books::answerSlot(0));
}

void TestBible::choosingDuringAGameAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps the game") << false;
    QTest::newRow("Yes resets to the new order") << true;
}

void TestBible::choosingDuringAGameAsksFirst()
{
    QFETCH(bool, yes);
    QTest::keyClick(form, Qt::Key_F2);
    QTest::mouseClick(book(form, 0), Qt::LeftButton);
    answerQuestion(yes ? QMessageBox::Yes : QMessageBox::No);
    choose(Bible::Catholic);
    QCOMPARE(form->currentBible(), yes ? Bible::Catholic : Bible::Protestant);
    QCOMPARE(bibleItem(form, Bible::Catholic)->isChecked(), yes);
    QCOMPARE(bibleItem(form, Bible::Protestant)->isChecked(), !yes);
    QCOMPARE(form->findChildren<BookButton*>().size(), yes ? 73 : 66);
    QCOMPARE(form->game().active(), !yes);
    QCOMPARE(book(form, 0)->place(), yes ? Books::canonicalPlace(0) : Books::answerSlot(0));
    QCOMPARE(BibleSetting::stored(), yes ? Bible::Catholic : Bible::Protestant);
}

void TestBible::newBoardKeepsTheZoom()
{
    form->resize(1600, 1000);
    QTest::keyClick(form, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(form, Qt::Key_Equal, Qt::ControlModifier);
    auto* board = form->findChild<Board*>();
    QCOMPARE(board->zoom(), 1.5);
    choose(Bible::Orthodox);
    QCOMPARE(board->zoom(), 1.5);
    for (int i : {0, 75}) {
        const Books::Place place = Books::canonicalPlace(i);
        QCOMPARE(book(form, i)->geometry(), Zoom::rect(place.left, place.top, Books::buttonWidth, Books::buttonHeight, 1.5));
    }
}

void TestBible::restartKeepsTheOrder()
{
    choose(Bible::Orthodox);
    delete form;
    openForm();
    QCOMPARE(form->currentBible(), Bible::Orthodox);
    QVERIFY(bibleItem(form, Bible::Orthodox)->isChecked());
    QCOMPARE(form->findChildren<BookButton*>().size(), 76);
    QCOMPARE(book(form, 30)->text(), QStringLiteral("Hosea"));
}

void TestBible::settingOfNoOrderIsTheDesign()
{
    delete form;
    QSettings().setValue(QStringLiteral("bible"), QStringLiteral("ethiopian"));
    openForm();
    QCOMPARE(form->currentBible(), Bible::Protestant);
    QVERIFY(bibleItem(form, Bible::Protestant)->isChecked());
    QCOMPARE(form->findChildren<BookButton*>().size(), 66);
}

// A Catholic game ranks in the Catholic table only; Show HighScores and Clear Scoreboard work
// on the chosen order's table.
void TestBible::eachOrderHasItsBest17()
{
    choose(Bible::Catholic);
    playWholeGame(QStringLiteral("Anna"));
    QCOMPARE(namesIn(QStringLiteral("highscores_catholic")), QStringList{QStringLiteral("Anna")});
    QCOMPARE(namesIn(QStringLiteral("highscores")), QStringList());
    QWidget* scores = TestSupport::visibleWindow(QStringLiteral("HighScores"));
    QVERIFY(scores);
    QCOMPARE(scores->findChild<QLabel*>(QStringLiteral("Label1(0)"))->text(), QStringLiteral("Anna"));

    // Another order closes that window: Show HighScores lists the new order's table.
    choose(Bible::Orthodox);
    QTRY_VERIFY(!TestSupport::visibleWindow(QStringLiteral("HighScores")));
    form->mnushowscores_Click();
    QTRY_VERIFY((scores = TestSupport::visibleWindow(QStringLiteral("HighScores"))));
    QCOMPARE(scores->findChild<QLabel*>(QStringLiteral("Label1(0)"))->text(), QString());
    scores->close();

    // Clearing the Orthodox table leaves the Catholic one.
    answerQuestion(QMessageBox::Yes);
    form->mnuclearscoreboard_Click();
    QCOMPARE(namesIn(QStringLiteral("highscores_catholic")), QStringList{QStringLiteral("Anna")});
    choose(Bible::Catholic);
    answerQuestion(QMessageBox::Yes);
    form->mnuclearscoreboard_Click();
    QCOMPARE(namesIn(QStringLiteral("highscores_catholic")), QStringList());
}

// A file of the design's table alone: its scores stay the 66's, untouched, and an order's
// table is made beside it when first used.
void TestBible::scoreFileFromBefore()
{
    {
        TestSupport::SideConnection side(folder->file(QStringLiteral("highscores.mdb")));
        QVERIFY2(side.exec(QStringLiteral("INSERT INTO highscores (Name, score) VALUES (?, ?)"),
                           {QStringLiteral("Old"), QStringLiteral("02:00:00")}),
                 qPrintable(side.error));
        QVERIFY(side.select(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'highscores_luther'")).isEmpty());
    }
    choose(Bible::Luther);
    form->mnushowscores_Click();
    QWidget* scores = nullptr;
    QTRY_VERIFY((scores = TestSupport::visibleWindow(QStringLiteral("HighScores"))));
    QCOMPARE(scores->findChild<QLabel*>(QStringLiteral("Label1(0)"))->text(), QString());
    QCOMPARE(namesIn(QStringLiteral("highscores_luther")), QStringList());
    QCOMPARE(namesIn(QStringLiteral("highscores")), QStringList{QStringLiteral("Old")});
    scores->close();
    choose(Bible::Protestant);
    form->mnushowscores_Click();
    QTRY_VERIFY((scores = TestSupport::visibleWindow(QStringLiteral("HighScores"))));
    QCOMPARE(scores->findChild<QLabel*>(QStringLiteral("Label1(0)"))->text(), QStringLiteral("Old"));
}

void TestBible::viewerOfAnAddedBook_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::newRow("Catholic Tobit") << Bible::Catholic << 16 << "Tobit.txt"
                                    << "Tobit";
    QTest::newRow("Orthodox Wisdom of Solomon") << Bible::Orthodox << 28 << "Wisdom.txt"
                                                << "Wisdom";
    QTest::newRow("Orthodox 1 Kingdoms: the text of 1 Samuel") << Bible::Orthodox << 8 << "1 Samuel.txt"
                                                               << "1 Kingdoms";
    QTest::newRow("Luther keeps the design's title") << Bible::Luther << 49 << "Phillipians.txt"
                                                     << "Phillipians";
}

void TestBible::viewerOfAnAddedBook()
{
    QFETCH(Bible, bible);
    QFETCH(int, book);
    QFETCH(QString, file);
    QFETCH(QString, title);
    const QString firstRow = QStringLiteral("First row of ") + file;
    TestSupport::writeFile(folder->file(QStringLiteral("Text/") + file), firstRow.toLatin1() + "\r\nChapters: 1\r\n");
    choose(bible);
    form->findChild<QAction*>(QStringLiteral("mnuBookInfo"))->setChecked(true);
    QTest::mouseClick(::book(form, book), Qt::LeftButton);
    QWidget* viewer = nullptr;
    QTRY_VERIFY((viewer = TestSupport::visibleWindow(QStringLiteral("Form3"))));
    QCOMPARE(viewer->windowTitle(), title);
    QCOMPARE(viewer->findChildren<QLabel*>().first()->text(), firstRow);
}

void TestBible::aGameOfAnOrderIsItsOwnInTheLearnWindows()
{
    // A Catholic game with real clicks is stored under its order, with all its 73 books.
    choose(Bible::Catholic);
    playWholeGame(QStringLiteral("Anna"));
    if (QTest::currentTestFailed())
        return;
    const QString file = folder->file(QStringLiteral("highscores.mdb"));
    const std::optional<History::StoredGame> game = History::latest(file, {History::firstPlayer, Bible::Catholic});
    QVERIFY(game);
    QCOMPARE(game->summary.range, Catalogue::of(Bible::Catholic).whole());
    QVERIFY(!History::latest(file, {History::firstPlayer, Bible::Protestant}));

    // The open Review and Progress follow a change of Bible, as they follow a change of player.
    form->findChild<QAction*>(QStringLiteral("mnuReviewLastGame"))->trigger();
    form->findChild<QAction*>(QStringLiteral("mnuProgress"))->trigger();
    QVERIFY(TopWindow::shown<Review>() && TopWindow::shown<Progress>());
    const auto lastPractised = [] {
        return TopWindow::shown<Progress>()->findChild<QTableWidget*>(QStringLiteral("progressSections"))->item(0, 1)->text();
    };
    const QString played = History::dateText(game->summary.finished);
    QCOMPARE(lastPractised(), played);
    QVERIFY2(TopWindow::shown<Review>()->windowTitle().contains(played), qPrintable(TopWindow::shown<Review>()->windowTitle()));
    choose(Bible::Protestant);
    QCOMPARE(lastPractised(), QStringLiteral("never"));
    QCOMPARE(TopWindow::shown<Review>()->windowTitle(), QStringLiteral("Review"));
    choose(Bible::Catholic);
    QCOMPARE(lastPractised(), played);
}

QTEST_MAIN(TestBible)
#include "tst_bible.moc"
