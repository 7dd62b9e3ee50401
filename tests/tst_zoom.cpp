// SPDX-License-Identifier: GPL-3.0-or-later
// How the board's twips become pixels at a zoom, without a window.

#include "game/books.h"
#include "game/zoom.h"

#include <QTest>
#include <cmath>

class TestZoom : public QObject {
    Q_OBJECT

private slots:
    void places_data();
    void places();
    void neighboursTouch_data();
    void neighboursTouch();
    void fonts_data();
    void fonts();
    void fitScale_data();
    void fitScale();
    void steps_data();
    void steps();
    void largestStep_data();
    void largestStep();
    void refit_data();
    void refit();
};

void TestZoom::places_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRectF>("twips");
    QTest::addColumn<QRect>("pixels");

    QTest::newRow("100 %, Revelations at its place") << 1.0 << QRectF(7875, 2550, 1575, 255) << QRect(525, 170, 105, 17);
    QTest::newRow("100 %, a slide step between pixels") << 1.0 << QRectF(52.5, 127.5, 1575, 255) << QRect(4, 9, 105, 17);
    QTest::newRow("100 %, the clock label") << 1.0 << QRectF(4200, 2760, 1935, 255) << QRect(280, 184, 129, 17);
    QTest::newRow("125 %, second column, second row") << 1.25 << QRectF(1575, 255, 1575, 255) << QRect(131, 21, 132, 22);
    QTest::newRow("150 %, third column, sixth row") << 1.5 << QRectF(3150, 1275, 1575, 255) << QRect(315, 128, 158, 25);
    QTest::newRow("200 %, Revelations' answer slot") << 2.0 << QRectF(7875, 4375, 1575, 255) << QRect(1050, 583, 210, 34);
    QTest::newRow("250 %, a slide step") << 2.5 << QRectF(100.5, 3000.25, 1575, 255) << QRect(17, 500, 262, 43);
    QTest::newRow("300 %, the clock label") << 3.0 << QRectF(4200, 2760, 1935, 255) << QRect(840, 552, 387, 51);
    QTest::newRow("400 %, Revelations at its place") << 4.0 << QRectF(7875, 2550, 1575, 255) << QRect(2100, 680, 420, 68);
    QTest::newRow("fitted below 100 %") << 0.5 << QRectF(1575, 255, 1575, 255) << QRect(53, 9, 52, 8);
}

void TestZoom::places()
{
    QFETCH(double, scale);
    QFETCH(QRectF, twips);
    QFETCH(QRect, pixels);
    QCOMPARE(Zoom::rect(twips.left(), twips.top(), twips.width(), twips.height(), scale), pixels);
    QCOMPARE(Zoom::toPixels(twips.left(), scale), pixels.left());
}

void TestZoom::neighboursTouch_data()
{
    QTest::addColumn<double>("scale");
    for (int percent : Zoom::steps)
        QTest::addRow("%d %%", percent) << percent / 100.0;
    QTest::newRow("a fitted scale") << 2.5690909;
}

void TestZoom::neighboursTouch()
{
    QFETCH(double, scale);
    const double width = Books::buttonWidth * scale / 15;
    const double height = Books::buttonHeight * scale / 15;
    // Every place of both grids, and the whole board: no gap and no overlap between neighbours,
    // and no button more than a pixel off its scaled size.
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < Books::answerRows * 2; ++row) {
            const QRect here = Zoom::rect(column * Books::buttonWidth, row * Books::buttonHeight, Books::buttonWidth, Books::buttonHeight, scale);
            const QRect right = Zoom::rect((column + 1) * Books::buttonWidth, row * Books::buttonHeight, Books::buttonWidth, Books::buttonHeight, scale);
            const QRect below = Zoom::rect(column * Books::buttonWidth, (row + 1) * Books::buttonHeight, Books::buttonWidth, Books::buttonHeight, scale);
            QCOMPARE(here.right() + 1, right.left());
            QCOMPARE(here.bottom() + 1, below.top());
            QVERIFY2(std::abs(here.width() - width) < 1 && std::abs(here.height() - height) < 1,
                     qPrintable(QStringLiteral("%1 x %2").arg(here.width()).arg(here.height())));
        }
    }
}

void TestZoom::fonts_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("caption");
    QTest::addColumn<double>("clock");

    QTest::newRow("100 %") << 1.0 << 8.25 << 14.25;
    QTest::newRow("125 %") << 1.25 << 10.3125 << 17.8125;
    QTest::newRow("200 %") << 2.0 << 16.5 << 28.5;
    QTest::newRow("400 %") << 4.0 << 33.0 << 57.0;
    QTest::newRow("fitted below 100 %") << 0.5 << 4.125 << 7.125;
}

void TestZoom::fonts()
{
    QFETCH(double, scale);
    QFETCH(double, caption);
    QFETCH(double, clock);
    QCOMPARE(Zoom::fontPoints(8.25, scale), caption);
    QCOMPARE(Zoom::fontPoints(14.25, scale), clock);
}

void TestZoom::fitScale_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("board");

    // The board is 630 x 410.67 pixels at 100 %.
    QTest::newRow("restored window, too small for 100 %") << QSize(312, 213) << 312 / 630.0 << QSize(312, 203);
    QTest::newRow("just the board at 100 %") << QSize(630, 411) << 1.0 << QSize(630, 411);
    QTest::newRow("maximized on 1920 x 1080, held by the height") << QSize(1920, 1055) << 1055 * 15 / 6160.0 << QSize(1618, 1055);
    QTest::newRow("wide and low") << QSize(3000, 300) << 300 * 15 / 6160.0 << QSize(460, 300);
    QTest::newRow("tall and narrow") << QSize(700, 2000) << 700 / 630.0 << QSize(700, 456);
    QTest::newRow("shrunk to its menu bar") << QSize(300, 0) << Zoom::smallestFit << QSize(158, 103);
}

void TestZoom::fitScale()
{
    QFETCH(QSize, client);
    QFETCH(double, scale);
    QFETCH(QSize, board);
    const double fit = Zoom::fitScale(client);
    QVERIFY2(std::abs(fit - scale) < 1e-9, qPrintable(QString::number(fit, 'g', 12)));
    QCOMPARE(Zoom::rect(0, 0, Zoom::boardWidth, Zoom::boardHeight, fit).size(), board);
    // A little larger and the board would no longer fit.
    const QSize larger = Zoom::rect(0, 0, Zoom::boardWidth, Zoom::boardHeight, fit * 1.01).size();
    QVERIFY(larger.width() > client.width() || larger.height() > client.height());
    QVERIFY(Zoom::fontPoints(8.25, fit) > 0);
}

void TestZoom::steps_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");
    QTest::addColumn<double>("largest"); // the largest step Zoom In may reach

    QTest::newRow("actual size") << 1.0 << 1.25 << 1.0 << 4.0;
    QTest::newRow("between steps, after a fit") << 2.569 << 3.0 << 2.5 << 4.0;
    QTest::newRow("fitted below 100 %") << 0.49 << 1.0 << 0.49 << 4.0;
    QTest::newRow("just below a step") << 1.4999 << 1.5 << 1.25 << 4.0;
    QTest::newRow("the largest") << 4.0 << 4.0 << 3.0 << 4.0;
    QTest::newRow("fitted beyond the largest") << 5.0 << 5.0 << 4.0 << 4.0;
    QTest::newRow("up to the largest that fits") << 2.0 << 2.5 << 1.5 << 2.5;
    QTest::newRow("at the largest that fits") << 2.5 << 2.5 << 2.0 << 2.5;
    QTest::newRow("fitted past the largest that fits") << 2.569 << 2.569 << 2.5 << 2.5;
    QTest::newRow("a small window, fitted below 100 %") << 0.49 << 1.0 << 0.49 << 1.0;
    QTest::newRow("a small window at actual size") << 1.0 << 1.0 << 1.0 << 1.0;
}

void TestZoom::steps()
{
    QFETCH(double, from);
    QFETCH(double, in);
    QFETCH(double, out);
    QFETCH(double, largest);
    QCOMPARE(Zoom::stepIn(from, largest), in);
    QCOMPARE(Zoom::stepOut(from), out);
}

void TestZoom::largestStep_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("largest");

    // The board is 630 x 410.67 pixels at 100 %, 1260 x 821.33 at 200 %.
    QTest::newRow("maximized on 1920 x 1080 under a menu bar") << QSize(1920, 1055) << 2.5;
    QTest::newRow("maximized under a title bar and a menu bar") << QSize(1920, 1031) << 2.5;
    QTest::newRow("the design's restored window: 100 % only") << QSize(312, 213) << 1.0;
    QTest::newRow("shrunk to its menu bar: 100 % only") << QSize(300, 0) << 1.0;
    QTest::newRow("just the board at 100 %") << QSize(630, 411) << 1.0;
    QTest::newRow("just the board at 200 %") << QSize(1260, 821) << 2.0;
    QTest::newRow("a pixel too narrow for 200 %") << QSize(1259, 821) << 1.5;
    QTest::newRow("a pixel too low for 200 %") << QSize(1260, 820) << 1.5;
    QTest::newRow("just the board at 400 %") << QSize(2520, 1643) << 4.0;
    QTest::newRow("a pixel too low for 400 %") << QSize(2520, 1642) << 3.0;
    QTest::newRow("larger than every step") << QSize(5000, 4000) << 4.0;
}

void TestZoom::largestStep()
{
    QFETCH(QSize, client);
    QFETCH(double, largest);
    QCOMPARE(Zoom::largestStep(client), largest);
    if (largest > 1.0)
        QVERIFY(Zoom::fits(largest, client));
    QVERIFY(!Zoom::fits(Zoom::stepIn(largest), client) || largest == Zoom::steps.back() / 100.0);
}

void TestZoom::refit_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<double>("refitted");

    QTest::newRow("400 % on a 1080-line screen steps down to 250 %") << 4.0 << QSize(1920, 1055) << 2.5;
    QTest::newRow("300 % in the restored window steps down to 100 %") << 3.0 << QSize(312, 213) << 1.0;
    QTest::newRow("200 % a pixel too low steps down to 150 %") << 2.0 << QSize(1260, 820) << 1.5;
    QTest::newRow("200 % that still fits stays") << 2.0 << QSize(1260, 821) << 2.0;
    QTest::newRow("a fit between steps that still fits stays") << 2.569 << QSize(1920, 1055) << 2.569;
    QTest::newRow("a fit between steps that no longer fits") << 2.569 << QSize(1600, 1000) << 2.0;
    QTest::newRow("actual size in a small window stays") << 1.0 << QSize(312, 213) << 1.0;
    QTest::newRow("a fit below 100 % stays") << 0.49 << QSize(200, 100) << 0.49;
}

void TestZoom::refit()
{
    QFETCH(double, scale);
    QFETCH(QSize, client);
    QFETCH(double, refitted);
    QCOMPARE(Zoom::refit(scale, client), refitted);
}

QTEST_GUILESS_MAIN(TestZoom)
#include "tst_zoom.moc"
