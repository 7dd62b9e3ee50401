// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the board and the clock, without a window.

#include "game/books.h"
#include "game/catalogue.h"
#include "game/clock.h"
#include "game/randomsource.h"
#include "game/timetext.h"

#include <QElapsedTimer>
#include <QTest>
#include <cmath>
#include <vector>

class TestGame : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        Clock::setSource({});
        RandomSource::setSource({});
    }

    void catalogue_data();
    void catalogue();
    void everyPlaceHoldsOneBook();
    void answerSlot_data();
    void answerSlot();
    void slideEndsOnTheSlot_data();
    void slideEndsOnTheSlot();
    void partnerRounding_data();
    void partnerRounding();
    void partnerIsNeverTheButtonItself();
    void partnerEndsAreDrawnHalfAsOften();
    void seededDrawsRepeatAndStayBelowOne();
    void timeTextOfDurations_data();
    void timeTextOfDurations();
    void elapsedAcrossMidnight_data();
    void elapsedAcrossMidnight();
    void startupWait_data();
    void startupWait();
    void startupWaitOnTheRealClock();
    void workDuringTheWait();
    void fullNames_data();
    void fullNames();
};

void TestGame::catalogue_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");

    QTest::newRow("first book") << 0 << "Genesis"
                                << "marble1.bmp" << 0.f << 0.f;
    QTest::newRow("end of the law") << 4 << "Deuteronomy"
                                    << "marble1.bmp" << 0.f << 1020.f;
    QTest::newRow("start of history") << 5 << "Joshua"
                                      << "marble2.bmp" << 0.f << 1275.f;
    QTest::newRow("end of column 0") << 10 << "1 Kings"
                                     << "marble2.bmp" << 0.f << 2550.f;
    QTest::newRow("head of column 1") << 11 << "2 Kings"
                                      << "marble2.bmp" << 1575.f << 0.f;
    QTest::newRow("group 3 in column 1") << 14 << "Ezra"
                                         << "marble3.bmp" << 1575.f << 765.f;
    QTest::newRow("end of column 1, group 4") << 21 << "S of Solomon"
                                              << "marble4.bmp" << 1575.f << 2550.f;
    QTest::newRow("head of column 2, group 5") << 22 << "Isaiah"
                                               << "marble5.bmp" << 3150.f << 0.f;
    QTest::newRow("minor prophets") << 27 << "Hosea"
                                    << "marble6.bmp" << 3150.f << 1275.f;
    QTest::newRow("gospels") << 39 << "Matthew"
                             << "marble7.bmp" << 4725.f << 1530.f;
    QTest::newRow("spelled as on the button") << 49 << "Phillipians"
                                              << "marble8.bmp" << 6300.f << 1275.f;
    QTest::newRow("short form") << 51 << "1 Thessalon"
                                << "marble8.bmp" << 6300.f << 1785.f;
    QTest::newRow("general letters") << 57 << "Hebrews"
                                     << "marble9.bmp" << 7875.f << 510.f;
    QTest::newRow("last of group 9") << 64 << "Jude"
                                     << "marble9.bmp" << 7875.f << 2295.f;
    QTest::newRow("last book, lower right corner") << 65 << "Revelations"
                                                   << "marble10.bmp" << 7875.f << 2550.f;
}

void TestGame::catalogue()
{
    QFETCH(int, book);
    QFETCH(QString, name);
    QFETCH(QString, picture);
    QFETCH(float, left);
    QFETCH(float, top);
    QCOMPARE(Books::name(book), name);
    QCOMPARE(Catalogue::designed().pictureFile(book), picture);
    QCOMPARE(Books::canonicalPlace(book), (Books::Place{left, top}));
}

void TestGame::everyPlaceHoldsOneBook()
{
    int withLastPicture = 0;
    std::vector<Books::Place> places;
    for (int i = 0; i < Books::count; ++i) {
        const Books::Place place = Books::canonicalPlace(i);
        QVERIFY2(std::find(places.begin(), places.end(), place) == places.end(), qPrintable(Books::name(i)));
        places.push_back(place);
        QVERIFY(place.left + float(Books::buttonWidth) <= 9450.f && place.top + float(Books::buttonHeight) <= 2805.f);
        withLastPicture += Books::pictureGroup(i) == 10;
        QVERIFY(Books::pictureGroup(i) >= 1 && Books::pictureGroup(i) <= 10);
        if (i > 0)
            QVERIFY(Books::pictureGroup(i) - Books::pictureGroup(i - 1) <= 1);
    }
    QCOMPARE(withLastPicture, 1);
}

void TestGame::answerSlot_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");

    QTest::newRow("first") << 0 << 0.f << 3100.f;
    QTest::newRow("end of column 0") << 11 << 0.f << 5905.f;
    QTest::newRow("head of column 1") << 12 << 1575.f << 3100.f;
    QTest::newRow("middle") << 40 << 4725.f << 4120.f;
    QTest::newRow("last") << 65 << 7875.f << 4375.f;
}

void TestGame::answerSlot()
{
    QFETCH(int, book);
    QFETCH(float, left);
    QFETCH(float, top);
    QCOMPARE(Books::answerSlot(book), (Books::Place{left, top}));
}

void TestGame::slideEndsOnTheSlot_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<float>("fromLeft");
    QTest::addColumn<float>("fromTop");

    QTest::newRow("straight down in column 0") << 0 << 0.f << 0.f;
    QTest::newRow("from the far right to column 0") << 7 << 7875.f << 2550.f;
    QTest::newRow("thirds that do not add up exactly") << 13 << 3150.f << 255.f;
    QTest::newRow("last book from the top left") << 65 << 0.f << 0.f;
}

void TestGame::slideEndsOnTheSlot()
{
    QFETCH(int, book);
    QFETCH(float, fromLeft);
    QFETCH(float, fromTop);
    const Books::Place from{fromLeft, fromTop};
    const auto steps = Books::slide(from, book);
    QCOMPARE(int(steps.size()), 30);
    QCOMPARE(steps.back(), Books::answerSlot(book));

    const Books::Place target = Books::answerSlot(book);
    const float stepX = (target.left - from.left) / 30.f;
    const float stepY = (target.top - from.top) / 30.f;
    Books::Place previous = from;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        // Evenly spaced, always downwards, never past the slot.
        QVERIFY(std::abs(steps[k].left - previous.left - stepX) < 0.05f);
        QVERIFY(std::abs(steps[k].top - previous.top - stepY) < 0.05f);
        QVERIFY(steps[k].top > previous.top);
        QVERIFY(steps[k].top <= target.top);
        if (from.left == target.left)
            QCOMPARE(steps[k].left, target.left);
        previous = steps[k];
    }
}

void TestGame::partnerRounding_data()
{
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("partner");

    QTest::newRow("zero") << 0.f << 0;
    QTest::newRow("just below a half") << 0.49f / 65.f << 0;
    QTest::newRow("half goes to even 0") << 0.5f / 65.f << 0;
    QTest::newRow("one and a half goes to even 2") << 1.5f / 65.f << 2;
    QTest::newRow("two and a half goes to even 2") << 2.5f / 65.f << 2;
    QTest::newRow("sixty-four and a half goes to 64") << 64.5f / 65.f << 64;
    QTest::newRow("the largest draw") << std::nextafter(1.f, 0.f) << 65;
}

void TestGame::partnerRounding()
{
    QFETCH(float, draw);
    QFETCH(int, partner);
    // Button 33 is never a partner of these draws, so the first draw is taken.
    int draws = 0;
    QCOMPARE(Books::drawPartner(
                 33, [&] { ++draws; return draw; }, Books::count),
             partner);
    QCOMPARE(draws, 1);
}

void TestGame::partnerIsNeverTheButtonItself()
{
    // The first two draws give the button's own index, the third another one.
    const std::vector<float> draws = {10.f / 65.f, 10.2f / 65.f, 11.f / 65.f};
    std::size_t next = 0;
    QCOMPARE(Books::drawPartner(
                 10, [&] { return draws.at(next++); }, Books::count),
             11);
    QCOMPARE(next, std::size_t(3));
}

void TestGame::partnerEndsAreDrawnHalfAsOften()
{
    RandomSource::seed(45296.25f);
    std::vector<int> counts(Books::count, 0);
    const int draws = 650000;
    for (int n = 0; n < draws; ++n)
        ++counts.at(Books::drawPartner(-1, RandomSource::next, Books::count));
    const double inner = draws / 65.0;
    for (int j = 1; j < 65; ++j)
        QVERIFY2(std::abs(counts[j] - inner) < inner * 0.05, qPrintable(QString::number(j)));
    QVERIFY(std::abs(counts[0] - inner / 2) < inner * 0.05);
    QVERIFY(std::abs(counts[65] - inner / 2) < inner * 0.05);
}

void TestGame::seededDrawsRepeatAndStayBelowOne()
{
    std::vector<float> first;
    RandomSource::seed(3600.5f);
    for (int n = 0; n < 1000; ++n)
        first.push_back(RandomSource::next());
    RandomSource::seed(3600.5f);
    for (int n = 0; n < 1000; ++n) {
        const float r = RandomSource::next();
        QCOMPARE(r, first[n]);
        QVERIFY(r >= 0.f && r < 1.f);
    }
    RandomSource::seed(3600.75f);
    QVERIFY(RandomSource::next() != first[0]);
}

void TestGame::timeTextOfDurations_data()
{
    QTest::addColumn<float>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("0 s") << 0.f << "00:00:00";
    QTest::newRow("0.05 s") << 0.05f << "00:00:05";
    QTest::newRow("9.5 s") << 9.5f << "00:09:50";
    QTest::newRow("59.99 s") << 59.99f << "00:59:99";
    QTest::newRow("60 s") << 60.f << "01:00:00";
    QTest::newRow("65.75 s") << 65.75f << "01:05:75";
    QTest::newRow("65.7 s held just below") << 65.7f << "01:05:69";
    QTest::newRow("599.5 s") << 599.5f << "09:59:50";
    QTest::newRow("3599.75 s") << 3599.75f << "59:59:75";
    QTest::newRow("3599.99 s held just below") << 3599.99f << "59:59:98";
    QTest::newRow("5999.99 s") << 5999.99f << "99:59:99";
    QTest::newRow("6000 s, three minute digits") << 6000.f << "100:00:00";
    QTest::newRow("547 minutes") << 547.f * 60.f << "547:00:00";
    QTest::newRow("a game left running for days") << 3.f * 86400.f << "4320:00:00";
}

void TestGame::timeTextOfDurations()
{
    QFETCH(float, seconds);
    QFETCH(QString, text);
    QCOMPARE(timeText(seconds), text);
}

void TestGame::elapsedAcrossMidnight_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("stop");
    QTest::addColumn<float>("seconds");
    QTest::addColumn<float>("timeOfDayAtStop");

    QTest::newRow("same day") << 3600.0 << 3665.75 << 65.75f << 3665.75f;
    QTest::newRow("across midnight") << 86390.0 << 86405.5 << 15.5f << 5.5f;
    QTest::newRow("started at midnight") << 0.0 << 0.25 << 0.25f << 0.25f;
}

// The game's clock runs on through midnight; only the time of day starts again.
void TestGame::elapsedAcrossMidnight()
{
    QFETCH(double, start);
    QFETCH(double, stop);
    QFETCH(float, seconds);
    QFETCH(float, timeOfDayAtStop);
    double now = start;
    Clock::setSource([&now] { return now; });
    const double startReading = Clock::reading();
    now = stop;
    const float timeOfDay = Clock::timeOfDay();
    const float measured = Clock::elapsed(startReading, Clock::reading());
    Clock::setSource({});
    QCOMPARE(measured, seconds);
    QCOMPARE(timeOfDay, timeOfDayAtStop);
}

void TestGame::startupWait_data()
{
    QTest::addColumn<double>("firstReading");
    QTest::addColumn<double>("step");

    QTest::newRow("in the morning") << 36000.0 << 0.125;
    QTest::newRow("just after midnight") << 0.25 << 0.125;
    QTest::newRow("in the last second before midnight") << 86399.5 << 0.125;
    QTest::newRow("a slow clock") << 50000.0 << 0.75;
}

void TestGame::startupWait()
{
    QFETCH(double, firstReading);
    QFETCH(double, step);
    double now = firstReading;
    std::vector<double> readings;
    Clock::setSource([&] {
        readings.push_back(now);
        now += step;
        return readings.back();
    });
    double startTime = -1;
    double stopTime = -1;
    Clock::waitOneSecond(startTime, stopTime);
    Clock::setSource({});

    QCOMPARE(startTime, firstReading);
    QVERIFY(readings.size() >= 2);
    // It ends with the first reading a second or more after the start, not one later.
    const double waited = double(readings.size() - 1) * step;
    QVERIFY(waited >= 1.0);
    QVERIFY(waited < 1.0 + step);
    QCOMPARE(stopTime, readings.back());
}

void TestGame::startupWaitOnTheRealClock()
{
    QElapsedTimer timer;
    timer.start();
    double startTime = 0;
    double stopTime = 0;
    Clock::waitOneSecond(startTime, stopTime);
    QVERIFY(timer.elapsed() >= 990);
    QVERIFY(timer.elapsed() < 1100);
}

void TestGame::workDuringTheWait()
{
    double now = 36000;
    int readings = 0;
    Clock::setSource([&] {
        ++readings;
        now += 0.125;
        return now;
    });
    int calls = 0;
    int readingsBeforeWork = -1;
    double startTime = -1;
    double stopTime = -1;
    // Work that takes most of the second neither moves the start nor lengthens the wait.
    Clock::waitOneSecond(startTime, stopTime, [&] {
        ++calls;
        readingsBeforeWork = readings;
        now += 0.75;
    });
    Clock::setSource({});

    QCOMPARE(calls, 1);
    QCOMPARE(readingsBeforeWork, 1);
    QCOMPARE(startTime, 36000.125);
    QCOMPARE(stopTime, 36001.125);
}

void TestGame::fullNames_data()
{
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QString>("caption");
    QTest::newRow("the same where the caption is whole") << 0 << "Genesis"
                                                         << "Genesis";
    QTest::newRow("shortened caption") << 21 << "Song of Solomon"
                                       << "S of Solomon";
    QTest::newRow("caption spelled wrongly") << 49 << "Philippians"
                                             << "Phillipians";
    QTest::newRow("cut caption") << 51 << "1 Thessalonians"
                                 << "1 Thessalon";
    QTest::newRow("second of a pair") << 52 << "2 Thessalonians"
                                      << "2 Thessalon";
    QTest::newRow("caption in the plural") << 65 << "Revelation"
                                           << "Revelations";
}

void TestGame::fullNames()
{
    QFETCH(int, book);
    QFETCH(QString, fullName);
    QFETCH(QString, caption);
    QCOMPARE(Books::fullName(book), fullName);
    QCOMPARE(Books::name(book), caption);
}

QTEST_GUILESS_MAIN(TestGame)
#include "tst_game.moc"
