// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window in real widgets, on a history whose figures are known: two whole games
// and a drill of Law, days before today.

#include "learn/learnwindow.h"
#include "game/practice.h"
#include "store/sqlitehistory.h"
#include "learn/progress.h"
#include "learn/progresschart.h"
#include "tests/gamefixture.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace {
// The games of a file with one player, of the designed 66.
const History::Scope firstScope{History::firstPlayer, Bible::Protestant};
QDateTime daysAgo(int days)
{
    return QDateTime(QDate::currentDate().addDays(-days), QTime(20, 15));
}

QList<Click> lawDrill()
{
    return TestSupport::drillOf(Catalogue::designed().ofSection(0), 0.9f);
}
}

class TestProgress : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void init();
    void cleanup();

    void emptyHistoryHasEverythingDue();
    void knownHistory();
    void someoneElsesProgressOffersNoPractice();
    void sectionTable_data();
    void sectionTable();
    void chartPointsAreNamed();
    void oneWindowThatFollowsTheHistory();
    void refreshKeepsTheTableLayout();
    void datesNamedAreDatesPlayed_data();
    void datesNamedAreDatesPlayed();

private:
    QString scoreFile() const { return folder->file(QStringLiteral("highscores.mdb")); }
    void storeKnownHistory();
    Progress* open() { return Progress::showWindow(folder->path(), TestSupport::storeOf(scoreFile()), firstScope); }

    std::unique_ptr<TestSupport::AppFolder> folder;
};

void TestProgress::init()
{
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
}

void TestProgress::cleanup()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    folder.reset();
}

void TestProgress::storeKnownHistory()
{
    // Ten days ago a slow game with a mix-up in the Minor Prophets, five days ago a faster clean
    // one, yesterday a drill of Law.
    TestSupport::storeWholeGame(scoreFile(), firstScope, daysAgo(10), 132, TestSupport::playedGame({{30, 31}}, 2));
    TestSupport::storeWholeGame(scoreFile(), firstScope, daysAgo(5), 66, TestSupport::playedGame());
    History::store(scoreFile(), firstScope, daysAgo(1), 4.5f, lawDrill(), History::Kind::SectionDrill, Catalogue::designed().ofSection(0));
}

void TestProgress::emptyHistoryHasEverythingDue()
{
    Progress* window = open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Progress"));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("dueToday"))->text(), QStringLiteral("All ten sections are due today."));
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("practiseDue"))->text(), QStringLiteral("Practise Law"));
    // Nothing learnt yet: no chance, and the order's first steps hold it back.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("chanceToday"))->text(), QStringLiteral("Chance of a game with no wrong click today: 0 %"));
    QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("weakStep(0)"))->text(), QStringLiteral("Genesis to Exodus"));
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("progressSections"));
    QCOMPARE(table->item(3, 1)->text(), QStringLiteral("never"));
    QCOMPARE(table->item(3, 2)->text(), QStringLiteral("none"));
    QCOMPARE(table->item(3, 4)->text(), QStringLiteral("due"));
    QVERIFY(window->findChild<ProgressChart*>()->bestSoFar().isEmpty());
}

void TestProgress::knownHistory()
{
    storeKnownHistory();
    Progress* window = open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Each step is held at 99.5 %: two reviews five days apart hold none of them that long, and
    // Law's steps, drilled yesterday, are due again today.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("dueToday"))->text(), QStringLiteral("All ten sections are due today."));
    auto* practise = window->findChild<QPushButton*>(QStringLiteral("practiseDue"));
    QCOMPARE(practise->text(), QStringLiteral("Practise Law"));
    QSignalSpy asked(window, &Progress::practiseSection);
    QTest::mouseClick(practise, Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).toInt(), 0);

    // The mix-up of Obadiah ten days ago holds the chance back most; its button drills Amos to
    // Obadiah.
    const QString chance = window->findChild<QLabel*>(QStringLiteral("chanceToday"))->text();
    QVERIFY2(chance.startsWith(QLatin1String("Chance of a game with no wrong click today: ")) && chance.endsWith(QLatin1String(" %")),
             qPrintable(chance));
    auto* weakest = window->findChild<QPushButton*>(QStringLiteral("weakStep(0)"));
    QCOMPARE(weakest->text(), QStringLiteral("Amos to Obadiah"));
    QSignalSpy run(window, &Progress::practiseRun);
    QTest::mouseClick(weakest, Qt::LeftButton);
    QCOMPARE(run.size(), 1);
    QCOMPARE(run.at(0).at(0).value<Practice::Range>(), (Practice::Range{29, 30}));

    auto* chart = window->findChild<ProgressChart*>();
    QCOMPARE(chart->bestSoFar(), (QList<float>{132, 66}));
    // Later to the right, faster lower.
    const QPointF slow = chart->pointOf(daysAgo(10), 132);
    const QPointF fast = chart->pointOf(daysAgo(5), 66);
    QVERIFY(fast.x() > slow.x() && fast.y() > slow.y());
    QVERIFY(chart->rect().contains(slow.toPoint()) && chart->rect().contains(fast.toPoint()));
    // Choosing Law draws its drill.
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("progressSections"));
    table->setCurrentCell(0, 0);
    QVERIFY2(chart->accessibleDescription().contains(QLatin1String("Drills of Law: 1; best 4.5 s.")),
             qPrintable(chart->accessibleDescription()));
}

void TestProgress::someoneElsesProgressOffersNoPractice()
{
    storeKnownHistory();
    Progress window(folder->path(), TestSupport::storeOf(scoreFile()), firstScope);
    window.showSomeoneElses(QStringLiteral("4B, Ben"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A teacher reads which steps hold the pupil back, with no button that would start a drill
    // on the teacher's board.
    QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("practiseDue"))->isVisible());
    for (QPushButton* button : window.findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^weakStep"))))
        QVERIFY2(!button->isVisible(), qPrintable(button->text()));
    const QString holding = window.findChild<QLabel*>(QStringLiteral("holdingBack"))->text();
    QVERIFY2(holding.startsWith(QLatin1String("Holding it back most: Amos to Obadiah, ")) && holding.contains(QLatin1String(" and ")),
             qPrintable(holding));
    QCOMPARE(window.windowTitle(), QStringLiteral("Progress: 4B, Ben"));
    // A change of language keeps whose it is.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(window.windowTitle(), QStringLiteral("Progress: 4B, Ben"));
    // The chance and the table stay.
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("chanceToday"))->text().startsWith(QLatin1String("Chance of a game")));
    QCOMPARE(window.findChild<QTableWidget*>(QStringLiteral("progressSections"))->rowCount(), 10);
}

void TestProgress::sectionTable_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("practised");
    QTest::addColumn<QString>("best");
    QTest::addColumn<QString>("wrongClicks");
    QTest::addColumn<QString>("due");
    const QLocale c = QLocale::c();
    const QString yesterday = c.toString(QDate::currentDate().addDays(-1), QStringLiteral("d MMMM yyyy"));
    const QString fiveDaysAgo = c.toString(QDate::currentDate().addDays(-5), QStringLiteral("d MMMM yyyy"));
    // Law: its drill beats its five seconds of the clean game; none of its clicks wrong. Its
    // steps, drilled yesterday, hold 99.5 % for less than a day.
    QTest::newRow("Law, drilled yesterday") << 0 << yesterday << "4.5 s"
                                            << "0"
                                            << "due";
    QTest::newRow("History, from the whole games") << 1 << fiveDaysAgo << "9.0 s"
                                                   << "0"
                                                   << "due";
    // One wrong click in the two games.
    QTest::newRow("Minor Prophets, the mix-up") << 5 << fiveDaysAgo << "12.0 s"
                                                << "1"
                                                << "due";
}

void TestProgress::sectionTable()
{
    QFETCH(int, section);
    QFETCH(QString, practised);
    QFETCH(QString, best);
    QFETCH(QString, wrongClicks);
    QFETCH(QString, due);
    storeKnownHistory();
    auto* table = open()->findChild<QTableWidget*>(QStringLiteral("progressSections"));
    QCOMPARE(table->item(section, 0)->text(), Sections::name(section));
    QCOMPARE(table->item(section, 1)->text(), practised);
    QCOMPARE(table->item(section, 2)->text(), best);
    QCOMPARE(table->item(section, 3)->text(), wrongClicks);
    QCOMPARE(table->item(section, 4)->text(), due);
}

void TestProgress::chartPointsAreNamed()
{
    storeKnownHistory();
    Progress* window = open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->findChild<QTableWidget*>(QStringLiteral("progressSections"))->setCurrentCell(0, 0);
    auto* chart = window->findChild<ProgressChart*>();
    const QLocale c = QLocale::c();
    const auto date = [&](int days) { return c.toString(daysAgo(days).date(), QStringLiteral("d MMMM yyyy")); };
    const QString slowGame = QStringLiteral("Whole game, %1: 2 min 12.0 s").arg(date(10));
    const QString fastGame = QStringLiteral("Whole game, %1: 1 min 06.0 s").arg(date(5));
    const QString drill = QStringLiteral("Drill of Law, %1: 4.5 s").arg(date(1));

    // Under the pointer: the point within a few pixels, or nothing.
    const QPointF slow = chart->pointOf(daysAgo(10), 132);
    QCOMPARE(chart->pointText(slow + QPointF(3, -3)), slowGame);
    QCOMPARE(chart->pointText(chart->pointOf(daysAgo(1), 4.5f)), drill);
    QCOMPARE(chart->pointText(slow + QPointF(20, 0)), QString());

    // With the focus, the keys walk the points in date order.
    chart->setFocus();
    QCOMPARE(chart->currentText(), QString());
    QTest::keyClick(chart, Qt::Key_Right);
    QCOMPARE(chart->currentText(), slowGame);
    QTest::keyClick(chart, Qt::Key_Right);
    QCOMPARE(chart->currentText(), fastGame);
    QTest::keyClick(chart, Qt::Key_End);
    QCOMPARE(chart->currentText(), drill);
    QTest::keyClick(chart, Qt::Key_Right);
    QCOMPARE(chart->currentText(), drill);
    QVERIFY2(chart->accessibleDescription().startsWith(drill + QStringLiteral(". Whole games: 2")),
             qPrintable(chart->accessibleDescription()));
    QTest::keyClick(chart, Qt::Key_Home);
    QCOMPARE(chart->currentText(), slowGame);
}

void TestProgress::oneWindowThatFollowsTheHistory()
{
    Progress* first = open();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QVERIFY(first->minimumWidth() > 0 && first->minimumHeight() > 0 && first->minimumSize() != first->maximumSize());
    QCOMPARE(open(), first);
    History::store(scoreFile(), firstScope, daysAgo(0), 4.5f, lawDrill(), History::Kind::SectionDrill, Catalogue::designed().ofSection(0));
    LearnWindow::tellStored();
    QCOMPARE(first->findChild<QTableWidget*>(QStringLiteral("progressSections"))->item(0, 2)->text(), QStringLiteral("4.5 s"));
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(open() != nullptr);
}

void TestProgress::refreshKeepsTheTableLayout()
{
    storeKnownHistory();
    Progress* window = open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("progressSections"));
    QHeaderView* header = table->horizontalHeader();
    const auto columns = [header] {
        QList<int> widths;
        for (int column = 0; column < header->count(); ++column)
            widths.append(header->sectionSize(column));
        return widths;
    };
    const auto checkFilled = [&] {
        // The columns fill the table's width, and each is wide enough for what it shows.
        QCOMPARE(header->length(), table->viewport()->width());
        for (int column = 0; column < table->columnCount(); ++column) {
            for (int row = 0; row < table->rowCount(); ++row)
                QVERIFY2(header->sectionSize(column) >= table->fontMetrics().horizontalAdvance(table->item(row, column)->text()),
                         qPrintable(table->item(row, column)->text()));
        }
    };
    checkFilled();
    const QList<int> before = columns();
    // A drill finished while the window is open, twice.
    for (int day : {0, 0}) {
        History::store(scoreFile(), firstScope, daysAgo(day), 4.5f, lawDrill(), History::Kind::SectionDrill, Catalogue::designed().ofSection(0));
        LearnWindow::tellStored();
        QCoreApplication::processEvents();
        checkFilled();
    }
    QCOMPARE(columns().mid(0, 4), before.mid(0, 4));
}

void TestProgress::datesNamedAreDatesPlayed_data()
{
    QTest::addColumn<QList<QDateTime>>("finishes");
    const QDate day(2026, 12, 21);
    const auto at = [](const QDate& date, int hour, int minute) { return QDateTime(date, QTime(hour, minute)); };
    QTest::newRow("games of one day, early and late") << QList<QDateTime>{at(day, 0, 10), at(day, 23, 50)};
    QTest::newRow("three days, the first just after midnight")
        << QList<QDateTime>{at(day, 0, 30), at(day.addDays(1), 12, 0), at(day.addDays(2), 10, 0)};
    QTest::newRow("a gap of a week, nothing played between")
        << QList<QDateTime>{at(day, 23, 0), at(day.addDays(8), 1, 0)};
}

void TestProgress::datesNamedAreDatesPlayed()
{
    QFETCH(QList<QDateTime>, finishes);
    QList<History::TimePoint> games;
    for (const QDateTime& finished : finishes)
        games.append({finished, 70});
    ProgressChart chart;
    chart.resize(760, 300);
    chart.setGames(games, QList<float>(games.size(), 70));
    QSet<QDate> played;
    for (const QDateTime& finished : finishes)
        played.insert(finished.date());
    const QList<QDate> named = chart.labelledDates();
    QVERIFY(!named.isEmpty());
    QCOMPARE(named.first(), finishes.first().date());
    QCOMPARE(named.last(), finishes.last().date());
    for (const QDate& date : named)
        QVERIFY2(played.contains(date), qPrintable(date.toString(Qt::ISODate)));
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
