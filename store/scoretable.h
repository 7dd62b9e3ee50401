// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of the score table over a record set that stands on its first row: ranking a new
// score, the listing of the best 17, clearing and storing. No window is involved.

#include "game/bible.h"
#include "store/dao.h"
#include "store/scorefile.h"

#include <QList>
#include <QString>

// The one query through which the table is always read.
inline const QString scoreQuery = QStringLiteral("SELECT * FROM highscores ORDER by score");

// Whether score a ranks before score b: by the duration that a time text shows, its minutes as
// a whole number and the rest as text. For texts of two-digit minutes that is the query's text
// order; "117:33:46" comes after "17:59:40". A text that does not open with minutes and a colon
// (written into the file by hand) ranks after every time, in text order among its kind.
bool scoreBefore(const QString& a, const QString& b);

// The table of an order's best 17: the design's highscores for the Protestant 66, a table of
// the same fields beside it for every other order.
QString scoreTableName(Bible bible);

// The query's record set in score order; equal scores keep the query's order. The table of
// an order other than the designed 66 is created when the file has none yet.
Recordset openScoreTable(Database& db, Bible bible);

constexpr int listedRows = 17;

struct ListedScore {
    QString name;
    QString score;
};

// Visits every row up to EOF and counts the stored scores that do not rank after newScore;
// nothing is changed.
int countScoresAtOrBelow(Recordset& set, const QString& newScore);

// Reads up to 17 rows from the current one; if an 18th follows, it is deleted from the table.
QList<ListedScore> listScores(Recordset& set);

// Deletes the first remaining row until none is left.
void deleteAllScores(Recordset& set);

// Adds one row with the name and the score.
void storeScore(Recordset& set, const QString& name, const QString& score);
