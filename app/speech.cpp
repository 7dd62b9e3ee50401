// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/speech.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QTextToSpeech>
#include <QThread>

DesktopSpeaker::DesktopSpeaker(QObject* parent)
    : Speaker(parent), thread(new QThread(this)), worker(new QObject),
      ready(!QTextToSpeech::availableEngines().isEmpty())
{
    thread->setObjectName(QStringLiteral("speech"));
    worker->moveToThread(thread);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    thread->start();
}

DesktopSpeaker::~DesktopSpeaker()
{
    thread->quit();
    // A service that stopped answering holds the thread in a call: the program does not wait
    // for it, and the thread ends with the process.
    if (!thread->wait(QDeadlineTimer(1000)))
        thread->setParent(nullptr);
}

void DesktopSpeaker::prepare()
{
    // Queued on the thread, so a phrase said meanwhile comes after the engine is made.
    QMetaObject::invokeMethod(worker, [this] {
        if (engine)
            return;
        engine = new QTextToSpeech(worker);
        const auto report = [this](QTextToSpeech::State state) {
            const bool nowReady = state != QTextToSpeech::Error;
            QMetaObject::invokeMethod(this, [this, nowReady] {
                if (nowReady == ready)
                    return;
                ready = nowReady;
                emit availabilityChanged(ready);
            });
        };
        connect(engine, &QTextToSpeech::stateChanged, worker, report);
        report(engine->state());
    });
    setLanguage(language);
}

void DesktopSpeaker::say(const QString& phrase)
{
    prepare();
    QMetaObject::invokeMethod(worker, [this, phrase] {
        if (engine->state() == QTextToSpeech::Speaking)
            engine->stop();
        engine->say(phrase);
    });
}

void DesktopSpeaker::setLanguage(const QLocale& newLanguage)
{
    language = newLanguage;
    QMetaObject::invokeMethod(worker, [this, newLanguage] {
        if (engine)
            engine->setLocale(newLanguage);
    });
}
