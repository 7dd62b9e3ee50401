// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Finding a book by typing the first letters of its name, as in a file list: keys typed within
// a second of each other add up, and a name matches whatever its case, accents, spaces and
// punctuation ("1jo" finds "1 John").
namespace TypeAhead {
constexpr qint64 pauseMs = 1000; // a longer pause begins a new name

// The letters and digits of a text, lower case and without accents; Hangul and Han stay whole.
QString folded(const QString& text);
// Whether a name begins with what was typed, both folded; nothing typed matches nothing.
bool begins(const QString& name, const QString& typed);

// What has been typed so far.
class Typed {
public:
    // Adds text typed at a time in milliseconds; after a pause it starts the name again.
    // Gives the name typed so far, folded.
    QString add(const QString& text, qint64 atMs);
    // Whether a name is being typed at that time (Space then belongs to it).
    bool typing(qint64 atMs) const;
    void clear() { text.clear(); }

private:
    QString text;
    qint64 lastMs = 0;
};
}
