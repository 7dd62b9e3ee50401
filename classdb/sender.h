// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class ClassSenderWorker;
class QThread;

// Sends the games waiting in the score file to their classes, oldest first, on a thread of its
// own, so that no wait on the network ever reaches the thread that asks: at once, whenever
// asked, and every few minutes. A game leaves the queue only once its class database holds it;
// one that fails stays for the next time.
class ClassSender : public QObject {
    Q_OBJECT
public:
    explicit ClassSender(const QString& scoreFile, QObject* parent = nullptr);
    ~ClassSender() override;

    // Asks for a round of sending; a round asked for while one waits to begin is the same one.
    void sendSoon();

    // How often the waiting games are tried again without a finish.
    static constexpr int retryMilliseconds = 3 * 60 * 1000;
    // How many games go in one transaction.
    static constexpr int batch = 500;

signals:
    // After each round: what failed (empty when everything was sent).
    void roundDone(const QString& failure);

private:
    QThread* thread;
    ClassSenderWorker* worker;
};
