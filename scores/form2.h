// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QLineEdit;
class QPushButton;

// The names the name dialog answers with, kept by whoever plays the games.
struct PlayerNames {
    // The current player's among several, offered and kept by the close box; empty with one
    // player, whose close box keeps the name last confirmed.
    QString current;
    QString lastConfirmed;
};

// The name entry dialog of a qualifying time. It offers the current player's name, selected;
// Ok keeps the typed name, the close box the current player's.
class Form2 : public QDialog {
    Q_OBJECT

public:
    Form2(QWidget* owner, const QString& appDir, const PlayerNames& names);

    // The name the game is stored under: the typed one after Ok, else what the close box keeps.
    QString enteredName() const { return entered; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Command1_Click();
    void retranslate();

    const PlayerNames names;
    QString entered;
    QPixmap background;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
};
