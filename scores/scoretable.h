// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of the score table over a record set that stands on its first row: ranking a new
// score, the listing of the best 17, clearing and storing. No window is involved.

#include "scores/dao.h"

#include <QList>
#include <QString>

// The score file of the application folder, which the history shares.
inline QString scoreFile(const QString& appDir)
{
    return appDir + QStringLiteral("/highscores.mdb");
}

// The one query through which the table is always read.
inline const QString scoreQuery = QStringLiteral("SELECT * FROM highscores ORDER by score");

constexpr int listedRows = 17;

struct ListedScore {
    QString name;
    QString score;
};

// Visits every row up to EOF and counts the stored scores that are less than or equal to
// newScore as texts, on character codes; nothing is changed.
int countScoresAtOrBelow(Recordset& set, const QString& newScore);

// Reads up to 17 rows from the current one; if an 18th follows, it is deleted from the table.
QList<ListedScore> listScores(Recordset& set);

// Deletes the first remaining row until none is left.
void deleteAllScores(Recordset& set);

// Adds one row with the name and the score.
void storeScore(Recordset& set, const QString& name, const QString& score);
