// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/scoretable.h"

int countScoresAtOrBelow(Recordset& set, const QString& newScore)
{
    int count = 0;
    while (!set.Eof()) {
        // Binary order on UTF-16 code units, case-sensitive; a prefix is the smaller text.
        if (QString::compare(newScore, set.Fields(QStringLiteral("score")).Value(), Qt::CaseSensitive) >= 0)
            ++count;
        set.MoveNext();
    }
    return count;
}

QList<ListedScore> listScores(Recordset& set)
{
    QList<ListedScore> listed;
    int r = 0;
    while (!set.Eof()) {
        listed.append({set.Fields(QStringLiteral("Name")).Value(), set.Fields(QStringLiteral("score")).Value()});
        set.MoveNext();
        ++r;
        if (!set.Eof() && r > listedRows - 1) {
            // The 18th row in score order: each listing trims the table by at most one row.
            set.Delete();
            break;
        }
    }
    return listed;
}

void deleteAllScores(Recordset& set)
{
    while (!set.BOF()) {
        set.MoveFirst();
        if (!set.BOF())
            set.Delete();
    }
}

void storeScore(Recordset& set, const QString& name, const QString& score)
{
    set.AddNew();
    set.Fields(QStringLiteral("Name")).setValue(name);
    set.Fields(QStringLiteral("score")).setValue(score);
    set.Update();
}
