// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen of scale 2 the pictures come from their @2x files, drawn at twice the size, and
// the Review chart is drawn at the screen's own resolution.

#include "learn/reviewchart.h"
#include "tests/gamefixture.h"
#include "tests/testsupport.h"
#include "ui/pictures.h"

#include <QGuiApplication>
#include <QTest>

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void sharpPictures_data();
    void sharpPictures();
    void sharpReviewChart();
};

void TestHiDpi::sharpPictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");

    QTest::newRow("book button") << "marble1.bmp" << QSize(105, 17);
    QTest::newRow("splash") << "splash.bmp" << QSize(334, 422);
    QTest::newRow("scroll strip") << "scrolldownpressed.bmp" << QSize(17, 121);
    QTest::newRow("window icon") << "quillery.png" << QSize(32, 32);
}

void TestHiDpi::sharpPictures()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QCOMPARE(qGuiApp->devicePixelRatio(), 2.0);
    const QPixmap picture = loadPicture(TestSupport::buildAppDir(), file);
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.size(), size * 2);
    QCOMPARE(picture.deviceIndependentSize().toSize(), size);
}

void TestHiDpi::sharpReviewChart()
{
    QList<Click> clicks = TestSupport::playedGame({{30, 31}});
    for (Click& click : clicks)
        click.seconds += click.due >= 30 ? 3 : 0;
    ReviewChart chart(GameFigures::of(clicks, Catalogue::designed().whole(), Catalogue::designed()), Catalogue::designed());
    chart.resize(960, 320);
    const QImage image = chart.grab().toImage();
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(image.size(), QSize(1920, 640));
    // Across Obadiah's bar, at device pixels: ground, at most one blended pixel, the bar's
    // colour, at most one blended pixel, ground. A chart drawn at scale 1 and enlarged would
    // blur or double its edges.
    const QRectF bar = chart.barRect(30);
    const int y = int(bar.center().y() * 2);
    const QColor ground = image.pixelColor(int(bar.left() * 2) - 4, y);
    const QColor colour = Sections::colour(5);
    int blended = 0;
    int filled = 0;
    for (int x = int(bar.left() * 2) - 4; x <= int(bar.right() * 2) + 4; ++x) {
        const QColor c = image.pixelColor(x, y);
        filled += c == colour;
        blended += c != colour && c != ground;
    }
    QVERIFY2(blended <= 2, qPrintable(QString::number(blended)));
    QVERIFY(qAbs(filled - bar.width() * 2) <= 2);
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
