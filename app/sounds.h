// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSoundEffect>
#include <array>

// The game's four sounds, from the application folder's sounds/ (made by assets/soundgen).
// Played through Qt Multimedia, which starts a sound without waiting for it; where no audio
// device exists nothing is heard, and the game goes on the same.
class Sounds : public QObject {
    Q_OBJECT

public:
    enum class Cue { Right,
                     Wrong,
                     SectionDone,
                     Finished };

    Sounds(const QString& appDir, QObject* parent);

    // Off, nothing plays; a sound playing stops.
    void setEnabled(bool on);
    bool enabled() const { return on; }
    void play(Cue cue);
    // The effect of a cue, whose state a test reads.
    const QSoundEffect& effect(Cue cue) const { return effects[int(cue)]; }

private:
    const QString appDir;
    std::array<QSoundEffect, 4> effects;
    bool on = false;
};
