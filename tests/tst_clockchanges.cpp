// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game played by the real program while the time of day changes under it (daylight
// saving time, a system clock stepped back): the time stored is the time the game took.

#include "tests/sideconnection.h"
#include "tests/testsupport.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

class TestClockChanges : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void gameTimeIgnoresTheTimeOfDay_data();
    void gameTimeIgnoresTheTimeOfDay();
};

void TestClockChanges::initTestCase()
{
    TestSupport::prepare();
    if (!QFileInfo::exists(QStringLiteral(QUILLERY_FAKETIME)))
        QSKIP("libfaketime is not installed (scripts/install-deps.sh installs it)");
}

void TestClockChanges::gameTimeIgnoresTheTimeOfDay_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("finished");

    // Each starts five seconds before the change in Berlin, given in UTC so that the autumn's
    // hour that comes twice is not ambiguous; the game spans the change.
    QTest::newRow("spring: 02:00 becomes 03:00") << QDateTime(QDate(2026, 3, 29), QTime(0, 59, 55), Qt::UTC) << QString()
                                                 << "2026-03-29T03:00:";
    QTest::newRow("autumn: 03:00 becomes 02:00") << QDateTime(QDate(2026, 10, 25), QTime(0, 59, 55), Qt::UTC) << QString()
                                                 << "2026-10-25T02:00:";
    // Halfway through the game the system clock is set back, as a time server does.
    QTest::newRow("clock stepped back 30 s") << QDateTime() << "-30" << QString();
    // The stored form holds four digits of the year: a game past them is stored at the latest
    // moment it can hold, and the program goes on.
    QTest::newRow("the year 10000") << QDateTime(QDate(10000, 1, 1), QTime(11, 0), Qt::UTC) << QString()
                                    << "9999-12-31T23:59:59+01:00";
}

void TestClockChanges::gameTimeIgnoresTheTimeOfDay()
{
    QFETCH(QDateTime, start);
    QFETCH(QString, change);
    QFETCH(QString, finished);
    // An offset from the real time, in seconds.
    const qint64 offset = start.isValid() ? QDateTime::currentDateTimeUtc().secsTo(start) : 0;
    const QString faketime = (offset < 0 ? QStringLiteral("%1") : QStringLiteral("+%1")).arg(offset);
    TestSupport::AppFolder folder;
    QVERIFY(folder.isValid());
    QTemporaryDir dir;
    const QString timeFile = dir.filePath(QStringLiteral("faketime"));
    TestSupport::writeFile(timeFile, faketime.toUtf8());

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUILLERY_FAKETIME));
    environment.insert(QStringLiteral("FAKETIME_TIMESTAMP_FILE"), timeFile);
    environment.insert(QStringLiteral("FAKETIME_NO_CACHE"), QStringLiteral("1"));
    // A change of the time of day leaves the machine's steady clock alone.
    environment.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    // In a sanitizer build the preloaded library comes before the sanitizer's runtime, which
    // it then has to allow.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":verify_asan_link_order=0"));
    QStringList arguments{folder.path(), QStringLiteral("timed")};
    if (!change.isEmpty())
        arguments << timeFile << change;

    QElapsedTimer run;
    run.start();
    const TestSupport::ProgramRun played = TestSupport::runOffscreen(QStringLiteral(QUILLERY_DRIVER), arguments, environment);
    const double runSeconds = double(run.elapsed()) / 1000.0;
    QVERIFY(played.finished);
    QVERIFY2(played.exitCode == 0 && played.output.contains(QLatin1String("DONE")), qPrintable(played.output + played.errors));

    TestSupport::SideConnection side(folder.file(QStringLiteral("highscores.mdb")));
    const QList<QVariantList> games = side.select(QStringLiteral("SELECT seconds, finished FROM games"));
    QVERIFY2(side.error.isEmpty(), qPrintable(side.error));
    QCOMPARE(games.size(), 1);
    const double stored = games.first().first().toDouble();
    QVERIFY2(games.first().at(1).toString().startsWith(finished), qPrintable(games.first().at(1).toString()));
    // 66 books a tenth of a second apart: at least 6.5 s, and no more than the program ran.
    QVERIFY2(stored >= 6.5 && stored <= runSeconds, qPrintable(QStringLiteral("stored %1 s of a run of %2 s").arg(stored).arg(runSeconds)));
}

QTEST_GUILESS_MAIN(TestClockChanges)
#include "tst_clockchanges.moc"
