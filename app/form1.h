// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/gamesession.h"
#include "app/menucaptions.h"
#include "game/bible.h"
#include "game/catalogue.h"
#include "game/practice.h"
#include "game/round.h"
#include "store/gamestore.h"

#include <QKeySequence>
#include <QMainWindow>
#include <memory>
#include <optional>

class AccessOptions;
class BibleMenu;
class Board;
class CallsMenu;
class ClassMenu;
class DueDrills;
class GamePause;
class LanguageMenu;
class LearnActions;
class PlayerMenu;
class QAction;
class QMenu;
class ZoomActions;

// The main window: the menus, and the routing between the board, the game session and the
// windows that show its results.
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
    // The game played on the board.
    const GameSession& game() const { return *session; }
    // Learn > Calls and its rounds on the board.
    CallsMenu& callsMenu() const { return *calls; }

public slots:
    void mnustart_Click();
    void mnurestart_Click();
    void mnushowscores_Click();
    void mnuclearscoreboard_Click();
    void mnuAbout_Click();
    void mnuHowToPlay_Click();
    void mnuPractiseSection_Click(int section);
    // Another order: asks first while a game is played, then resets the board to its books.
    void mnuBible_Click(Bible chosen);
    void Command1_Click(int Index);
    void Timer1_Timer();

private:
    void createMenus();
    // An item of the menus kept here, connected to its handler.
    template <typename Handler>
    QAction* addItem(QMenu* menu, const QString& name, const char* caption, const QKeySequence& shortcut, Handler handler);
    // The board's names in the new language, and the orders it offers enabled; an order it
    // does not offer gives way to its Protestant Bible.
    void followLanguage(const QString& code);
    // Resets the board to the books of another order, named in the current language.
    void changeBible(Bible chosen);
    void showTitle();
    void prepareWindow();
    void finish(float seconds);
    void startDrill(Round::Kind kind, const Practice::Range& range);
    // A drill asked for from another window: it starts, and the board comes in front to play it.
    void practiseFromWindow(Round::Kind kind, const Practice::Range& range);
    // Another player or other players: the title, the name dialog's name and the Learn windows.
    void followPlayer();
    // Whose games the Learn windows show and a new game is stored under.
    History::Scope scope() const;

    const QString appDir;
    // Where the players and their games are kept; windows opened from here share it.
    const std::shared_ptr<GameStore> store;
    Bible bible;
    const Catalogue* catalogue;
    Board* board = nullptr;
    GameSession* session = nullptr;
    MenuCaptions captions{"Form1"};
    ZoomActions* zoom = nullptr;
    LanguageMenu* languageMenu = nullptr;
    BibleMenu* bibleMenu = nullptr;
    PlayerMenu* playerMenu = nullptr;
    LearnActions* learn = nullptr;
    DueDrills* due = nullptr;
    ClassMenu* classMenu = nullptr;
    GamePause* pause = nullptr;
    AccessOptions* access = nullptr;
    CallsMenu* calls = nullptr;

    QAction* mnuBookInfo = nullptr;
    QAction* mnuShowWrongClicks = nullptr;
    // The drill being played, which the window's title names.
    std::optional<Practice::Range> practising;
};
