// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/players.h"

#include <QCoreApplication>
#include <QList>
#include <algorithm>

QString Players::firstName()
{
    return QCoreApplication::translate("Players", "Player 1");
}

namespace {
// U+202A-U+202E embed and override, U+2066-U+2069 isolate: each reorders what follows it.
bool turnsDirection(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Blanks, format characters such as U+200B, marks that only change another character, and the
// Hangul fillers, which are letters that draw nothing.
bool showsNothing(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Format:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0;
    }
}
}

Players::NameCheck Players::checkName(const QString& kept)
{
    if (kept.isEmpty())
        return NameCheck::Empty;
    const QList<uint> characters = kept.toUcs4();
    if (std::any_of(characters.begin(), characters.end(), [](uint c) { return QChar::category(char32_t(c)) == QChar::Other_Control; }))
        return NameCheck::ControlCharacter;
    if (std::any_of(characters.begin(), characters.end(), [](uint c) { return turnsDirection(c); }))
        return NameCheck::DirectionChange;
    if (std::all_of(characters.begin(), characters.end(), [](uint c) { return showsNothing(c); }))
        return NameCheck::ShowsNothing;
    return NameCheck::Accepted;
}
