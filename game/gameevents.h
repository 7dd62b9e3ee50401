// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// What the windows that follow the history listen to, instead of being called by name.
class GameEvents : public QObject {
    Q_OBJECT
public:
    // The one instance of the program.
    static GameEvents& instance();

signals:
    // A finished game or drill is in the history under this key.
    void gameStored(qint64 id);
};
