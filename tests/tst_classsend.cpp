// SPDX-License-Identifier: GPL-3.0-or-later
// Games on their way from the score file to the class database of a server of this test's own,
// which it stops, crashes and restarts: the finish never waits, and every game arrives once.
#include "classdb/outbox.h"
#include "classdb/sender.h"
#include "game/catalogue.h"
#include "store/players.h"
#include "store/scorefile.h"
#include "store/sqlitehistory.h"
#include "tests/classserver.h"
#include "tests/gamefixture.h"
#include "tests/sideconnection.h"
#include "tests/testsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

namespace {
// A server for this program alone: the shared one must never be stopped under other tests.
class OwnServer {
public:
    OwnServer() { ok = tool(QStringLiteral("start")); }
    ~OwnServer() { tool(QStringLiteral("stop")); }
    bool tool(const QString& command)
    {
        QProcess script;
        script.start(QStringLiteral(QUILLERY_PG_SCRIPT), {command, state()});
        return script.waitForFinished(60000) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
    }
    ConnInfo::Keys admin() const
    {
        QFile file(state() + QStringLiteral("/conninfo"));
        return file.open(QIODevice::ReadOnly) ? ConnInfo::parse(QString::fromUtf8(file.readAll())).value_or(ConnInfo::Keys{})
                                              : ConnInfo::Keys{};
    }
    bool ok = false;

private:
    QString state() const { return folder.filePath(QStringLiteral("server")); }
    QTemporaryDir folder;
};

// What Qt's driver says on its own when the server goes away under a connection; the sender
// reports the failure itself.
QtMessageHandler passOn = nullptr;
void dropLostConnectionNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QStringList notes = {QStringLiteral("This version of PostgreSQL is not supported"),
                                      QStringLiteral("no connection to the server"), QStringLiteral("QPSQLDriver::"),
                                      QStringLiteral("Unable to free statement: no connection to the server")};
    if (type == QtWarningMsg
        && std::any_of(notes.begin(), notes.end(), [&](const QString& note) { return message.trimmed().startsWith(note); }))
        return;
    passOn(type, context, message);
}

int storedGames(const ConnInfo::Keys& admin)
{
    ClassDb::Connection connection(admin, QStringLiteral("counting"));
    QSqlQuery query = connection.run(QStringLiteral("SELECT count(DISTINCT id), count(*) FROM quillery.games"));
    query.next();
    return query.value(0).toInt() == query.value(1).toInt() ? query.value(0).toInt() : -1;
}
}

class TestClassSend : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestSupport::prepare();
        passOn = qInstallMessageHandler(dropLostConnectionNotes);
    }
    void gamesWaitThroughAStoppedAndCrashedServer();
    void aPupilsGameIsQueuedWithItsStore();
};

// The store of a pupil's game queues it in the same transaction, so that no kill between the two
// keeps the game and loses its sending; another player's games wait for no class.
void TestClassSend::aPupilsGameIsQueuedWithItsStore()
{
    TestSupport::AppFolder folder;
    QVERIFY(folder.isValid());
    const QString file = scoreFile(folder.path());
    TestSupport::storeWholeGame(file, {History::firstPlayer, Bible::Protestant}, QDateTime::currentDateTime(), 66, TestSupport::playedGame());
    const qint64 ben = Players::add(file, QStringLiteral("Ben")).id;
    Outbox::join(file, History::firstPlayer,
                 {QStringLiteral("host=127.0.0.1 port=1 dbname=none"), QStringLiteral("CODE"), QStringLiteral("4B"), 1, QStringLiteral("Anna")});
    const QList<Click> game = TestSupport::playedGame({{3, 4}});
    TestSupport::storeWholeGame(file, {History::firstPlayer, Bible::Protestant}, QDateTime::currentDateTime(), 66, game);
    TestSupport::storeWholeGame(file, {ben, Bible::Protestant}, QDateTime::currentDateTime(), 66, game);
    TestSupport::SideConnection side(file);
    QCOMPARE(side.select(QStringLiteral("SELECT player, kind, first_book, last_book FROM class_outbox")),
             (QList<QVariantList>{{History::firstPlayer, 0, 0, 65}}));
    const std::optional<Outbox::Waiting> waiting = Outbox::oldest(file, 10);
    QVERIFY(waiting);
    QCOMPARE(waiting->games.size(), 1);
    QCOMPARE(waiting->games.first().clicks, game);
}

void TestClassSend::gamesWaitThroughAStoppedAndCrashedServer()
{
    OwnServer server;
    QVERIFY(server.ok);
    const ConnInfo::Keys admin = server.admin();
    TestSupport::AppFolder folder;
    QVERIFY(folder.isValid());
    const QString file = scoreFile(folder.path());
    const ClassServer::TestClass fourB = ClassServer::makeClass(admin, QStringLiteral("4B"), {QStringLiteral("Anna")});
    TestSupport::storeWholeGame(file, {History::firstPlayer, Bible::Protestant}, QDateTime::currentDateTime(), 66, TestSupport::playedGame());
    Outbox::join(file, History::firstPlayer, {fourB.made.address, fourB.made.code, QStringLiteral("4B"), fourB.pupils.first(), QStringLiteral("Anna")});
    const auto finish = [&](float seconds) {
        Outbox::enqueue(file, History::firstPlayer, QDateTime::currentDateTime(), seconds, TestSupport::playedGame({{3, 4}}),
                        History::Kind::WholeGame, Bible::Protestant, Catalogue::designed().whole());
    };
    for (int game = 0; game < 3; ++game)
        finish(60 + float(game));

    QVERIFY(server.tool(QStringLiteral("pause")));
    ClassSender sender(file);
    QSignalSpy rounds(&sender, &ClassSender::roundDone);
    // Finishes while the server holds the sending thread: each is quick, and the thread that
    // asked keeps handling its events.
    QElapsedTimer clock;
    qint64 longestGap = 0;
    qint64 last = 0;
    clock.start();
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    tick.start(10);
    for (int game = 0; game < 3; ++game) {
        QElapsedTimer one;
        one.start();
        finish(70 + float(game));
        sender.sendSoon();
        QVERIFY2(one.elapsed() < 50, qPrintable(QString::number(one.elapsed())));
        QTest::qWait(300);
    }
    QTest::qWait(500);
    QVERIFY2(longestGap < 100, qPrintable(QString::number(longestGap)));
    QCOMPARE(Outbox::waitingCount(file, History::firstPlayer), 6);

    // The crash ends the round held by the stopped server, whatever it had sent by then.
    QVERIFY(server.tool(QStringLiteral("crash")));
    QTRY_VERIFY_WITH_TIMEOUT(!rounds.isEmpty(), 15000);
    // With the server down a round fails, and the game waits.
    rounds.clear();
    finish(80);
    sender.sendSoon();
    QTRY_VERIFY(!rounds.isEmpty());
    QVERIFY(!rounds.first().first().toString().isEmpty());
    QVERIFY(Outbox::waitingCount(file, History::firstPlayer) >= 1);
    QVERIFY(server.tool(QStringLiteral("restart")));
    sender.sendSoon();
    QTRY_COMPARE_WITH_TIMEOUT(Outbox::waitingCount(file, History::firstPlayer), 0, 15000);
    QCOMPARE(storedGames(admin), 7);
    // A round with nothing waiting sends nothing more.
    rounds.clear();
    sender.sendSoon();
    QTRY_VERIFY(!rounds.isEmpty());
    QCOMPARE(rounds.last().first().toString(), QString());
    QCOMPARE(storedGames(admin), 7);
}

QTEST_MAIN(TestClassSend)
#include "tst_classsend.moc"
