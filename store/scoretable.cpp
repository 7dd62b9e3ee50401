// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/scoretable.h"

#include "store/storeerror.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringView>

namespace {
struct TimeParts {
    bool isTime = false;
    QStringView minutes; // without leading zeros, "0" for none
    QStringView rest;    // from the colon on
};

TimeParts partsOf(const QString& text)
{
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype digits = 0;
    while (digits < text.size() && isDigit(text[digits]))
        ++digits;
    if (digits == 0 || digits == text.size() || text[digits] != u':')
        return {};
    qsizetype first = 0;
    while (first < digits - 1 && text[first] == u'0')
        ++first;
    return {true, QStringView(text).mid(first, digits - first), QStringView(text).mid(digits)};
}
}

bool scoreBefore(const QString& a, const QString& b)
{
    const TimeParts x = partsOf(a);
    const TimeParts y = partsOf(b);
    if (x.isTime != y.isTime)
        return x.isTime;
    // Binary order on UTF-16 code units, case-sensitive; a prefix is the smaller text.
    if (!x.isTime)
        return QString::compare(a, b, Qt::CaseSensitive) < 0;
    // Minutes of any length, as whole numbers: fewer digits first, then digit by digit.
    if (x.minutes.size() != y.minutes.size())
        return x.minutes.size() < y.minutes.size();
    if (const int minutes = x.minutes.compare(y.minutes, Qt::CaseSensitive); minutes != 0)
        return minutes < 0;
    return x.rest.compare(y.rest, Qt::CaseSensitive) < 0;
}

QString scoreTableName(Bible bible)
{
    switch (bible) {
    case Bible::Protestant:
        break;
    case Bible::Luther:
        return QStringLiteral("highscores_luther");
    case Bible::Catholic:
        return QStringLiteral("highscores_catholic");
    case Bible::Orthodox:
        return QStringLiteral("highscores_orthodox");
    }
    return QStringLiteral("highscores");
}

namespace {
// The fields and index of the design's table, under the order's name; the name is one of the
// program's own, never outside input.
void createScoreTable(Database& db, const QString& table)
{
    const QStringList statements = {
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (ID INTEGER PRIMARY KEY, Name TEXT, score TEXT)").arg(table),
        QStringLiteral("CREATE INDEX IF NOT EXISTS %1_by_score ON %1 (score, ID, Name)").arg(table),
    };
    QSqlQuery query(db.connectionHandle());
    for (const QString& statement : statements)
        if (!query.exec(statement))
            //: %1 is the name of a table of high scores in the score file.
            throw StoreError(QCoreApplication::translate("ScoreTable", "Creating the table %1").arg(table), db.path(), query.lastError().text());
}
}

Recordset openScoreTable(Database& db, Bible bible)
{
    // The design's table is never made or changed here: a file without it is a damaged one.
    if (bible == Bible::Protestant)
        return db.OpenRecordset(scoreQuery, dbOpenDynaset, {QStringLiteral("score"), &scoreBefore});
    const QString table = scoreTableName(bible);
    createScoreTable(db, table);
    return db.OpenRecordset(QStringLiteral("SELECT * FROM %1 ORDER by score").arg(table), dbOpenDynaset,
                            {QStringLiteral("score"), &scoreBefore});
}

int countScoresAtOrBelow(Recordset& set, const QString& newScore)
{
    int count = 0;
    while (!set.Eof()) {
        if (!scoreBefore(newScore, set.Fields(QStringLiteral("score")).Value()))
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
