// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sectioncolour.h"

#include "game/sections.h"

#include <array>

QColor Sections::colour(int section)
{
    // The means of marble1.bmp to marble10.bmp; a test holds them to the pictures.
    constexpr std::array<QRgb, count> colours = {0xe9b8bd, 0xd3ba90, 0xead260, 0xc6aedf, 0x9bb4ea,
                                                 0x97c97e, 0xe9e7e4, 0x82d2c3, 0xaaaaaf, 0xe18173};
    return QColor::fromRgb(colours.at(section));
}
