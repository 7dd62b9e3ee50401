// SPDX-License-Identifier: GPL-3.0-or-later
// bench_history APPDIR [RUNS]: the game history with 10,000 stored games of 80 clicks each,
// filled from outside: the finish's store of one more game, Learn > Review Last Game to its
// first frame, Review History's list to its first frame, and Learn > Progress to its first frame.
// APPDIR must be a private copy: its score file is rewritten.
#include "bench/benchsupport.h"

#include "game/books.h"
#include "learn/history.h"
#include "learn/progress.h"
#include "learn/review.h"
#include "learn/reviewhistory.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
constexpr int storedGames = 10000;
constexpr int wrongPerGame = 14;  // with the 66 correct clicks, 80 a game

// A whole game: before book n, when n is a multiple of 5 below 70, a wrong click on book n + 1.
QList<Click> benchGame(float pace)
{
    QList<Click> clicks;
    float seconds = 0;
    for (int book = 0; book < Books::count; ++book) {
        seconds += pace;
        if (book % 5 == 0 && book / 5 < wrongPerGame)
            clicks.append({seconds - pace / 2, qint8(book), qint8((book + 1) % Books::count)});
        clicks.append({seconds, qint8(book), qint8(book)});
    }
    return clicks;
}

void check(bool ok, const QSqlQuery& query)
{
    if (!ok)
        Bench::fail(qPrintable(query.lastError().text()));
}

// The program lays out the tables with its first game; the rest go in by plain SQL.
void fillHistory(const QString& path)
{
    History::store(path, QDateTime::currentDateTime(), 66, benchGame(1));
    const QString name = QStringLiteral("bench-fill");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            Bench::fail(qPrintable(db.lastError().text()));
        db.transaction();
        QSqlQuery game(db);
        QSqlQuery click(db);
        check(game.prepare(QStringLiteral("INSERT INTO games (finished, seconds, wrong_clicks) VALUES (?, ?, ?)")), game);
        check(click.prepare(QStringLiteral("INSERT INTO clicks (game, seconds, due, clicked) VALUES (?, ?, ?, ?)")), click);
        const QDateTime first = QDateTime::currentDateTime().addDays(-storedGames);
        for (int g = 1; g < storedGames; ++g) {
            const float pace = 0.8f + float(g % 50) / 50;
            const QList<Click> clicks = benchGame(pace);
            game.addBindValue(History::finishText(first.addSecs(g * 3600)));
            game.addBindValue(double(clicks.last().seconds));
            game.addBindValue(wrongPerGame);
            check(game.exec(), game);
            const qint64 id = game.lastInsertId().toLongLong();
            for (const Click& c : clicks) {
                click.addBindValue(id);
                click.addBindValue(double(c.seconds));
                click.addBindValue(int(c.due));
                click.addBindValue(int(c.clicked));
                check(click.exec(), click);
            }
        }
        if (!db.commit())
            Bench::fail(qPrintable(db.lastError().text()));
    }
    QSqlDatabase::removeDatabase(name);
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
    fillHistory(path);

    const QList<Click> game = benchGame(0.9f);
    for (int run = 0; run < runs; ++run) {
        const qint64 start = Bench::monotonicNs();
        History::store(path, QDateTime::currentDateTime(), game.last().seconds, game);
        Bench::report("history_store_ms", double(Bench::monotonicNs() - start) / 1e6);
    }
    for (int run = 0; run < runs; ++run)
        Bench::report("review_last_ms", toFirstFrame([&] { return Review::showLatest(appDir); }));
    for (int run = 0; run < runs; ++run)
        Bench::report("review_history_ms", toFirstFrame([&] { return ReviewHistory::showDialog(appDir, nullptr); }));
    for (int run = 0; run < runs; ++run)
        Bench::report("progress_ms", toFirstFrame([&] { return Progress::showWindow(appDir); }));
    return 0;
}
