// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/menucaptions.h"
#include "game/bible.h"

#include <QObject>
#include <functional>

class QActionGroup;
class QMenu;
class QWidget;

// Options > Language: each language named in itself, the current one checked. A language
// that would reset a game being played asks first.
class LanguageMenu : public QObject {
    Q_OBJECT

public:
    // Whether choosing the language resets the game being played.
    using ResetsGame = std::function<bool(const QString& code)>;
    LanguageMenu(QMenu* options, QWidget* window, ResetsGame resetsGame);

    // The stored order where the current language offers it, else the Protestant.
    static Bible playableBible(Bible stored);

    void mnuLanguage_Click(const QString& code);

private:
    void check(const QString& code);

    MenuCaptions captions{"LanguageMenu"};
    QWidget* window;
    ResetsGame resetsGame;
    QActionGroup* mnuLanguage = nullptr;
};
