// SPDX-License-Identifier: GPL-3.0-or-later
// The Review window and the Review History dialog in real widgets, on games whose figures are
// known.

#include "game/books.h"
#include "game/catalogue.h"
#include "game/language.h"
#include "learn/learnwindow.h"
#include "ui/sectioncolour.h"
#include "learn/booksentence.h"
#include "learn/chartstyle.h"
#include "store/sqlitehistory.h"
#include "learn/progresschart.h"
#include "learn/review.h"
#include "learn/reviewchart.h"
#include "learn/reviewhistory.h"
#include "tests/gamefixture.h"
#include "tests/testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(Bible)

namespace {
// The games of a file with one player, of the designed 66.
const History::Scope firstScope{History::firstPlayer, Bible::Protestant};
const QDateTime finishAt(QDate(2026, 12, 21), QTime(0, 32, 10), Qt::OffsetFromUTC, 3600);

QStringList namesOf(const QList<BookSentence*>& sentences)
{
    QStringList names;
    for (BookSentence* sentence : sentences)
        names.append(sentence->accessibleName());
    return names;
}

// Every object under the interface that a screen reader meets, depth first.
void collect(QAccessibleInterface* parent, QList<QAccessibleInterface*>& found)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        if (QAccessibleInterface* child = parent->child(i)) {
            found.append(child);
            collect(child, found);
        }
    }
}

// The buttons of a window as a screen reader finds them, by name.
QList<QAccessibleInterface*> accessibleButtons(QWidget* window, const QString& name)
{
    QList<QAccessibleInterface*> all;
    collect(QAccessible::queryAccessibleInterface(window), all);
    QList<QAccessibleInterface*> buttons;
    for (QAccessibleInterface* object : all) {
        if (object->role() == QAccessible::Button && object->text(QAccessible::Name) == name)
            buttons.append(object);
    }
    return buttons;
}

// The accessible names of the widgets that Tab reaches from the window's first focus on.
QStringList tabStops(QWidget* window)
{
    QStringList names;
    QWidget* first = nullptr;
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        if (!focused || focused == first)
            break;
        if (!first)
            first = focused;
        names.append(focused->accessibleName());
    }
    return names;
}
}

class TestReview : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::prepare();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init();
    void cleanup();

    void emptyStateBeforeAnyGame();
    void reviewOfAKnownGame();
    void reviewOfADrillShowsItsBooksOnly_data();
    void reviewOfADrillShowsItsBooksOnly();
    void everyNamedBookOpensItsViewer_data();
    void everyNamedBookOpensItsViewer();
    void oneWindowAtATime();
    void anOpenReviewOfTheLatestFollowsTheHistory_data();
    void anOpenReviewOfTheLatestFollowsTheHistory();
    void historyListsTheGamesAndOpensTheChosenOne();
    void namedBooksAreButtonsForAScreenReader();
    void weakSpotDrillSaysWhyAndComparesTheSameBooks();
    void numbersFollowOneLocale();
    void chartsFollowThePalette_data();
    void chartsFollowThePalette();
    void aDrillsBestIsTheTablesBest();
    void chartNamesItsBarsAsTheyFit_data();
    void chartNamesItsBarsAsTheyFit();
    void aColourNearTheGroundIsEdged_data();
    void aColourNearTheGroundIsEdged();
    void sentencesNameBooksAsRunningTextDoes_data();
    void sentencesNameBooksAsRunningTextDoes();

private:
    QString scoreFile() const { return folder->file(QStringLiteral("highscores.mdb")); }
    // A slow game, then the reviewed one: Obadiah takes 4 s with Jonah clicked twice, and
    // Romans has Matthew clicked once.
    void storeKnownGames();

    std::unique_ptr<TestSupport::AppFolder> folder;
};

void TestReview::init()
{
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
}

void TestReview::cleanup()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    folder.reset();
}

void TestReview::storeKnownGames()
{
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt.addDays(-1), 132, TestSupport::playedGame({}, 2));
    QList<Click> clicks = TestSupport::playedGame({{30, 31}, {30, 31}, {44, 39}});
    for (Click& click : clicks) {
        if (click.due >= 30)
            click.seconds += 3;
    }
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt, clicks.last().seconds, clicks);
}

void TestReview::emptyStateBeforeAnyGame()
{
    // Review Last Game with nothing stored: the sentence in a message, not a whole window.
    QString said;
    QTimer::singleShot(0, this, [&said] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            said = box->text();
            box->accept();
        }
    });
    QVERIFY(!Review::showLatest(folder->path(), TestSupport::storeOf(scoreFile()), firstScope));
    QCOMPARE(said, QStringLiteral("Finish a game to see how it went."));
    QVERIFY(!TestSupport::visibleWindow(QStringLiteral("Review")));

    // An open review of the latest game shows the empty state for a player with none.
    storeKnownGames();
    Review* review = Review::showLatest(folder->path(), TestSupport::storeOf(scoreFile()), firstScope);
    QVERIFY(QTest::qWaitForWindowExposed(review));
    review->followScope({History::firstPlayer, Bible::Catholic});
    QCOMPARE(review->windowTitle(), QStringLiteral("Review"));
    auto* empty = review->findChild<QLabel*>(QStringLiteral("emptyState"));
    QVERIFY(empty && empty->isVisible());
    QCOMPARE(empty->text(), QStringLiteral("Finish a game to see how it went."));
    QVERIFY(!review->findChild<ReviewChart*>());
}

void TestReview::reviewOfAKnownGame()
{
    storeKnownGames();
    Review* review = Review::showLatest(folder->path(), TestSupport::storeOf(scoreFile()), firstScope);
    QVERIFY(QTest::qWaitForWindowExposed(review));
    QCOMPARE(review->windowTitle(), QStringLiteral("Review: 21 December 2026, 1 min 09.0 s"));
    QCOMPARE(review->findChild<QLabel*>(QStringLiteral("headline"))->text(),
             QStringLiteral("21 December 2026: 1 min 09.0 s, 3 wrong clicks. Your best time so far; 31.5 s faster than "
                            "your usual time (1 min 40.5 s), the middle of your last 2 games."));

    auto* chart = review->findChild<ReviewChart*>();
    QVERIFY(chart);
    // Bars stand on one base line, as high as their seconds: Obadiah four times Genesis.
    const QRectF genesis = chart->barRect(0);
    const QRectF obadiah = chart->barRect(30);
    QCOMPARE(genesis.bottom(), obadiah.bottom());
    QVERIFY(genesis.height() > 5);
    QVERIFY(qAbs(obadiah.height() - 4 * genesis.height()) < 0.01);
    QCOMPARE(chart->bookAt(obadiah.center()), 30);
    QCOMPARE(chart->barText(30), QStringLiteral("Obadiah: 4.0 s; wrong clicks: Jonah, Jonah"));
    QCOMPARE(chart->barText(31), QStringLiteral("Jonah: 1.0 s"));
    QCOMPARE(chart->accessibleDescription(),
             QStringLiteral("Seconds to find each of the 66 books, coloured by section. Slowest section: Minor Prophets, "
                            "15.0 s. Most wrong clicks: Minor Prophets, 2."));
    // The bars are drawn in their section's colour, the marks of wrong clicks above them.
    const QImage picture = chart->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    auto pixel = [&](QPointF at) { return picture.pixelColor((at * ratio).toPoint()); };
    QCOMPARE(pixel(genesis.center()), Sections::colour(0));
    QCOMPARE(pixel(obadiah.center()), Sections::colour(5));
    QCOMPARE(pixel(QPointF(obadiah.center().x(), obadiah.top() - 4.5)), ChartStyle::of(chart->palette()).wrongMark);

    auto* table = review->findChild<QTableWidget*>(QStringLiteral("sections"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 10);
    auto row = [table](int r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells.append(table->item(r, c)->text());
        return cells;
    };
    QCOMPARE(row(0), (QStringList{QStringLiteral("Law"), QStringLiteral("5.0 s"), QStringLiteral("0"), QStringLiteral("5.0 s")}));
    QCOMPARE(row(5), (QStringList{QStringLiteral("Minor Prophets"), QStringLiteral("15.0 s"), QStringLiteral("2"), QStringLiteral("15.0 s")}));
    QCOMPARE(row(7), (QStringList{QStringLiteral("Paul's Letters"), QStringLiteral("13.0 s"), QStringLiteral("1"), QStringLiteral("13.0 s")}));
    QCOMPARE(row(9), (QStringList{QStringLiteral("Revelation"), QStringLiteral("1.0 s"), QStringLiteral("0"), QStringLiteral("1.0 s")}));

    const QList<BookSentence*> mixUps = review->findChildren<BookSentence*>(QStringLiteral("mixUp"));
    QCOMPARE(namesOf(mixUps), (QStringList{QStringLiteral("When Obadiah was due, you clicked Jonah 2 times: Jonah comes 1 book later."),
                                           QStringLiteral("When Romans was due, you clicked Matthew: Matthew comes 5 books earlier.")}));
    QCOMPARE(namesOf(review->findChildren<BookSentence*>(QStringLiteral("frequentMixUp"))),
             (QStringList{QStringLiteral("When Obadiah was due, you clicked Jonah 2 times: Jonah comes 1 book later."),
                          QStringLiteral("When Romans was due, you clicked Matthew: Matthew comes 5 books earlier.")}));
    QCOMPARE(namesOf(review->findChildren<BookSentence*>(QStringLiteral("slowStep"))),
             (QStringList{QStringLiteral("Amos to Obadiah: 4.0 s"), QStringLiteral("Start to Genesis: 1.0 s"), QStringLiteral("Genesis to Exodus: 1.0 s")}));

    // At its first size everything fits: no scroll bar.
    auto* scroll = review->findChild<QScrollArea*>();
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());

    // Every part a screen reader meets has a name.
    for (QWidget* part : {static_cast<QWidget*>(chart), static_cast<QWidget*>(table)})
        QVERIFY(!QAccessible::queryAccessibleInterface(part)->text(QAccessible::Name).isEmpty());
}

void TestReview::reviewOfADrillShowsItsBooksOnly_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<QStringList>>("rows");

    // Law, drilled before in 4 s and now in 2.5 s: its best is this drill.
    QTest::newRow("a section drill") << int(History::Kind::SectionDrill) << 0 << 4
                                     << QList<QStringList>{{QStringLiteral("Law"), QStringLiteral("2.5 s"), QStringLiteral("0"), QStringLiteral("2.5 s")}};
    // Genesis to Judges plays Law whole, from Start: its 2.5 s are Law's best; Joshua and
    // Judges were never played before, so this drill is their best.
    QTest::newRow("a weak-spot drill over a whole section and part of one")
        << int(History::Kind::WeakSpotDrill) << 0 << 6
        << QList<QStringList>{{QStringLiteral("Law"), QStringLiteral("2.5 s"), QStringLiteral("0"), QStringLiteral("2.5 s")}, {QStringLiteral("History"), QStringLiteral("1.0 s"), QStringLiteral("0"), QStringLiteral("1.0 s")}};
    // Numbers to Judges takes the end of Law, 1.6 s in the Law drill, and the start of History:
    // the bests are of those books, this drill's in both.
    QTest::newRow("a weak-spot drill over two sections")
        << int(History::Kind::WeakSpotDrill) << 3 << 6
        << QList<QStringList>{{QStringLiteral("Law"), QStringLiteral("1.0 s"), QStringLiteral("0"), QStringLiteral("1.0 s")}, {QStringLiteral("History"), QStringLiteral("1.0 s"), QStringLiteral("0"), QStringLiteral("1.0 s")}};
}

void TestReview::reviewOfADrillShowsItsBooksOnly()
{
    QFETCH(int, kind);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QList<QStringList>, rows);

    const Practice::Range law = Catalogue::designed().ofSection(0);
    History::store(scoreFile(), firstScope, finishAt.addDays(-1), 4, TestSupport::drillOf(law, 0.8f), History::Kind::SectionDrill, law);
    const Practice::Range range{first, last};
    const QList<Click> clicks = TestSupport::drillOf(range, 0.5f);
    History::store(scoreFile(), firstScope, finishAt, clicks.last().seconds, clicks, History::Kind(kind), range);
    Review* review = Review::showLatest(folder->path(), TestSupport::storeOf(scoreFile()), firstScope);
    QVERIFY(QTest::qWaitForWindowExposed(review));

    auto* table = review->findChild<QTableWidget*>(QStringLiteral("sections"));
    QVERIFY(table);
    QList<QStringList> shown;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells.append(table->item(r, c)->text());
        shown.append(cells);
    }
    QCOMPARE(shown, rows);
    // A screen reader says "none" for the dash.
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 3)->text() == QStringLiteral("\u2013"))
            QCOMPARE(table->item(r, 3)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("none"));
    }

    // The drill's bars share the chart's width; the other books have none.
    auto* chart = review->findChild<ReviewChart*>();
    QVERIFY(chart);
    QCOMPARE(chart->barRect(first - 1), QRectF());
    QCOMPARE(chart->barRect(last + 1), QRectF());
    const QRectF firstBar = chart->barRect(first);
    const QRectF lastBar = chart->barRect(last);
    QVERIFY(firstBar.height() > 5);
    QVERIFY(firstBar.left() < chart->width() * 0.2);
    QVERIFY(lastBar.right() > chart->width() * 0.8);
    QCOMPARE(chart->bookAt(firstBar.center()), first);
    QCOMPARE(chart->bookAt(lastBar.center()), last);
    QCOMPARE(chart->bookAt(QPointF(chart->width() - 11, firstBar.center().y())), last);
    QVERIFY(chart->accessibleDescription().startsWith(
        QStringLiteral("Seconds to find each of the %1 books").arg(last - first + 1)));
    const QImage picture = chart->grab().toImage();
    QCOMPARE(picture.pixelColor((lastBar.center() * picture.devicePixelRatio()).toPoint()),
             Sections::colour(Catalogue::designed().section(last)));
}

void TestReview::everyNamedBookOpensItsViewer_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("book");
    QTest::newRow("link in a mix-up") << "link"
                                      << "Jonah";
    QTest::newRow("click on a bar") << "bar"
                                    << "Obadiah";
    QTest::newRow("arrow keys and Enter on the chart") << "keys"
                                                       << "Exodus";
}

void TestReview::everyNamedBookOpensItsViewer()
{
    QFETCH(QString, way);
    QFETCH(QString, book);
    storeKnownGames();
    Review* review = Review::showLatest(folder->path(), TestSupport::storeOf(scoreFile()), firstScope);
    QVERIFY(QTest::qWaitForWindowExposed(review));
    auto* chart = review->findChild<ReviewChart*>();
    if (way == QLatin1String("link")) {
        BookSentence* sentence = review->findChildren<BookSentence*>(QStringLiteral("mixUp")).first();
        QList<BookLink*> links = sentence->findChildren<BookLink*>();
        QCOMPARE(links.size(), 3);
        QCOMPARE(links.at(1)->text(), QStringLiteral("Jonah"));
        QTest::mouseClick(links.at(1), Qt::LeftButton);
    } else if (way == QLatin1String("bar")) {
        QTest::mouseClick(chart, Qt::LeftButton, {}, chart->barRect(30).center().toPoint());
    } else {
        chart->setFocus();
        QTest::keyClick(chart, Qt::Key_Right);
        QCOMPARE(review->findChild<QLabel*>(QStringLiteral("barLine"))->text(), QStringLiteral("Exodus: 1.0 s"));
        QTest::keyClick(chart, Qt::Key_Return);
    }
    QTRY_COMPARE(TestSupport::visibleWindows(QStringLiteral("Form3")).size(), 1);
    QCOMPARE(TestSupport::viewedBook(), book);
}

void TestReview::oneWindowAtATime()
{
    storeKnownGames();
    const QList<History::GameSummary> games = History::games(scoreFile(), firstScope, std::nullopt, 10);
    Review* first = Review::showLatest(folder->path(), TestSupport::storeOf(scoreFile()), firstScope);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    Review* again = Review::showGame(folder->path(), TestSupport::storeOf(scoreFile()), firstScope, games.last().id);
    QCOMPARE(again, first);
    QCOMPARE(TestSupport::visibleWindows(QStringLiteral("Review")).size(), 1);
    QCOMPARE(again->windowTitle(), QStringLiteral("Review: 20 December 2026, 2 min 12.0 s"));
    QVERIFY(again->minimumWidth() >= 600 && again->minimumHeight() >= 400);
    again->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Review::showLatest(folder->path(), TestSupport::storeOf(scoreFile()), firstScope));
    QCOMPARE(TestSupport::visibleWindows(QStringLiteral("Review")).size(), 1);
}

void TestReview::anOpenReviewOfTheLatestFollowsTheHistory_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::newRow("opened on the latest game") << false;
    QTest::newRow("opened on a chosen game") << true;
}

void TestReview::anOpenReviewOfTheLatestFollowsTheHistory()
{
    QFETCH(bool, chosen);
    storeKnownGames();
    const QList<History::GameSummary> games = History::games(scoreFile(), firstScope, std::nullopt, 10);
    Review* review = chosen ? Review::showGame(folder->path(), TestSupport::storeOf(scoreFile()), firstScope, games.last().id) : Review::showLatest(folder->path(), TestSupport::storeOf(scoreFile()), firstScope);
    QVERIFY(QTest::qWaitForWindowExposed(review));
    const QString before = review->windowTitle();
    const QList<Click> next = TestSupport::playedGame();
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt.addDays(1), next.last().seconds, next);
    LearnWindow::tellStored();
    QCOMPARE(review->windowTitle(), chosen ? before : QStringLiteral("Review: 22 December 2026, 1 min 06.0 s"));
}

void TestReview::historyListsTheGamesAndOpensTheChosenOne()
{
    storeKnownGames();
    const Practice::Range poetry = Catalogue::designed().ofSection(3);
    History::store(scoreFile(), firstScope, finishAt.addDays(1), 5, TestSupport::drillOf(poetry, 1), History::Kind::SectionDrill, poetry);
    ReviewHistory* dialog = ReviewHistory::showDialog(folder->path(), TestSupport::storeOf(scoreFile()), firstScope, nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QAbstractItemModel* model = dialog->list()->model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("22 December 2026, 00:32, practice of Poetry and Wisdom"));
    // A drill's row reads on one line at the dialog's first size.
    QVERIFY(dialog->list()->horizontalHeader()->sectionSize(0)
            > dialog->list()->fontMetrics().horizontalAdvance(model->index(0, 0).data().toString()) + 8);
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("21 December 2026, 00:32"));
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("1 min 09.0 s"));
    QCOMPARE(model->index(1, 2).data().toInt(), 3);
    QCOMPARE(model->index(2, 1).data().toString(), QStringLiteral("2 min 12.0 s"));
    dialog->list()->selectRow(2);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("review")), Qt::LeftButton);
    QTRY_COMPARE(TestSupport::visibleWindows(QStringLiteral("Review")).size(), 1);
    QCOMPARE(TestSupport::visibleWindows(QStringLiteral("Review")).first()->windowTitle(), QStringLiteral("Review: 20 December 2026, 2 min 12.0 s"));
    QVERIFY(!dialog->isVisible());
}

void TestReview::namedBooksAreButtonsForAScreenReader()
{
    storeKnownGames();
    Review* review = Review::showLatest(folder->path(), TestSupport::storeOf(scoreFile()), firstScope);
    QVERIFY(QTest::qWaitForWindowExposed(review));
    // Each book a sentence names is a button of its full name; pressing it as a screen reader
    // does opens the book.
    for (const QString& book : {QStringLiteral("Obadiah"), QStringLiteral("Jonah"), QStringLiteral("Romans"),
                                QStringLiteral("Matthew"), QStringLiteral("Amos"), QStringLiteral("Genesis")})
        QVERIFY2(!accessibleButtons(review, book).isEmpty(), qPrintable(book));
    const QList<QAccessibleInterface*> jonah = accessibleButtons(review, QStringLiteral("Jonah"));
    QAccessibleActionInterface* actions = jonah.first()->actionInterface();
    QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(TestSupport::visibleWindows(QStringLiteral("Form3")).size(), 1);
    QCOMPARE(TestSupport::viewedBook(), QStringLiteral("Jonah"));
    TestSupport::visibleWindows(QStringLiteral("Form3")).first()->close();

    // Tab reaches every one of them, in the order they are read.
    review->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(review));
    review->findChild<QLabel*>(QStringLiteral("headline"))->setFocus();
    const QStringList stops = tabStops(review);
    const QStringList firstMixUp{QStringLiteral("Obadiah"), QStringLiteral("Jonah"), QStringLiteral("Jonah")};
    QVERIFY2(stops.join(QLatin1Char('|')).contains(firstMixUp.join(QLatin1Char('|'))), qPrintable(stops.join(QLatin1Char('|'))));
    QVERIFY2(stops.contains(QStringLiteral("Matthew")), qPrintable(stops.join(QLatin1Char('|'))));
}

void TestReview::weakSpotDrillSaysWhyAndComparesTheSameBooks()
{
    // One whole game at a second a book, with Jonah clicked twice for Obadiah: the drill around
    // Obadiah that it chose, Daniel to Nahum, is played at a second and a half a book.
    TestSupport::storeWholeGame(scoreFile(), firstScope, finishAt.addDays(-1), 66, TestSupport::playedGame({{30, 31}, {30, 31}}));
    const Practice::Range range{26, 33};
    const QList<Click> clicks = TestSupport::drillOf(range, 1.5f);
    History::store(scoreFile(), firstScope, finishAt, clicks.last().seconds, clicks, History::Kind::WeakSpotDrill, range);
    Review* review = Review::showLatest(folder->path(), TestSupport::storeOf(scoreFile()), firstScope);
    QVERIFY(QTest::qWaitForWindowExposed(review));

    QCOMPARE(review->windowTitle(), QStringLiteral("Review: Practice of Daniel to Nahum, 21 December 2026, 12.0 s"));
    QCOMPARE(review->findChild<QLabel*>(QStringLiteral("headline"))->text(),
             QStringLiteral("Practice of Daniel to Nahum, 21 December 2026: 12.0 s, 0 wrong clicks. 4.0 s slower than your "
                            "best (8.0 s); 2.0 s slower than your usual time (10.0 s), the middle of your last 2 games."));
    auto* reason = review->findChild<BookSentence*>(QStringLiteral("drillReason"));
    QVERIFY(reason);
    QCOMPARE(reason->accessibleName(), QStringLiteral("Chosen from your last game: when Obadiah was due, you clicked a wrong "
                                                      "book 2 times."));
    QCOMPARE(reason->findChildren<BookLink*>().size(), 1);

    auto* table = review->findChild<QTableWidget*>(QStringLiteral("sections"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    const QStringList bests{table->item(0, 3)->text(), table->item(1, 3)->text()};
    // Daniel alone took a second in the game; Hosea to Nahum seven.
    QCOMPARE(bests, (QStringList{QStringLiteral("1.0 s"), QStringLiteral("7.0 s")}));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("10.5 s"));
    QVERIFY(table->item(1, 3)->toolTip().contains(QLatin1String("Hosea to Nahum")));
}

void TestReview::numbersFollowOneLocale()
{
    // A desktop in Arabic: the windows' words are English, and so is every figure in them.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    storeKnownGames();
    ReviewHistory* dialog = ReviewHistory::showDialog(folder->path(), TestSupport::storeOf(scoreFile()), firstScope, nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTableView* view = dialog->list();
    QStringList shown;
    for (int column = 0; column < 3; ++column) {
        const QModelIndex index = view->model()->index(0, column);
        shown.append(static_cast<QStyledItemDelegate*>(view->itemDelegate())->displayText(index.data(), view->locale()));
    }
    QCOMPARE(shown, (QStringList{QStringLiteral("21 December 2026, 00:32"), QStringLiteral("1 min 09.0 s"), QStringLiteral("3")}));

    Review* review = Review::showLatest(folder->path(), TestSupport::storeOf(scoreFile()), firstScope);
    QVERIFY(QTest::qWaitForWindowExposed(review));
    auto* table = review->findChild<QTableWidget*>(QStringLiteral("sections"));
    QCOMPARE(table->item(5, 2)->text(), QStringLiteral("2"));
    QCOMPARE(review->findChild<ReviewChart*>()->barText(30), QStringLiteral("Obadiah: 4.0 s; wrong clicks: Jonah, Jonah"));
}

// A section drill's headline compares with the best its table shows: the section in every game
// and drill, and the words say so.
void TestReview::aDrillsBestIsTheTablesBest()
{
    // The Law in 5 s within a whole game, then a drill of it in 10 s.
    History::store(scoreFile(), firstScope, finishAt.addDays(-1), 66, TestSupport::playedGame(), History::Kind::WholeGame,
                   Catalogue::designed().whole());
    const Practice::Range law{0, 4};
    const QList<Click> clicks = TestSupport::drillOf(law, 2);
    History::store(scoreFile(), firstScope, finishAt, clicks.last().seconds, clicks, History::Kind::SectionDrill, law);
    Review* review = Review::showLatest(folder->path(), TestSupport::storeOf(scoreFile()), firstScope);
    QVERIFY(QTest::qWaitForWindowExposed(review));
    const QString headline = review->findChild<QLabel*>(QStringLiteral("headline"))->text();
    QVERIFY2(headline.endsWith(QLatin1String("10.0 s, 0 wrong clicks. 5.0 s slower than your best (5.0 s).")), qPrintable(headline));
    auto* table = review->findChild<QTableWidget*>(QStringLiteral("sections"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("5.0 s"));
    QStringList words;
    for (QLabel* label : review->findChildren<QLabel*>())
        words.append(label->text());
    QVERIFY2(words.contains(QStringLiteral("Your best here is of this section in every game and drill so far; your usual time "
                                           "is of your drills of it.")),
             qPrintable(words.join(QLatin1Char('\n'))));
}

void TestReview::chartNamesItsBarsAsTheyFit_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("first");
    QTest::newRow("the Law in English: full names") << Bible::Protestant << "en" << 4 << "Genesis";
    QTest::newRow("the Law in German: the captions") << Bible::Protestant << "de" << 4 << "1. Mose";
    QTest::newRow("the Law, Catholic German: the captions") << Bible::Catholic << "de" << 4 << "Genesis";
    QTest::newRow("a whole game: no room") << Bible::Protestant << "de" << 65 << "";
}

// Under a drill's few bars the books are named: by their full names where these fit, else by
// the board's captions.
void TestReview::chartNamesItsBarsAsTheyFit()
{
    QFETCH(Bible, bible);
    QFETCH(QString, language);
    QFETCH(int, last);
    QFETCH(QString, first);
    const Catalogue& catalogue = Catalogue::of(bible, language);
    const Practice::Range range{0, last};
    ReviewChart chart(GameFigures::of(TestSupport::drillOf(range, 1.5f), range, catalogue), catalogue);
    chart.resize(760, 300);
    QCOMPARE(chart.nameUnderBar(0), first);
    if (!first.isEmpty()) {
        QCOMPARE(chart.nameUnderBar(last), first == catalogue.caption(0) ? catalogue.caption(last) : catalogue.fullName(last));
        QVERIFY(chart.fontMetrics().horizontalAdvance(chart.nameUnderBar(0)) < chart.barRect(1).left() - chart.barRect(0).left());
    }
}

void TestReview::aColourNearTheGroundIsEdged_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<bool>("edged");
    QTest::newRow("Gospels on white") << QColor(Qt::white) << QColor(Qt::black) << true;
    QTest::newRow("Gospels on a dark ground") << QColor(0x23, 0x26, 0x29) << QColor(0xef, 0xf0, 0xf1) << false;
}

// The Gospels' near-white bars stand off a white chart by an edge; on a dark one they need none.
void TestReview::aColourNearTheGroundIsEdged()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QFETCH(bool, edged);
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    const Practice::Range gospels{39, 43};
    ReviewChart chart(GameFigures::of(TestSupport::drillOf(gospels, 1.5f), gospels, Catalogue::designed()), Catalogue::designed());
    chart.setPalette(palette);
    chart.resize(760, 300);
    const QImage picture = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRectF bar = chart.barRect(39);
    const QColor side = picture.pixelColor(QPointF(bar.left() + 0.5, bar.center().y()).toPoint() * int(picture.devicePixelRatio()));
    const QColor inside = picture.pixelColor(bar.center().toPoint() * int(picture.devicePixelRatio()));
    QCOMPARE(inside, Sections::colour(6));
    QCOMPARE(side != inside, edged);
    if (edged)
        QVERIFY2(std::abs(side.lightness() - base.lightness()) > 80, qPrintable(side.name()));
}

void TestReview::sentencesNameBooksAsRunningTextDoes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<QString>("mixUp");
    QTest::newRow("German") << "de" << Bible::Protestant
                            << "Als 3. Mose (Levitikus) dran war, wurde 4. Mose (Numeri) angeklickt: 4. Mose (Numeri) kommt 1 Buch später.";
    QTest::newRow("German Catholic") << "de" << Bible::Catholic
                                     << "Als Levitikus dran war, wurde Numeri angeklickt: Numeri kommt 1 Buch später.";
    QTest::newRow("French Catholic") << "fr" << Bible::Catholic
                                     << "Quand il fallait trouver Lévitique, tu as cliqué sur Nombres\u00a0: Nombres vient 1 livre après.";
}

// A name inside a sentence is the one running text uses, without the title's article.
void TestReview::sentencesNameBooksAsRunningTextDoes()
{
    QFETCH(QString, language);
    QFETCH(Bible, bible);
    QFETCH(QString, mixUp);
    Language::instance().choose(language);
    const auto english = qScopeGuard([] { Language::instance().choose(Language::english()); });
    const History::Scope scope{History::firstPlayer, bible};
    const Catalogue& catalogue = Catalogue::of(bible, language);
    const QList<Click> clicks = TestSupport::playedGame({{2, 3}}, 1, catalogue.count());
    History::store(scoreFile(), scope, finishAt, clicks.last().seconds, clicks, History::Kind::WholeGame, catalogue.whole());
    Review* review = Review::showLatest(folder->path(), TestSupport::storeOf(scoreFile()), scope);
    QVERIFY(QTest::qWaitForWindowExposed(review));
    const QStringList sentences = namesOf(review->findChildren<BookSentence*>());
    QVERIFY2(sentences.contains(mixUp), qPrintable(sentences.join(QLatin1Char('\n'))));
}

void TestReview::chartsFollowThePalette_data()
{
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const QColor night(0x23, 0x26, 0x29);
    const QColor paper(0xef, 0xf0, 0xf1);
    QTest::newRow("Review on a light theme") << "review" << white << black;
    QTest::newRow("Review on a dark theme") << "review" << night << paper;
    QTest::newRow("Progress on a light theme") << "progress" << white << black;
    QTest::newRow("Progress on a dark theme") << "progress" << night << paper;
}

void TestReview::chartsFollowThePalette()
{
    QFETCH(QString, chart);
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    std::unique_ptr<QWidget> widget;
    if (chart == QLatin1String("review")) {
        widget = std::make_unique<ReviewChart>(GameFigures::of(TestSupport::playedGame({{30, 31}}), Catalogue::designed().whole(), Catalogue::designed()), Catalogue::designed());
    } else {
        auto progress = std::make_unique<ProgressChart>();
        progress->setGames({{finishAt.addDays(-2), 90}, {finishAt, 70}}, {90, 70});
        widget = std::move(progress);
    }
    widget->setPalette(palette);
    widget->resize(760, 300);
    const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const ChartStyle::Colours colours = ChartStyle::of(palette);
    QCOMPARE(colours.background, base);
    QCOMPARE(picture.pixelColor(1, 1), base);
    // The words are in the palette's text colour, the grid between it and the ground, and the
    // marks and the best line stand off the ground.
    qsizetype textPixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        textPixels += std::count(line, line + picture.width(), text.rgb());
    }
    QVERIFY2(textPixels > 50, qPrintable(QString::number(textPixels)));
    const auto contrast = [](const QColor& a, const QColor& b) { return std::abs(a.lightness() - b.lightness()); };
    QVERIFY(contrast(colours.grid, base) > 30 && contrast(colours.grid, text) > 30);
    for (const QColor& mark : {colours.wrongMark, colours.best, colours.games})
        QVERIFY2(contrast(mark, base) > 60, qPrintable(mark.name()));
}

QTEST_MAIN(TestReview)
#include "tst_review.moc"
