// SPDX-License-Identifier: GPL-3.0-or-later
// Forty copies of the storage child finish their games at once on one class: four computers, each
// a score file shared by ten copies, each file's player a pupil of its own. Every game is stored
// on its computer once and arrives in the class database once, and nothing waits at the end.
#include "classdb/outbox.h"
#include "store/scorefile.h"
#include "store/sqlitehistory.h"
#include "tests/classserver.h"
#include "tests/testsupport.h"

#include <QProcess>
#include <QSqlQuery>
#include <QTest>
#include <memory>
#include <vector>

class TestClassCopies : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::prepare(); }
    void fortyCopiesFinishAtOnce();
};

void TestClassCopies::fortyCopiesFinishAtOnce()
{
    constexpr int computers = 4;
    constexpr int copiesEach = 10;
    constexpr int gamesEach = 6;
    const ConnInfo::Keys database = ClassServer::freshDatabase();
    const ClassServer::TestClass fourB =
        ClassServer::makeClass(database, QStringLiteral("4B"), {QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cara"), QStringLiteral("Dan")});
    std::vector<std::unique_ptr<TestSupport::AppFolder>> folders;
    QStringList files;
    for (int computer = 0; computer < computers; ++computer) {
        folders.push_back(std::make_unique<TestSupport::AppFolder>());
        QVERIFY(folders.back()->isValid());
        files.append(scoreFile(folders.back()->path()));
        Outbox::join(files.last(), History::firstPlayer,
                     {fourB.made.address, fourB.made.code, QStringLiteral("4B"), fourB.pupils.at(computer), QStringLiteral("pupil")});
    }
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int copy = 0; copy < computers * copiesEach; ++copy) {
        copies.push_back(std::make_unique<QProcess>());
        QProcess& child = *copies.back();
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Each copy's games finish on a day of its own, so that every game is told apart.
        child.start(QStringLiteral(QUILLERY_STRESS_CHILD), {QStringLiteral("classgames"), files.at(copy % computers), QString::number(copy),
                                                            QString::number(gamesEach), QString::number(History::firstPlayer)});
        QVERIFY(child.waitForStarted());
    }
    for (const auto& child : copies) {
        while (!child->canReadLine())
            QVERIFY(child->waitForReadyRead(30000));
        QCOMPARE(child->readLine(), QByteArray("READY\n"));
    }
    for (const auto& child : copies)
        child->write("go\n");
    for (const auto& child : copies) {
        QVERIFY(child->waitForFinished(180000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
        QVERIFY(child->readAll().contains("\nSENT\n"));
    }
    ClassDb::Connection admin(database, QStringLiteral("checking"));
    for (int computer = 0; computer < computers; ++computer) {
        QCOMPARE(Outbox::waitingCount(files.at(computer), History::firstPlayer), 0);
        const QList<History::GameSummary> stored = History::games(files.at(computer), {History::firstPlayer, Bible::Protestant}, std::nullopt, 1000);
        QCOMPARE(stored.size(), copiesEach * gamesEach);
        QSqlQuery arrived = admin.run(QStringLiteral("SELECT count(*), count(DISTINCT finished) FROM quillery.games WHERE pupil = ?"),
                                      {fourB.pupils.at(computer)});
        QVERIFY(arrived.next());
        QCOMPARE(arrived.value(0).toInt(), copiesEach * gamesEach);
        QCOMPARE(arrived.value(1).toInt(), copiesEach * gamesEach);
    }
}

QTEST_MAIN(TestClassCopies)
#include "tst_classcopies.moc"
