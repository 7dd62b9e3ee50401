// SPDX-License-Identifier: GPL-3.0-or-later
// bench_history APPDIR [RUNS]: the game history with 10,000 and then 1,000,000 stored games of
// 80 clicks each, built in SQL rather than played. With each, the two files taking turns: the
// finish's store of one more game, Review Last Game's read (the latest game and what it is
// compared with), Progress's read and Review History's first page; and with each, Review Last
// Game of a weak-spot drill to its first frame.
// With 10,000, also Learn > Review Last Game, Review History's list and Learn > Progress to
// their first frames. APPDIR must be a private copy: its score file is rewritten.
#include "bench/benchsupport.h"
#include "bench/historyfill.h"

#include "game/books.h"
#include "game/sections.h"
#include "store/sqlitehistory.h"
#include "store/sqlitestore.h"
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
double msSince(qint64 start)
{
    return double(Bench::monotonicNs() - start) / 1e6;
}

// The reads and the store that a window or a finish makes, each timed on its own.
void measureReads(const QString& path, const char* size)
{
    const QList<Click> game = BenchHistory::game(0.9f);
    const auto figure = [size](const char* what) { return QByteArray(QByteArray(what) + '_' + size + "_ms"); };
    qint64 start = Bench::monotonicNs();
    History::store(path, firstScope, QDateTime::currentDateTime(), game.last().seconds, game, History::Kind::WholeGame, Catalogue::designed().whole());
    Bench::report(figure("finish").constData(), msSince(start));
    start = Bench::monotonicNs();
    if (!History::latest(path, firstScope))
        Bench::fail("no latest game");
    Bench::report(figure("latest").constData(), msSince(start));
    start = Bench::monotonicNs();
    const History::Progress progress = History::progress(path, firstScope, History::chartedGames);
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
    const QList<Click> drill = BenchHistory::game(0.9f, range);
    History::store(appDir + QStringLiteral("/highscores.mdb"), firstScope, QDateTime::currentDateTime(), drill.last().seconds, drill,
                   History::Kind::WeakSpotDrill, range);
    const QByteArray figure = QByteArray("weakspot_review_") + size + "_ms";
    const auto store = std::make_shared<SqliteStore>(appDir + QStringLiteral("/highscores.mdb"));
    for (int run = 0; run < runs; ++run)
        Bench::report(figure.constData(), toFirstFrame([&] { return Review::showLatest(appDir, store, firstScope); }));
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

    BenchHistory::fill(path, 10000);
    const auto store = std::make_shared<SqliteStore>(path);
    const QList<Click> game = BenchHistory::game(0.9f);
    for (int run = 0; run < runs; ++run) {
        const qint64 start = Bench::monotonicNs();
        History::store(path, firstScope, QDateTime::currentDateTime(), game.last().seconds, game, History::Kind::WholeGame, Catalogue::designed().whole());
        Bench::report("history_store_ms", msSince(start));
    }
    for (int run = 0; run < runs; ++run)
        Bench::report("review_last_ms", toFirstFrame([&] { return Review::showLatest(appDir, store, firstScope); }));
    for (int run = 0; run < runs; ++run)
        Bench::report("review_history_ms", toFirstFrame([&] { return ReviewHistory::showDialog(appDir, store, firstScope, nullptr); }));
    for (int run = 0; run < runs; ++run)
        Bench::report("progress_ms", toFirstFrame([&] { return Progress::showWindow(appDir, store, firstScope); }));
    measureWeakSpotReview(appDir, "10k", runs);

    // The history of 10,000 is kept beside the larger one, so that their reads take turns: a
    // finish's commit waits for the disk, whose speed on a shared machine comes and goes.
    const QString smallFile = appDir + QStringLiteral("/history-10k.mdb");
    QFile::remove(smallFile);
    if (!QFile::rename(path, smallFile) || !QFile::copy(emptyFile, path))
        Bench::fail("cannot set the history of 10,000 games aside");
    const qint64 start = Bench::monotonicNs();
    BenchHistory::fill(path, 1000000);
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
