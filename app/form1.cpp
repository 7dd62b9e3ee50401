// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"

#include "app/board.h"
#include "app/frmsplash.h"
#include "app/howtoplay.h"
#include "bookinfo/form3.h"
#include "game/biblesetting.h"
#include "game/clock.h"
#include "game/gameevents.h"
#include "game/language.h"
#include "game/practice.h"
#include "game/randomsource.h"
#include "game/sections.h"
#include "game/twips.h"
#include "game/zoom.h"
#include "learn/history.h"
#include "learn/playerdialogs.h"
#include "learn/players.h"
#include "learn/allplayers.h"
#include "learn/progress.h"
#include "learn/review.h"
#include "learn/reviewhistory.h"
#include "learn/weakspots.h"
#include "scores/clearscoreboard.h"
#include "scores/highscores.h"
#include "scores/scoretable.h"
#include "ui/pictures.h"
#include "ui/topwindow.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QWindow>
#include <array>
#include <utility>

Form1::Form1(const QString& appDir_)
    : appDir(appDir_), bible(playableBible(BibleSetting::stored())),
      catalogue(&Catalogue::of(bible, Language::instance().code()))
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    showTitle();
    setWindowIcon(QIcon(loadPicture(appDir, QStringLiteral("quillery.png"))));
    // The window's own font would reach the menu bar, which keeps the desktop's font; no text
    // of the window itself is drawn in it, so it is left unset.

    board = new Board(*catalogue, appDir, this);
    setCentralWidget(board);
    connect(board, &Board::bookClicked, this, &Form1::Command1_Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);

    createMenus();
    showPlayers(Players::atStart(scoreFile(appDir)));
}

template <typename Owner>
QMenu* Form1::addMenu(Owner* owner, const QString& name, const char* title)
{
    QMenu* menu = owner->addMenu(tr(title));
    menu->setObjectName(name);
    translatedCaptions.append({menu->menuAction(), title});
    return menu;
}

QAction* Form1::addItem(QMenu* menu, const QString& name, const char* caption, const QKeySequence& shortcut)
{
    QAction* item = menu->addAction(tr(caption), shortcut);
    item->setObjectName(name);
    translatedCaptions.append({item, caption});
    return item;
}

template <typename Handler>
QAction* Form1::addItem(QMenu* menu, const QString& name, const char* caption, const QKeySequence& shortcut, Handler handler)
{
    QAction* item = addItem(menu, name, caption, shortcut);
    connect(item, &QAction::triggered, this, handler);
    return item;
}

void Form1::createMenus()
{
    QMenu* mnugame = addMenu(menuBar(), QStringLiteral("mnugame"), QT_TR_NOOP("&Game"));
    mnustart = addItem(mnugame, QStringLiteral("mnustart"), QT_TR_NOOP("&Start"), Qt::Key_F2, &Form1::mnustart_Click);
    mnurestart = addItem(mnugame, QStringLiteral("mnurestart"), QT_TR_NOOP("&Reset"), Qt::Key_F3, &Form1::mnurestart_Click);
    mnuExit = addItem(mnugame, QStringLiteral("mnuExit"), QT_TR_NOOP("&Exit"), Qt::CTRL | Qt::Key_X, &Form1::mnuExit_Click);

    QMenu* mnuScores = addMenu(menuBar(), QStringLiteral("mnuScores"), QT_TR_NOOP("&Scores"));
    mnushowscores = addItem(mnuScores, QStringLiteral("mnushowscores"), QT_TR_NOOP("Show HighScores"), {}, &Form1::mnushowscores_Click);
    // Two separators, one below the other, both drawn.
    mnuScores->setSeparatorsCollapsible(false);
    mnuScores->addSeparator();
    mnuScores->addSeparator();
    mnuclearscoreboard = addItem(mnuScores, QStringLiteral("mnuclearscoreboard"), QT_TR_NOOP("Clear Scoreboard"), {}, &Form1::mnuclearscoreboard_Click);

    QMenu* mnuOptions = addMenu(menuBar(), QStringLiteral("mnuOptions"), QT_TR_NOOP("Options"));
    // A checkable action switches its own mark each time it is chosen; nothing else changes.
    mnuBookInfo = addItem(mnuOptions, QStringLiteral("mnuBookInfo"), QT_TR_NOOP("Show Book Info"));
    mnuBookInfo->setCheckable(true);
    mnuOptions->addSeparator();
    mnuZoomIn = addItem(mnuOptions, QStringLiteral("mnuZoomIn"), QT_TR_NOOP("Zoom &In"), QKeySequence::ZoomIn, &Form1::mnuZoomIn_Click);
    // Ctrl+= as well: on many keyboards the plus sign needs Shift.
    mnuZoomIn->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    mnuZoomOut = addItem(mnuOptions, QStringLiteral("mnuZoomOut"), QT_TR_NOOP("Zoom &Out"), QKeySequence::ZoomOut, &Form1::mnuZoomOut_Click);
    mnuActualSize = addItem(mnuOptions, QStringLiteral("mnuActualSize"), QT_TR_NOOP("&Actual Size"), Qt::CTRL | Qt::Key_0, &Form1::mnuActualSize_Click);
    mnuFitBoard = addItem(mnuOptions, QStringLiteral("mnuFitBoard"), QT_TR_NOOP("&Fit Board to Window"), {}, &Form1::mnuFitBoard_Click);
    mnuFitBoard->setCheckable(true);
    // Off by default: a wrong click of the design makes no sign.
    mnuShowWrongClicks = addItem(mnuOptions, QStringLiteral("mnuShowWrongClicks"), QT_TR_NOOP("Show Wrong Clicks"));
    mnuShowWrongClicks->setCheckable(true);
    createLanguageMenu(mnuOptions);
    createBibleMenu(mnuOptions);

    QMenu* mnuLearn = addMenu(menuBar(), QStringLiteral("mnuLearn"), QT_TR_NOOP("&Learn"));
    mnuReviewLastGame = addItem(mnuLearn, QStringLiteral("mnuReviewLastGame"), QT_TR_NOOP("&Review Last Game"), Qt::CTRL | Qt::Key_R, &Form1::mnuReviewLastGame_Click);
    mnuReviewHistory = addItem(mnuLearn, QStringLiteral("mnuReviewHistory"), QT_TR_NOOP("Review &History..."), {}, &Form1::mnuReviewHistory_Click);
    mnuLearn->addSeparator();
    QMenu* mnuPractise = addMenu(mnuLearn, QStringLiteral("mnuPractise"), QT_TR_NOOP("Practise &Section"));
    for (int section = 0; section < Sections::count; ++section) {
        QAction* item = mnuPractise->addAction(Sections::name(section));
        item->setObjectName(QStringLiteral("mnuPractiseSection(%1)").arg(section));
        connect(item, &QAction::triggered, this, [this, section] { mnuPractiseSection_Click(section); });
        mnuPractiseSection.append(item);
    }
    mnuPractiseWeakSpots = addItem(mnuLearn, QStringLiteral("mnuPractiseWeakSpots"), QT_TR_NOOP("Practise My &Weak Spots"), {}, &Form1::mnuPractiseWeakSpots_Click);
    mnuProgress = addItem(mnuLearn, QStringLiteral("mnuProgress"), QT_TR_NOOP("&Progress"), {}, &Form1::mnuProgress_Click);
    createPlayerMenu(mnuLearn);

    QMenu* mnuHelp = addMenu(menuBar(), QStringLiteral("mnuHelp"), QT_TR_NOOP("Help"));
    mnuAbout = addItem(mnuHelp, QStringLiteral("mnuAbout"), QT_TR_NOOP("About"), {}, &Form1::mnuAbout_Click);
    mnuHelp->addSeparator();
    mnuHowToPlay = addItem(mnuHelp, QStringLiteral("mnuHowToPlay"), QT_TR_NOOP("&How to Play"), QKeySequence::HelpContents, &Form1::mnuHowToPlay_Click);
}

void Form1::createLanguageMenu(QMenu* options)
{
    options->addSeparator();
    QMenu* languages = addMenu(options, QStringLiteral("mnuLanguage"), QT_TR_NOOP("&Language"));
    mnuLanguage = new QActionGroup(this);
    for (const Language::Offered& language : Language::offered()) {
        // Named in itself, so that a player who cannot read the current language finds his own.
        QAction* item = languages->addAction(language.nativeName);
        item->setObjectName(QStringLiteral("mnuLanguage(%1)").arg(language.code));
        item->setData(language.code);
        item->setCheckable(true);
        mnuLanguage->addAction(item);
        connect(item, &QAction::triggered, this, [this, code = language.code] { mnuLanguage_Click(code); });
    }
    checkLanguage(Language::instance().code());
    connect(&Language::instance(), &Language::changed, this, &Form1::followLanguage);
}

Bible Form1::playableBible(Bible stored)
{
    return Catalogue::offers(stored, Language::instance().code()) ? stored : Bible::Protestant;
}

void Form1::mnuLanguage_Click(const QString& code)
{
    // A language without the order being played puts its Protestant Bible on the board, which
    // resets a game: the player is asked first.
    if (!Catalogue::offers(bible, code) && round.playing()) {
        const auto answer = QMessageBox::question(this, tr("Quillery"),
                                                  tr("This language does not offer the Bible being played, so the board "
                                                     "changes to its Protestant Bible. A game is being played. Change the "
                                                     "language and reset the board?"));
        if (answer != QMessageBox::Yes) {
            checkLanguage(Language::instance().code());
            return;
        }
    }
    Language::instance().choose(code);
}

void Form1::followLanguage(const QString& code)
{
    checkLanguage(code);
    for (int order = 0; order < int(mnuBible.size()); ++order)
        mnuBible[order]->setEnabled(Catalogue::offers(Bible(order), code));
    if (!Catalogue::offers(bible, code)) {
        mnuBible[int(Bible::Protestant)]->setChecked(true);
        changeBible(Bible::Protestant);
        return;
    }
    // The same books under their names in the new language; a game being played goes on.
    catalogue = &Catalogue::of(bible, code);
    board->rename(*catalogue);
    showTitle();
}

void Form1::checkLanguage(const QString& code)
{
    for (QAction* item : mnuLanguage->actions())
        item->setChecked(item->data().toString() == code);
}

void Form1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void Form1::retranslate()
{
    for (const auto& [item, caption] : std::as_const(translatedCaptions))
        item->setText(tr(caption));
    for (int section = 0; section < Sections::count; ++section)
        mnuPractiseSection[section]->setText(Sections::name(section));
    showTitle();
}

void Form1::showTitle()
{
    setWindowTitle(Players::windowTitle(players, currentPlayer, practising ? catalogue->rangeName(*practising) : QString()));
}

void Form1::createBibleMenu(QMenu* mnuOptions)
{
    QMenu* menu = addMenu(mnuOptions, QStringLiteral("mnuBibleMenu"), QT_TR_NOOP("&Bible"));
    auto* group = new QActionGroup(menu);
    const std::array<std::pair<Bible, const char*>, 4> orders = {{
        {Bible::Protestant, QT_TR_NOOP("Protestant (66 books)")},
        {Bible::Luther, QT_TR_NOOP("Protestant, Luther's order (66 books)")},
        {Bible::Catholic, QT_TR_NOOP("Catholic (73 books)")},
        {Bible::Orthodox, QT_TR_NOOP("Orthodox (76 books)")},
    }};
    for (const auto& [order, caption] : orders) {
        QAction* item = addItem(menu, QStringLiteral("mnuBible(%1)").arg(int(order)), caption, {},
                                [this, order] { mnuBible_Click(order); });
        item->setCheckable(true);
        item->setChecked(order == bible);
        item->setEnabled(Catalogue::offers(order, Language::instance().code()));
        group->addAction(item);
        mnuBible.append(item);
    }
}

void Form1::mnuBible_Click(Bible chosen)
{
    if (chosen == bible)
        return;
    if (round.playing()) {
        const auto answer = QMessageBox::question(this, tr("Quillery"),
                                                  tr("A game is being played. Change the Bible and reset the board?"));
        if (answer != QMessageBox::Yes) {
            mnuBible[int(bible)]->setChecked(true);
            return;
        }
    }
    changeBible(chosen);
}

void Form1::changeBible(Bible chosen)
{
    mnurestart_Click();
    bible = chosen;
    BibleSetting::store(bible);
    catalogue = &Catalogue::of(bible, Language::instance().code());
    HowToPlay::followBible(bible);
    round = Round(*catalogue);
    // An open score window lists the old order's table; Show HighScores must not bring it back.
    HighScores::closeWindow();
    board->rebuild(*catalogue);
    zoomTo(mnuFitBoard->isChecked() ? board->fitScale() : board->refitScale());
    showScopeInLearnWindows();
}

void Form1::Form_Load()
{
    frmSplash* splash = frmSplash::showWindow(appDir);
    // Let the window reach the screen before the wait holds the thread; input stays queued
    // until the splash is gone.
    const QDeadlineTimer exposeDeadline(2000);
    while (!(splash->windowHandle() && splash->windowHandle()->isExposed()) && !exposeDeadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 10);
    splash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    qCDebug(splashLog, "shown");

    // The splash must stay a second whatever happens; the board's window is made ready in
    // that time rather than before the splash or after it.
    double startTime = 0;
    double stopTime = 0;
    Clock::waitOneSecond(startTime, stopTime, [this] { prepareWindow(); });

    splash->close();
    qCDebug(splashLog, "hidden");
    Timer1->stop();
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
    if (active)
        mnurestart_Click();
    mnuBookInfo->setChecked(false);
    RandomSource::seed(Clock::timeOfDay());
    board->shuffle();
    beginPlay(Round::Kind::WholeGame, catalogue->whole());
}

// The last steps of Start, which a drill shares: the keyboard on the board, and a new round
// with the clock from a fresh reading.
void Form1::beginPlay(Round::Kind kind, const Practice::Range& range)
{
    board->takeFocus();
    playedBy = scope();
    Timer1->start();
    round.start(kind, range, Clock::reading());
    active = true;
}

void Form1::startDrill(Round::Kind kind, const Practice::Range& range)
{
    if (active)
        mnurestart_Click();
    mnuBookInfo->setChecked(false);
    RandomSource::seed(Clock::timeOfDay());
    board->layOutDrill(range);
    practising = range;
    showTitle();
    beginPlay(kind, range);
}

void Form1::mnurestart_Click()
{
    practising.reset();
    showTitle();
    active = false;
    Timer1->stop();
    round.reset();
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

void Form1::mnuZoomIn_Click()
{
    mnuFitBoard->setChecked(false);
    zoomTo(board->zoomInStep());
}

void Form1::mnuZoomOut_Click()
{
    mnuFitBoard->setChecked(false);
    zoomTo(Zoom::stepOut(board->zoom()));
}

void Form1::mnuActualSize_Click()
{
    mnuFitBoard->setChecked(false);
    zoomTo(1.0);
}

void Form1::mnuFitBoard_Click()
{
    // Taking the mark off keeps the scale the board has.
    if (mnuFitBoard->isChecked())
        zoomTo(board->fitScale());
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The central widget has its new size by now: the window's layout handles the event first.
    zoomTo(mnuFitBoard->isChecked() ? board->fitScale() : board->refitScale());
}

void Form1::zoomTo(double scale)
{
    board->setZoom(scale);
    // Zoom In, and with it its keys, stops where the whole board would no longer fit.
    mnuZoomIn->setEnabled(board->zoomInStep() != board->zoom());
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
    switch (round.click(Index, round.secondsAt(Clock::reading()))) {
    case Round::Answer::Finished:
        // The slide of the last book follows the finish and its name dialog.
        finish();
        board->slide(Index);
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

void Form1::finish()
{
    Timer1->stop();
    seconds = round.readClock(Clock::reading());
    // The date it is stored under is the finish's, however long the name dialog stays open.
    const QDateTime finished = QDateTime::currentDateTime();
    // The board shows the time that is stored, not the last tick's.
    board->showTime(seconds);
    if (round.kind() != Round::Kind::WholeGame) {
        const qint64 stored = storeInHistory(finished);
        // A drill is never ranked: it ends in its review.
        practising.reset();
        showTitle();
        Review::showGame(appDir, playedBy, stored);
        return;
    }
    // A finished game is always ranked, and before anything else is stored: a look at the
    // scores during the game, a score window still open from it, or a history that cannot be
    // written must not cost the player the time.
    HighScores::showFinished(appDir, bible, seconds, names);
    storeInHistory(finished);
}

qint64 Form1::storeInHistory(const QDateTime& finished)
{
    const qint64 stored = History::store(scoreFile(appDir), playedBy, finished, seconds,
                                         round.takeClicks(), round.kind(), round.range());
    emit GameEvents::instance().gameStored(stored);
    return stored;
}

void Form1::Timer1_Timer()
{
    seconds = round.readClock(Clock::reading());
    board->showTime(seconds);
}

void Form1::createPlayerMenu(QMenu* mnuLearn)
{
    mnuLearn->addSeparator();
    mnuPlayer = addMenu(mnuLearn, QStringLiteral("mnuPlayer"), QT_TR_NOOP("Pl&ayer"));
    // A long name is elided in its item; the tool tip gives it whole.
    mnuPlayer->setToolTipsVisible(true);
    mnuPlayers = new QActionGroup(this);
    mnuPlayers->setExclusive(true);
    mnuPlayer->addSeparator();
    addItem(mnuPlayer, QStringLiteral("mnuNewPlayer"), QT_TR_NOOP("&New Player..."), {}, &Form1::mnuNewPlayer_Click);
    mnuRenamePlayer = addItem(mnuPlayer, QStringLiteral("mnuRenamePlayer"), QT_TR_NOOP("&Rename Player..."), {}, &Form1::mnuRenamePlayer_Click);
    mnuRemovePlayer = addItem(mnuPlayer, QStringLiteral("mnuRemovePlayer"), QT_TR_NOOP("Re&move Player..."), {}, &Form1::mnuRemovePlayer_Click);
    mnuAllPlayers = addItem(mnuLearn, QStringLiteral("mnuAllPlayers"), QT_TR_NOOP("All Pla&yers..."), {}, &Form1::mnuAllPlayers_Click);
}

History::Scope Form1::scope() const
{
    return {currentPlayer.id, bible};
}

void Form1::loadPlayers()
{
    showPlayers(Players::list(scoreFile(appDir)));
}

void Form1::showPlayers(const QList<Players::Player>& found)
{
    players = found;
    const QVariant remembered = QSettings().value(QStringLiteral("player"));
    bool isNumber = false;
    const qint64 id = remembered.toLongLong(&isNumber);
    currentPlayer = Players::chosen(players, isNumber ? std::optional(id) : std::nullopt);
    // With one player the name dialog stays the design's: empty, and its close box keeps the
    // name last confirmed. Only among several players is a remembered name someone else's.
    names.current = players.size() > 1 ? currentPlayer.name : QString();

    for (QAction* item : mnuPlayers->actions())
        delete item;
    const QList<QAction*> items = mnuPlayer->actions();
    QAction* separator = *std::find_if(items.begin(), items.end(), [](const QAction* item) { return item->isSeparator(); });
    for (const Players::Player& player : std::as_const(players)) {
        auto* item = new QAction(PlayerDialogs::menuText(player.name, mnuPlayer->fontMetrics()), mnuPlayers);
        item->setObjectName(QStringLiteral("mnuPlayer(%1)").arg(player.id));
        item->setToolTip(player.name);
        item->setCheckable(true);
        item->setChecked(player.id == currentPlayer.id);
        connect(item, &QAction::triggered, this, [this, id = player.id] { mnuPlayer_Click(id); });
        mnuPlayer->insertAction(separator, item);
    }
    mnuRemovePlayer->setEnabled(players.size() > 1);
    showTitle();
    showScopeInLearnWindows();
}

void Form1::showScopeInLearnWindows()
{
    if (Progress* progress = Progress::shownWindow())
        progress->setScope(scope());
    if (Review* review = Review::shownWindow())
        review->followScope(scope());
}

void Form1::mnuPlayer_Click(qint64 id)
{
    QSettings().setValue(QStringLiteral("player"), id);
    loadPlayers();
}

void Form1::mnuNewPlayer_Click()
{
    if (const std::optional<qint64> added = PlayerDialogs::newPlayer(scoreFile(appDir), this))
        mnuPlayer_Click(*added);
}

void Form1::mnuRenamePlayer_Click()
{
    if (PlayerDialogs::renamePlayer(scoreFile(appDir), currentPlayer, this))
        loadPlayers();
}

void Form1::mnuRemovePlayer_Click()
{
    if (PlayerDialogs::removePlayer(scoreFile(appDir), currentPlayer, this))
        loadPlayers();
}

void Form1::mnuAllPlayers_Click()
{
    AllPlayers::showWindow(appDir, scope().bible);
}
