// SPDX-License-Identifier: GPL-3.0-or-later
// The real program under a real X server with a window manager: the splash is on the screen
// for the whole wait, input does not shorten it, and the main window comes up maximized with
// the board at its place; zoomed, the board keeps its shape and its captions.

#include "game/books.h"
#include "game/zoom.h"
#include "tests/testsupport.h"
#include "ui/pictures.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

namespace {
// The program's settings in the folder of its own run: a zoom one run remembers must not reach
// another run, however the runs are ordered.
QProcessEnvironment privateSettings(const TestSupport::AppFolder& folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.file(QStringLiteral("settings")));
    return environment;
}

using TestSupport::xdotool;

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

int colourDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// True when the picture shows at the given place of the screen, allowing for labels drawn over
// it; exact, every sampled pixel must be the picture's own.
bool pictureShownAt(const QImage& screen, const QImage& picture, QPoint origin, QRect sampled, bool exact = false)
{
    int samples = 0;
    int matches = 0;
    for (int y = sampled.top(); y <= sampled.bottom(); y += 7) {
        for (int x = sampled.left(); x <= sampled.right(); x += 7) {
            const QPoint onScreen = origin + QPoint(x, y);
            if (!screen.rect().contains(onScreen))
                return false;
            ++samples;
            matches += colourDistance(screen.pixel(onScreen), picture.pixel(x, y)) < (exact ? 3 : 24);
        }
    }
    return samples > 0 && matches * 10 >= samples * (exact ? 10 : 9);
}

struct SplashEvent {
    QString what;
    qint64 msecs;
};

// The lines of the program's splash log in the message pattern "%{time boot} %{category} %{message}".
QList<SplashEvent> splashLog(const QString& errors)
{
    static const QRegularExpression line(QStringLiteral("^ *(\\d+)\\.(\\d{3}) quillery\\.splash (\\w+)$"),
                                         QRegularExpression::MultilineOption);
    QList<SplashEvent> events;
    for (auto match = line.globalMatch(errors); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        events.append({found.captured(3), found.captured(1).toLongLong() * 1000 + found.captured(2).toLongLong()});
    }
    return events;
}

int luma(QRgb pixel)
{
    return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000;
}

// The bounds of the dark pixels of a caption inside a button's face.
QRect darkPixels(const QImage& screen, const QRect& area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (luma(screen.pixel(x, y)) < 50)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}
}

class TestRealWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::prepare(); }
    void startUp();
    void boardAt300Percent();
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
    // The program says when the splash is shown and hidden, on the monotonic clock, so that
    // the length of the wait does not hang on how often a loaded machine grabs the screen.
    QProcessEnvironment environment = privateSettings(folder);
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("quillery.splash.debug=true"));
    environment.insert(QStringLiteral("QT_MESSAGE_PATTERN"), QStringLiteral("%{time boot} %{category} %{message}"));
    program.setProcessEnvironment(environment);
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
    const QList<SplashEvent> splashEvents = splashLog(QString::fromUtf8(program.readAllStandardError()));
    QCOMPARE(splashEvents.size(), 2);
    QCOMPARE(splashEvents.at(0).what, QStringLiteral("shown"));
    QCOMPARE(splashEvents.at(1).what, QStringLiteral("hidden"));
    // A second, less the grain of the game clock that times the wait (1/128 s in the evening).
    const qint64 splashShownFor = splashEvents.at(1).msecs - splashEvents.at(0).msecs;
    QVERIFY2(splashShownFor >= 990, qPrintable(QStringLiteral("the splash was shown for %1 ms").arg(splashShownFor)));

    // Maximized: the window fills the screen's width, and the board stands at the top-left of
    // its client area.
    const QString windowId = mainWindow.section(QLatin1Char('\n'), 0, 0);
    auto windowWidth = [&] {
        const QString geometry = xdotool({QStringLiteral("getwindowgeometry"), windowId});
        return geometry.section(QStringLiteral("Geometry: "), 1).section(QLatin1Char('x'), 0, 0).toInt();
    };
    // The window manager's frame takes a few pixels of the screen's width. A loaded machine's
    // window manager may take its time to maximize, as in the zoomed test below.
    QTRY_VERIFY_WITH_TIMEOUT(windowWidth() >= screenRect.width() - 16, 15000);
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
                             }()),
                             15000);
    QVERIFY(boardFound);
    // The bottom of the screen is the board's black ground.
    const QImage screen = grabScreen();
    QCOMPARE(QColor(screen.pixel(screenRect.width() - 20, screenRect.height() - 20)), QColor(Qt::black));
}

void TestRealWindow::boardAt300Percent()
{
    TestSupport::AppFolder folder;
    QVERIFY(folder.isValid());
    constexpr double scale = 3.0;
    const QImage genesis = loadPicture(folder.path(), QStringLiteral("marble1.bmp"), scale).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage revelations = loadPicture(folder.path(), QStringLiteral("marble10.bmp"), scale).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(genesis.size(), QSize(315, 51));

    QProcess program;
    const auto stopProgram = qScopeGuard([&program] {
        program.kill();
        program.waitForFinished(5000);
    });
    program.setProcessEnvironment(privateSettings(folder));
    program.start(folder.file(QStringLiteral("quillery")), {});
    QVERIFY(program.waitForStarted());
    const QRect screenRect = QGuiApplication::primaryScreen()->geometry();
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        const QString id = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^Quillery$")}).section(QLatin1Char('\n'), 0, 0);
        const QString geometry = id.isEmpty() ? QString() : xdotool({QStringLiteral("getwindowgeometry"), id});
        return geometry.section(QStringLiteral("Geometry: "), 1).section(QLatin1Char('x'), 0, 0).toInt() >= screenRect.width() - 16;
    }(),
                             15000);

    // From 100 % to 300 % in five steps of Ctrl+=, the keys a player presses; on this screen the
    // whole board fits at 300 % but not at 400 %, so a sixth press does nothing.
    for (int step = 0; step < 6; ++step)
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+equal")});

    // Genesis heads the first column at the top-left corner of the client area.
    QPoint origin(-1, -1);
    QImage screen;
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        screen = grabScreen();
        for (int top = 0; top < 120; ++top)
            for (int left = 0; left < 16; ++left)
                if (pictureShownAt(screen, genesis, QPoint(left, top), QRect(4, 4, 40, 43), true)
                    && pictureShownAt(screen, genesis, QPoint(left, top), QRect(270, 4, 40, 43), true)) {
                    origin = QPoint(left, top);
                    return true;
                }
        return false;
    }(),
                             5000);
    qInfo("board at %d,%d of the screen", origin.x(), origin.y());

    // Every caption stands whole and centred inside its button, in a font scaled with it. The
    // edges, where a bevel or a focus mark may be drawn, are left out; a clipped caption would
    // reach them.
    for (int i = 0; i < Books::count; ++i) {
        const Books::Place place = Books::canonicalPlace(i);
        const QRect button = Zoom::rect(place.left, place.top, Books::buttonWidth, Books::buttonHeight, scale).translated(origin);
        const QRect face = button.adjusted(6, 5, -6, -5);
        const QRect caption = darkPixels(screen, face);
        const QString where = QStringLiteral("%1: caption %2,%3 %4x%5 in face %6,%7 %8x%9")
                                  .arg(Books::name(i))
                                  .arg(caption.x())
                                  .arg(caption.y())
                                  .arg(caption.width())
                                  .arg(caption.height())
                                  .arg(face.x())
                                  .arg(face.y())
                                  .arg(face.width())
                                  .arg(face.height());
        QVERIFY2(caption.height() >= 20, qPrintable(where));
        const int leftMargin = caption.left() - face.left();
        const int rightMargin = face.right() - caption.right();
        QVERIFY2(leftMargin >= 4 && rightMargin >= 4 && std::abs(leftMargin - rightMargin) <= 3, qPrintable(where));
        QVERIFY2(caption.top() > face.top() && caption.bottom() < face.bottom(), qPrintable(where));
    }

    // The start grid: 1890 x 561 pixels, Revelations in its lower right corner, black beyond.
    const QRect grid = Zoom::rect(0, 0, Zoom::boardWidth, Books::buttonHeight * Books::gridRows, scale).translated(origin);
    QCOMPARE(grid.size(), QSize(1890, 561));
    const Books::Place last = Books::canonicalPlace(65);
    const QRect revelationsRect = Zoom::rect(last.left, last.top, Books::buttonWidth, Books::buttonHeight, scale).translated(origin);
    QCOMPARE(revelationsRect.bottomRight(), grid.bottomRight());
    QVERIFY(pictureShownAt(screen, revelations, revelationsRect.topLeft(), QRect(4, 4, 40, 43), true));
    QVERIFY(pictureShownAt(screen, revelations, revelationsRect.topLeft(), QRect(270, 4, 40, 43), true));
    QVERIFY(screen.pixel(grid.right(), grid.top() + 20) != qRgb(0, 0, 0));
    QCOMPARE(screen.pixel(grid.right() + 4, grid.top() + 20), qRgb(0, 0, 0));
    QVERIFY(screen.pixel(grid.left() + 20, grid.bottom()) != qRgb(0, 0, 0));
    QCOMPARE(screen.pixel(grid.left() + 20, grid.bottom() + 4), qRgb(0, 0, 0));
}

QTEST_MAIN(TestRealWindow)
#include "tst_realwindow.moc"
