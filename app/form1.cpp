// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"

#include "app/biblemenu.h"
#include "app/board.h"
#include "app/frmsplash.h"
#include "app/gamesession.h"
#include "app/howtoplay.h"
#include "app/languagemenu.h"
#include "app/playermenu.h"
#include "app/startupsplash.h"
#include "app/zoomactions.h"
#include "bookinfo/form3.h"
#include "game/biblesetting.h"
#include "game/language.h"
#include "game/sections.h"
#include "game/twips.h"
#include "learn/allplayers.h"
#include "learn/players.h"
#include "learn/progress.h"
#include "learn/review.h"
#include "learn/reviewhistory.h"
#include "learn/weakspots.h"
#include "scores/clearscoreboard.h"
#include "scores/highscores.h"
#include "scores/scorefile.h"
#include "ui/pictures.h"
#include "ui/topwindow.h"

#include <QEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

Form1::Form1(const QString& appDir_)
    : appDir(appDir_), bible(LanguageMenu::playableBible(BibleSetting::stored())),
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

    session = new GameSession(appDir, *catalogue, this);
    connect(session->clock(), &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(session, &GameSession::finished, this, &Form1::finish);

    createMenus();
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
    addItem(mnugame, QStringLiteral("mnuExit"), QT_TR_NOOP("&Exit"), Qt::CTRL | Qt::Key_X, &Form1::mnuExit_Click);

    QMenu* mnuScores = captions.addMenu(menuBar(), QStringLiteral("mnuScores"), QT_TR_NOOP("&Scores"));
    addItem(mnuScores, QStringLiteral("mnushowscores"), QT_TR_NOOP("Show HighScores"), {}, &Form1::mnushowscores_Click);
    // Two separators, one below the other, both drawn.
    mnuScores->setSeparatorsCollapsible(false);
    mnuScores->addSeparator();
    mnuScores->addSeparator();
    addItem(mnuScores, QStringLiteral("mnuclearscoreboard"), QT_TR_NOOP("Clear Scoreboard"), {}, &Form1::mnuclearscoreboard_Click);

    QMenu* mnuOptions = captions.addMenu(menuBar(), QStringLiteral("mnuOptions"), QT_TR_NOOP("Options"));
    // A checkable action switches its own mark each time it is chosen; nothing else changes.
    mnuBookInfo = captions.addItem(mnuOptions, QStringLiteral("mnuBookInfo"), QT_TR_NOOP("Show Book Info"));
    mnuBookInfo->setCheckable(true);
    mnuOptions->addSeparator();
    zoom = new ZoomActions(mnuOptions, board, this);
    // Off by default: a wrong click of the design makes no sign.
    mnuShowWrongClicks = captions.addItem(mnuOptions, QStringLiteral("mnuShowWrongClicks"), QT_TR_NOOP("Show Wrong Clicks"));
    mnuShowWrongClicks->setCheckable(true);
    languageMenu = new LanguageMenu(mnuOptions, this, [this](const QString& code) { return !Catalogue::offers(bible, code) && session->playing(); });
    bibleMenu = new BibleMenu(mnuOptions, bible, this);

    QMenu* mnuLearn = captions.addMenu(menuBar(), QStringLiteral("mnuLearn"), QT_TR_NOOP("&Learn"));
    addItem(mnuLearn, QStringLiteral("mnuReviewLastGame"), QT_TR_NOOP("&Review Last Game"), Qt::CTRL | Qt::Key_R, &Form1::mnuReviewLastGame_Click);
    addItem(mnuLearn, QStringLiteral("mnuReviewHistory"), QT_TR_NOOP("Review &History..."), {}, &Form1::mnuReviewHistory_Click);
    mnuLearn->addSeparator();
    QMenu* mnuPractise = captions.addMenu(mnuLearn, QStringLiteral("mnuPractise"), QT_TR_NOOP("Practise &Section"));
    for (int section = 0; section < Sections::count; ++section) {
        mnuPractiseSection.append(mnuPractise->addAction(Sections::name(section), this, [this, section] { mnuPractiseSection_Click(section); }));
        mnuPractiseSection.last()->setObjectName(QStringLiteral("mnuPractiseSection(%1)").arg(section));
    }
    addItem(mnuLearn, QStringLiteral("mnuPractiseWeakSpots"), QT_TR_NOOP("Practise My &Weak Spots"), {}, &Form1::mnuPractiseWeakSpots_Click);
    addItem(mnuLearn, QStringLiteral("mnuProgress"), QT_TR_NOOP("&Progress"), {}, &Form1::mnuProgress_Click);
    playerMenu = new PlayerMenu(mnuLearn, appDir, this);
    addItem(mnuLearn, QStringLiteral("mnuAllPlayers"), QT_TR_NOOP("All Pla&yers..."), {}, &Form1::mnuAllPlayers_Click);

    QMenu* mnuHelp = captions.addMenu(menuBar(), QStringLiteral("mnuHelp"), QT_TR_NOOP("Help"));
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

void Form1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void Form1::retranslate()
{
    captions.retranslate();
    zoom->retranslate();
    languageMenu->retranslate();
    bibleMenu->retranslate();
    playerMenu->retranslate();
    for (int section = 0; section < Sections::count; ++section)
        mnuPractiseSection[section]->setText(Sections::name(section));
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
    showScopeInLearnWindows();
}

void Form1::Form_Load()
{
    StartupSplash::hold(appDir, [this] { prepareWindow(); });
    board->build();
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
    if (session->active())
        mnurestart_Click();
    mnuBookInfo->setChecked(false);
    GameSession::seed();
    board->shuffle();
    beginPlay(Round::Kind::WholeGame, catalogue->whole());
}

// The last steps of Start, which a drill shares: the keyboard on the board, and a new round.
void Form1::beginPlay(Round::Kind kind, const Practice::Range& range)
{
    board->takeFocus();
    session->start(kind, range, scope());
}

void Form1::startDrill(Round::Kind kind, const Practice::Range& range)
{
    if (session->active())
        mnurestart_Click();
    mnuBookInfo->setChecked(false);
    GameSession::seed();
    board->layOutDrill(range);
    practising = range;
    showTitle();
    beginPlay(kind, range);
}

void Form1::mnurestart_Click()
{
    practising.reset();
    showTitle();
    session->reset();
    board->layOutStartGrid();
}

void Form1::mnuExit_Click()
{
    close();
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

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The central widget has its new size by now: the window's layout handles the event first.
    zoom->refit();
}

void Form1::mnuReviewLastGame_Click()
{
    Review::showLatest(appDir, scope());
}

void Form1::mnuReviewHistory_Click()
{
    ReviewHistory::showDialog(appDir, scope(), this);
}

void Form1::mnuPractiseSection_Click(int section)
{
    startDrill(Round::Kind::SectionDrill, catalogue->ofSection(section));
}

void Form1::mnuPractiseWeakSpots_Click()
{
    const std::optional<Practice::Range> weak =
        WeakSpots::range(History::recentClicks(scoreFile(appDir), scope(), 20), *catalogue);
    if (!weak) {
        QMessageBox::information(this, tr("Quillery"),
                                 tr("Your weak spots are found in the games you finish. Finish a game or a "
                                    "drill first, then practise them."));
        return;
    }
    startDrill(Round::Kind::WeakSpotDrill, *weak);
}

void Form1::mnuProgress_Click()
{
    Progress* window = Progress::showWindow(appDir, scope());
    connect(window, &Progress::practiseSection, this, &Form1::practiseDueSection, Qt::UniqueConnection);
}

void Form1::practiseDueSection(int section)
{
    mnuPractiseSection_Click(section);
    TopWindow::bringToFront(this);
}

void Form1::Command1_Click(int Index)
{
    if (mnuBookInfo->isChecked()) {
        Form3::showBook(appDir, bible, Index);
        return;
    }
    // The last book's answer has finished the game, name dialog and all, before it slides.
    switch (session->click(Index)) {
    case Round::Answer::Finished:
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
        const qint64 stored = session->store(finished);
        // A drill is never ranked: it ends in its review.
        practising.reset();
        showTitle();
        Review::showGame(appDir, session->playedBy(), stored);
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
    showTitle();
    showScopeInLearnWindows();
}

History::Scope Form1::scope() const
{
    return {playerMenu->current().id, bible};
}

void Form1::showScopeInLearnWindows()
{
    if (Progress* progress = Progress::shownWindow())
        progress->setScope(scope());
    if (Review* review = Review::shownWindow())
        review->followScope(scope());
}

void Form1::mnuAllPlayers_Click()
{
    AllPlayers::showWindow(appDir, scope().bible);
}
