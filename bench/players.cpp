// SPDX-License-Identifier: GPL-3.0-or-later
// Switching players in a score file of 20 players with 10,000 games each (or GAMES): from the
// choice in the Player menu until the board's title and an open Progress window show the new
// player and their frames have reached the X server; the reads of Review Last Game and Progress
// of one of those players; All Players' figures, the export of every game, the removal of a
// player and the erasing of their games at the next start; and the upgrade of a history of the
// version before.

#include "app/form1.h"
#include "bench/benchsupport.h"
#include "ui/topwindow.h"
#include "bench/historyfill.h"
#include "store/sqlitehistory.h"
#include "learn/players.h"
#include "learn/progress.h"
#include "store/sqliteschema.h"
#include "store/sqlitestore.h"
#include "ui/fonts.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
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
        Bench::fail("usage: bench_players APPDIR [RUNS] [GAMES]");
    const QString appDir = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 20;
    const int games = argc > 3 ? QByteArray(argv[3]).toInt() : 10000;
    const QString path = appDir + QStringLiteral("/highscores.mdb");
    const QString emptyFile = appDir + QStringLiteral("/empty-highscores.mdb");
    QFile::remove(emptyFile);
    if (!QFile::copy(path, emptyFile))
        Bench::fail("cannot keep the empty score file");
    constexpr int players = 20;
    const qint64 start = Bench::monotonicNs();
    BenchHistory::fill(path, games, players);
    Bench::report("players_fill_s", double(Bench::monotonicNs() - start) / 1e9);

    // The upgrade from the version before this build's, whose step rebuilds the games table.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-version"));
        db.setDatabaseName(path);
        if (!db.open() || !QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = %1").arg(SqliteHistory::schemaVersion - 1)))
            Bench::fail("cannot set the history's version back");
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-version"));
    const qint64 upgradeStart = Bench::monotonicNs();
    History::upgrade(path, {});
    Bench::report("history_upgrade_s", double(Bench::monotonicNs() - upgradeStart) / 1e9);

    // Review Last Game's and Progress's reads of one player among them.
    for (int run = 0; run < runs; ++run) {
        const History::Scope scope{2 + run % (players - 1), Bible::Protestant};
        qint64 begin = Bench::monotonicNs();
        if (!History::latest(path, scope))
            Bench::fail("no latest game");
        Bench::report("latest_20_players_ms", double(Bench::monotonicNs() - begin) / 1e6);
        begin = Bench::monotonicNs();
        if (History::progress(path, scope, History::chartedGames).wholeGames.size() != History::chartedGames)
            Bench::fail("Progress charts too few games");
        Bench::report("progress_read_20_players_ms", double(Bench::monotonicNs() - begin) / 1e6);
    }

    const SqliteStore store(path);
    for (int run = 0; run < runs; ++run) {
        const qint64 begin = Bench::monotonicNs();
        if (Players::overview(store, Bible::Protestant, QDate::currentDate()).size() != players)
            Bench::fail("All Players misses a player");
        Bench::report("all_players_ms", double(Bench::monotonicNs() - begin) / 1e6);
    }
    {
        const qint64 begin = Bench::monotonicNs();
        if (Players::csv(store, Bible::Protestant, QDate::currentDate()).count(QLatin1Char('\n')) < games * players)
            Bench::fail("the export misses games");
        Bench::report("export_ms", double(Bench::monotonicNs() - begin) / 1e6);
    }
    {
        const qint64 begin = Bench::monotonicNs();
        if (!Players::remove(path, players))
            Bench::fail("the last player added was not removed");
        Bench::report("remove_player_ms", double(Bench::monotonicNs() - begin) / 1e6);
    }
    {
        // The removed player's games, erased at the next start before the board.
        if (!History::needsUpgrade(path))
            Bench::fail("the removed player's games are not waiting to be erased");
        const qint64 begin = Bench::monotonicNs();
        History::upgrade(path, {});
        Bench::report("erase_removed_player_s", double(Bench::monotonicNs() - begin) / 1e9);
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
        const qint64 player = 2 + run % (players - 2);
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
