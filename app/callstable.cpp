// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/callstable.h"

#include "game/language.h"
#include "learn/callrounds.h"
#include "ui/topwindow.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CallsTable* CallsTable::showRound(const Catalogue& books, const Calls::CallRound& round, const QList<Players::Player>& players, QWidget* parent)
{
    if (CallsTable* earlier = TopWindow::shown<CallsTable>())
        earlier->close();
    return TopWindow::showOne<CallsTable>([&] { return new CallsTable(books, round, players, parent); });
}

CallsTable::CallsTable(const Catalogue& books, const Calls::CallRound& round, const QList<Players::Player>& players, QWidget* parent)
    : QDialog(parent), table(new QTableWidget(this))
{
    setObjectName(QStringLiteral("CallsTable"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(callFormName(round.form()));
    const QLocale locale = Language::instance().locale();
    const bool turns = players.size() > 1;

    table->setObjectName(QStringLiteral("callsTable"));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->verticalHeader()->hide();
    QStringList headers{tr("Call"), tr("Seconds"), tr("Answer")};
    if (turns)
        headers.prepend(tr("Player"));
    table->setColumnCount(int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    const QList<Calls::Result>& results = round.table();
    table->setRowCount(int(results.size()));
    for (int call = 0; call < results.size(); ++call) {
        const Calls::Result& result = results.at(call);
        QStringList cells{books.fullName(result.book), locale.toString(result.seconds, 'f', 1),
                          result.right ? tr("right") : result.timedOut ? tr("too late")
                                                                       : tr("wrong")};
        if (turns)
            cells.prepend(players.at(Calls::turnOf(call, int(players.size()))).name);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells.at(column));
            if (column == cells.size() - 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(call, column, item);
        }
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);

    auto* scoreLine = new QHBoxLayout;
    for (int player = 0; player < players.size(); ++player) {
        const QList<Calls::Result> own = Calls::resultsOf(results, player, int(players.size()));
        //: The score of a round of calls: %1 calls right of %2.
        const QString score = tr("%1 of %2 right").arg(locale.toString(Calls::score(own)), locale.toString(own.size()));
        //: A player's score beside the others' after turns: %1 is the name, %2 the score.
        scores.append(turns ? tr("%1: %2.").arg(players.at(player).name, score) : score + QLatin1Char('.'));
        auto* label = new QLabel(scores.last(), this);
        label->setObjectName(QStringLiteral("score(%1)").arg(player));
        label->setTextFormat(Qt::PlainText);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        scoreLine->addWidget(label);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // Enter or Escape closes it; the table is read by the arrows after a Tab.
    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    buttons->button(QDialogButtonBox::Close)->setFocus();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addLayout(scoreLine);
    layout->addWidget(buttons);
    const int rowsHeight = table->verticalHeader()->length() + table->horizontalHeader()->height() + 2 * table->frameWidth();
    table->setMinimumSize(table->horizontalHeader()->length() + 2 * table->frameWidth() + 24, rowsHeight);
}
