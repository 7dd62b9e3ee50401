// SPDX-License-Identifier: GPL-3.0-or-later
// A round of play without a window: what each click means, what is recorded, when it ends.

#include "game/books.h"
#include "game/catalogue.h"
#include "game/practice.h"
#include "game/round.h"
#include "game/sections.h"
#include "game/zoom.h"

#include <QTest>

namespace {
using Answers = QList<Round::Answer>;
using Clicks = QList<Click>;

// A catalogue of n books, each its own key, caption and name, all in the first section.
Catalogue catalogueOf(int n)
{
    QList<Catalogue::Book> books;
    for (int book = 0; book < n; ++book) {
        const QString name = QStringLiteral("Book %1").arg(book + 1);
        books.append({name, name, name, 0, name});
    }
    return Catalogue(books);
}
}

// Pauses of a round as readings of the clock, from and to.
using Pauses = QList<std::pair<double, double>>;

Q_DECLARE_METATYPE(Round::Answer)

class TestRound : public QObject {
    Q_OBJECT

private slots:
    void clicks_data();
    void clicks();
    void clicksOutsideARoundAreIgnored_data();
    void clicksOutsideARoundAreIgnored();
    void wholeGameOfAnyCatalogue_data();
    void wholeGameOfAnyCatalogue();
    void clockReadings();
    void pausesAreLeftOutOfTheTime_data();
    void pausesAreLeftOutOfTheTime();
    void designedCatalogue();
    void boardOfAnyCatalogue_data();
    void boardOfAnyCatalogue();
};

void TestRound::clicks_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<int>>("books");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<int>("dueAfter");

    using A = Round::Answer;
    QTest::newRow("the first book") << 0 << 65 << QList<int>{0} << Answers{A::Correct} << 1;
    QTest::newRow("a wrong click leaves the due book due") << 0 << 65 << QList<int>{5, 0} << Answers{A::Wrong, A::Correct} << 1;
    QTest::newRow("the due book twice") << 0 << 65 << QList<int>{0, 0} << Answers{A::Correct, A::Wrong} << 1;
    QTest::newRow("a drill of Law ends at Deuteronomy") << 0 << 4 << QList<int>{0, 1, 2, 3, 4}
                                                        << Answers{A::Correct, A::Correct, A::Correct, A::Correct, A::Finished} << 5;
    QTest::newRow("a drill of the Gospels and Acts, a book outside it clicked")
        << 39 << 43 << QList<int>{39, 0, 40, 41, 42, 43}
        << Answers{A::Correct, A::Wrong, A::Correct, A::Correct, A::Correct, A::Finished} << 44;
    QTest::newRow("a drill of one book") << 65 << 65 << QList<int>{64, 65} << Answers{A::Wrong, A::Finished} << 66;
    QTest::newRow("nothing after the finish") << 0 << 1 << QList<int>{0, 1, 2, 1} << Answers{A::Correct, A::Finished, A::Ignored, A::Ignored}
                                              << 2;
}

void TestRound::clicks()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QList<int>, books);
    QFETCH(Answers, answers);
    QFETCH(int, dueAfter);
    Round round(Catalogue::designed());
    round.start(Round::Kind::SectionDrill, {first, last}, 100);
    Answers got;
    Clicks expected;
    int due = first;
    for (int k = 0; k < books.size(); ++k) {
        const float seconds = float(k + 1) * 0.5f;
        got.append(round.click(books[k], seconds));
        if (got.last() != Round::Answer::Ignored)
            expected.append({seconds, qint8(due), qint8(books[k])});
        if (got.last() == Round::Answer::Correct || got.last() == Round::Answer::Finished)
            ++due;
    }
    QCOMPARE(got, answers);
    QCOMPARE(round.due(), dueAfter);
    const bool finished = answers.contains(Round::Answer::Finished);
    QCOMPARE(round.playing(), !finished);
    // Every click of the round, wrong ones too, is handed on at the finish, and only then.
    QCOMPARE(round.takeClicks(), finished ? expected : Clicks());
    QCOMPARE(round.takeClicks(), Clicks());
}

void TestRound::clicksOutsideARoundAreIgnored_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("reset");

    QTest::newRow("before Start") << false << false;
    QTest::newRow("after Reset") << true << true;
}

void TestRound::clicksOutsideARoundAreIgnored()
{
    QFETCH(bool, started);
    QFETCH(bool, reset);
    Round round(Catalogue::designed());
    if (started) {
        round.start(Round::Kind::WholeGame, Catalogue::designed().whole(), 10);
        QCOMPARE(round.click(0, 1), Round::Answer::Correct);
    }
    if (reset)
        round.reset();
    QCOMPARE(round.click(0, 2), Round::Answer::Ignored);
    QCOMPARE(round.click(1, 3), Round::Answer::Ignored);
    QCOMPARE(round.due(), 0);
    QVERIFY(!round.playing());
    QCOMPARE(round.kind(), Round::Kind::WholeGame);
    QCOMPARE(round.range(), Catalogue::designed().whole());
    QCOMPARE(round.takeClicks(), Clicks());
}

void TestRound::wholeGameOfAnyCatalogue_data()
{
    QTest::addColumn<int>("books");

    QTest::newRow("the designed 66") << 66;
    QTest::newRow("73 books") << 73;
    QTest::newRow("76 books") << 76;
}

void TestRound::wholeGameOfAnyCatalogue()
{
    QFETCH(int, books);
    const Catalogue catalogue = books == 66 ? Catalogue::designed() : catalogueOf(books);
    QCOMPARE(catalogue.count(), books);
    Round round(catalogue);
    round.start(Round::Kind::WholeGame, catalogue.whole(), 0);
    for (int book = 0; book < books - 1; ++book)
        QCOMPARE(round.click(book, float(book + 1)), Round::Answer::Correct);
    QVERIFY(round.playing());
    QCOMPARE(round.click(books - 1, float(books)), Round::Answer::Finished);
    const Clicks clicks = round.takeClicks();
    QCOMPARE(clicks.size(), books);
    QCOMPARE(clicks.last(), (Click{float(books), qint8(books - 1), qint8(books - 1)}));
}

void TestRound::clockReadings()
{
    Round round(Catalogue::designed());
    round.start(Round::Kind::WholeGame, Catalogue::designed().whole(), 86390);
    QCOMPARE(round.startReading(), 86390.0);
    QCOMPARE(round.secondsAt(86400.25), 10.25f);
    QCOMPARE(round.lastReading(), 0.0);
    QCOMPARE(round.readClock(86405.5), 15.5f);
    QCOMPARE(round.lastReading(), 86405.5);
    // A new round starts its clock afresh.
    round.start(Round::Kind::WholeGame, Catalogue::designed().whole(), 5);
    QCOMPARE(round.lastReading(), 0.0);
    QCOMPARE(round.secondsAt(6), 1.0f);
}

void TestRound::designedCatalogue()
{
    const Catalogue& designed = Catalogue::designed();
    QCOMPARE(designed.count(), Books::count);
    for (int book = 0; book < Books::count; ++book) {
        QCOMPARE(designed.caption(book), Books::name(book));
        QCOMPARE(designed.pictureFile(book), QStringLiteral("marble%1.bmp").arg(Books::pictureGroup(book)));
    }
    QCOMPARE(designed.whole(), (Practice::Range{0, Books::count - 1}));
}

void TestRound::boardOfAnyCatalogue_data()
{
    QTest::addColumn<int>("books");
    QTest::addColumn<double>("width");

    // Six columns of 11 and the clock: the design's board.
    QTest::newRow("the designed 66") << 66 << Zoom::boardWidth;
    QTest::newRow("73 books: a seventh column") << 73 << 7 * Books::buttonWidth;
    QTest::newRow("76 books") << 76 << 7 * Books::buttonWidth;
    QTest::newRow("5 books: as wide as the clock") << 5 << 4200.0 + 1935.0;
}

void TestRound::boardOfAnyCatalogue()
{
    QFETCH(int, books);
    QFETCH(double, width);
    QCOMPARE(catalogueOf(books).boardSize(), QSizeF(width, Zoom::boardHeight));
}

void TestRound::pausesAreLeftOutOfTheTime_data()
{
    // Readings of the clock: the start at 100, pauses as (from, to), the clicks of a round of
    // three books at the readings given, and the seconds the finish stores.
    QTest::addColumn<Pauses>("pauses");
    QTest::addColumn<QList<double>>("clicks");
    QTest::addColumn<float>("seconds");
    QTest::newRow("no pause") << Pauses{} << QList<double>{102, 104, 106} << 6.f;
    QTest::newRow("one pause of a minute") << Pauses{{103, 163}} << QList<double>{102, 164, 166} << 6.f;
    QTest::newRow("two pauses") << Pauses{{101, 111}, {112, 142}} << QList<double>{143, 144, 145} << 5.f;
}

void TestRound::pausesAreLeftOutOfTheTime()
{
    QFETCH(Pauses, pauses);
    QFETCH(QList<double>, clicks);
    QFETCH(float, seconds);
    const Catalogue three = catalogueOf(3);
    Round round(three);
    round.start(Round::Kind::WholeGame, three.whole(), 100);
    qsizetype paused = 0;
    for (int book = 0; book < 3; ++book) {
        for (; paused < pauses.size() && pauses.at(paused).first < clicks.at(book); ++paused) {
            const auto [from, to] = pauses.at(paused);
            round.pause(from);
            QVERIFY(round.paused());
            // While paused the time stands still and a click does not count.
            QCOMPARE(round.secondsAt(to), round.secondsAt(from));
            QCOMPARE(round.click(book, round.secondsAt(to)), Round::Answer::Ignored);
            round.resume(to);
            QVERIFY(!round.paused());
        }
        QCOMPARE(round.click(book, round.secondsAt(clicks.at(book))), book == 2 ? Round::Answer::Finished : Round::Answer::Correct);
    }
    QCOMPARE(round.readClock(clicks.last()), seconds);
    QCOMPARE(round.takeClicks().last().seconds, seconds);
}

QTEST_GUILESS_MAIN(TestRound)
#include "tst_round.moc"
