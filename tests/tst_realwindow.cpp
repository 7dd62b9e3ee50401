// The real program under a real X server with a window manager: the splash is on the screen
// for the whole wait, input does not shorten it, and the main window comes up maximized with
// the board at its place.

#include "tests/testsupport.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

namespace {
QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

int colourDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// True when the picture shows at the given place of the screen, allowing for labels drawn over it.
bool pictureShownAt(const QImage& screen, const QImage& picture, QPoint origin, QRect sampled)
{
    int samples = 0;
    int matches = 0;
    for (int y = sampled.top(); y <= sampled.bottom(); y += 7) {
        for (int x = sampled.left(); x <= sampled.right(); x += 7) {
            const QPoint onScreen = origin + QPoint(x, y);
            if (!screen.rect().contains(onScreen))
                return false;
            ++samples;
            matches += colourDistance(screen.pixel(onScreen), picture.pixel(x, y)) < 24;
        }
    }
    return samples > 0 && matches * 10 >= samples * 9;
}

QString xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(5000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}
}

class TestRealWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void startUp();
};

void TestRealWindow::startUp()
{
    TestSupport::AppFolder folder;
    QVERIFY(folder.isValid());
    const QImage splash = QImage(folder.file(QStringLiteral("splash.bmp"))).convertToFormat(QImage::Format_RGB32);
    const QImage genesis = QImage(folder.file(QStringLiteral("marble1.bmp"))).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!splash.isNull() && !genesis.isNull());

    const QRect screenRect = QGuiApplication::primaryScreen()->geometry();
    const QSize splashClient(327, 419);
    const QPoint splashOrigin = screenRect.center() - QRect(QPoint(), splashClient).center();
    // The picture's upper part, above the yellow labels.
    const QRect splashSample(10, 10, 300, 320);

    QProcess program;
    const auto stopProgram = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished(5000);
    });
    QElapsedTimer clock;
    clock.start();
    program.start(folder.file(QStringLiteral("quillery")), {});
    QVERIFY(program.waitForStarted());

    qint64 splashSeen = -1;
    qint64 splashLastSeen = -1;
    qint64 mainSeen = -1;
    QString mainWindow;
    bool inputSent = false;
    while (clock.elapsed() < 15000 && mainSeen < 0) {
        const QImage screen = grabScreen();
        if (pictureShownAt(screen, splash, splashOrigin, splashSample)) {
            if (splashSeen < 0)
                splashSeen = clock.elapsed();
            splashLastSeen = clock.elapsed();
            if (!inputSent) {
                // A key and a click while the program waits must not end the wait early.
                xdotool({QStringLiteral("mousemove"), QString::number(splashOrigin.x() + 150),
                         QString::number(splashOrigin.y() + 150), QStringLiteral("click"), QStringLiteral("1")});
                xdotool({QStringLiteral("key"), QStringLiteral("space")});
                inputSent = true;
            }
        } else if (splashSeen >= 0) {
            mainWindow = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^Quillery$")});
            if (!mainWindow.isEmpty())
                mainSeen = clock.elapsed();
        }
        QTest::qWait(20);
    }
    QVERIFY2(splashSeen >= 0, "the splash never reached the screen");
    QVERIFY2(mainSeen >= 0, "the main window never appeared");
    qInfo("splash on screen from %lld ms to at least %lld ms; main window at %lld ms", splashSeen, splashLastSeen, mainSeen);
    QVERIFY2(splashLastSeen - splashSeen >= 850, "the splash left the screen before the second was over");

    // Maximized: the window fills the screen's width, and the board stands at the top-left of
    // its client area.
    const QString windowId = mainWindow.section(QLatin1Char('\n'), 0, 0);
    auto windowWidth = [&] {
        const QString geometry = xdotool({QStringLiteral("getwindowgeometry"), windowId});
        return geometry.section(QStringLiteral("Geometry: "), 1).section(QLatin1Char('x'), 0, 0).toInt();
    };
    // The window manager's frame takes a few pixels of the screen's width.
    QTRY_VERIFY_WITH_TIMEOUT(windowWidth() >= screenRect.width() - 16, 5000);
    bool boardFound = false;
    QTRY_VERIFY_WITH_TIMEOUT((boardFound = [&] {
        const QImage screen = grabScreen();
        // Genesis stands in the top-left corner of the client area, inside the frame and below
        // the menu bar; 2 Kings heads the next column right beside it.
        const QImage kings = QImage(folder.file(QStringLiteral("marble2.bmp"))).convertToFormat(QImage::Format_RGB32);
        for (int top = 0; top < 120; ++top)
            for (int left = 0; left < 16; ++left)
                if (pictureShownAt(screen, genesis, QPoint(left, top), QRect(3, 3, 14, 11))
                    && pictureShownAt(screen, genesis, QPoint(left, top), QRect(88, 3, 14, 11)))
                    return pictureShownAt(screen, kings, QPoint(left + 105, top), QRect(3, 3, 14, 11));
        return false;
    }()), 5000);
    QVERIFY(boardFound);
    // The bottom of the screen is the board's black ground.
    const QImage screen = grabScreen();
    QCOMPARE(QColor(screen.pixel(screenRect.width() - 20, screenRect.height() - 20)), QColor(Qt::black));
}

QTEST_MAIN(TestRealWindow)
#include "tst_realwindow.moc"
