// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/progress.h"

#include "ui/pictures.h"
#include "game/timetext.h"
#include "learn/gamefigures.h"
#include "learn/progresschart.h"
#include "scores/scoretable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QPointer<Progress>& openWindow()
{
    static QPointer<Progress> window;
    return window;
}
}

Progress* Progress::showWindow(const QString& appDir)
{
    QPointer<Progress>& window = openWindow();
    if (!window || !window->isVisible())
        window = new Progress(appDir);
    else
        window->reload();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void Progress::updateIfOpen()
{
    if (QPointer<Progress>& window = openWindow(); window && window->isVisible())
        window->reload();
}

Progress::Progress(const QString& appDir_) : QWidget(nullptr, Qt::Window), appDir(appDir_)
{
    setObjectName(QStringLiteral("Progress"));
    setWindowTitle(QStringLiteral("Progress"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(loadPicture(appDir, QStringLiteral("quillery.png"))));

    auto* layout = new QVBoxLayout(this);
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
    table->setAccessibleName(QStringLiteral("Sections: last practised, best time, recent error rate and what is due"));
    table->setHorizontalHeaderLabels({QStringLiteral("Section"), QStringLiteral("Last practised"), QStringLiteral("Best"),
                                      QStringLiteral("Recent error rate"), QStringLiteral("Due")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table);
    connect(table, &QTableWidget::currentCellChanged, this, [this](int row) { showSection(row); });

    setTabOrder(dueToday, practiseDue);
    setTabOrder(practiseDue, chart);
    setTabOrder(chart, table);
    setMinimumSize(560, 520);
    resize(820, 680);
    reload();
}

void Progress::reload()
{
    progress = History::progress(scoreFile(appDir));
    const QDate today = QDate::currentDate();
    due = Schedule::dueSections([this] {
        Schedule::Entries entries;
        for (int section = 0; section < Sections::count; ++section)
            entries[section] = progress.sections[section].entry;
        return entries;
    }(), today);

    const QString sentence = Schedule::dueSentence(due);
    dueToday->setText(sentence);
    dueToday->setAccessibleName(sentence);
    practiseDue->setEnabled(!due.isEmpty());
    practiseDue->setText(due.isEmpty() ? QStringLiteral("Practise") : QStringLiteral("Practise %1").arg(Sections::name(due.first())));

    chart->setGames(progress.wholeGames);
    const QLocale c = QLocale::c();
    for (int section = 0; section < Sections::count; ++section) {
        const History::SectionProgress& s = progress.sections[section];
        auto cell = [&](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            if (column == 2 || column == 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(section, column, item);
        };
        cell(0, Sections::name(section));
        cell(1, s.entry.practised.isNull() ? QStringLiteral("never") : c.toString(s.entry.practised, QStringLiteral("d MMMM yyyy")));
        cell(2, s.best > 0 ? timeText(s.best) : QStringLiteral("none"));
        cell(3, s.recentClicks == 0 ? QStringLiteral("none played")
                                    : QStringLiteral("%1 %").arg(100 * s.recentWrong / s.recentClicks));
        cell(4, Schedule::dueText(s.entry, today));
    }
    table->resizeColumnsToContents();
    table->setFixedHeight(table->horizontalHeader()->height() + table->verticalHeader()->length() + 4);
    const int current = table->currentRow() >= 0 ? table->currentRow() : (due.isEmpty() ? 0 : due.first());
    table->setCurrentCell(current, 0);
    showSection(current);
}

void Progress::showSection(int section)
{
    if (section < 0 || section >= Sections::count)
        return;
    chart->setSection(section, progress.sections[section].drills);
}
