// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/typeahead.h"

QString TypeAhead::folded(const QString& text)
{
    // Decomposed, the accents are marks of their own; composed again, Hangul syllables are
    // whole once more, so that the jamo of a decomposed syllable never match.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            bare.append(c);
    }
    QString kept;
    for (const QChar c : bare.normalized(QString::NormalizationForm_C).toCaseFolded()) {
        if (c.isLetterOrNumber())
            kept.append(c);
    }
    return kept;
}

bool TypeAhead::begins(const QString& name, const QString& typed)
{
    const QString prefix = folded(typed);
    return !prefix.isEmpty() && folded(name).startsWith(prefix);
}

QString TypeAhead::Typed::add(const QString& typed, qint64 atMs)
{
    if (!typing(atMs))
        text.clear();
    text += typed;
    lastMs = atMs;
    return folded(text);
}

bool TypeAhead::Typed::typing(qint64 atMs) const
{
    return !text.isEmpty() && atMs - lastMs <= pauseMs;
}
