// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>

class QThread;
class QTextToSpeech;

// What the game speaks through: the desktop's speech service in the program; a test gives one
// that records the phrases.
class Speaker : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether anything can be heard; known for sure once the service has answered.
    virtual bool available() const = 0;
    // Speak was turned on: the service is reached now, in the background, before the first phrase.
    virtual void prepare() = 0;
    // Speaks a phrase at once; a phrase still being spoken stops. Never waits for the service.
    virtual void say(const QString& phrase) = 0;
    virtual void setLanguage(const QLocale& language) = 0;

signals:
    void availabilityChanged(bool available);
};

// The engine's side of the desktop's voice: it lives on the speech thread with the engine as its
// child, and outlives the speaker if a call to the service never returns.
class SpeechWorker : public QObject {
    Q_OBJECT

public:
    // Makes the engine on the first call; says whether the service answered.
    QTextToSpeech* engine();
    bool hasEngine() const { return made; }

signals:
    void availability(bool available);

private:
    QTextToSpeech* made = nullptr;
};

// The desktop's speech service (speech-dispatcher through QTextToSpeech), on a thread of its
// own: connecting to the service and handing it a phrase never hold the board (a service
// without an audio device can keep a phrase for ever). The service is reached only once Speak
// is on, so that a player who never speaks never starts it; until then a speech plugin counts.
class DesktopSpeaker : public Speaker {
    Q_OBJECT

public:
    explicit DesktopSpeaker(QObject* parent);
    ~DesktopSpeaker() override;

    bool available() const override { return ready; }
    void prepare() override;
    void say(const QString& phrase) override;
    void setLanguage(const QLocale& language) override;

private:
    QThread* thread;
    SpeechWorker* worker; // only the thread touches it
    QLocale language;
    bool ready;
};
