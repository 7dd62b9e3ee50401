// SPDX-License-Identifier: GPL-3.0-or-later
// Switching players in a score file of 20 players with 10,000 games each: from the choice in
// the Player menu until the board's title and an open Progress window show the new player and
// their frames have reached the X server; and the reads of Review Last Game and Progress of one
// of those players.

#include "app/form1.h"
#include "bench/benchsupport.h"
#include "ui/topwindow.h"
#include "bench/historyfill.h"
#include "learn/history.h"
#include "learn/progress.h"
#include "ui/fonts.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillery"));
    Fonts::installSubstitutes();
    // The choice of player is remembered in settings of the bench's own, not the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    if (argc < 2)
        Bench::fail("usage: bench_players APPDIR [RUNS]");
    const QString appDir = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 20;
    const QString path = appDir + QStringLiteral("/highscores.mdb");
    const QString emptyFile = appDir + QStringLiteral("/empty-highscores.mdb");
    QFile::remove(emptyFile);
    if (!QFile::copy(path, emptyFile))
        Bench::fail("cannot keep the empty score file");
    constexpr int players = 20;
    const qint64 start = Bench::monotonicNs();
    BenchHistory::fill(path, 10000, players);
    Bench::report("players_fill_s", double(Bench::monotonicNs() - start) / 1e9);

    // Review Last Game's and Progress's reads of one player among them.
    for (int run = 0; run < runs; ++run) {
        const History::Scope scope{2 + run % (players - 1), Bible::Protestant};
        qint64 begin = Bench::monotonicNs();
        if (!History::latest(path, scope))
            Bench::fail("no latest game");
        Bench::report("latest_20_players_ms", double(Bench::monotonicNs() - begin) / 1e6);
        begin = Bench::monotonicNs();
        if (History::progress(path, scope).wholeGames.size() != History::chartedGames)
            Bench::fail("Progress charts too few games");
        Bench::report("progress_read_20_players_ms", double(Bench::monotonicNs() - begin) / 1e6);
    }

    auto* form = new Form1(appDir);
    form->Form_Load();
    form->show();
    if (!Bench::waitUntil([&] { return form->isVisible(); }, 10000))
        Bench::fail("the board was not shown");
    form->findChild<QAction*>(QStringLiteral("mnuProgress"))->trigger();
    Progress* progress = TopWindow::shown<Progress>();
    if (!progress)
        Bench::fail("Progress did not open");
    Bench::settle(200);
    for (int run = 0; run < runs; ++run) {
        const qint64 player = 2 + run % (players - 1);
        QAction* item = form->findChild<QAction*>(QStringLiteral("mnuPlayer(%1)").arg(player));
        if (!item)
            Bench::fail("a player is missing from the menu");
        const qint64 begin = Bench::monotonicNs();
        item->trigger();
        form->repaint();
        progress->repaint();
        Bench::syncWithServer();
        Bench::report("switch_player_ms", double(Bench::monotonicNs() - begin) / 1e6);
        if (form->windowTitle() != QStringLiteral("Quillery: Player %1").arg(player))
            Bench::fail("the title does not name the new player");
        Bench::settle(20);
    }
    delete form;
    QFile::remove(path);
    QFile::rename(emptyFile, path);
    return 0;
}
