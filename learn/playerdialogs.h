// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learn/players.h"

#include <QDialog>
#include <functional>
#include <optional>

class QDialogButtonBox;
class QFontMetrics;
class QLabel;
class QLineEdit;

// Asks for a player's name; OK is the default button, so Enter confirms. A name the check
// refuses is said so in the dialog, which stays open.
class PlayerNameDialog : public QDialog {
    Q_OBJECT
public:
    using Check = std::function<Players::NameCheck(const QString&)>;
    PlayerNameDialog(const QString& title, const QString& name, Check check, QWidget* parent);

    void accept() override;

private:
    Check check;
    QLineEdit* nameEdit = nullptr;
    QLabel* problem = nullptr;
};

namespace PlayerDialogs {
// A name as short as a menu item or a question shows it, elided at its end where long, with
// every "&" shown as typed.
QString menuText(const QString& name, const QFontMetrics& metrics);
QString elided(const QString& name, const QFontMetrics& metrics);

// New Player: the key of the player added, or none if cancelled.
std::optional<qint64> newPlayer(GameStore& store, QWidget* parent);
// Rename Player: whether the player was renamed.
bool renamePlayer(GameStore& store, const Players::Player& player, QWidget* parent);
// Remove Player, after asking: whether the player was removed. The last player is not; the
// player is told so.
bool removePlayer(GameStore& store, const Players::Player& player, QWidget* parent);
// Says that the game just finished by the player is kept in no history, since the player was
// removed in another copy of the program; the game goes on.
void tellPlayerRemovedElsewhere(const QString& name, QWidget* parent);
}
