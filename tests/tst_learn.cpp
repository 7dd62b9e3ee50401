// SPDX-License-Identifier: GPL-3.0-or-later
// What the Learn windows are made of, without a window: the sections, the record of a game's
// clicks, its figures and the sentences of its review.

#include "game/books.h"
#include "ui/sectioncolour.h"
#include "game/gamerecord.h"
#include "game/sections.h"
#include "learn/gamefigures.h"
#include "tests/gamefixture.h"
#include "tests/testsupport.h"

#include <QImage>
#include <QTest>
#include <limits>

using GameFigures::MixUp;
Q_DECLARE_METATYPE(TestSupport::WrongClicks)
Q_DECLARE_METATYPE(Practice::Range)

class TestLearn : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void sections_data();
    void sections();
    void sectionColoursAreTheMarbleMeans();
    void recordOfAGame_data();
    void recordOfAGame();
    void figuresOfAGame();
    void faultyClicks_data();
    void faultyClicks();
    void sentences_data();
    void sentences();
    void comparison_data();
    void comparison();
    void chartSummary();
    void secondsText_data();
    void secondsText();
    void rangeNames_data();
    void rangeNames();
};

void TestLearn::sections_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("Law") << 0 << "Law" << 0 << 4;
    QTest::newRow("History") << 1 << "History" << 5 << 13;
    QTest::newRow("After the Exile") << 2 << "After the Exile" << 14 << 16;
    QTest::newRow("Poetry and Wisdom") << 3 << "Poetry and Wisdom" << 17 << 21;
    QTest::newRow("Major Prophets") << 4 << "Major Prophets" << 22 << 26;
    QTest::newRow("Minor Prophets") << 5 << "Minor Prophets" << 27 << 38;
    QTest::newRow("Gospels and Acts") << 6 << "Gospels and Acts" << 39 << 43;
    QTest::newRow("Paul's Letters") << 7 << "Paul's Letters" << 44 << 56;
    QTest::newRow("Other Letters") << 8 << "Other Letters" << 57 << 64;
    QTest::newRow("Revelation") << 9 << "Revelation" << 65 << 65;
}

void TestLearn::sections()
{
    QFETCH(int, section);
    QFETCH(QString, name);
    QFETCH(int, first);
    QFETCH(int, last);
    QCOMPARE(Sections::name(section), name);
    const Catalogue& designed = Catalogue::designed();
    QCOMPARE(designed.firstBook(section), first);
    QCOMPARE(designed.lastBook(section), last);
    for (int book = 0; book < Books::count; ++book)
        QCOMPARE(designed.section(book) == section, book >= first && book <= last);
    // The section is the picture group: its books share one marble.
    QCOMPARE(designed.pictureFile(first), designed.pictureFile(last));
}

void TestLearn::sectionColoursAreTheMarbleMeans()
{
    for (int section = 0; section < Sections::count; ++section) {
        const QImage marble(TestSupport::buildAppDir() + QLatin1Char('/') + Catalogue::designed().pictureFile(Catalogue::designed().firstBook(section)));
        QVERIFY(!marble.isNull());
        double r = 0, g = 0, b = 0;
        for (int y = 0; y < marble.height(); ++y) {
            for (int x = 0; x < marble.width(); ++x) {
                const QColor c = marble.pixelColor(x, y);
                r += c.red();
                g += c.green();
                b += c.blue();
            }
        }
        const double n = double(marble.width()) * marble.height();
        const QColor colour = Sections::colour(section);
        QVERIFY2(qAbs(colour.red() - r / n) <= 1 && qAbs(colour.green() - g / n) <= 1 && qAbs(colour.blue() - b / n) <= 1,
                 qPrintable(QStringLiteral("%1: %2 against %3 %4 %5").arg(Sections::name(section), colour.name()).arg(r / n).arg(g / n).arg(b / n)));
    }
}

void TestLearn::recordOfAGame_data()
{
    QTest::addColumn<TestSupport::WrongClicks>("wrong");
    QTest::addColumn<int>("resetAfter"); // correct clicks before a Reset and a new Start; -1 none
    QTest::addColumn<QList<MixUp>>("mixUps");

    QTest::newRow("no wrong clicks") << TestSupport::WrongClicks{} << -1 << QList<MixUp>{};
    QTest::newRow("one mix-up") << TestSupport::WrongClicks{{30, 31}} << -1 << QList<MixUp>{{30, 31, 1}};
    QTest::newRow("repeated mix-ups")
        << TestSupport::WrongClicks{{30, 31}, {30, 31}, {30, 27}, {44, 57}, {30, 31}} << -1
        << QList<MixUp>{{30, 31, 3}, {30, 27, 1}, {44, 57, 1}};
    QTest::newRow("wrong click on a book already in place") << TestSupport::WrongClicks{{10, 2}} << -1
                                                            << QList<MixUp>{{10, 2, 1}};
    QTest::newRow("a Reset mid-game forgets the first try")
        << TestSupport::WrongClicks{{3, 5}} << 20 << QList<MixUp>{{3, 5, 1}};
}

void TestLearn::recordOfAGame()
{
    QFETCH(TestSupport::WrongClicks, wrong);
    QFETCH(int, resetAfter);
    QFETCH(QList<MixUp>, mixUps);

    const QList<Click> game = TestSupport::playedGame(wrong);
    GameRecord record;
    QVERIFY(!record.recording());
    record.add(0.5f, 0, 3); // before Start: not a game
    record.begin();
    if (resetAfter >= 0) {
        // An abandoned first try, full of clicks that must not reach the finished game.
        for (int book = 0; book < resetAfter; ++book) {
            record.add(float(book), book, 65);
            record.add(float(book), book, book);
        }
        record.drop();
        QVERIFY(!record.recording());
        record.add(99, 0, 7);
        record.begin();
    }
    for (const Click& click : game)
        record.add(click.seconds, click.due, click.clicked);
    QVERIFY(record.recording());
    const QList<Click> finished = record.finish();
    QVERIFY(!record.recording());
    record.add(200, 0, 0); // after the finish
    QCOMPARE(finished, game);
    QVERIFY(record.finish().isEmpty());

    QCOMPARE(GameFigures::fault(finished, Catalogue::designed().whole(), Catalogue::designed()), QString());
    QCOMPARE(GameFigures::mixUps(finished), mixUps);
    QCOMPARE(GameFigures::of(finished, Catalogue::designed().whole(), Catalogue::designed()).wrongClicks, int(wrong.size()));
}

void TestLearn::figuresOfAGame()
{
    // Each book takes a second, but Obadiah takes four and has two wrong clicks; Romans has one.
    QList<Click> clicks = TestSupport::playedGame({{30, 31}, {30, 29}, {44, 43}});
    for (Click& click : clicks) {
        if (click.due >= 30)
            click.seconds += 3;
    }
    const GameFigures::Figures figures = GameFigures::of(clicks, Catalogue::designed().whole(), Catalogue::designed());
    QCOMPARE(figures.bookSeconds[0], 1.f);
    QCOMPARE(figures.bookSeconds[29], 1.f);
    QCOMPARE(figures.bookSeconds[30], 4.f);
    QCOMPARE(figures.bookSeconds[31], 1.f);
    QCOMPARE(figures.wrongWhileDue[30], (QList<int>{31, 29}));
    QCOMPARE(figures.wrongWhileDue[44], (QList<int>{43}));
    QCOMPARE(figures.wrongClicks, 3);
    const std::array<float, Sections::count> seconds{5, 9, 3, 5, 5, 15, 5, 13, 8, 1};
    const std::array<int, Sections::count> wrong{0, 0, 0, 0, 0, 2, 0, 1, 0, 0};
    QCOMPARE(figures.sectionSeconds, seconds);
    QCOMPARE(figures.sectionWrong, wrong);
    QCOMPARE(GameFigures::slowestBooks(figures, 3), (QList<int>{30, 0, 1}));
    QCOMPARE(GameFigures::stepSentence(figures, 30, GameFigures::plainBooks(Catalogue::designed())), QStringLiteral("Amos to Obadiah: 4.0 s"));
    QCOMPARE(GameFigures::stepSentence(figures, 0, GameFigures::plainBooks(Catalogue::designed())), QStringLiteral("Start to Genesis: 1.0 s"));
}

void TestLearn::faultyClicks_data()
{
    QTest::addColumn<QList<Click>>("clicks");
    QTest::addColumn<QString>("fault");

    const QList<Click> whole = TestSupport::playedGame({{3, 9}});
    QList<Click> book70 = whole;
    book70[4].clicked = 70;
    QList<Click> negative = whole;
    negative[0].due = -1;
    QList<Click> backwards = whole;
    backwards[10].seconds = 2;
    QList<Click> wrongDue = whole;
    wrongDue[5].due = 9;
    QList<Click> afterTheFinish = whole;
    afterTheFinish.append({80, 65, 65});

    QTest::newRow("no clicks") << QList<Click>{} << "The game has no clicks.";
    QTest::newRow("a click names book 70") << book70 << "Click 5 of the game names a book outside 0 to 65 (due 3, clicked 70).";
    QTest::newRow("a book below 0") << negative << "Click 1 of the game names a book outside 0 to 65 (due -1, clicked 0).";
    QTest::newRow("time runs back") << backwards << "Click 11 of the game lies before the click ahead of it (2 s).";
    QTest::newRow("the wrong book due") << wrongDue << "Click 6 of the game was due 2 Samuel where the game had Deuteronomy due.";
    QTest::newRow("unfinished") << whole.mid(0, 40) << "The game ends with 39 books of 66 found.";
    QTest::newRow("a click after the finish") << afterTheFinish << "Click 68 of the game was due Revelations where the game had no book due.";
}

void TestLearn::faultyClicks()
{
    QFETCH(QList<Click>, clicks);
    QFETCH(QString, fault);
    QCOMPARE(GameFigures::fault(clicks, Catalogue::designed().whole(), Catalogue::designed()), fault);
}

void TestLearn::sentences_data()
{
    QTest::addColumn<MixUp>("mixUp");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("linked");

    QTest::newRow("one book later") << MixUp{30, 31, 1}
                                    << "When Obadiah was due, you clicked Jonah: Jonah comes 1 book later."
                                    << "When [Obadiah] was due, you clicked [Jonah]: [Jonah] comes 1 book later.";
    QTest::newRow("repeated, books earlier") << MixUp{44, 39, 3}
                                             << "When Romans was due, you clicked Matthew 3 times: Matthew comes 5 books earlier."
                                             << "When [Romans] was due, you clicked [Matthew] 3 times: [Matthew] comes 5 books earlier.";
    QTest::newRow("full names, not the captions") << MixUp{49, 51, 1}
                                                  << "When Philippians was due, you clicked 1 Thessalonians: 1 Thessalonians comes 2 books later."
                                                  << "When [Phillipians] was due, you clicked [1 Thessalon]: [1 Thessalon] comes 2 books later.";
}

void TestLearn::sentences()
{
    QFETCH(MixUp, mixUp);
    QFETCH(QString, plain);
    QFETCH(QString, linked);
    QCOMPARE(GameFigures::mixUpSentence(mixUp, GameFigures::plainBooks(Catalogue::designed())), plain);
    QCOMPARE(GameFigures::mixUpSentence(mixUp, [](int book) { return QStringLiteral("[%1]").arg(Books::name(book)); }), linked);
}

void TestLearn::comparison_data()
{
    QTest::addColumn<float>("seconds");
    QTest::addColumn<float>("best");
    QTest::addColumn<QList<float>>("recent");
    QTest::addColumn<QString>("text");

    QTest::newRow("first game") << 70.f << 70.f << QList<float>{70} << "Your best time so far.";
    QTest::newRow("new best") << 60.f << 60.f << QList<float>{60, 70, 80}
                              << "Your best time so far; 10.0 s faster than your usual time (1 min 10.0 s), the middle of your last 3 games.";
    QTest::newRow("slower than best, even median") << 75.5f << 61.f << QList<float>{75.5f, 70, 72.5f, 90}
                                                   << "14.5 s slower than your best (1 min 01.0 s); 1.5 s slower than your usual time (1 min 14.0 s), the middle of "
                                                      "your last 4 games.";
    QTest::newRow("level with the median") << 70.f << 60.f << QList<float>{70, 60, 80}
                                           << "10.0 s slower than your best (1 min 00.0 s); level with your usual time (1 min 10.0 s), the middle of your "
                                              "last 3 games.";
}

void TestLearn::comparison()
{
    QFETCH(float, seconds);
    QFETCH(float, best);
    QFETCH(QList<float>, recent);
    QFETCH(QString, text);
    QCOMPARE(GameFigures::comparison(seconds, best, GameFigures::median(recent), int(recent.size())), text);
}

void TestLearn::chartSummary()
{
    QCOMPARE(GameFigures::chartSummary(GameFigures::of(TestSupport::playedGame(), Catalogue::designed().whole(), Catalogue::designed())),
             QStringLiteral("Seconds to find each of the 66 books, coloured by section. Slowest section: Paul's Letters, "
                            "13.0 s. No wrong clicks."));
    QCOMPARE(GameFigures::chartSummary(GameFigures::of(TestSupport::playedGame({{65, 1}, {65, 2}, {30, 3}}), Catalogue::designed().whole(), Catalogue::designed())),
             QStringLiteral("Seconds to find each of the 66 books, coloured by section. Slowest section: Paul's Letters, "
                            "13.0 s. Most wrong clicks: Revelation, 2."));
}

void TestLearn::secondsText_data()
{
    QTest::addColumn<float>("seconds");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("under a minute") << 58.6f << 1 << "58.6 s";
    QTest::newRow("a minute and a little") << 65.3f << 1 << "1 min 05.3 s";
    QTest::newRow("rounds up to the whole minute") << 59.96f << 1 << "1 min 00.0 s";
    QTest::newRow("over an hour, still in minutes") << 3725.f << 1 << "62 min 05.0 s";
    QTest::newRow("an axis step in whole seconds") << 100.f << 0 << "1 min 40 s";
    QTest::newRow("below zero is no time") << -5.f << 1 << "0.0 s";
    QTest::newRow("not a number is no time") << std::numeric_limits<float>::quiet_NaN() << 1 << "0.0 s";
}

void TestLearn::secondsText()
{
    QFETCH(float, seconds);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(GameFigures::secondsText(seconds, QLocale::c(), decimals), text);
}

void TestLearn::rangeNames_data()
{
    QTest::addColumn<Practice::Range>("range");
    QTest::addColumn<QString>("name");
    QTest::newRow("a section") << Catalogue::designed().ofSection(5) << "Minor Prophets";
    QTest::newRow("a section from the book before") << Practice::Range{26, 38} << "Minor Prophets";
    QTest::newRow("books by their full names") << Practice::Range{21, 22} << "Song of Solomon to Isaiah";
    QTest::newRow("to the last book") << Practice::Range{58, 65} << "James to Revelation";
}

void TestLearn::rangeNames()
{
    QFETCH(Practice::Range, range);
    QFETCH(QString, name);
    QCOMPARE(GameFigures::rangeName(range, Catalogue::designed()), name);
}

QTEST_MAIN(TestLearn)
#include "tst_learn.moc"
