// SPDX-License-Identifier: GPL-3.0-or-later
// The rules over the score table's record set: ranking a new score, the listing of the best
// 17 with its trimming, clearing, storing, and the road of a finished game through them.

#include "game/timetext.h"
#include "store/scoretable.h"
#include "tests/sideconnection.h"
#include "tests/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
struct Stored {
    QString name;
    QString score;
    bool operator==(const Stored&) const = default;
};

using TestSupport::SideConnection;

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

QList<Stored> rowsInFile(const QString& path)
{
    // In score order; equal scores by the order they were stored in.
    SideConnection side(path);
    QList<Stored> rows;
    for (const QVariantList& row : side.select(QStringLiteral("SELECT Name, score FROM highscores ORDER BY score, ID")))
        rows.append({row.at(0).toString(), row.at(1).toString()});
    return rows;
}

QStringList scoresOf(const QList<Stored>& rows)
{
    QStringList scores;
    for (const Stored& row : rows)
        scores.append(row.score);
    return scores;
}

QStringList scoresOf(const QList<ListedScore>& rows)
{
    QStringList scores;
    for (const ListedScore& row : rows)
        scores.append(row.score);
    return scores;
}

// Whole minutes 1..n as time texts, stored from the worst to the best, so that only the
// query can bring them into order.
QList<Stored> minuteScores(int n)
{
    QList<Stored> rows;
    for (int minute = n; minute >= 1; --minute)
        rows.append({QStringLiteral("player %1").arg(minute), timeText(float(minute * 60))});
    return rows;
}

QStringList minuteTexts(int first, int last)
{
    QStringList texts;
    for (int minute = first; minute <= last; ++minute)
        texts.append(timeText(float(minute * 60)));
    return texts;
}

QList<Stored> fromScores(const QStringList& scores)
{
    QList<Stored> rows;
    for (const QString& score : scores)
        rows.append({QStringLiteral("player with %1").arg(score), score});
    return rows;
}

// As the high-score window opens it: the query as a dynaset, then to the last row and back.
struct OpenedSet {
    explicit OpenedSet(const QString& path)
        : db(DBEngine::OpenDatabase(path)), set(openScoreTable(db, Bible::Protestant))
    {
        if (set.RecordCount() > 0) {
            set.MoveLast();
            set.MoveFirst();
        }
    }
    Database db;
    Recordset set;
};
}

Q_DECLARE_METATYPE(Stored)

class TestScoreTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void countScoresAtOrBelow_data();
    void countScoresAtOrBelow();
    void listScores_data();
    void listScores();
    void scoreOrder_data();
    void scoreOrder();
    void twoDigitMinutesKeepTheTextOrder();
    void deleteAllScores_data();
    void deleteAllScores();
    void storeScore_data();
    void storeScore();
    void finishedGame_data();
    void finishedGame();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString file;
    QTimer fatalBoxes;
};

void TestScoreTable::initTestCase()
{
    TestSupport::prepare();
    TestSupport::pressFatalMessageBoxes(fatalBoxes);
}

void TestScoreTable::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    file = dir->filePath(QStringLiteral("highscores.mdb"));
}

void TestScoreTable::cleanup()
{
    dir.reset();
}

void TestScoreTable::countScoresAtOrBelow_data()
{
    QTest::addColumn<QList<Stored>>("stored");
    QTest::addColumn<QString>("newScore");
    QTest::addColumn<int>("count");

    const QList<Stored> seventeen = minuteScores(17);
    QTest::newRow("empty table") << QList<Stored>() << timeText(65.75f) << 0;
    QTest::newRow("better than every stored score") << seventeen << timeText(30.0f) << 0;
    QTest::newRow("worse than every stored score") << seventeen << timeText(59.0f * 60) << 17;
    QTest::newRow("tie with the 17th") << seventeen << timeText(17.0f * 60) << 17;
    QTest::newRow("tie with the 16th, below the 17th") << seventeen << timeText(16.0f * 60) << 16;
    QTest::newRow("between the 16th and the 17th") << seventeen << timeText(16.5f * 60) << 16;
    QTest::newRow("tie with the 1st") << seventeen << timeText(60.0f) << 1;
    QTest::newRow("three minute digits rank by duration")
        << fromScores({QStringLiteral("09:59:99"), QStringLiteral("10:00:00"), QStringLiteral("99:59:99")}) << timeText(6000.0f) << 3;
    QTest::newRow("117 minutes behind a full table of shorter times")
        << fromScores(minuteTexts(1, 16) + QStringList{QStringLiteral("17:59:40")}) << "117:33:46" << 17;
    QTest::newRow("a stored 117 minutes is slower than 17")
        << fromScores({QStringLiteral("17:59:40"), QStringLiteral("117:33:46")}) << "20:00:00" << 1;
    QTest::newRow("one minute digit ranks by its number")
        << fromScores({QStringLiteral("5:00:00"), QStringLiteral("50:00:00")}) << "10:00:00" << 1;
    QTest::newRow("a hand-written text ranks after every time")
        << fromScores({QStringLiteral(""), QStringLiteral("fast"), QStringLiteral("00:30:00")}) << timeText(20.0f) << 0;
    QTest::newRow("a prefix is the smaller text") << fromScores({QStringLiteral("01:00"), QStringLiteral("01:00:00")}) << "01:00:0" << 1;
    QTest::newRow("capitals before small letters") << fromScores({QStringLiteral("B"), QStringLiteral("a")}) << "a" << 2;
    QTest::newRow("small letters after capitals") << fromScores({QStringLiteral("a")}) << "Z" << 0;
    QTest::newRow("character codes, not the alphabet") << fromScores({QStringLiteral("é")}) << "z" << 0;
}

void TestScoreTable::countScoresAtOrBelow()
{
    QFETCH(QList<Stored>, stored);
    QFETCH(QString, newScore);
    QFETCH(int, count);

    QString error;
    QVERIFY2(makeScoreFile(file, stored, &error), qPrintable(error));
    const QList<Stored> before = rowsInFile(file);
    OpenedSet opened(file);
    QCOMPARE(::countScoresAtOrBelow(opened.set, newScore), count);
    QVERIFY(opened.set.Eof());
    QCOMPARE(rowsInFile(file), before);
}

void TestScoreTable::listScores_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("listings");
    QTest::addColumn<int>("listed");    // by each listing
    QTest::addColumn<int>("remaining"); // after the last listing

    QTest::newRow("empty table") << 0 << 1 << 0 << 0;
    QTest::newRow("one row") << 1 << 1 << 1 << 1;
    QTest::newRow("sixteen rows") << 16 << 1 << 16 << 16;
    QTest::newRow("seventeen rows") << 17 << 1 << 17 << 17;
    QTest::newRow("eighteen rows") << 18 << 1 << 17 << 17;
    QTest::newRow("thirty rows") << 30 << 1 << 17 << 29;
    QTest::newRow("thirty rows, thirteen listings") << 30 << 13 << 17 << 17;
    QTest::newRow("thirty rows, fourteen listings") << 30 << 14 << 17 << 17;
}

void TestScoreTable::listScores()
{
    QFETCH(int, stored);
    QFETCH(int, listings);
    QFETCH(int, listed);
    QFETCH(int, remaining);

    QString error;
    QVERIFY2(makeScoreFile(file, minuteScores(stored), &error), qPrintable(error));
    for (int listing = 1; listing <= listings; ++listing) {
        const QList<Stored> before = rowsInFile(file);
        QList<ListedScore> rows;
        {
            OpenedSet opened(file);
            rows = ::listScores(opened.set);
        }
        QCOMPARE(rows.size(), listed);
        for (qsizetype r = 0; r < rows.size(); ++r) {
            QCOMPARE(rows.at(r).name, before.at(r).name);
            QCOMPARE(rows.at(r).score, before.at(r).score);
        }
        // Only the row that stood 18th may have gone.
        QList<Stored> expected = before;
        if (before.size() > listedRows)
            expected.removeAt(listedRows);
        QCOMPARE(rowsInFile(file), expected);
    }
    QCOMPARE(rowsInFile(file).size(), remaining);
}

void TestScoreTable::scoreOrder_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("deleted"); // the 18th, if any

    QTest::newRow("117 minutes after 17")
        << QStringList{QStringLiteral("117:33:46"), QStringLiteral("17:59:40"), QStringLiteral("01:05:75")} << QStringList{QStringLiteral("01:05:75"), QStringLiteral("17:59:40"), QStringLiteral("117:33:46")} << QString();
    QTest::newRow("100 minutes after 99")
        << QStringList{QStringLiteral("100:00:00"), QStringLiteral("99:59:99"), QStringLiteral("10:00:00"), QStringLiteral("09:59:99")}
        << QStringList{QStringLiteral("09:59:99"), QStringLiteral("10:00:00"), QStringLiteral("99:59:99"), QStringLiteral("100:00:00")} << QString();
    QTest::newRow("a game left over lunch is the 18th and goes")
        << (QStringList{QStringLiteral("117:33:46")} + minuteTexts(1, 17)) << minuteTexts(1, 17) << "117:33:46";
    QTest::newRow("the 17th stays before 100 minutes")
        << (minuteTexts(1, 16) + QStringList{QStringLiteral("100:00:00"), QStringLiteral("99:59:99")})
        << (minuteTexts(1, 16) + QStringList{QStringLiteral("99:59:99")}) << "100:00:00";
    QTest::newRow("minutes of more digits than a number holds")
        << QStringList{QStringLiteral("123456789012345678901234567890:00:00"), QStringLiteral("99999999999999999999:59:99"), QStringLiteral("00:10:00")}
        << QStringList{QStringLiteral("00:10:00"), QStringLiteral("99999999999999999999:59:99"), QStringLiteral("123456789012345678901234567890:00:00")} << QString();
    QTest::newRow("leading zeros count for nothing")
        << QStringList{QStringLiteral("0100:00:00"), QStringLiteral("099:00:00")} << QStringList{QStringLiteral("099:00:00"), QStringLiteral("0100:00:00")} << QString();
    QTest::newRow("hand-written texts last, in text order")
        << QStringList{QStringLiteral("slow"), QStringLiteral(""), QStringLiteral("Quick"), QStringLiteral("117:33:46"), QStringLiteral(" 00:01:00"), QStringLiteral("00:30:00")}
        << QStringList{QStringLiteral("00:30:00"), QStringLiteral("117:33:46"), QStringLiteral(""), QStringLiteral(" 00:01:00"), QStringLiteral("Quick"), QStringLiteral("slow")} << QString();
    QTest::newRow("a hand-written text is the 18th before a time of 100 minutes")
        << (minuteTexts(1, 16) + QStringList{QStringLiteral("zz"), QStringLiteral("100:00:00")})
        << (minuteTexts(1, 16) + QStringList{QStringLiteral("100:00:00")}) << "zz";
}

void TestScoreTable::scoreOrder()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, listed);
    QFETCH(QString, deleted);

    QString error;
    QVERIFY2(makeScoreFile(file, fromScores(stored), &error), qPrintable(error));
    QList<ListedScore> rows;
    {
        OpenedSet opened(file);
        rows = ::listScores(opened.set);
    }
    QCOMPARE(scoresOf(rows), listed);
    QStringList remaining = stored;
    if (!deleted.isEmpty())
        QVERIFY(remaining.removeOne(deleted));
    QStringList inFile = scoresOf(rowsInFile(file));
    std::sort(remaining.begin(), remaining.end());
    std::sort(inFile.begin(), inFile.end());
    QCOMPARE(inFile, remaining);
}

void TestScoreTable::twoDigitMinutesKeepTheTextOrder()
{
    // Texts that two-digit minutes open, odd ones and ties included, in the order the query
    // gives them; equal texts by the order they were stored in, which the names tell.
    const QList<Stored> stored{{QStringLiteral("a"), QStringLiteral("01:00:00")}, {QStringLiteral("b"), QStringLiteral("00:75:00")}, {QStringLiteral("c"), QStringLiteral("01:00")}, {QStringLiteral("d"), QStringLiteral("01:00:00")}, {QStringLiteral("e"), QStringLiteral("10:0")}, {QStringLiteral("f"), QStringLiteral("09:59:99")}, {QStringLiteral("g"), QStringLiteral("00:00:05")}, {QStringLiteral("h"), QStringLiteral("01:00:00x")}, {QStringLiteral("i"), QStringLiteral("00:75:00")}, {QStringLiteral("j"), QStringLiteral("59:59:99")}, {QStringLiteral("k"), QStringLiteral("00:")}};
    QString error;
    QVERIFY2(makeScoreFile(file, stored, &error), qPrintable(error));
    const QList<Stored> textOrder = rowsInFile(file);
    OpenedSet opened(file);
    QList<Stored> walked;
    while (!opened.set.Eof()) {
        walked.append({opened.set.Fields(QStringLiteral("Name")).Value(), opened.set.Fields(QStringLiteral("score")).Value()});
        opened.set.MoveNext();
    }
    QCOMPARE(walked, textOrder);
}

void TestScoreTable::deleteAllScores_data()
{
    QTest::addColumn<QList<Stored>>("stored");

    QTest::newRow("empty table") << QList<Stored>();
    QTest::newRow("one row") << minuteScores(1);
    QTest::newRow("several rows") << minuteScores(5);
    QTest::newRow("thirty rows") << minuteScores(30);
    QTest::newRow("equal scores") << QList<Stored>{{QStringLiteral("Ann"), QStringLiteral("01:00:00")}, {QStringLiteral("Ben"), QStringLiteral("01:00:00")}, {QStringLiteral("Cleo"), QStringLiteral("01:00:00")}};
}

void TestScoreTable::deleteAllScores()
{
    QFETCH(QList<Stored>, stored);

    QString error;
    QVERIFY2(makeScoreFile(file, stored, &error), qPrintable(error));
    {
        Database db = DBEngine::OpenDatabase(file);
        Recordset set = openScoreTable(db, Bible::Protestant);
        ::deleteAllScores(set);
        QVERIFY(set.BOF());
        QCOMPARE(rowsInFile(file), QList<Stored>());
    }
    Database db = DBEngine::OpenDatabase(file);
    Recordset set = openScoreTable(db, Bible::Protestant);
    QVERIFY(set.BOF());
    QVERIFY(set.Eof());
}

void TestScoreTable::storeScore_data()
{
    QTest::addColumn<QList<Stored>>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("score");

    QTest::newRow("into an empty table") << QList<Stored>() << "Ann" << timeText(65.75f);
    QTest::newRow("beside seventeen scores") << minuteScores(17) << "Ben" << timeText(16.0f * 60);
    QTest::newRow("an empty name") << minuteScores(3) << "" << timeText(90.0f);
    QTest::newRow("a name never typed") << minuteScores(3) << QString() << timeText(90.0f);
}

void TestScoreTable::storeScore()
{
    QFETCH(QList<Stored>, stored);
    QFETCH(QString, name);
    QFETCH(QString, score);

    QString error;
    QVERIFY2(makeScoreFile(file, stored, &error), qPrintable(error));
    QList<Stored> expected = rowsInFile(file);
    {
        OpenedSet opened(file);
        ::storeScore(opened.set, name, score);
    }
    const QList<Stored> after = rowsInFile(file);
    QCOMPARE(after.size(), expected.size() + 1);
    QVERIFY(after.contains(Stored{name, score}));
    for (const Stored& row : std::as_const(expected))
        QVERIFY(after.count(row) == expected.count(row) + (row == Stored{name, score} ? 1 : 0));

    // The new row takes its place in score order and reads back as text.
    OpenedSet opened(file);
    const QList<ListedScore> rows = ::listScores(opened.set);
    QVERIFY(std::any_of(rows.begin(), rows.end(), [&](const ListedScore& row) { return row.name == name && row.score == score; }));
}

void TestScoreTable::finishedGame_data()
{
    QTest::addColumn<QList<Stored>>("stored");
    QTest::addColumn<float>("elapsed");
    QTest::addColumn<bool>("qualifies");
    QTest::addColumn<QStringList>("listed");

    const QList<Stored> seventeen = minuteScores(17);
    QTest::newRow("empty table") << QList<Stored>() << 65.75f << true << QStringList{QStringLiteral("01:05:75")};
    QTest::newRow("better than every stored score") << seventeen << 30.0f << true
                                                    << (QStringList{QStringLiteral("00:30:00")} + minuteTexts(1, 16));
    QTest::newRow("tie with the 16th, below the 17th") << seventeen << 16.0f * 60 << true
                                                       << (minuteTexts(1, 16) + QStringList{QStringLiteral("16:00:00")});
    QTest::newRow("tie with the 17th") << seventeen << 17.0f * 60 << false << minuteTexts(1, 17);
    QTest::newRow("worse than every stored score") << seventeen << 20.0f * 60 << false << minuteTexts(1, 17);
    QTest::newRow("a full table with a stored 117 minutes takes 17 minutes")
        << fromScores(minuteTexts(1, 16) + QStringList{QStringLiteral("117:33:46")}) << 17.0f * 60 << true << minuteTexts(1, 17);
}

void TestScoreTable::finishedGame()
{
    QFETCH(QList<Stored>, stored);
    QFETCH(float, elapsed);
    QFETCH(bool, qualifies);
    QFETCH(QStringList, listed);

    QString error;
    QVERIFY2(makeScoreFile(file, stored, &error), qPrintable(error));
    const QString newScore = timeText(elapsed);
    {
        OpenedSet opened(file);
        const bool qualified = ::countScoresAtOrBelow(opened.set, newScore) < listedRows;
        QCOMPARE(qualified, qualifies);
        if (qualified)
            ::storeScore(opened.set, QStringLiteral("Newcomer"), newScore);
    }
    QList<ListedScore> rows;
    {
        OpenedSet opened(file);
        rows = ::listScores(opened.set);
    }
    QCOMPARE(scoresOf(rows), listed);
    QCOMPARE(scoresOf(rowsInFile(file)), listed);
    const bool newcomerListed = std::any_of(rows.begin(), rows.end(), [](const ListedScore& row) { return row.name == QLatin1String("Newcomer"); });
    QCOMPARE(newcomerListed, qualifies);
}

QTEST_MAIN(TestScoreTable)
#include "tst_scoretable.moc"
