// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/sections.h"

#include "game/books.h"

#include <QCoreApplication>

#include <array>

namespace {
struct Section {
    const char* name;
    QRgb colour;
};

// The colours are the means of marble1.bmp to marble10.bmp; a test holds them to the pictures.
constexpr std::array<Section, Sections::count> sections = {{
    {QT_TRANSLATE_NOOP("Sections", "Law"), 0xe9b8bd},
    {QT_TRANSLATE_NOOP("Sections", "History"), 0xd3ba90},
    {QT_TRANSLATE_NOOP("Sections", "After the Exile"), 0xead260},
    {QT_TRANSLATE_NOOP("Sections", "Poetry and Wisdom"), 0xc6aedf},
    {QT_TRANSLATE_NOOP("Sections", "Major Prophets"), 0x9bb4ea},
    {QT_TRANSLATE_NOOP("Sections", "Minor Prophets"), 0x97c97e},
    {QT_TRANSLATE_NOOP("Sections", "Gospels and Acts"), 0xe9e7e4},
    {QT_TRANSLATE_NOOP("Sections", "Paul's Letters"), 0x82d2c3},
    {QT_TRANSLATE_NOOP("Sections", "Other Letters"), 0xaaaaaf},
    {QT_TRANSLATE_NOOP("Sections", "Revelation"), 0xe18173},
}};
}

QString Sections::name(int section)
{
    return QCoreApplication::translate("Sections", sections.at(section).name);
}

QColor Sections::colour(int section)
{
    return QColor::fromRgb(sections.at(section).colour);
}
