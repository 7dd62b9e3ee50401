// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/sounds.h"
#include "game/round.h"

#include <QObject>
#include <QString>

class Board;
class GameSession;
class QAction;
class Speaker;

// The Options that open the game to a player who cannot see the board well or at all: Speak,
// Sounds and High Contrast, each off until chosen and remembered. What the round answers is
// told here; it is spoken and sounded, and never waits for either.
class AccessOptions : public QObject {
    Q_OBJECT

public:
    // The three items are the menu's own, checkable from now on, as the settings left them;
    // the session's rounds are told.
    AccessOptions(const QString& appDir, const GameSession& session, Board* board, QAction* speak, QAction* sounds,
                  QAction* highContrast, QObject* parent);

    // Another voice in place of the desktop's speech service; it becomes this object's child.
    void setSpeaker(Speaker* speaker);
    const Sounds& sounds() const { return *soundEffects; }
    // What a round of calls tells: a phrase spoken while Speak is on, a sound while Sounds is.
    void say(const QString& phrase);
    void play(Sounds::Cue cue) { soundEffects->play(cue); }

protected:
    // The name dialog and the score table are read when they open.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A round began: the first book due is spoken.
    void started(const Round& round);
    // The round's answer to a click on a book.
    void answered(const Round& round, int book, Round::Answer answer);
    // A finished round's time, before the name dialog or the score table opens.
    void finished(float seconds);

    void showSpeakerAvailability();
    void applyItems();

    Board* board;
    QAction* speakItem;
    QAction* soundsItem;
    QAction* highContrastItem;
    Speaker* speaker = nullptr;
    Sounds* soundEffects;
    // The finish's phrase, which the window opening right after it begins with, so that
    // neither interrupts the other.
    QString finishPhrase;
};
