// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/practice.h"

#include "game/sections.h"

#include <QCoreApplication>

Practice::Range Practice::ofSection(int section)
{
    return {Sections::firstBook(section), Sections::lastBook(section)};
}

QString Practice::name(const Range& range)
{
    const int section = Sections::ofBook(range.first);
    if (ofSection(section) == range)
        return Sections::name(section);
    //: A practice range of the board, from its first book to its last.
    return QCoreApplication::translate("Practice", "%1 to %2").arg(Books::name(range.first), Books::name(range.last));
}
