// SPDX-License-Identifier: GPL-3.0-or-later
// A child program for the stress tests of the score file. It works through the score-table layer
// only and reports each step on stdout, flushed, so that a parent that kills it at any moment
// knows which changes had returned.
//   scorestress_child churn FILE TAG SEED        stores and deletes rows until it is killed
//   scorestress_child fill FILE TAG COUNT MODE [BIBLE]
//                                                after "go" on stdin, stores COUNT rows in the
//                                                table of the order BIBLE names (the 66's without);
//                                                MODE "reopen" opens the file again for each row,
//                                                "single" stores them all through one set
//   scorestress_child games FILE DAY SEED [ORDERS]
//                                                stores whole games and drills, finished on day
//                                                DAY of 2026 a second apart, with a round of
//                                                calls after every other one, until it is killed
//   scorestress_child fillgames FILE DAY COUNT PLAYER [ORDERS]
//                                                after "go" on stdin, stores COUNT games
//   scorestress_child classgames FILE DAY COUNT PLAYER
//                                                after "go" on stdin, stores COUNT games of the
//                                                player, a pupil of a class, saying each store's
//                                                milliseconds ("TOOK ms"), then sends what waits
//                                                to the class until nothing does ("SENT")
// ORDERS names the Bibles of the games in turn, as the settings name them ("protestant,catholic");
// the 66's without.
// A game and a round of calls are named by their finish, as stored.

#include "classdb/outbox.h"
#include "classdb/sender.h"
#include "game/biblesetting.h"
#include "store/sqlitecalls.h"
#include "store/sqlitehistory.h"
#include "learn/learncatalogue.h"
#include "learn/players.h"
#include "store/dao.h"
#include "store/scoretable.h"
#include "tests/gamefixture.h"
#include "ui/application.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <random>

namespace {
void say(const QString& line)
{
    // One write per line, so that a kill never leaves half a line in the pipe.
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString randomScore(std::mt19937& random)
{
    std::uniform_int_distribution<int> minutes(0, 99);
    std::uniform_int_distribution<int> hundredths(0, 99);
    std::uniform_int_distribution<int> seconds(0, 59);
    const int m = minutes(random);
    const int s = seconds(random);
    const int h = hundredths(random);
    return QStringLiteral("%1:%2:%3").arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0')).arg(h, 2, 10, QLatin1Char('0'));
}

// A name with a character outside ASCII, so that a torn UTF-8 text would show.
QString rowName(const QString& tag, int n)
{
    return QStringLiteral("%1-%2 Zo\u00eb").arg(tag).arg(n);
}

void store(Recordset& set, const QString& name, const QString& score)
{
    storeScore(set, name, score);
    say(QStringLiteral("STORED %1\t%2").arg(name, score));
}

int churn(const QString& path, const QString& tag, unsigned seed)
{
    std::mt19937 random(seed);
    std::bernoulli_distribution deleteNow(0.4);
    say(QStringLiteral("OPENING"));
    for (int n = 0;; ++n) {
        Database db = DBEngine::OpenDatabase(path);
        Recordset set = db.OpenRecordset(scoreQuery, dbOpenDynaset);
        const QString name = rowName(tag, n);
        const QString score = randomScore(random);
        say(QStringLiteral("STORING %1\t%2").arg(name, score));
        store(set, name, score);
        if (deleteNow(random)) {
            // The best score goes, as a listing that trims the table would take one.
            set.MoveFirst();
            const QString gone = set.Fields(QStringLiteral("Name")).Value();
            say(QStringLiteral("DELETING %1").arg(gone));
            set.Delete();
            say(QStringLiteral("DELETED %1").arg(gone));
        }
    }
}

int fill(const QString& path, const QString& tag, int count, bool reopen, Bible bible)
{
    std::mt19937 random(static_cast<unsigned>(qHash(tag)));
    say(QStringLiteral("READY"));
    char go[16];
    if (!std::fgets(go, sizeof go, stdin))
        return 2;
    if (reopen) {
        for (int n = 0; n < count; ++n) {
            Database db = DBEngine::OpenDatabase(path);
            Recordset set = openScoreTable(db, bible);
            store(set, rowName(tag, n), randomScore(random));
        }
    } else {
        Database db = DBEngine::OpenDatabase(path);
        Recordset set = openScoreTable(db, bible);
        for (int n = 0; n < count; ++n)
            store(set, rowName(tag, n), randomScore(random));
    }
    say(QStringLiteral("DONE"));
    return 0;
}

// Game n of a day: some wrong clicks, so that games differ in their number of clicks. Every
// third is a drill of Law, the one after it of the Minor Prophets, which move the schedule.
void storeGame(const QString& file, const QDate& day, int n, std::mt19937& random, qint64 player = History::firstPlayer,
               Bible bible = Bible::Protestant)
{
    const Catalogue& catalogue = Learn::catalogue(bible);
    const History::Kind kind = n % 3 == 0 ? History::Kind::WholeGame : History::Kind::SectionDrill;
    const Practice::Range range = n % 3 == 0 ? catalogue.whole() : catalogue.ofSection(n % 3 == 1 ? 0 : 5);
    std::uniform_int_distribution<int> book(range.first, range.last);
    TestSupport::WrongClicks wrong;
    for (int w = n % 7; w > 0; --w)
        wrong.append({book(random), book(random)});
    wrong.removeIf([](const std::pair<int, int>& click) { return click.first == click.second; });
    const QDateTime finished(day, QTime(0, 0).addSecs(n), Qt::UTC);
    const QString name = History::finishText(finished);
    QList<Click> clicks = TestSupport::playedGame(wrong, 1, catalogue.count());
    clicks.removeIf([&](const Click& click) { return !range.contains(click.due); });
    say(QStringLiteral("STORING %1\t%2\t%3\t%4").arg(name).arg(clicks.size()).arg(player).arg(int(bible)));
    History::store(file, {player, bible}, finished, clicks.last().seconds, clicks, kind, range);
    say(QStringLiteral("STORED %1\t%2").arg(name).arg(clicks.size()));
}

// A round of calls after game n, of its player and order: ten calls, some right, some wrong,
// some timed out, so that its answers move the steps both ways.
void storeCallRound(const QString& file, const QDate& day, int n, qint64 player, Bible bible)
{
    const int books = Learn::catalogue(bible).count();
    const auto form = Calls::Form(n % 3);
    QList<Calls::Result> table;
    for (int call = 0; call < Calls::callsPerRound; ++call) {
        const bool right = (n + call) % 4 != 0;
        const bool timedOut = !right && call % 2 == 0;
        table.append({(n * 7 + call * 5) % (books - 1), right ? 2.5f : Calls::defaultSecondsPerCall, right, right || timedOut ? 0 : 1, timedOut});
    }
    const QDateTime finished(day, QTime(12, 0).addSecs(n), Qt::UTC);
    const QString name = History::finishText(finished);
    say(QStringLiteral("CALLING %1\t%2\t%3").arg(name).arg(player).arg(int(bible)));
    History::storeCallRound(file, {player, bible}, finished, form, Calls::defaultSecondsPerCall, table);
    say(QStringLiteral("CALLED %1").arg(name));
}

QList<Bible> ordersOf(const QString& names)
{
    QList<Bible> orders;
    for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts))
        orders.append(BibleSetting::fromValue(name));
    return orders.isEmpty() ? QList<Bible>{Bible::Protestant} : orders;
}

// Games of every player in the file, in turn, and of each order in turn.
int games(const QString& file, int day, unsigned seed, const QList<Bible>& orders)
{
    std::mt19937 random(seed);
    say(QStringLiteral("OPENING"));
    const QList<Players::Player> players = Players::list(file);
    for (int n = 0;; ++n) {
        const QDate date = QDate(2026, 1, 1).addDays(day);
        const qint64 player = players.at(n % players.size()).id;
        storeGame(file, date, n, random, player, orders.at(n % orders.size()));
        if (n % 2 == 0)
            storeCallRound(file, date, n, player, orders.at(n % orders.size()));
    }
}

// Players come and go: each is added, plays two games while the first player plays one, and
// is removed with them.
int comeAndGo(const QString& file, int day, unsigned seed)
{
    std::mt19937 random(seed);
    say(QStringLiteral("OPENING"));
    for (int n = 0;; ++n) {
        const qint64 guest = Players::add(file, QStringLiteral("Guest %1-%2").arg(day).arg(n)).id;
        for (int g = 0; g < 3; ++g)
            storeGame(file, QDate(2026, 1, 1).addDays(day), n * 3 + g, random, g == 1 ? History::firstPlayer : guest);
        say(QStringLiteral("REMOVING %1").arg(guest));
        Players::remove(file, guest);
        say(QStringLiteral("REMOVED %1").arg(guest));
    }
}

int fillGames(const QString& file, int day, int count, qint64 player, const QList<Bible>& orders)
{
    std::mt19937 random(static_cast<unsigned>(day));
    say(QStringLiteral("READY"));
    char go[16];
    if (!std::fgets(go, sizeof go, stdin))
        return 2;
    for (int n = 0; n < count; ++n)
        storeGame(file, QDate(2026, 1, 1).addDays(day), n, random, player, orders.at(n % orders.size()));
    say(QStringLiteral("DONE"));
    return 0;
}

int classGames(const QString& file, int day, int count, qint64 player)
{
    std::mt19937 random(static_cast<unsigned>(day));
    say(QStringLiteral("READY"));
    char go[16];
    if (!std::fgets(go, sizeof go, stdin))
        return 2;
    for (int n = 0; n < count; ++n) {
        QElapsedTimer took;
        took.start();
        storeGame(file, QDate(2026, 1, 1).addDays(day), n, random, player);
        say(QStringLiteral("TOOK %1").arg(double(took.nsecsElapsed()) / 1e6));
    }
    // Each round sends what waits, this copy's games and any other's of the same file.
    QEventLoop loop;
    ClassSender sender(file);
    QObject::connect(&sender, &ClassSender::roundDone, &loop, [&] {
        if (Outbox::waitingCount(file, player) == 0)
            loop.quit();
        else
            QTimer::singleShot(100, &sender, &ClassSender::sendSoon);
    });
    QTimer::singleShot(120000, &loop, [&] { loop.exit(3); });
    if (const int status = loop.exec(); status != 0)
        return status;
    say(QStringLiteral("SENT"));
    return 0;
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    return orFatal([&]() -> int {
        if (args.size() == 4 && args.at(0) == QLatin1String("churn"))
            return churn(args.at(1), args.at(2), args.at(3).toUInt());
        if ((args.size() == 5 || args.size() == 6) && args.at(0) == QLatin1String("fill"))
            return fill(args.at(1), args.at(2), args.at(3).toInt(), args.at(4) == QLatin1String("reopen"),
                        BibleSetting::fromValue(args.value(5)));
        if ((args.size() == 4 || args.size() == 5) && args.at(0) == QLatin1String("games"))
            return games(args.at(1), args.at(2).toInt(), args.at(3).toUInt(), ordersOf(args.value(4)));
        if (args.size() == 4 && args.at(0) == QLatin1String("comeandgo"))
            return comeAndGo(args.at(1), args.at(2).toInt(), args.at(3).toUInt());
        if (args.size() == 5 && args.at(0) == QLatin1String("classgames"))
            return classGames(args.at(1), args.at(2).toInt(), args.at(3).toInt(), args.at(4).toLongLong());
        if ((args.size() == 5 || args.size() == 6) && args.at(0) == QLatin1String("fillgames"))
            return fillGames(args.at(1), args.at(2).toInt(), args.at(3).toInt(), args.at(4).toLongLong(), ordersOf(args.value(5)));
        std::fprintf(stderr, "usage: scorestress_child churn FILE TAG SEED | fill FILE TAG COUNT reopen|single"
                             " | games FILE DAY SEED [ORDERS] | comeandgo FILE DAY SEED | fillgames FILE DAY COUNT PLAYER [ORDERS]"
                             " | classgames FILE DAY COUNT PLAYER\n");
        return 2;
    });
}
