// SPDX-License-Identifier: GPL-3.0-or-later
// A long task (removing a player, the export) runs beside the windows' thread: the windows go
// on ticking and painting, a progress dialog without Cancel shows how far it has come, and a
// failure of the store reaches the caller as if the task had run in place.

#include "store/storeerror.h"
#include "tests/testsupport.h"
#include "ui/longtask.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

class TestLongTask : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void windowsGoOnWhileItRuns();
    void aFailureReachesTheCaller();
};

void TestLongTask::windowsGoOnWhileItRuns()
{
    QWidget window;
    window.show();
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer tick;
    tick.setInterval(10);
    connect(&tick, &QTimer::timeout, this, [&] {
        longestGap = std::max(longestGap, sinceTick.restart());
    });
    int shownPercent = -1;
    bool cancelOffered = true;
    QTimer look;
    look.setInterval(20);
    connect(&look, &QTimer::timeout, this, [&] {
        if (auto* dialog = window.findChild<QProgressDialog*>(QStringLiteral("longTask")); dialog && dialog->isVisible()) {
            shownPercent = std::max(shownPercent, dialog->value());
            cancelOffered = dialog->findChild<QPushButton*>() != nullptr;
        }
    });
    sinceTick.start();
    tick.start();
    look.start();
    const Qt::HANDLE windowsThread = QThread::currentThreadId();
    Qt::HANDLE workThread = windowsThread;
    const int result = runLongTask<int>(&window, QStringLiteral("Working..."), [&](TaskProgress& progress) {
        workThread = QThread::currentThreadId();
        // Twice as long as the dialog waits before it shows.
        for (int step = 1; step <= 12; ++step) {
            QThread::msleep(50);
            progress.set(step, 12);
        }
        return 42;
    });
    tick.stop();
    look.stop();
    QCOMPARE(result, 42);
    QVERIFY(workThread != windowsThread);
    QVERIFY2(longestGap < 100, qPrintable(QString::number(longestGap)));
    QVERIFY(shownPercent > 0);
    QVERIFY(!cancelOffered);
    QVERIFY(!window.findChild<QProgressDialog*>(QStringLiteral("longTask")));
}

void TestLongTask::aFailureReachesTheCaller()
{
    QWidget window;
    bool thrown = false;
    try {
        runLongTask(&window, QStringLiteral("Working..."), std::function<void(TaskProgress&)>([](TaskProgress&) {
            throw StoreError(QStringLiteral("Removing a player"), QStringLiteral("/tmp/highscores.mdb"), QStringLiteral("disk full"));
        }));
    } catch (const StoreError&) {
        thrown = true;
    }
    QVERIFY(thrown);
}

QTEST_MAIN(TestLongTask)
#include "tst_longtask.moc"
