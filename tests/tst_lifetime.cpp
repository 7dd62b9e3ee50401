// SPDX-License-Identifier: GPL-3.0-or-later
// The program ends when its last window closes, not when the main window does, and windows
// opened and closed again and again leave nothing behind.

#include "tests/testsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

class TestLifetime : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void windowLeftOpenOutlivesTheMainWindow_data();
    void windowLeftOpenOutlivesTheMainWindow();
    void windowsOpenedAgainAndAgainDoNotGrowMemory();
};

void TestLifetime::windowLeftOpenOutlivesTheMainWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("About window") << "about";
    QTest::newRow("high-score window") << "scores";
    QTest::newRow("book viewer") << "viewer";
}

void TestLifetime::windowLeftOpenOutlivesTheMainWindow()
{
    QFETCH(QString, kind);
    TestSupport::AppFolder folder;
    QVERIFY(folder.isValid());
    QElapsedTimer timer;
    timer.start();
    const TestSupport::ProgramRun run = TestSupport::runOffscreen(QStringLiteral(QUILLERY_DRIVER), {folder.path(), QStringLiteral("outlive"), kind}, {}, 30000);
    QVERIFY(run.finished);
    // Alive and usable after the main window closed, and ended by itself once the window closed.
    QVERIFY2(run.output.contains(QLatin1String("ALIVE")), qPrintable(run.output + run.errors));
    QVERIFY2(run.output.contains(QLatin1String("USABLE")), qPrintable(run.output));
    QVERIFY(!run.crashed);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(timer.elapsed() >= 300);
}

void TestLifetime::windowsOpenedAgainAndAgainDoNotGrowMemory()
{
    TestSupport::AppFolder folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment;
#if defined(__SANITIZE_ADDRESS__)
    // In the sanitizer build the same round is checked for leaks instead: freed memory waits in
    // the sanitizer's quarantine, so the resident size says nothing there.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=1"));
#endif
    const TestSupport::ProgramRun run = TestSupport::runOffscreen(QStringLiteral(QUILLERY_DRIVER), {folder.path(), QStringLiteral("soak")}, environment, 240000);
    QVERIFY(run.finished);
    const QString& output = run.output;
    QVERIFY2(!run.errors.contains(QLatin1String("LeakSanitizer")), qPrintable(run.errors.left(4000)));
    QCOMPARE(run.exitCode, 0);
    const QStringList rss = output.section(QStringLiteral("RSS "), 1).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '));
    QCOMPARE(rss.size(), 2);
    const long first = rss[0].toLong();
    const long last = rss[1].toLong();
    qInfo("resident size after the first round %ld kB, after the fifth %ld kB", first, last);
    QVERIFY(first > 0);
#if defined(__SANITIZE_ADDRESS__)
    return;
#endif
    // Four more rounds of 10 viewers and 4 score windows may not keep what they used.
    QVERIFY2(last - first <= 2048, qPrintable(output));
}

QTEST_GUILESS_MAIN(TestLifetime)
#include "tst_lifetime.moc"
