// SPDX-License-Identifier: GPL-3.0-or-later
// The class database against a loopback server (QUILLERY_TEST_PG, as tests/pg-server.sh run
// sets it): a finish on the board's thread with the class joined, with the server up and with
// it stopped; 1,000 waiting games sent; 40 copies of the storage child storing at once, each
// store timed; Class Progress for 40 pupils of 1,000 games each and for a school of 1,000
// pupils of 100 games, to its first frame and to its chances and mix-ups.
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
#include <QProcess>
#include <QTemporaryDir>
#include <QProcessEnvironment>
#include <QSqlQuery>
#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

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

// Every pupil of the class gets whole games of the 66, one an hour back from now, each with a
// wrong click (the next book) before the books that its pupil and its number pick.
void addGames(ClassDb::Connection& connection, const QString& className, int games)
{
    connection.run(QStringLiteral(
                       "INSERT INTO quillery.games (id, pupil, finished, seconds, kind, bible, first_book, last_book, click_seconds, due, clicked, missed) "
                       "SELECT gen_random_uuid(), pupil, now() - make_interval(hours => g), last + 0.3, 0, 0, 0, 65, seconds, due, clicked, missed FROM ("
                       "SELECT p.id AS pupil, g.g, array_agg(c.at ORDER BY c.n) AS seconds, array_agg(c.due ORDER BY c.n) AS due, "
                       "array_agg(c.clicked ORDER BY c.n) AS clicked, coalesce(array_agg(c.due ORDER BY c.n) FILTER (WHERE c.due <> c.clicked), '{}') AS missed, "
                       "max(c.at) AS last FROM quillery.pupils p JOIN quillery.classes k ON k.id = p.class CROSS JOIN generate_series(1, ?) AS g(g) "
                       "CROSS JOIN LATERAL (SELECT b * 2 + w AS n, b::smallint AS due, (CASE WHEN w = 0 THEN b + 1 ELSE b END)::smallint AS clicked, "
                       "((b * 2 + w) * 0.45)::real AS at FROM generate_series(0, 65) AS b, generate_series(0, 1) AS w "
                       "WHERE w = 1 OR (b < 65 AND (b * 7 + g.g * 3 + p.id * 5) % 29 = 0)) AS c "
                       "WHERE k.name = ? GROUP BY p.id, g.g) AS made"),
                   {games, className});
    connection.run(QStringLiteral("ANALYZE quillery.games"));
}

// Class Progress of the class, read as showWindow reads it, to its first frame and to the
// chances and mix-ups from every game of the class, five times.
void classProgress(const ConnInfo::Keys& teacher, const QString& className, int games, const QString& appDir, const QByteArray& name)
{
    {
        ClassDb::Connection connection(teacher, QStringLiteral("bench"));
        addGames(connection, className, games);
    }
    for (int run = 0; run < 5; ++run) {
        const qint64 start = Bench::monotonicNs();
        ClassDb::Connection connection(teacher, QStringLiteral("bench"));
        const QDate today = QDate::currentDate();
        auto window = std::make_unique<ClassProgress>(appDir, ClassDb::classFigures(connection, today.addDays(1 - today.dayOfWeek())), teacher, QString());
        bool read = false;
        QObject::connect(window.get(), &ClassProgress::gamesRead, [&] { read = true; });
        bool painted = false;
        Bench::FirstFrame frame(window.get(), [&](qint64) { painted = true; });
        window->show();
        if (!Bench::waitUntil([&] { return painted; }, 10000))
            Bench::fail("Class Progress showed no frame");
        Bench::report(QByteArray(name + "_first_frame_ms").constData(), ms(Bench::monotonicNs() - start));
        if (!Bench::waitUntil([&] { return read; }, 120000))
            Bench::fail("Class Progress read no chances");
        Bench::report(QByteArray(name + "_chances_ms").constData(), ms(Bench::monotonicNs() - start));
    }
}

#ifdef QUILLERY_STRESS_CHILD
// 40 copies of the storage child, four computers of ten copies each (a copy of the score file
// given, its player another pupil of the class on each), storing 25 games each at once and then
// sending them: each store's time.
void storingCopies(const ConnInfo::Keys& admin, const ClassDb::MadeClass& made, const QString& file)
{
    std::vector<std::unique_ptr<QTemporaryDir>> computers;
    QStringList files;
    {
        ClassDb::Connection connection(admin, QStringLiteral("bench"));
        QSqlQuery pupils = connection.run(QStringLiteral("SELECT id FROM quillery.pupils ORDER BY id LIMIT 4"));
        while (pupils.next()) {
            computers.push_back(std::make_unique<QTemporaryDir>());
            files.append(computers.back()->filePath(QStringLiteral("highscores.mdb")));
            QFile::copy(file, files.last());
            Outbox::join(files.last(), History::firstPlayer, {made.address, made.code, QStringLiteral("Bench"), pupils.value(0).toLongLong(), QStringLiteral("pupil")});
        }
    }
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int copy = 0; copy < 40; ++copy) {
        copies.push_back(std::make_unique<QProcess>());
        copies.back()->start(QStringLiteral(QUILLERY_STRESS_CHILD),
                             {QStringLiteral("classgames"), files.at(copy % files.size()), QString::number(100 + copy), QStringLiteral("25"),
                              QString::number(History::firstPlayer)});
    }
    for (const auto& child : copies)
        while (!child->canReadLine())
            if (!child->waitForReadyRead(30000))
                Bench::fail("a storage child did not start");
    for (const auto& child : copies)
        child->write("go\n");
    QList<double> stores;
    for (const auto& child : copies) {
        if (!child->waitForFinished(180000) || child->exitCode() != 0)
            Bench::fail("a storage child failed");
        for (const QByteArray& line : child->readAll().split('\n'))
            if (line.startsWith("TOOK "))
                stores.append(line.mid(5).toDouble());
    }
    std::sort(stores.begin(), stores.end());
    Bench::report("classdb_40_copies_store_p50_ms", stores.at(stores.size() / 2));
    Bench::report("classdb_40_copies_store_p99_ms", stores.at(qsizetype(double(stores.size() - 1) * 0.99)));
    Bench::report("classdb_40_copies_store_max_ms", stores.last());
}
#endif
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

#ifdef QUILLERY_STRESS_CHILD
    storingCopies(*admin, made, file);
#endif

    classProgress(*admin, QStringLiteral("Bench"), 1000, QString::fromLocal8Bit(argv[1]), "classdb_progress_40x1000");
    // A school of its own database, so that the teacher reads only its pupils.
    {
        ClassDb::Connection connection(*admin, QStringLiteral("bench"));
        connection.run(QStringLiteral("CREATE DATABASE quillery_school"));
    }
    ConnInfo::Keys school = *admin;
    school.insert(QStringLiteral("dbname"), QStringLiteral("quillery_school"));
    QStringList pupils;
    for (int n = 0; n < 1000; ++n)
        pupils.append(QStringLiteral("Pupil %1").arg(n, 4, 10, QLatin1Char('0')));
    {
        ClassDb::Connection connection(school, QStringLiteral("bench"));
        ClassDb::createClass(connection, QStringLiteral("School"), pupils);
    }
    classProgress(school, QStringLiteral("School"), 100, QString::fromLocal8Bit(argv[1]), "classdb_progress_1000x100");
    return 0;
}
