// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace GlyphCoverage {
// The characters of the text that no font draws, neither the font itself nor any font the
// text falls back to for them: each would be painted as an empty box. Each named once, in
// the order of the text; empty when every character has its glyph.
QString missing(const QString& text, const QFont& font);
}
