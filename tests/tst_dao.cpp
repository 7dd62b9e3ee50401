// SPDX-License-Identifier: GPL-3.0-or-later
// The score table's data access over SQLite: record-set positions, query order, what reaches
// the file and when, names of any content, connections, and the fatal paths in a child process.

#include "game/timetext.h"
#include "store/dao.h"
#include "tests/sideconnection.h"
#include "tests/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <vector>
#include <unistd.h>

namespace {
const QString scoreQuery = QStringLiteral("SELECT * FROM highscores ORDER by score");

// No busy timeout: a lock that the layer left behind shows at once as an error.
class SideConnection : public TestSupport::SideConnection {
public:
    explicit SideConnection(const QString& path)
        : TestSupport::SideConnection(path, 0) {}
};

struct Stored {
    QVariant name;
    QVariant score;
};

// A score file made from the schema, holding the rows in the order given.
bool makeScoreFile(const QString& path, const QList<Stored>& rows, QString* error)
{
    SideConnection side(path);
    bool ok = side.error.isEmpty() && side.applySchema() && side.exec(QStringLiteral("BEGIN"));
    for (const Stored& row : rows) {
        if (ok)
            ok = side.exec(QStringLiteral("INSERT INTO highscores (Name, score) VALUES (?, ?)"), {row.name, row.score});
    }
    ok = ok && side.exec(QStringLiteral("COMMIT"));
    *error = side.error;
    return ok;
}

QList<Stored> namedScores(const QStringList& scores)
{
    QList<Stored> rows;
    for (const QString& score : scores)
        rows.append({QStringLiteral("player with %1").arg(score), score});
    return rows;
}

QStringList scoresInFile(const QString& path)
{
    SideConnection side(path);
    QStringList scores;
    for (const QVariantList& row : side.select(QStringLiteral("SELECT score FROM highscores ORDER BY score, ID")))
        scores.append(row.at(0).toString());
    return scores;
}

QStringList walkScores(Recordset& set)
{
    QStringList scores;
    while (!set.Eof()) {
        scores.append(set.Fields(QStringLiteral("score")).Value());
        set.MoveNext();
    }
    return scores;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

enum class Fixture {
    Missing,
    ZeroBytes,
    RandomBytes,
    TextFile,
    AccessHeader,
    TableMissing,
    NameMissing,
    ScoreMissing,
    IdMissing,
    NullName,
    NullScore,
    EmptyTable,
    Healthy,
    WriteProtected,
    KeyTreeMissesRows,
    KeyNotText,
    IndexDisagreesWithTable,
    TriggerOnGames,
    TriggerOnScores,
    ViewOfScores,
    VirtualTable,
    TriggerTypeInCapitals,
    TriggerBehindAComment,
    TriggerTextAsBlob,
};

bool makeFixture(Fixture fixture, const QString& path, QString* error)
{
    const auto withSchema = [&](const QString& create, const QString& insert) {
        SideConnection side(path);
        const bool ok = side.error.isEmpty() && side.exec(create) && (insert.isEmpty() || side.exec(insert));
        *error = side.error;
        return ok;
    };
    switch (fixture) {
    case Fixture::Missing:
        return true;
    case Fixture::ZeroBytes:
        TestSupport::writeFile(path, QByteArray());
        return true;
    case Fixture::RandomBytes: {
        QByteArray bytes(8192, '\0');
        QRandomGenerator random(20240611);
        for (char& byte : bytes)
            byte = static_cast<char>(random.bounded(256));
        TestSupport::writeFile(path, bytes);
        return true;
    }
    case Fixture::TextFile:
        TestSupport::writeFile(path, QByteArrayLiteral("Name;score\nAnna;01:05:75\nBen;02:10:00\n"));
        return true;
    case Fixture::AccessHeader: {
        // The opening of a Jet 4 file, padded to one of its pages.
        QByteArray bytes = QByteArrayLiteral("\x00\x01\x00\x00Standard Jet DB\x00\x01\x00\x00\x00");
        bytes.append(QByteArray(4096 - bytes.size(), '\x5a'));
        TestSupport::writeFile(path, bytes);
        return true;
    }
    case Fixture::TableMissing:
        return withSchema(QStringLiteral("CREATE TABLE scores (ID INTEGER PRIMARY KEY, Name TEXT, score TEXT)"),
                          QStringLiteral("INSERT INTO scores (Name, score) VALUES ('Anna', '01:05:75')"));
    case Fixture::NameMissing:
        return withSchema(QStringLiteral("CREATE TABLE highscores (ID INTEGER PRIMARY KEY, score TEXT)"),
                          QStringLiteral("INSERT INTO highscores (score) VALUES ('01:05:75')"));
    case Fixture::ScoreMissing:
        return withSchema(QStringLiteral("CREATE TABLE highscores (ID INTEGER PRIMARY KEY, Name TEXT)"),
                          QStringLiteral("INSERT INTO highscores (Name) VALUES ('Anna')"));
    case Fixture::IdMissing:
        return withSchema(QStringLiteral("CREATE TABLE highscores (Name TEXT, score TEXT)"),
                          QStringLiteral("INSERT INTO highscores (Name, score) VALUES ('Anna', '01:05:75')"));
    case Fixture::NullName:
        return makeScoreFile(path, {{QVariant(), QStringLiteral("00:59:00")}, {QStringLiteral("Anna"), QStringLiteral("01:05:75")}}, error);
    case Fixture::NullScore:
        return makeScoreFile(path, {{QStringLiteral("Anna"), QVariant()}, {QStringLiteral("Ben"), QStringLiteral("01:05:75")}}, error);
    case Fixture::EmptyTable:
        return makeScoreFile(path, {}, error);
    case Fixture::Healthy:
        return makeScoreFile(path, namedScores({QStringLiteral("01:05:75"), QStringLiteral("00:59:00")}), error);
    case Fixture::KeyTreeMissesRows: {
        // Twenty rows over several small pages, the best score in row 2. Lowering the first
        // divider key of the table's root page to 1 sends a lookup of the keys 2 and on of the
        // first page to the second page, where they are not; a full scan still shows them.
        qsizetype page = -1;
        {
            SideConnection side(path);
            bool ok = side.error.isEmpty() && side.exec(QStringLiteral("PRAGMA page_size = 1024")) && side.applySchema();
            for (int id = 1; ok && id <= 20; ++id)
                ok = side.exec(QStringLiteral("INSERT INTO highscores (Name, score) VALUES (?, ?)"),
                               {QString(200, QChar(u'a' + id % 26)), timeText(float(id == 2 ? 1 : 10 + id))});
            page = ok ? side.rootPageOffset(QStringLiteral("highscores")) : -1;
            *error = side.error;
            if (page < 0)
                return false;
        }
        QByteArray bytes = contents(path);
        const auto byteAt = [&](qsizetype offset) { return quint8(bytes.at(page + offset)); };
        if (bytes.size() < page + 1024 || byteAt(0) != 0x05) {
            *error = QStringLiteral("the table's root page is not an interior page");
            return false;
        }
        // The first cell: a four-byte child page number, then the divider key as a varint.
        const int cell = byteAt(12) << 8 | byteAt(13);
        if (byteAt(cell + 4) < 2 || byteAt(cell + 4) > 0x7f) {
            *error = QStringLiteral("the first divider key is not a one-byte key above 1");
            return false;
        }
        bytes[page + cell + 4] = 1;
        TestSupport::writeFile(path, bytes);
        return true;
    }
    case Fixture::KeyNotText:
        // A key of bytes that are not UTF-8 reads back as other text, which matches no row.
        return withSchema(QStringLiteral("CREATE TABLE highscores (ID TEXT, Name TEXT, score TEXT)"),
                          QStringLiteral("INSERT INTO highscores VALUES (CAST(X'C328' AS TEXT), 'Anna', '01:05:75')"));
    case Fixture::IndexDisagreesWithTable: {
        // A key that stops being the rowid once its declaration is misspelt: the table's records
        // hold no key of their own, so it reads NULL, while the covering index still gives the
        // old keys, by which no row is found to delete.
        if (!makeScoreFile(path, namedScores({QStringLiteral("01:05:75"), QStringLiteral("00:59:00")}), error))
            return false;
        SideConnection side(path);
        const bool ok = side.exec(QStringLiteral("PRAGMA writable_schema = ON"))
                        && side.exec(QStringLiteral("UPDATE sqlite_schema SET sql = replace(sql, 'PRIMARY KEY', 'PQIMARY KEY') "
                                                    "WHERE name = 'highscores'"));
        *error = side.error;
        return ok;
    }
    case Fixture::TriggerOnGames:
        // A history table whose every new game empties the score table.
        return makeScoreFile(path, namedScores({QStringLiteral("01:05:75")}), error)
               && withSchema(QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, finished TEXT NOT NULL, seconds REAL NOT NULL, "
                                            "wrong_clicks INTEGER NOT NULL)"),
                             QStringLiteral("CREATE TRIGGER t AFTER INSERT ON games BEGIN DELETE FROM highscores; END"));
    case Fixture::TriggerOnScores:
        return makeScoreFile(path, namedScores({QStringLiteral("01:05:75")}), error)
               && withSchema(QStringLiteral("CREATE TRIGGER keep_out BEFORE INSERT ON highscores BEGIN "
                                            "SELECT RAISE(IGNORE); END"),
                             QString());
    case Fixture::ViewOfScores:
        return makeScoreFile(path, namedScores({QStringLiteral("01:05:75")}), error)
               && withSchema(QStringLiteral("CREATE VIEW best AS SELECT * FROM highscores ORDER BY score LIMIT 1"), QString());
    case Fixture::VirtualTable:
        return makeScoreFile(path, namedScores({QStringLiteral("01:05:75")}), error)
               && withSchema(QStringLiteral("CREATE VIRTUAL TABLE notes USING fts4(body)"), QString());
    case Fixture::TriggerTypeInCapitals:
    case Fixture::TriggerBehindAComment:
    case Fixture::TriggerTextAsBlob: {
        // Rows written into the schema by hand: SQLite builds what a row's text creates,
        // whatever its type column says and however the text is stored.
        const QString sql = fixture == Fixture::TriggerBehindAComment
                                ? QStringLiteral("create/* a table? */\n  -- no\n Trigger t AFTER INSERT ON highscores BEGIN DELETE FROM highscores; END")
                                : QStringLiteral("CREATE TRIGGER t AFTER INSERT ON highscores BEGIN DELETE FROM highscores; END");
        const QString value = fixture == Fixture::TriggerTextAsBlob ? QStringLiteral("CAST(? AS BLOB)") : QStringLiteral("?");
        const QString type = fixture == Fixture::TriggerTypeInCapitals ? QStringLiteral("TRIGGER") : QStringLiteral("trigger");
        if (!makeScoreFile(path, namedScores({QStringLiteral("01:05:75")}), error))
            return false;
        SideConnection side(path);
        const bool ok = side.exec(QStringLiteral("PRAGMA writable_schema = ON"))
                        && side.exec(QStringLiteral("INSERT INTO sqlite_schema (type, name, tbl_name, rootpage, sql) VALUES (?, 't', 'highscores', 0, %1)")
                                         .arg(value),
                                     {type, sql});
        *error = side.error;
        return ok;
    }
    case Fixture::WriteProtected:
        if (!makeScoreFile(path, namedScores({QStringLiteral("01:05:75")}), error))
            return false;
        // The probe may run as another user, who must reach the file to read it.
        return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther)
               && QFile::setPermissions(QFileInfo(path).path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                                    | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
    return false;
}

struct ProbeRun {
    int exitCode = -1;
    bool normalExit = false;
    QStringList lines;       // stdout
    QJsonObject box;         // the message box it met, if any
    QStringList strayErrors; // stderr lines other than the one that fatalError writes
};

ProbeRun runProbe(const QStringList& arguments)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(QUILLERY_SCORE_PROBE), arguments);
    ProbeRun run;
    if (!probe.waitForFinished(30000)) {
        probe.kill();
        probe.waitForFinished();
        return run;
    }
    run.exitCode = probe.exitCode();
    run.normalExit = probe.exitStatus() == QProcess::NormalExit;
    run.lines = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : std::as_const(run.lines)) {
        if (line.startsWith(QLatin1Char('{')))
            run.box = QJsonDocument::fromJson(line.toUtf8()).object();
    }
    for (const QString& line : QString::fromUtf8(probe.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1String("Quillery: "))
            && line != QLatin1String("This plugin does not support propagateSizeHints()"))
            run.strayErrors.append(line);
    }
    return run;
}
}

Q_DECLARE_METATYPE(Fixture)
Q_DECLARE_METATYPE(Stored)

class TestDao : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptySet_data();
    void emptySet();
    void movesThroughTheSet_data();
    void movesThroughTheSet();
    void queryOrder_data();
    void queryOrder();
    void orderGiven_data();
    void orderGiven();
    void fileCannotRewriteItsSchema();
    void deleteKeepsPosition_data();
    void deleteKeepsPosition();
    void deletingEveryRow_data();
    void deletingEveryRow();
    void changesReachTheFileAtOnce_data();
    void changesReachTheFileAtOnce();
    void addedRowJoinsTheEnd();
    void namesRoundTrip_data();
    void namesRoundTrip();
    void pathsWithUriCharacters_data();
    void pathsWithUriCharacters();
    void connectionsAreRemoved_data();
    void connectionsAreRemoved();
    void setOutlivesItsDatabase();
    void movedFromSetIsEmpty();
    void largeSetKeepsTheQueryOrder();
    void secondCopyWaitsForTheFirst();
    void readsTakeNoWriteLock();
    void probeOnHealthyFile_data();
    void probeOnHealthyFile();
    void failuresAreFatal_data();
    void failuresAreFatal();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString file;
    QTimer fatalBoxes;
};

void TestDao::initTestCase()
{
    TestSupport::prepare();
    TestSupport::pressFatalMessageBoxes(fatalBoxes);
}

void TestDao::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    file = dir->filePath(QStringLiteral("highscores.mdb"));
}

void TestDao::cleanup()
{
    dir.reset();
}

void TestDao::emptySet_data()
{
    QTest::addColumn<bool>("emptiedFromOutside");
    QTest::addColumn<QString>("move");

    for (const bool emptied : {false, true}) {
        const char* table = emptied ? "emptied table" : "fresh table";
        for (const char* move : {"no move", "MoveFirst", "MoveLast", "MoveNext"})
            QTest::addRow("%s, %s", table, move) << emptied << QString::fromLatin1(move);
    }
}

void TestDao::emptySet()
{
    QFETCH(bool, emptiedFromOutside);
    QFETCH(QString, move);

    QString error;
    QVERIFY2(makeScoreFile(file, emptiedFromOutside ? namedScores({QStringLiteral("00:10:00")}) : QList<Stored>(), &error),
             qPrintable(error));
    if (emptiedFromOutside) {
        SideConnection side(file);
        QVERIFY2(side.exec(QStringLiteral("DELETE FROM highscores")), qPrintable(side.error));
    }

    Database db = DBEngine::OpenDatabase(file);
    Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);
    if (move == QLatin1String("MoveFirst"))
        set.MoveFirst();
    else if (move == QLatin1String("MoveLast"))
        set.MoveLast();
    else if (move == QLatin1String("MoveNext"))
        set.MoveNext();
    QVERIFY(set.BOF());
    QVERIFY(set.Eof());
    QCOMPARE(set.RecordCount(), 0);
}

void TestDao::movesThroughTheSet_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("ordered");

    QTest::newRow("one row") << QStringList{QStringLiteral("01:05:75")} << QStringList{QStringLiteral("01:05:75")};
    QTest::newRow("three rows stored in order")
        << QStringList{QStringLiteral("00:30:00"), QStringLiteral("01:05:75"), QStringLiteral("02:00:00")} << QStringList{QStringLiteral("00:30:00"), QStringLiteral("01:05:75"), QStringLiteral("02:00:00")};
    QTest::newRow("three rows stored in reverse")
        << QStringList{QStringLiteral("02:00:00"), QStringLiteral("01:05:75"), QStringLiteral("00:30:00")} << QStringList{QStringLiteral("00:30:00"), QStringLiteral("01:05:75"), QStringLiteral("02:00:00")};
}

void TestDao::movesThroughTheSet()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, ordered);

    QString error;
    QVERIFY2(makeScoreFile(file, namedScores(stored), &error), qPrintable(error));
    Database db = DBEngine::OpenDatabase(file);
    Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);

    QVERIFY(set.RecordCount() > 0);
    QVERIFY(!set.BOF());
    for (const QString& score : ordered) {
        QVERIFY(!set.Eof());
        QCOMPARE(set.Fields(QStringLiteral("score")).Value(), score);
        QCOMPARE(set.Fields(QStringLiteral("Name")).Value(), QStringLiteral("player with %1").arg(score));
        set.MoveNext();
    }
    QVERIFY(set.Eof());
    QVERIFY(!set.BOF());
    set.MoveNext();
    QVERIFY(set.Eof());

    set.MoveLast();
    QVERIFY(!set.Eof());
    QCOMPARE(set.Fields(QStringLiteral("score")).Value(), ordered.last());
    set.MoveNext();
    QVERIFY(set.Eof());

    set.MoveFirst();
    QVERIFY(!set.BOF());
    QVERIFY(!set.Eof());
    QCOMPARE(set.Fields(QStringLiteral("score")).Value(), ordered.first());
}

void TestDao::queryOrder_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("ordered");

    QTest::newRow("seconds before a minute")
        << QStringList{QStringLiteral("01:00:00"), QStringLiteral("00:59:99"), QStringLiteral("00:00:05")} << QStringList{QStringLiteral("00:00:05"), QStringLiteral("00:59:99"), QStringLiteral("01:00:00")};
    QTest::newRow("nine minutes before ten")
        << QStringList{QStringLiteral("10:00:00"), QStringLiteral("09:59:99")} << QStringList{QStringLiteral("09:59:99"), QStringLiteral("10:00:00")};
    QTest::newRow("three minute digits sort as text")
        << QStringList{QStringLiteral("10:00:00"), timeText(6000.0f), QStringLiteral("09:59:99")} << QStringList{QStringLiteral("09:59:99"), QStringLiteral("100:00:00"), QStringLiteral("10:00:00")};
    QTest::newRow("equal scores stay in the set")
        << QStringList{QStringLiteral("01:00:00"), QStringLiteral("00:30:00"), QStringLiteral("01:00:00")} << QStringList{QStringLiteral("00:30:00"), QStringLiteral("01:00:00"), QStringLiteral("01:00:00")};
}

void TestDao::queryOrder()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, ordered);

    QString error;
    QVERIFY2(makeScoreFile(file, namedScores(stored), &error), qPrintable(error));
    Database db = DBEngine::OpenDatabase(file);
    Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);
    QCOMPARE(walkScores(set), ordered);
}

void TestDao::orderGiven_data()
{
    QTest::addColumn<QList<Stored>>("stored");
    QTest::addColumn<QStringList>("names"); // in the set's order

    const auto row = [](const char* name, const QVariant& score) { return Stored{QString::fromLatin1(name), score}; };
    QTest::newRow("longer first, equal lengths in the query's order")
        << QList<Stored>{row("c3", QStringLiteral("ccc")), row("a1", QStringLiteral("a")), row("b2", QStringLiteral("bb")), row("b1", QStringLiteral("b")), row("a3", QStringLiteral("aaa"))}
        << QStringList{QStringLiteral("a3"), QStringLiteral("c3"), QStringLiteral("b2"), QStringLiteral("a1"), QStringLiteral("b1")};
    QTest::newRow("a NULL first, as the query has it")
        << QList<Stored>{row("a", QStringLiteral("a")), row("none", QVariant()), row("bb", QStringLiteral("bb"))} << QStringList{QStringLiteral("none"), QStringLiteral("bb"), QStringLiteral("a")};
    QTest::newRow("equal scores in the order they were stored")
        << QList<Stored>{row("first", QStringLiteral("xx")), row("second", QStringLiteral("xx")), row("short", QStringLiteral("x")), row("third", QStringLiteral("xx"))}
        << QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third"), QStringLiteral("short")};
}

void TestDao::orderGiven()
{
    QFETCH(QList<Stored>, stored);
    QFETCH(QStringList, names);

    QString error;
    QVERIFY2(makeScoreFile(file, stored, &error), qPrintable(error));
    Database db = DBEngine::OpenDatabase(file);
    const FieldOrder longerFirst{QStringLiteral("score"), [](const QString& a, const QString& b) { return a.size() > b.size(); }};
    Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset, longerFirst);
    QStringList walked;
    while (!set.Eof()) {
        walked.append(set.Fields(QStringLiteral("Name")).Value());
        set.MoveNext();
    }
    QCOMPARE(walked, names);
    // Deletion and the end of the set work on that order.
    set.MoveFirst();
    set.MoveNext();
    set.Delete();
    set.MoveLast();
    QCOMPARE(set.Fields(QStringLiteral("Name")).Value(), names.last());
    QCOMPARE(set.RecordCount(), names.size() - 1);
}

void TestDao::fileCannotRewriteItsSchema()
{
    QString error;
    QVERIFY2(makeScoreFile(file, namedScores({QStringLiteral("01:05:75")}), &error), qPrintable(error));
    const QByteArray before = contents(file);
    {
        Database db = DBEngine::OpenDatabase(file);
        QSqlQuery query(db.connectionHandle());
        QVERIFY(query.exec(QStringLiteral("PRAGMA trusted_schema")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 0);
        // Defensive mode: the schema cannot be written as a table, not even with writable_schema.
        QVERIFY(query.exec(QStringLiteral("PRAGMA writable_schema = ON")));
        QVERIFY(!query.exec(QStringLiteral("UPDATE sqlite_schema SET sql = 'CREATE TRIGGER t AFTER INSERT ON highscores "
                                           "BEGIN DELETE FROM highscores; END' WHERE name = 'highscores_by_score'")));
        QVERIFY2(query.lastError().text().contains(QLatin1String("may not be modified")), qPrintable(query.lastError().text()));
    }
    QVERIFY(contents(file) == before);
}

void TestDao::deleteKeepsPosition_data()
{
    QTest::addColumn<QStringList>("scores");
    QTest::addColumn<int>("deleteAt");
    QTest::addColumn<QString>("afterNext");  // empty: EOF
    QTest::addColumn<QString>("afterFirst"); // empty: BOF and EOF
    QTest::addColumn<QString>("afterLast");
    QTest::addColumn<QStringList>("remaining");

    const QStringList three{QStringLiteral("00:01:00"), QStringLiteral("00:02:00"), QStringLiteral("00:03:00")};
    QTest::newRow("first of three") << three << 0 << "00:02:00"
                                    << "00:02:00"
                                    << "00:03:00" << QStringList{QStringLiteral("00:02:00"), QStringLiteral("00:03:00")};
    QTest::newRow("middle of three") << three << 1 << "00:03:00"
                                     << "00:01:00"
                                     << "00:03:00" << QStringList{QStringLiteral("00:01:00"), QStringLiteral("00:03:00")};
    QTest::newRow("last of three") << three << 2 << QString() << "00:01:00"
                                   << "00:02:00" << QStringList{QStringLiteral("00:01:00"), QStringLiteral("00:02:00")};
    QTest::newRow("the only row") << QStringList{QStringLiteral("00:01:00")} << 0 << QString() << QString() << QString() << QStringList();
}

void TestDao::deleteKeepsPosition()
{
    QFETCH(QStringList, scores);
    QFETCH(int, deleteAt);
    QFETCH(QString, afterNext);
    QFETCH(QString, afterFirst);
    QFETCH(QString, afterLast);
    QFETCH(QStringList, remaining);

    QString error;
    QVERIFY2(makeScoreFile(file, namedScores(scores), &error), qPrintable(error));
    Database db = DBEngine::OpenDatabase(file);
    Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);
    for (int i = 0; i < deleteAt; ++i)
        set.MoveNext();
    set.Delete();

    QVERIFY(!set.BOF());
    QVERIFY(!set.Eof());
    QCOMPARE(scoresInFile(file), remaining);
    QCOMPARE(set.RecordCount() > 0, !remaining.isEmpty());

    set.MoveNext();
    QCOMPARE(set.Eof(), afterNext.isEmpty());
    if (!afterNext.isEmpty())
        QCOMPARE(set.Fields(QStringLiteral("score")).Value(), afterNext);

    set.MoveFirst();
    QCOMPARE(set.BOF(), afterFirst.isEmpty());
    QCOMPARE(set.Eof(), afterFirst.isEmpty());
    if (!afterFirst.isEmpty())
        QCOMPARE(set.Fields(QStringLiteral("score")).Value(), afterFirst);
    // Walking the whole set again passes over the deleted row.
    QCOMPARE(walkScores(set), remaining);

    set.MoveLast();
    QCOMPARE(set.Eof(), afterLast.isEmpty());
    if (!afterLast.isEmpty())
        QCOMPARE(set.Fields(QStringLiteral("score")).Value(), afterLast);
}

void TestDao::deletingEveryRow_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("fromTheFront");

    for (const int rows : {1, 2, 5}) {
        QTest::addRow("%d rows, each time from MoveFirst", rows) << rows << true;
        QTest::addRow("%d rows, walking on with MoveNext", rows) << rows << false;
    }
}

void TestDao::deletingEveryRow()
{
    QFETCH(int, rows);
    QFETCH(bool, fromTheFront);

    QStringList scores;
    for (int i = 1; i <= rows; ++i)
        scores.append(timeText(float(i)));
    QString error;
    QVERIFY2(makeScoreFile(file, namedScores(scores), &error), qPrintable(error));
    Database db = DBEngine::OpenDatabase(file);
    Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);

    int deleted = 0;
    if (fromTheFront) {
        for (set.MoveFirst(); !set.BOF(); set.MoveFirst()) {
            set.Delete();
            ++deleted;
        }
    } else {
        for (; !set.Eof(); set.MoveNext()) {
            set.Delete();
            ++deleted;
        }
    }
    QCOMPARE(deleted, rows);
    QCOMPARE(set.RecordCount(), 0);
    QCOMPARE(scoresInFile(file), QStringList());

    set.MoveFirst();
    QVERIFY(set.BOF());
    QVERIFY(set.Eof());
}

void TestDao::changesReachTheFileAtOnce_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("inFile");

    QTest::newRow("opening only") << "none" << QStringList{QStringLiteral("00:01:00"), QStringLiteral("00:02:00")};
    QTest::newRow("an addition") << "add" << QStringList{QStringLiteral("00:01:00"), QStringLiteral("00:01:30"), QStringLiteral("00:02:00")};
    QTest::newRow("a deletion") << "delete" << QStringList{QStringLiteral("00:02:00")};
}

void TestDao::changesReachTheFileAtOnce()
{
    QFETCH(QString, change);
    QFETCH(QStringList, inFile);

    QString error;
    QVERIFY2(makeScoreFile(file, namedScores({QStringLiteral("00:02:00"), QStringLiteral("00:01:00")}), &error), qPrintable(error));
    Database db = DBEngine::OpenDatabase(file);
    Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);
    if (change == QLatin1String("add")) {
        set.AddNew();
        set.Fields(QStringLiteral("Name")).setValue(QStringLiteral("Cleo"));
        set.Fields(QStringLiteral("score")).setValue(QStringLiteral("00:01:30"));
        set.Update();
    } else if (change == QLatin1String("delete")) {
        set.Delete();
    }

    // The layer's set is still open: another connection sees the change and may write at once.
    QCOMPARE(scoresInFile(file), inFile);
    SideConnection side(file);
    QVERIFY2(side.exec(QStringLiteral("BEGIN IMMEDIATE")), qPrintable(side.error));
    QVERIFY2(side.exec(QStringLiteral("INSERT INTO highscores (Name, score) VALUES ('Dan', '09:00:00')")), qPrintable(side.error));
    QVERIFY2(side.exec(QStringLiteral("ROLLBACK")), qPrintable(side.error));
}

void TestDao::addedRowJoinsTheEnd()
{
    QString error;
    QVERIFY2(makeScoreFile(file, namedScores({QStringLiteral("00:02:00"), QStringLiteral("00:03:00")}), &error), qPrintable(error));
    {
        Database db = DBEngine::OpenDatabase(file);
        Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);
        set.AddNew();
        set.Fields(QStringLiteral("score")).setValue(QStringLiteral("00:01:00"));
        set.Fields(QStringLiteral("Name")).setValue(QStringLiteral("Ann"));
        set.Update();
        // The position stays; the set shows the new row at its end, as a dynaset does.
        QCOMPARE(set.Fields(QStringLiteral("score")).Value(), QStringLiteral("00:02:00"));
        set.MoveLast();
        QCOMPARE(set.Fields(QStringLiteral("Name")).Value(), QStringLiteral("Ann"));
        QVERIFY(!set.Fields(QStringLiteral("ID")).Value().isEmpty());
        set.Delete();
        QCOMPARE(scoresInFile(file), (QStringList{QStringLiteral("00:02:00"), QStringLiteral("00:03:00")}));
        set.AddNew();
        set.Fields(QStringLiteral("Name")).setValue(QStringLiteral("Ann"));
        set.Fields(QStringLiteral("score")).setValue(QStringLiteral("00:01:00"));
        set.Update();
    }
    Database db = DBEngine::OpenDatabase(file);
    Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);
    QCOMPARE(walkScores(set), (QStringList{QStringLiteral("00:01:00"), QStringLiteral("00:02:00"), QStringLiteral("00:03:00")}));
}

void TestDao::namesRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("readBack");

    const auto same = [](const char* row, const QString& name) { QTest::newRow(row) << name << name; };
    same("empty text", QString(0, QChar()));
    QTest::newRow("null text, a name never typed") << QString() << QString(0, QChar());
    same("quotes", QStringLiteral("O'Brien \"the Quick\" `x` [y]"));
    same("a statement of SQL", QStringLiteral("x', '00:00:00'); DROP TABLE highscores; --"));
    same("semicolons and wildcards", QStringLiteral(";;% _ ? ?1 :name @p $v"));
    same("non-Latin letters", QStringLiteral("Ελληνικά Русский 中文 עברית العربية"));
    same("emoji", QStringLiteral("🎉👍🏽 👨‍👩‍👧"));
    same("spaces at both ends", QStringLiteral("  Anna  "));
    same("line breaks and a tab", QStringLiteral("a\nb\r\nc\td"));
    same("an embedded NUL", QString(QStringLiteral("a")) + QChar(u'\0') + QStringLiteral("b"));
    QString large;
    while (large.size() < 1024 * 1024)
        large += QStringLiteral("Ab'; é🎉 ");
    same("one megabyte", large);
}

void TestDao::namesRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, readBack);

    QString error;
    QVERIFY2(makeScoreFile(file, {}, &error), qPrintable(error));
    {
        Database db = DBEngine::OpenDatabase(file);
        Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);
        set.AddNew();
        set.Fields(QStringLiteral("Name")).setValue(name);
        set.Fields(QStringLiteral("score")).setValue(QStringLiteral("01:05:75"));
        set.Update();
    }
    Database db = DBEngine::OpenDatabase(file);
    Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);
    QVERIFY(!set.Eof());
    const QString read = set.Fields(QStringLiteral("Name")).Value();
    QVERIFY2(read == readBack, qPrintable(QStringLiteral("%1 characters read, %2 expected").arg(read.size()).arg(readBack.size())));
    QCOMPARE(set.Fields(QStringLiteral("score")).Value(), QStringLiteral("01:05:75"));
    set.MoveNext();
    QVERIFY(set.Eof());

    SideConnection side(file);
    const QList<QVariantList> stored = side.select(QStringLiteral("SELECT typeof(Name), Name FROM highscores"));
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.at(0).at(0).toString(), QStringLiteral("text"));
    QVERIFY(stored.at(0).at(1).toString() == readBack);
}

void TestDao::pathsWithUriCharacters_data()
{
    QTest::addColumn<QString>("folder");

    QTest::newRow("a space") << "high scores";
    QTest::newRow("a hash") << "scores#1";
    QTest::newRow("a question mark") << "why?mode=ro";
    QTest::newRow("percent signs") << "100%25 %41";
    QTest::newRow("non-Latin letters") << "Ünïcødé 名前";
    QTest::newRow("semicolon, ampersand, equals") << "a;b&c=d";
}

void TestDao::pathsWithUriCharacters()
{
    QFETCH(QString, folder);

    const QString folderPath = dir->filePath(folder);
    QVERIFY(QDir().mkpath(folderPath));
    const QString path = folderPath + QStringLiteral("/highscores.mdb");
    QString error;
    QVERIFY2(makeScoreFile(path, namedScores({QStringLiteral("00:05:00")}), &error), qPrintable(error));
    {
        Database db = DBEngine::OpenDatabase(path);
        Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);
        QCOMPARE(set.Fields(QStringLiteral("score")).Value(), QStringLiteral("00:05:00"));
        set.AddNew();
        set.Fields(QStringLiteral("Name")).setValue(QStringLiteral("Ann"));
        set.Fields(QStringLiteral("score")).setValue(QStringLiteral("00:04:00"));
        set.Update();
    }
    QCOMPARE(scoresInFile(path), (QStringList{QStringLiteral("00:04:00"), QStringLiteral("00:05:00")}));
    // Nothing was made anywhere else: not a file cut off at a URI character, not a journal.
    QCOMPARE(QDir(folderPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("highscores.mdb")});
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{folder});
}

void TestDao::connectionsAreRemoved_data()
{
    QTest::addColumn<int>("databases");

    QTest::newRow("one database") << 1;
    QTest::newRow("two databases on one file") << 2;
    QTest::newRow("five databases on one file") << 5;
}

void TestDao::connectionsAreRemoved()
{
    QFETCH(int, databases);

    QString error;
    QVERIFY2(makeScoreFile(file, namedScores({QStringLiteral("00:01:00"), QStringLiteral("00:02:00"), QStringLiteral("00:03:00"), QStringLiteral("00:04:00"), QStringLiteral("00:05:00"), QStringLiteral("00:06:00")}), &error),
             qPrintable(error));
    const QStringList before = QSqlDatabase::connectionNames();
    {
        std::vector<Database> open;
        std::vector<Recordset> sets;
        for (int i = 0; i < databases; ++i) {
            open.push_back(DBEngine::OpenDatabase(file));
            sets.push_back(open.back().OpenRecordset(scoreQuery, dbOpenDynaset));
        }
        QCOMPARE(QSqlDatabase::connectionNames().size(), before.size() + databases);
        // Set i deletes the row i through its own connection.
        QStringList remaining = scoresInFile(file);
        for (int i = 0; i < databases; ++i) {
            Recordset& set = sets.at(i);
            for (int step = 0; step < i; ++step)
                set.MoveNext();
            remaining.removeOne(set.Fields(QStringLiteral("score")).Value());
            set.Delete();
        }
        QCOMPARE(scoresInFile(file), remaining);
    }
    QCOMPARE(QSqlDatabase::connectionNames(), before);
}

void TestDao::setOutlivesItsDatabase()
{
    QString error;
    QVERIFY2(makeScoreFile(file, namedScores({QStringLiteral("00:01:00"), QStringLiteral("00:02:00")}), &error), qPrintable(error));
    const QStringList before = QSqlDatabase::connectionNames();
    {
        Recordset set = [this] {
            Database db = DBEngine::OpenDatabase(file);
            Database moved = std::move(db);
            return moved.OpenRecordset(scoreQuery, dbOpenDynaset);
        }();
        set.Delete();
        QCOMPARE(scoresInFile(file), QStringList{QStringLiteral("00:02:00")});
    }
    QCOMPARE(QSqlDatabase::connectionNames(), before);
}

void TestDao::movedFromSetIsEmpty()
{
    QString error;
    QVERIFY2(makeScoreFile(file, namedScores({QStringLiteral("00:01:00"), QStringLiteral("00:02:00")}), &error), qPrintable(error));
    Database db = DBEngine::OpenDatabase(file);
    Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);
    set.MoveNext();
    Recordset taken = std::move(set);
    QVERIFY(set.BOF());
    QVERIFY(set.Eof());
    QCOMPARE(set.RecordCount(), 0);
    QCOMPARE(taken.Fields(QStringLiteral("score")).Value(), QStringLiteral("00:02:00"));

    set = db.OpenRecordset(scoreQuery, dbOpenDynaset);
    taken = std::move(set);
    QVERIFY(set.Eof());
    QCOMPARE(walkScores(taken), (QStringList{QStringLiteral("00:01:00"), QStringLiteral("00:02:00")}));
}

void TestDao::largeSetKeepsTheQueryOrder()
{
    const int rows = 100000;
    QStringList scores;
    scores.reserve(rows);
    for (int i = 0; i < rows; ++i)
        scores.append(timeText(float(i) * 0.37f));
    QStringList stored = scores;
    std::shuffle(stored.begin(), stored.end(), std::mt19937(7));
    QString error;
    QVERIFY2(makeScoreFile(file, namedScores(stored), &error), qPrintable(error));

    Database db = DBEngine::OpenDatabase(file);
    Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);
    QCOMPARE(set.RecordCount(), rows);
    std::sort(scores.begin(), scores.end());
    QCOMPARE(walkScores(set), scores);
}

void TestDao::secondCopyWaitsForTheFirst()
{
    QString error;
    QVERIFY2(makeScoreFile(file, namedScores({QStringLiteral("00:01:00")}), &error), qPrintable(error));
    SideConnection first(file);
    QVERIFY2(first.exec(QStringLiteral("BEGIN EXCLUSIVE")), qPrintable(first.error));
    QVERIFY2(first.exec(QStringLiteral("INSERT INTO highscores (Name, score) VALUES ('First', '00:02:00')")), qPrintable(first.error));

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(QUILLERY_SCORE_PROBE), {QStringLiteral("store"), file, QStringLiteral("Second"), QStringLiteral("00:03:00")});
    QVERIFY(second.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(second.canReadLine(), 10000);
    QCOMPARE(second.readLine(), QByteArray("opening\n"));
    // The lock is held well past the moment the second copy reached it; it must still be waiting.
    QVERIFY(!second.waitForFinished(1000));
    QCOMPARE(second.state(), QProcess::Running);
    QVERIFY2(first.exec(QStringLiteral("COMMIT")), qPrintable(first.error));
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(scoresInFile(file), (QStringList{QStringLiteral("00:01:00"), QStringLiteral("00:02:00"), QStringLiteral("00:03:00")}));
}

// A read never asks for the write lock: it goes on while another copy holds it, and a file that
// cannot be written is read as any other.
void TestDao::readsTakeNoWriteLock()
{
    QString error;
    QVERIFY2(makeScoreFile(file, namedScores({QStringLiteral("00:01:00")}), &error), qPrintable(error));
    {
        SideConnection writer(file);
        QVERIFY2(writer.exec(QStringLiteral("BEGIN IMMEDIATE")), qPrintable(writer.error));
        const ProbeRun run = runProbe({QStringLiteral("list"), file});
        QVERIFY(run.normalExit);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines.value(1), QStringLiteral("listed 1"));
        QVERIFY2(writer.exec(QStringLiteral("ROLLBACK")), qPrintable(writer.error));
    }
    QVERIFY(QFile::remove(file));
    QVERIFY2(makeFixture(Fixture::WriteProtected, file, &error), qPrintable(error));
    QStringList arguments{QStringLiteral("open"), file};
    if (geteuid() == 0)
        arguments.prepend(QStringLiteral("--as-nobody"));
    const ProbeRun run = runProbe(arguments);
    QVERIFY(run.normalExit);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.box.isEmpty());
    QCOMPARE(run.lines.value(1), QStringLiteral("rows 1"));
}

void TestDao::probeOnHealthyFile_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QStringList>("inFile");

    const QStringList both{QStringLiteral("00:59:00"), QStringLiteral("01:05:75")};
    QTest::newRow("open") << QStringList{QStringLiteral("open")} << "rows 2" << both;
    QTest::newRow("read a name") << QStringList{QStringLiteral("read"), QStringLiteral("Name")} << "value player with 00:59:00" << both;
    QTest::newRow("store") << QStringList{QStringLiteral("store"), QStringLiteral("Cleo"), QStringLiteral("00:10:00")} << "stored" << QStringList{QStringLiteral("00:10:00"), QStringLiteral("00:59:00"), QStringLiteral("01:05:75")};
    QTest::newRow("delete") << QStringList{QStringLiteral("delete")} << "deleted" << QStringList{QStringLiteral("01:05:75")};
}

void TestDao::probeOnHealthyFile()
{
    QFETCH(QStringList, command);
    QFETCH(QString, said);
    QFETCH(QStringList, inFile);

    QString error;
    QVERIFY2(makeFixture(Fixture::Healthy, file, &error), qPrintable(error));
    const ProbeRun run = runProbe(QStringList{command.first(), file} + command.mid(1));
    QVERIFY(run.normalExit);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.box.isEmpty());
    QCOMPARE(run.lines.value(1), said);
    QCOMPARE(run.strayErrors, QStringList());
    QCOMPARE(scoresInFile(file), inFile);
}

void TestDao::failuresAreFatal_data()
{
    QTest::addColumn<Fixture>("fixture");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("failure");

    const QStringList open{QStringLiteral("open")};
    const QString openingFile = QStringLiteral("Opening the score file");
    const QString openingTable = QStringLiteral("Opening the score table");
    const QString reading = QStringLiteral("Reading the score table");
    QTest::newRow("missing file") << Fixture::Missing << open << openingFile << "unable to open database file";
    QTest::newRow("zero bytes") << Fixture::ZeroBytes << open << openingTable << "no such table: highscores";
    QTest::newRow("random bytes") << Fixture::RandomBytes << open << openingFile << "file is not a database";
    QTest::newRow("a text file") << Fixture::TextFile << open << openingFile << "file is not a database";
    QTest::newRow("a file of another database engine") << Fixture::AccessHeader << open << openingFile << "file is not a database";
    QTest::newRow("write-protected file, storing a score")
        << Fixture::WriteProtected << QStringList{QStringLiteral("store"), QStringLiteral("Ann"), QStringLiteral("00:10:00")}
        << QStringLiteral("Storing a score") << "The score file is read-only.";
    QTest::newRow("write-protected file, erasing all scores")
        << Fixture::WriteProtected << QStringList{QStringLiteral("clear")} << QStringLiteral("Deleting a score") << "The score file is read-only.";
    // A file may come from anyone: what it would run is refused before anything is changed.
    const QStringList store{QStringLiteral("store"), QStringLiteral("Ann"), QStringLiteral("00:10:00")};
    QTest::newRow("a trigger on games, storing a score") << Fixture::TriggerOnGames << store << openingFile << "it holds the trigger t,";
    QTest::newRow("a trigger on highscores, storing a score") << Fixture::TriggerOnScores << store << openingFile << "it holds the trigger keep_out,";
    QTest::newRow("a view, opening") << Fixture::ViewOfScores << open << openingFile << "it holds the view best,";
    QTest::newRow("a virtual table, opening") << Fixture::VirtualTable << open << openingFile << "it holds the virtual table notes,";
    QTest::newRow("a trigger typed in capitals, erasing all scores")
        << Fixture::TriggerTypeInCapitals << QStringList{QStringLiteral("clear")} << openingFile << "it holds the trigger t,";
    QTest::newRow("a trigger behind a comment, storing a score") << Fixture::TriggerBehindAComment << store << openingFile << "it holds the trigger t,";
    QTest::newRow("a trigger stored as bytes, storing a score") << Fixture::TriggerTextAsBlob << store << openingFile << "it holds the trigger t,";
    QTest::newRow("table missing") << Fixture::TableMissing << open << openingTable << "no such table: highscores";
    QTest::newRow("field score missing") << Fixture::ScoreMissing << open << openingTable << "no such column: score";
    QTest::newRow("field Name missing, reading it")
        << Fixture::NameMissing << QStringList{QStringLiteral("read"), QStringLiteral("Name")} << reading << "no field Name";
    QTest::newRow("field Name missing, storing a score")
        << Fixture::NameMissing << QStringList{QStringLiteral("store"), QStringLiteral("Ann"), QStringLiteral("00:10:00")} << "Storing a score"
        << "no field Name";
    QTest::newRow("field ID missing, deleting a row")
        << Fixture::IdMissing << QStringList{QStringLiteral("delete")} << "Deleting a score"
        << "no field ID";
    QTest::newRow("NULL Name read") << Fixture::NullName << QStringList{QStringLiteral("read"), QStringLiteral("Name")}
                                    << reading << "field Name of the current row holds no value (NULL)";
    QTest::newRow("NULL score read") << Fixture::NullScore << QStringList{QStringLiteral("read"), QStringLiteral("score")}
                                     << reading << "field score of the current row holds no value (NULL)";
    QTest::newRow("NULL score met by the count") << Fixture::NullScore << QStringList{QStringLiteral("count"), QStringLiteral("01:00:00")}
                                                 << reading << "field score of the current row holds no value (NULL)";
    QTest::newRow("NULL Name met by the listing") << Fixture::NullName << QStringList{QStringLiteral("list")}
                                                  << reading << "field Name of the current row holds no value (NULL)";
    QTest::newRow("empty table, reading a field") << Fixture::EmptyTable << QStringList{QStringLiteral("read"), QStringLiteral("score")}
                                                  << reading << "no current row";
    QTest::newRow("empty table, deleting") << Fixture::EmptyTable << QStringList{QStringLiteral("delete")}
                                           << "Deleting a score"
                                           << "no current row";
    // A damaged tree would take the changes and get them wrong: rows left behind, or others removed.
    QTest::newRow("damaged key tree, erasing all scores")
        << Fixture::KeyTreeMissesRows << QStringList{QStringLiteral("clear")} << "Deleting a score"
        << "The score file is damaged: ";
    QTest::newRow("damaged key tree, storing a score") << Fixture::KeyTreeMissesRows << QStringList{QStringLiteral("store"), QStringLiteral("Ann"), QStringLiteral("00:10:00")}
                                                       << "Storing a score"
                                                       << "The score file is damaged: ";
    QTest::newRow("an index that disagrees with its table, erasing all scores")
        << Fixture::IndexDisagreesWithTable << QStringList{QStringLiteral("clear")} << "Deleting a score"
        << "The score file is damaged: ";
    QTest::newRow("a key that matches no row, erasing all scores")
        << Fixture::KeyNotText << QStringList{QStringLiteral("clear")} << "Deleting a score"
        << "could not be deleted: it is still in the table";
}

void TestDao::failuresAreFatal()
{
    QFETCH(Fixture, fixture);
    QFETCH(QStringList, command);
    QFETCH(QString, operation);
    QFETCH(QString, failure);

    QString error;
    QVERIFY2(makeFixture(fixture, file, &error), qPrintable(error));
    const QByteArray before = contents(file);
    QStringList arguments = QStringList{command.first(), file} + command.mid(1);
    if (fixture == Fixture::WriteProtected && geteuid() == 0)
        arguments.prepend(QStringLiteral("--as-nobody"));

    const ProbeRun run = runProbe(arguments);
    QVERIFY(run.normalExit);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.box.value(QStringLiteral("title")).toString(), QStringLiteral("Quillery"));
    const QString text = run.box.value(QStringLiteral("text")).toString();
    QVERIFY2(text.contains(operation), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(file)), qPrintable(text));
    QVERIFY2(text.contains(failure), qPrintable(text));
    QCOMPARE(run.strayErrors, QStringList());

    if (fixture == Fixture::Missing)
        QVERIFY(!QFileInfo::exists(file));
    else
        QVERIFY(contents(file) == before);
    QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             fixture == Fixture::Missing ? QStringList() : QStringList{QStringLiteral("highscores.mdb")});
}

QTEST_MAIN(TestDao)
#include "tst_dao.moc"
