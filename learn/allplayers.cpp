// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/allplayers.h"

#include "learn/gamefigures.h"
#include "learn/players.h"
#include "scores/scoretable.h"
#include "ui/pictures.h"
#include "ui/topwindow.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

AllPlayers* AllPlayers::showWindow(const QString& appDir, Bible bible)
{
    return TopWindow::showOne<AllPlayers>([&] { return new AllPlayers(appDir, bible); }, [&](AllPlayers* window) {
        window->bible = bible;
        window->reload();
    });
}

AllPlayers::AllPlayers(const QString& appDir_, Bible bible_) : QWidget(nullptr, Qt::Window), appDir(appDir_), bible(bible_)
{
    setObjectName(QStringLiteral("AllPlayers"));
    setLocale(QLocale::c());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(loadPicture(appDir, QStringLiteral("quillery.png"))));
    auto* layout = new QVBoxLayout(this);
    table = new QTableWidget(0, 6, this);
    table->setObjectName(QStringLiteral("players"));
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideRight);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(this);
    exportButton = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    exportButton->setObjectName(QStringLiteral("export"));
    QPushButton* closeButton = buttons->addButton(QDialogButtonBox::Close);
    connect(exportButton, &QPushButton::clicked, this, &AllPlayers::exportChosen);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(buttons);
    resize(720, 360);
    retranslate();
}

void AllPlayers::followScope(const History::Scope& scope)
{
    bible = scope.bible;
    reload();
}

void AllPlayers::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void AllPlayers::retranslate()
{
    setWindowTitle(tr("All Players"));
    table->setAccessibleName(tr("Players"));
    table->setHorizontalHeaderLabels({tr("Player"), tr("Games played"), tr("Best whole game"), tr("Wrong clicks, last 5"),
                                      tr("Due today"), tr("Weakest section")});
    exportButton->setText(tr("&Export..."));
    reload();
}

void AllPlayers::reload()
{
    const QList<Players::Overview> rows = Players::overview(scoreFile(appDir), bible, QDate::currentDate());
    const QLocale numbers = locale();
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const Players::Overview& row = rows.at(r);
        const auto cell = [&](int column, const QString& text, bool figure = true) {
            auto* item = new QTableWidgetItem(text);
            if (figure)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, column, item);
            return item;
        };
        // The item shows a name as typed, elided where long; its tool tip gives it whole.
        cell(0, row.player.name, false)->setToolTip(row.player.name);
        cell(1, numbers.toString(row.wholeGames));
        cell(2, row.best > 0 ? GameFigures::secondsText(row.best, numbers) : tr("none"));
        cell(3, numbers.toString(row.recentWrong));
        cell(4, numbers.toString(row.dueToday));
        cell(5, row.weakestSection ? Sections::name(*row.weakestSection) : tr("none"), false);
    }
}

void AllPlayers::exportChosen()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Export"), tr("players.csv"), tr("CSV files (*.csv)"));
    if (!path.isEmpty())
        exportTo(path);
}

bool AllPlayers::exportTo(const QString& path)
{
    QSaveFile file(path);
    // UTF-8 with its mark, which tells a spreadsheet the encoding.
    const QByteArray text = QByteArrayLiteral("\xEF\xBB\xBF") + Players::csv(scoreFile(appDir), bible, QDate::currentDate()).toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    QMessageBox::warning(this, QStringLiteral("Quillery"),
                         //: %1 is the file's path, %2 what went wrong.
                         tr("The players could not be written to %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
}
