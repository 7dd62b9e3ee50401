// SPDX-License-Identifier: GPL-3.0-or-later
// bench_steps APPDIR GAMES [RUNS]: the memory of the steps with GAMES stored whole games of 80
// clicks each, built in SQL and so not yet held by the memory. The first read and the first
// finish replay them (what the first finish after an upgrade costs); then each finish, the
// choice of a drill of what is due, and the Progress window's reload with its chance line.
// APPDIR must be a private copy: its score file is rewritten.
#include "bench/benchsupport.h"
#include "bench/historyfill.h"

#include "game/catalogue.h"
#include "game/duedrill.h"
#include "learn/progress.h"
#include "store/sqlitestore.h"
#include "ui/fonts.h"

#include <QApplication>

namespace {
const History::Scope firstScope{History::firstPlayer, Bible::Protestant};

double msSince(qint64 start)
{
    return double(Bench::monotonicNs() - start) / 1e6;
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillery"));
    Fonts::installSubstitutes();
    if (argc < 3)
        Bench::fail("usage: bench_steps APPDIR GAMES [RUNS]");
    const QString appDir = QString::fromLocal8Bit(argv[1]);
    const int games = QByteArray(argv[2]).toInt();
    const int runs = argc > 3 ? QByteArray(argv[3]).toInt() : 20;
    const QString path = appDir + QStringLiteral("/highscores.mdb");
    BenchHistory::fill(path, games);
    const auto store = std::make_shared<SqliteStore>(path);
    const Practice::Range whole = Catalogue::designed().whole();

    qint64 start = Bench::monotonicNs();
    store->steps(firstScope);
    Bench::report("steps_replay_read_ms", msSince(start));
    const QList<Click> game = BenchHistory::game(0.9f, Catalogue::designed().whole());
    start = Bench::monotonicNs();
    store->store(firstScope, QDateTime::currentDateTime(), game.last().seconds, game, History::Kind::WholeGame, whole);
    Bench::report("steps_replay_finish_ms", msSince(start));
    for (int run = 0; run < runs; ++run) {
        start = Bench::monotonicNs();
        store->store(firstScope, QDateTime::currentDateTime(), game.last().seconds, game, History::Kind::WholeGame, whole);
        Bench::report("finish_ms", msSince(start));
    }
    for (int run = 0; run < runs; ++run) {
        start = Bench::monotonicNs();
        const QList<Practice::Range> chosen = DueDrill::runs(store->steps(firstScope), QDate::currentDate());
        Bench::report("due_drill_choice_ms", msSince(start));
        if (chosen.isEmpty())
            Bench::fail("nothing is due after games with wrong clicks");
    }
    Progress window(appDir, store, firstScope);
    for (int run = 0; run < runs; ++run) {
        start = Bench::monotonicNs();
        window.reload();
        Bench::report("progress_reload_ms", msSince(start));
    }
    return 0;
}
