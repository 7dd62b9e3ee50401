// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/longtask.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

void runLongTask(QWidget* parent, const QString& label, const std::function<void(TaskProgress&)>& work)
{
    TaskProgress progress;
    std::exception_ptr failure;
    QThread* thread = QThread::create([&] {
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    QProgressDialog dialog(label, QString(), 0, 100, parent);
    dialog.setObjectName(QStringLiteral("longTask"));
    dialog.setWindowTitle(QStringLiteral("Quillery"));
    dialog.setCancelButton(nullptr);
    // No other window takes a click meanwhile; all of them go on painting and ticking.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(300);
    dialog.setValue(0);
    QEventLoop loop;
    QTimer poll;
    // Well within the tenth of a second in which a window must answer.
    poll.setInterval(40);
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] { dialog.setValue(progress.percent()); });
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    poll.start();
    thread->start();
    loop.exec();
    thread->wait();
    delete thread;
    if (failure)
        std::rethrow_exception(failure);
}
