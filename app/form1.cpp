// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"

#include "app/bookbutton.h"
#include "app/frmsplash.h"
#include "bookinfo/form3.h"
#include "game/books.h"
#include "game/clock.h"
#include "game/module1.h"
#include "game/practice.h"
#include "game/randomsource.h"
#include "game/sections.h"
#include "game/timetext.h"
#include "game/twips.h"
#include "game/zoom.h"
#include "learn/history.h"
#include "learn/progress.h"
#include "learn/review.h"
#include "learn/reviewhistory.h"
#include "learn/weakspots.h"
#include "scores/clearscoreboard.h"
#include "scores/highscores.h"
#include "scores/scoretable.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui/textcolour.h"
#include "ui/topwindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <algorithm>

Form1::Form1(const QString& appDir_)
    : appDir(appDir_)
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quillery"));
    setWindowIcon(QIcon(loadPicture(appDir, QStringLiteral("quillery.png"))));
    // The window's own font would reach the menu bar, which keeps the desktop's font; no text
    // of the window itself is drawn in it, so it is left unset.

    board = new QWidget(this);
    board->setObjectName(QStringLiteral("board"));
    board->setAutoFillBackground(true);
    board->setPalette(QPalette(Qt::black, Qt::black));
    // The board holds the focus when no book should: a focused book would answer Space
    // wherever it stands, and the first Tab goes from here to the top-left place.
    board->setFocusPolicy(Qt::ClickFocus);
    setCentralWidget(board);

    // Created first, so that the book buttons stand above it where they touch.
    Label1 = new QLabel(board);
    Label1->setObjectName(QStringLiteral("Label1"));
    placeClockLabel();
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setTextFormat(Qt::PlainText);
    setTextColour(Label1, QColor(0x00, 0xff, 0x00));
    // The name says what the label is; the description carries the time, which a screen
    // reader reads on request without announcing every tick.
    Label1->setAccessibleName(QStringLiteral("Game time"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);

    createMenus();
}

void Form1::createMenus()
{
    QMenu* mnugame = menuBar()->addMenu(QStringLiteral("&Game"));
    mnustart = mnugame->addAction(QStringLiteral("&Start"), QKeySequence(Qt::Key_F2), this, &Form1::mnustart_Click);
    mnurestart = mnugame->addAction(QStringLiteral("&Reset"), QKeySequence(Qt::Key_F3), this, &Form1::mnurestart_Click);
    mnuExit = mnugame->addAction(QStringLiteral("&Exit"), QKeySequence(Qt::CTRL | Qt::Key_X), this, &Form1::mnuExit_Click);

    QMenu* mnuScores = menuBar()->addMenu(QStringLiteral("&Scores"));
    mnushowscores = mnuScores->addAction(QStringLiteral("Show HighScores"), this, &Form1::mnushowscores_Click);
    // Two separators, one below the other, both drawn.
    mnuScores->setSeparatorsCollapsible(false);
    mnuScores->addSeparator();
    mnuScores->addSeparator();
    mnuclearscoreboard = mnuScores->addAction(QStringLiteral("Clear Scoreboard"), this, &Form1::mnuclearscoreboard_Click);

    QMenu* mnuOptions = menuBar()->addMenu(QStringLiteral("Options"));
    // A checkable action switches its own mark each time it is chosen; nothing else changes.
    mnuBookInfo = mnuOptions->addAction(QStringLiteral("Show Book Info"));
    mnuBookInfo->setCheckable(true);
    mnuOptions->addSeparator();
    mnuZoomIn = mnuOptions->addAction(QStringLiteral("Zoom &In"), QKeySequence(QKeySequence::ZoomIn), this, &Form1::mnuZoomIn_Click);
    // Ctrl+= as well: on many keyboards the plus sign needs Shift.
    mnuZoomIn->setShortcuts({QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    mnuZoomOut = mnuOptions->addAction(QStringLiteral("Zoom &Out"), QKeySequence(QKeySequence::ZoomOut), this, &Form1::mnuZoomOut_Click);
    mnuActualSize = mnuOptions->addAction(QStringLiteral("&Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0), this, &Form1::mnuActualSize_Click);
    mnuFitBoard = mnuOptions->addAction(QStringLiteral("&Fit Board to Window"), this, &Form1::mnuFitBoard_Click);
    mnuFitBoard->setCheckable(true);

    QMenu* mnuLearn = menuBar()->addMenu(QStringLiteral("&Learn"));
    mnuReviewLastGame = mnuLearn->addAction(QStringLiteral("&Review Last Game"), QKeySequence(Qt::CTRL | Qt::Key_R), this, &Form1::mnuReviewLastGame_Click);
    mnuReviewHistory = mnuLearn->addAction(QStringLiteral("Review &History..."), this, &Form1::mnuReviewHistory_Click);
    mnuLearn->addSeparator();
    QMenu* mnuPractise = mnuLearn->addMenu(QStringLiteral("Practise &Section"));
    for (int section = 0; section < Sections::count; ++section)
        mnuPractiseSection.append(mnuPractise->addAction(Sections::name(section), this, [this, section] { mnuPractiseSection_Click(section); }));
    mnuPractiseWeakSpots = mnuLearn->addAction(QStringLiteral("Practise My &Weak Spots"), this, &Form1::mnuPractiseWeakSpots_Click);
    mnuProgress = mnuLearn->addAction(QStringLiteral("&Progress"), this, &Form1::mnuProgress_Click);

    QMenu* mnuHelp = menuBar()->addMenu(QStringLiteral("Help"));
    mnuAbout = mnuHelp->addAction(QStringLiteral("About"), this, &Form1::mnuAbout_Click);

    mnugame->setObjectName(QStringLiteral("mnugame"));
    mnuScores->setObjectName(QStringLiteral("mnuScores"));
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuLearn->setObjectName(QStringLiteral("mnuLearn"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnustart->setObjectName(QStringLiteral("mnustart"));
    mnurestart->setObjectName(QStringLiteral("mnurestart"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    mnushowscores->setObjectName(QStringLiteral("mnushowscores"));
    mnuclearscoreboard->setObjectName(QStringLiteral("mnuclearscoreboard"));
    mnuBookInfo->setObjectName(QStringLiteral("mnuBookInfo"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    mnuZoomIn->setObjectName(QStringLiteral("mnuZoomIn"));
    mnuZoomOut->setObjectName(QStringLiteral("mnuZoomOut"));
    mnuActualSize->setObjectName(QStringLiteral("mnuActualSize"));
    mnuFitBoard->setObjectName(QStringLiteral("mnuFitBoard"));
    mnuReviewLastGame->setObjectName(QStringLiteral("mnuReviewLastGame"));
    mnuReviewHistory->setObjectName(QStringLiteral("mnuReviewHistory"));
    mnuPractise->setObjectName(QStringLiteral("mnuPractise"));
    for (int section = 0; section < Sections::count; ++section)
        mnuPractiseSection[section]->setObjectName(QStringLiteral("mnuPractiseSection(%1)").arg(section));
    mnuPractiseWeakSpots->setObjectName(QStringLiteral("mnuPractiseWeakSpots"));
    mnuProgress->setObjectName(QStringLiteral("mnuProgress"));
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

    // The splash must stay a second whatever happens; the board's window is made ready in
    // that time rather than before the splash or after it.
    Clock::waitOneSecond(startTime, stopTime, [this] { prepareWindow(); });

    splash->close();
    Timer1->stop();
    nextBook = 0;
    buildBoard();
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

void Form1::buildBoard()
{
    Command1.reserve(Books::count);
    for (int i = 0; i < Books::count; ++i) {
        auto* button = new BookButton(Books::name(i), board);
        button->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        connect(button, &QAbstractButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1.append(button);
    }
    layOutStartGrid();
    for (int i = 0; i < Books::count; ++i)
        Command1[i]->setPicture(loadPicture(appDir, Books::pictureFile(i)));
}

void Form1::layOutStartGrid()
{
    for (int i = 0; i < Books::count; ++i) {
        Command1[i]->setPlace(Books::canonicalPlace(i));
        Command1[i]->show();
    }
    updateFocusOrder();
    board->setFocus();
}

void Form1::updateFocusOrder()
{
    // Tab follows the places on the board, column by column, so that it tells nothing of
    // the order to be found.
    QList<BookButton*> byPlace = Command1;
    std::sort(byPlace.begin(), byPlace.end(), [](const BookButton* a, const BookButton* b) {
        const Books::Place pa = a->place();
        const Books::Place pb = b->place();
        return pa.left != pb.left ? pa.left < pb.left : pa.top < pb.top;
    });
    for (qsizetype i = 1; i < byPlace.size(); ++i)
        setTabOrder(byPlace[i - 1], byPlace[i]);
}

void Form1::mnustart_Click()
{
    if (Module1::gameActive == 1)
        mnurestart_Click();
    mnuBookInfo->setChecked(false);
    RandomSource::seed(Clock::reading());
    for (int i = 0; i < Books::count; ++i) {
        const int j = Books::drawPartner(i, RandomSource::next);
        const Books::Place placeOfI = Command1[i]->place();
        const Books::Place placeOfJ = Command1[j]->place();
        Command1[i]->setPlace(placeOfJ);
        Command1[j]->setPlace(placeOfI);
    }
    beginPlay();
}

// The last steps of Start, which a drill shares: the keyboard on the board, the clock from a
// fresh reading and a new record of the clicks.
void Form1::beginPlay()
{
    updateFocusOrder();
    board->setFocus();
    stopTime = 0;
    Timer1->start();
    startTime = Clock::reading();
    Module1::gameActive = 1;
    Module1::scoresViewOnly = 0;
    record.begin();
}

void Form1::startDrill(History::Kind drillKind, const Practice::Range& drillRange)
{
    if (Module1::gameActive == 1)
        mnurestart_Click();
    mnuBookInfo->setChecked(false);
    RandomSource::seed(Clock::reading());
    const QList<Books::Place> places = Practice::shuffledPlaces(drillRange, RandomSource::next);
    for (int i = 0; i < Books::count; ++i) {
        Command1[i]->setPlace(places[i]);
        Command1[i]->setEnabled(drillRange.contains(i));
    }
    kind = drillKind;
    range = drillRange;
    nextBook = qint16(range.first);
    setWindowTitle(QStringLiteral("Quillery: practising %1").arg(Practice::name(range)));
    beginPlay();
}

void Form1::mnurestart_Click()
{
    nextBook = 0;
    kind = History::Kind::WholeGame;
    range = {};
    setWindowTitle(QStringLiteral("Quillery"));
    for (BookButton* button : std::as_const(Command1))
        button->setEnabled(true);
    Module1::scoresViewOnly = 0;
    Module1::gameActive = 0;
    startTime = 0;
    stopTime = 0;
    Timer1->stop();
    record.drop();
    layOutStartGrid();
}

void Form1::mnuExit_Click()
{
    close();
}

void Form1::mnushowscores_Click()
{
    Module1::scoresViewOnly = 1;
    HighScores::showWindow(appDir);
}

void Form1::mnuclearscoreboard_Click()
{
    clearScoreboard(appDir, this);
}

void Form1::mnuAbout_Click()
{
    frmSplash::showWindow(appDir);
}

void Form1::mnuZoomIn_Click()
{
    mnuFitBoard->setChecked(false);
    setZoom(Zoom::stepIn(zoom));
}

void Form1::mnuZoomOut_Click()
{
    mnuFitBoard->setChecked(false);
    setZoom(Zoom::stepOut(zoom));
}

void Form1::mnuActualSize_Click()
{
    mnuFitBoard->setChecked(false);
    setZoom(1.0);
}

void Form1::mnuFitBoard_Click()
{
    // Taking the mark off keeps the scale the board has.
    if (mnuFitBoard->isChecked())
        setZoom(Zoom::fitScale(board->size()));
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The central widget has its new size by now: the window's layout handles the event first.
    if (mnuFitBoard->isChecked())
        setZoom(Zoom::fitScale(board->size()));
}

void Form1::placeClockLabel()
{
    Label1->setGeometry(Zoom::rect(4200, 2760, 1935, 255, zoom));
    Label1->setFont(Fonts::timesNewRoman(Zoom::fontPoints(14.25, zoom), false));
}

void Form1::setZoom(double scale)
{
    if (scale == zoom)
        return;
    zoom = scale;
    placeClockLabel();
    // One picture per group, shared by its buttons: scaling is done once a group.
    QHash<QString, QPixmap> pictures;
    for (int i = 0; i < Command1.size(); ++i) {
        const QString file = Books::pictureFile(i);
        if (!pictures.contains(file))
            pictures.insert(file, loadPicture(appDir, file, zoom));
        Command1[i]->setZoom(zoom);
        Command1[i]->setPicture(pictures.value(file));
    }
}

void Form1::mnuReviewLastGame_Click()
{
    Review::showLatest(appDir);
}

void Form1::mnuReviewHistory_Click()
{
    ReviewHistory::showDialog(appDir, this);
}

void Form1::mnuPractiseSection_Click(int section)
{
    startDrill(History::Kind::SectionDrill, Practice::ofSection(section));
}

void Form1::mnuPractiseWeakSpots_Click()
{
    const std::optional<Practice::Range> weak =
        WeakSpots::range(History::recentClicks(scoreFile(appDir), 20));
    if (!weak) {
        QMessageBox::information(this, QStringLiteral("Quillery"),
                                 QStringLiteral("Your weak spots are found in the games you finish. Finish a game or a "
                                                "drill first, then practise them."));
        return;
    }
    startDrill(History::Kind::WeakSpotDrill, *weak);
}

void Form1::mnuProgress_Click()
{
    Progress* window = Progress::showWindow(appDir);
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
        Module1::selectedBook = Command1[Index]->text();
        (new Form3(appDir))->show();
        return;
    }
    record.add(Clock::elapsed(startTime, Clock::reading()), nextBook, Index);
    if (Module1::gameActive != 0 && Index == nextBook) {
        ++nextBook;
        if (nextBook == range.last + 1)
            finish();
        slide(Index);
    }
}

void Form1::finish()
{
    Timer1->stop();
    stopTime = Clock::reading();
    Module1::elapsedTime = Clock::elapsed(startTime, stopTime);
    // The board shows the time that is stored, not the last tick's.
    showTime();
    const qint64 stored = History::store(scoreFile(appDir), QDateTime::currentDateTime(),
                                         Module1::elapsedTime, record.finish(), kind, range);
    Progress::updateIfOpen();
    if (kind != History::Kind::WholeGame) {
        // A drill is never ranked: it ends in its review.
        setWindowTitle(QStringLiteral("Quillery"));
        Review::showGame(appDir, stored);
        return;
    }
    // A finished game is always ranked: a look at the scores during the game, or a score
    // window still open from it, must not cost the player the time.
    Module1::scoresViewOnly = 0;
    HighScores::closeWindow();
    HighScores::showWindow(appDir);
}

void Form1::slide(int n)
{
    BookButton* button = Command1[n];
    // Each step is painted at once, old and new area only, so the player sees the button
    // travel although no event is handled until it has arrived.
    for (const Books::Place& step : Books::slide(button->place(), n)) {
        const QRect before = button->geometry();
        button->setPlace(step);
        board->repaint(before.united(button->geometry()));
    }
    updateFocusOrder();
}

void Form1::Timer1_Timer()
{
    stopTime = Clock::reading();
    Module1::elapsedTime = Clock::elapsed(startTime, stopTime);
    showTime();
}

void Form1::showTime()
{
    const QString text = timeText(Module1::elapsedTime);
    Label1->setText(text);
    Label1->setAccessibleDescription(text);
}
