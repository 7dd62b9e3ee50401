// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

void Fonts::installSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

namespace {
QFont designFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
}

QFont Fonts::timesNewRoman(double points, bool bold)
{
    return designFont(QStringLiteral("Times New Roman"), points, bold);
}

QFont Fonts::msSansSerif(double points, bool bold)
{
    return designFont(QStringLiteral("MS Sans Serif"), points, bold);
}
