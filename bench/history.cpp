// SPDX-License-Identifier: GPL-3.0-or-later
// bench_history APPDIR [RUNS]: the game history with 10,000 and then 1,000,000 stored games of
// 80 clicks each, built in SQL rather than played. With each, the two files taking turns: the
// finish's store of one more game, Review Last Game's read (the latest game and what it is
// compared with), Progress's read and Review History's first page; and with each, Review Last
// Game of a weak-spot drill to its first frame.
// With 10,000, also Learn > Review Last Game, Review History's list and Learn > Progress to
// their first frames. APPDIR must be a private copy: its score file is rewritten.
#include "bench/benchsupport.h"

#include "game/books.h"
#include "game/sections.h"
#include "learn/history.h"
#include "learn/progress.h"
#include "learn/review.h"
#include "learn/reviewhistory.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <unistd.h>

namespace {
const History::Scope firstScope{History::firstPlayer, Bible::Protestant};
constexpr int wrongPerGame = 14;  // with the 66 correct clicks, 80 a game

// A game of the range, a whole game by default: before book n, when n is a multiple of 5 below
// 70, a wrong click on book n + 1.
QList<Click> benchGame(float pace, const Practice::Range& range = {})
{
    QList<Click> clicks;
    float seconds = 0;
    for (int book = range.first; book <= range.last; ++book) {
        seconds += pace;
        if (book % 5 == 0 && book / 5 < wrongPerGame)
            clicks.append({seconds - pace / 2, qint8(book), qint8((book + 1) % Books::count)});
        clicks.append({seconds, qint8(book), qint8(book)});
    }
    return clicks;
}

void exec(QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        Bench::fail(qPrintable(query.lastError().text()));
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        Bench::fail(qPrintable(query.lastError().text()));
}

// The program lays out the tables with its first game; the games after it go in by SQL, one
// an hour, the game of benchGame at a pace of 0.8 to 1.78 s a book. Their section times come
// from their clicks' seconds, as the program's own store takes them.
void fillHistory(const QString& path, int games)
{
    QFile::remove(path + QStringLiteral("-journal"));
    History::store(path, firstScope, QDateTime::currentDateTime().addYears(-200), 66, benchGame(1));
    QStringList sections;
    for (int section = 0; section < Sections::count; ++section)
        sections.append(QStringLiteral("(%1, %2, %3)").arg(section).arg(Sections::firstBook(section)).arg(Sections::lastBook(section)));
    const QString pace = QStringLiteral("(0.8 + (g.id % 50) / 50.0)");
    const QString name = QStringLiteral("bench-fill");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            Bench::fail(qPrintable(db.lastError().text()));
        exec(db, QStringLiteral("PRAGMA cache_size = -1000000"));
        exec(db, QStringLiteral("BEGIN"));
        exec(db, QStringLiteral(
            "WITH RECURSIVE g(id) AS (SELECT 2 UNION ALL SELECT id + 1 FROM g WHERE id < ?) "
            "INSERT INTO games (id, finished, seconds, wrong_clicks, kind, first_book, last_book) "
            "SELECT id, strftime('%Y-%m-%dT%H:%M:%S+00:00', ? + id * 3600, 'unixepoch'), 66.0 * PACE, ?, 0, 0, 65 FROM g")
                 .replace(QStringLiteral("PACE"), pace),
             {games, QDateTime::currentDateTime().addSecs(-3600LL * (games + 2)).toSecsSinceEpoch(), wrongPerGame});
        exec(db, QStringLiteral(
            "WITH RECURSIVE b(book) AS (SELECT 0 UNION ALL SELECT book + 1 FROM b WHERE book < 65), "
            "p(step, due, clicked) AS (SELECT book + 1.0, book, book FROM b UNION ALL "
            "SELECT book + 0.5, book, (book + 1) % 66 FROM b WHERE book % 5 = 0 AND book / 5 < ?), "
            "pattern AS MATERIALIZED (SELECT row_number() OVER (ORDER BY step) - 1 AS n, step, due, clicked FROM p) "
            "INSERT INTO clicks (game, n, seconds, due, clicked) "
            "SELECT g.id, pattern.n, pattern.step * PACE, pattern.due, pattern.clicked FROM games AS g CROSS JOIN pattern "
            "WHERE g.id > 1")
                 .replace(QStringLiteral("PACE"), pace),
             {wrongPerGame});
        exec(db, QStringLiteral(
            "WITH s(section, first, last) AS MATERIALIZED (VALUES %1) "
            "INSERT INTO section_times (game, section, seconds) "
            "SELECT g.id, s.section, (s.last + 1.0) * PACE - CASE WHEN s.first = 0 THEN 0 ELSE s.first * PACE END "
            "FROM games AS g CROSS JOIN s WHERE g.id > 1")
                 .arg(sections.join(QStringLiteral(", ")))
                 .replace(QStringLiteral("PACE"), pace));
        exec(db, QStringLiteral("COMMIT"));
    }
    QSqlDatabase::removeDatabase(name);
    // On the disk before anything is measured: a finish's commit would otherwise wait for the
    // kernel to write back the gigabytes the fill left in its cache.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || ::fsync(file.handle()) != 0)
        Bench::fail("cannot write the filled history to the disk");
}

double msSince(qint64 start)
{
    return double(Bench::monotonicNs() - start) / 1e6;
}

// The reads and the store that a window or a finish makes, each timed on its own.
void measureReads(const QString& path, const char* size)
{
    const QList<Click> game = benchGame(0.9f);
    const auto figure = [size](const char* what) { return QByteArray(QByteArray(what) + '_' + size + "_ms"); };
    qint64 start = Bench::monotonicNs();
    History::store(path, firstScope, QDateTime::currentDateTime(), game.last().seconds, game);
    Bench::report(figure("finish").constData(), msSince(start));
    start = Bench::monotonicNs();
    if (!History::latest(path, firstScope))
        Bench::fail("no latest game");
    Bench::report(figure("latest").constData(), msSince(start));
    start = Bench::monotonicNs();
    const History::Progress progress = History::progress(path, firstScope);
    Bench::report(figure("progress_read").constData(), msSince(start));
    start = Bench::monotonicNs();
    if (History::games(path, firstScope, std::nullopt, 200).size() != 200)
        Bench::fail("no first page");
    Bench::report(figure("first_page").constData(), msSince(start));
}

// Milliseconds from open() to the first frame of the window it returns.
template <typename Open>
double toFirstFrame(Open&& open)
{
    const qint64 start = Bench::monotonicNs();
    QWidget* window = open();
    qint64 painted = 0;
    Bench::FirstFrame frame(window, [&painted](qint64 ns) { painted = ns; });
    if (!Bench::waitUntil([&] { return frame.done(); }, 10000))
        Bench::fail("the window was not painted");
    window->close();
    Bench::settle(20);
    return double(painted - start) / 1e6;
}

// Review Last Game of a weak-spot drill, which reads the 20 games before it as well.
void measureWeakSpotReview(const QString& appDir, const char* size, int runs)
{
    const Practice::Range range{30, 42};
    const QList<Click> drill = benchGame(0.9f, range);
    History::store(appDir + QStringLiteral("/highscores.mdb"), firstScope, QDateTime::currentDateTime(), drill.last().seconds, drill,
                   History::Kind::WeakSpotDrill, range);
    const QByteArray figure = QByteArray("weakspot_review_") + size + "_ms";
    for (int run = 0; run < runs; ++run)
        Bench::report(figure.constData(), toFirstFrame([&] { return Review::showLatest(appDir, firstScope); }));
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillery"));
    Fonts::installSubstitutes();
    if (argc < 2)
        Bench::fail("usage: bench_history APPDIR [RUNS]");
    const QString appDir = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 20;
    const QString path = appDir + QStringLiteral("/highscores.mdb");
    const QString emptyFile = appDir + QStringLiteral("/empty-highscores.mdb");
    QFile::remove(emptyFile);
    if (!QFile::copy(path, emptyFile))
        Bench::fail("cannot keep the empty score file");

    fillHistory(path, 10000);
    const QList<Click> game = benchGame(0.9f);
    for (int run = 0; run < runs; ++run) {
        const qint64 start = Bench::monotonicNs();
        History::store(path, firstScope, QDateTime::currentDateTime(), game.last().seconds, game);
        Bench::report("history_store_ms", msSince(start));
    }
    for (int run = 0; run < runs; ++run)
        Bench::report("review_last_ms", toFirstFrame([&] { return Review::showLatest(appDir, firstScope); }));
    for (int run = 0; run < runs; ++run)
        Bench::report("review_history_ms", toFirstFrame([&] { return ReviewHistory::showDialog(appDir, firstScope, nullptr); }));
    for (int run = 0; run < runs; ++run)
        Bench::report("progress_ms", toFirstFrame([&] { return Progress::showWindow(appDir, firstScope); }));
    measureWeakSpotReview(appDir, "10k", runs);

    // The history of 10,000 is kept beside the larger one, so that their reads take turns: a
    // finish's commit waits for the disk, whose speed on a shared machine comes and goes.
    const QString smallFile = appDir + QStringLiteral("/history-10k.mdb");
    QFile::remove(smallFile);
    if (!QFile::rename(path, smallFile) || !QFile::copy(emptyFile, path))
        Bench::fail("cannot set the history of 10,000 games aside");
    const qint64 start = Bench::monotonicNs();
    fillHistory(path, 1000000);
    Bench::report("history_fill_1m_s", msSince(start) / 1000);
    for (int run = 0; run < runs; ++run) {
        measureReads(smallFile, "10k");
        measureReads(path, "1m");
    }
    measureWeakSpotReview(appDir, "1m", runs);
    QFile::remove(smallFile);
    QFile::remove(path);
    QFile::rename(emptyFile, path);
    return 0;
}
