// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/speech.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QTextToSpeech>
#include <QThread>

QTextToSpeech* SpeechWorker::engine()
{
    if (!made) {
        made = new QTextToSpeech(this);
        connect(made, &QTextToSpeech::stateChanged, this,
                [this](QTextToSpeech::State state) { emit availability(state != QTextToSpeech::Error); });
        emit availability(made->state() != QTextToSpeech::Error);
    }
    return made;
}

DesktopSpeaker::DesktopSpeaker(QObject* parent)
    : Speaker(parent), thread(new QThread(this)), worker(new SpeechWorker),
      ready(!QTextToSpeech::availableEngines().isEmpty())
{
    thread->setObjectName(QStringLiteral("speech"));
    worker->moveToThread(thread);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    // Queued from the thread; gone with this speaker, whatever the thread still does.
    connect(worker, &SpeechWorker::availability, this, [this](bool nowReady) {
        if (nowReady == ready)
            return;
        ready = nowReady;
        emit availabilityChanged(ready);
    });
    thread->start();
}

DesktopSpeaker::~DesktopSpeaker()
{
    thread->quit();
    // A service that stopped answering holds the thread in a call: the program does not wait
    // for it, and the thread and its worker end with the process.
    if (!thread->wait(QDeadlineTimer(1000)))
        thread->setParent(nullptr);
}

void DesktopSpeaker::prepare()
{
    // The calls queued on the thread touch only the worker, never this speaker.
    QMetaObject::invokeMethod(worker, [voice = worker, locale = language] { voice->engine()->setLocale(locale); });
}

void DesktopSpeaker::say(const QString& phrase)
{
    QMetaObject::invokeMethod(worker, [voice = worker, phrase] {
        QTextToSpeech* engine = voice->engine();
        if (engine->state() == QTextToSpeech::Speaking)
            engine->stop();
        engine->say(phrase);
    });
}

void DesktopSpeaker::setLanguage(const QLocale& newLanguage)
{
    language = newLanguage;
    QMetaObject::invokeMethod(worker, [voice = worker, newLanguage] {
        // Before Speak is first on, the language waits for the engine.
        if (voice->hasEngine())
            voice->engine()->setLocale(newLanguage);
    });
}
