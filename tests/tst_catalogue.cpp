// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues of the four orders (count, order, sections, names, captions that fit their
// buttons), the built-in name tables they read, and the remembered choice of a Bible.

#include "app/bookbutton.h"
#include "game/biblesetting.h"
#include "game/books.h"
#include "game/catalogue.h"
#include "game/language.h"
#include "game/names.h"
#include "game/sections.h"
#include "tests/testsupport.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Bible)

namespace {
// The painted width a caption may take at 100 %: the button is 105 px wide, and its bevel and
// a little air take 4 px a side. The design's widest captions ("1 Corinthians") stay within it.
constexpr int captionLimit = 97;

int paintedWidth(const QString& caption)
{
    BookButton button(caption, nullptr);
    return QFontMetrics(button.font()).horizontalAdvance(caption);
}

const std::initializer_list<Bible> orders = {Bible::Protestant, Bible::Luther, Bible::Catholic, Bible::Orthodox};

QString orderName(Bible bible)
{
    return BibleSetting::valueOf(bible);
}

QStringList keysOf(const Catalogue& catalogue)
{
    QStringList keys;
    for (int book = 0; book < catalogue.count(); ++book)
        keys.append(catalogue.key(book));
    return keys;
}
}

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void counts_data();
    void counts();
    void books_data();
    void books();
    void sections_data();
    void sections();
    void everySectionIsOneRun_data();
    void everySectionIsOneRun();
    void designedOrderIsTheDesign();
    void offers_data();
    void offers();
    void everyLanguageNamesEveryBook_data();
    void everyLanguageNamesEveryBook();
    void namedInALanguage_data();
    void namedInALanguage();
    void orderNotOfferedIsNamedInEnglish();
    void captionsFit_data();
    void captionsFit();
    void nameTablesAreWellFormed_data();
    void nameTablesAreWellFormed();
    void damagedTablesAreTold_data();
    void damagedTablesAreTold();
    void sentenceNames_data();
    void sentenceNames();
    void sentenceNamesCarryNoArticle_data();
    void sentenceNamesCarryNoArticle();
    void settingValues_data();
    void settingValues();
    void settingIsRemembered();

private:
    QTemporaryDir settings;
};

void TestCatalogue::initTestCase()
{
    TestSupport::prepare();
    QVERIFY(settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
}

void TestCatalogue::counts_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<int>("count");
    QTest::newRow("Protestant") << Bible::Protestant << 66;
    QTest::newRow("Luther") << Bible::Luther << 66;
    QTest::newRow("Catholic") << Bible::Catholic << 73;
    QTest::newRow("Orthodox") << Bible::Orthodox << 76;
}

void TestCatalogue::counts()
{
    QFETCH(Bible, bible);
    QFETCH(int, count);
    const Catalogue& catalogue = Catalogue::of(bible);
    QCOMPARE(catalogue.count(), count);
    // One button per book: no key twice.
    const QStringList keys = keysOf(catalogue);
    QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), count);
    QCOMPARE(catalogue.key(0), QStringLiteral("Genesis"));
    QCOMPARE(catalogue.key(count - 1), QStringLiteral("Revelations"));
}

void TestCatalogue::books_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<int>("section");

    QTest::newRow("Luther: Philemon as the 66") << Bible::Luther << 56 << "Philemon"
                                                << "Philemon"
                                                << "Philemon" << 7;
    QTest::newRow("Luther: 1 Peter after Philemon") << Bible::Luther << 57 << "1 Peter"
                                                    << "1 Peter"
                                                    << "1 Peter" << 8;
    QTest::newRow("Luther: Hebrews after 3 John") << Bible::Luther << 62 << "Hebrews"
                                                  << "Hebrews"
                                                  << "Hebrews" << 8;
    QTest::newRow("Luther: Jude before Revelation") << Bible::Luther << 64 << "Jude"
                                                    << "Jude"
                                                    << "Jude" << 8;
    QTest::newRow("Luther: the design's captions") << Bible::Luther << 49 << "Phillipians"
                                                   << "Phillipians"
                                                   << "Philippians" << 7;
    QTest::newRow("Catholic: Tobit after Nehemiah") << Bible::Catholic << 16 << "Tobit"
                                                    << "Tobit"
                                                    << "Tobit" << 2;
    QTest::newRow("Catholic: 2 Maccabees before Job") << Bible::Catholic << 20 << "2 Maccabees"
                                                      << "2 Maccabees"
                                                      << "2 Maccabees" << 2;
    QTest::newRow("Catholic: Song of Songs") << Bible::Catholic << 25 << "S of Solomon"
                                             << "Song of Songs"
                                             << "Song of Songs" << 3;
    QTest::newRow("Catholic: Sirach before Isaiah") << Bible::Catholic << 27 << "Sirach"
                                                    << "Sirach"
                                                    << "Sirach" << 3;
    QTest::newRow("Catholic: Baruch after Lamentations") << Bible::Catholic << 31 << "Baruch"
                                                         << "Baruch"
                                                         << "Baruch" << 4;
    QTest::newRow("Catholic: Matthew") << Bible::Catholic << 46 << "Matthew"
                                       << "Matthew"
                                       << "Matthew" << 6;
    QTest::newRow("Catholic: 1 Thessalonians") << Bible::Catholic << 58 << "1 Thessalon"
                                               << "1 Thess"
                                               << "1 Thessalonians" << 7;
    QTest::newRow("Catholic: Revelation") << Bible::Catholic << 72 << "Revelations"
                                          << "Revelation"
                                          << "Revelation" << 9;
    QTest::newRow("Orthodox: 1 Kingdoms") << Bible::Orthodox << 8 << "1 Samuel"
                                          << "1 Kingdoms"
                                          << "1 Kingdoms" << 1;
    QTest::newRow("Orthodox: 4 Kingdoms") << Bible::Orthodox << 11 << "2 Kings"
                                          << "4 Kingdoms"
                                          << "4 Kingdoms" << 1;
    QTest::newRow("Orthodox: 1 Ezra after Chronicles") << Bible::Orthodox << 14 << "1 Esdras"
                                                       << "1 Ezra"
                                                       << "1 Ezra" << 2;
    QTest::newRow("Orthodox: 2 Ezra") << Bible::Orthodox << 15 << "Ezra"
                                      << "2 Ezra"
                                      << "2 Ezra" << 2;
    QTest::newRow("Orthodox: 3 Maccabees") << Bible::Orthodox << 22 << "3 Maccabees"
                                           << "3 Maccabees"
                                           << "3 Maccabees" << 2;
    QTest::newRow("Orthodox: Psalms before Job") << Bible::Orthodox << 23 << "Psalms"
                                                 << "Psalms"
                                                 << "Psalms" << 3;
    QTest::newRow("Orthodox: Wisdom of Solomon") << Bible::Orthodox << 28 << "Wisdom"
                                                 << "Wisdom"
                                                 << "Wisdom of Solomon" << 3;
    QTest::newRow("Orthodox: Hosea before Isaiah") << Bible::Orthodox << 30 << "Hosea"
                                                   << "Hosea"
                                                   << "Hosea" << 5;
    QTest::newRow("Orthodox: Amos second of the twelve") << Bible::Orthodox << 31 << "Amos"
                                                         << "Amos"
                                                         << "Amos" << 5;
    QTest::newRow("Orthodox: Malachi") << Bible::Orthodox << 41 << "Malachi"
                                       << "Malachi"
                                       << "Malachi" << 5;
    QTest::newRow("Orthodox: Isaiah after the twelve") << Bible::Orthodox << 42 << "Isaiah"
                                                       << "Isaiah"
                                                       << "Isaiah" << 4;
    QTest::newRow("Orthodox: Epistle of Jeremiah") << Bible::Orthodox << 46 << "Epistle of Jeremiah"
                                                   << "Ep. Jeremiah"
                                                   << "Epistle of Jeremiah" << 4;
    QTest::newRow("Orthodox: Daniel last of the Old Testament") << Bible::Orthodox << 48 << "Daniel"
                                                                << "Daniel"
                                                                << "Daniel" << 4;
    QTest::newRow("Orthodox: Matthew") << Bible::Orthodox << 49 << "Matthew"
                                       << "Matthew"
                                       << "Matthew" << 6;
}

void TestCatalogue::books()
{
    QFETCH(Bible, bible);
    QFETCH(int, book);
    QFETCH(QString, key);
    QFETCH(QString, caption);
    QFETCH(QString, fullName);
    QFETCH(int, section);
    const Catalogue& catalogue = Catalogue::of(bible);
    QCOMPARE(catalogue.key(book), key);
    QCOMPARE(catalogue.caption(book), caption);
    QCOMPARE(catalogue.fullName(book), fullName);
    QCOMPARE(catalogue.section(book), section);
    QCOMPARE(catalogue.pictureFile(book), QStringLiteral("marble%1.bmp").arg(section + 1));
}

void TestCatalogue::sections_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("Luther: other letters from 1 Peter to Jude") << Bible::Luther << 8 << "1 Peter"
                                                                << "Jude";
    QTest::newRow("Catholic: after the exile, Ezra to 2 Maccabees") << Bible::Catholic << 2 << "Ezra"
                                                                    << "2 Maccabees";
    QTest::newRow("Catholic: poetry and wisdom, Job to Sirach") << Bible::Catholic << 3 << "Job"
                                                                << "Sirach";
    QTest::newRow("Catholic: major prophets, Isaiah to Daniel") << Bible::Catholic << 4 << "Isaiah"
                                                                << "Daniel";
    QTest::newRow("Orthodox: after the exile, 1 Ezra to 3 Maccabees") << Bible::Orthodox << 2 << "1 Esdras"
                                                                      << "3 Maccabees";
    QTest::newRow("Orthodox: poetry and wisdom, Psalms to Sirach") << Bible::Orthodox << 3 << "Psalms"
                                                                   << "Sirach";
    QTest::newRow("Orthodox: the twelve, Hosea to Malachi") << Bible::Orthodox << 5 << "Hosea"
                                                            << "Malachi";
    QTest::newRow("Orthodox: major prophets after them, Isaiah to Daniel") << Bible::Orthodox << 4 << "Isaiah"
                                                                           << "Daniel";
    QTest::newRow("Orthodox: Revelation alone") << Bible::Orthodox << 9 << "Revelations"
                                                << "Revelations";
}

void TestCatalogue::sections()
{
    QFETCH(Bible, bible);
    QFETCH(int, section);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const Catalogue& catalogue = Catalogue::of(bible);
    QCOMPARE(catalogue.key(catalogue.firstBook(section)), first);
    QCOMPARE(catalogue.key(catalogue.lastBook(section)), last);
    QCOMPARE(catalogue.ofSection(section), (Practice::Range{catalogue.firstBook(section), catalogue.lastBook(section)}));
}

void TestCatalogue::everySectionIsOneRun_data()
{
    counts_data();
}

// Ten sections, each one run of books: a drill of a section is a range.
void TestCatalogue::everySectionIsOneRun()
{
    QFETCH(Bible, bible);
    const Catalogue& catalogue = Catalogue::of(bible);
    QSet<int> seen;
    for (int book = 0; book < catalogue.count(); ++book) {
        const int section = catalogue.section(book);
        QVERIFY2(section >= 0 && section < Sections::count, qPrintable(catalogue.key(book)));
        if (book == 0 || catalogue.section(book - 1) != section) {
            QVERIFY2(!seen.contains(section), qPrintable(QStringLiteral("%1 opens section %2 again").arg(catalogue.key(book)).arg(section)));
            seen.insert(section);
        }
    }
    QCOMPARE(seen.size(), Sections::count);
}

void TestCatalogue::designedOrderIsTheDesign()
{
    const Catalogue& designed = Catalogue::of(Bible::Protestant);
    QCOMPARE(&designed, &Catalogue::designed());
    for (int book = 0; book < Books::count; ++book) {
        QCOMPARE(designed.key(book), Books::name(book));
        QCOMPARE(designed.caption(book), Books::name(book));
        QCOMPARE(designed.fullName(book), Books::fullName(book));
        QCOMPARE(designed.pictureFile(book), QStringLiteral("marble%1.bmp").arg(Books::pictureGroup(book)));
        QCOMPARE(designed.titleName(book), Books::name(book));
    }
    // The design's sections are its picture groups, one run of books each.
    for (int book = 0; book < Books::count; ++book) {
        const int section = Books::pictureGroup(book) - 1;
        QCOMPARE(designed.section(book), section);
        QVERIFY(designed.firstBook(section) <= book && book <= designed.lastBook(section));
    }
}

void TestCatalogue::offers_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("offered");
    QTest::newRow("Protestant in Korean") << Bible::Protestant << "ko" << true;
    QTest::newRow("Protestant in Chinese") << Bible::Protestant << "zh_CN" << true;
    QTest::newRow("Luther in German") << Bible::Luther << "de" << true;
    QTest::newRow("Luther in English") << Bible::Luther << "en" << true;
    QTest::newRow("no Luther in Spanish") << Bible::Luther << "es" << false;
    QTest::newRow("Catholic in Portuguese") << Bible::Catholic << "pt_BR" << true;
    QTest::newRow("Catholic in French") << Bible::Catholic << "fr" << true;
    QTest::newRow("no Catholic in Korean") << Bible::Catholic << "ko" << false;
    QTest::newRow("no Catholic in Chinese") << Bible::Catholic << "zh_CN" << false;
    QTest::newRow("Orthodox in English") << Bible::Orthodox << "en" << true;
    QTest::newRow("no Orthodox in German") << Bible::Orthodox << "de" << false;
    QTest::newRow("nothing in an unknown language") << Bible::Catholic << "xx" << false;
}

void TestCatalogue::offers()
{
    QFETCH(Bible, bible);
    QFETCH(QString, language);
    QFETCH(bool, offered);
    QCOMPARE(Catalogue::offers(bible, language), offered);
}

void TestCatalogue::everyLanguageNamesEveryBook_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<QString>("language");
    for (const Language::Offered& language : Language::offered())
        for (Bible bible : orders)
            if (Catalogue::offers(bible, language.code))
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language.code, orderName(bible)))) << bible << language.code;
}

// The order of a language is the order of English: the same books under the same keys, each
// with a caption and a full name of its own table.
void TestCatalogue::everyLanguageNamesEveryBook()
{
    QFETCH(Bible, bible);
    QFETCH(QString, language);
    const Catalogue& named = Catalogue::of(bible, language);
    const Catalogue& english = Catalogue::of(bible);
    QCOMPARE(named.count(), english.count());
    QCOMPARE(keysOf(named), keysOf(english));
    for (int book = 0; book < named.count(); ++book) {
        QVERIFY2(!named.caption(book).isEmpty(), qPrintable(named.key(book)));
        QVERIFY2(!named.fullName(book).isEmpty(), qPrintable(named.key(book)));
        QCOMPARE(named.section(book), english.section(book));
    }
    if (language == Language::english())
        return;
    // Genesis is named differently in every other language: the table is the language's.
    QVERIFY2(named.fullName(0) != english.fullName(0), qPrintable(named.fullName(0)));
    QCOMPARE(named.titleName(0), named.fullName(0));
}

void TestCatalogue::namedInALanguage_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fullName");
    QTest::newRow("German Protestant: Genesis") << Bible::Protestant << "de" << 0 << "Genesis"
                                                << "1. Mose"
                                                << "Das erste Buch Mose (Genesis)";
    QTest::newRow("German Luther: 1 Peter after Philemon") << Bible::Luther << "de" << 57 << "1 Peter"
                                                           << "1. Petrus"
                                                           << "Der erste Brief des Petrus";
    QTest::newRow("German Luther: Hebrews after 3 John") << Bible::Luther << "de" << 62 << "Hebrews"
                                                         << "Hebräer"
                                                         << "Der Brief an die Hebräer";
    QTest::newRow("Spanish Catholic: Tobit") << Bible::Catholic << "es" << 16 << "Tobit"
                                             << "Tobías"
                                             << "Tobías";
    QTest::newRow("Portuguese Catholic: Revelation") << Bible::Catholic << "pt_BR" << 72 << "Revelations"
                                                     << "Apocalipse"
                                                     << "Apocalipse";
    QTest::newRow("French Catholic: Tobit") << Bible::Catholic << "fr" << 16 << "Tobit"
                                            << "Tobie"
                                            << "Livre de Tobie";
    QTest::newRow("Korean: Hebrews") << Bible::Protestant << "ko" << 57 << "Hebrews"
                                     << "히브리서"
                                     << "히브리서";
    QTest::newRow("Chinese: Revelation") << Bible::Protestant << "zh_CN" << 65 << "Revelations"
                                         << "启示录"
                                         << "启示录";
}

void TestCatalogue::namedInALanguage()
{
    QFETCH(Bible, bible);
    QFETCH(QString, language);
    QFETCH(int, book);
    QFETCH(QString, key);
    QFETCH(QString, caption);
    QFETCH(QString, fullName);
    const Catalogue& catalogue = Catalogue::of(bible, language);
    QCOMPARE(catalogue.key(book), key);
    QCOMPARE(catalogue.caption(book), caption);
    QCOMPARE(catalogue.fullName(book), fullName);
    QCOMPARE(catalogue.titleName(book), fullName);
}

// A stored order the language lacks must still give a whole board, never a missing table.
void TestCatalogue::orderNotOfferedIsNamedInEnglish()
{
    QCOMPARE(&Catalogue::of(Bible::Catholic, QStringLiteral("ko")), &Catalogue::of(Bible::Catholic));
    QCOMPARE(&Catalogue::of(Bible::Orthodox, QStringLiteral("de")), &Catalogue::of(Bible::Orthodox));
    QCOMPARE(&Catalogue::of(Bible::Protestant, QStringLiteral("en")), &Catalogue::designed());
}

void TestCatalogue::captionsFit_data()
{
    QTest::addColumn<QString>("caption");
    QSet<QString> captions;
    for (const Language::Offered& language : Language::offered())
        for (Bible bible : orders)
            for (int book = 0; book < Catalogue::of(bible, language.code).count(); ++book)
                captions.insert(Catalogue::of(bible, language.code).caption(book));
    for (const QString& file : Names::files())
        for (const Names::Row& row : Names::load(file).rows)
            captions.insert(row.caption);
    QStringList sorted(captions.cbegin(), captions.cend());
    sorted.sort();
    for (const QString& caption : std::as_const(sorted))
        QTest::newRow(qPrintable(caption)) << caption;
}

void TestCatalogue::captionsFit()
{
    QFETCH(QString, caption);
    const int width = paintedWidth(caption);
    QVERIFY2(width <= captionLimit, qPrintable(QStringLiteral("%1 px").arg(width)));
}

void TestCatalogue::nameTablesAreWellFormed_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : Names::files())
        QTest::newRow(qPrintable(file)) << file;
}

// Every table built in: well-formed, naming the edition it follows, and its keys those of
// its order's catalogue in that order.
void TestCatalogue::nameTablesAreWellFormed()
{
    QFETCH(QString, file);
    QFile in(QStringLiteral(":/names/") + file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QVERIFY2(in.readLine().startsWith("# Edition: "), "the first line names the edition");
    const Names::Table table = Names::load(file);
    QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
    const std::optional<Bible> order = Names::orderOf(file);
    QVERIFY2(order, "the file name tells no order");
    QStringList keys;
    for (const Names::Row& row : table.rows)
        keys.append(row.key);
    QCOMPARE(keys, keysOf(Catalogue::of(*order)));
}

void TestCatalogue::damagedTablesAreTold_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("comments and a row") << QByteArray("# Edition: x\n# key\tcaption\tfull name\nGenesis\tGen\tGenesis\n") << 1 << true;
    QTest::newRow("line ends CRLF, no last break") << QByteArray("Genesis\tGen\tGenesis\r\nExodus\tEx\tExodus") << 2 << true;
    QTest::newRow("two fields") << QByteArray("Genesis\tGenesis\n") << 0 << false;
    QTest::newRow("a name for sentences") << QByteArray("Genesis\tGen\tThe Book of Genesis\tGenesis\n") << 1 << true;
    QTest::newRow("five fields") << QByteArray("Genesis\tGen\tGenesis\tGenesis\tmore\n") << 0 << false;
    QTest::newRow("an empty name for sentences") << QByteArray("Genesis\tGen\tGenesis\t\n") << 0 << false;
    QTest::newRow("an empty caption") << QByteArray("Genesis\t\tGenesis\n") << 0 << false;
    QTest::newRow("an empty line between rows") << QByteArray("Genesis\tGen\tGenesis\n\nExodus\tEx\tExodus\n") << 1 << false;
    QTest::newRow("spaces for tabs") << QByteArray("Genesis  Gen  Genesis\n") << 0 << false;
}

void TestCatalogue::damagedTablesAreTold()
{
    QFETCH(QByteArray, text);
    QFETCH(int, rows);
    QFETCH(bool, wellFormed);
    const Names::Table table = Names::parse(text);
    QCOMPARE(table.error.isEmpty(), wellFormed);
    QCOMPARE(table.rows.size(), rows);
}

void TestCatalogue::sentenceNames_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("inSentence");
    QTest::addColumn<QString>("fullName");
    QTest::newRow("German Leviticus") << Bible::Protestant << "de"
                                      << "Leviticus"
                                      << "3. Mose (Levitikus)"
                                      << "Das dritte Buch Mose (Levitikus)";
    QTest::newRow("German Acts") << Bible::Protestant << "de"
                                 << "Acts"
                                 << "Apostelgeschichte"
                                 << "Die Apostelgeschichte des Lukas";
    QTest::newRow("German Luther Revelation") << Bible::Luther << "de"
                                              << "Revelations"
                                              << "Offenbarung"
                                              << "Die Offenbarung des Johannes";
    QTest::newRow("German Catholic Sirach") << Bible::Catholic << "de"
                                            << "Sirach"
                                            << "Jesus Sirach"
                                            << "Das Buch Jesus Sirach";
    QTest::newRow("French Catholic Genesis") << Bible::Catholic << "fr"
                                             << "Genesis"
                                             << "Genèse"
                                             << "Livre de la Genèse";
    QTest::newRow("French Catholic Song") << Bible::Catholic << "fr"
                                          << "S of Solomon"
                                          << "Cantique des cantiques"
                                          << "Cantique des cantiques";
    QTest::newRow("French Catholic Romans") << Bible::Catholic << "fr"
                                            << "Romans"
                                            << "Romains"
                                            << "Lettre de saint Paul aux Romains";
    // Where the full name reads well in a sentence, it is the name there too.
    QTest::newRow("the design's Revelation") << Bible::Protestant << "en"
                                             << "Revelations"
                                             << "Revelation"
                                             << "Revelation";
    QTest::newRow("French Genesis") << Bible::Protestant << "fr"
                                    << "Genesis"
                                    << "Genèse"
                                    << "Genèse";
    QTest::newRow("French Matthew") << Bible::Protestant << "fr"
                                    << "Matthew"
                                    << "Matthieu"
                                    << "Évangile selon Matthieu";
    QTest::newRow("Orthodox 1 Kings") << Bible::Orthodox << "en"
                                      << "1 Kings"
                                      << "3 Kingdoms"
                                      << "3 Kingdoms";
}

void TestCatalogue::sentenceNames()
{
    QFETCH(Bible, bible);
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, inSentence);
    QFETCH(QString, fullName);
    const Catalogue& catalogue = Catalogue::of(bible, language);
    const int book = int(keysOf(catalogue).indexOf(key));
    QVERIFY(book >= 0);
    QCOMPARE(catalogue.sentenceName(book), inSentence);
    QCOMPARE(catalogue.fullName(book), fullName);
}

void TestCatalogue::sentenceNamesCarryNoArticle_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<QString>("language");
    for (const Language::Offered& language : Language::offered())
        for (Bible bible : orders)
            if (Catalogue::offers(bible, language.code))
                QTest::addRow("%s %s", qPrintable(language.code), qPrintable(BibleSetting::valueOf(bible))) << bible << language.code;
}

// A name pasted into "When %1 was due" must not bring its own article or "Book of" along:
// "Als Das dritte Buch Mose dran war".
void TestCatalogue::sentenceNamesCarryNoArticle()
{
    QFETCH(Bible, bible);
    QFETCH(QString, language);
    static const QRegularExpression heading(QStringLiteral("^(Das|Der|Die|Livre|Lettre|Premier|Première|Deuxième|Troisième|"
                                                           "Évangile|Épître|The Book|The Gospel|The Letter|Libro|Carta|Evangelio|Livro)\\b"));
    const Catalogue& catalogue = Catalogue::of(bible, language);
    for (int book = 0; book < catalogue.count(); ++book)
        QVERIFY2(!heading.match(catalogue.sentenceName(book)).hasMatch(), qPrintable(catalogue.sentenceName(book)));
}

void TestCatalogue::settingValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<Bible>("bible");
    QTest::newRow("protestant") << "protestant" << Bible::Protestant;
    QTest::newRow("luther") << "luther" << Bible::Luther;
    QTest::newRow("catholic") << "catholic" << Bible::Catholic;
    QTest::newRow("orthodox") << "orthodox" << Bible::Orthodox;
    QTest::newRow("none yet") << QString() << Bible::Protestant;
    QTest::newRow("an order that does not exist") << "coptic" << Bible::Protestant;
    QTest::newRow("the right name in capitals") << "Catholic" << Bible::Protestant;
    QTest::newRow("the enum's number") << "2" << Bible::Protestant;
}

void TestCatalogue::settingValues()
{
    QFETCH(QString, value);
    QFETCH(Bible, bible);
    QCOMPARE(BibleSetting::fromValue(value), bible);
    if (bible != Bible::Protestant || value == QLatin1String("protestant"))
        QCOMPARE(BibleSetting::valueOf(bible), value);
    QSettings().setValue(QStringLiteral("bible"), value);
    QCOMPARE(BibleSetting::stored(), bible);
}

void TestCatalogue::settingIsRemembered()
{
    BibleSetting::store(Bible::Orthodox);
    QCOMPARE(QSettings().value(QStringLiteral("bible")).toString(), QStringLiteral("orthodox"));
    QCOMPARE(BibleSetting::stored(), Bible::Orthodox);
}

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
