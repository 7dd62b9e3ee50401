// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/calls.h"
#include "game/catalogue.h"
#include "store/players.h"

#include <QDialog>
#include <QList>

class QTableWidget;

// The table at the end of a round of calls: each call with its book, its seconds and whether it
// was answered right, and the score of each player, side by side when they took turns.
class CallsTable : public QDialog {
    Q_OBJECT

public:
    // The table of the round, in place of any table still open from an earlier one.
    static CallsTable* showRound(const Catalogue& books, const Calls::CallRound& round, const QList<Players::Player>& players, QWidget* parent);

    // The scores as a sentence, for the voice of Speak.
    QString spokenScore() const { return scores.join(QLatin1Char(' ')); }
    QTableWidget* calls() const { return table; }

private:
    CallsTable(const Catalogue& books, const Calls::CallRound& round, const QList<Players::Player>& players, QWidget* parent);

    QTableWidget* table;
    QStringList scores;
};
