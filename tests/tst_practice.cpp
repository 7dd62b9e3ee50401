// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of practice without a window: the drill's restricted shuffle, the schedule of
// what is due and the range of a weak-spot drill.

#include "game/books.h"
#include "game/language.h"
#include "game/catalogue.h"
#include "game/practice.h"
#include "game/randomsource.h"
#include "game/sections.h"
#include "learn/learncatalogue.h"
#include "learn/schedule.h"
#include "learn/weakspots.h"
#include "tests/gamefixture.h"
#include "tests/testsupport.h"

#include <QSet>
#include <QTest>
#include <algorithm>

using Practice::Range;
Q_DECLARE_METATYPE(Practice::Range)
Q_DECLARE_METATYPE(Schedule::Entry)
Q_DECLARE_METATYPE(TestSupport::WrongClicks)

// One finished game or drill of a schedule's history: its day, its range and its wrong clicks.
struct Played {
    int day = 0;
    Range range;
    TestSupport::WrongClicks wrong;
};
Q_DECLARE_METATYPE(QList<Played>)

namespace {
// The highest rate at which a book of the range ends a shuffle on its own canonical place.
template <typename Shuffle>
double worstStayPutRate(const Range& range, int trials, Shuffle&& shuffle)
{
    QList<int> stays(Books::count, 0);
    for (int trial = 0; trial < trials; ++trial) {
        const QList<Books::Place> places = shuffle();
        for (int book = range.first; book <= range.last; ++book)
            stays[book] += places[book] == Books::canonicalPlace(book);
    }
    return double(*std::max_element(stays.begin(), stays.end())) / trials;
}

// Start's draw over the whole board, from the canonical places.
QList<Books::Place> wholeGamePlaces()
{
    QList<Books::Place> places(Books::count);
    for (int book = 0; book < Books::count; ++book)
        places[book] = Books::canonicalPlace(book);
    for (int i = 0; i < Books::count; ++i)
        std::swap(places[i], places[Books::drawPartner(i, RandomSource::next, Books::count)]);
    return places;
}

const QDate day0(2026, 12, 1);

// The clicks of a drill of the range: each book found a second after the one before it, the
// wrong clicks half a second before the book they were made for.
QList<Click> playedDrill(const Range& range, const TestSupport::WrongClicks& wrong, const QList<float>& steps = {})
{
    QList<Click> clicks;
    float seconds = 0;
    for (int book = range.first; book <= range.last; ++book) {
        const float step = steps.isEmpty() ? 1.f : steps.at(book - range.first);
        for (const auto& [due, clicked] : wrong)
            if (due == book)
                clicks.append({seconds + step / 2, qint8(due), qint8(clicked)});
        seconds += step;
        clicks.append({seconds, qint8(book), qint8(book)});
    }
    return clicks;
}
}

Q_DECLARE_METATYPE(Bible)

class TestPractice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::prepare();
        // A desktop in another language than the player's: what a list follows is the latter.
        QLocale::setDefault(QLocale(QLocale::Korean));
    }
    void cleanup()
    {
        RandomSource::setSource({});
        Language::instance().choose(Language::english());
    }

    void rangeNames_data();
    void rangeNames();
    void drillShufflesOnlyItsRange_data();
    void drillShufflesOnlyItsRange();
    void noBookStaysPutMoreOftenThanInAWholeGame_data();
    void noBookStaysPutMoreOftenThanInAWholeGame();
    void schedule_data();
    void schedule();
    void storedScheduleRows_data();
    void storedScheduleRows();
    void dueSentence_data();
    void dueSentence();
    void dueText_data();
    void dueText();
    void weakSpotRange_data();
    void weakSpotRange();
    void weakSpotReason_data();
    void weakSpotReason();
};

void TestPractice::rangeNames_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<Range>("range");
    QTest::addColumn<QString>("name");
    QTest::newRow("a section") << Bible::Protestant << Catalogue::designed().ofSection(5) << "Minor Prophets";
    QTest::newRow("the one-book section") << Bible::Protestant << Catalogue::designed().ofSection(9) << "Revelation";
    QTest::newRow("a section's drill from the book before") << Bible::Protestant << Range{26, 38} << "Minor Prophets";
    QTest::newRow("the one-book section from Jude") << Bible::Protestant << Range{64, 65} << "Revelation";
    QTest::newRow("two books before a section") << Bible::Protestant << Range{25, 38} << "Ezekiel to Malachi";
    QTest::newRow("Orthodox: the twelve from the book before") << Bible::Orthodox << Range{29, 41} << "Minor Prophets";
    QTest::newRow("part of a section") << Bible::Protestant << Range{31, 37} << "Jonah to Zechariah";
    QTest::newRow("across two sections") << Bible::Protestant << Range{24, 33} << "Lamentations to Nahum";
    QTest::newRow("Orthodox: the twelve before Isaiah") << Bible::Orthodox << Range{30, 41} << "Minor Prophets";
    QTest::newRow("Orthodox: by the full names") << Bible::Orthodox << Range{8, 11} << "1 Kingdoms to 4 Kingdoms";
    QTest::newRow("Catholic: past Baruch") << Bible::Catholic << Range{29, 32} << "Jeremiah to Ezekiel";
    QTest::newRow("Luther: the letters after Philemon") << Bible::Luther << Range{57, 64} << "Other Letters";
}

void TestPractice::rangeNames()
{
    QFETCH(Bible, bible);
    QFETCH(Range, range);
    QFETCH(QString, name);
    QCOMPARE(Catalogue::of(bible).rangeName(range), name);
}

void TestPractice::drillShufflesOnlyItsRange_data()
{
    QTest::addColumn<Range>("range");
    for (int section = 0; section < Sections::count; ++section)
        QTest::newRow(qPrintable(Sections::name(section))) << Catalogue::designed().ofSection(section);
    QTest::newRow("a weak spot across two sections") << Range{24, 37};
    QTest::newRow("the first eight books") << Range{0, 7};
}

void TestPractice::drillShufflesOnlyItsRange()
{
    QFETCH(Range, range);
    RandomSource::seed(1234.5f);
    QSet<QPair<int, int>> reached;
    for (int trial = 0; trial < 300; ++trial) {
        const QList<Books::Place> places = Practice::shuffledPlaces(range, RandomSource::next, Books::count);
        QList<Books::Place> rangePlaces;
        for (int book = 0; book < Books::count; ++book) {
            if (!range.contains(book)) {
                QCOMPARE(places[book], Books::canonicalPlace(book));
                continue;
            }
            rangePlaces.append(places[book]);
            if (range.size() > 1)
                QVERIFY2(places[book] != Books::canonicalPlace(book), qPrintable(Books::name(book)));
            for (int place = range.first; place <= range.last; ++place)
                if (places[book] == Books::canonicalPlace(place))
                    reached.insert({book, place});
        }
        // Every book of the range lands on one of the range's places, each place taken once.
        for (int place = range.first; place <= range.last; ++place)
            QCOMPARE(rangePlaces.count(Books::canonicalPlace(place)), 1);
    }
    // The draw is no fixed rotation: each book reaches every other place of a range of three
    // or more.
    if (range.size() > 2)
        QCOMPARE(reached.size(), qsizetype(range.size()) * (range.size() - 1));
}

void TestPractice::noBookStaysPutMoreOftenThanInAWholeGame_data()
{
    QTest::addColumn<Range>("range");
    QTest::newRow("Law, five books") << Catalogue::designed().ofSection(0);
    QTest::newRow("After the Exile, three books") << Catalogue::designed().ofSection(2);
    QTest::newRow("Paul's Letters, thirteen books") << Catalogue::designed().ofSection(7);
    QTest::newRow("a weak spot of eight books") << Range{30, 37};
}

void TestPractice::noBookStaysPutMoreOftenThanInAWholeGame()
{
    QFETCH(Range, range);
    const int trials = 4000;
    RandomSource::seed(777.25f);
    const double whole = worstStayPutRate(Catalogue::designed().whole(), trials, wholeGamePlaces);
    RandomSource::seed(777.25f);
    const double drill = worstStayPutRate(range, trials, [&] { return Practice::shuffledPlaces(range, RandomSource::next, Books::count); });
    QVERIFY2(whole > 0, "the whole game's draw leaves some book on its place now and then");
    QVERIFY2(drill <= whole, qPrintable(QStringLiteral("drill %1, whole game %2").arg(drill).arg(whole)));
}

void TestPractice::schedule_data()
{
    QTest::addColumn<QList<Played>>("history");
    QTest::addColumn<int>("today");
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("due");

    const Range law = Catalogue::designed().ofSection(0);
    const Range minor = Catalogue::designed().ofSection(5);
    QTest::newRow("never practised") << QList<Played>{} << 0 << 5 << 1 << true;
    QTest::newRow("a clean drill waits two days") << QList<Played>{{0, minor, {}}} << 1 << 5 << 2 << false;
    QTest::newRow("and is due on the second") << QList<Played>{{0, minor, {}}} << 2 << 5 << 2 << true;
    QTest::newRow("a wrong click waits one day") << QList<Played>{{0, minor, {{30, 31}}}} << 1 << 5 << 1 << true;
    QTest::newRow("a clean whole game moves every section up") << QList<Played>{{0, Catalogue::designed().whole(), {}}} << 1 << 3 << 2 << false;
    QTest::newRow("a wrong click in a whole game sends its section back")
        << QList<Played>{{0, minor, {}}, {2, minor, {}}, {6, Catalogue::designed().whole(), {{30, 31}}}} << 7 << 5 << 1 << true;
    QTest::newRow("a wrong click elsewhere leaves the section climbing")
        << QList<Played>{{0, minor, {}}, {2, Catalogue::designed().whole(), {{2, 3}}}} << 5 << 5 << 3 << false;
    QTest::newRow("a drill of another section leaves it alone") << QList<Played>{{0, minor, {}}, {1, law, {}}} << 2 << 5 << 2 << true;
    QTest::newRow("part of a section without a wrong click moves nothing")
        << QList<Played>{{0, Range{24, 31}, {}}} << 0 << 5 << 1 << true;
    QTest::newRow("part of a section with a wrong click sends it back")
        << QList<Played>{{0, minor, {}}, {2, minor, {}}, {3, Range{24, 31}, {{28, 29}}}} << 4 << 5 << 1 << true;
    QTest::newRow("boxes wait 1, 2, 4, 8 and 16 days")
        << QList<Played>{{0, law, {}}, {2, law, {}}, {6, law, {}}, {14, law, {}}, {30, law, {}}} << 45 << 0 << 5 << false;
    QTest::newRow("the top box waits sixteen days")
        << QList<Played>{{0, law, {}}, {2, law, {}}, {6, law, {}}, {14, law, {}}, {30, law, {}}} << 46 << 0 << 5 << true;
    QTest::newRow("the top box is the last")
        << QList<Played>{{0, law, {}}, {2, law, {}}, {6, law, {}}, {14, law, {}}, {30, law, {}}, {46, law, {}}} << 61 << 0 << 5 << false;
    QTest::newRow("a clean drill before its day leaves the box") << QList<Played>{{0, minor, {}}, {1, minor, {}}} << 1 << 5 << 2 << false;
    QTest::newRow("and it stays due on the day it was")
        << QList<Played>{{0, minor, {}}, {1, minor, {}}} << 2 << 5 << 2 << true;
    QTest::newRow("three clean games in a day move a box once")
        << QList<Played>{{0, Catalogue::designed().whole(), {}}, {0, Catalogue::designed().whole(), {}}, {0, Catalogue::designed().whole(), {}}} << 1 << 1 << 2 << false;
    QTest::newRow("a wrong click before its day still sends it back")
        << QList<Played>{{0, minor, {}}, {2, minor, {}}, {3, minor, {{30, 31}}}} << 4 << 5 << 1 << true;
    QTest::newRow("a practice on a date to come is due today") << QList<Played>{{9, law, {}}} << 3 << 0 << 2 << true;
}

void TestPractice::schedule()
{
    QFETCH(QList<Played>, history);
    QFETCH(int, today);
    QFETCH(int, section);
    QFETCH(int, box);
    QFETCH(bool, due);
    Schedule::Entries entries{};
    for (const Played& played : history)
        entries = Schedule::afterGame(entries, played.range, playedDrill(played.range, played.wrong), day0.addDays(played.day), Catalogue::designed());
    QCOMPARE(entries[section].box, box);
    QCOMPARE(Schedule::isDue(entries[section], day0.addDays(today)), due);
    QCOMPARE(Schedule::dueSections(entries, day0.addDays(today)).contains(section), due);
}

void TestPractice::storedScheduleRows_data()
{
    QTest::addColumn<QVariant>("box");
    QTest::addColumn<QVariant>("practised");
    QTest::addColumn<Schedule::Entry>("entry");
    QTest::newRow("a good row") << QVariant(3) << QVariant(QStringLiteral("2026-12-01")) << Schedule::Entry{3, day0};
    QTest::newRow("box zero") << QVariant(0) << QVariant(QStringLiteral("2026-12-01")) << Schedule::Entry{1, day0};
    QTest::newRow("box six") << QVariant(6) << QVariant(QStringLiteral("2026-12-01")) << Schedule::Entry{1, day0};
    QTest::newRow("box as words") << QVariant(QStringLiteral("top")) << QVariant(QStringLiteral("2026-12-01")) << Schedule::Entry{1, day0};
    QTest::newRow("no date") << QVariant(2) << QVariant() << Schedule::Entry{2, {}};
    QTest::newRow("an unreadable date") << QVariant(2) << QVariant(QStringLiteral("yesterday")) << Schedule::Entry{2, {}};
    QTest::newRow("the 31st of February") << QVariant(2) << QVariant(QStringLiteral("2026-02-31")) << Schedule::Entry{2, {}};
}

void TestPractice::storedScheduleRows()
{
    QFETCH(QVariant, box);
    QFETCH(QVariant, practised);
    QFETCH(Schedule::Entry, entry);
    const Schedule::Entry read = Schedule::fromStored(box, practised);
    QCOMPARE(read, entry);
    // Whatever was stored, a section that was never read sensibly is due rather than lost.
    if (entry.practised.isNull())
        QVERIFY(Schedule::isDue(read, day0));
}

void TestPractice::dueSentence_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<int>>("sections");
    QTest::addColumn<QString>("sentence");
    const QString english = Language::english();
    QTest::newRow("nothing") << english << QList<int>{} << "Nothing is due today.";
    QTest::newRow("one") << english << QList<int>{0} << "Law is due today.";
    QTest::newRow("two") << english << QList<int>{5, 7} << "Minor Prophets and Paul's Letters are due today.";
    QTest::newRow("three") << english << QList<int>{1, 2, 9} << "History, After the Exile and Revelation are due today.";
    QTest::newRow("four") << english << QList<int>{0, 1, 3, 9} << "Law, History, Poetry and Wisdom and Revelation are due today.";
    QTest::newRow("five") << english << QList<int>{0, 1, 3, 8, 9} << "Law, History, Poetry and Wisdom and 2 more sections are due today.";
    QTest::newRow("nine") << english << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}
                          << "History, After the Exile, Poetry and Wisdom and 6 more sections are due today.";
    QTest::newRow("all ten") << english << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << "All ten sections are due today.";
    QTest::newRow("German, two") << "de" << QList<int>{5, 7} << "Heute fällig: Kleine Propheten und Paulusbriefe.";
    QTest::newRow("German, five") << "de" << QList<int>{0, 1, 3, 8, 9}
                                  << "Heute fällig: Gesetz, Geschichtsbücher, Poetische Bücher und 2 weitere Abschnitte.";
    QTest::newRow("Chinese, three") << "zh_CN" << QList<int>{1, 2, 9} << "今天该练习历史书、被掳归回后和启示录了。";
}

void TestPractice::dueSentence()
{
    QFETCH(QString, language);
    QFETCH(QList<int>, sections);
    QFETCH(QString, sentence);
    Language::instance().choose(language);
    QCOMPARE(Schedule::dueSentence(sections, Language::instance().locale()), sentence);
}

void TestPractice::dueText_data()
{
    QTest::addColumn<Schedule::Entry>("entry");
    QTest::addColumn<int>("today");
    QTest::addColumn<QString>("text");
    QTest::newRow("never practised") << Schedule::Entry{} << 0 << "due";
    QTest::newRow("box 2, practised today") << Schedule::Entry{2, day0} << 0 << "in 2 days";
    QTest::newRow("box 2, the day after") << Schedule::Entry{2, day0} << 1 << "tomorrow";
    QTest::newRow("box 2, two days on") << Schedule::Entry{2, day0} << 2 << "due";
    QTest::newRow("box 5, practised today") << Schedule::Entry{5, day0} << 0 << "in 16 days";
    QTest::newRow("box 1, long ago") << Schedule::Entry{1, day0} << 40 << "due";
    QTest::newRow("practised on a date to come") << Schedule::Entry{3, day0.addDays(5)} << 0 << "due";
}

void TestPractice::dueText()
{
    QFETCH(Schedule::Entry, entry);
    QFETCH(int, today);
    QFETCH(QString, text);
    QCOMPARE(Schedule::dueText(entry, day0.addDays(today)), text);
}

void TestPractice::weakSpotRange_data()
{
    QTest::addColumn<QList<QList<Click>>>("games");
    QTest::addColumn<Range>("range");

    const QList<Click> clean = TestSupport::playedGame();
    QTest::newRow("no history") << QList<QList<Click>>{} << Range{};
    QTest::newRow("one mix-up, centred on it") << QList<QList<Click>>{TestSupport::playedGame({{31, 30}})} << Range{27, 34};
    QTest::newRow("the most wrong clicks win over the slowest step")
        << QList<QList<Click>>{TestSupport::playedGame({{50, 49}}), TestSupport::playedGame({{20, 21}, {20, 21}})}
        << Range{16, 23};
    QTest::newRow("near Genesis the range stays on the board") << QList<QList<Click>>{TestSupport::playedGame({{1, 2}})} << Range{0, 7};
    QTest::newRow("near Revelation too") << QList<QList<Click>>{TestSupport::playedGame({{65, 64}})} << Range{58, 65};
    QTest::newRow("three weak steps close together make one range")
        << QList<QList<Click>>{TestSupport::playedGame({{30, 31}, {30, 31}, {36, 35}, {40, 39}})} << Range{30, 40};
    QTest::newRow("a weak step too far away is left out")
        << QList<QList<Click>>{TestSupport::playedGame({{30, 31}, {30, 31}, {60, 59}})} << Range{26, 33};
    QList<float> steps(5, 1.f);
    steps[3] = 9.f;
    QTest::newRow("no wrong click: the slowest step, drills counted")
        << QList<QList<Click>>{clean, playedDrill(Catalogue::designed().ofSection(0), {}, steps)} << Range{0, 7};
}

void TestPractice::weakSpotRange()
{
    QFETCH(QList<QList<Click>>, games);
    QFETCH(Range, range);
    const std::optional<Range> found = WeakSpots::range(games, Catalogue::designed());
    if (games.isEmpty()) {
        QVERIFY(!found);
        return;
    }
    QVERIFY(found);
    QCOMPARE(*found, range);
    QVERIFY(found->size() >= WeakSpots::shortest && found->size() <= WeakSpots::longest);
}

void TestPractice::weakSpotReason_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QList<QList<Click>>>("games");
    QTest::addColumn<QString>("reason");
    const QList<QList<Click>> threeMixUps{TestSupport::playedGame({{30, 31}, {30, 31}, {36, 35}}), TestSupport::playedGame({{40, 39}})};
    QTest::newRow("one mix-up") << Language::english() << QList<QList<Click>>{TestSupport::playedGame({{31, 30}})}
                                << "Chosen from your last game: when Jonah was due, you clicked a wrong book once.";
    QTest::newRow("a slow step beside a mix-up, by its full name")
        << Language::english() << QList<QList<Click>>{TestSupport::playedGame({{51, 50}}), playedDrill({45, 52}, {}, {1, 1, 1, 1, 1, 1, 1, 6})}
        << "Chosen from your last 2 games and drills: when 1 Thessalonians was due, you clicked a wrong book once and "
           "2 Thessalonians took you 3.5 s to find on average.";
    QTest::newRow("mix-ups of three books, in two games")
        << Language::english() << threeMixUps
        << "Chosen from your last 2 games and drills: when Obadiah was due, you clicked a wrong book 2 times, when "
           "Haggai was due, you clicked a wrong book once and when Mark was due, you clicked a wrong book once.";
    QList<float> steps(5, 1.f);
    steps[3] = 9.f;
    QTest::newRow("no wrong click: the slowest step alone")
        << Language::english() << QList<QList<Click>>{playedDrill(Catalogue::designed().ofSection(0), {}, steps)}
        << "Chosen from your last game: Numbers took you 9.0 s to find on average.";
    QTest::newRow("German, mix-ups of three books")
        << "de" << threeMixUps
        << "Ausgewählt aus deinen letzten 2 Spielen und Übungen: als Obadja dran war, hast du 2-mal ein falsches Buch "
           "angeklickt, als Haggai dran war, hast du einmal ein falsches Buch angeklickt und als Markus dran war, hast du "
           "einmal ein falsches Buch angeklickt.";
}

void TestPractice::weakSpotReason()
{
    QFETCH(QString, language);
    QFETCH(QList<QList<Click>>, games);
    QFETCH(QString, reason);
    Language::instance().choose(language);
    const std::optional<WeakSpots::Choice> choice = WeakSpots::choose(games, Catalogue::designed());
    QVERIFY(choice);
    QCOMPARE(choice->range, WeakSpots::range(games, Catalogue::designed()));
    const Catalogue& named = Learn::catalogue(Bible::Protestant);
    QCOMPARE(WeakSpots::reason(*choice, GameFigures::plainBooks(named), Language::instance().locale()), reason);
}

QTEST_GUILESS_MAIN(TestPractice)
#include "tst_practice.moc"
