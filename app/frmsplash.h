// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QWidget>

class QLabel;

// "shown" when the start-up splash is on the screen, "hidden" when it goes; off unless enabled.
Q_DECLARE_LOGGING_CATEGORY(splashLog)

// The splash window shown at start-up, which is also the About window.
class frmSplash : public QWidget {
    Q_OBJECT

public:
    // Shows the one splash window: created and centred when closed, else brought to the front.
    static frmSplash* showWindow(const QString& appDir);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmSplash(const QString& appDir);

    void Form_KeyPress(int KeyAscii);
    void Picture1_Click();

    QLabel* Picture1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
};
