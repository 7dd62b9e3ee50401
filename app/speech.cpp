// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/speech.h"

#include <QMetaObject>
#include <QTextToSpeech>
#include <QThread>

DesktopSpeaker::DesktopSpeaker(QObject* parent)
    : Speaker(parent), thread(new QThread(this)), worker(new QObject)
{
    thread->setObjectName(QStringLiteral("speech"));
    worker->moveToThread(thread);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    thread->start();
    // The engine is made on its thread, where the service's connection is opened; a phrase
    // said before is queued behind it.
    QMetaObject::invokeMethod(worker, [this] {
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
}

DesktopSpeaker::~DesktopSpeaker()
{
    thread->quit();
    thread->wait();
}

void DesktopSpeaker::say(const QString& phrase)
{
    QMetaObject::invokeMethod(worker, [this, phrase] {
        if (engine->state() == QTextToSpeech::Speaking)
            engine->stop();
        engine->say(phrase);
    });
}

void DesktopSpeaker::setLanguage(const QLocale& language)
{
    QMetaObject::invokeMethod(worker, [this, language] { engine->setLocale(language); });
}
