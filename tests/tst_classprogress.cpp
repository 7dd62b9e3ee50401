// SPDX-License-Identifier: GPL-3.0-or-later
// Class Progress as a teacher's connection reads it from the real server: one row per pupil,
// every column sorting by its value, the chances and the class's mix-ups, the CSV export of what
// it shows, and a pupil's Progress and Review History read from the class database.
#include "classui/classprogress.h"
#include "game/timetext.h"
#include "learn/reviewhistory.h"
#include "tests/classserver.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QInputDialog>
#include <QProgressDialog>
#include <QTcpServer>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

class TestClassProgress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::prepare(); }
    void rowsSortAndExport();
    void silentServerCancelled();
};

void TestClassProgress::rowsSortAndExport()
{
    const ConnInfo::Keys database = ClassServer::freshDatabase();
    const ClassServer::TestClass fourB =
        ClassServer::makeClass(database, QStringLiteral("4B"), {QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cara, \"C\"")});
    {
        // Anna 12 games of 100.5 s and more, Ben 3 of 9.5 s and more; Cara none.
        ClassDb::Connection pupil(*ConnInfo::parse(fourB.made.address), QStringLiteral("sending"), fourB.made.code);
        QList<ClassDb::SentGame> games;
        for (int n = 0; n < 15; ++n) {
            ClassDb::SentGame game;
            game.id = QUuid::createUuid();
            game.pupil = fourB.pupils.at(n < 12 ? 0 : 1);
            game.finished = QDateTime::currentDateTime().addSecs(-n);
            game.seconds = (n < 12 ? 100.5f : 9.5f) + float(n);
            game.range = {0, 1};
            game.clicks = {{1, 0, 1}, {2, 0, 0}, {3, 1, 1}};
            games.append(game);
        }
        ClassDb::send(pupil, games);
    }
    const QString teachers = [&] {
        ClassDb::Connection admin(database, QStringLiteral("reading"));
        QSqlQuery role = admin.run(QStringLiteral("SELECT teacher_role FROM quillery.classes"));
        role.next();
        return role.value(0).toString();
    }();
    const ConnInfo::Keys teacherKeys = ClassServer::teacher(database, teachers);
    ClassDb::Connection teacher(teacherKeys, QStringLiteral("reading the class"));
    ClassProgress window(TestSupport::buildAppDir(), ClassDb::classFigures(teacher, QDate::currentDate().addDays(-6)), teacherKeys, {});
    QSignalSpy read(&window, &ClassProgress::gamesRead);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The chances and the mix-ups come from every game of the class, after the first frame.
    QTRY_COMPARE(read.size(), 1);
    const auto* mixUps = window.findChild<QLabel*>(QStringLiteral("ClassMixUps"));
    QCOMPARE(mixUps->text(), QStringLiteral("The class's most common mix-ups: Exodus for Genesis (15 times)"));
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("ClassTable"));
    QCOMPARE(table->rowCount(), 3);
    const auto column = [&](int n) {
        QStringList texts;
        for (int row = 0; row < table->rowCount(); ++row)
            texts.append(table->item(row, n)->text());
        return texts;
    };
    QCOMPARE(column(1), (QStringList{QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cara, \"C\"")}));
    // Games sort as numbers (12 after 3), best times by their seconds.
    table->sortByColumn(4, Qt::AscendingOrder);
    QCOMPARE(column(4), (QStringList{QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("12")}));
    table->sortByColumn(6, Qt::DescendingOrder);
    QCOMPARE(column(1), (QStringList{QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cara, \"C\"")}));
    QCOMPARE(column(8).first(), QStringLiteral("Genesis"));
    // Anna's 12 games and Ben's 3 each lapsed the step to Exodus, on the day: nil chance
    // today; Cara played none.
    QCOMPARE(column(7), (QStringList{QStringLiteral("0 %"), QStringLiteral("0 %"), QString()}));
    table->sortByColumn(6, Qt::AscendingOrder);
    QCOMPARE(column(1), (QStringList{QStringLiteral("Cara, \"C\""), QStringLiteral("Ben"), QStringLiteral("Anna")}));
    table->sortByColumn(1, Qt::AscendingOrder);
    const QStringList lines = window.csv().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0), QStringLiteral("Class,Pupil,Games this week,Drills this week,Games,Drills,Best time,Flawless game,Missed most,Last played"));
    QVERIFY2(lines.at(1).startsWith(QLatin1String("4B,Anna,12,0,12,0,")), qPrintable(lines.at(1)));
    QCOMPARE(lines.at(3), QStringLiteral("4B,\"Cara, \"\"C\"\"\",0,0,0,0,,,,"));
    QCOMPARE(lines.at(4), QString());

    // A double-click on Ben's row opens his Progress, read from the class database.
    const QPoint ben = table->visualItemRect(table->item(1, 1)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, ben);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, ben);
    QWidget* progress = TestSupport::visibleWindow(QStringLiteral("Progress"));
    QVERIFY(progress);
    QCOMPARE(progress->windowTitle(), QStringLiteral("Progress: 4B, Ben"));
    QCOMPARE(progress->findChild<QLabel*>(QStringLiteral("chanceToday"))->text(), QStringLiteral("Chance of a game with no wrong click today: 0 %"));
    auto* sections = progress->findChild<QTableWidget*>(QStringLiteral("progressSections"));
    // Genesis and Exodus, clicked three times each with one wrong click in every game.
    QCOMPARE(sections->item(0, 3)->text(), QStringLiteral("3"));
    progress->close();

    // Review History lists his three games newest first, and opens one in Review.
    window.findChild<QPushButton*>(QStringLiteral("PupilHistory"))->click();
    auto* history = qobject_cast<ReviewHistory*>(TestSupport::visibleWindow(QStringLiteral("ReviewHistory")));
    QVERIFY(history);
    QCOMPARE(history->windowTitle(), QStringLiteral("Review History: 4B, Ben"));
    QCOMPARE(history->list()->model()->rowCount(), 3);
    QCOMPARE(history->list()->model()->index(0, 1).data().toString(), QStringLiteral("21.5 s"));
    history->list()->setCurrentIndex(history->list()->model()->index(2, 0));
    history->reviewChosen();
    QWidget* review = TestSupport::visibleWindow(QStringLiteral("Review"));
    QVERIFY(review);
    history->close();
    review->close();
}

void TestClassProgress::silentServerCancelled()
{
    // A server that takes the connection and never answers holds a read up to the connect timeout.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    QWidget board;
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&] { ++ticks; });
    tick.start(20);
    QTimer::singleShot(0, this, [&] {
        auto* input = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(input);
        input->setTextValue(QStringLiteral("host=127.0.0.1 port=%1 dbname=x user=teacher").arg(silent.serverPort()));
        input->accept();
    });
    // The busy dialog's Cancel, pressed once it has been up for a moment.
    QElapsedTimer shown;
    QTimer press;
    connect(&press, &QTimer::timeout, this, [&] {
        auto* busy = board.findChild<QProgressDialog*>(QStringLiteral("ClassReading"));
        if (!busy || !busy->isVisible())
            return;
        if (!shown.isValid())
            shown.start();
        else if (shown.elapsed() > 300)
            busy->cancel();
    });
    press.start(20);
    QElapsedTimer took;
    took.start();
    ClassProgress::showWindow(TestSupport::buildAppDir(), &board);
    QVERIFY2(took.elapsed() < ConnInfo::connectSeconds * 1000 / 2, qPrintable(QString::number(took.elapsed())));
    QVERIFY(shown.isValid());
    // The window's thread went on meanwhile, and nothing opened.
    QVERIFY2(ticks > 10, qPrintable(QString::number(ticks)));
    QVERIFY(!TestSupport::visibleWindow(QStringLiteral("ClassProgress")));
}

QTEST_MAIN(TestClassProgress)
#include "tst_classprogress.moc"
