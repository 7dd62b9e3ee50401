// SPDX-License-Identifier: GPL-3.0-or-later
#include "bookinfo/beatclock.h"
#include "bookinfo/form3.h"
#include "game/twips.h"
#include "tests/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cstdio>

namespace {
constexpr char fatalChildFlag[] = "--fatal-child";
constexpr int rowCount = 12;

QString numberedLine(int n)
{
    return QStringLiteral("Line %1").arg(n);
}

QByteArray numberedText(int n)
{
    QByteArray bytes;
    for (int k = 1; k <= n; ++k)
        bytes += numberedLine(k).toLatin1() + "\r\n";
    return bytes;
}

// What row i shows with the text scrolled to top: the lines of the file past the buffer's
// 151 entries are never read.
QString expectedRow(int lines, int top, int row)
{
    const int entry = top + row;
    return entry < std::min(lines, maxBookLines) ? numberedLine(entry + 1) : QString();
}

// Strips of 17 x 121 pixels whose ten top and bottom rows, which the button cuts off, are
// magenta; in between each row has its own shade, so that a shifted picture shows.
QImage stripPicture(int red, int blue)
{
    QImage image(17, 121, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, y < 10 || y > 110 ? QColor(Qt::magenta) : QColor(red, 2 * y, blue));
    return image;
}

QImage backgroundPicture()
{
    QImage image(295, 239, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x % 256, y, 90));
    return image;
}

const QImage upPicture = stripPicture(0, 200);
const QImage downPicture = stripPicture(0, 150);
const QImage downPressedPicture = stripPicture(220, 0);

// An application folder with the viewer's pictures and a folder of book texts.
class ViewerFolder {
public:
    explicit ViewerFolder(bool withTextFolder = true)
    {
        QVERIFY(dir.isValid());
        QVERIFY(backgroundPicture().save(dir.filePath(QStringLiteral("greenmarble.bmp")), "BMP"));
        QVERIFY(upPicture.save(dir.filePath(QStringLiteral("scrollup.bmp")), "BMP"));
        QVERIFY(downPicture.save(dir.filePath(QStringLiteral("scrolldown.bmp")), "BMP"));
        QVERIFY(downPressedPicture.save(dir.filePath(QStringLiteral("scrolldownpressed.bmp")), "BMP"));
        if (withTextFolder)
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Text")));
    }
    QString path() const { return dir.path(); }
    QString bookFile(const QString& book) const { return dir.filePath(QStringLiteral("Text/") + book + QStringLiteral(".txt")); }
    void writeBook(const QString& book, const QByteArray& bytes) const { TestSupport::writeFile(bookFile(book), bytes); }

private:
    QTemporaryDir dir;
};

QLabel* row(QWidget* viewer, int i)
{
    return viewer->findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(i));
}

QStringList rows(QWidget* viewer)
{
    QStringList texts;
    for (int i = 0; i < rowCount; ++i)
        texts << row(viewer, i)->text();
    return texts;
}

QStringList expectedRows(int lines, int top)
{
    QStringList texts;
    for (int i = 0; i < rowCount; ++i)
        texts << expectedRow(lines, top, i);
    return texts;
}

QAbstractButton* upButton(QWidget* viewer)
{
    return viewer->findChild<QAbstractButton*>(QStringLiteral("Command1"));
}

QAbstractButton* downButton(QWidget* viewer)
{
    return viewer->findChild<QAbstractButton*>(QStringLiteral("Command2"));
}

QTimer* scrollTimer(QWidget* viewer)
{
    return viewer->findChild<QTimer*>(QStringLiteral("Timer1"));
}

// Holds a scroll button down for a number of ticks, the ticks driven by the test.
void holdFor(Form3* viewer, QAbstractButton* button, Qt::MouseButton mouseButton, int ticks)
{
    QTest::mousePress(button, mouseButton, {}, button->rect().center());
    for (int k = 0; k < ticks; ++k)
        viewer->Timer1_Timer();
    QTest::mouseRelease(button, mouseButton, {}, button->rect().center());
}

// The child process of the fatal-path test: opens a viewer that is bound to fail and reports
// the message box it shows on stdout.
int runFatalChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestSupport::prepare();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            poll.stop();
            std::printf("%s\n%s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
            std::fflush(stdout);
            box->buttons().constFirst()->click();
        }
    });
    poll.start(20);
    new Form3(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    std::printf("opened without failure\n");
    return 0;
}
}

class TestForm3 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void windowDesign();
    void rowDesign();
    void scrollButtonPictures_data();
    void scrollButtonPictures();
    void background();
    void captionAndFile_data();
    void captionAndFile();
    void rowsAfterLoad_data();
    void rowsAfterLoad();
    void longLineStaysInItsRow();
    void heldButtonScrolls_data();
    void heldButtonScrolls();
    void pressBetweenTicksMovesNothing_data();
    void pressBetweenTicksMovesNothing();
    void keysDoNothing_data();
    void keysDoNothing();
    void keysScroll_data();
    void keysScroll();
    void wheelScrolls_data();
    void wheelScrolls();
    void realTimeScrolling();
    void ticksKeepTheWindowsBeat_data();
    void ticksKeepTheWindowsBeat();
    void readsFileOnce();
    void viewersAreIndependent();
    void failureIsFatal_data();
    void failureIsFatal();

private:
    // A fresh viewer for book; with drivenTicks its own timer's ticks are blocked, so only the
    // test's ticks move the text.
    Form3* openViewer(const ViewerFolder& folder, const QString& book, bool drivenTicks = true);

    QList<QPointer<Form3>> viewers;
};

void TestForm3::initTestCase()
{
    TestSupport::prepare();
}

void TestForm3::cleanup()
{
    qDeleteAll(viewers); // QPointer yields null for viewers that closed themselves
    viewers.clear();
    BeatClock::setSource({});
}

Form3* TestForm3::openViewer(const ViewerFolder& folder, const QString& book, bool drivenTicks)
{
    auto* viewer = new Form3(folder.path(), book);
    viewers << viewer;
    if (drivenTicks)
        scrollTimer(viewer)->blockSignals(true);
    viewer->show();
    if (!QTest::qWaitForWindowExposed(viewer))
        qWarning("viewer not exposed");
    return viewer;
}

void TestForm3::windowDesign()
{
    ViewerFolder folder;
    folder.writeBook(QStringLiteral("Genesis"), numberedText(3));
    Form3* viewer = openViewer(folder, QStringLiteral("Genesis"), false);

    QVERIFY(viewer->isWindow());
    QCOMPARE(viewer->parentWidget(), nullptr);
    QVERIFY(viewer->testAttribute(Qt::WA_DeleteOnClose));
    const Qt::WindowFlags flags = viewer->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    const QSize inner = Twips::size(4410, 3195);
    QCOMPARE(viewer->size(), inner);
    QCOMPARE(viewer->minimumSize(), inner);
    QCOMPARE(viewer->maximumSize(), inner);

    // The inner area is centred on the screen exactly; the frame adds only its own margins.
    const QRectF screenArea = viewer->screen()->geometry().toRectF();
    const QPointF offCentre = viewer->geometry().toRectF().center() - screenArea.center();
    QVERIFY2(offCentre.manhattanLength() <= 1, qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    QVERIFY(viewer->frameGeometry().contains(viewer->geometry()));

    QTimer* timer = scrollTimer(viewer);
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 75);
    QVERIFY(!timer->isSingleShot());
    // Nothing is held, so no tick could move anything: the timer sleeps.
    QVERIFY(!timer->isActive());

    QCOMPARE(upButton(viewer)->geometry(), Twips::rect(4080, 120, 255, 1522));
    QCOMPARE(downButton(viewer)->geometry(), Twips::rect(4080, 1680, 255, 1522));
    for (QAbstractButton* button : {upButton(viewer), downButton(viewer)}) {
        QVERIFY(button->text().isEmpty());
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
}

void TestForm3::rowDesign()
{
    // A button-text colour unlike any other colour of the palette shows which one the rows use;
    // a dark one, which reads on the marble and so is kept.
    const QPalette original = QApplication::palette();
    QPalette marked = original;
    const QColor buttonText(60, 0, 20);
    marked.setColor(QPalette::ButtonText, buttonText);
    QApplication::setPalette(marked);
    ViewerFolder folder;
    folder.writeBook(QStringLiteral("Exodus"), QByteArray("MMMMMMMMMMMMMMMMMMMM\r\n").repeated(rowCount));
    Form3* viewer = openViewer(folder, QStringLiteral("Exodus"));
    QApplication::setPalette(original);

    const QImage shot = viewer->grab().toImage();
    for (int i = 0; i < rowCount; ++i) {
        QLabel* label = row(viewer, i);
        QVERIFY(label);
        QCOMPARE(label->geometry(), Twips::rect(240, 240 + 240 * i, 3255, 255));
        QCOMPARE(label->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(label->font().pointSize(), 12);
        QVERIFY(label->font().bold());
        QCOMPARE(QFontInfo(label->font()).family(), QStringLiteral("Liberation Serif"));
        QVERIFY(!label->wordWrap());
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->palette().color(QPalette::WindowText), buttonText);

        // The glyphs of the row are drawn in that colour.
        const QRect area = label->geometry();
        int inColour = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                inColour += shot.pixelColor(x, y) == buttonText ? 1 : 0;
        QVERIFY2(inColour > 20, qPrintable(QString::number(inColour)));
    }
}

void TestForm3::scrollButtonPictures_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QImage>("pressedPicture");
    QTest::addColumn<int>("pressedShift"); // pixels the picture moves while pressed
    QTest::newRow("upper: no picture of its own while pressed") << "Command1" << upPicture << upPicture << 1;
    QTest::newRow("lower: its pressed picture") << "Command2" << downPicture << downPressedPicture << 0;
}

void TestForm3::scrollButtonPictures()
{
    QFETCH(QString, button);
    QFETCH(QImage, picture);
    QFETCH(QImage, pressedPicture);
    QFETCH(int, pressedShift);

    ViewerFolder folder;
    folder.writeBook(QStringLiteral("Leviticus"), numberedText(20));
    Form3* viewer = openViewer(folder, QStringLiteral("Leviticus"));
    auto* widget = viewer->findChild<QAbstractButton*>(button);
    QVERIFY(widget);

    // Centred: the 121-pixel strip loses ten rows at each end in the 101-pixel button.
    const auto compareShown = [widget](const QImage& expected, int shift) {
        const QImage shown = widget->grab().toImage();
        QCOMPARE(shown.size(), QSize(17, 101));
        const int rowsOff = (expected.height() - shown.height()) / 2;
        for (int y = shift; y < shown.height(); ++y)
            for (int x = shift; x < shown.width(); ++x)
                QCOMPARE(shown.pixelColor(x, y), expected.pixelColor(x - shift, y - shift + rowsOff));
    };

    compareShown(picture, 0);
    QTest::mousePress(widget, Qt::LeftButton, {}, widget->rect().center());
    QVERIFY(widget->isDown());
    compareShown(pressedPicture, pressedShift);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, widget->rect().center());
    QVERIFY(!widget->isDown());
    compareShown(picture, 0);
}

void TestForm3::background()
{
    ViewerFolder folder;
    folder.writeBook(QStringLiteral("Numbers"), QByteArray());
    Form3* viewer = openViewer(folder, QStringLiteral("Numbers"));
    const QImage shot = viewer->grab().toImage();
    const QImage marble = backgroundPicture();
    // Unscaled from the top-left corner, and seen through the empty, transparent rows.
    for (const QPoint at : {QPoint(0, 0), QPoint(5, 3), QPoint(100, 100), QPoint(200, 30), QPoint(250, 200),
                            QPoint(293, 212), QPoint(20, 212)})
        QCOMPARE(shot.pixelColor(at), marble.pixelColor(at));
}

void TestForm3::captionAndFile_data()
{
    QTest::addColumn<QString>("book");
    QTest::newRow("one word") << "Genesis";
    QTest::newRow("with spaces") << "1 Thessalon";
    QTest::newRow("S of Solomon") << "S of Solomon";
    QTest::newRow("last book") << "Revelations";
}

void TestForm3::captionAndFile()
{
    QFETCH(QString, book);
    ViewerFolder folder;
    folder.writeBook(book, "About " + book.toLatin1() + "\r\nsecond line\r\n");
    folder.writeBook(QStringLiteral("Other"), "About another book\r\n");
    Form3* viewer = openViewer(folder, book);
    QCOMPARE(viewer->windowTitle(), book);
    QCOMPARE(row(viewer, 0)->text(), QString(QStringLiteral("About ") + book));
    QCOMPARE(row(viewer, 1)->text(), QStringLiteral("second line"));
}

void TestForm3::rowsAfterLoad_data()
{
    QTest::addColumn<int>("lines");
    for (const int lines : {0, 1, 5, 11, 12, 20, 151, 152})
        QTest::addRow("%d lines", lines) << lines;
}

void TestForm3::rowsAfterLoad()
{
    QFETCH(int, lines);
    ViewerFolder folder;
    folder.writeBook(QStringLiteral("Ruth"), numberedText(lines));
    Form3* viewer = openViewer(folder, QStringLiteral("Ruth"));
    QCOMPARE(rows(viewer), expectedRows(lines, 0));
}

void TestForm3::longLineStaysInItsRow()
{
    ViewerFolder folder;
    const QByteArray longLine = "The beginning of a very long line" + QByteArray(" and more").repeated(2000);
    folder.writeBook(QStringLiteral("Job"), longLine + "\r\nshort\r\n");
    Form3* viewer = openViewer(folder, QStringLiteral("Job"));
    QLabel* first = row(viewer, 0);
    QVERIFY(first->text().startsWith(QStringLiteral("The beginning of a very long line and more")));
    QCOMPARE(first->geometry(), Twips::rect(240, 240, 3255, 255));
    QCOMPARE(row(viewer, 1)->text(), QStringLiteral("short"));
    QCOMPARE(row(viewer, 1)->geometry(), Twips::rect(240, 480, 3255, 255));
}

void TestForm3::heldButtonScrolls_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<int>>("holds"); // ticks held: > 0 on the lower button, < 0 on the upper
    QTest::addColumn<int>("mouseButton");
    QTest::addColumn<int>("expectedTop");

    const int left = Qt::LeftButton;
    QTest::newRow("empty file") << 0 << QList<int>{3} << left << 0;
    QTest::newRow("5 lines do not move") << 5 << QList<int>{3} << left << 0;
    QTest::newRow("11 lines do not move") << 11 << QList<int>{3} << left << 0;
    QTest::newRow("12 lines: one step") << 12 << QList<int>{1} << left << 1;
    QTest::newRow("12 lines: one step, then no more") << 12 << QList<int>{6} << left << 1;
    QTest::newRow("20 lines: nine steps") << 20 << QList<int>{9} << left << 9;
    QTest::newRow("20 lines: held past the bottom") << 20 << QList<int>{15} << left << 9;
    QTest::newRow("20 lines: two holds") << 20 << QList<int>{3, 4} << left << 7;
    QTest::newRow("up at the top moves nothing") << 20 << QList<int>{-4} << left << 0;
    QTest::newRow("down, then up") << 20 << QList<int>{6, -2} << left << 4;
    QTest::newRow("down, then up past the top") << 20 << QList<int>{5, -9} << left << 0;
    QTest::newRow("from the bottom all the way up") << 20 << QList<int>{30, -30} << left << 0;
    QTest::newRow("right button scrolls") << 20 << QList<int>{3, -1} << int(Qt::RightButton) << 2;
    QTest::newRow("middle button scrolls") << 20 << QList<int>{5, -2} << int(Qt::MiddleButton) << 3;
    QTest::newRow("151 lines to the bottom") << 151 << QList<int>{200} << left << 140;
    QTest::newRow("152 lines: the buffer ends at 151") << 152 << QList<int>{200} << left << 140;
    QTest::newRow("152 lines: down and up again") << 152 << QList<int>{200, -100} << left << 40;
}

void TestForm3::heldButtonScrolls()
{
    QFETCH(int, lines);
    QFETCH(QList<int>, holds);
    QFETCH(int, mouseButton);
    QFETCH(int, expectedTop);

    ViewerFolder folder;
    folder.writeBook(QStringLiteral("Judges"), numberedText(lines));
    Form3* viewer = openViewer(folder, QStringLiteral("Judges"));
    for (const int ticks : holds)
        holdFor(viewer, ticks > 0 ? downButton(viewer) : upButton(viewer), Qt::MouseButton(mouseButton),
                std::abs(ticks));
    QCOMPARE(rows(viewer), expectedRows(lines, expectedTop));

    // Released, the text stays where it is.
    for (int k = 0; k < 5; ++k)
        viewer->Timer1_Timer();
    QCOMPARE(rows(viewer), expectedRows(lines, expectedTop));
}

void TestForm3::pressBetweenTicksMovesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("upper") << "Command1";
    QTest::newRow("lower") << "Command2";
}

void TestForm3::pressBetweenTicksMovesNothing()
{
    QFETCH(QString, button);
    ViewerFolder folder;
    folder.writeBook(QStringLiteral("Samuel"), numberedText(30));
    Form3* viewer = openViewer(folder, QStringLiteral("Samuel"));
    holdFor(viewer, downButton(viewer), Qt::LeftButton, 5);
    QCOMPARE(rows(viewer), expectedRows(30, 5));

    auto* widget = viewer->findChild<QAbstractButton*>(button);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    viewer->Timer1_Timer();
    QCOMPARE(rows(viewer), expectedRows(30, 5));
}

void TestForm3::keysDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("right arrow") << int(Qt::Key_Right);
    QTest::newRow("home") << int(Qt::Key_Home);
}

void TestForm3::keysDoNothing()
{
    QFETCH(int, key);
    ViewerFolder folder;
    folder.writeBook(QStringLiteral("Kings"), numberedText(30));
    Form3* viewer = openViewer(folder, QStringLiteral("Kings"));
    QAbstractButton* down = downButton(viewer);
    // Even a key sent straight to the button neither presses it nor scrolls.
    QTest::keyPress(down, Qt::Key(key));
    QVERIFY(!down->isDown());
    viewer->Timer1_Timer();
    QTest::keyRelease(down, Qt::Key(key));
    QTest::keyClick(viewer, Qt::Key(key));
    viewer->Timer1_Timer();
    QCOMPARE(rows(viewer), expectedRows(30, 0));
}

void TestForm3::keysScroll_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("expectedTop");

    const int up = Qt::Key_Up;
    const int down = Qt::Key_Down;
    const int pageUp = Qt::Key_PageUp;
    const int pageDown = Qt::Key_PageDown;
    QTest::newRow("down: one line") << 30 << QList<int>{down} << 1;
    QTest::newRow("down three times") << 30 << QList<int>{down, down, down} << 3;
    QTest::newRow("up at the top moves nothing") << 30 << QList<int>{up} << 0;
    QTest::newRow("down, then up") << 30 << QList<int>{down, down, up} << 1;
    QTest::newRow("page down: the twelve rows") << 30 << QList<int>{pageDown} << 12;
    QTest::newRow("page down stops where the button stops") << 30 << QList<int>{pageDown, pageDown, pageDown} << 19;
    QTest::newRow("page up from the bottom") << 30 << QList<int>{pageDown, pageDown, pageUp} << 7;
    QTest::newRow("page up past the top") << 30 << QList<int>{down, down, pageUp} << 0;
    QTest::newRow("11 lines do not move") << 11 << QList<int>{down, pageDown} << 0;
    QTest::newRow("12 lines: one step") << 12 << QList<int>{pageDown} << 1;
    QTest::newRow("152 lines: the buffer ends at 151") << 152 << QList<int>(20, pageDown) << 140;
}

void TestForm3::keysScroll()
{
    QFETCH(int, lines);
    QFETCH(QList<int>, keys);
    QFETCH(int, expectedTop);

    ViewerFolder folder;
    folder.writeBook(QStringLiteral("Kings"), numberedText(lines));
    Form3* viewer = openViewer(folder, QStringLiteral("Kings"));
    for (const int key : keys)
        QTest::keyClick(viewer, Qt::Key(key));
    QCOMPARE(rows(viewer), expectedRows(lines, expectedTop));
    // The keys scroll without pressing a button, so the ticks move nothing afterwards.
    QVERIFY(!downButton(viewer)->isDown());
    QVERIFY(!upButton(viewer)->isDown());
    viewer->Timer1_Timer();
    QCOMPARE(rows(viewer), expectedRows(lines, expectedTop));
}

void TestForm3::wheelScrolls_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<int>>("turns"); // angle deltas: > 0 away from the reader
    QTest::addColumn<int>("linesPerNotch");
    QTest::addColumn<int>("expectedTop");

    QTest::newRow("a notch toward the reader") << 30 << QList<int>{-120} << 3 << 3;
    QTest::newRow("the desktop's lines per notch") << 30 << QList<int>{-120} << 5 << 5;
    QTest::newRow("away at the top moves nothing") << 30 << QList<int>{120} << 3 << 0;
    QTest::newRow("two notches down, one up") << 30 << QList<int>{-120, -120, 120} << 3 << 3;
    QTest::newRow("half a notch moves nothing") << 30 << QList<int>{-60} << 3 << 0;
    QTest::newRow("half notches add up") << 30 << QList<int>{-60, -30, -30} << 3 << 3;
    QTest::newRow("past the bottom") << 20 << QList<int>{-120, -120, -120, -120} << 3 << 9;
    QTest::newRow("11 lines do not move") << 11 << QList<int>{-120} << 3 << 0;
}

void TestForm3::wheelScrolls()
{
    QFETCH(int, lines);
    QFETCH(QList<int>, turns);
    QFETCH(int, linesPerNotch);
    QFETCH(int, expectedTop);

    ViewerFolder folder;
    folder.writeBook(QStringLiteral("Kings"), numberedText(lines));
    Form3* viewer = openViewer(folder, QStringLiteral("Kings"));
    const int originalLinesPerNotch = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(linesPerNotch);
    const auto restore = qScopeGuard([originalLinesPerNotch] { QApplication::setWheelScrollLines(originalLinesPerNotch); });

    // Over the rows of text; a real wheel reaches the window through them (the real-window
    // test turns one), but an event sent by hand is not handed on to the parent.
    const QPointF at = row(viewer, 5)->geometry().center();
    for (const int turn : turns) {
        QWheelEvent wheel(at, viewer->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewer, &wheel);
    }
    QCOMPARE(rows(viewer), expectedRows(lines, expectedTop));
}

void TestForm3::realTimeScrolling()
{
    ViewerFolder folder;
    folder.writeBook(QStringLiteral("Chronicles"), numberedText(60));
    Form3* viewer = openViewer(folder, QStringLiteral("Chronicles"), false);
    const auto top = [viewer] {
        const QString first = row(viewer, 0)->text();
        return first.mid(first.indexOf(QLatin1Char(' ')) + 1).toInt() - 1;
    };

    // One line per 75 ms tick of the held button, or fewer where a loaded machine drops a tick,
    // and the first may be due at once: never more than the hold's ticks and one.
    QAbstractButton* down = downButton(viewer);
    QElapsedTimer held;
    held.start();
    QTest::mousePress(down, Qt::LeftButton, {}, down->rect().center());
    QTest::qWait(500);
    QTest::mouseRelease(down, Qt::LeftButton, {}, down->rect().center());
    const qint64 heldMs = held.elapsed();
    const int moved = top();
    QVERIFY2(moved >= 1 && moved <= heldMs / 75 + 1, qPrintable(QStringLiteral("%1 lines in %2 ms").arg(moved).arg(heldMs)));
    QCOMPARE(rows(viewer), expectedRows(60, moved));

    // Released, the viewer's timer goes to sleep without another line.
    QTRY_VERIFY(!viewer->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QCOMPARE(top(), moved);

    QAbstractButton* up = upButton(viewer);
    QTest::mousePress(up, Qt::LeftButton, {}, up->rect().center());
    QTRY_COMPARE(top(), 0);
    QTest::mouseRelease(up, Qt::LeftButton, {}, up->rect().center());
}

void TestForm3::ticksKeepTheWindowsBeat_data()
{
    QTest::addColumn<int>("pressedAfter"); // ms from the window's creation
    QTest::addColumn<int>("firstTickIn");  // ms from the press
    // A timer that began at the press would move the first line 75 ms later, off the beat.
    QTest::newRow("halfway between two ticks") << 187 << 38;
    QTest::newRow("just after a tick") << 76 << 74;
    QTest::newRow("just before a tick") << 224 << 1;
    QTest::newRow("on a tick: at once") << 150 << 0;
    QTest::newRow("before the first tick") << 10 << 65;
}

void TestForm3::ticksKeepTheWindowsBeat()
{
    QFETCH(int, pressedAfter);
    QFETCH(int, firstTickIn);

    qint64 now = 50000;
    BeatClock::setSource([&now] { return now; });
    ViewerFolder folder;
    folder.writeBook(QStringLiteral("Chronicles"), numberedText(60));
    Form3* viewer = openViewer(folder, QStringLiteral("Chronicles"), false);
    QTimer* timer = scrollTimer(viewer);

    now += pressedAfter;
    QAbstractButton* down = downButton(viewer);
    QTest::mousePress(down, Qt::LeftButton, {}, down->rect().center());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), firstTickIn);

    // The first tick moves a line and puts the timer back on its period.
    QTRY_VERIFY(row(viewer, 0)->text() != QLatin1String("Line 1"));
    QCOMPARE(timer->interval(), 75);
    QTest::mouseRelease(down, Qt::LeftButton, {}, down->rect().center());
    const QStringList released = rows(viewer);

    // Released: the next tick moves nothing and the timer sleeps again.
    QTRY_VERIFY(!timer->isActive());
    QCOMPARE(rows(viewer), released);
}

void TestForm3::readsFileOnce()
{
    ViewerFolder folder;
    folder.writeBook(QStringLiteral("Ezra"), numberedText(20));
    Form3* viewer = openViewer(folder, QStringLiteral("Ezra"));
    folder.writeBook(QStringLiteral("Ezra"), QByteArray("changed\r\n").repeated(20));
    holdFor(viewer, downButton(viewer), Qt::LeftButton, 4);
    QCOMPARE(rows(viewer), expectedRows(20, 4));
}

void TestForm3::viewersAreIndependent()
{
    ViewerFolder folder;
    folder.writeBook(QStringLiteral("Genesis"), numberedText(40));
    Form3* first = openViewer(folder, QStringLiteral("Genesis"));
    Form3* second = openViewer(folder, QStringLiteral("Genesis"));
    QVERIFY(first != second);
    QCOMPARE(first->windowTitle(), QStringLiteral("Genesis"));
    QCOMPARE(second->windowTitle(), QStringLiteral("Genesis"));
    QCOMPARE(first->pos(), second->pos());

    holdFor(first, downButton(first), Qt::LeftButton, 3);
    second->Timer1_Timer();
    QCOMPARE(rows(first), expectedRows(40, 3));
    QCOMPARE(rows(second), expectedRows(40, 0));

    holdFor(second, downButton(second), Qt::LeftButton, 8);
    first->Timer1_Timer();
    QCOMPARE(rows(first), expectedRows(40, 3));
    QCOMPARE(rows(second), expectedRows(40, 8));
    QCOMPARE(first->windowTitle(), QStringLiteral("Genesis"));

    // Closing one leaves the other open and scrolling.
    QPointer<Form3> closing = first;
    QVERIFY(first->close());
    QTRY_VERIFY(closing.isNull());
    QVERIFY(second->isVisible());
    holdFor(second, upButton(second), Qt::LeftButton, 2);
    QCOMPARE(rows(second), expectedRows(40, 6));
}

void TestForm3::failureIsFatal_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("failedFile"); // in the application folder
    QTest::addColumn<QString>("book");
    QTest::newRow("missing text file") << "no file"
                                       << "Reading a book text"
                                       << "Text/Obadiah.txt"
                                       << "Obadiah";
    QTest::newRow("missing Text folder") << "no folder"
                                         << "Reading a book text"
                                         << "Text/Obadiah.txt"
                                         << "Obadiah";
    QTest::newRow("text file is a folder") << "folder"
                                           << "Reading a book text"
                                           << "Text/Obadiah.txt"
                                           << "Obadiah";
    QTest::newRow("missing background picture") << "no picture"
                                                << "Loading a picture"
                                                << "greenmarble.bmp"
                                                << "Obadiah";
    QTest::newRow("missing text of an added book") << "no file"
                                                   << "Reading a book text"
                                                   << "Text/Epistle of Jeremiah.txt"
                                                   << "Epistle of Jeremiah";
}

void TestForm3::failureIsFatal()
{
    QFETCH(QString, fault);
    QFETCH(QString, operation);
    QFETCH(QString, failedFile);
    QFETCH(QString, book);

    ViewerFolder folder(fault != QLatin1String("no folder"));
    if (fault == QLatin1String("folder"))
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Text/") + book + QStringLiteral(".txt")));
    if (fault == QLatin1String("no picture")) {
        folder.writeBook(book, numberedText(3));
        QVERIFY(QFile::remove(folder.path() + QStringLiteral("/greenmarble.bmp")));
    }

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(fatalChildFlag), folder.path(), book});
    QVERIFY(child.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 1, qPrintable(out + err));

    const qsizetype titleEnd = out.indexOf(QLatin1Char('\n'));
    QCOMPARE(out.left(titleEnd), QStringLiteral("Quillery"));
    const QString text = out.mid(titleEnd + 1);
    QVERIFY2(text.contains(operation), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(folder.path() + QLatin1Char('/') + failedFile)), qPrintable(text));
}

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], fatalChildFlag) == 0)
        return runFatalChild(argc, argv);
    QApplication app(argc, argv);
    TestForm3 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_form3.moc"
