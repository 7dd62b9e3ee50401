// SPDX-License-Identifier: GPL-3.0-or-later
// The class database against a loopback server (QUILLERY_TEST_PG, as tests/pg-server.sh run
// sets it): a finish on the board's thread with the class joined, with the server up and with
// it stopped; 1,000 waiting games sent; Class Progress for 40 pupils of 1,000 games each.
//   tests/pg-server.sh run build/bench/bench_classdb APP_FOLDER_COPY
#include "bench/benchsupport.h"
#include "classdb/outbox.h"
#include "classdb/sender.h"
#include "classui/classprogress.h"
#include "game/catalogue.h"
#include "store/scorefile.h"
#include "store/sqlitehistory.h"

#include <QApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QSqlQuery>
#include <algorithm>
#include <csignal>

namespace {
QList<Click> wholeGame()
{
    QList<Click> clicks;
    for (int book = 0; book < Books::count; ++book)
        clicks.append({float(book + 1), qint8(book), qint8(book)});
    return clicks;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// The longest of the finishes: what the store and the queue cost on the board's thread.
double longestFinish(const QString& file, ClassSender& sender, int finishes)
{
    qint64 longest = 0;
    for (int n = 0; n < finishes; ++n) {
        const qint64 start = Bench::monotonicNs();
        const QDateTime finished = QDateTime::currentDateTime();
        const QList<Click> clicks = wholeGame();
        History::store(file, {History::firstPlayer, Bible::Protestant}, finished, 66, clicks, History::Kind::WholeGame,
                       Catalogue::designed().whole());
        Outbox::enqueue(file, History::firstPlayer, finished, 66, clicks, History::Kind::WholeGame, Bible::Protestant, Catalogue::designed().whole());
        sender.sendSoon();
        longest = std::max(longest, Bench::monotonicNs() - start);
        Bench::settle(20);
    }
    return ms(longest);
}
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2)
        Bench::fail("usage: bench_classdb APP_FOLDER_COPY");
    const std::optional<ConnInfo::Keys> admin = ConnInfo::parse(QProcessEnvironment::systemEnvironment().value(QStringLiteral("QUILLERY_TEST_PG")));
    if (!admin)
        Bench::fail("QUILLERY_TEST_PG is not set: run through tests/pg-server.sh run");
    const QString file = scoreFile(QString::fromLocal8Bit(argv[1]));

    ClassDb::MadeClass made;
    qint64 pid = 0;
    QStringList names;
    for (int n = 0; n < 40; ++n)
        names.append(QStringLiteral("Pupil %1").arg(n, 2, 10, QLatin1Char('0')));
    {
        ClassDb::Connection connection(*admin, QStringLiteral("bench"));
        made = ClassDb::createClass(connection, QStringLiteral("Bench"), names);
        // The server's main process is the parent of this connection's.
        QSqlQuery backend = connection.run(QStringLiteral("SELECT pg_backend_pid()"));
        backend.next();
        QFile status(QStringLiteral("/proc/%1/status").arg(backend.value(0).toLongLong()));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("PPid:"))
                    pid = line.mid(5).trimmed().toLongLong();
            }
        }
        QSqlQuery pupil = connection.run(QStringLiteral("SELECT min(id) FROM quillery.pupils"));
        pupil.next();
        Outbox::join(file, History::firstPlayer, {made.address, made.code, QStringLiteral("Bench"), pupil.value(0).toLongLong(), names.first()});
    }

    {
        ClassSender sender(file);
        Bench::report("classdb_finish_server_up_ms", longestFinish(file, sender, 30));
        if (pid > 0 && ::kill(pid_t(pid), SIGSTOP) == 0) {
            Bench::report("classdb_finish_server_stopped_ms", longestFinish(file, sender, 30));
            ::kill(pid_t(pid), SIGCONT);
        }
        Bench::waitUntil([&] { return Outbox::waitingCount(file, History::firstPlayer) == 0; }, 60000);
    }

    // 1,000 waiting games, sent by one round.
    for (int n = 0; n < 1000; ++n)
        Outbox::enqueue(file, History::firstPlayer, QDateTime::currentDateTime(), 66, wholeGame(), History::Kind::WholeGame,
                        Bible::Protestant, Catalogue::designed().whole());
    {
        const qint64 start = Bench::monotonicNs();
        ClassSender sender(file);
        if (!Bench::waitUntil([&] { return Outbox::waitingCount(file, History::firstPlayer) == 0; }, 60000))
            Bench::fail("the 1,000 games were not sent");
        Bench::report("classdb_send_1000_ms", ms(Bench::monotonicNs() - start));
    }

    // 40 pupils of 1,000 games each, with a wrong click in every tenth.
    {
        ClassDb::Connection connection(*admin, QStringLiteral("bench"));
        connection.run(QStringLiteral(
            "INSERT INTO quillery.games (id, pupil, finished, seconds, kind, bible, first_book, last_book, click_seconds, due, clicked, missed) "
            "SELECT gen_random_uuid(), p.id, now() - make_interval(hours => g), 60 + g % 30, (g % 3 = 0)::int, 0, 0, 65, "
            "array_fill(1.0::real, ARRAY[66]), array_fill(1::smallint, ARRAY[66]), array_fill(1::smallint, ARRAY[66]), "
            "CASE WHEN g % 10 = 0 THEN ARRAY[(g % 66)::smallint] ELSE '{}' END "
            "FROM quillery.pupils p CROSS JOIN generate_series(1, 1000) AS g WHERE p.class = (SELECT id FROM quillery.classes WHERE name = 'Bench')"));
        connection.run(QStringLiteral("ANALYZE quillery.games"));
    }
    for (int run = 0; run < 5; ++run) {
        const qint64 start = Bench::monotonicNs();
        ClassDb::Connection teacher(*admin, QStringLiteral("bench"));
        const QDate today = QDate::currentDate();
        auto* window = new ClassProgress(QString::fromLocal8Bit(argv[1]), ClassDb::classFigures(teacher, today.addDays(1 - today.dayOfWeek())), *admin, {});
        bool painted = false;
        Bench::FirstFrame frame(window, [&](qint64) { painted = true; });
        window->show();
        Bench::waitUntil([&] { return painted; }, 10000);
        Bench::report("classdb_progress_40x1000_ms", ms(Bench::monotonicNs() - start));
        delete window;
    }
    return 0;
}
