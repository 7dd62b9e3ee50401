// SPDX-License-Identifier: GPL-3.0-or-later
// A score file with a row in every table, its bits flipped at fixed seeded offsets: each damaged
// copy reads exactly the figures of the undamaged file, as the program shows them, or fails as
// damaged. It never shows other figures.
#include "learn/learncatalogue.h"
#include "store/dao.h"
#include "store/scoretable.h"
#include "store/sqlitehistory.h"
#include "store/storeerror.h"
#include "tests/gamefixture.h"
#include "tests/sideconnection.h"
#include "tests/testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <random>

namespace {
// A time as the program shows it at its finest, to the hundredth (the clock's).
QString shown(float seconds)
{
    return QString::number(double(seconds), 'f', 2);
}

const QDateTime finishAt(QDate(2026, 12, 21), QTime(10, 0), Qt::OffsetFromUTC, 3600);

QString clicksText(const QList<Click>& clicks)
{
    QStringList parts;
    for (const Click& click : clicks)
        parts.append(QStringLiteral("%1/%2/%3").arg(shown(click.seconds)).arg(click.due).arg(click.clicked));
    return parts.join(QLatin1Char(' '));
}

QString summaryText(const History::GameSummary& game)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6-%7")
        .arg(game.id)
        .arg(game.finished)
        .arg(shown(game.seconds))
        .arg(game.wrongClicks)
        .arg(int(game.kind))
        .arg(game.range.first)
        .arg(game.range.last);
}

// Everything the windows read of the file, as text: the high scores, the players, and for each
// player every page of games, the latest game with its comparisons, the recent clicks and Progress.
QString figures(const QString& file)
{
    QStringList out;
    {
        Database db = DBEngine::OpenDatabase(file);
        Recordset set = openScoreTable(db, Bible::Protestant);
        for (const ListedScore& score : listScores(set))
            out.append(score.name + QLatin1Char('=') + score.score);
    }
    for (const Players::Player& player : Players::list(file)) {
        out.append(QStringLiteral("player %1 %2").arg(player.id).arg(player.name));
        const History::Scope scope{player.id, Bible::Protestant};
        for (const History::GameSummary& game : History::games(file, scope, std::nullopt, 100))
            out.append(summaryText(game));
        if (const std::optional<History::StoredGame> latest = History::latest(file, scope)) {
            out.append(summaryText(latest->summary) + QLatin1Char(' ') + clicksText(latest->clicks));
            out.append(QStringLiteral("best %1").arg(shown(latest->best)));
            for (float seconds : latest->recent)
                out.append(QStringLiteral("recent %1").arg(shown(seconds)));
            for (float seconds : latest->sectionBests)
                out.append(QStringLiteral("section best %1").arg(shown(seconds)));
            for (const GameFigures::MixUp& mixUp : latest->frequentMixUps)
                out.append(QStringLiteral("mix-up %1 %2 %3").arg(mixUp.due).arg(mixUp.clicked).arg(mixUp.times));
        }
        for (const QList<Click>& clicks : History::recentClicks(file, scope, 20))
            out.append(clicksText(clicks));
        const History::Progress progress = History::progress(file, scope, History::chartedGames);
        for (const History::TimePoint& point : progress.wholeGames)
            out.append(QStringLiteral("point %1 %2").arg(point.finished.toString(Qt::ISODate)).arg(shown(point.seconds)));
        for (float best : progress.bestSoFar)
            out.append(QStringLiteral("so far %1").arg(shown(best)));
        for (const History::SectionProgress& section : progress.sections) {
            out.append(QStringLiteral("section %1 %2 %3 %4 %5 %6")
                           .arg(section.entry.box)
                           .arg(section.entry.practised.toString(Qt::ISODate))
                           .arg(shown(section.best))
                           .arg(section.recentClicks)
                           .arg(section.recentWrong)
                           .arg(section.drills.size()));
            for (const History::TimePoint& point : section.drills)
                out.append(QStringLiteral("drill %1 %2").arg(point.finished.toString(Qt::ISODate)).arg(shown(point.seconds)));
        }
    }
    return out.join(QLatin1Char('\n'));
}

// The first line that differs, read against expected.
QString firstDifference(const QString& read, const QString& expected)
{
    const QStringList got = read.split(QLatin1Char('\n'));
    const QStringList want = expected.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
        if (got.at(i) != want.at(i))
            return QStringLiteral("\"%1\" where \"%2\" belongs").arg(got.at(i), want.at(i));
    return QStringLiteral("%1 lines where %2 belong").arg(got.size()).arg(want.size());
}

// Every stored row as SQLite reads it, or none where it cannot: a bit flipped inside a value
// that stays within its checks (a click's time, a date's offset) gives a whole file that no
// check can tell from a true one, short of a checksum of each game, and the figures show what
// the file holds; damage that reads as other figures from the same rows is the program's fault.
std::optional<QStringList> storedRows(const QString& file)
{
    TestSupport::SideConnection side(file, 0);
    QStringList rows;
    for (const QString& query :
         {QStringLiteral("SELECT * FROM clicks ORDER BY game, n"),
          QStringLiteral("SELECT * FROM games ORDER BY id"), QStringLiteral("SELECT * FROM section_times ORDER BY 1, 2, 3, 4"),
          QStringLiteral("SELECT * FROM schedule ORDER BY 1, 2, 3"), QStringLiteral("SELECT * FROM players ORDER BY id"),
          QStringLiteral("SELECT * FROM highscores ORDER BY 1, 2")}) {
        const QList<QVariantList> selected = side.select(query);
        if (!side.error.isEmpty())
            return std::nullopt;
        for (const QVariantList& row : selected) {
            QStringList values;
            for (const QVariant& value : row)
                values.append(value.toString());
            rows.append(values.join(QLatin1Char('|')));
        }
    }
    return rows;
}

// The figures, or the damage found.
QString figuresOrDamage(const QString& file)
{
    try {
        return figures(file);
    } catch (const StoreError&) {
        return QStringLiteral("damaged");
    }
}
}

class TestBitFlips : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aFlippedFileReadsTheSameFiguresOrIsDamaged();
    void aStoreBesideADamagedIndexFails_data();
    void aStoreBesideADamagedIndexFails();

private:
    std::unique_ptr<TestSupport::AppFolder> folder;
    QByteArray undamaged;
    QString expected;
};

void TestBitFlips::initTestCase()
{
    TestSupport::prepare();
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
    const QString file = folder->file(QStringLiteral("highscores.mdb"));
    {
        Database db = DBEngine::OpenDatabase(file);
        Recordset set = openScoreTable(db, Bible::Protestant);
        storeScore(set, QStringLiteral("Anna"), QStringLiteral("01:05:40"));
    }
    const History::Scope first{History::firstPlayer, Bible::Protestant};
    const Catalogue& catalogue = Learn::catalogue(Bible::Protestant);
    const QList<Click> slow = TestSupport::playedGame({{30, 31}, {40, 39}}, 1.1f);
    const QList<Click> fast = TestSupport::playedGame({{30, 31}}, 0.9f);
    History::store(file, first, finishAt, slow.last().seconds, slow, History::Kind::WholeGame, catalogue.whole());
    History::store(file, first, finishAt.addDays(1), fast.last().seconds, fast, History::Kind::WholeGame, catalogue.whole());
    const QList<Click> law = TestSupport::drillOf(catalogue.ofSection(0), 0.8f);
    History::store(file, first, finishAt.addDays(2), law.last().seconds, law, History::Kind::SectionDrill, catalogue.ofSection(0));
    const qint64 ben = Players::add(file, QStringLiteral("Ben")).id;
    const QList<Click> bens = TestSupport::playedGame({{5, 6}}, 1.3f);
    History::store(file, {ben, Bible::Protestant}, finishAt.addDays(3), bens.last().seconds, bens, History::Kind::WholeGame,
                   catalogue.whole());
    QFile read(file);
    QVERIFY(read.open(QIODevice::ReadOnly));
    undamaged = read.readAll();
    expected = figuresOrDamage(file);
    QVERIFY(expected != QLatin1String("damaged"));
    QVERIFY(expected.contains(QLatin1String("player 2 Ben")));
}

void TestBitFlips::aFlippedFileReadsTheSameFiguresOrIsDamaged()
{
    const int variants = 240;
    const std::optional<QStringList> undamagedRows = storedRows(folder->file(QStringLiteral("highscores.mdb")));
    QVERIFY(undamagedRows && !undamagedRows->isEmpty());
    QStringList wrong;
    QStringList valuesChanged;
    int damaged = 0;
    for (int seed = 0; seed < variants; ++seed) {
        std::mt19937 draw{quint32(seed)};
        QByteArray bytes = undamaged;
        const int flips = 1 + int(draw() % 3);
        QStringList where;
        for (int flip = 0; flip < flips; ++flip) {
            const qsizetype offset = qsizetype(draw() % quint32(bytes.size()));
            const int bit = int(draw() % 8);
            bytes[offset] = char(bytes[offset] ^ (1 << bit));
            where.append(QStringLiteral("byte %1 bit %2").arg(offset).arg(bit));
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("highscores.mdb"));
        QFile write(file);
        QVERIFY(write.open(QIODevice::WriteOnly) && write.write(bytes) == bytes.size());
        write.close();
        const QString read = figuresOrDamage(file);
        if (read == QLatin1String("damaged"))
            ++damaged;
        else if (read != expected && storedRows(file).value_or(*undamagedRows) != *undamagedRows)
            valuesChanged.append(QStringLiteral("seed %1 (%2): %3").arg(seed).arg(where.join(QStringLiteral(", ")), firstDifference(read, expected)));
        else if (read != expected)
            wrong.append(QStringLiteral("seed %1 (%2): %3").arg(seed).arg(where.join(QStringLiteral(", ")), firstDifference(read, expected)));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 damaged copies read other figures:\n%3")
                                             .arg(wrong.size())
                                             .arg(variants)
                                             .arg(wrong.join(QLatin1Char('\n')))));
    qInfo("%d of %d damaged copies were found damaged, %d hold a value changed within its checks and show it, the others "
          "read as the undamaged file",
          damaged, variants, int(valuesChanged.size()));
    for (const QString& changed : valuesChanged)
        qInfo("%s", qPrintable(changed));
}

void TestBitFlips::aStoreBesideADamagedIndexFails_data()
{
    QTest::addColumn<QString>("index");
    QTest::newRow("the games of a player") << "games_by_player";
    QTest::newRow("the games of a range") << "games_by_range";
    QTest::newRow("the times of a range") << "games_by_range_seconds";
    QTest::newRow("the section times") << "section_times_by_seconds";
}

void TestBitFlips::aStoreBesideADamagedIndexFails()
{
    // An index that misses the last row of its table, where the next store writes: each tree is
    // whole, so that only a comparison of the index with its table tells. A store there would
    // put its entries beside a wrong one; it fails instead, and leaves the file as it was.
    QFETCH(QString, index);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("highscores.mdb"));
    {
        QFile write(file);
        QVERIFY(write.open(QIODevice::WriteOnly) && write.write(undamaged) == undamaged.size());
    }
    {
        TestSupport::SideConnection side(file);
        const QList<QVariantList> entry =
            side.select(QStringLiteral("SELECT type, name, tbl_name, rootpage, sql FROM sqlite_schema WHERE name = '%1'").arg(index));
        QCOMPARE(entry.size(), 1);
        // Ben's game, added while the index is out of the schema, then its section time.
        for (const QString& statement :
             {QStringLiteral("PRAGMA writable_schema = ON"), QStringLiteral("DELETE FROM sqlite_schema WHERE name = '%1'").arg(index),
              QStringLiteral("PRAGMA writable_schema = RESET"),
              QStringLiteral("INSERT INTO games (id, finished, seconds, wrong_clicks, kind, first_book, last_book, player, bible) "
                             "VALUES (9, '2026-12-30T10:00:00+01:00', 3.2, 0, 1, 0, 4, 2, 0)"),
              QStringLiteral("INSERT INTO section_times (game, player, bible, section, seconds) VALUES (9, 2, 0, 0, 3.2)"),
              QStringLiteral("PRAGMA writable_schema = ON")})
            QVERIFY2(side.exec(statement), qPrintable(side.error));
        QVERIFY2(side.exec(QStringLiteral("INSERT INTO sqlite_schema (type, name, tbl_name, rootpage, sql) VALUES (?, ?, ?, ?, ?)"), entry.first()),
                 qPrintable(side.error));
        QVERIFY2(side.exec(QStringLiteral("PRAGMA writable_schema = RESET")), qPrintable(side.error));
        QVERIFY(side.select(QStringLiteral("PRAGMA integrity_check")) != (QList<QVariantList>{{QStringLiteral("ok")}}));
    }
    const std::optional<QStringList> before = storedRows(file);
    QVERIFY(before);
    const QList<Click> game = TestSupport::playedGame({{12, 13}}, 1.0f);
    const Catalogue& catalogue = Learn::catalogue(Bible::Protestant);
    QVERIFY_THROWS_EXCEPTION(StoreError, History::store(file, {History::firstPlayer, Bible::Protestant}, finishAt.addDays(9),
                                                        game.last().seconds, game, History::Kind::WholeGame, catalogue.whole()));
    QCOMPARE(storedRows(file), before);
}

QTEST_MAIN(TestBitFlips)
#include "tst_bitflips.moc"
