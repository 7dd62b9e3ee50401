// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/language.h"

#include "learn/reviewhistory.h"

#include "learn/gamefigures.h"
#include "learn/learncatalogue.h"
#include "learn/review.h"
#include "store/scoretable.h"
#include "ui/topwindow.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

HistoryModel::HistoryModel(std::shared_ptr<const GameReads> store_, const History::Scope& scope_, const QLocale& locale, QObject* parent)
    : QAbstractTableModel(parent), store(std::move(store_)), scope(scope_), numbers(locale)
{
    fetchMore({});
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(games.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= games.size())
        return {};
    const History::GameSummary& game = games.at(index.row());
    if (role == Qt::TextAlignmentRole && index.column() > 0)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case 0: {
        const QDateTime finished = QDateTime::fromString(game.finished, Qt::ISODate);
        //: The date and the time of day a game was finished.
        const QString when = tr("%1, %2").arg(History::dateText(game.finished, numbers), numbers.toString(finished.time(), QStringLiteral("HH:mm")));
        // A drill says what it practised, so that its time is not read as a whole game's.
        return game.kind == History::Kind::WholeGame ? when
                                                     : tr("%1, practice of %2").arg(when, GameFigures::rangeName(game.range, Learn::catalogue(scope.bible)));
    }
    case 1: return GameFigures::secondsText(game.seconds, numbers);
    default: return numbers.toString(game.wrongClicks);
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0: return tr("Finished");
    case 1: return tr("Time");
    default: return tr("Wrong clicks");
    }
}

bool HistoryModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && more;
}

void HistoryModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !more)
        return;
    const QList<History::GameSummary> page = store->games(scope, games.isEmpty() ? std::nullopt : std::optional(games.last().id), pageSize);
    more = page.size() == pageSize;
    if (page.isEmpty())
        return;
    beginInsertRows({}, int(games.size()), int(games.size() + page.size() - 1));
    games.append(page);
    endInsertRows();
}

ReviewHistory* ReviewHistory::showDialog(const QString& appDir, std::shared_ptr<const GameReads> store, const History::Scope& scope, QWidget* parent)
{
    auto* dialog = new ReviewHistory(appDir, std::move(store), scope, parent);
    dialog->open();
    return dialog;
}

ReviewHistory::ReviewHistory(const QString& appDir_, std::shared_ptr<const GameReads> store_, const History::Scope& scope_, QWidget* parent)
    : QDialog(parent), appDir(appDir_), store(std::move(store_)), scope(scope_)
{
    setObjectName(QStringLiteral("ReviewHistory"));
    // Its numbers and dates follow the language of its words, whatever the desktop's locale,
    // so that no figure mixes the digits of two scripts.
    setLocale(Language::instance().locale());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Review History"));
    auto* layout = new QVBoxLayout(this);

    model = new HistoryModel(store, scope, locale(), this);
    view = new QTableView(this);
    view->setObjectName(QStringLiteral("games"));
    view->setAccessibleName(tr("Finished games, newest first"));
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    view->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    if (model->rowCount() > 0)
        view->selectRow(0);
    layout->addWidget(view);

    auto* none = new QLabel(tr("No game is stored yet. Finish a game to see it here."), this);
    none->setTextFormat(Qt::PlainText);
    none->setVisible(model->rowCount() == 0);
    layout->addWidget(none);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* review = buttons->addButton(tr("&Review"), QDialogButtonBox::AcceptRole);
    review->setObjectName(QStringLiteral("review"));
    review->setEnabled(model->rowCount() > 0);
    review->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(review, &QPushButton::clicked, this, &ReviewHistory::reviewChosen);
    connect(view, &QTableView::activated, this, &ReviewHistory::reviewChosen);
    layout->addWidget(buttons);
    // Wide enough that a drill's row reads on one line.
    const int finished = view->fontMetrics().horizontalAdvance(QStringLiteral("28 September 2026, 23:59, practice of 1 Corinthians to 2 Thessalonians"));
    resize(std::max(460, finished + 40 + view->horizontalHeader()->sectionSize(1) + view->horizontalHeader()->sectionSize(2)), 420);
    TopWindow::placeInScreen(this);
}

void ReviewHistory::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ReviewHistory::retranslate()
{
    setLocale(Language::instance().locale());
    setWindowTitle(tr("Review History"));
    view->setAccessibleName(tr("Finished games, newest first"));
    reload();
    if (auto* none = findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        none->setText(tr("No game is stored yet. Finish a game to see it here."));
    if (auto* review = findChild<QPushButton*>(QStringLiteral("review")))
        review->setText(tr("&Review"));
}

void ReviewHistory::reload()
{
    const int row = view->currentIndex().isValid() ? view->currentIndex().row() : 0;
    HistoryModel* previous = model;
    model = new HistoryModel(store, scope, locale(), this);
    view->setModel(model);
    delete previous;
    // A new model resets the header's columns.
    view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    view->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    view->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // The list reads its first page again; a row further down is reached through it.
    while (row >= model->rowCount() && model->canFetchMore({}))
        model->fetchMore({});
    if (row < model->rowCount())
        view->selectRow(row);
    else if (model->rowCount() > 0)
        view->selectRow(model->rowCount() - 1);
    if (auto* none = findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        none->setVisible(model->rowCount() == 0);
    if (auto* review = findChild<QPushButton*>(QStringLiteral("review")))
        review->setEnabled(model->rowCount() > 0);
}

void ReviewHistory::reviewChosen()
{
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const qint64 id = model->gameId(rows.first().row());
    if (!store->isStored(scope, id)) {
        // Its player was removed in another copy of the program since the list was read.
        QMessageBox::information(this, QStringLiteral("Quillery"),
                                 tr("This game is no longer stored: its player was removed in another copy of Quillery. "
                                    "The list now shows the games that are."));
        reload();
        return;
    }
    accept();
    Review::showGame(appDir, store, scope, id);
}
