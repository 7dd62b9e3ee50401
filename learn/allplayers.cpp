// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/allplayers.h"

#include "game/language.h"
#include "learn/gamefigures.h"
#include "learn/players.h"
#include "store/scoretable.h"
#include "ui/longtask.h"
#include "ui/pictures.h"
#include "ui/plaintooltip.h"
#include "ui/topwindow.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

AllPlayers* AllPlayers::showWindow(const QString& appDir, std::shared_ptr<GameStore> store, Bible bible)
{
    return TopWindow::showOne<AllPlayers>([&] { return new AllPlayers(appDir, store, bible); }, [&](AllPlayers* window) {
        window->store = store;
        window->bible = bible;
        window->reload(); });
}

AllPlayers::AllPlayers(const QString& appDir_, std::shared_ptr<GameStore> store_, Bible bible_)
    : QWidget(nullptr, Qt::Window), appDir(appDir_), store(std::move(store_)), bible(bible_)
{
    setObjectName(QStringLiteral("AllPlayers"));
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
    // Every column as wide as its words; a window too narrow for them scrolls.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(this);
    exportButton = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
    exportButton->setObjectName(QStringLiteral("export"));
    QPushButton* closeButton = buttons->addButton(QDialogButtonBox::Close);
    connect(exportButton, &QPushButton::clicked, this, &AllPlayers::exportChosen);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(buttons);
    retranslate();
    fitToContents();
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
    // Its figures follow the language of its words ("19,7 s" in German), as Review's do.
    setLocale(Language::instance().locale());
    setWindowTitle(tr("All Players"));
    table->setAccessibleName(tr("Players"));
    table->setHorizontalHeaderLabels({tr("Player"), tr("Games played"), tr("Best whole game"), tr("Wrong clicks, last 5"),
                                      tr("Due today"), tr("Weakest section")});
    exportButton->setText(tr("&Export..."));
    reload();
}

void AllPlayers::fitToContents()
{
    // Every column whole, a long name and the German headings too, as far as the screen allows.
    table->resizeColumnsToContents();
    const int columns = table->horizontalHeader()->length();
    const int rows = table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length();
    const QMargins margins = layout()->contentsMargins();
    const int frame = 2 * table->frameWidth();
    const QSize wanted(columns + frame + margins.left() + margins.right() + table->verticalScrollBar()->sizeHint().width(),
                       rows + frame + margins.top() + margins.bottom() + layout()->spacing() + exportButton->sizeHint().height());
    resize(wanted.expandedTo(QSize(480, 240)));
    TopWindow::placeInScreen(this);
}

void AllPlayers::reload()
{
    const QList<Players::Overview> rows = Players::overview(*store, bible, QDate::currentDate());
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
        cell(0, row.player.name, false)->setToolTip(plainToolTip(row.player.name));
        cell(1, numbers.toString(row.wholeGames));
        cell(2, row.best > 0 ? GameFigures::secondsText(row.best, numbers) : tr("none"));
        cell(3, numbers.toString(row.recentWrong));
        cell(4, numbers.toString(row.dueToday));
        cell(5, row.weakestSection ? Sections::name(*row.weakestSection) : tr("none"), false);
    }
}

void AllPlayers::exportChosen()
{
    // Offered in the player's documents (or home) folder, not wherever the program was started.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString path = QFileDialog::getSaveFileName(this, tr("Export"), QDir(folder).filePath(tr("players.csv")),
                                                      tr("CSV files (*.csv)"));
    if (!path.isEmpty())
        exportTo(path);
}

bool AllPlayers::exportTo(const QString& path)
{
    QSaveFile file(path);
    // UTF-8 with its mark, which tells a spreadsheet the encoding.
    // The store reads a file of its own in each call, so its thread may be another.
    const QByteArray text = QByteArrayLiteral("\xEF\xBB\xBF")
                            + runLongTask<QString>(this, tr("Exporting every player's games..."), [&](TaskProgress& progress) {
                                  return Players::csv(*store, bible, QDate::currentDate(), [&](int done, int total) { progress.set(done, total); });
                              }).toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    QMessageBox::warning(this, tr("Quillery"),
                         //: %1 is the file's path, %2 what went wrong.
                         tr("The players could not be written to %1: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
}
