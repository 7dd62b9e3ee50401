// SPDX-License-Identifier: GPL-3.0-or-later
// The Review window and the Review History dialog in real widgets, on games whose figures are
// known.

#include "game/books.h"
#include "game/module1.h"
#include "learn/history.h"
#include "learn/review.h"
#include "learn/reviewchart.h"
#include "learn/reviewhistory.h"
#include "tests/gamefixture.h"
#include "tests/testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace {
const QDateTime finishAt(QDate(2026, 12, 21), QTime(0, 32, 10), Qt::OffsetFromUTC, 3600);

QList<QWidget*> visibleWindows(const QString& objectName)
{
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == objectName && widget->isVisible())
            found.append(widget);
    return found;
}

QStringList namesOf(const QList<QLabel*>& labels)
{
    QStringList names;
    for (QLabel* label : labels)
        names.append(label->accessibleName());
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
    void historyListsTheGamesAndOpensTheChosenOne();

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
    Module1::selectedBook.clear();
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
    History::store(scoreFile(), finishAt.addDays(-1), 132, TestSupport::playedGame({}, 2));
    QList<Click> clicks = TestSupport::playedGame({{30, 31}, {30, 31}, {44, 39}});
    for (Click& click : clicks) {
        if (click.due >= 30)
            click.seconds += 3;
    }
    History::store(scoreFile(), finishAt, clicks.last().seconds, clicks);
}

void TestReview::emptyStateBeforeAnyGame()
{
    Review* review = Review::showLatest(folder->path());
    QVERIFY(QTest::qWaitForWindowExposed(review));
    QCOMPARE(review->windowTitle(), QStringLiteral("Review"));
    auto* empty = review->findChild<QLabel*>(QStringLiteral("emptyState"));
    QVERIFY(empty && empty->isVisible());
    QCOMPARE(empty->text(), QStringLiteral("Finish a game to see how it went."));
    QVERIFY(!review->findChild<ReviewChart*>());
}

void TestReview::reviewOfAKnownGame()
{
    storeKnownGames();
    Review* review = Review::showLatest(folder->path());
    QVERIFY(QTest::qWaitForWindowExposed(review));
    QCOMPARE(review->windowTitle(), QStringLiteral("Review: 21 December 2026, 01:09:00"));
    QCOMPARE(review->findChild<QLabel*>(QStringLiteral("headline"))->text(),
             QStringLiteral("21 December 2026: 01:09:00, 3 wrong clicks. Your best time so far; 31.5 s faster than "
                            "the median of your last 2 games (01:40:50)."));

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
    QCOMPARE(pixel(QPointF(obadiah.center().x(), obadiah.top() - 4.5)), QColor(0xff, 0x30, 0x30));

    auto* table = review->findChild<QTableWidget*>(QStringLiteral("sections"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 10);
    auto row = [table](int r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells.append(table->item(r, c)->text());
        return cells;
    };
    QCOMPARE(row(0), (QStringList{"Law", "5.0 s", "0", "5.0 s"}));
    QCOMPARE(row(5), (QStringList{"Minor Prophets", "15.0 s", "2", "15.0 s"}));
    QCOMPARE(row(7), (QStringList{"Paul's Letters", "13.0 s", "1", "13.0 s"}));
    QCOMPARE(row(9), (QStringList{"Revelation", "1.0 s", "0", "1.0 s"}));

    const QList<QLabel*> mixUps = review->findChildren<QLabel*>(QStringLiteral("mixUp"));
    QCOMPARE(namesOf(mixUps), (QStringList{"When Obadiah was due, you clicked Jonah 2 times: Jonah comes 1 book later.",
                                           "When Romans was due, you clicked Matthew: Matthew comes 5 books earlier."}));
    QCOMPARE(namesOf(review->findChildren<QLabel*>(QStringLiteral("frequentMixUp"))),
             (QStringList{"When Obadiah was due, you clicked Jonah 2 times: Jonah comes 1 book later.",
                          "When Romans was due, you clicked Matthew: Matthew comes 5 books earlier."}));
    QCOMPARE(namesOf(review->findChildren<QLabel*>(QStringLiteral("slowStep"))),
             (QStringList{"Amos to Obadiah: 4.0 s", "Start to Genesis: 1.0 s", "Genesis to Exodus: 1.0 s"}));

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
                                     << QList<QStringList>{{"Law", "2.5 s", "0", "2.5 s"}};
    // Genesis to Judges plays Law whole, from Start: its 2.5 s are Law's best.
    QTest::newRow("a weak-spot drill over a whole section and part of one")
        << int(History::Kind::WeakSpotDrill) << 0 << 6
        << QList<QStringList>{{"Law", "2.5 s", "0", "2.5 s"}, {"History", "1.0 s", "0", "\u2013"}};
    // Numbers to Judges takes the end of Law and the start of History: no best of either.
    QTest::newRow("a weak-spot drill over two sections")
        << int(History::Kind::WeakSpotDrill) << 3 << 6
        << QList<QStringList>{{"Law", "1.0 s", "0", "\u2013"}, {"History", "1.0 s", "0", "\u2013"}};
}

void TestReview::reviewOfADrillShowsItsBooksOnly()
{
    QFETCH(int, kind);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QList<QStringList>, rows);

    const Practice::Range law = Practice::ofSection(0);
    History::store(scoreFile(), finishAt.addDays(-1), 4, TestSupport::drillOf(law, 0.8f), History::Kind::SectionDrill, law);
    const Practice::Range range{first, last};
    const QList<Click> clicks = TestSupport::drillOf(range, 0.5f);
    History::store(scoreFile(), finishAt, clicks.last().seconds, clicks, History::Kind(kind), range);
    Review* review = Review::showLatest(folder->path());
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
             Sections::colour(Sections::ofBook(last)));
}

void TestReview::everyNamedBookOpensItsViewer_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("book");
    QTest::newRow("link in a mix-up") << "link" << "Jonah";
    QTest::newRow("click on a bar") << "bar" << "Obadiah";
    QTest::newRow("arrow keys and Enter on the chart") << "keys" << "Exodus";
}

void TestReview::everyNamedBookOpensItsViewer()
{
    QFETCH(QString, way);
    QFETCH(QString, book);
    storeKnownGames();
    Review* review = Review::showLatest(folder->path());
    QVERIFY(QTest::qWaitForWindowExposed(review));
    auto* chart = review->findChild<ReviewChart*>();
    if (way == QLatin1String("link")) {
        QLabel* sentence = review->findChildren<QLabel*>(QStringLiteral("mixUp")).first();
        QVERIFY(sentence->text().contains(QLatin1String("<a href=\"31\">Jonah</a>")));
        emit sentence->linkActivated(QStringLiteral("31"));
    } else if (way == QLatin1String("bar")) {
        QTest::mouseClick(chart, Qt::LeftButton, {}, chart->barRect(30).center().toPoint());
    } else {
        chart->setFocus();
        QTest::keyClick(chart, Qt::Key_Right);
        QCOMPARE(review->findChild<QLabel*>(QStringLiteral("barLine"))->text(), QStringLiteral("Exodus: 1.0 s"));
        QTest::keyClick(chart, Qt::Key_Return);
    }
    QTRY_COMPARE(visibleWindows(QStringLiteral("Form3")).size(), 1);
    QCOMPARE(Module1::selectedBook, book);
}

void TestReview::oneWindowAtATime()
{
    storeKnownGames();
    const QList<History::GameSummary> games = History::games(scoreFile(), std::nullopt, 10);
    Review* first = Review::showLatest(folder->path());
    QVERIFY(QTest::qWaitForWindowExposed(first));
    Review* again = Review::showGame(folder->path(), games.last().id);
    QCOMPARE(again, first);
    QCOMPARE(visibleWindows(QStringLiteral("Review")).size(), 1);
    QCOMPARE(again->windowTitle(), QStringLiteral("Review: 20 December 2026, 02:12:00"));
    QVERIFY(again->minimumWidth() >= 600 && again->minimumHeight() >= 400);
    again->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Review::showLatest(folder->path()));
    QCOMPARE(visibleWindows(QStringLiteral("Review")).size(), 1);
}

void TestReview::historyListsTheGamesAndOpensTheChosenOne()
{
    storeKnownGames();
    const Practice::Range poetry = Practice::ofSection(3);
    History::store(scoreFile(), finishAt.addDays(1), 5, TestSupport::drillOf(poetry, 1), History::Kind::SectionDrill, poetry);
    ReviewHistory* dialog = ReviewHistory::showDialog(folder->path(), nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QAbstractItemModel* model = dialog->list()->model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("22 December 2026, 00:32, practice of Poetry and Wisdom"));
    // A drill's row reads on one line at the dialog's first size.
    QVERIFY(dialog->list()->horizontalHeader()->sectionSize(0)
            > dialog->list()->fontMetrics().horizontalAdvance(model->index(0, 0).data().toString()) + 8);
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("21 December 2026, 00:32"));
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("01:09:00"));
    QCOMPARE(model->index(1, 2).data().toInt(), 3);
    QCOMPARE(model->index(2, 1).data().toString(), QStringLiteral("02:12:00"));
    dialog->list()->selectRow(2);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("review")), Qt::LeftButton);
    QTRY_COMPARE(visibleWindows(QStringLiteral("Review")).size(), 1);
    QCOMPARE(visibleWindows(QStringLiteral("Review")).first()->windowTitle(), QStringLiteral("Review: 20 December 2026, 02:12:00"));
    QVERIFY(!dialog->isVisible());
}

QTEST_MAIN(TestReview)
#include "tst_review.moc"
