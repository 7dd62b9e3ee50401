// The rules of practice without a window: the drill's restricted shuffle, the schedule of
// what is due and the range of a weak-spot drill.

#include "game/books.h"
#include "game/practice.h"
#include "game/randomsource.h"
#include "game/sections.h"
#include "tests/testsupport.h"

#include <QSet>
#include <QTest>
#include <algorithm>

using Practice::Range;
Q_DECLARE_METATYPE(Practice::Range)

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
        std::swap(places[i], places[Books::drawPartner(i, RandomSource::next)]);
    return places;
}
}

class TestPractice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void cleanup() { RandomSource::setSource({}); }

    void rangeNames_data();
    void rangeNames();
    void drillShufflesOnlyItsRange_data();
    void drillShufflesOnlyItsRange();
    void noBookStaysPutMoreOftenThanInAWholeGame_data();
    void noBookStaysPutMoreOftenThanInAWholeGame();
};

void TestPractice::rangeNames_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<QString>("name");
    QTest::newRow("a section") << Practice::ofSection(5) << "Minor Prophets";
    QTest::newRow("the one-book section") << Practice::ofSection(9) << "Revelation";
    QTest::newRow("part of a section") << Range{31, 37} << "Jonah to Zechariah";
    QTest::newRow("across two sections") << Range{24, 33} << "Lamentations to Nahum";
}

void TestPractice::rangeNames()
{
    QFETCH(Range, range);
    QFETCH(QString, name);
    QCOMPARE(Practice::name(range), name);
}

void TestPractice::drillShufflesOnlyItsRange_data()
{
    QTest::addColumn<Range>("range");
    for (int section = 0; section < Sections::count; ++section)
        QTest::newRow(qPrintable(Sections::name(section))) << Practice::ofSection(section);
    QTest::newRow("a weak spot across two sections") << Range{24, 37};
    QTest::newRow("the first eight books") << Range{0, 7};
}

void TestPractice::drillShufflesOnlyItsRange()
{
    QFETCH(Range, range);
    RandomSource::seed(1234.5f);
    QSet<QPair<int, int>> reached;
    for (int trial = 0; trial < 300; ++trial) {
        const QList<Books::Place> places = Practice::shuffledPlaces(range, RandomSource::next);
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
    QTest::newRow("Law, five books") << Practice::ofSection(0);
    QTest::newRow("After the Exile, three books") << Practice::ofSection(2);
    QTest::newRow("Paul's Letters, thirteen books") << Practice::ofSection(7);
    QTest::newRow("a weak spot of eight books") << Range{30, 37};
}

void TestPractice::noBookStaysPutMoreOftenThanInAWholeGame()
{
    QFETCH(Range, range);
    const int trials = 4000;
    RandomSource::seed(777.25f);
    const double whole = worstStayPutRate(Range{}, trials, wholeGamePlaces);
    RandomSource::seed(777.25f);
    const double drill = worstStayPutRate(range, trials, [&] { return Practice::shuffledPlaces(range, RandomSource::next); });
    QVERIFY2(whole > 0, "the whole game's draw leaves some book on its place now and then");
    QVERIFY2(drill <= whole, qPrintable(QStringLiteral("drill %1, whole game %2").arg(drill).arg(whole)));
}

QTEST_GUILESS_MAIN(TestPractice)
#include "tst_practice.moc"
