// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/review.h"
#include "ui/sectioncolour.h"

#include "bookinfo/form3.h"
#include "game/language.h"
#include "game/timetext.h"
#include "learn/booksentence.h"
#include "learn/chartstyle.h"
#include "learn/learncatalogue.h"
#include "learn/reviewchart.h"
#include "learn/weakspots.h"
#include "store/scoretable.h"
#include "ui/heading.h"
#include "ui/pictures.h"
#include "ui/topwindow.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QIcon swatch(const QColor& colour, const QPalette& palette)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    ChartStyle::fill(p, QRectF(4, 4, 24, 24), colour, ChartStyle::of(palette));
    return QIcon(pixmap);
}

// The books of a section that a game over the range played.
Practice::Range partOf(int section, const Practice::Range& range, const Catalogue& catalogue)
{
    return {std::max(catalogue.firstBook(section), range.first), std::min(catalogue.lastBook(section), range.last)};
}

bool played(const Practice::Range& range, const Practice::Range& books)
{
    return range.contains(books.first) && range.contains(books.last);
}

// The games a weak-spot drill was chosen from: those stored just before it, newest first.
constexpr int gamesBeforeADrill = 20;
constexpr int usualGames = 10;
}

struct Review::Compared {
    float best = 0;
    QList<float> recent;                               // newest first, this game's own time first
    std::array<float, Sections::count> sectionBests{}; // 0: none
    bool ofTheseBooks = false;                         // the bests are of the drilled books, not of whole sections
    std::optional<WeakSpots::Choice> choice;
};

Review* Review::showLatest(const QString& appDir, std::shared_ptr<const GameReads> store, const History::Scope& scope, QWidget* parent)
{
    const std::optional<History::StoredGame> latest = store->latest(scope);
    if (!latest) {
        // One sentence needs no window of its own.
        QMessageBox::information(parent, QStringLiteral("Quillery"), tr("Finish a game to see how it went."));
        return nullptr;
    }
    return present(appDir, std::move(store), scope, latest, true);
}

Review* Review::showGame(const QString& appDir, std::shared_ptr<const GameReads> store, const History::Scope& scope, qint64 id)
{
    const History::StoredGame game = store->game(scope, id);
    return present(appDir, std::move(store), scope, game, false);
}

Review* Review::present(const QString& appDir, std::shared_ptr<const GameReads> store, const History::Scope& scope,
                        const std::optional<History::StoredGame>& game, bool latest)
{
    return TopWindow::showOne<Review>([&] { return new Review(appDir, store, scope); }, [&](Review* window) {
        window->store = store;
        window->scope = scope;
        window->followsLatest = latest;
        window->setGame(game); });
}

void Review::followScope(const History::Scope& scope_)
{
    if (!followsLatest)
        return;
    scope = scope_;
    setGame(store->latest(scope));
}

void Review::followStored()
{
    if (followsLatest)
        setGame(store->latest(scope));
}

Review::Review(const QString& appDir_, std::shared_ptr<const GameReads> store_, const History::Scope& scope_)
    : QWidget(nullptr, Qt::Window), appDir(appDir_), store(std::move(store_)), scope(scope_)
{
    setObjectName(QStringLiteral("Review"));
    // Its numbers and dates follow the language of its words, whatever the desktop's locale,
    // so that no figure mixes the digits of two scripts.
    setLocale(Language::instance().locale());
    setAttribute(Qt::WA_DeleteOnClose);
    TopWindow::closeOnEscape(this);
    setWindowIcon(QIcon(loadPicture(appDir, QStringLiteral("quillery.png"))));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(scroll);
    // The chart's section names need its full width; what is below it may scroll.
    setMinimumSize(800, 480);
    resize(1000, 760);
    TopWindow::placeInScreen(this);
}

void Review::setGame(const std::optional<History::StoredGame>& game)
{
    shownGame = game;
    if (!game) {
        setWindowTitle(tr("Review"));
        scroll->setWidget(emptyState());
        return;
    }
    const QString date = History::dateText(game->summary.finished, locale());
    const QString time = GameFigures::secondsText(game->summary.seconds, locale());
    //: The window's title: the date a game was finished, and its time.
    setWindowTitle(game->summary.kind == History::Kind::WholeGame
                       ? tr("Review: %1, %2").arg(date, time)
                       //: The window's title: the part of the Bible a drill played, its date and its time.
                       : tr("Review: Practice of %1, %2, %3").arg(GameFigures::rangeName(game->summary.range, Learn::catalogue(scope.bible)), date, time));
    scroll->setWidget(contentOf(*game));
}

void Review::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void Review::retranslate()
{
    setLocale(Language::instance().locale());
    setGame(shownGame);
}

QWidget* Review::emptyState()
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* label = new QLabel(tr("Finish a game to see how it went."), content);
    label->setObjectName(QStringLiteral("emptyState"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return content;
}

Review::Compared Review::comparedWith(const GameReads& store, const History::Scope& scope, const History::StoredGame& game)
{
    Compared compared{game.best, game.recent, game.sectionBests, false, std::nullopt};
    const std::optional<int> drilled = Learn::catalogue(scope.bible).drilledSection(game.summary.range);
    if (game.summary.kind == History::Kind::SectionDrill && drilled) {
        // The headline's best is the table's: the section in every game and drill so far,
        // whole games too, not only the drills of it.
        const float sectionBest = game.sectionBests[*drilled];
        if (sectionBest > 0)
            compared.best = std::min(compared.best, sectionBest);
    }
    if (game.summary.kind != History::Kind::WeakSpotDrill)
        return compared;
    // A weak-spot drill's books are seldom a stored range of their own: they are compared with
    // the same books in the games and drills before it, which also chose them.
    const Catalogue& catalogue = Learn::catalogue(scope.bible);
    const Practice::Range& range = game.summary.range;
    const GameFigures::Figures own = GameFigures::of(game.clicks, range, catalogue);
    compared.ofTheseBooks = true;
    compared.best = game.summary.seconds;
    compared.recent = {game.summary.seconds};
    const QList<int> sections = GameFigures::sectionsOf(range, catalogue);
    for (int section : sections)
        compared.sectionBests[section] = GameFigures::secondsOf(own, partOf(section, range, catalogue));
    QList<QList<Click>> earlierClicks;
    for (const auto& [earlier, clicks] : store.gamesBefore(scope, game.summary.id, gamesBeforeADrill)) {
        earlierClicks.append(clicks);
        const GameFigures::Figures figures = GameFigures::of(clicks, earlier.range, catalogue);
        if (played(earlier.range, range)) {
            const float seconds = GameFigures::secondsOf(figures, range);
            compared.best = std::min(compared.best, seconds);
            if (compared.recent.size() < usualGames)
                compared.recent.append(seconds);
        }
        for (int section : sections) {
            const Practice::Range part = partOf(section, range, catalogue);
            if (played(earlier.range, part))
                compared.sectionBests[section] = std::min(compared.sectionBests[section], GameFigures::secondsOf(figures, part));
        }
    }
    compared.choice = WeakSpots::choose(earlierClicks, catalogue);
    return compared;
}

QWidget* Review::contentOf(const History::StoredGame& game)
{
    const GameFigures::Figures figures = GameFigures::of(game.clicks, game.summary.range, Learn::catalogue(scope.bible));
    const Compared compared = comparedWith(*store, scope, game);
    // A child of the window from the start, so that every text is written in its locale.
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(8);
    layout->addWidget(headline(game, compared, content));
    addChart(figures, layout, content);
    auto* lower = new QHBoxLayout;
    layout->addLayout(lower);
    lower->addWidget(sectionTable(figures, compared, content), 0, Qt::AlignTop);
    lower->addLayout(words(game, figures, compared, content), 1);
    return content;
}

QLabel* Review::headline(const History::StoredGame& game, const Compared& compared, QWidget* content)
{
    const QLocale numbers = locale();
    const int wrong = game.summary.wrongClicks;
    const QString date = History::dateText(game.summary.finished, numbers);
    const QString time = GameFigures::secondsText(game.summary.seconds, numbers);
    const QString comparison = GameFigures::comparison(game.summary.seconds, compared.best, GameFigures::median(compared.recent),
                                                       int(compared.recent.size()), numbers);
    //: %1 is the date, %2 the time, %3 how the time compares with earlier games.
    const QString text = game.summary.kind == History::Kind::WholeGame
                             ? tr("%1: %2, %n wrong click(s). %3", "", wrong).arg(date, time, comparison)
                             //: %1 is the part of the Bible the drill played, %2 the date, %3 the time, %4 how it compares.
                             : tr("Practice of %1, %2: %3, %n wrong click(s). %4", "", wrong)
                                   .arg(GameFigures::rangeName(game.summary.range, Learn::catalogue(scope.bible)), date, time, comparison);
    auto* label = new QLabel(text, content);
    label->setObjectName(QStringLiteral("headline"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont big = label->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    label->setFont(big);
    label->setAccessibleName(text);
    label->setFocusPolicy(Qt::TabFocus);
    return label;
}

void Review::addChart(const GameFigures::Figures& figures, QVBoxLayout* layout, QWidget* content) const
{
    auto* chart = new ReviewChart(figures, Learn::catalogue(scope.bible), content);
    layout->addWidget(chart, 1);
    auto* barLine = new QLabel(content);
    barLine->setObjectName(QStringLiteral("barLine"));
    barLine->setTextFormat(Qt::PlainText);
    barLine->setText(chart->barText(figures.range.first));
    connect(chart, &ReviewChart::currentChanged, barLine, [chart, barLine](int book) {
        barLine->setText(chart->barText(book));
    });
    connect(chart, &ReviewChart::bookActivated, this, &Review::openBook);
    layout->addWidget(barLine);
}

QTableWidget* Review::sectionTable(const GameFigures::Figures& figures, const Compared& compared, QWidget* content)
{
    const QLocale numbers = locale();
    // The sections the game played: all ten in a whole game, those of its books in a drill.
    const Catalogue& catalogue = Learn::catalogue(scope.bible);
    const Practice::Range& range = figures.range;
    const QList<int> sections = GameFigures::sectionsOf(range, catalogue);
    auto* table = new QTableWidget(int(sections.size()), 4, content);
    table->setObjectName(QStringLiteral("sections"));
    table->setAccessibleName(tr("Sections of this game"));
    table->setHorizontalHeaderLabels({tr("Section"), tr("Seconds"),
                                      tr("Wrong clicks"), tr("Your best")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    for (int row = 0; row < sections.size(); ++row) {
        const int section = sections.at(row);
        auto cell = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
            return item;
        };
        cell(0, Sections::name(section))->setIcon(swatch(Sections::colour(section), palette()));
        cell(1, GameFigures::secondsText(figures.sectionSeconds[section], numbers));
        cell(2, numbers.toString(figures.sectionWrong[section]));
        const float best = compared.sectionBests[section];
        QTableWidgetItem* bestCell = cell(3, best > 0 ? GameFigures::secondsText(best, numbers) : QStringLiteral("\u2013"));
        if (best <= 0)
            bestCell->setData(Qt::AccessibleTextRole, tr("none"));
        if (compared.ofTheseBooks && !played(range, catalogue.ofSection(section)))
            bestCell->setToolTip(tr("Your best for %1 in this drill and the games and drills before it.")
                                     .arg(GameFigures::rangeName(partOf(section, range, catalogue), catalogue)));
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMinimumWidth(table->horizontalHeader()->length() + 4);
    table->setFixedHeight(table->horizontalHeader()->height() + table->verticalHeader()->length() + 4);
    return table;
}

void Review::addSentence(QVBoxLayout* words, const QString& marked, const QString& name, QWidget* content) const
{
    // A sentence wraps between its words and its books when the window is narrow.
    auto* sentence = new BookSentence(marked, content, Learn::catalogue(scope.bible));
    sentence->setObjectName(name);
    connect(sentence, &BookSentence::bookActivated, this, &Review::openBook);
    words->addWidget(sentence);
}

QVBoxLayout* Review::words(const History::StoredGame& game, const GameFigures::Figures& figures, const Compared& compared,
                           QWidget* content)
{
    const QLocale numbers = locale();
    auto* words = new QVBoxLayout;
    auto plain = [&](const QString& text) {
        auto* label = new QLabel(text, content);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        words->addWidget(label);
    };
    auto mixUpSentences = [&](const QList<GameFigures::MixUp>& mixUps, const QString& name) {
        for (const GameFigures::MixUp& mixUp : mixUps)
            addSentence(words, GameFigures::mixUpSentence(mixUp, BookSentence::mark, numbers), name, content);
    };

    if (compared.choice) {
        words->addWidget(heading(tr("Why these books"), content));
        addSentence(words, WeakSpots::reason(*compared.choice, BookSentence::mark, numbers), QStringLiteral("drillReason"), content);
        plain(tr("Your best and your usual time here are of these books in this drill and the games and drills before it."));
    } else if (game.summary.kind == History::Kind::SectionDrill && Learn::catalogue(scope.bible).drilledSection(game.summary.range)) {
        plain(tr("Your best here is of this section in every game and drill so far; your usual time is of your drills of it."));
    }

    words->addWidget(heading(tr("Mix-ups in this game"), content));
    const QList<GameFigures::MixUp> mixUps = GameFigures::mixUps(game.clicks);
    if (mixUps.isEmpty())
        plain(tr("No wrong clicks in this game."));
    mixUpSentences(mixUps, QStringLiteral("mixUp"));

    words->addWidget(heading(tr("Your most frequent mix-ups in the last 20 games"), content));
    if (game.frequentMixUps.isEmpty())
        plain(tr("None."));
    mixUpSentences(game.frequentMixUps, QStringLiteral("frequentMixUp"));

    words->addWidget(heading(tr("The slowest steps of this game"), content));
    for (int book : GameFigures::slowestBooks(figures, 3))
        addSentence(words, GameFigures::stepSentence(figures, book, BookSentence::mark, numbers), QStringLiteral("slowStep"), content);
    words->addStretch(1);
    return words;
}

void Review::openBook(int book)
{
    BookSentence::openText(appDir, book, scope.bible);
}
