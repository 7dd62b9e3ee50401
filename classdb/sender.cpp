// SPDX-License-Identifier: GPL-3.0-or-later
#include "classdb/sender.h"

#include "classdb/outbox.h"
#include "store/storeerror.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>
#include <QTimer>
#include <atomic>

// What lives on the sending thread: the timer and the rounds. It is apart from ClassSender so
// that a round held by a server that stopped answering may outlive it.
class ClassSenderWorker : public QObject {
    Q_OBJECT
public:
    explicit ClassSenderWorker(QString scoreFile)
        : file(std::move(scoreFile)) {}

    void sendSoon()
    {
        if (!asked.exchange(true))
            QMetaObject::invokeMethod(this, &ClassSenderWorker::sendWaiting, Qt::QueuedConnection);
    }
    void startTimer()
    {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &ClassSenderWorker::sendSoon);
        timer->start(ClassSender::retryMilliseconds);
    }

signals:
    // NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): moc writes its definition
    void roundDone(const QString& failure);

private:
    void sendWaiting();

    const QString file;
    std::atomic<bool> asked = false;
    // The games the class database refused in this run, with what it said: passed over, so that
    // the later ones go; they stay in the queue and are tried again at the next start.
    QHash<QUuid, QString> setAside;
};

void ClassSenderWorker::sendWaiting()
{
    asked = false;
    QString failure;
    try {
        while (const std::optional<Outbox::Waiting> waiting = Outbox::oldest(file, ClassSender::batch, setAside.keys())) {
            const std::optional<ConnInfo::Keys> keys = ConnInfo::parse(waiting->membership.address);
            if (!keys) {
                failure = QCoreApplication::translate("ClassSender", "The class's address is not one Quillery reads.");
                break;
            }
            QList<ClassDb::Refused> refused;
            {
                ClassDb::Connection pupil(*keys, QCoreApplication::translate("ClassSender", "Sending games to the class"),
                                          waiting->membership.code);
                refused = ClassDb::send(pupil, waiting->games);
            }
            for (const ClassDb::Refused& game : std::as_const(refused))
                setAside.insert(game.id, game.reason);
            QList<QUuid> sent;
            for (const ClassDb::SentGame& game : waiting->games)
                if (!setAside.contains(game.id))
                    sent.append(game.id);
            Outbox::sent(file, sent);
        }
    } catch (const StoreError& error) {
        failure = error.failure;
    }
    if (failure.isEmpty() && !setAside.isEmpty())
        //: %1 is what the class database said of the last game it refused.
        failure = QCoreApplication::translate("ClassSender", "The class database refused %n game(s), which stay on this computer: %1", nullptr,
                                              int(setAside.size()))
                      .arg(setAside.value(setAside.keys().constLast()));
    emit roundDone(failure);
}

ClassSender::ClassSender(const QString& scoreFile, QObject* parent)
    : QObject(parent), thread(new QThread), worker(new ClassSenderWorker(scoreFile))
{
    thread->setObjectName(QStringLiteral("class sender"));
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &ClassSenderWorker::startTimer);
    connect(worker, &ClassSenderWorker::roundDone, this, &ClassSender::roundDone);
    // The worker and its timer end on their own thread.
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    thread->start();
    sendSoon();
}

ClassSender::~ClassSender()
{
    disconnect(worker, nullptr, this, nullptr);
    thread->quit();
    // A round is given the connect timeout to end. One held by a server that stopped answering
    // mid-statement cannot be cut short: the thread and its worker are then left to end with the
    // process, and what they were sending waits for the next start.
    if (thread->wait((ConnInfo::connectSeconds + 2) * 1000))
        delete thread;
}

void ClassSender::sendSoon()
{
    worker->sendSoon();
}

#include "sender.moc"
