// On a screen of scale 2 the pictures come from their @2x files, drawn at twice the size.

#include "game/pictures.h"
#include "tests/testsupport.h"

#include <QGuiApplication>
#include <QTest>

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void sharpPictures_data();
    void sharpPictures();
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

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
