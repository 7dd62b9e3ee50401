// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"

#include "app/accessoptions.h"
#include "app/biblemenu.h"
#include "app/board.h"
#include "app/callsmenu.h"
#include "app/duedrills.h"
#include "app/frmsplash.h"
#include "app/gamepause.h"
#include "app/howtoplay.h"
#include "app/languagemenu.h"
#include "app/learnactions.h"
#include "app/playermenu.h"
#include "app/rememberedoptions.h"
#include "app/startupsplash.h"
#include "app/zoomactions.h"
#include "bookinfo/form3.h"
#include "classui/classmenu.h"
#include "game/biblesetting.h"
#include "game/language.h"
#include "game/sections.h"
#include "game/twips.h"
#include "learn/learnwindow.h"
#include "learn/players.h"
#include "learn/review.h"
#include "scores/clearscoreboard.h"
#include "scores/highscores.h"
#include "store/scorefile.h"
#include "store/sqlitestore.h"
#include "ui/pictures.h"
#include "ui/topwindow.h"

#include <QDateTime>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

Form1::Form1(const QString& appDir_)
    : appDir(appDir_), store(std::make_shared<SqliteStore>(scoreFile(appDir))), bible(LanguageMenu::playableBible(BibleSetting::stored())),
      catalogue(&Catalogue::of(bible, Language::instance().code()))
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(loadPicture(appDir, QStringLiteral("quillery.png"))));
    // The window's own font would reach the menu bar, which keeps the desktop's font; no text
    // of the window itself is drawn in it, so it is left unset.

    board = new Board(*catalogue, appDir, this);
    setCentralWidget(board);
    connect(board, &Board::bookClicked, this, &Form1::Command1_Click);

    session = new GameSession(store, *catalogue, this);
    // The Options speak and sound a round before its finish is handled here.
    createMenus();
    connect(session->clock(), &QTimer::timeout, this, &Form1::Timer1_Timer);
    // A game or drill is played from the keyboard too.
    connect(session, &GameSession::started, board, &Board::takeFocus);
    connect(session, &GameSession::finished, this, &Form1::finish);
    connect(session, &GameSession::stored, this, [this] { LearnWindow::tellStored(); classMenu->gameStored(session->playedBy().player); });
    connect(&Language::instance(), &Language::changed, this, &Form1::followLanguage);
    connect(bibleMenu, &BibleMenu::chosen, this, &Form1::mnuBible_Click);
    connect(playerMenu, &PlayerMenu::changed, this, &Form1::followPlayer);
    playerMenu->show(Players::atStart(scoreFile(appDir)));
}

template <typename Handler>
QAction* Form1::addItem(QMenu* menu, const QString& name, const char* caption, const QKeySequence& shortcut, Handler handler)
{
    QAction* item = captions.addItem(menu, name, caption, shortcut);
    connect(item, &QAction::triggered, this, handler);
    return item;
}

void Form1::createMenus()
{
    QMenu* mnugame = captions.addMenu(menuBar(), QStringLiteral("mnugame"), QT_TR_NOOP("&Game"));
    addItem(mnugame, QStringLiteral("mnustart"), QT_TR_NOOP("&Start"), Qt::Key_F2, &Form1::mnustart_Click);
    addItem(mnugame, QStringLiteral("mnurestart"), QT_TR_NOOP("&Reset"), Qt::Key_F3, &Form1::mnurestart_Click);
    addItem(mnugame, QStringLiteral("mnuExit"), QT_TR_NOOP("&Exit"), Qt::CTRL | Qt::Key_X, [this] { close(); });
    pause = new GamePause(mnugame, *session, *board);

    QMenu* mnuScores = captions.addMenu(menuBar(), QStringLiteral("mnuScores"), QT_TR_NOOP("&Scores"));
    addItem(mnuScores, QStringLiteral("mnushowscores"), QT_TR_NOOP("Show HighScores"), {}, &Form1::mnushowscores_Click);
    // Two separators, one below the other, both drawn.
    mnuScores->setSeparatorsCollapsible(false);
    mnuScores->addSeparator();
    mnuScores->addSeparator();
    addItem(mnuScores, QStringLiteral("mnuclearscoreboard"), QT_TR_NOOP("Clear Scoreboard"), {}, &Form1::mnuclearscoreboard_Click);

    QMenu* mnuOptions = captions.addMenu(menuBar(), QStringLiteral("mnuOptions"), QT_TR_NOOP("&Options"));
    // A checkable action switches its own mark each time it is chosen; nothing else changes.
    mnuBookInfo = captions.addItem(mnuOptions, QStringLiteral("mnuBookInfo"), QT_TR_NOOP("Show Book Info"));
    mnuBookInfo->setCheckable(true);
    mnuOptions->addSeparator();
    zoom = new ZoomActions(mnuOptions, board, this);
    // Off by default: a wrong click of the design makes no sign.
    mnuShowWrongClicks = captions.addItem(mnuOptions, QStringLiteral("mnuShowWrongClicks"), QT_TR_NOOP("Show Wrong Clicks"));
    RememberedOptions::bind(mnuShowWrongClicks, QStringLiteral("showWrongClicks"));
    access = new AccessOptions(appDir, *session, board, captions.addItem(mnuOptions, QStringLiteral("mnuSpeak"), QT_TR_NOOP("S&peak")),
                               captions.addItem(mnuOptions, QStringLiteral("mnuSounds"), QT_TR_NOOP("Soun&ds")),
                               captions.addItem(mnuOptions, QStringLiteral("mnuHighContrast"), QT_TR_NOOP("&High Contrast")), this);
    languageMenu = new LanguageMenu(mnuOptions, this, [this](const QString& code) { return !Catalogue::offers(bible, code) && session->playing(); });
    bibleMenu = new BibleMenu(mnuOptions, bible, this);

    QMenu* mnuLearn = captions.addMenu(menuBar(), QStringLiteral("mnuLearn"), QT_TR_NOOP("&Learn"));
    learn = new LearnActions(
        appDir, store, [this] { return scope(); }, this);
    connect(learn, &LearnActions::practiseSection, this, [this](int section) { practiseFromWindow(Round::Kind::SectionDrill, catalogue->drillOfSection(section)); });
    connect(learn, &LearnActions::practiseRun, this, [this](const Practice::Range& run) { practiseFromWindow(Round::Kind::SectionDrill, run); });
    due = new DueDrills(store, this);
    connect(due, &DueDrills::play, this, [this](const Practice::Range& run) { startDrill(Round::Kind::SectionDrill, run); });
    addItem(mnuLearn, QStringLiteral("mnuReviewLastGame"), QT_TR_NOOP("&Review Last Game"), Qt::CTRL | Qt::Key_R, [this] { learn->mnuReviewLastGame_Click(); });
    addItem(mnuLearn, QStringLiteral("mnuReviewHistory"), QT_TR_NOOP("Review &History..."), {}, [this] { learn->mnuReviewHistory_Click(); });
    mnuLearn->addSeparator();
    QMenu* mnuPractise = captions.addMenu(mnuLearn, QStringLiteral("mnuPractise"), QT_TR_NOOP("Practise &Section"));
    for (int section = 0; section < Sections::count; ++section)
        connect(captions.addItem(mnuPractise, QStringLiteral("mnuPractiseSection(%1)").arg(section), [section] { return Sections::name(section); }), &QAction::triggered, this, [this, section] { mnuPractiseSection_Click(section); });
    addItem(mnuLearn, QStringLiteral("mnuPractiseDue"), QT_TR_NOOP("Practise What Is &Due"), Qt::CTRL | Qt::Key_D, [this] { due->choose(scope()); });
    addItem(mnuLearn, QStringLiteral("mnuPractiseWeakSpots"), QT_TR_NOOP("Practise My &Weak Spots"), {}, [this] { if (const auto weak = learn->weakSpots(*catalogue)) startDrill(Round::Kind::WeakSpotDrill, *weak); });
    addItem(mnuLearn, QStringLiteral("mnuProgress"), QT_TR_NOOP("&Progress"), {}, [this] { learn->mnuProgress_Click(); });
    calls = new CallsMenu(mnuLearn, store, *board, *session, *access, *pause, *learn, [this] { mnurestart_Click(); });
    playerMenu = new PlayerMenu(mnuLearn, store, *session, this);
    addItem(mnuLearn, QStringLiteral("mnuAllPlayers"), QT_TR_NOOP("All Pla&yers..."), {}, [this] { learn->mnuAllPlayers_Click(); });
    classMenu = new ClassMenu(mnuLearn, appDir, this);

    QMenu* mnuHelp = captions.addMenu(menuBar(), QStringLiteral("mnuHelp"), QT_TR_NOOP("&Help"));
    addItem(mnuHelp, QStringLiteral("mnuAbout"), QT_TR_NOOP("About"), {}, &Form1::mnuAbout_Click);
    mnuHelp->addSeparator();
    addItem(mnuHelp, QStringLiteral("mnuHowToPlay"), QT_TR_NOOP("&How to Play"), QKeySequence::HelpContents, &Form1::mnuHowToPlay_Click);
}

void Form1::followLanguage(const QString& code)
{
    bibleMenu->enableFor(code);
    if (!Catalogue::offers(bible, code)) {
        bibleMenu->check(Bible::Protestant);
        changeBible(Bible::Protestant);
        return;
    }
    // The same books under their names in the new language; a game being played goes on.
    catalogue = &Catalogue::of(bible, code);
    board->rename(*catalogue);
    showTitle();
}

void Form1::showTitle()
{
    const QString drill = practising ? catalogue->rangeName(*practising) : QString();
    setWindowTitle(Players::windowTitle(playerMenu->players(), playerMenu->current(), drill));
}

void Form1::mnuBible_Click(Bible chosen)
{
    if (chosen != bible && bibleMenu->mayChange(bible, session->playing(), this))
        changeBible(chosen);
}

void Form1::changeBible(Bible chosen)
{
    mnurestart_Click();
    bible = chosen;
    BibleSetting::store(bible);
    catalogue = &Catalogue::of(bible, Language::instance().code());
    HowToPlay::followBible(bible);
    session->setCatalogue(*catalogue);
    // An open score window lists the old order's table; Show HighScores must not bring it back.
    HighScores::closeWindow();
    board->rebuild(*catalogue);
    zoom->refit();
    LearnWindow::tellScope(scope());
}

void Form1::Form_Load()
{
    StartupSplash::hold(appDir, [this] { prepareWindow(); });
    board->build();
    zoom->applyRememberedWhenShown(windowHandle());
}

void Form1::prepareWindow()
{
    // The client area of the restored window; the board keeps its place whatever the size.
    const QPoint designPosition = Twips::point(165, 450);
    const QSize clientSize = Twips::size(4680, 3195);
    resize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
    move(designPosition);
    // The native window exists from now on; showing the board only has to map it.
    winId();
}

void Form1::mnustart_Click()
{
    if (session->active() || calls->running())
        mnurestart_Click();
    mnuBookInfo->setChecked(false);
    GameSession::seed();
    board->shuffle();
    session->start(Round::Kind::WholeGame, catalogue->whole(), scope());
}

void Form1::startDrill(Round::Kind kind, const Practice::Range& range)
{
    if (session->playing() && QMessageBox::question(this, tr("Quillery"), tr("A game is being played. Start the practice and reset the board?")) != QMessageBox::Yes)
        return;
    if (session->active())
        mnurestart_Click();
    mnuBookInfo->setChecked(false);
    GameSession::seed();
    board->layOutDrill(range);
    practising = range;
    showTitle();
    session->start(kind, range, scope());
}

void Form1::mnurestart_Click()
{
    due->clear();
    practising.reset();
    showTitle();
    session->reset();
    board->layOutStartGrid();
}

void Form1::mnushowscores_Click()
{
    HighScores::showWindow(appDir, bible);
}

void Form1::mnuclearscoreboard_Click()
{
    clearScoreboard(appDir, this, bible);
}

void Form1::mnuAbout_Click()
{
    frmSplash::showWindow(appDir);
}

void Form1::mnuHowToPlay_Click()
{
    HowToPlay::showWindow(appDir, bible);
}

void Form1::mnuPractiseSection_Click(int section)
{
    // From the book before the section, so that the step into it is practised too.
    startDrill(Round::Kind::SectionDrill, catalogue->drillOfSection(section));
}

void Form1::practiseFromWindow(Round::Kind kind, const Practice::Range& range)
{
    startDrill(kind, range);
    TopWindow::bringToFront(this);
}

void Form1::Command1_Click(int Index)
{
    if (mnuBookInfo->isChecked() && !calls->running()) {
        Form3::showBook(appDir, bible, Index);
        return;
    }
    // The last book's answer has finished the game, name dialog and all, before it slides.
    switch (session->click(Index)) {
    case Round::Answer::Finished:
        board->slide(Index);
        due->runFinished();
        break;
    case Round::Answer::Correct:
        board->slide(Index);
        break;
    case Round::Answer::Wrong:
        if (mnuShowWrongClicks->isChecked())
            board->flashWrong(Index);
        break;
    case Round::Answer::Ignored:
        break;
    }
}

void Form1::finish(float seconds)
{
    // The date it is stored under is the finish's, however long the name dialog stays open.
    const QDateTime finished = QDateTime::currentDateTime();
    // The board shows the time that is stored, not the last tick's.
    board->showTime(seconds);
    if (session->kind() != Round::Kind::WholeGame) {
        // A drill is never ranked: it ends in its review, a drill of what is due after its last run.
        practising.reset();
        showTitle();
        if (const std::optional<qint64> stored = session->store(finished); stored && !due->runsWaiting())
            Review::showGame(appDir, store, session->playedBy(), *stored);
        return;
    }
    // A finished game is always ranked, and before anything else is stored: a look at the
    // scores during the game, a score window still open from it, or a history that cannot be
    // written must not cost the player the time.
    HighScores::showFinished(appDir, bible, seconds, session->names());
    session->store(finished);
}

void Form1::Timer1_Timer()
{
    board->showTime(session->tick());
}

void Form1::followPlayer()
{
    // With one player the name dialog stays the design's: empty, and its close box keeps the
    // name last confirmed. Only among several players is a remembered name someone else's.
    session->names().current = playerMenu->players().size() > 1 ? playerMenu->current().name : QString();
    classMenu->setPlayer(playerMenu->current().id);
    showTitle();
    LearnWindow::tellScope(scope());
}

History::Scope Form1::scope() const
{
    return {playerMenu->current().id, bible};
}
