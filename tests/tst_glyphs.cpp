// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of the name tables and every row of the book texts of other languages is drawn
// whole in the font that shows it: no character is painted as an empty box.

#include "tests/glyphcoverage.h"
#include "tests/testsupport.h"
#include "ui/fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

namespace {
// The name tables' captions, one per row, without the comments.
QStringList captionsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList captions;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        captions.append(line.section(QLatin1Char('\t'), 1, 1));
    }
    return captions;
}

// Each character not drawn, with where it stands.
QStringList missingIn(const QStringList& texts, const QFont& font, const QString& where)
{
    QStringList faults;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString missing = GlyphCoverage::missing(texts.at(i), font);
        for (const char32_t character : missing.toUcs4())
            faults.append(QStringLiteral("%1, row %2: U+%3 in \"%4\"")
                              .arg(where)
                              .arg(i + 1)
                              .arg(uint(character), 4, 16, QLatin1Char('0'))
                              .arg(texts.at(i)));
    }
    return faults;
}
}

class TestGlyphs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void helperFindsTheCharacterWithoutGlyph_data();
    void helperFindsTheCharacterWithoutGlyph();
    void captionsDrawnWhole_data();
    void captionsDrawnWhole();
    void bookTextsDrawnWhole_data();
    void bookTextsDrawnWhole();
};

void TestGlyphs::helperFindsTheCharacterWithoutGlyph_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("missing");
    QTest::newRow("Latin with accents") << QStringLiteral("Cap\u00edtulos: 50") << QString();
    QTest::newRow("Hangul from the fallback") << QStringLiteral("\ucc3d\uc138\uae30") << QString();
    QTest::newRow("Chinese from the fallback") << QStringLiteral("\u521b\u4e16\u8bb0") << QString();
    QTest::newRow("a private-use character") << QStringLiteral("Gen\ue000esis") << QStringLiteral("\ue000");
    QTest::newRow("an unassigned code point") << QStringLiteral("1. Mose \u0378") << QStringLiteral("\u0378");
    QTest::newRow("each named once") << QStringLiteral("\ue000a\ue000") << QStringLiteral("\ue000");
}

void TestGlyphs::helperFindsTheCharacterWithoutGlyph()
{
    QFETCH(QString, text);
    QFETCH(QString, missing);
    QCOMPARE(GlyphCoverage::missing(text, Fonts::msSansSerif(8.25, true)), missing);
    QCOMPARE(GlyphCoverage::missing(text, Fonts::timesNewRoman(12, true)), missing);
}

void TestGlyphs::captionsDrawnWhole_data()
{
    QTest::addColumn<QString>("path");
    const QDir names(QStringLiteral(QUILLERY_NAMES_DIR));
    const QStringList tables = names.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    QVERIFY(!tables.isEmpty());
    for (const QString& table : tables)
        QTest::newRow(qPrintable(table)) << names.filePath(table);
}

void TestGlyphs::captionsDrawnWhole()
{
    QFETCH(QString, path);
    const QStringList captions = captionsOf(path);
    QVERIFY2(!captions.isEmpty(), qPrintable(path));
    const QStringList faults = missingIn(captions, Fonts::msSansSerif(8.25, true), QFileInfo(path).fileName());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestGlyphs::bookTextsDrawnWhole_data()
{
    QTest::addColumn<QString>("folder");
    const QDir texts(QStringLiteral(QUILLERY_TEXT_DIR));
    const QStringList languages = texts.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QVERIFY(!languages.isEmpty());
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << texts.filePath(language);
}

void TestGlyphs::bookTextsDrawnWhole()
{
    QFETCH(QString, folder);
    const QDir texts(folder);
    const QStringList books = texts.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    QVERIFY(!books.isEmpty());
    QStringList faults;
    for (const QString& book : books) {
        QFile file(texts.filePath(book));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QStringList rows = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        faults += missingIn(rows, Fonts::timesNewRoman(12, true), texts.dirName() + QLatin1Char('/') + book);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestGlyphs)
#include "tst_glyphs.moc"
