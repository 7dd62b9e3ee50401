// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/language.h"

#include "learn/progress.h"

#include "game/timetext.h"
#include "learn/gamefigures.h"
#include "learn/learncatalogue.h"
#include "learn/progresschart.h"
#include "game/duedrill.h"
#include "store/scoretable.h"
#include "ui/pictures.h"
#include "ui/topwindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {
// The steps that hold the chance back most that the window offers to practise.
constexpr int weakestShown = 5;

// Each section's wrong clicks in the games given, none for a section none of them played.
std::array<std::optional<int>, Sections::count> recentWrongClicks(const QList<QList<Click>>& games, const Catalogue& catalogue)
{
    std::array<std::optional<int>, Sections::count> wrong;
    for (const QList<Click>& clicks : games) {
        for (const Click& click : clicks) {
            std::optional<int>& count = wrong[catalogue.section(click.due)];
            count = count.value_or(0) + (click.clicked != click.due ? 1 : 0);
        }
    }
    return wrong;
}
}

Progress* Progress::showWindow(const QString& appDir, std::shared_ptr<const GameReads> store, const History::Scope& scope)
{
    return TopWindow::showOne<Progress>([&] { return new Progress(appDir, std::move(store), scope); },
                                        [&](Progress* window) { window->followScope(scope); });
}

Progress::Progress(const QString& appDir_, std::shared_ptr<const GameReads> store_, const History::Scope& scope_)
    : QWidget(nullptr, Qt::Window), appDir(appDir_), store(std::move(store_)), scope(scope_)
{
    setObjectName(QStringLiteral("Progress"));
    setAttribute(Qt::WA_DeleteOnClose);
    TopWindow::closeOnEscape(this);
    setWindowIcon(QIcon(loadPicture(appDir, QStringLiteral("quillery.png"))));

    auto* layout = new QVBoxLayout(this);
    chanceToday = new QLabel(this);
    chanceToday->setObjectName(QStringLiteral("chanceToday"));
    chanceToday->setTextFormat(Qt::PlainText);
    chanceToday->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(chanceToday);
    auto* weak = new QHBoxLayout;
    layout->addLayout(weak);
    holdingBack = new QLabel(this);
    holdingBack->setObjectName(QStringLiteral("holdingBack"));
    holdingBack->setTextFormat(Qt::PlainText);
    weak->addWidget(holdingBack);
    for (int n = 0; n < weakestShown; ++n) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("weakStep(%1)").arg(n));
        connect(button, &QPushButton::clicked, this, [this, n] {
            if (n < weakest.size())
                emit practiseRun(DueDrill::runOf(weakest.at(n)));
        });
        weak->addWidget(button);
        weakSteps.append(button);
    }
    weak->addStretch(1);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    dueToday = new QLabel(this);
    dueToday->setObjectName(QStringLiteral("dueToday"));
    dueToday->setTextFormat(Qt::PlainText);
    dueToday->setWordWrap(true);
    QFont big = dueToday->font();
    big.setPointSizeF(big.pointSizeF() * 1.25);
    big.setBold(true);
    dueToday->setFont(big);
    chanceToday->setFont(big);
    dueToday->setFocusPolicy(Qt::TabFocus);
    top->addWidget(dueToday, 1);
    practiseDue = new QPushButton(this);
    practiseDue->setObjectName(QStringLiteral("practiseDue"));
    connect(practiseDue, &QPushButton::clicked, this, [this] {
        if (!due.isEmpty())
            emit practiseSection(due.first());
    });
    top->addWidget(practiseDue);

    chart = new ProgressChart(this);
    layout->addWidget(chart, 1);

    table = new QTableWidget(Sections::count, 5, this);
    table->setObjectName(QStringLiteral("progressSections"));
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    // The header keeps each column as wide as its texts and gives the rest to the last, at
    // every reload: a resize of the columns once per reload shrank the last and left a gap.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table);
    connect(table, &QTableWidget::currentCellChanged, this, [this](int row) { showSection(row); });

    setTabOrder(dueToday, practiseDue);
    setTabOrder(practiseDue, chart);
    setTabOrder(chart, table);
    setMinimumSize(560, 520);
    resize(820, 680);
    TopWindow::placeInScreen(this);
    retranslate();
}

void Progress::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        reload();
    }
}

void Progress::retranslate()
{
    // Its numbers and dates follow the language of its words, whatever the desktop's locale,
    // so that no figure mixes the digits of two scripts.
    setLocale(Language::instance().locale());
    if (whose.isEmpty()) {
        setWindowTitle(tr("Progress"));
    } else {
        //: The title of a pupil's progress as the teacher sees it: %1 names the class and the pupil.
        setWindowTitle(tr("Progress: %1").arg(whose));
    }
    table->setAccessibleName(tr("Sections: last practised, best time, wrong clicks in the last five games and "
                                "drills, and when each is due"));
    table->setHorizontalHeaderLabels({tr("Section"), tr("Last practised"), tr("Best"),
                                      tr("Wrong clicks in the last five"), tr("Due")});
    table->horizontalHeaderItem(3)->setToolTip(tr("Wrong clicks while a book of the section was due, in your "
                                                  "last five games and drills"));
}

void Progress::followScope(const History::Scope& scope_)
{
    scope = scope_;
    reload();
}

void Progress::reload()
{
    progress = store->progress(scope, History::chartedGames);
    steps = store->steps(scope);
    const QDate today = QDate::currentDate();
    showChance(today);
    due = dueSections(today);

    const QString sentence = Schedule::dueSentence(due, locale());
    dueToday->setText(sentence);
    dueToday->setAccessibleName(sentence);
    practiseDue->setEnabled(!due.isEmpty());
    practiseDue->setText(due.isEmpty() ? tr("Practise") : tr("Practise %1").arg(Sections::name(due.first())));

    chart->setGames(progress.wholeGames, progress.bestSoFar);
    const QLocale numbers = locale();
    const std::array<std::optional<int>, Sections::count> wrong = recentWrongClicks(store->recentClicks(scope, 5), Learn::catalogue(scope.bible));
    for (int section = 0; section < Sections::count; ++section) {
        const History::SectionProgress& s = progress.sections[section];
        auto cell = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            if (column == 2 || column == 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(section, column, item);
        };
        cell(0, Sections::name(section));
        cell(1, s.entry.practised.isNull() ? tr("never") : History::dateText(s.entry.practised, numbers));
        cell(2, s.best > 0 ? GameFigures::secondsText(s.best, numbers) : tr("none"));
        cell(3, wrong[section] ? numbers.toString(*wrong[section]) : tr("not played"));
        cell(4, Schedule::dueText(sectionDue(section, today), today));
    }
    table->setFixedHeight(table->horizontalHeader()->height() + table->verticalHeader()->length() + 4);
    const int current = table->currentRow() >= 0 ? table->currentRow() : (due.isEmpty() ? 0 : due.first());
    table->setCurrentCell(current, 0);
    showSection(current);
}

void Progress::showChance(const QDate& today)
{
    const int percent = int(std::floor(StepMemory::flawlessChance(steps, today) * 100));
    //: %1 is a whole number of per cent, as "34".
    const QString chance = tr("Chance of a game with no wrong click today: %1 %").arg(locale().toString(percent));
    chanceToday->setText(chance);
    chanceToday->setAccessibleName(chance);
    weakest = StepMemory::weakest(steps, today, weakestShown);
    const Catalogue& catalogue = Learn::catalogue(scope.bible);
    QStringList named;
    for (const int step : weakest)
        named.append(QCoreApplication::translate("Practice", "%1 to %2").arg(catalogue.fullName(step), catalogue.fullName(step + 1)));
    for (int n = 0; n < weakSteps.size(); ++n) {
        weakSteps.at(n)->setVisible(whose.isEmpty() && n < weakest.size());
        if (n < weakest.size())
            weakSteps.at(n)->setText(named.at(n));
    }
    if (whose.isEmpty() || weakest.isEmpty()) {
        holdingBack->setText(tr("Holding it back most:"));
    } else {
        //: %1 lists the steps, as "Micah to Nahum and Ruth to 1 Samuel".
        holdingBack->setText(tr("Holding it back most: %1").arg(Language::listed(named, locale())));
    }
}

void Progress::showSomeoneElses(const QString& name)
{
    whose = name;
    practiseDue->hide();
    retranslate();
    reload();
}

QList<int> Progress::dueSections(const QDate& today) const
{
    QList<int> sections;
    for (int section = 0; section < Sections::count; ++section)
        if (sectionDue(section, today).isNull())
            sections.append(section);
    return sections;
}

QDate Progress::sectionDue(int section, const QDate& today) const
{
    const Catalogue& catalogue = Learn::catalogue(scope.bible);
    // Step s leads into book s + 1; the first book of the order has none.
    QDate first;
    for (int book = std::max(catalogue.firstBook(section), 1); book <= catalogue.lastBook(section) && book - 1 < steps.size(); ++book) {
        const StepMemory::Step& step = steps.at(book - 1);
        if (StepMemory::isDue(step, today))
            return {};
        const QDate stepDue = StepMemory::dueDate(step);
        if (first.isNull() || stepDue < first)
            first = stepDue;
    }
    return first;
}

void Progress::showSection(int section)
{
    if (section < 0 || section >= Sections::count)
        return;
    chart->setSection(section, progress.sections[section].drills);
}
