// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/testsupport.h"

#include "game/books.h"
#include "ui/fonts.h"

#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {
// Written out here rather than taken from Books::name, so that a renamed caption or file shows.
const QList<std::pair<const char*, int>> booksAndChapters = {
    {"Genesis", 50}, {"Exodus", 40}, {"Leviticus", 27}, {"Numbers", 36}, {"Deuteronomy", 34},
    {"Joshua", 24}, {"Judges", 21}, {"Ruth", 4}, {"1 Samuel", 31}, {"2 Samuel", 24},
    {"1 Kings", 22}, {"2 Kings", 25}, {"1 Chronicles", 29}, {"2 Chronicles", 36}, {"Ezra", 10},
    {"Nehemiah", 13}, {"Esther", 10}, {"Job", 42}, {"Psalms", 150}, {"Proverbs", 31},
    {"Ecclesiastes", 12}, {"S of Solomon", 8}, {"Isaiah", 66}, {"Jeremiah", 52},
    {"Lamentations", 5}, {"Ezekiel", 48}, {"Daniel", 12}, {"Hosea", 14}, {"Joel", 3}, {"Amos", 9},
    {"Obadiah", 1}, {"Jonah", 4}, {"Micah", 7}, {"Nahum", 3}, {"Habakkuk", 3}, {"Zephaniah", 3},
    {"Haggai", 2}, {"Zechariah", 14}, {"Malachi", 4}, {"Matthew", 28}, {"Mark", 16}, {"Luke", 24},
    {"John", 21}, {"Acts", 28}, {"Romans", 16}, {"1 Corinthians", 16}, {"2 Corinthians", 13},
    {"Galatians", 6}, {"Ephesians", 6}, {"Phillipians", 4}, {"Colossians", 4}, {"1 Thessalon", 5},
    {"2 Thessalon", 3}, {"1 Timothy", 6}, {"2 Timothy", 4}, {"Titus", 3}, {"Philemon", 1},
    {"Hebrews", 13}, {"James", 5}, {"1 Peter", 5}, {"2 Peter", 3}, {"1 John", 5}, {"2 John", 1},
    {"3 John", 1}, {"Jude", 1}, {"Revelations", 22},
};

// The books that only the Catholic or the Orthodox order holds, by their keys.
const QList<std::pair<const char*, int>> addedBooksAndChapters = {
    {"Tobit", 14}, {"Judith", 16}, {"1 Maccabees", 16}, {"2 Maccabees", 15}, {"3 Maccabees", 7},
    {"Wisdom", 19}, {"Sirach", 51}, {"Baruch", 6}, {"1 Esdras", 9}, {"Epistle of Jeremiah", 1},
};

// The languages with texts of their own, the form of their chapter line, and whether their
// Catholic edition adds the seven books that Catholic Bibles hold beyond the 66.
struct Language {
    const char* code;
    const char* chapterLine;
    bool catholic;
};
const QList<Language> languages = {
    {"de", "^Kapitel: (\\d+)$", true},
    {"es", "^Cap\u00edtulos: (\\d+)$", true},
    {"pt_BR", "^Cap\u00edtulos: (\\d+)$", true},
    {"fr", "^Chapitres : (\\d+)$", true},
    {"ko", "^\uc7a5 \uc218: (\\d+)$", false},
    {"zh_CN", "^\u7ae0\u6570\uff1a(\\d+)$", false},
};
const QStringList catholicBooks = {
    QStringLiteral("Tobit"), QStringLiteral("Judith"), QStringLiteral("1 Maccabees"), QStringLiteral("2 Maccabees"),
    QStringLiteral("Wisdom"), QStringLiteral("Sirach"), QStringLiteral("Baruch"),
};

// The full names of a name table (game/names/), by key.
QHash<QString, QString> fullNames(const QString& table)
{
    QHash<QString, QString> names;
    QFile file(QStringLiteral(QUILLERY_NAMES_DIR "/") + table + QStringLiteral(".tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return names;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        if (!line.startsWith(u'#') && fields.size() >= 3)
            names.insert(fields[0], fields[2].trimmed());
    }
    return names;
}

constexpr int minLines = 15;
constexpr int maxLines = 60;
// The viewer's row width in pixels.
constexpr int rowWidth = 217;

// Printable ASCII, or a printable Windows-1252 byte above it; no control bytes inside a line.
bool isPrintable(unsigned char byte)
{
    if (byte >= 0x20 && byte <= 0x7E)
        return true;
    if (byte >= 0xA0)
        return true;
    constexpr unsigned char unassigned[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    return byte >= 0x80 && std::find(std::begin(unassigned), std::end(unassigned), byte) == std::end(unassigned);
}
}

class TestBookTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void captionsMatchTheCatalogue();
    void bookText_data();
    void bookText();
    void languageText_data();
    void languageText();
};

void TestBookTexts::initTestCase()
{
    TestSupport::prepare();
}

void TestBookTexts::captionsMatchTheCatalogue()
{
    QCOMPARE(booksAndChapters.size(), qsizetype(Books::count));
    for (int i = 0; i < Books::count; ++i)
        QCOMPARE(Books::name(i), QString::fromLatin1(booksAndChapters[i].first));
}

void TestBookTexts::bookText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("chapters");
    for (const auto& table : {booksAndChapters, addedBooksAndChapters})
        for (const auto& [caption, chapters] : table)
            QTest::newRow(caption) << QString::fromLatin1(caption) << chapters;
}

void TestBookTexts::bookText()
{
    QFETCH(QString, caption);
    QFETCH(int, chapters);

    QFile file(QStringLiteral(QUILLERY_TEXT_DIR "/") + caption + QStringLiteral(".txt"));
    QVERIFY2(file.exists(), qPrintable(file.fileName()));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();

    QVERIFY2(bytes.endsWith("\r\n"), "the last line must end in CR LF");
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();  // what follows the final line end is empty

    QVERIFY2(lines.size() >= minLines && lines.size() <= maxLines,
             qPrintable(QStringLiteral("%1 lines").arg(lines.size())));

    const QFontMetrics metrics(Fonts::timesNewRoman(12, true));
    static const QRegularExpression chaptersLine(QStringLiteral("^Chapters: (\\d+)$"));
    int chapterLines = 0;
    for (int n = 0; n < lines.size(); ++n) {
        QByteArray line = lines[n];
        const QByteArray where = "line " + QByteArray::number(n + 1);
        QVERIFY2(line.endsWith('\r'), QByteArray(where + " does not end in CR LF"));
        line.chop(1);
        for (const char c : line)
            QVERIFY2(isPrintable(static_cast<unsigned char>(c)), QByteArray(where + " has a byte that is not printable"));

        // The texts are ASCII, where Latin-1 and Windows-1252 agree.
        const QString text = QString::fromLatin1(line);
        const int width = metrics.horizontalAdvance(text);
        QVERIFY2(width <= rowWidth, QByteArray(where + " is " + QByteArray::number(width) + " px wide: " + line));

        const QRegularExpressionMatch match = chaptersLine.match(text);
        if (match.hasMatch()) {
            ++chapterLines;
            QCOMPARE(match.captured(1).toInt(), chapters);
        }
    }
    QCOMPARE(chapterLines, 1);
}


void TestBookTexts::languageText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("chapters");
    QTest::addColumn<QString>("chapterLine");
    for (const Language& language : languages) {
        const auto addRow = [&language](const char* key, int chapters) {
            QTest::addRow("%s/%s", language.code, key)
                << QString::fromLatin1(language.code) << QString::fromLatin1(key) << chapters << QString::fromUtf8(language.chapterLine);
        };
        for (const auto& [key, chapters] : booksAndChapters)
            addRow(key, chapters);
        for (const auto& [key, chapters] : addedBooksAndChapters)
            if (language.catholic && catholicBooks.contains(QString::fromLatin1(key)))
                addRow(key, chapters);
    }
}

// A text of another language: UTF-8, CR LF, headed by the book's full name in that language,
// every row whole in the viewer, and the chapter count in that language's words.
void TestBookTexts::languageText()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(int, chapters);
    QFETCH(QString, chapterLine);

    QFile file(QStringLiteral(QUILLERY_TEXT_DIR "/") + language + u'/' + key + QStringLiteral(".txt"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "the text starts with a byte order mark");
    QVERIFY2(bytes.endsWith("\r\n"), "the last line must end in CR LF");
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    QVERIFY2(!utf8.hasError(), "the text is not UTF-8");

    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    QVERIFY2(lines.size() >= minLines && lines.size() <= maxLines, qPrintable(QStringLiteral("%1 lines").arg(lines.size())));

    QString title = fullNames(language).value(key);
    if (title.isEmpty())
        title = fullNames(language + QStringLiteral("-catholic")).value(key);
    // A long title wraps over the first rows.
    QString heading = lines.first();
    for (int n = 1; n < lines.size() && heading.size() < title.size(); ++n)
        heading += u' ' + lines[n];
    QCOMPARE(heading, title);

    const QFontMetrics metrics(Fonts::timesNewRoman(12, true));
    const QRegularExpression chaptersLine(chapterLine);
    static const QString noRowStart = QStringLiteral("\uff0c\u3002\u3001\uff1b\uff1a\uff01\uff1f\uff09\u300d\u300f\u300b\u3009\u3011\u201d\u2019");
    int chapterLines = 0;
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        const QString where = QStringLiteral("line %1").arg(n + 1);
        QVERIFY2(!line.contains(u'\n') && !line.contains(u'\r'), qPrintable(where + QStringLiteral(" has a bare line end")));
        const int width = metrics.horizontalAdvance(line);
        QVERIFY2(width <= rowWidth, qPrintable(QStringLiteral("%1 is %2 px wide: %3").arg(where).arg(width).arg(line)));
        QVERIFY2(line.isEmpty() || !noRowStart.contains(line.front()), qPrintable(where + QStringLiteral(" starts with closing punctuation")));
        const QRegularExpressionMatch match = chaptersLine.match(line);
        if (match.hasMatch()) {
            ++chapterLines;
            QCOMPARE(match.captured(1).toInt(), chapters);
        }
    }
    QCOMPARE(chapterLines, 1);
}

QTEST_MAIN(TestBookTexts)
#include "tst_booktexts.moc"
