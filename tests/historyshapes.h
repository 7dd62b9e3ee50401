// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/gamerecord.h"
#include "game/catalogue.h"
#include "game/sections.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

// The game history as builds from before its version kept it, statement by statement, so that
// a test can lay out a real file of each earlier shape.
namespace HistoryShapes {
enum class Shape { FourColumnGames,
                   SevenColumnGames };

inline QStringList tables(Shape shape)
{
    if (shape == Shape::FourColumnGames)
        return {QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, finished TEXT NOT NULL, seconds REAL NOT NULL, "
                               "wrong_clicks INTEGER NOT NULL)"),
                QStringLiteral("CREATE TABLE clicks (game INTEGER NOT NULL REFERENCES games (id), seconds REAL NOT NULL, "
                               "due INTEGER NOT NULL, clicked INTEGER NOT NULL)")};
    QStringList ends;
    for (int section = 0; section < Sections::count; ++section)
        ends.append(QString::number(Catalogue::designed().lastBook(section)));
    return {QStringLiteral("CREATE TABLE games (id INTEGER PRIMARY KEY, finished TEXT NOT NULL, seconds REAL NOT NULL, "
                           "wrong_clicks INTEGER NOT NULL, kind INTEGER NOT NULL DEFAULT 0, first_book INTEGER NOT NULL DEFAULT 0, "
                           "last_book INTEGER NOT NULL DEFAULT 65)"),
            QStringLiteral("CREATE TABLE clicks (game INTEGER NOT NULL REFERENCES games (id), seconds REAL NOT NULL, "
                           "due INTEGER NOT NULL, clicked INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX clicks_by_game ON clicks (game)"),
            QStringLiteral("CREATE INDEX clicks_section_ends ON clicks (game, due, seconds, clicked) WHERE due = clicked "
                           "AND due IN (%1)")
                .arg(ends.join(QStringLiteral(", "))),
            QStringLiteral("CREATE TABLE schedule (section INTEGER PRIMARY KEY, box INTEGER NOT NULL, practised TEXT)")};
}

// One statement with its values, in the order a game's rows went in.
struct Statement {
    QString sql;
    QVariantList values;
};

// A finished game's rows in a file of that shape; a four-column file knows whole games only.
inline QList<Statement> game(Shape shape, qint64 id, const QString& finished, double seconds, const QList<Click>& clicks,
                             int kind = 0, int firstBook = 0, int lastBook = 65)
{
    int wrong = 0;
    for (const Click& click : clicks)
        wrong += click.due != click.clicked;
    QList<Statement> rows;
    if (shape == Shape::FourColumnGames)
        rows.append({QStringLiteral("INSERT INTO games VALUES (?, ?, ?, ?)"), {id, finished, seconds, wrong}});
    else
        rows.append({QStringLiteral("INSERT INTO games VALUES (?, ?, ?, ?, ?, ?, ?)"), {id, finished, seconds, wrong, kind, firstBook, lastBook}});
    for (const Click& click : clicks)
        rows.append({QStringLiteral("INSERT INTO clicks VALUES (?, ?, ?, ?)"), {id, double(click.seconds), int(click.due), int(click.clicked)}});
    return rows;
}
}
