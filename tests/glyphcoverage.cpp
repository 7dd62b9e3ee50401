// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/glyphcoverage.h"

#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QTextLayout>

namespace {
// Whether the text, laid out in the font with Qt's font fallback, is drawn without a glyph 0,
// the font's "no glyph" box.
bool drawnWhole(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return false;
    return true;
}
}

QString GlyphCoverage::missing(const QString& text, const QFont& font)
{
    if (drawnWhole(text, font))
        return {};
    // Some glyph is missing: the characters are tried one at a time to name it.
    static QHash<QString, QHash<char32_t, bool>> drawnByFont;
    QHash<char32_t, bool>& drawn = drawnByFont[font.key()];
    QString found;
    for (const char32_t character : text.toUcs4()) {
        const QString alone = QString::fromUcs4(&character, 1);
        const auto known = drawn.constFind(character);
        const bool hasGlyph = known != drawn.cend() ? *known : (drawn[character] = drawnWhole(alone, font));
        if (!hasGlyph && !found.contains(alone))
            found += alone;
    }
    return found;
}
