// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/testsupport.h"

#include "game/books.h"
#include "game/catalogue.h"
#include "game/sections.h"
#include "ui/fonts.h"

#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {
// Written out here rather than taken from Books::name, so that a renamed caption or file shows.
const QList<std::pair<const char*, int>> booksAndChapters = {
    {"Genesis", 50},
    {"Exodus", 40},
    {"Leviticus", 27},
    {"Numbers", 36},
    {"Deuteronomy", 34},
    {"Joshua", 24},
    {"Judges", 21},
    {"Ruth", 4},
    {"1 Samuel", 31},
    {"2 Samuel", 24},
    {"1 Kings", 22},
    {"2 Kings", 25},
    {"1 Chronicles", 29},
    {"2 Chronicles", 36},
    {"Ezra", 10},
    {"Nehemiah", 13},
    {"Esther", 10},
    {"Job", 42},
    {"Psalms", 150},
    {"Proverbs", 31},
    {"Ecclesiastes", 12},
    {"S of Solomon", 8},
    {"Isaiah", 66},
    {"Jeremiah", 52},
    {"Lamentations", 5},
    {"Ezekiel", 48},
    {"Daniel", 12},
    {"Hosea", 14},
    {"Joel", 3},
    {"Amos", 9},
    {"Obadiah", 1},
    {"Jonah", 4},
    {"Micah", 7},
    {"Nahum", 3},
    {"Habakkuk", 3},
    {"Zephaniah", 3},
    {"Haggai", 2},
    {"Zechariah", 14},
    {"Malachi", 4},
    {"Matthew", 28},
    {"Mark", 16},
    {"Luke", 24},
    {"John", 21},
    {"Acts", 28},
    {"Romans", 16},
    {"1 Corinthians", 16},
    {"2 Corinthians", 13},
    {"Galatians", 6},
    {"Ephesians", 6},
    {"Phillipians", 4},
    {"Colossians", 4},
    {"1 Thessalon", 5},
    {"2 Thessalon", 3},
    {"1 Timothy", 6},
    {"2 Timothy", 4},
    {"Titus", 3},
    {"Philemon", 1},
    {"Hebrews", 13},
    {"James", 5},
    {"1 Peter", 5},
    {"2 Peter", 3},
    {"1 John", 5},
    {"2 John", 1},
    {"3 John", 1},
    {"Jude", 1},
    {"Revelations", 22},
};

// The books that only the Catholic or the Orthodox order holds, by their keys.
const QList<std::pair<const char*, int>> addedBooksAndChapters = {
    {"Tobit", 14},
    {"Judith", 16},
    {"1 Maccabees", 16},
    {"2 Maccabees", 15},
    {"3 Maccabees", 7},
    {"Wisdom", 19},
    {"Sirach", 51},
    {"Baruch", 6},
    {"1 Esdras", 9},
    {"Epistle of Jeremiah", 1},
};

// The languages with texts of their own, the form of their chapter line, and whether their
// Catholic edition adds the seven books that Catholic Bibles hold beyond the 66.
struct Language {
    // Names both the folder under QUILLERY_TEXT_DIR that holds the texts and the stem of the name
    // table: "de" leads to de/Genesis.txt and to de.tsv.
    const char* code;
    // The first group must capture the digits, since languageText reads the count from
    // captured(1).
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
    QStringLiteral("Tobit"),
    QStringLiteral("Judith"),
    QStringLiteral("1 Maccabees"),
    QStringLiteral("2 Maccabees"),
    QStringLiteral("Wisdom"),
    QStringLiteral("Sirach"),
    QStringLiteral("Baruch"),
};

// Books that an edition divides otherwise than the King James Version: the Lutherbibel (1912,
// 2017) counts Joel 4 and Malachi 3, as the Catholic editions of every language here do (NABRE;
// Einheitsübersetzung 2016; Conferencia Episcopal Española 2010; CNBB; AELF 2013), which also
// count Daniel 14, with Susanna and Bel. A null language stands for every language.
struct Division {
    const char* language;
    Bible bible;
    const char* key;
    int chapters;
};
const QList<Division> divisions = {
    {"de", Bible::Protestant, "Joel", 4},
    {"de", Bible::Protestant, "Malachi", 3},
    {nullptr, Bible::Catholic, "Joel", 4},
    {nullptr, Bible::Catholic, "Malachi", 3},
    {nullptr, Bible::Catholic, "Daniel", 14},
};

// A book's chapters in a language's edition of an order.
int chaptersOf(const QString& language, Bible bible, const QString& key)
{
    for (const Division& division : divisions)
        if ((!division.language || language == QLatin1String(division.language)) && division.bible == bible
            && key == QLatin1String(division.key))
            return division.chapters;
    for (const auto& table : {booksAndChapters, addedBooksAndChapters})
        for (const auto& [caption, chapters] : table)
            if (key == QLatin1String(caption))
                return chapters;
    return 0;
}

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

// Every name of a table, captions and full names.
QStringList allNames(const QString& table)
{
    QStringList names;
    QFile file(QStringLiteral(QUILLERY_NAMES_DIR "/") + table + QStringLiteral(".tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return names;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        // Caption, full name and, where the table has one, the name inside a sentence.
        if (!line.startsWith(u'#') && fields.size() >= 3)
            for (const QString& name : fields.mid(1))
                names << name.trimmed();
    }
    return names;
}

// How a language's texts word the facts a rule checks: the chapter line and the Catholic count
// on the row after it; the section line's label; a book's place in one order, by the order's
// labels (%1: several joined, where the places agree), its number and the order's count; and the
// word pairs that a row must not split: a book's number and its name, or a date's parts.
struct Wording {
    const char* code;
    const char* chapterLine;
    const char* catholicChapterLine;
    const char* sectionLabel;
    const char* place;
    const char* labelJoiner;
    QList<std::pair<Bible, const char*>> labels;
    QList<std::pair<const char*, const char*>> unsplit;
};
const QList<Wording> wordings = {
    {"en", "^Chapters: (\\d+)$", "^In Catholic Bibles: (\\d+)$", "Section: ", "%1: book (?<number>\\d+) of (?<count>\\d+)", " and ", {{Bible::Protestant, "Protestant"}, {Bible::Luther, "Luther's order"}, {Bible::Catholic, "Catholic"}, {Bible::Orthodox, "Orthodox"}}, {{"BC", nullptr}, {"AD", nullptr}}},
    {"de", "^Kapitel: (\\d+)$", "^In katholischen Bibeln: (\\d+)$", "Abschnitt: ", "%1: Buch (?<number>\\d+) von (?<count>\\d+)", " und ", {{Bible::Protestant, "Evangelisch"}, {Bible::Luther, "Luthers Reihenfolge"}, {Bible::Catholic, "Katholisch"}}, {}},
    {"es", "^Cap\u00edtulos: (\\d+)$", "^En las Biblias cat\u00f3licas: (\\d+)$", "Secci\u00f3n: ", "%1: libro (?<number>\\d+) de (?<count>\\d+)", "", {{Bible::Protestant, "Protestante"}, {Bible::Catholic, "Cat\u00f3lica"}}, {{"a.", "C."}, {"d.", "C."}}},
    {"pt_BR", "^Cap\u00edtulos: (\\d+)$", "^Nas B\u00edblias cat\u00f3licas: (\\d+)$", "Se\u00e7\u00e3o: ", "%1: livro (?<number>\\d+) de (?<count>\\d+)", "", {{Bible::Protestant, "Protestante"}, {Bible::Catholic, "Cat\u00f3lica"}}, {{"a.", "C."}, {"d.", "C."}}},
    {"fr", "^Chapitres : (\\d+)$", "^Dans les Bibles catholiques : (\\d+)$", "Section\u00a0: ", "%1\u00a0: livre (?<number>\\d+) sur (?<count>\\d+)", "", {{Bible::Protestant, "Protestante"}, {Bible::Catholic, "Catholique"}}, {{"av.", "J.-C."}, {"apr.", "J.-C."}}},
    // One order: the place names none.
    {"ko", "^\uc7a5 \uc218: (\\d+)$", nullptr, "\ubd84\ub958: ", "\uc131\uacbd (?<count>\\d+)\uad8c \uac00\uc6b4\ub370 (?<number>\\d+)\ubc88\uc9f8", "", {}, {}},
    {"zh_CN", "^\u7ae0\u6570\uff1a(\\d+)$", nullptr, "\u5206\u7c7b\uff1a", "\u5723\u7ecf(?<count>\\d+)\u5377\u4e2d\u7684\u7b2c(?<number>\\d+)\u5377", "", {}, {}},
};

// A text's rows: the English ones in Latin-1, every other language in UTF-8.
QStringList rowsOf(const QString& language, const QString& key)
{
    const bool english = language == QLatin1String("en");
    QFile file(QStringLiteral(QUILLERY_TEXT_DIR "/") + (english ? QString() : language + u'/') + key + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QStringList rows = (english ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes)).split(QStringLiteral("\r\n"));
    rows.removeLast();
    return rows;
}

// The orders a language's Bible menu offers.
QList<Bible> ordersOf(const QString& language)
{
    QList<Bible> orders;
    for (const Bible bible : {Bible::Protestant, Bible::Luther, Bible::Catholic, Bible::Orthodox})
        if (Catalogue::offers(bible, language))
            orders.append(bible);
    return orders;
}

// The place of a book in an order, 0 when the order lacks it.
int placeIn(const Catalogue& catalogue, const QString& key)
{
    for (int book = 0; book < catalogue.count(); ++book)
        if (catalogue.key(book) == key)
            return book + 1;
    return 0;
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
    // What gets this far is a control byte, 0x7F or something from 0x80 to 0x9F. The first two
    // fail the lower bound below, and of the rest only these five are refused: 0x85 passes, 0x81
    // does not.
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
    void sectionLine_data() { addTextRows(); }
    void sectionLine();
    void places_data() { addTextRows(); }
    void places();
    void chapterCounts_data() { addTextRows(); }
    void chapterCounts();
    void unsplitNames_data() { addTextRows(); }
    void unsplitNames();

private:
    static void addTextRows();
};

void TestBookTexts::initTestCase()
{
    TestSupport::prepare();
}

void TestBookTexts::captionsMatchTheCatalogue()
{
    // The sizes are compared first because a failed QCOMPARE leaves the function, which keeps the
    // loop from reading past the end of booksAndChapters.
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
    lines.removeLast(); // what follows the final line end is empty

    QVERIFY2(lines.size() >= minLines && lines.size() <= maxLines,
             qPrintable(QStringLiteral("%1 lines").arg(lines.size())));

    const QFontMetrics metrics(Fonts::timesNewRoman(12, true));
    static const QRegularExpression chaptersLine(QStringLiteral("^Chapters: (\\d+)$"));
    int chapterLines = 0;
    for (int n = 0; n < lines.size(); ++n) {
        QByteArray line = lines[n];
        const QByteArray where = "line " + QByteArray::number(n + 1);
        QVERIFY2(line.endsWith('\r'), QByteArray(where + " does not end in CR LF").constData());
        line.chop(1);
        for (const char c : line)
            QVERIFY2(isPrintable(static_cast<unsigned char>(c)), QByteArray(where + " has a byte that is not printable").constData());

        // The texts are ASCII, where Latin-1 and Windows-1252 agree.
        const QString text = QString::fromLatin1(line);
        const int width = metrics.horizontalAdvance(text);
        QVERIFY2(width <= rowWidth, QByteArray(where + " is " + QByteArray::number(width) + " px wide: " + line).constData());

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
        const QString code = QString::fromLatin1(language.code);
        for (const auto& entry : booksAndChapters)
            addRow(entry.first, chaptersOf(code, Bible::Protestant, QString::fromLatin1(entry.first)));
        for (const auto& entry : addedBooksAndChapters)
            if (language.catholic && catholicBooks.contains(QString::fromLatin1(entry.first)))
                addRow(entry.first, chaptersOf(code, Bible::Catholic, QString::fromLatin1(entry.first)));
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
    // Looked for in the raw bytes, because QStringDecoder drops a leading byte order mark by
    // default and the decoded text would not show it.
    QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "the text starts with a byte order mark");
    QVERIFY2(bytes.endsWith("\r\n"), "the last line must end in CR LF");
    QStringDecoder utf8(QStringDecoder::Utf8);
    // decode() converts only when its result is turned into a QString, so the declared type
    // matters: with auto, hasError() would be asked before any byte was decoded.
    const QString text = utf8.decode(bytes);
    QVERIFY2(!utf8.hasError(), "the text is not UTF-8");

    // A lone CR or LF does not split here; it stays inside its line and is caught in the loop
    // below.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    QVERIFY2(lines.size() >= minLines && lines.size() <= maxLines, qPrintable(QStringLiteral("%1 lines").arg(lines.size())));

    QString title = fullNames(language).value(key);
    if (title.isEmpty())
        title = fullNames(language + QStringLiteral("-catholic")).value(key);
    // A long title wraps over the first rows.
    QString heading = lines.first();
    // Rows are joined until the heading is at least as long as the title. For "Das erste Buch Mose
    // (Genesis)", 29 characters, a first row "Das erste Buch Mose" has 19, so "(Genesis)" is added
    // with a space, 19 + 1 + 9 = 29, and the loop stops. A title broken anywhere but at a space
    // does not compare equal.
    for (int n = 1; n < lines.size() && heading.size() < title.size(); ++n)
        heading += u' ' + lines[n];
    QCOMPARE(heading, title);

    const QFontMetrics metrics(Fonts::timesNewRoman(12, true));
    const QRegularExpression chaptersLine(chapterLine);
    // Marks that may not open a row. U+2019 also serves as an apostrophe, so a row that starts
    // with it fails in every language.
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

// Every text of every language: one row a book that an order of the language holds.
void TestBookTexts::addTextRows()
{
    QTest::addColumn<int>("wording");
    QTest::addColumn<QString>("key");
    for (int w = 0; w < wordings.size(); ++w) {
        QSet<QString> keys;
        for (const Bible bible : ordersOf(QString::fromLatin1(wordings[w].code))) {
            const Catalogue& catalogue = Catalogue::of(bible, QString::fromLatin1(wordings[w].code));
            for (int book = 0; book < catalogue.count(); ++book)
                if (!keys.contains(catalogue.key(book))) {
                    keys.insert(catalogue.key(book));
                    QTest::addRow("%s/%s", wordings[w].code, qPrintable(catalogue.key(book))) << w << catalogue.key(book);
                }
        }
    }
}

// The section line names the book's section as the interface does, in the first order of the
// language that holds the book.
void TestBookTexts::sectionLine()
{
    QFETCH(int, wording);
    QFETCH(QString, key);
    const Wording& words = wordings[wording];
    const QString code = QString::fromLatin1(words.code);
    const bool chinese = code == QLatin1String("zh_CN");
    const QString text = rowsOf(code, key).join(chinese ? QString() : QStringLiteral(" "));

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/i18n/quillery_%1.qm").arg(code)));
    QCoreApplication::installTranslator(&translator);
    QString section;
    for (const Bible bible : ordersOf(code)) {
        const Catalogue& catalogue = Catalogue::of(bible, code);
        if (const int place = placeIn(catalogue, key); place && section.isEmpty())
            section = Sections::name(catalogue.section(place - 1));
    }
    QCoreApplication::removeTranslator(&translator);

    const QString label = QString::fromUtf8(words.sectionLabel);
    QCOMPARE(text.count(label), 1);
    const QString named = text.mid(text.indexOf(label) + label.size());
    QVERIFY2(named.startsWith(section + (chinese ? u'\u3002' : u'.')),
             qPrintable(QStringLiteral("the section is %1, the text says %2").arg(section, named.left(40))));
}

// The book's place in each order of the language: stated once, with the order's own number and
// count; orders with the same place may share a statement.
void TestBookTexts::places()
{
    QFETCH(int, wording);
    QFETCH(QString, key);
    const Wording& words = wordings[wording];
    const QString code = QString::fromLatin1(words.code);
    const QString text = rowsOf(code, key).join(code == QLatin1String("zh_CN") ? QString() : QStringLiteral(" "));

    QStringList labels;
    for (const auto& [bible, label] : words.labels)
        labels.append(QRegularExpression::escape(QString::fromUtf8(label)));
    const QString joiner = QString::fromUtf8(words.labelJoiner);
    const QString oneLabel = u'(' + labels.join(u'|') + u')';
    const QString someLabels = QStringLiteral("(?<labels>%1(?:%2%1)*)").arg(oneLabel, QRegularExpression::escape(joiner));
    const QRegularExpression place(labels.isEmpty() ? QString::fromUtf8(words.place) : QString::fromUtf8(words.place).arg(someLabels));

    QHash<Bible, int> stated;
    for (auto match = place.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QString named = found.captured(u"labels");
        for (const QString& label : joiner.isEmpty() ? QStringList{named} : named.split(joiner)) {
            const auto order = std::find_if(words.labels.cbegin(), words.labels.cend(),
                                            [&label](const auto& pair) { return label == QString::fromUtf8(pair.second); });
            // A language of one order names none.
            const Bible bible = order == words.labels.cend() ? Bible::Protestant : order->first;
            QVERIFY2(!stated.contains(bible), qPrintable(QStringLiteral("%1 is placed twice").arg(label)));
            QCOMPARE(found.captured(u"count").toInt(), Catalogue::of(bible, code).count());
            stated.insert(bible, found.captured(u"number").toInt());
        }
    }
    for (const Bible bible : ordersOf(code))
        QCOMPARE(stated.value(bible), placeIn(Catalogue::of(bible, code), key));
}

// The chapter line counts the chapters of the Protestant edition (of the Catholic one for a book
// that only the Catholic order holds); the row after it gives the Catholic count where it differs.
void TestBookTexts::chapterCounts()
{
    QFETCH(int, wording);
    QFETCH(QString, key);
    const Wording& words = wordings[wording];
    const QString code = QString::fromLatin1(words.code);
    const QStringList rows = rowsOf(code, key);

    const bool protestant = placeIn(Catalogue::of(Bible::Protestant, code), key) > 0;
    const bool catholic = Catalogue::offers(Bible::Catholic, code) && placeIn(Catalogue::of(Bible::Catholic, code), key) > 0;
    const int chapters = chaptersOf(code, protestant ? Bible::Protestant : Bible::Catholic, key);
    const int catholicChapters = protestant && catholic ? chaptersOf(code, Bible::Catholic, key) : chapters;
    const QRegularExpression chapterLine(QString::fromUtf8(words.chapterLine));
    // A language without a Catholic order has no such line: nothing matches.
    const QRegularExpression catholicLine(words.catholicChapterLine ? QString::fromUtf8(words.catholicChapterLine) : QStringLiteral("(?!)"));

    int chapterRow = -1;
    for (int n = 0; n < rows.size(); ++n) {
        if (const QRegularExpressionMatch match = chapterLine.match(rows[n]); match.hasMatch()) {
            QCOMPARE(chapterRow, -1);
            chapterRow = n;
            QCOMPARE(match.captured(1).toInt(), chapters);
        }
        if (const QRegularExpressionMatch match = catholicLine.match(rows[n]); match.hasMatch()) {
            QVERIFY2(catholicChapters != chapters && n == chapterRow + 1, qPrintable(QStringLiteral("row %1: %2").arg(n + 1).arg(rows[n])));
            QCOMPARE(match.captured(1).toInt(), catholicChapters);
        }
    }
    QVERIFY(chapterRow >= 0);
    if (catholicChapters != chapters)
        QVERIFY2(chapterRow + 1 < rows.size() && catholicLine.match(rows[chapterRow + 1]).hasMatch(), "the Catholic count is missing");
}

// No row ends in a book's number whose name opens the next row ("antes de 2" / "Tesalonicenses"),
// nor in half a date ("a." / "C."); inside a row a no-break space holds them, so that rewrapping
// keeps them together.
void TestBookTexts::unsplitNames()
{
    QFETCH(int, wording);
    QFETCH(QString, key);
    const Wording& words = wordings[wording];
    const QString code = QString::fromLatin1(words.code);
    const QStringList rows = rowsOf(code, key);

    // What follows the number in the language's numbered names: "Tesalonicenses", "Mose".
    QStringList names;
    for (const QString& table : QStringList{code, code + QStringLiteral("-catholic"), code + QStringLiteral("-orthodox")})
        names += allNames(table);
    if (code == QLatin1String("en"))
        for (int book = 0; book < Books::count; ++book)
            names << Books::name(book) << Books::fullName(book);
    static const QRegularExpression numbered(QStringLiteral("^[1-4]\\.? (\\S+)"));
    QSet<QString> afterNumbers;
    for (const QString& name : names)
        if (const QRegularExpressionMatch match = numbered.match(name); match.hasMatch())
            afterNumbers.insert(match.captured(1));
    QVERIFY(code == QLatin1String("ko") || code == QLatin1String("zh_CN") || !afterNumbers.isEmpty());

    static const QRegularExpression lastWord(QStringLiteral("(?:^|\\s)(\\S+)$"));
    static const QRegularExpression firstWord(QStringLiteral("^([^\\s,;:.)]+)"));
    static const QRegularExpression bookNumber(QStringLiteral("^[1-4]\\.?$"));
    static const QRegularExpression year(QStringLiteral("^\\d+(-\\d+)?$"));
    for (int n = 0; n + 1 < rows.size(); ++n) {
        const QString where = QStringLiteral("rows %1 and %2: %3 / %4").arg(n + 1).arg(n + 2).arg(rows[n], rows[n + 1]);
        const QString end = lastWord.match(rows[n]).captured(1);
        QVERIFY2(!(bookNumber.match(end).hasMatch() && afterNumbers.contains(firstWord.match(rows[n + 1]).captured(1))), qPrintable(where));
        for (const auto& [first, second] : words.unsplit) {
            // A pair without a second word is an era after its year ("586 BC").
            const bool split = second ? end == QString::fromUtf8(first) && rows[n + 1].startsWith(QString::fromUtf8(second))
                                      : year.match(end).hasMatch() && rows[n + 1].startsWith(QString::fromUtf8(first));
            QVERIFY2(!split, qPrintable(where));
        }
    }

    // The heading is the table's name as it is; every other row joins with no-break spaces.
    for (int n = 1; n < rows.size(); ++n) {
        const QString where = QStringLiteral("row %1: %2").arg(n + 1).arg(rows[n]);
        for (const auto& [first, second] : words.unsplit) {
            const QString era = QRegularExpression::escape(QString::fromUtf8(first));
            const QRegularExpression breaking(second ? QStringLiteral("(?<!\\w)%1 %2").arg(era, QRegularExpression::escape(QString::fromUtf8(second)))
                                                     : QStringLiteral("\\d %1\\b|\\b%1 \\d").arg(era));
            QVERIFY2(!breaking.match(rows[n]).hasMatch(), qPrintable(where));
        }
        for (const QString& name : afterNumbers) {
            const QRegularExpression breaking(QStringLiteral("(?<![\\w.])[1-4]\\.? %1(?!\\w)").arg(QRegularExpression::escape(name)));
            QVERIFY2(!breaking.match(rows[n]).hasMatch(), qPrintable(where));
        }
    }
}

// Makes the main function with a Qt application object, which QFontMetrics needs. The moc file
// follows because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestBookTexts)
#include "tst_booktexts.moc"
