// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// Help > How to Play: how a game goes, in plain words, with the books it names as links that
// open their texts. One window at a time; asked for again, it comes to the front.
class HowToPlay : public QWidget {
    Q_OBJECT
public:
    static HowToPlay* showWindow(const QString& appDir);

    explicit HowToPlay(const QString& appDir);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The words are built anew in the current language, replacing those shown before.
    void retranslate();

    const QString appDir;
    QWidget* content = nullptr;
};
