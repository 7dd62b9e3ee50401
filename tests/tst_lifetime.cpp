// The program ends when its last window closes, not when the main window does.

#include "tests/testsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

class TestLifetime : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void aboutWindowOutlivesTheMainWindow();
};

void TestLifetime::aboutWindowOutlivesTheMainWindow()
{
    TestSupport::AppFolder folder;
    QVERIFY(folder.isValid());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    program.start(QStringLiteral(QUILLERY_DRIVER), {folder.path(), QStringLiteral("outlive")});
    QVERIFY(program.waitForFinished(30000));
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    // Alive after the main window closed, and ended by itself once the About window closed.
    QVERIFY2(output.contains(QLatin1String("ALIVE")), qPrintable(output));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(timer.elapsed() >= 300);
}

QTEST_GUILESS_MAIN(TestLifetime)
#include "tst_lifetime.moc"
