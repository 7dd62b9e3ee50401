// SPDX-License-Identifier: GPL-3.0-or-later
#include "classdb/sender.h"

#include "classdb/outbox.h"
#include "store/storeerror.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

ClassSender::ClassSender(QString scoreFile, QObject* parent)
    : QObject(parent), file(std::move(scoreFile)), thread(new QThread)
{
    // The timer and the rounds live on the sending thread; this object stays with its owner.
    timer = new QTimer;
    timer->setInterval(retryMilliseconds);
    timer->moveToThread(thread);
    connect(timer, &QTimer::timeout, timer, [this] { sendSoon(); });
    connect(thread, &QThread::started, timer, qOverload<>(&QTimer::start));
    connect(thread, &QThread::finished, timer, &QObject::deleteLater);
    thread->setObjectName(QStringLiteral("class sender"));
    thread->start();
    sendSoon();
}

ClassSender::~ClassSender()
{
    thread->quit();
    // A round held by a server that stopped answering cannot be cut short: the thread is then
    // left to end with the process, and whatever it was sending waits for the next start.
    if (thread->wait(2000))
        delete thread;
}

void ClassSender::sendSoon()
{
    if (asked.exchange(true))
        return;
    QMetaObject::invokeMethod(
        timer, [this] { sendWaiting(); }, Qt::QueuedConnection);
}

void ClassSender::sendWaiting()
{
    asked = false;
    QString failure;
    try {
        while (const std::optional<Outbox::Waiting> waiting = Outbox::oldest(file, batch)) {
            const std::optional<ConnInfo::Keys> keys = ConnInfo::parse(waiting->membership.address);
            if (!keys) {
                failure = QCoreApplication::translate("ClassSender", "The class's address is not one Quillery reads.");
                break;
            }
            {
                ClassDb::Connection pupil(*keys, QCoreApplication::translate("ClassSender", "Sending games to the class"),
                                          waiting->membership.code);
                ClassDb::send(pupil, waiting->games);
            }
            QList<QUuid> sent;
            for (const ClassDb::SentGame& game : waiting->games)
                sent.append(game.id);
            Outbox::sent(file, sent);
        }
    } catch (const StoreError& error) {
        failure = error.failure;
    }
    emit roundDone(failure);
}
