// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/practice.h"
#include "learn/gamerecord.h"
#include "learn/history.h"

#include <QList>
#include <QMainWindow>

class BookButton;
class QAction;
class QLabel;
class QTimer;

// The main window: the board of 66 book buttons, the clock label and the menu.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(const QString& appDir);

    // Start-up: the splash window for at least a second, then the board. Runs before the
    // window is first shown.
    void Form_Load();

public slots:
    void mnustart_Click();
    void mnurestart_Click();
    void mnuExit_Click();
    void mnushowscores_Click();
    void mnuclearscoreboard_Click();
    void mnuAbout_Click();
    void mnuZoomIn_Click();
    void mnuZoomOut_Click();
    void mnuActualSize_Click();
    void mnuFitBoard_Click();
    void mnuReviewLastGame_Click();
    void mnuReviewHistory_Click();
    void mnuPractiseSection_Click(int section);
    void mnuPractiseWeakSpots_Click();
    void mnuProgress_Click();
    // The Progress window's button: the drill starts, and the board comes in front to play it.
    void practiseDueSection(int section);
    void Command1_Click(int Index);
    void Timer1_Timer();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createMenus();
    void prepareWindow();
    void buildBoard();
    void layOutStartGrid();
    void finish();
    void showTime();
    void slide(int n);
    void updateFocusOrder();
    void placeClockLabel();
    void setZoom(double scale);
    void startDrill(History::Kind kind, const Practice::Range& range);
    void beginPlay();

    const QString appDir;
    QWidget* board = nullptr;
    QList<BookButton*> Command1;
    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;

    QAction* mnustart = nullptr;
    QAction* mnurestart = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnushowscores = nullptr;
    QAction* mnuclearscoreboard = nullptr;
    QAction* mnuBookInfo = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuZoomIn = nullptr;
    QAction* mnuZoomOut = nullptr;
    QAction* mnuActualSize = nullptr;
    QAction* mnuFitBoard = nullptr;
    QAction* mnuReviewLastGame = nullptr;
    QAction* mnuReviewHistory = nullptr;
    QList<QAction*> mnuPractiseSection;
    QAction* mnuPractiseWeakSpots = nullptr;
    QAction* mnuProgress = nullptr;

    qint16 nextBook = 0;
    float startTime = 0;
    float stopTime = 0;
    double zoom = 1.0;  // pixels of the board per pixel of its design
    // The clicks of the game under way; the record dies with the board.
    GameRecord record;
    // What is being played: the whole board, or a drill of part of it.
    History::Kind kind = History::Kind::WholeGame;
    Practice::Range range;
};
