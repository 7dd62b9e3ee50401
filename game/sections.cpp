// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/sections.h"

#include <QCoreApplication>

#include <array>

namespace {
constexpr std::array<const char*, Sections::count> names = {
    QT_TRANSLATE_NOOP("Sections", "Law"),
    QT_TRANSLATE_NOOP("Sections", "History"),
    QT_TRANSLATE_NOOP("Sections", "After the Exile"),
    QT_TRANSLATE_NOOP("Sections", "Poetry and Wisdom"),
    QT_TRANSLATE_NOOP("Sections", "Major Prophets"),
    QT_TRANSLATE_NOOP("Sections", "Minor Prophets"),
    QT_TRANSLATE_NOOP("Sections", "Gospels and Acts"),
    QT_TRANSLATE_NOOP("Sections", "Paul's Letters"),
    QT_TRANSLATE_NOOP("Sections", "Other Letters"),
    QT_TRANSLATE_NOOP("Sections", "Revelation"),
};
}

QString Sections::name(int section)
{
    return QCoreApplication::translate("Sections", names.at(section));
}
