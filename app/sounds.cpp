// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sounds.h"

#include <QUrl>

Sounds::Sounds(const QString& appDir_, QObject* parent)
    : QObject(parent), appDir(appDir_)
{
}

void Sounds::setEnabled(bool enabled)
{
    on = enabled;
    // Loaded when first wanted: a player who never turns Sounds on never opens the audio device.
    if (on && effects[0].source().isEmpty()) {
        const std::array<const char*, 4> files = {"right.wav", "wrong.wav", "section.wav", "finish.wav"};
        for (std::size_t i = 0; i < files.size(); ++i)
            effects[i].setSource(QUrl::fromLocalFile(appDir + QStringLiteral("/sounds/") + QLatin1String(files[i])));
    }
    if (!on) {
        for (QSoundEffect& effect : effects)
            effect.stop();
    }
}

void Sounds::play(Cue cue)
{
    if (!on)
        return;
    // A cue that follows quickly replaces the one before.
    for (QSoundEffect& effect : effects)
        effect.stop();
    effects[int(cue)].play();
}
