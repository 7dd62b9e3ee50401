// SPDX-License-Identifier: GPL-3.0-or-later
// bench_upgrade APPDIR VERSION [GAMES]: the upgrade at start-up of a history of VERSION (1 or 2)
// holding GAMES whole games of 80 clicks (1,000,000 unless given) to this build's version, with
// the share of each step as its progress dialog is told it. The score file of APPDIR is left as
// it was.
#include "bench/benchsupport.h"
#include "bench/historyfill.h"

#include "store/sqlitehistory.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        Bench::fail("usage: bench_upgrade APPDIR VERSION [GAMES]");
    const QString path = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/highscores.mdb");
    const int version = QByteArray(argv[2]).toInt();
    const int games = argc > 3 ? QByteArray(argv[3]).toInt() : 1000000;
    const QString emptyFile = path + QStringLiteral(".empty");
    QFile::remove(emptyFile);
    if (!QFile::copy(path, emptyFile))
        Bench::fail("cannot keep the empty score file");
    BenchHistory::fill(path, games, 1, version);
    if (!History::needsUpgrade(path))
        Bench::fail("the filled history needs no upgrade");
    const qint64 start = Bench::monotonicNs();
    History::upgrade(path, [&](int done, int total) {
        Bench::report("upgrade_progress_at_s", double(Bench::monotonicNs() - start) / 1e9);
        Bench::report("upgrade_progress_share", double(done) / total);
    });
    Bench::report(QStringLiteral("upgrade_from_v%1_s").arg(version).toUtf8().constData(), double(Bench::monotonicNs() - start) / 1e9);
    if (History::wholeGameCount(path, {History::firstPlayer, Bible::Protestant}) != games)
        Bench::fail("the upgraded history misses games");
    QFile::remove(path);
    QFile::rename(emptyFile, path);
    return 0;
}
