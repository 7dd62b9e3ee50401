// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/taketurns.h"

#include "learn/callrounds.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TakeTurns::TakeTurns(const QList<Players::Player>& players, QWidget* parent)
    : QDialog(parent), known(players), playerList(new QListWidget(this)), forms(new QComboBox(this)),
      buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
{
    setObjectName(QStringLiteral("TakeTurns"));
    setWindowTitle(tr("Take Turns"));
    playerList->setObjectName(QStringLiteral("players"));
    for (const Players::Player& player : players) {
        // A name is the player's own text, never markup.
        auto* item = new QListWidgetItem(player.name, playerList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    connect(playerList, &QListWidget::itemChanged, this, &TakeTurns::enableOk);
    forms->setObjectName(QStringLiteral("form"));
    for (const Calls::Form form : {Calls::Form::WhereIsIt, Calls::Form::BeforeAndAfter, Calls::Form::NextBook})
        forms->addItem(callFormName(form), int(form));

    auto* hint = new QLabel(tr("Choose two to six players. They answer the calls in turn, in the order of the list."), this);
    hint->setWordWrap(true);
    auto* layout = new QFormLayout(this);
    layout->addRow(hint);
    layout->addRow(tr("&Players:"), playerList);
    layout->addRow(tr("&Calls:"), forms);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    enableOk();
}

TakeTurns::Choice TakeTurns::choice() const
{
    Choice chosen;
    for (int row = 0; row < playerList->count(); ++row)
        if (playerList->item(row)->checkState() == Qt::Checked)
            chosen.players.append(known.at(row));
    chosen.form = Calls::Form(forms->currentData().toInt());
    return chosen;
}

void TakeTurns::enableOk()
{
    const qsizetype checked = choice().players.size();
    buttons->button(QDialogButtonBox::Ok)->setEnabled(checked >= fewestPlayers && checked <= mostPlayers);
}

std::optional<TakeTurns::Choice> TakeTurns::ask(const QList<Players::Player>& players, QWidget* parent)
{
    TakeTurns dialog(players, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}
