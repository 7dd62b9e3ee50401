// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/catalogue.h"
#include "game/practice.h"
#include "game/round.h"
#include "learn/history.h"
#include "learn/players.h"

#include <QDateTime>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>

class Board;
class QAction;
class QActionGroup;
class QMenu;
class QTimer;

// The main window: the menus, and the routing between the board, the round being played and
// the windows that show its results.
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
    void mnuHowToPlay_Click();
    void mnuZoomIn_Click();
    void mnuZoomOut_Click();
    void mnuActualSize_Click();
    void mnuFitBoard_Click();
    void mnuReviewLastGame_Click();
    void mnuReviewHistory_Click();
    void mnuPractiseSection_Click(int section);
    void mnuPractiseWeakSpots_Click();
    void mnuProgress_Click();
    void mnuPlayer_Click(qint64 id);
    void mnuNewPlayer_Click();
    void mnuRenamePlayer_Click();
    void mnuRemovePlayer_Click();
    void mnuAllPlayers_Click();
    // The Progress window's button: the drill starts, and the board comes in front to play it.
    void practiseDueSection(int section);
    void Command1_Click(int Index);
    void Timer1_Timer();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void createMenus();
    // A menu item that carries its object name; with a handler, connected to it.
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut = {});
    template <typename Handler>
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& shortcut, Handler handler);
    // The board at a scale, and Zoom In enabled as far as the whole board fits.
    void zoomTo(double scale);
    void prepareWindow();
    void finish();
    // The finished round in the history, under the date of its finish; gives its key.
    qint64 storeInHistory(const QDateTime& finished);
    void startDrill(Round::Kind kind, const Practice::Range& range);
    void beginPlay(Round::Kind kind, const Practice::Range& range);

    // The players' part of the Learn menu.
    void createPlayerMenu(QMenu* mnuLearn);
    // The players as the file holds them, the current one as remembered, and what shows them:
    // the Player items, the title, the name dialog's name and an open Progress.
    void loadPlayers();
    void showPlayers(const QList<Players::Player>& found);
    void showTitle();
    // Whose games the Learn windows show and a new game is stored under.
    History::Scope scope() const;

    const QString appDir;
    const Catalogue& catalogue = Catalogue::designed();
    Board* board = nullptr;
    QTimer* Timer1 = nullptr;

    QAction* mnustart = nullptr;
    QAction* mnurestart = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnushowscores = nullptr;
    QAction* mnuclearscoreboard = nullptr;
    QAction* mnuBookInfo = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuHowToPlay = nullptr;
    QAction* mnuZoomIn = nullptr;
    QAction* mnuZoomOut = nullptr;
    QAction* mnuActualSize = nullptr;
    QAction* mnuFitBoard = nullptr;
    QAction* mnuShowWrongClicks = nullptr;
    QAction* mnuReviewLastGame = nullptr;
    QAction* mnuReviewHistory = nullptr;
    QList<QAction*> mnuPractiseSection;
    QAction* mnuPractiseWeakSpots = nullptr;
    QAction* mnuProgress = nullptr;
    QMenu* mnuPlayer = nullptr;
    QActionGroup* mnuPlayers = nullptr;
    QAction* mnuRenamePlayer = nullptr;
    QAction* mnuRemovePlayer = nullptr;
    QAction* mnuAllPlayers = nullptr;

    QList<Players::Player> players;
    Players::Player currentPlayer;
    // The drill's books while one runs, for the title.
    QString practising;
    // Whose round is played: a game is stored under the player current at its start.
    History::Scope playedBy{History::firstPlayer, Bible::Protestant};

    // What is being played: the whole board, or a drill of part of it; it dies with the board.
    Round round{catalogue};
};
