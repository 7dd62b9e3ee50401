// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/practice.h"

#include "game/sections.h"

Practice::Range Practice::ofSection(int section)
{
    return {Sections::firstBook(section), Sections::lastBook(section)};
}

QString Practice::name(const Range& range)
{
    const int section = Sections::ofBook(range.first);
    if (ofSection(section) == range)
        return Sections::name(section);
    return QStringLiteral("%1 to %2").arg(Books::name(range.first), Books::name(range.last));
}
