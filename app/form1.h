// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/bible.h"
#include "game/catalogue.h"
#include "game/practice.h"
#include "game/round.h"
#include "learn/history.h"
#include "learn/players.h"
#include "scores/form2.h"

#include <QDateTime>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <optional>
#include <utility>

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

    // The order being learnt, chosen under Options > Bible, and its catalogue of books.
    Bible currentBible() const { return bible; }
    const Catalogue& currentCatalogue() const { return *catalogue; }
    // From Start until Reset, also after the finish.
    bool gameActive() const { return active; }
    // Seconds of the running or finished game.
    float elapsedTime() const { return seconds; }
    const PlayerNames& playerNames() const { return names; }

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
    // Another order: asks first while a game is played, then resets the board to its books.
    void mnuBible_Click(Bible chosen);
    // The Progress window's button: the drill starts, and the board comes in front to play it.
    void practiseDueSection(int section);
    void Command1_Click(int Index);
    void Timer1_Timer();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createMenus();
    // A menu or menu item that carries its object name and its caption in the current language;
    // an item with a handler is connected to it.
    template <typename Owner>
    QMenu* addMenu(Owner* owner, const QString& name, const char* title);
    QAction* addItem(QMenu* menu, const QString& name, const char* caption, const QKeySequence& shortcut = {});
    void createBibleMenu(QMenu* mnuOptions);
    template <typename Handler>
    QAction* addItem(QMenu* menu, const QString& name, const char* caption, const QKeySequence& shortcut, Handler handler);
    // Options > Language: each language named in itself; the current one is checked.
    void createLanguageMenu(QMenu* options);
    void checkLanguage(const QString& code);
    // A language chosen in the menu; asks first where it would reset a game being played.
    void mnuLanguage_Click(const QString& code);
    // The board's names in the new language, and the orders it offers enabled; an order it
    // does not offer gives way to its Protestant Bible.
    void followLanguage(const QString& code);
    // The stored order where the current language offers it, else the Protestant.
    static Bible playableBible(Bible stored);
    // Resets the board to the books of another order, named in the current language.
    void changeBible(Bible chosen);
    // Every caption and title again, in the language now installed.
    void retranslate();
    void showTitle();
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
    // Open Learn windows show the games of the player and the Bible now chosen.
    void showScopeInLearnWindows();
    // Whose games the Learn windows show and a new game is stored under.
    History::Scope scope() const;

    const QString appDir;
    Bible bible;
    const Catalogue* catalogue;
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
    QActionGroup* mnuLanguage = nullptr;
    // The items whose captions the translations give, with their English source texts.
    QList<std::pair<QAction*, const char*>> translatedCaptions;
    // The drill being played, which the window's title names.
    std::optional<Practice::Range> practising;
    QList<QAction*> mnuBible;  // by the Bible's value
    QMenu* mnuPlayer = nullptr;
    QActionGroup* mnuPlayers = nullptr;
    QAction* mnuRenamePlayer = nullptr;
    QAction* mnuRemovePlayer = nullptr;
    QAction* mnuAllPlayers = nullptr;

    bool active = false;
    float seconds = 0;
    PlayerNames names;

    QList<Players::Player> players;
    Players::Player currentPlayer;
    // Whose round is played: a game is stored under the player current at its start.
    History::Scope playedBy{History::firstPlayer, Bible::Protestant};

    // What is being played: the whole board, or a drill of part of it; it dies with the board.
    Round round{*catalogue};
};
