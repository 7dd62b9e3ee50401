// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/bible.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The book names of one language and naming, built in from game/names/<file>: "<lang>.tsv" for
// a language's Protestant Bible, "<lang>-catholic.tsv" and "<lang>-orthodox.tsv" for its other
// editions. Each row is key, caption, full name and, where the full name does not stand inside a
// sentence, the name for one, in the order of that naming's Bible.
namespace Names {
struct Row {
    QString key;
    QString caption;  // what the button shows
    QString fullName; // what titles and the tool tip show
    // What running text names it by: German full names carry an article ("Das dritte Buch
    // Mose"), French Catholic ones a "Livre de"; elsewhere the full name.
    QString inSentence;
};

struct Table {
    QList<Row> rows;
    QString error; // empty when every line is well-formed
};

// The rows of a table's UTF-8 text: '#' lines are comments, every other line three or four
// TAB-separated fields, none empty.
Table parse(const QByteArray& text);
// The built-in table of that file name ("en-catholic.tsv").
Table load(const QString& file);
// The file names of every built-in table.
QStringList files();
// The order whose books a table's rows follow, told by its file name; none for a name that
// follows no rule.
std::optional<Bible> orderOf(const QString& file);
}
