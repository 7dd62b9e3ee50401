// SPDX-License-Identifier: GPL-3.0-or-later
// Every damaged file the program reads, in the real program: either a message box titled
// "Quillery" that names the file and the failure and a non-zero exit, or normal play. Never a
// crash, and never a file created or changed that was not meant to be written.

#include "bookinfo/booklines.h"
#include "tests/gamefixture.h"
#include "tests/historyshapes.h"
#include "tests/sideconnection.h"
#include "tests/testsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using FileHashes = QMap<QString, QByteArray>;

FileHashes hashTree(const QString& root)
{
    FileHashes hashes;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QCryptographicHash hash(QCryptographicHash::Sha1);
        // A pipe or a device would never end.
        if (it.fileInfo().isFile() && file.open(QIODevice::ReadOnly))
            hash.addData(&file);
        hashes.insert(file.fileName().mid(root.size()), hash.result());
    }
    return hashes;
}

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// A BMP header that claims 100000 x 100000 pixels at 24 bits, with no pixel data behind it.
QByteArray hugeBmpHeader()
{
    QByteArray bytes;
    auto put32 = [&bytes](quint32 value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((value >> shift) & 0xff));
    };
    auto put16 = [&bytes](quint16 value) {
        bytes.append(char(value & 0xff));
        bytes.append(char(value >> 8));
    };
    bytes.append("BM");
    put32(54 + 30000000u);
    put32(0);
    put32(54);
    put32(40);
    put32(100000);
    put32(100000);
    put16(1);
    put16(24);
    put32(0);
    put32(0);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    return bytes;
}

void runSql(const QString& path, const QStringList& statements)
{
    TestSupport::SideConnection side(path);
    for (const QString& statement : statements)
        QVERIFY2(side.exec(statement), qPrintable(side.error));
}

// A history kept by a build from before the history's version: one whole game of 66 clicks
// under the key 5, and what damages it, if anything.
void unversionedHistory(const QString& path, HistoryShapes::Shape shape, const QStringList& damage)
{
    TestSupport::SideConnection side(path);
    for (const QString& table : HistoryShapes::tables(shape))
        QVERIFY2(side.exec(table), qPrintable(side.error));
    const QList<Click> clicks = TestSupport::playedGame();
    for (const HistoryShapes::Statement& row : HistoryShapes::game(shape, 5, QStringLiteral("2026-12-20T10:00:00+01:00"), 66, clicks))
        QVERIFY2(side.exec(row.sql, row.values), qPrintable(side.error));
    for (const QString& statement : damage)
        QVERIFY2(side.exec(statement), qPrintable(side.error));
}

// What damages an unversioned history of four-column games, by the name of the damage.
QStringList ofOldGames(const QString& damage)
{
    static const QHash<QString, QStringList> changes = {
        {QStringLiteral("old games"), {}},
        {QStringLiteral("old games, a time of 'inf'"), {QStringLiteral("UPDATE games SET seconds = 'inf'")}},
        {QStringLiteral("old games, a time of 'NaN'"), {QStringLiteral("UPDATE games SET seconds = 'NaN'")}},
        {QStringLiteral("old games, a time of 1e39"), {QStringLiteral("UPDATE games SET seconds = 1e39")}},
        {QStringLiteral("old games, a time of -5 seconds"), {QStringLiteral("UPDATE games SET seconds = -5")}},
        {QStringLiteral("old games, a click of a game not stored"), {QStringLiteral("INSERT INTO clicks VALUES (3, 0.01, 4, 4)")}},
        {QStringLiteral("old games, a click of game 999999"), {QStringLiteral("INSERT INTO clicks VALUES (999999, 0.01, 4, 4)")}},
        {QStringLiteral("old games, a NaN click"), {QStringLiteral("UPDATE clicks SET seconds = 'NaN' WHERE rowid = 3")}},
        {QStringLiteral("old games, keys 0 and -1"),
         {QStringLiteral("INSERT INTO games VALUES (0, '2026-12-19T10:00:00+01:00', 60, 0), (-1, '2026-12-18T10:00:00+01:00', 60, 0)")}},
        {QStringLiteral("old games, a finish of yesterday"), {QStringLiteral("UPDATE games SET finished = 'yesterday'")}},
        {QStringLiteral("old games keyed by text"),
         {QStringLiteral("CREATE TABLE text_games (id TEXT PRIMARY KEY, finished TEXT NOT NULL, seconds REAL NOT NULL, "
                         "wrong_clicks INTEGER NOT NULL)"),
          QStringLiteral("INSERT INTO text_games SELECT * FROM games"), QStringLiteral("DROP TABLE games"),
          QStringLiteral("ALTER TABLE text_games RENAME TO games")}},
    };
    return changes.value(damage, {QStringLiteral("unknown")});
}

// What damages the history that a real game left, by the name of the damage. The damage
// comes from a tool that ignores the tables' checks.
QStringList afterAGame(const QString& damage)
{
    static const QHash<QString, QStringList> changes = {
        {QStringLiteral("no clicks table"), {QStringLiteral("DROP TABLE clicks")}},
        {QStringLiteral("no games table"), {QStringLiteral("DROP TABLE games")}},
        {QStringLiteral("game without clicks"),
         {QStringLiteral("INSERT INTO games (finished, seconds, wrong_clicks, player, bible) VALUES ('2026-01-01T10:00:00+00:00', 60, 0, 1, 0)")}},
        {QStringLiteral("book 70"), {QStringLiteral("UPDATE clicks SET clicked = 70 WHERE n = (SELECT max(n) FROM clicks)")}},
        {QStringLiteral("book -1"), {QStringLiteral("UPDATE clicks SET due = -1 WHERE n = 0")}},
        {QStringLiteral("clicks cut"), {QStringLiteral("DELETE FROM clicks WHERE due > 40")}},
        {QStringLiteral("kind 7"), {QStringLiteral("UPDATE games SET kind = 7")}},
        {QStringLiteral("step of negative stability"), {QStringLiteral("UPDATE steps SET stability = -1 WHERE step = 3")}},
        {QStringLiteral("step of difficulty 11"), {QStringLiteral("UPDATE steps SET difficulty = 11 WHERE step = 3")}},
        {QStringLiteral("step of no catalogue"), {QStringLiteral("UPDATE steps SET step = 80 WHERE step = 3")}},
        // The index of the games' books swaps its tree with an empty one, as a damaged file can.
        {QStringLiteral("game missing from an index"),
         {QStringLiteral("CREATE INDEX empty_index ON games (first_book, last_book) WHERE id < 0"),
          QStringLiteral("PRAGMA writable_schema = ON"),
          QStringLiteral("CREATE TEMP TABLE roots AS SELECT name, rootpage FROM sqlite_master "
                         "WHERE name IN ('games_by_range', 'empty_index')"),
          QStringLiteral("UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM temp.roots WHERE name <> sqlite_master.name) "
                         "WHERE name IN ('games_by_range', 'empty_index')")}},
        {QStringLiteral("drill of books 60 to 70"), {QStringLiteral("UPDATE games SET kind = 1, first_book = 60, last_book = 70")}},
        {QStringLiteral("whole game of Joshua on"), {QStringLiteral("UPDATE games SET first_book = 5")}},
        {QStringLiteral("trigger on games"), {QStringLiteral("CREATE TRIGGER t AFTER INSERT ON games BEGIN DELETE FROM highscores; END")}},
        {QStringLiteral("trigger on highscores"),
         {QStringLiteral("CREATE TRIGGER t AFTER DELETE ON highscores BEGIN DELETE FROM games; END")}},
        {QStringLiteral("view"), {QStringLiteral("CREATE VIEW best AS SELECT * FROM highscores ORDER BY score LIMIT 1")}},
        {QStringLiteral("no players table"), {QStringLiteral("DROP TABLE players")}},
        {QStringLiteral("players table not STRICT"),
         {QStringLiteral("ALTER TABLE players RENAME TO strict_players"),
          QStringLiteral("CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT, removed INTEGER)"),
          QStringLiteral("INSERT INTO players SELECT * FROM strict_players"), QStringLiteral("DROP TABLE strict_players")}},
        {QStringLiteral("a player of an empty name"), {QStringLiteral("UPDATE players SET name = ' '")}},
        {QStringLiteral("a player named by a number"),
         {QStringLiteral("PRAGMA writable_schema = ON"),
          QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, 'name TEXT NOT NULL', 'name ANY NOT NULL') WHERE name = 'players'"),
          QStringLiteral("PRAGMA writable_schema = RESET"), QStringLiteral("UPDATE players SET name = 42")}},
        {QStringLiteral("no player"), {QStringLiteral("PRAGMA foreign_keys = OFF"), QStringLiteral("DELETE FROM players")}},
        {QStringLiteral("schedule with other columns"),
         {QStringLiteral("ALTER TABLE schedule RENAME COLUMN box TO level")}},
        {QStringLiteral("a time of 1e39"), {QStringLiteral("UPDATE games SET seconds = 1e39")}},
        {QStringLiteral("a time of -5 seconds"), {QStringLiteral("UPDATE games SET seconds = -5")}},
        {QStringLiteral("a finish of yesterday"), {QStringLiteral("UPDATE games SET finished = 'yesterday'")}},
        {QStringLiteral("a section time of a game not stored"), {QStringLiteral("INSERT INTO section_times (game, player, bible, section, seconds) VALUES (0, 1, 0, 0, 0.01)")}},
        {QStringLiteral("a section time its clicks do not make"), {QStringLiteral("UPDATE section_times SET seconds = 0.01 WHERE section = 0")}},
        {QStringLiteral("a game of key 2^60"),
         {QStringLiteral("UPDATE clicks SET game = 1152921504606846976"),
          QStringLiteral("UPDATE section_times SET game = 1152921504606846976"),
          QStringLiteral("UPDATE games SET id = 1152921504606846976")}},
        {QStringLiteral("games keyed by text"),
         {QStringLiteral("CREATE TABLE text_games (id TEXT PRIMARY KEY, finished TEXT NOT NULL, seconds REAL NOT NULL, "
                         "wrong_clicks INTEGER NOT NULL, kind INTEGER NOT NULL, first_book INTEGER NOT NULL, "
                         "last_book INTEGER NOT NULL, player INTEGER NOT NULL, bible INTEGER NOT NULL) STRICT"),
          QStringLiteral("INSERT INTO text_games SELECT * FROM games"), QStringLiteral("DROP TABLE games"),
          QStringLiteral("ALTER TABLE text_games RENAME TO games")}},
    };
    return changes.value(damage);
}

// Swaps the first two cells of a table's root page, which must be a leaf: a walk of its keys
// then meets them out of order, as only a damaged file can.
void swapFirstCells(const QString& path, const QString& table)
{
    qsizetype page = -1;
    {
        TestSupport::SideConnection side(path);
        page = side.rootPageOffset(table);
        QVERIFY2(page >= 0, qPrintable(side.error));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const auto byteAt = [&](qsizetype offset) { return quint8(bytes.at(offset)); };
    QCOMPARE(byteAt(page), quint8(0x0d));
    QVERIFY((byteAt(page + 3) << 8 | byteAt(page + 4)) >= 2);
    std::swap(bytes[page + 8], bytes[page + 10]);
    std::swap(bytes[page + 9], bytes[page + 11]);
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The score table's rows, or nothing where the file has none to give.
QList<QVariantList> scoreRows(const QString& path)
{
    TestSupport::SideConnection side(path);
    return side.select(QStringLiteral("SELECT * FROM highscores ORDER BY rowid"));
}

// The rows of the history's games table; none where the table is missing or unreadable.
QList<QVariantList> storedGames(const QString& path)
{
    TestSupport::SideConnection side(path);
    return side.select(QStringLiteral("SELECT * FROM games ORDER BY rowid"));
}

// A real game finished by the program, so that the file has its history tables.
void finishAGame(const QString& appDir)
{
    const TestSupport::ProgramRun run = TestSupport::runOffscreen(QStringLiteral(QUILLERY_DRIVER), {appDir, QStringLiteral("finish")});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output + run.errors));
}

// What the message box says of a damaged score file, beside its name.
QString scoreFileMessage(const QString& damage)
{
    static const QHash<QString, QString> said = {
        {QStringLiteral("empty"), QStringLiteral("The score file is empty.")},
        {QStringLiteral("read-only"), QStringLiteral("The score file is read-only.")},
        {QStringLiteral("read-only folder"), QStringLiteral("The folder of the score file is read-only, so no score can be stored in it.")},
        {QStringLiteral("no table"), QStringLiteral("The score file has no table highscores.")},
        {QStringLiteral("no Name"), QStringLiteral("The table highscores has no field Name.")},
        {QStringLiteral("no score"), QStringLiteral("The table highscores has no field score.")},
        {QStringLiteral("trigger on games"), QStringLiteral("it holds the trigger t, which the program never makes.")},
        {QStringLiteral("trigger on highscores"), QStringLiteral("it holds the trigger t, which the program never makes.")},
        {QStringLiteral("view"), QStringLiteral("it holds the view best, which the program never makes.")},
        {QStringLiteral("no players table"), QStringLiteral("The table players is missing.")},
        {QStringLiteral("players table not STRICT"), QStringLiteral("The table players is not STRICT.")},
        {QStringLiteral("a player of an empty name"), QStringLiteral("The players table is damaged: a player has the key 1 and the name \" \".")},
        {QStringLiteral("a player named by a number"), QStringLiteral("The column name of the table players is of type ANY where TEXT belongs.")},
        {QStringLiteral("no player"), QStringLiteral("The players table is damaged: it holds no player.")},
        {QStringLiteral("game missing from an index"), QStringLiteral("The games table is damaged: the index of its books misses game 1.")},
    };
    return said.value(damage);
}

// A write-protected file or folder holds back every user but root. Run as root, the program
// is run as nobody, with a home of its own; the folder is opened to it for reading.
struct OtherUser {
    explicit OtherUser(const QString& appDir)
    {
        if (geteuid() != 0)
            return;
        const uid_t nobody = 65534;
        valid = home.isValid() && ::chown(QFile::encodeName(home.path()).constData(), nobody, nobody) == 0
                && ::chmod(QFile::encodeName(appDir).constData(), 0755) == 0;
    }
    TestSupport::ProgramRun run(const QString& program, const QStringList& arguments) const
    {
        if (geteuid() != 0)
            return TestSupport::runOffscreen(program, arguments);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        return TestSupport::runOffscreen(QStringLiteral("setpriv"),
                                         QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                     QStringLiteral("--clear-groups"), program}
                                             + arguments,
                                         environment);
    }
    QTemporaryDir home;
    bool valid = geteuid() != 0;
};

void fillRows(const QString& path, int rows)
{
    TestSupport::SideConnection side(path);
    QVERIFY(side.exec(QStringLiteral("BEGIN")));
    for (int n = 0; n < rows; ++n) {
        const QString score = QStringLiteral("%1:%2:00").arg(n / 60 % 100, 2, 10, QLatin1Char('0')).arg(n % 60, 2, 10, QLatin1Char('0'));
        QVERIFY2(side.exec(QStringLiteral("INSERT INTO highscores (Name, score) VALUES (?, ?)"), {QStringLiteral("player %1").arg(n), score}),
                 qPrintable(side.error));
    }
    QVERIFY(side.exec(QStringLiteral("COMMIT")));
}
}

class TestBadInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void damagedFile_data();
    void damagedFile();
    void fullDiskDuringAFinish_data();
    void fullDiskDuringAFinish();
};

void TestBadInput::damagedFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QStringList>("scenario");
    QTest::addColumn<bool>("fatal");

    const QStringList start{QStringLiteral("start")};
    const QStringList scores{QStringLiteral("scores")};
    const QStringList finish{QStringLiteral("finish")};
    const QStringList genesis{QStringLiteral("book"), QStringLiteral("Genesis")};

    QTest::newRow("button picture missing") << "marble1.bmp"
                                            << "missing" << start << true;
    QTest::newRow("button picture empty") << "marble10.bmp"
                                          << "empty" << start << true;
    QTest::newRow("button picture truncated") << "marble5.bmp"
                                              << "truncated" << start << true;
    QTest::newRow("button picture not a BMP") << "marble7.bmp"
                                              << "text" << start << true;
    QTest::newRow("button picture of 100000 x 100000") << "marble3.bmp"
                                                       << "huge bmp" << start << true;
    QTest::newRow("splash picture missing") << "splash.bmp"
                                            << "missing" << start << true;
    QTest::newRow("splash picture random bytes") << "splash.bmp"
                                                 << "random" << start << true;
    QTest::newRow("window icon missing") << "quillery.png"
                                         << "missing" << start << true;
    QTest::newRow("score window picture truncated") << "sculpture.bmp"
                                                    << "truncated" << scores << true;
    QTest::newRow("name dialog picture missing") << "greymarble.bmp"
                                                 << "missing" << finish << true;
    QTest::newRow("viewer background not a BMP") << "greenmarble.bmp"
                                                 << "text" << genesis << true;
    QTest::newRow("scroll strip empty") << "scrolldown.bmp"
                                        << "empty" << genesis << true;

    QTest::newRow("score file missing, listing") << "highscores.mdb"
                                                 << "missing" << scores << true;
    QTest::newRow("score file missing, finish") << "highscores.mdb"
                                                << "missing" << finish << true;
    QTest::newRow("score file missing, clearing") << "highscores.mdb"
                                                  << "missing" << QStringList{QStringLiteral("clear")} << true;
    QTest::newRow("score file missing, clearing answered No") << "highscores.mdb"
                                                              << "missing" << QStringList{QStringLiteral("clear-no")} << false;
    QTest::newRow("score file empty") << "highscores.mdb"
                                      << "empty" << scores << true;
    QTest::newRow("score file random bytes") << "highscores.mdb"
                                             << "random" << scores << true;
    QTest::newRow("score file of another database program") << "highscores.mdb"
                                                            << "jet" << finish << true;
    QTest::newRow("score table missing") << "highscores.mdb"
                                         << "no table" << scores << true;
    QTest::newRow("Name field missing") << "highscores.mdb"
                                        << "no Name" << scores << true;
    QTest::newRow("score field missing") << "highscores.mdb"
                                         << "no score" << finish << true;
    QTest::newRow("a stored Name is null") << "highscores.mdb"
                                           << "null Name" << scores << true;
    QTest::newRow("a stored score is null") << "highscores.mdb"
                                            << "null score" << finish << true;
    QTest::newRow("score file read-only") << "highscores.mdb"
                                          << "read-only" << finish << true;
    QTest::newRow("score file read-only, start") << "highscores.mdb"
                                                 << "read-only" << start << true;
    QTest::newRow("score folder read-only, start") << "highscores.mdb"
                                                   << "read-only folder" << start << true;
    QTest::newRow("score folder read-only, drill") << "highscores.mdb"
                                                   << "read-only folder" << QStringList{QStringLiteral("drill")} << true;
    QTest::newRow("score file empty, start") << "highscores.mdb"
                                             << "empty" << start << true;
    QTest::newRow("score file empty, drill") << "highscores.mdb"
                                             << "empty" << QStringList{QStringLiteral("drill")} << true;
    QTest::newRow("score table missing, start") << "highscores.mdb"
                                                << "no table" << start << true;
    QTest::newRow("score field missing, start") << "highscores.mdb"
                                                << "no score" << start << true;
    QTest::newRow("a trigger on games, finish") << "highscores.mdb"
                                                << "trigger on games" << finish << true;
    QTest::newRow("a trigger on highscores, scores") << "highscores.mdb"
                                                     << "trigger on highscores" << scores << true;
    QTest::newRow("a view, start") << "highscores.mdb"
                                   << "view" << start << true;
    QTest::newRow("players table missing, start") << "highscores.mdb"
                                                  << "no players table" << start << true;
    QTest::newRow("players table not STRICT, start") << "highscores.mdb"
                                                     << "players table not STRICT" << start << true;
    QTest::newRow("a player of an empty name, start") << "highscores.mdb"
                                                      << "a player of an empty name" << start << true;
    QTest::newRow("a player named by a number, start") << "highscores.mdb"
                                                       << "a player named by a number" << start << true;
    QTest::newRow("no player, start") << "highscores.mdb"
                                      << "no player" << start << true;
    QTest::newRow("100000 stored rows") << "highscores.mdb"
                                        << "100000 rows" << scores << false;
    QTest::newRow("a name of 1 MB") << "highscores.mdb"
                                    << "1 MB name" << scores << false;

    const QStringList review{QStringLiteral("review")};
    const QStringList history{QStringLiteral("history")};
    const QStringList progress{QStringLiteral("progress")};
    const QStringList drill{QStringLiteral("drill")};
    QTest::newRow("history tables missing, review") << "highscores.mdb"
                                                    << "as built" << review << false;
    QTest::newRow("history tables missing, history") << "highscores.mdb"
                                                     << "as built" << history << false;
    QTest::newRow("history tables missing, finish") << "highscores.mdb"
                                                    << "as built" << finish << false;
    QTest::newRow("games with other columns, finish") << "highscores.mdb"
                                                      << "games other columns" << finish << true;
    QTest::newRow("games with other columns, review") << "highscores.mdb"
                                                      << "games other columns" << review << true;
    QTest::newRow("clicks with other columns, history") << "highscores.mdb"
                                                        << "clicks other columns" << history << true;
    QTest::newRow("clicks table missing, review") << "highscores.mdb"
                                                  << "no clicks table" << review << true;
    QTest::newRow("games table missing, finish") << "highscores.mdb"
                                                 << "no games table" << finish << true;
    QTest::newRow("a game without clicks, review") << "highscores.mdb"
                                                   << "game without clicks" << review << true;
    QTest::newRow("a click names book 70, review") << "highscores.mdb"
                                                   << "book 70" << review << true;
    QTest::newRow("games out of order in a damaged tree, history") << "highscores.mdb"
                                                                   << "games out of order" << history << true;
    QTest::newRow("a click names book -1, history") << "highscores.mdb"
                                                    << "book -1" << history << true;
    QTest::newRow("a game whose clicks run out, review") << "highscores.mdb"
                                                         << "clicks cut" << review << true;
    QTest::newRow("a game of kind 7, review") << "highscores.mdb"
                                              << "kind 7" << review << true;
    QTest::newRow("a step of negative stability, finish") << "highscores.mdb"
                                                          << "step of negative stability" << finish << true;
    QTest::newRow("a step of difficulty 11, progress") << "highscores.mdb"
                                                       << "step of difficulty 11" << progress << true;
    QTest::newRow("a step of no catalogue, finish") << "highscores.mdb"
                                                    << "step of no catalogue" << finish << true;
    QTest::newRow("a game missing from an index, review") << "highscores.mdb"
                                                          << "game missing from an index" << review << true;
    QTest::newRow("a drill of books 60 to 70, history") << "highscores.mdb"
                                                        << "drill of books 60 to 70" << history << true;
    QTest::newRow("a whole game from Joshua on, review") << "highscores.mdb"
                                                         << "whole game of Joshua on" << review << true;
    QTest::newRow("games without the drill columns, review") << "highscores.mdb"
                                                             << "old games" << review << false;
    QTest::newRow("games without the drill columns, finish") << "highscores.mdb"
                                                             << "old games" << finish << false;
    QTest::newRow("schedule with other columns, finish") << "highscores.mdb"
                                                         << "schedule with other columns" << finish << true;
    QTest::newRow("bad schedule rows, finish") << "highscores.mdb"
                                               << "bad schedule rows" << finish << false;
    QTest::newRow("bad schedule rows, progress") << "highscores.mdb"
                                                 << "bad schedule rows" << progress << false;
    QTest::newRow("bad schedule rows, drill") << "highscores.mdb"
                                              << "bad schedule rows" << drill << false;
    QTest::newRow("schedule with other columns, progress") << "highscores.mdb"
                                                           << "schedule with other columns" << progress << true;
    QTest::newRow("a drill of books 60 to 70, progress") << "highscores.mdb"
                                                         << "drill of books 60 to 70" << progress << true;
    QTest::newRow("games without the drill columns, progress") << "highscores.mdb"
                                                               << "old games" << progress << false;
    QTest::newRow("history tables missing, progress") << "highscores.mdb"
                                                      << "as built" << progress << false;
    QTest::newRow("a time of 1e39, review") << "highscores.mdb"
                                            << "a time of 1e39" << review << true;
    QTest::newRow("a time of 1e39, history") << "highscores.mdb"
                                             << "a time of 1e39" << history << true;
    QTest::newRow("a time of 1e39, progress") << "highscores.mdb"
                                              << "a time of 1e39" << progress << true;
    QTest::newRow("a time of -5 seconds, review") << "highscores.mdb"
                                                  << "a time of -5 seconds" << review << true;
    QTest::newRow("a finish of yesterday, progress") << "highscores.mdb"
                                                     << "a finish of yesterday" << progress << true;
    QTest::newRow("a finish of yesterday, history") << "highscores.mdb"
                                                    << "a finish of yesterday" << history << true;
    QTest::newRow("a section time of a game not stored, review") << "highscores.mdb"
                                                                 << "a section time of a game not stored" << review << true;
    QTest::newRow("a section time of a game not stored, progress")
        << "highscores.mdb"
        << "a section time of a game not stored" << progress << true;
    QTest::newRow("a section time its clicks do not make, review")
        << "highscores.mdb"
        << "a section time its clicks do not make" << review << true;
    QTest::newRow("a game of key 2^60, review") << "highscores.mdb"
                                                << "a game of key 2^60" << review << false;
    QTest::newRow("a game of key 2^60, history") << "highscores.mdb"
                                                 << "a game of key 2^60" << history << false;
    QTest::newRow("a game of key 2^60, finish") << "highscores.mdb"
                                                << "a game of key 2^60" << finish << false;
    QTest::newRow("games keyed by text, finish") << "highscores.mdb"
                                                 << "games keyed by text" << finish << true;
    QTest::newRow("games keyed by text, review") << "highscores.mdb"
                                                 << "games keyed by text" << review << true;
    QTest::newRow("old games keyed by text, finish") << "highscores.mdb"
                                                     << "old games keyed by text" << finish << true;
    QTest::newRow("old games, a time of 'inf', review") << "highscores.mdb"
                                                        << "old games, a time of 'inf'" << review << true;
    QTest::newRow("old games, a time of 'inf', finish") << "highscores.mdb"
                                                        << "old games, a time of 'inf'" << finish << true;
    QTest::newRow("old games, a time of 'NaN', review") << "highscores.mdb"
                                                        << "old games, a time of 'NaN'" << review << true;
    QTest::newRow("old games, a time of 1e39, history") << "highscores.mdb"
                                                        << "old games, a time of 1e39" << history << true;
    QTest::newRow("old games, a time of -5 seconds, review") << "highscores.mdb"
                                                             << "old games, a time of -5 seconds" << review << true;
    QTest::newRow("old games, a click of a game not stored, review")
        << "highscores.mdb"
        << "old games, a click of a game not stored" << review << true;
    QTest::newRow("old games, a click of a game not stored, progress")
        << "highscores.mdb"
        << "old games, a click of a game not stored" << progress << true;
    QTest::newRow("old games, a click of game 999999, finish") << "highscores.mdb"
                                                               << "old games, a click of game 999999" << finish << true;
    QTest::newRow("old games, a NaN click, review") << "highscores.mdb"
                                                    << "old games, a NaN click" << review << true;
    QTest::newRow("old games, keys 0 and -1, history") << "highscores.mdb"
                                                       << "old games, keys 0 and -1" << history << true;
    QTest::newRow("old games, a finish of yesterday, progress") << "highscores.mdb"
                                                                << "old games, a finish of yesterday" << progress << true;
    QTest::newRow("1000000 stored games, progress") << "highscores.mdb"
                                                    << "1000000 games" << progress << false;
    QTest::newRow("1000000 stored games, review") << "highscores.mdb"
                                                  << "1000000 games" << review << false;
    QTest::newRow("1000000 stored games, history") << "highscores.mdb"
                                                   << "1000000 games" << history << false;
    QTest::newRow("1000000 stored games, finish") << "highscores.mdb"
                                                  << "1000000 games" << finish << false;

    QTest::newRow("book text missing") << "Text/Genesis.txt"
                                       << "missing" << genesis << true;
    QTest::newRow("book folder missing") << "Text"
                                         << "missing folder" << genesis << true;
    QTest::newRow("book text empty") << "Text/Genesis.txt"
                                     << "empty" << genesis << false;
    QTest::newRow("book text binary") << "Text/Genesis.txt"
                                      << "random" << genesis << false;
    QTest::newRow("book text with a 1 MB line") << "Text/Genesis.txt"
                                                << "1 MB line" << genesis << true;
    QTest::newRow("book text of 100000 lines") << "Text/Genesis.txt"
                                               << "100000 lines" << genesis << true;
    QTest::newRow("book text of the largest size") << "Text/Genesis.txt"
                                                   << "largest size" << genesis << false;
    QTest::newRow("book text a byte over the largest size") << "Text/Genesis.txt"
                                                            << "a byte over the largest size" << genesis << true;
    QTest::newRow("book text a pipe") << "Text/Genesis.txt"
                                      << "pipe" << genesis << true;
    QTest::newRow("book text a link to /dev/zero") << "Text/Genesis.txt"
                                                   << "link to /dev/zero" << genesis << true;
    QTest::newRow("book text not UTF-8") << "Text/Genesis.txt"
                                         << "invalid UTF-8" << genesis << false;
}

void TestBadInput::damagedFile()
{
    QFETCH(QString, file);
    QFETCH(QString, damage);
    QFETCH(QStringList, scenario);
    QFETCH(bool, fatal);

    TestSupport::AppFolder folder;
    QVERIFY(folder.isValid());
    const QString path = folder.file(file);

    if (damage == QLatin1String("missing")) {
        QVERIFY(QFile::remove(path));
    } else if (damage == QLatin1String("missing folder")) {
        QVERIFY(QDir(path).removeRecursively());
    } else if (damage == QLatin1String("empty")) {
        TestSupport::writeFile(path, {});
    } else if (damage == QLatin1String("truncated")) {
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray half = original.read(original.size() / 2);
        original.close();
        TestSupport::writeFile(path, half);
    } else if (damage == QLatin1String("text")) {
        TestSupport::writeFile(path, "This is not a picture.\r\n");
    } else if (damage == QLatin1String("huge bmp")) {
        TestSupport::writeFile(path, hugeBmpHeader());
    } else if (damage == QLatin1String("random")) {
        TestSupport::writeFile(path, randomBytes(64 * 1024, 7));
    } else if (damage == QLatin1String("jet")) {
        TestSupport::writeFile(path, QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + randomBytes(4096, 11));
    } else if (damage == QLatin1String("no table")) {
        QVERIFY(QFile::remove(path));
        runSql(path, {QStringLiteral("CREATE TABLE players (ID INTEGER PRIMARY KEY, Name TEXT)")});
    } else if (damage == QLatin1String("no Name")) {
        QVERIFY(QFile::remove(path));
        runSql(path, {QStringLiteral("CREATE TABLE highscores (ID INTEGER PRIMARY KEY, score TEXT)"),
                      QStringLiteral("INSERT INTO highscores (score) VALUES ('00:30:00')")});
    } else if (damage == QLatin1String("no score")) {
        QVERIFY(QFile::remove(path));
        runSql(path, {QStringLiteral("CREATE TABLE highscores (ID INTEGER PRIMARY KEY, Name TEXT)"),
                      QStringLiteral("INSERT INTO highscores (Name) VALUES ('Ann')")});
    } else if (damage == QLatin1String("null Name")) {
        runSql(path, {QStringLiteral("INSERT INTO highscores (Name, score) VALUES (NULL, '00:30:00')")});
    } else if (damage == QLatin1String("null score")) {
        runSql(path, {QStringLiteral("INSERT INTO highscores (Name, score) VALUES ('Ann', NULL)")});
    } else if (damage == QLatin1String("read-only")) {
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    } else if (damage == QLatin1String("read-only folder")) {
        // The file itself may be written by whoever runs the program; the folder is made
        // read-only below, once it is open to that user.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    } else if (damage == QLatin1String("100000 rows")) {
        fillRows(path, 100000);
    } else if (damage == QLatin1String("1 MB name")) {
        runSql(path, {QStringLiteral("INSERT INTO highscores (Name, score) VALUES (printf('%.*c', 1048576, 'x'), '00:40:00')")});
    } else if (damage == QLatin1String("as built")) {
    } else if (damage == QLatin1String("games other columns")) {
        runSql(path, {QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, finished TEXT, seconds REAL, player TEXT)"),
                      QStringLiteral("CREATE TABLE clicks (game INTEGER, seconds REAL, due INTEGER, clicked INTEGER)"),
                      QStringLiteral("INSERT INTO games (finished, seconds, player) VALUES ('2026-01-01T10:00:00+00:00', 60, 'Ann')")});
    } else if (damage == QLatin1String("clicks other columns")) {
        runSql(path, {QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, finished TEXT, seconds REAL, wrong_clicks INTEGER)"),
                      QStringLiteral("CREATE TABLE clicks (game INTEGER, at REAL, book INTEGER)")});
    } else if (damage.startsWith(QLatin1String("old games"))) {
        // A file whose history was kept by a build from before the drills.
        unversionedHistory(path, HistoryShapes::Shape::FourColumnGames, ofOldGames(damage));
    } else if (damage == QLatin1String("bad schedule rows")) {
        // Rows that no table of a versioned history takes, in the schedule of a build before it.
        unversionedHistory(path, HistoryShapes::Shape::SevenColumnGames,
                           {QStringLiteral("INSERT OR REPLACE INTO schedule (section, box, practised) VALUES (12, 3, '2026-12-01'), "
                                           "(0, 9, '2026-12-01'), (1, -2, 'yesterday'), (2, 3, '2999-01-01'), (3, 'top', NULL), "
                                           "(4, 2, X'00ff')")});
    } else if (const QStringList change = afterAGame(damage); !change.isEmpty()) {
        finishAGame(folder.path());
        runSql(path, QStringList{QStringLiteral("PRAGMA ignore_check_constraints = ON")} + change);
    } else if (damage == QLatin1String("games out of order")) {
        finishAGame(folder.path());
        finishAGame(folder.path());
        swapFirstCells(path, QStringLiteral("games"));
    } else if (damage == QLatin1String("1000000 games")) {
        // A million games of the list, each without clicks, then a real one on top.
        finishAGame(folder.path());
        runSql(path, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
                                     "INSERT INTO games (finished, seconds, wrong_clicks, player, bible) "
                                     "SELECT '2026-01-01T10:00:00+00:00', 30 + i % 100, 0, 1, 0 FROM n")});
        finishAGame(folder.path());
    } else if (damage == QLatin1String("1 MB line")) {
        TestSupport::writeFile(path, QByteArray(1024 * 1024, 'x') + "\r\nsecond line\r\n");
    } else if (damage == QLatin1String("100000 lines")) {
        QByteArray lines;
        for (int n = 0; n < 100000; ++n)
            lines += "line " + QByteArray::number(n) + "\r\n";
        TestSupport::writeFile(path, lines);
    } else if (damage == QLatin1String("largest size") || damage == QLatin1String("a byte over the largest size")) {
        const qint64 size = maxBookFileBytes + (damage == QLatin1String("largest size") ? 0 : 1);
        TestSupport::writeFile(path, "Genesis\r\n" + QByteArray(size - 9, 'x'));
    } else if (damage == QLatin1String("pipe")) {
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (damage == QLatin1String("link to /dev/zero")) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (damage == QLatin1String("invalid UTF-8")) {
        TestSupport::writeFile(path, "Caf\xe9 \x93quoted\x94\r\n\xff\xfe\xc3\r\n");
    } else {
        QFAIL("unknown damage");
    }
    const FileHashes before = hashTree(folder.path());
    const bool finishing = scenario == QStringList{QStringLiteral("finish")};
    const QString scorePath = folder.file(QStringLiteral("highscores.mdb"));
    const QList<QVariantList> scoresBefore = finishing && fatal && QFile::exists(scorePath) ? scoreRows(scorePath) : QList<QVariantList>();
    const QList<QVariantList> gamesBefore = finishing && fatal && QFile::exists(scorePath) ? storedGames(scorePath) : QList<QVariantList>();

    const bool writeProtected = damage.startsWith(QLatin1String("read-only"));
    const OtherUser otherUser(folder.path());
    QVERIFY(otherUser.valid);
    if (damage == QLatin1String("read-only folder"))
        QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 0555), 0);
    const TestSupport::ProgramRun run = writeProtected
                                            ? otherUser.run(QStringLiteral(QUILLERY_DRIVER), QStringList{folder.path()} + scenario)
                                            : TestSupport::runOffscreen(QStringLiteral(QUILLERY_DRIVER), QStringList{folder.path()} + scenario);
    // The temporary folder is removed by its owner again.
    QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 0700), 0);
    QVERIFY(run.finished);
    const QString& output = run.output;
    const QString& errors = run.errors;

    QVERIFY(!run.crashed);
    QVERIFY2(!errors.contains(QLatin1String("runtime error")) && !errors.contains(QLatin1String("Sanitizer")), qPrintable(errors));
    const QString fileName = QFileInfo(file).fileName();
    if (fatal) {
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(output.contains(QLatin1String("MESSAGE Quillery|")), qPrintable(output + errors));
        QVERIFY2(output.contains(fileName), qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("failed")), qPrintable(output));
        if (const QString said = scoreFileMessage(damage); !said.isEmpty() && file == QLatin1String("highscores.mdb"))
            QVERIFY2(output.contains(said), qPrintable(output + errors));
        // The damage, as SQLite finds it mid-scan or the keys' order shows it; not "Game 1 is not
        // stored", which a lookup in that tree would say next.
        if (damage == QLatin1String("games out of order"))
            QVERIFY2(!output.contains(QLatin1String("is not stored"))
                         && (output.contains(QLatin1String("The games table is damaged")) || output.contains(QLatin1String("malformed"))),
                     qPrintable(output));
        QVERIFY(!output.contains(QLatin1String("DONE")));
    } else {
        QVERIFY2(run.exitCode == 0 && output.contains(QLatin1String("DONE")), qPrintable(output + errors));
        // A history the program can read opens in a working Review window; one with no game
        // yet says so in a message.
        if (scenario == QStringList{QStringLiteral("review")} && damage == QLatin1String("as built"))
            QVERIFY2(output.contains(QLatin1String("MESSAGE Quillery|Finish a game to see how it went.")), qPrintable(output));
        else if (scenario == QStringList{QStringLiteral("review")} || scenario == QStringList{QStringLiteral("drill")})
            QVERIFY2(output.contains(QLatin1String("WINDOW Review")), qPrintable(output));
        if (scenario == QStringList{QStringLiteral("progress")})
            QVERIFY2(output.contains(QLatin1String("WINDOW Progress")), qPrintable(output));
    }

    // Only the score file may change, and only when the program ran to its end.
    FileHashes after = hashTree(folder.path());
    QCOMPARE(after.keys(), before.keys());
    const QString scoreFile = QStringLiteral("/highscores.mdb");
    if (fatal && finishing && after.value(scoreFile) != before.value(scoreFile)) {
        // The finish ranks the game before it stores its history: however the history fails,
        // the time is in the score table, and the history holds the game whole or not at all.
        const QList<QVariantList> ranked = scoreRows(scorePath);
        QCOMPARE(ranked.size(), scoresBefore.size() + 1);
        QCOMPARE(ranked.mid(0, scoresBefore.size()), scoresBefore);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(ranked.last().last().toString()).hasMatch(),
                 qPrintable(ranked.last().last().toString()));
        const QList<QVariantList> games = storedGames(scorePath);
        if (games != gamesBefore) {
            QCOMPARE(games.mid(0, gamesBefore.size()), gamesBefore);
            QCOMPARE(games.size(), gamesBefore.size() + 1);
            TestSupport::SideConnection side(scorePath);
            QCOMPARE(side.select(QStringLiteral("SELECT count(*) FROM clicks WHERE game = (SELECT max(id) FROM games)")),
                     (QList<QVariantList>{{66}}));
            QVERIFY2(side.error.isEmpty(), qPrintable(side.error));
        }
        after.insert(scoreFile, before.value(scoreFile));
    }
    if (!fatal && before.contains(QStringLiteral("/highscores.mdb")))
        after.insert(QStringLiteral("/highscores.mdb"), before.value(QStringLiteral("/highscores.mdb")));
    QVERIFY(after == before);
}

void TestBadInput::fullDiskDuringAFinish_data()
{
    QTest::addColumn<bool>("smallDisk"); // else a limit on the size of a file
    QTest::addColumn<int>("room");       // bytes left on the disk, or the largest size of a file
    QTest::addColumn<QString>("said");

    // A small memory disk in a mount of the child's own: the full disk that a player meets.
    const QString full = QStringLiteral("database or disk is full");
    QTest::newRow("disk full, no room at all") << true << 0 << full;
    QTest::newRow("disk full, room for a page") << true << 4096 << full;
    QTest::newRow("disk full, room for two pages") << true << 8192 << full;
    QTest::newRow("disk full, room for four pages") << true << 16384 << full;
    // A file-size limit needs no mount; SQLite reports the refused write as an I/O error.
    const QString ioError = QStringLiteral("disk I/O error");
    QTest::newRow("file-size limit of a page") << false << 4096 << ioError;
    QTest::newRow("file-size limit of three pages") << false << 12288 << ioError;
}

void TestBadInput::fullDiskDuringAFinish()
{
    QFETCH(bool, smallDisk);
    QFETCH(int, room);
    QFETCH(QString, said);

    // A file that holds a game and a score already.
    TestSupport::AppFolder folder;
    QVERIFY(folder.isValid());
    finishAGame(folder.path());
    const QString scorePath = folder.file(QStringLiteral("highscores.mdb"));
    const QStringList tables{QStringLiteral("highscores"), QStringLiteral("games"), QStringLiteral("clicks"), QStringLiteral("schedule")};
    const auto contentsOf = [&tables](const QString& path) {
        TestSupport::SideConnection side(path);
        QMap<QString, QList<QVariantList>> rows;
        for (const QString& table : tables)
            rows.insert(table, side.select(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)));
        return rows;
    };
    const QMap<QString, QList<QVariantList>> before = contentsOf(scorePath);
    QCOMPARE(before.value(QStringLiteral("games")).size(), 1);
    QCOMPARE(before.value(QStringLiteral("highscores")).size(), 1);

    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString played = smallDisk ? work.filePath(QStringLiteral("disk")) : folder.path();
    const QString kept = work.filePath(QStringLiteral("kept"));
    QVERIFY(QDir().mkpath(played) && QDir().mkpath(kept));
    // The script copies the folder onto the disk (all but the program, which the driver is),
    // fills the disk up to the room left, plays, and keeps what the score file holds after the
    // failure (its journal too, if any).
    const QString script = smallDisk
                               ? QStringLiteral("mount -t tmpfs -o size=32m quillery-full \"$1\" || exit 77\n"
                                                "for entry in \"$2\"/*; do\n"
                                                "    [ \"${entry##*/}\" = quillery ] || cp -R \"$entry\" \"$1\"/ || { echo copying failed >&2; exit 3; }\n"
                                                "done\n"
                                                "free=$(( $(stat -f -c %a \"$1\") * $(stat -f -c %S \"$1\") ))\n"
                                                "head -c $(( free - $3 )) /dev/zero > \"$1/filler\"\n"
                                                "\"$4\" \"$1\" finish; status=$?\n"
                                                "cp \"$1\"/highscores.mdb* \"$5\"/\n"
                                                "exit $status\n")
                               : QStringLiteral("trap '' XFSZ\n"
                                                "prlimit --fsize=$3 \"$4\" \"$1\" finish; status=$?\n"
                                                "cp \"$1\"/highscores.mdb* \"$5\"/\n"
                                                "exit $status\n");
    const QStringList shell{QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"), played, folder.path(),
                            QString::number(room), QStringLiteral(QUILLERY_DRIVER), kept};
    const TestSupport::ProgramRun run = smallDisk
                                            ? TestSupport::runOffscreen(QStringLiteral("unshare"), QStringList{QStringLiteral("--mount"), QStringLiteral("--propagation"),
                                                                                                               QStringLiteral("private")}
                                                                                                       + shell)
                                            : TestSupport::runOffscreen(shell.first(), shell.mid(1));
    QVERIFY(run.finished);
    if (smallDisk && (run.exitCode == 77 || run.errors.contains(QLatin1String("unshare failed"))))
        QSKIP("a disk of its own needs a mount, which this user may not make");

    QVERIFY2(run.exitCode == 1 && !run.output.contains(QLatin1String("DONE")), qPrintable(run.output + run.errors));
    QVERIFY2(run.output.contains(QLatin1String("MESSAGE Quillery|")), qPrintable(run.output));
    QVERIFY2(run.output.contains(QDir::toNativeSeparators(played + QStringLiteral("/highscores.mdb"))), qPrintable(run.output));
    QVERIFY2(run.output.contains(said), qPrintable(run.output));

    // Whatever the finish could not store, every stored game and score is there, in a sound file.
    const QString keptFile = kept + QStringLiteral("/highscores.mdb");
    {
        TestSupport::SideConnection side(keptFile);
        QCOMPARE(side.select(QStringLiteral("PRAGMA integrity_check")), (QList<QVariantList>{{QStringLiteral("ok")}}));
        QVERIFY2(side.error.isEmpty(), qPrintable(side.error));
    }
    const QMap<QString, QList<QVariantList>> after = contentsOf(keptFile);
    for (const QString& table : tables)
        QVERIFY2(after.value(table).mid(0, before.value(table).size()) == before.value(table), qPrintable(table));
}

QTEST_GUILESS_MAIN(TestBadInput)
#include "tst_badinput.moc"
