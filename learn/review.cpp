// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/review.h"

#include "bookinfo/form3.h"
#include "game/module1.h"
#include "ui/pictures.h"
#include "game/timetext.h"
#include "learn/reviewchart.h"
#include "scores/scoretable.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QPointer<Review>& openWindow()
{
    static QPointer<Review> window;
    return window;
}

QString bookLink(int book)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(book).arg(Books::name(book).toHtmlEscaped());
}

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// "Practice of Law, " before the date of a drill; nothing before a whole game's.
QString practiceOf(const History::GameSummary& summary)
{
    return summary.kind == History::Kind::WholeGame ? QString()
                                                    : QStringLiteral("Practice of %1, ").arg(Practice::name(summary.range));
}

QIcon swatch(const QColor& colour)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.fillRect(QRect(4, 4, 24, 24), colour);
    return QIcon(pixmap);
}
}

Review* Review::showLatest(const QString& appDir)
{
    return present(appDir, History::latest(scoreFile(appDir)));
}

Review* Review::showGame(const QString& appDir, qint64 id)
{
    return present(appDir, History::game(scoreFile(appDir), id));
}

Review* Review::present(const QString& appDir, const std::optional<History::StoredGame>& game)
{
    QPointer<Review>& window = openWindow();
    if (!window || !window->isVisible())
        window = new Review(appDir);
    window->setGame(game);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

Review::Review(const QString& appDir_) : QWidget(nullptr, Qt::Window), appDir(appDir_)
{
    setObjectName(QStringLiteral("Review"));
    setAttribute(Qt::WA_DeleteOnClose);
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
}

void Review::setGame(const std::optional<History::StoredGame>& game)
{
    if (!game) {
        setWindowTitle(QStringLiteral("Review"));
        scroll->setWidget(emptyState());
        return;
    }
    setWindowTitle(QStringLiteral("Review: %1%2, %3").arg(practiceOf(game->summary), History::dateText(game->summary.finished),
                                                           timeText(game->summary.seconds)));
    scroll->setWidget(contentOf(*game));
}

QWidget* Review::emptyState()
{
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    auto* label = new QLabel(QStringLiteral("Finish a game to see how it went."), content);
    label->setObjectName(QStringLiteral("emptyState"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return content;
}

QWidget* Review::contentOf(const History::StoredGame& game)
{
    const GameFigures::Figures figures = GameFigures::of(game.clicks, game.summary.range);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(8);

    const int wrong = game.summary.wrongClicks;
    const QString headlineText = QStringLiteral("%1%2: %3, %4. %5")
        .arg(practiceOf(game.summary), History::dateText(game.summary.finished), timeText(game.summary.seconds),
             wrong == 1 ? QStringLiteral("1 wrong click") : QStringLiteral("%1 wrong clicks").arg(wrong),
             GameFigures::comparison(game.summary.seconds, game.best, GameFigures::median(game.recent),
                                     int(game.recent.size())));
    auto* headline = new QLabel(headlineText, content);
    headline->setObjectName(QStringLiteral("headline"));
    headline->setTextFormat(Qt::PlainText);
    headline->setWordWrap(true);
    QFont big = headline->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    headline->setFont(big);
    headline->setAccessibleName(headlineText);
    headline->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(headline);

    auto* chart = new ReviewChart(figures, content);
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

    auto* lower = new QHBoxLayout;
    layout->addLayout(lower);

    // The sections the game played: all ten in a whole game, those of its books in a drill.
    const Practice::Range& range = figures.range;
    QList<int> sections;
    for (int section = Sections::ofBook(range.first); section <= Sections::ofBook(range.last); ++section)
        sections.append(section);
    auto* table = new QTableWidget(int(sections.size()), 4, content);
    table->setObjectName(QStringLiteral("sections"));
    table->setAccessibleName(QStringLiteral("Sections of this game"));
    table->setHorizontalHeaderLabels({QStringLiteral("Section"), QStringLiteral("Seconds"),
                                      QStringLiteral("Wrong clicks"), QStringLiteral("Your best")});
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
        cell(0, Sections::name(section))->setIcon(swatch(Sections::colour(section)));
        cell(1, GameFigures::secondsText(figures.sectionSeconds[section]));
        cell(2, QString::number(figures.sectionWrong[section]));
        // A best is of the whole section; a drill that played part of it has none to compare.
        const bool wholeSection = range.contains(Sections::firstBook(section)) && range.contains(Sections::lastBook(section));
        const float best = game.sectionBests[section];
        if (wholeSection && best > 0) {
            cell(3, GameFigures::secondsText(best));
        } else {
            QTableWidgetItem* none = cell(3, QStringLiteral("\u2013"));
            none->setData(Qt::AccessibleTextRole, QStringLiteral("none"));
            none->setToolTip(QStringLiteral("This drill played part of the section."));
        }
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMinimumWidth(table->horizontalHeader()->length() + 4);
    table->setFixedHeight(table->horizontalHeader()->height() + table->verticalHeader()->length() + 4);
    lower->addWidget(table, 0, Qt::AlignTop);

    auto* words = new QVBoxLayout;
    lower->addLayout(words, 1);
    auto sentence = [&](const QString& plain, const QString& rich) {
        auto* label = new QLabel(rich, content);
        label->setTextFormat(Qt::RichText);
        // One line each: wrapping rich text lays every sentence out again for each height the
        // layout asks of it, which took half the time of opening the window. A window too narrow
        // for a sentence scrolls sideways instead.
        label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        label->setAccessibleName(plain);
        connect(label, &QLabel::linkActivated, this, [this](const QString& link) { openBook(link.toInt()); });
        words->addWidget(label);
        return label;
    };
    auto plain = [&](const QString& text) {
        auto* label = new QLabel(text, content);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        words->addWidget(label);
    };

    words->addWidget(heading(QStringLiteral("Mix-ups in this game"), content));
    const QList<GameFigures::MixUp> mixUps = GameFigures::mixUps(game.clicks);
    if (mixUps.isEmpty())
        plain(QStringLiteral("No wrong clicks in this game."));
    for (const GameFigures::MixUp& mixUp : mixUps)
        sentence(GameFigures::mixUpSentence(mixUp), GameFigures::mixUpSentence(mixUp, bookLink))
            ->setObjectName(QStringLiteral("mixUp"));

    words->addWidget(heading(QStringLiteral("Your most frequent mix-ups in the last 20 games"), content));
    if (game.frequentMixUps.isEmpty())
        plain(QStringLiteral("None."));
    for (const GameFigures::MixUp& mixUp : game.frequentMixUps)
        sentence(GameFigures::mixUpSentence(mixUp), GameFigures::mixUpSentence(mixUp, bookLink))
            ->setObjectName(QStringLiteral("frequentMixUp"));

    words->addWidget(heading(QStringLiteral("The slowest steps of this game"), content));
    for (int book : GameFigures::slowestBooks(figures, 3))
        sentence(GameFigures::stepSentence(figures, book), GameFigures::stepSentence(figures, book, bookLink))
            ->setObjectName(QStringLiteral("slowStep"));
    words->addStretch(1);
    return content;
}

void Review::openBook(int book)
{
    // Exactly as a click on the board in book-information mode opens it.
    Module1::selectedBook = Books::name(book);
    (new Form3(appDir))->show();
}
