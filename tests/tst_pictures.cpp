// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the art generator lays into the application folder: their files, their sizes,
// the look the game relies on, and that the generator draws the same bytes on every run.

#include "tests/testsupport.h"
#include "ui/pictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {
struct PictureFile {
    const char* name;
    QSize size;
};

const PictureFile kPictures[] = {
    {"marble1.bmp", {105, 17}},
    {"marble2.bmp", {105, 17}},
    {"marble3.bmp", {105, 17}},
    {"marble4.bmp", {105, 17}},
    {"marble5.bmp", {105, 17}},
    {"marble6.bmp", {105, 17}},
    {"marble7.bmp", {105, 17}},
    {"marble8.bmp", {105, 17}},
    {"marble9.bmp", {105, 17}},
    {"marble10.bmp", {105, 17}},
    {"greymarble.bmp", {173, 166}},
    {"greenmarble.bmp", {295, 239}},
    {"scrollup.bmp", {17, 121}},
    {"scrolldown.bmp", {17, 121}},
    {"scrolldownpressed.bmp", {17, 121}},
    {"splash.bmp", {334, 422}},
    {"sculpture.bmp", {303, 350}},
    {"quillery.png", {32, 32}},
    {"icons/quillery-16.png", {16, 16}},
    {"icons/quillery-32.png", {32, 32}},
    {"icons/quillery-48.png", {48, 48}},
    {"icons/quillery-64.png", {64, 64}},
    {"icons/quillery-128.png", {128, 128}},
    {"icons/quillery-256.png", {256, 256}},
};

// The file's variant drawn at twice or four times the size.
QString density(const QString& file, int times)
{
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return file.left(dot) + QStringLiteral("@%1x").arg(times) + file.mid(dot);
}

// The book buttons' marble, which the board zooms to 400 %, has an @4x variant as well.
bool zoomedOnTheBoard(const char* file)
{
    return QByteArray(file).startsWith("marble");
}

// Reads the file as the format its name says, as the program does, whatever its content suggests.
QImage load(const QString& path)
{
    QImageReader reader(path, path.endsWith(QLatin1String(".png")) ? "png" : "bmp");
    reader.setDecideFormatFromContent(false);
    return reader.read();
}

QImage built(const QString& file)
{
    return load(TestSupport::buildAppDir() + QLatin1Char('/') + file);
}

// A row for the file and one for each of its variants, in a table whose one column is the file.
void addRowsFor(const QString& file)
{
    QTest::newRow(qPrintable(file)) << file;
    QTest::newRow(qPrintable(density(file, 2))) << density(file, 2);
    if (zoomedOnTheBoard(file.toLatin1().constData()))
        QTest::newRow(qPrintable(density(file, 4))) << density(file, 4);
}

std::vector<int> lumas(const QImage& image)
{
    std::vector<int> values;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            values.push_back(qGray(image.pixel(x, y)));
    return values;
}

double deviation(const std::vector<int>& values)
{
    double mean = 0.0;
    for (int v : values)
        mean += v;
    mean /= static_cast<double>(values.size());
    double sum = 0.0;
    for (int v : values)
        sum += (v - mean) * (v - mean);
    return std::sqrt(sum / static_cast<double>(values.size()));
}

struct Mean {
    double r = 0.0, g = 0.0, b = 0.0;
};

Mean meanColour(const QImage& image)
{
    Mean m;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            m.r += qRed(p);
            m.g += qGreen(p);
            m.b += qBlue(p);
        }
    const double n = image.width() * image.height();
    return {m.r / n, m.g / n, m.b / n};
}

// Every file under a folder, by path relative to it.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool runGenerator(const QString& folder, QString* failure)
{
    QProcess generator;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    generator.setProcessEnvironment(env);
    generator.start(QStringLiteral(QUILLERY_ARTGEN), {folder});
    // Generous: a sanitizer build draws the pictures many times slower.
    const bool finished = generator.waitForFinished(240000);
    *failure = QString::fromLocal8Bit(generator.readAllStandardError());
    return finished && generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0;
}
}

class tst_pictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }

    void loadsAtItsSize_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        for (const PictureFile& p : kPictures) {
            const QString file = QString::fromLatin1(p.name);
            QTest::newRow(p.name) << file << p.size;
            QTest::newRow(qPrintable(density(file, 2))) << density(file, 2) << p.size * 2;
            if (zoomedOnTheBoard(p.name))
                QTest::newRow(qPrintable(density(file, 4))) << density(file, 4) << p.size * 4;
        }
    }

    void loadsAtItsSize()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        const QImage image = built(file);
        QVERIFY2(!image.isNull(), qPrintable(file + QStringLiteral(" does not load")));
        QCOMPARE(image.size(), size);
        // The icons stand on a transparent ground; the pictures have none to show.
        QCOMPARE(image.hasAlphaChannel(), file.endsWith(QLatin1String(".png")));
    }

    void iconGroundIsTransparent_data()
    {
        QTest::addColumn<QString>("file");
        for (const PictureFile& p : kPictures)
            if (QByteArray(p.name).endsWith(".png"))
                addRowsFor(QString::fromLatin1(p.name));
    }

    void iconGroundIsTransparent()
    {
        QFETCH(QString, file);
        const QImage image = built(file);
        QVERIFY(!image.isNull());
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(image.width() - 1, 0)), 0);
        // The cross covers a good part of the square, and the ground shows around it.
        const int all = image.width() * image.height();
        QVERIFY2(opaque > all / 8 && opaque < all * 3 / 4,
                 qPrintable(QStringLiteral("%1 of %2 pixels opaque").arg(opaque).arg(all)));
    }

    void marbleIsNotFlat_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* name : {"marble1.bmp", "marble2.bmp", "marble3.bmp", "marble4.bmp", "marble5.bmp",
                                 "marble6.bmp", "marble7.bmp", "marble8.bmp", "marble9.bmp", "marble10.bmp",
                                 "greymarble.bmp", "greenmarble.bmp", "scrollup.bmp"})
            addRowsFor(QString::fromLatin1(name));
    }

    void marbleIsNotFlat()
    {
        QFETCH(QString, file);
        const QImage image = built(file);
        QVERIFY(!image.isNull());
        // A flat fill with its dither has a luminance deviation under 1; the veined stones
        // measure 6 to 11. 4 tells the one from the other with room on both sides.
        const double spread = deviation(lumas(image));
        QVERIFY2(spread > 4.0, qPrintable(QStringLiteral("luminance deviation %1").arg(spread)));
    }

    void captionStaysReadable_data()
    {
        QTest::addColumn<int>("group");
        for (int group = 1; group <= 10; ++group)
            QTest::newRow(qPrintable(QStringLiteral("marble%1").arg(group))) << group;
    }

    void captionStaysReadable()
    {
        QFETCH(int, group);
        const QImage image = built(QStringLiteral("marble%1.bmp").arg(group));
        QVERIFY(!image.isNull());
        std::vector<int> values = lumas(image);
        std::sort(values.begin(), values.end());
        // A black bold caption needs a light-to-mid stone: a mean luminance of at least 140
        // of 255, and no vein darker than 96 (black on it still has a contrast of 3 to 1).
        const double mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
        QVERIFY2(mean >= 140.0, qPrintable(QStringLiteral("mean luminance %1").arg(mean)));
        QVERIFY2(values.front() >= 96, qPrintable(QStringLiteral("darkest luminance %1").arg(values.front())));
    }

    void zoomedBoardPictures_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QSize>("size");

        QTest::newRow("100 %, the file as it is") << 1.0 << "marble1.bmp" << QSize(105, 17);
        QTest::newRow("125 %, the plain file enlarged") << 1.25 << "marble1.bmp" << QSize(132, 22);
        QTest::newRow("150 %, the @2x file reduced") << 1.5 << "marble1@2x.bmp" << QSize(158, 26);
        QTest::newRow("200 %, the @2x file pixel for pixel") << 2.0 << "marble1@2x.bmp" << QSize(210, 34);
        QTest::newRow("250 %, the @2x file enlarged") << 2.5 << "marble1@2x.bmp" << QSize(263, 43);
        QTest::newRow("300 %, the @4x file reduced") << 3.0 << "marble1@4x.bmp" << QSize(315, 51);
        QTest::newRow("400 %, the @4x file pixel for pixel") << 4.0 << "marble1@4x.bmp" << QSize(420, 68);
    }

    void zoomedBoardPictures()
    {
        QFETCH(double, zoom);
        QFETCH(QString, source);
        QFETCH(QSize, size);
        const QPixmap picture = loadPicture(TestSupport::buildAppDir(), QStringLiteral("marble1.bmp"), zoom);
        QCOMPARE(picture.devicePixelRatio(), 1.0);
        QCOMPARE(picture.size(), size);
        QImage expected = built(source).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        expected.setDevicePixelRatio(1.0);
        QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
    }

    void buttonColoursAreDistinct()
    {
        std::vector<Mean> means;
        for (int group = 1; group <= 10; ++group) {
            const QImage image = built(QStringLiteral("marble%1.bmp").arg(group));
            QVERIFY(!image.isNull());
            means.push_back(meanColour(image));
        }
        // At 30 steps of 255 apart, two stones are told apart at a glance across the board.
        for (std::size_t a = 0; a < means.size(); ++a)
            for (std::size_t b = a + 1; b < means.size(); ++b) {
                const double d = std::sqrt((means[a].r - means[b].r) * (means[a].r - means[b].r) + (means[a].g - means[b].g) * (means[a].g - means[b].g) + (means[a].b - means[b].b) * (means[a].b - means[b].b));
                QVERIFY2(d > 30.0, qPrintable(QStringLiteral("marble%1 and marble%2 differ by only %3")
                                                  .arg(a + 1)
                                                  .arg(b + 1)
                                                  .arg(d)));
            }
    }

    void splashIsLitMarbleOnDark()
    {
        const QImage image = built(QStringLiteral("splash.bmp"));
        QVERIFY(!image.isNull());
        const auto brightIn = [&](const QRect& area) {
            int bright = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    bright += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
            return bright;
        };
        // White lettering across the top, a white statue in the middle, dark corners; and the
        // corner under the yellow labels stays dark.
        QVERIFY(brightIn(QRect(40, 10, 254, 60)) > 600);
        QVERIFY(brightIn(QRect(100, 120, 120, 200)) > 3000);
        QCOMPARE(brightIn(QRect(0, 0, 30, 30)), 0);
        QCOMPARE(brightIn(QRect(215, 365, 100, 50)), 0);
    }

    void generatorIsDeterministic()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(first.isValid() && second.isValid());
        QString failure;
        QVERIFY2(runGenerator(first.path(), &failure), qPrintable(failure));
        QVERIFY2(runGenerator(second.path(), &failure), qPrintable(failure));

        // It writes exactly the pictures above, each with its @2x variant, the board's marble with
        // its @4x one too, and nothing else.
        QStringList expected;
        for (const PictureFile& p : kPictures) {
            expected << QString::fromLatin1(p.name) << density(QString::fromLatin1(p.name), 2);
            if (zoomedOnTheBoard(p.name))
                expected << density(QString::fromLatin1(p.name), 4);
        }
        expected.sort();
        QCOMPARE(filesUnder(first.path()), expected);
        QCOMPARE(filesUnder(second.path()), expected);
        for (const QString& file : expected) {
            const QByteArray bytes = contents(first.filePath(file));
            QVERIFY2(!bytes.isEmpty(), qPrintable(file));
            QVERIFY2(bytes == contents(second.filePath(file)),
                     qPrintable(file + QStringLiteral(" differs between runs")));
            // The build's own copy is current: it was drawn by this very generator.
            QVERIFY2(bytes == contents(TestSupport::buildAppDir() + QLatin1Char('/') + file),
                     qPrintable(file + QStringLiteral(" in the application folder is stale")));
        }
    }
};

QTEST_MAIN(tst_pictures)
#include "tst_pictures.moc"
