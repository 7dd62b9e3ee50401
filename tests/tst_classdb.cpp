// SPDX-License-Identifier: GPL-3.0-or-later
// The class database on a real PostgreSQL server: what each role may do there, the pupils'
// file, games sent more than once, and tables this build cannot use, which keep a pupil's games
// waiting.
#include "classdb/classdatabase.h"
#include "classdb/createclass.h"
#include "classdb/outbox.h"
#include "classdb/sender.h"
#include "store/scorefile.h"
#include "store/sqlitehistory.h"
#include "store/storeerror.h"
#include "tests/classserver.h"
#include "tests/gamefixture.h"
#include "tests/testsupport.h"

#include <QSqlError>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A made class and how its pupils reach it.
struct Made {
    ConnInfo::Keys address;
    QString code;
};

Made makeClass(const ConnInfo::Keys& database, const QString& name, const QStringList& pupils)
{
    ClassDb::Connection admin(database, QStringLiteral("making a test class"));
    const ClassDb::MadeClass made = ClassDb::createClass(admin, name, pupils);
    return {*ConnInfo::parse(made.address), made.code};
}

// One value read by the superuser.
QVariant adminValue(const ConnInfo::Keys& database, const QString& sql)
{
    ClassDb::Connection admin(database, QStringLiteral("reading as the superuser"));
    QSqlQuery query = admin.run(sql);
    return query.next() ? query.value(0) : QVariant();
}

ClassDb::SentGame gameOf(qint64 pupil, float seconds)
{
    ClassDb::SentGame game;
    game.id = QUuid::createUuid();
    game.pupil = pupil;
    game.finished = QDateTime::currentDateTime();
    game.seconds = seconds;
    game.range = {0, 2};
    game.clicks = {{1.0f, 0, 0}, {2.5f, 1, 2}, {3.0f, 1, 1}, {4.0f, 2, 2}};
    return game;
}

// A computer whose first player is Anna of the class 4B, made in the database.
struct AnnasComputer {
    explicit AnnasComputer(const ConnInfo::Keys& database)
        : fourB(ClassServer::makeClass(database, QStringLiteral("4B"), {QStringLiteral("Anna")})), file(scoreFile(folder.path()))
    {
        Outbox::join(file, History::firstPlayer, {fourB.made.address, fourB.made.code, QStringLiteral("4B"), fourB.pupils.first(), QStringLiteral("Anna")});
    }
    const ClassServer::TestClass fourB;
    const TestSupport::AppFolder folder;
    const QString file;
};

// Runs a statement on a connection and gives its error, empty when it ran.
QString refusal(ClassDb::Connection& connection, const QString& sql)
{
    QSqlQuery query(connection.database());
    return query.exec(sql) ? QString() : query.lastError().text();
}
}

class TestClassDb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::prepare(); }
    void pupilSeesOnlyTheirClass();
    void pupilCannotReadOrChangeGames();
    void wrongCodeIsRefused();
    void teacherReadsTheirClassOnly();
    void gameSentTwiceIsStoredOnce();
    void badPupilFile_data();
    void badPupilFile();
    void createClassAgainAddsNewNames();
    void laterVersionIsRefused();
    void unfitTablesKeepTheQueue_data();
    void unfitTablesKeepTheQueue();
    void refusedGameHoldsNoOther_data();
    void refusedGameHoldsNoOther();
};

void TestClassDb::pupilSeesOnlyTheirClass()
{
    const ConnInfo::Keys database = ClassServer::freshDatabase();
    const Made fourB = makeClass(database, QStringLiteral("4B"), {QStringLiteral("Anna"), QStringLiteral("Ben")});
    makeClass(database, QStringLiteral("5A"), {QStringLiteral("Zoe")});
    ClassDb::Connection pupil(fourB.address, QStringLiteral("joining"), fourB.code);
    const ClassDb::ClassView view = ClassDb::classView(pupil);
    QCOMPARE(view.name, QStringLiteral("4B"));
    QStringList names;
    for (const ClassDb::Pupil& one : view.pupils)
        names.append(one.name);
    QCOMPARE(names, (QStringList{QStringLiteral("Anna"), QStringLiteral("Ben")}));
    QSqlQuery classes = pupil.run(QStringLiteral("SELECT count(*) FROM quillery.classes"));
    QVERIFY(classes.next());
    QCOMPARE(classes.value(0).toInt(), 1);
    QVERIFY(refusal(pupil, QStringLiteral("SELECT * FROM quillery.class_codes")).contains(QLatin1String("permission denied")));
}

void TestClassDb::pupilCannotReadOrChangeGames()
{
    const ConnInfo::Keys database = ClassServer::freshDatabase();
    const Made fourB = makeClass(database, QStringLiteral("4B"), {QStringLiteral("Anna"), QStringLiteral("Ben")});
    const Made fiveA = makeClass(database, QStringLiteral("5A"), {QStringLiteral("Zoe")});
    const qint64 anna = adminValue(database, QStringLiteral("SELECT id FROM quillery.pupils WHERE name = 'Anna'")).toLongLong();
    const qint64 zoe = adminValue(database, QStringLiteral("SELECT id FROM quillery.pupils WHERE name = 'Zoe'")).toLongLong();
    {
        ClassDb::Connection other(fiveA.address, QStringLiteral("sending"), fiveA.code);
        ClassDb::send(other, {gameOf(zoe, 50)});
    }
    ClassDb::Connection pupil(fourB.address, QStringLiteral("sending"), fourB.code);
    ClassDb::send(pupil, {gameOf(anna, 40)});
    // No game can be read, changed or removed, not even one's own.
    for (const char* sql : {"SELECT count(*) FROM quillery.games", "UPDATE quillery.games SET seconds = 1",
                            "DELETE FROM quillery.games", "TRUNCATE quillery.games"})
        QVERIFY2(refusal(pupil, QString::fromLatin1(sql)).contains(QLatin1String("permission denied")), sql);
    // A game of another class's pupil is refused by the row's policy, and nothing is stored.
    const ClassDb::SentGame zoes = gameOf(zoe, 10);
    const QList<ClassDb::Refused> refused = ClassDb::send(pupil, {zoes});
    QCOMPARE(refused.size(), 1);
    QCOMPARE(refused.first().id, zoes.id);
    QVERIFY2(refused.first().reason.contains(QLatin1String("row-level security")), qPrintable(refused.first().reason));
    QCOMPARE(adminValue(database, QStringLiteral("SELECT count(*) FROM quillery.games")).toInt(), 2);
    QCOMPARE(adminValue(database, QStringLiteral("SELECT min(seconds) FROM quillery.games")).toInt(), 40);
}

void TestClassDb::wrongCodeIsRefused()
{
    const ConnInfo::Keys database = ClassServer::freshDatabase();
    const Made fourB = makeClass(database, QStringLiteral("4B"), {QStringLiteral("Anna")});
    try {
        ClassDb::Connection pupil(fourB.address, QStringLiteral("joining"), QStringLiteral("AAAAAAAAAAAA"));
        QFAIL("a wrong code connected");
    } catch (const StoreError& error) {
        QVERIFY2(error.failure.contains(QLatin1String("password authentication failed")), qPrintable(error.failure));
    }
}

void TestClassDb::teacherReadsTheirClassOnly()
{
    const ConnInfo::Keys database = ClassServer::freshDatabase();
    const Made fourB = makeClass(database, QStringLiteral("4B"), {QStringLiteral("Anna"), QStringLiteral("Ben")});
    const Made fiveA = makeClass(database, QStringLiteral("5A"), {QStringLiteral("Zoe")});
    const qint64 anna = adminValue(database, QStringLiteral("SELECT id FROM quillery.pupils WHERE name = 'Anna'")).toLongLong();
    const qint64 zoe = adminValue(database, QStringLiteral("SELECT id FROM quillery.pupils WHERE name = 'Zoe'")).toLongLong();
    {
        ClassDb::Connection pupil(fourB.address, QStringLiteral("sending"), fourB.code);
        ClassDb::SentGame drill = gameOf(anna, 12);
        drill.kind = History::Kind::SectionDrill;
        ClassDb::send(pupil, {gameOf(anna, 40), gameOf(anna, 35), drill});
        ClassDb::Connection other(fiveA.address, QStringLiteral("sending"), fiveA.code);
        ClassDb::send(other, {gameOf(zoe, 50)});
    }
    const QString teachers = adminValue(database, QStringLiteral("SELECT teacher_role FROM quillery.classes WHERE name = '4B'")).toString();
    ClassDb::Connection teacher(ClassServer::teacher(database, teachers), QStringLiteral("reading the class"));
    const QList<ClassDb::PupilFigures> rows = ClassDb::classFigures(teacher, QDate::currentDate().addDays(-6));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).name, QStringLiteral("Anna"));
    QCOMPARE(rows.at(0).games, 2);
    QCOMPARE(rows.at(0).drills, 1);
    QCOMPARE(rows.at(0).gamesThisWeek, 2);
    QCOMPARE(rows.at(0).bestSeconds, 35.0f);
    QCOMPARE(rows.at(0).mostMissed, (QList<ClassDb::MissedStep>{{Bible::Protestant, 1}}));
    QCOMPARE(rows.at(0).lastPlayed, QDate::currentDate());
    QCOMPARE(rows.at(1).name, QStringLiteral("Ben"));
    QCOMPARE(rows.at(1).games, 0);
    QVERIFY(rows.at(1).lastPlayed.isNull());
    // Another class's games stay out of sight, whatever the query.
    QSqlQuery all = teacher.run(QStringLiteral("SELECT count(*) FROM quillery.games"));
    QVERIFY(all.next());
    QCOMPARE(all.value(0).toInt(), 3);
    QVERIFY(refusal(teacher, QStringLiteral("DELETE FROM quillery.games")).contains(QLatin1String("permission denied")));
}

void TestClassDb::gameSentTwiceIsStoredOnce()
{
    const ConnInfo::Keys database = ClassServer::freshDatabase();
    const Made fourB = makeClass(database, QStringLiteral("4B"), {QStringLiteral("Anna")});
    const qint64 anna = adminValue(database, QStringLiteral("SELECT id FROM quillery.pupils")).toLongLong();
    const ClassDb::SentGame game = gameOf(anna, 40);
    ClassDb::SentGame changed = game;
    changed.seconds = 1;
    ClassDb::Connection pupil(fourB.address, QStringLiteral("sending"), fourB.code);
    ClassDb::send(pupil, {game});
    ClassDb::send(pupil, {game, changed});
    QCOMPARE(adminValue(database, QStringLiteral("SELECT count(*) FROM quillery.games")).toInt(), 1);
    QCOMPARE(adminValue(database, QStringLiteral("SELECT seconds FROM quillery.games")).toFloat(), 40.0f);
    QCOMPARE(adminValue(database, QStringLiteral("SELECT due FROM quillery.games")).toString(), QStringLiteral("{0,1,1,2}"));
}

void TestClassDb::badPupilFile_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("named");
    QTest::newRow("blank row") << QByteArray("name\nCara\n   \nDan\n") << QStringLiteral("line 3: a name is blank");
    QTest::newRow("duplicate") << QByteArray("name\nCara\nDan\ncara\n") << QStringLiteral("line 4: the name \"cara\" is there twice");
    QTest::newRow("10,000 characters") << QByteArray("name\nCara\n" + QByteArray(10000, 'x') + "\n")
                                       << QStringLiteral("line 3: a name is longer than 60 characters");
    QTest::newRow("markup") << QByteArray("name\nCara\n<img src=x>\n") << QStringLiteral("line 3: a name holds markup");
    QTest::newRow("control character") << QByteArray("name\nCa\x01ra\n") << QStringLiteral("line 2: a name holds a control");
    QTest::newRow("no header") << QByteArray("Cara\nDan\n") << QStringLiteral("must begin with the line \"name\"");
}

void TestClassDb::badPupilFile()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, named);
    const ConnInfo::Keys database = ClassServer::freshDatabase();
    makeClass(database, QStringLiteral("4B"), {QStringLiteral("Anna")});
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("pupils.csv")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(csv);
    file.close();
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QCOMPARE(createClassCommand(ConnInfo::text(database) + QStringLiteral(" password=") + database.value(QStringLiteral("password")),
                                QStringLiteral("4B"), file.fileName(), outStream, errStream),
             1);
    QVERIFY2(err.contains(named), qPrintable(err));
    QVERIFY(out.isEmpty());
    QCOMPARE(adminValue(database, QStringLiteral("SELECT string_agg(name, ',') FROM quillery.pupils")).toString(), QStringLiteral("Anna"));
}

void TestClassDb::createClassAgainAddsNewNames()
{
    const ConnInfo::Keys database = ClassServer::freshDatabase();
    const Made first = makeClass(database, QStringLiteral("4B"), {QStringLiteral("Anna"), QStringLiteral("Ben")});
    const Made again = makeClass(database, QStringLiteral("4B"), {QStringLiteral("Ben"), QStringLiteral("Cara")});
    QCOMPARE(again.code, first.code);
    QCOMPARE(again.address, first.address);
    QCOMPARE(adminValue(database, QStringLiteral("SELECT string_agg(name, ',' ORDER BY name) FROM quillery.pupils")).toString(),
             QStringLiteral("Anna,Ben,Cara"));
    // The address names the class's own role and no password.
    QVERIFY(first.address.value(QStringLiteral("user")).endsWith(QLatin1String("_pupils")));
    QVERIFY(!first.address.contains(QStringLiteral("password")));
}

void TestClassDb::laterVersionIsRefused()
{
    const ConnInfo::Keys database = ClassServer::freshDatabase();
    makeClass(database, QStringLiteral("4B"), {QStringLiteral("Anna")});
    ClassServer::exec(database, QStringLiteral("UPDATE quillery.version SET version = 2"));
    try {
        makeClass(database, QStringLiteral("4C"), {});
        QFAIL("a later version was changed");
    } catch (const StoreError& error) {
        QVERIFY2(error.failure.contains(QLatin1String("version 2, made by a later build")), qPrintable(error.failure));
    }
    QCOMPARE(adminValue(database, QStringLiteral("SELECT count(*) FROM quillery.classes")).toInt(), 1);
}

void TestClassDb::unfitTablesKeepTheQueue_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("named");
    QTest::newRow("a later version") << QStringLiteral("UPDATE quillery.version SET version = 2")
                                     << QStringLiteral("The class database has version 2, made by a later build of Quillery");
    QTest::newRow("version missing") << QStringLiteral("DROP TABLE quillery.version")
                                     << QStringLiteral("The class database is damaged: its version cannot be read");
    QTest::newRow("two versions") << QStringLiteral("INSERT INTO quillery.version VALUES (1)")
                                  << QStringLiteral("The class database is damaged: its version is not one number.");
    QTest::newRow("made before pupils read the version") << QStringLiteral("REVOKE SELECT ON quillery.version FROM PUBLIC")
                                                         << QStringLiteral("The class database was made by an earlier build of Quillery");
    QTest::newRow("games missing") << QStringLiteral("DROP TABLE quillery.games")
                                   << QStringLiteral("The class database is damaged: the table quillery.games is missing.");
    QTest::newRow("a column missing") << QStringLiteral("ALTER TABLE quillery.games DROP COLUMN missed")
                                      << QStringLiteral("The class database is damaged: the table quillery.games lacks columns");
}

void TestClassDb::unfitTablesKeepTheQueue()
{
    QFETCH(QString, damage);
    QFETCH(QString, named);
    const ConnInfo::Keys database = ClassServer::freshDatabase();
    const AnnasComputer computer(database);
    QVERIFY(computer.folder.isValid());
    const QString& file = computer.file;
    ClassServer::exec(database, damage);
    const History::Scope scope{History::firstPlayer, Bible::Protestant};
    TestSupport::storeWholeGame(file, scope, QDateTime::currentDateTime(), 66, TestSupport::playedGame({{3, 4}}));
    {
        ClassDb::Connection pupil(*ConnInfo::parse(computer.fourB.made.address), QStringLiteral("joining"), computer.fourB.made.code);
        QVERIFY2(ClassDb::tablesFault(pupil).startsWith(named), qPrintable(ClassDb::tablesFault(pupil)));
    }
    ClassSender sender(file);
    QSignalSpy rounds(&sender, &ClassSender::roundDone);
    QTRY_VERIFY_WITH_TIMEOUT(!rounds.isEmpty(), 10000);
    QVERIFY2(rounds.first().first().toString().startsWith(named), qPrintable(rounds.first().first().toString()));
    // The game stays on the computer and in the queue.
    QCOMPARE(History::games(file, scope, std::nullopt, 10).size(), 1);
    QCOMPARE(Outbox::waitingCount(file, History::firstPlayer), 1);
}

void TestClassDb::refusedGameHoldsNoOther_data()
{
    // Rules of the school's own on its server, which a game of 13 seconds breaks.
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("said");
    QTest::newRow("a check") << QStringLiteral("ALTER TABLE quillery.games ADD CONSTRAINT no_thirteen CHECK (seconds <> 13)")
                             << QStringLiteral("no_thirteen");
    QTest::newRow("a right refused by a trigger")
        << QStringLiteral("CREATE FUNCTION quillery.no_thirteen() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF NEW.seconds = 13 THEN "
                          "RAISE EXCEPTION 'thirteen is not allowed here' USING ERRCODE = 'insufficient_privilege'; END IF; RETURN NEW; END $$; "
                          "CREATE TRIGGER no_thirteen BEFORE INSERT ON quillery.games FOR EACH ROW EXECUTE FUNCTION quillery.no_thirteen()")
        << QStringLiteral("thirteen is not allowed here");
}

void TestClassDb::refusedGameHoldsNoOther()
{
    QFETCH(QString, rule);
    QFETCH(QString, said);
    const ConnInfo::Keys database = ClassServer::freshDatabase();
    const AnnasComputer computer(database);
    QVERIFY(computer.folder.isValid());
    const QString& file = computer.file;
    ClassServer::exec(database, rule);
    // The refused game is the oldest waiting, before and after games that the rule allows.
    const QList<Click> clicks = {{1, 0, 0}, {2, 1, 1}};
    for (const float seconds : {13.0f, 12.0f, 14.0f})
        Outbox::enqueue(file, History::firstPlayer, QDateTime::currentDateTime(), seconds, clicks, History::Kind::SectionDrill, Bible::Protestant, {0, 1});
    ClassSender sender(file);
    QSignalSpy rounds(&sender, &ClassSender::roundDone);
    QTRY_VERIFY_WITH_TIMEOUT(!rounds.isEmpty(), 10000);
    const QString failure = rounds.first().first().toString();
    QVERIFY2(failure.startsWith(QLatin1String("The class database refused 1 game, which stays on this computer: ")), qPrintable(failure));
    QVERIFY2(failure.contains(said), qPrintable(failure));
    QCOMPARE(adminValue(database, QStringLiteral("SELECT string_agg(seconds::text, ',' ORDER BY seconds) FROM quillery.games")).toString(),
             QStringLiteral("12,14"));
    // The refused game stays in the queue, passed over by this run's later rounds.
    QCOMPARE(Outbox::waitingCount(file, History::firstPlayer), 1);
    sender.sendSoon();
    QTRY_COMPARE_WITH_TIMEOUT(rounds.size(), 2, 10000);
    QCOMPARE(adminValue(database, QStringLiteral("SELECT count(*) FROM quillery.games")).toInt(), 2);
    QCOMPARE(Outbox::waitingCount(file, History::firstPlayer), 1);
}

QTEST_GUILESS_MAIN(TestClassDb)
#include "tst_classdb.moc"
