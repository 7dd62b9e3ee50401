// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/catalogue.h"

#include "game/names.h"
#include "game/sections.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace {
// The clock label's right edge: a board of few books is still as wide as its clock.
constexpr double clockRight = 4200 + 1935;

int columns(int books, int rows)
{
    return (books + rows - 1) / rows;
}

// The books of an order, section by section: each added book stands in the section of the
// books around it.
struct Run {
    int section;
    std::initializer_list<const char*> keys;
};

// Matthew: the New Testament of every order is the design's.
constexpr int firstGospel = 39;

// Luther's order (Lutherbibel 2017, table of contents): the Old Testament and the letters
// up to Philemon as the 66; then the letters of Peter and John before Hebrews, James and Jude.
const std::initializer_list<const char*> lutherLetters = {
    "1 Peter", "2 Peter", "1 John", "2 John", "3 John", "Hebrews", "James", "Jude", "Revelations"};

// The Catholic canon (Catechism of the Catholic Church, paragraph 120), in the order of the
// New American Bible, Revised Edition (USCCB, list of books), the modern Catholic order.
const std::initializer_list<Run> catholicOldTestament = {
    {0, {"Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy"}},
    {1, {"Joshua", "Judges", "Ruth", "1 Samuel", "2 Samuel", "1 Kings", "2 Kings", "1 Chronicles", "2 Chronicles"}},
    {2, {"Ezra", "Nehemiah", "Tobit", "Judith", "Esther", "1 Maccabees", "2 Maccabees"}},
    {3, {"Job", "Psalms", "Proverbs", "Ecclesiastes", "S of Solomon", "Wisdom", "Sirach"}},
    {4, {"Isaiah", "Jeremiah", "Lamentations", "Baruch", "Ezekiel", "Daniel"}},
    {5, {"Hosea", "Joel", "Amos", "Obadiah", "Jonah", "Micah", "Nahum", "Habakkuk", "Zephaniah", "Haggai", "Zechariah", "Malachi"}},
};

// The Orthodox Study Bible (Thomas Nelson, 2008), table of contents: the 49 books of its Old
// Testament, the twelve before Isaiah as in the Septuagint. 1 Ezra, which retells the return,
// and 3 Maccabees stand with the books after the exile.
const std::initializer_list<Run> orthodoxOldTestament = {
    {0, {"Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy"}},
    {1, {"Joshua", "Judges", "Ruth", "1 Samuel", "2 Samuel", "1 Kings", "2 Kings", "1 Chronicles", "2 Chronicles"}},
    {2, {"1 Esdras", "Ezra", "Nehemiah", "Tobit", "Judith", "Esther", "1 Maccabees", "2 Maccabees", "3 Maccabees"}},
    {3, {"Psalms", "Job", "Proverbs", "Ecclesiastes", "S of Solomon", "Wisdom", "Sirach"}},
    {5, {"Hosea", "Amos", "Micah", "Joel", "Obadiah", "Jonah", "Nahum", "Habakkuk", "Zephaniah", "Haggai", "Zechariah", "Malachi"}},
    {4, {"Isaiah", "Jeremiah", "Baruch", "Lamentations", "Epistle of Jeremiah", "Ezekiel", "Daniel"}},
};

QList<QString> keysOf(std::initializer_list<Run> runs, QList<int>& sections)
{
    QList<QString> keys;
    for (const Run& run : runs)
        for (const char* key : run.keys) {
            keys.append(QString::fromLatin1(key));
            sections.append(run.section);
        }
    return keys;
}

// The New Testament as the 66 has it, in the design's sections.
void appendNewTestament(QList<QString>& keys, QList<int>& sections)
{
    for (int book = firstGospel; book < Books::count; ++book) {
        keys.append(Books::name(book));
        sections.append(Books::pictureGroup(book) - 1);
    }
}

Catalogue withTable(const QList<QString>& keys, const QList<int>& sections, const QString& file)
{
    const Names::Table table = Names::load(file);
    if (!table.error.isEmpty())
        qFatal("The built-in book names %s are damaged: %s", qPrintable(file), qPrintable(table.error));
    QHash<QString, Names::Row> byKey;
    for (const Names::Row& row : table.rows)
        byKey.insert(row.key, row);
    QList<Catalogue::Book> books;
    books.reserve(keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const auto row = byKey.constFind(keys[i]);
        if (row == byKey.cend())
            qFatal("The built-in book names %s lack %s", qPrintable(file), qPrintable(keys[i]));
        books.append({keys[i], row->caption, row->fullName, sections[i], row->inSentence});
    }
    return Catalogue(std::move(books));
}

// The design's index of each of the 66 books by its key.
int designIndex(const QString& key)
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> byKey;
        for (int book = 0; book < Books::count; ++book)
            byKey.insert(Books::name(book), book);
        return byKey;
    }();
    return index.value(key);
}

// The sections of an order of the 66 books: each book keeps the design's.
QList<int> designSections(const QList<QString>& keys)
{
    QList<int> sections;
    for (const QString& key : keys)
        sections.append(Books::pictureGroup(designIndex(key)) - 1);
    return sections;
}

// An order of the 66 books: each keeps the design's caption, full name and section.
Catalogue withDesignNames(const QList<QString>& keys)
{
    QList<Catalogue::Book> books;
    books.reserve(keys.size());
    for (const QString& key : keys) {
        const int book = designIndex(key);
        books.append({key, Books::name(book), Books::fullName(book), Books::pictureGroup(book) - 1, {}});
    }
    return Catalogue(std::move(books), true);
}
}

Catalogue::Catalogue(QList<Book> books_, bool designNames_)
    : books(std::move(books_)), designNames(designNames_) {}

const Catalogue& Catalogue::designed()
{
    static const Catalogue catalogue = [] {
        QList<QString> keys;
        for (int book = 0; book < Books::count; ++book)
            keys.append(Books::name(book));
        return withDesignNames(keys);
    }();
    return catalogue;
}

bool Catalogue::offers(Bible bible, const QString& language)
{
    const auto in = [&language](std::initializer_list<const char*> codes) {
        return std::any_of(codes.begin(), codes.end(), [&language](const char* code) { return language == QLatin1String(code); });
    };
    switch (bible) {
    case Bible::Protestant:
        return true;
    case Bible::Luther:
        return in({"en", "de"});
    case Bible::Catholic:
        return in({"en", "de", "es", "pt_BR", "fr"});
    case Bible::Orthodox:
        return in({"en"});
    }
    return false;
}

const Catalogue& Catalogue::of(Bible bible, const QString& language)
{
    const QString named = offers(bible, language) ? language : QStringLiteral("en");
    // Built on first use and kept: boards and rounds hold on to their catalogue.
    static std::map<std::pair<Bible, QString>, Catalogue> built;
    const auto found = built.find({bible, named});
    if (found != built.end())
        return found->second;
    const bool english = named == QLatin1String("en");
    QList<int> sections;
    QList<QString> keys;
    switch (bible) {
    case Bible::Protestant:
        if (english)
            return designed();
        for (int book = 0; book < Books::count; ++book)
            keys.append(Books::name(book));
        sections = designSections(keys);
        break;
    case Bible::Luther:
        for (int book = 0; Books::name(book) != QLatin1String("Hebrews"); ++book)
            keys.append(Books::name(book));
        for (const char* key : lutherLetters)
            keys.append(QString::fromLatin1(key));
        sections = designSections(keys);
        if (english)
            return built.emplace(std::pair{bible, named}, withDesignNames(keys)).first->second;
        break;
    case Bible::Catholic:
        keys = keysOf(catholicOldTestament, sections);
        appendNewTestament(keys, sections);
        break;
    case Bible::Orthodox:
        keys = keysOf(orthodoxOldTestament, sections);
        appendNewTestament(keys, sections);
        break;
    }
    // The Protestant and Luther orders share the names of the language's Protestant Bible.
    const QString file = bible == Bible::Catholic   ? named + QStringLiteral("-catholic.tsv")
                         : bible == Bible::Orthodox ? named + QStringLiteral("-orthodox.tsv")
                                                    : named + QStringLiteral(".tsv");
    return built.emplace(std::pair{bible, named}, withTable(keys, sections, file)).first->second;
}

QString Catalogue::pictureFile(int book) const
{
    return QStringLiteral("marble%1.bmp").arg(section(book) + 1);
}

int Catalogue::firstBook(int section) const
{
    const auto found = std::find_if(books.cbegin(), books.cend(), [section](const Book& b) { return b.section == section; });
    return int(found - books.cbegin());
}

int Catalogue::lastBook(int section) const
{
    const auto found = std::find_if(books.crbegin(), books.crend(), [section](const Book& b) { return b.section == section; });
    return int(books.crend() - found) - 1;
}

std::optional<int> Catalogue::drilledSection(const Practice::Range& range) const
{
    const int last = section(range.last);
    if (range == ofSection(last) || range == drillOfSection(last))
        return last;
    return std::nullopt;
}

QString Catalogue::rangeName(const Practice::Range& range) const
{
    if (const std::optional<int> drilled = drilledSection(range))
        return Sections::name(*drilled);
    //: A practice range of the board, from its first book to its last.
    return QCoreApplication::translate("Practice", "%1 to %2").arg(titleName(range.first), titleName(range.last));
}

QSizeF Catalogue::boardSize() const
{
    const int widest = std::max(columns(count(), Books::gridRows), columns(count(), Books::answerRows));
    return {std::max(Books::buttonWidth * widest, clockRight),
            Books::answerTop + Books::buttonHeight * Books::answerRows};
}
