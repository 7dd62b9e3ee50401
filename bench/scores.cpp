// SPDX-License-Identifier: GPL-3.0-or-later
// bench_scores APPDIR [RUNS]: the high-score window's load (created, loaded from the table and
// shown, as Scores > Show HighScores does) with 17 rows and with 100,000 rows in the table.
// APPDIR must be a private copy: its score file is rewritten.
#include "bench/benchsupport.h"

#include "scores/highscores.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {
void check(bool ok, const QSqlQuery& query)
{
    if (!ok)
        Bench::fail(qPrintable(query.lastError().text()));
}

// Brings the table to exactly `rows` rows; a load deletes what lies past the 17th, one row a time.
void fillTable(const QString& path, int rows)
{
    const QString name = QStringLiteral("bench-fill");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            Bench::fail(qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        check(query.exec(QStringLiteral("SELECT count(*) FROM highscores")), query);
        query.next();
        int present = query.value(0).toInt();
        if (present > rows) {
            check(query.exec(QStringLiteral("DELETE FROM highscores")), query);
            present = 0;
        }
        db.transaction();
        check(query.prepare(QStringLiteral("INSERT INTO highscores (Name, score) VALUES (?, ?)")), query);
        QRandomGenerator random(rows);
        for (int r = present; r < rows; ++r) {
            const quint32 hundredths = 3000 + random.bounded(60000u);
            query.addBindValue(QStringLiteral("Player %1").arg(r));
            query.addBindValue(QStringLiteral("%1:%2:%3")
                                   .arg(hundredths / 6000, 2, 10, QLatin1Char('0'))
                                   .arg(hundredths / 100 % 60, 2, 10, QLatin1Char('0'))
                                   .arg(hundredths % 100, 2, 10, QLatin1Char('0')));
            check(query.exec(), query);
        }
        if (!db.commit())
            Bench::fail(qPrintable(db.lastError().text()));
    }
    QSqlDatabase::removeDatabase(name);
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillery"));
    Fonts::installSubstitutes();
    if (argc < 2)
        Bench::fail("usage: bench_scores APPDIR [RUNS]");
    const QString appDir = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 20;
    const QString path = appDir + QStringLiteral("/highscores.mdb");

    const struct {
        const char* name;
        int rows;
    } tables[] = {{"scores17_ms", 17}, {"scores100k_ms", 100000}};
    for (const auto& table : tables) {
        for (int run = 0; run < runs; ++run) {
            fillTable(path, table.rows);
            const qint64 start = Bench::monotonicNs();
            HighScores::showWindow(appDir, Bible::Protestant);
            Bench::report(table.name, double(Bench::monotonicNs() - start) / 1e6);
            Bench::settle(10);
            HighScores::closeWindow();
            Bench::settle(10);
        }
    }
    return 0;
}
