// SPDX-License-Identifier: GPL-3.0-or-later
// A whole round of Where Is It? in a real window: Learn > Calls by the mouse, every call answered
// by a real click from the X server (one wrong place among them), the captions hidden on the
// screen itself (the buttons' areas of a screenshot hold no caption's ink), and a screen reader
// told the places' numbers, never the books, through AT-SPI.

#include "app/bookbutton.h"
#include "app/callsmenu.h"
#include "app/callsplay.h"
#include "app/callstable.h"
#include "app/form1.h"
#include "tests/mainwindow.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::clickAt;
using TestSupport::clickItem;

namespace {
// A program's run that leaves the event loop turning, so that this program can answer it.
struct Run {
    int exitCode = -1;
    QString output;
};

Run runAnswering(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000))
        process.kill();
    process.waitForFinished();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardOutput())};
}
}

class TestCallsWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wholeRoundOfWhereIsIt();

private:
    BookButton* book(int i) const { return form->findChild<BookButton*>(u"Command1(%1)"_s.arg(i)); }
    const Calls::CallRound& round() const { return *form->callsMenu().round().current(); }
    // The screen as the X server has it.
    QImage screenshot();
    // The books whose button on the screen shows caption ink: pure black, which no marble holds.
    QList<int> booksWithInk(const QImage& screen) const;
    // Where a screen reader finds a push button of that name; empty when it finds none.
    QString atspiExtents(const QString& name);

    std::unique_ptr<TestSupport::MainWindow> window;
    Form1* form = nullptr;
    QTemporaryDir shots;
};

void TestCallsWindow::initTestCase()
{
    TestSupport::prepare();
    QApplication::setQuitOnLastWindowClosed(false);
    if (const QString missing = TestSupport::missingScreenReader(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
    QVERIFY(shots.isValid());
}

void TestCallsWindow::init()
{
    window = std::make_unique<TestSupport::MainWindow>();
    QVERIFY(window->isValid());
    QVERIFY((form = window->open(true)));
    QVERIFY(QTest::qWaitForWindowActive(form));
    // The calls' clocks stand still: every call is answered by the clicks alone.
    window->clock.stepPerReading = 0;
}

void TestCallsWindow::cleanup()
{
    window.reset();
    form = nullptr;
}

QImage TestCallsWindow::screenshot()
{
    const QString file = shots.filePath(u"screen.png"_s);
    QFile::remove(file);
    const Run run = runAnswering(u"import"_s, {u"-window"_s, u"root"_s, file});
    if (run.exitCode != 0)
        return {};
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

QList<int> TestCallsWindow::booksWithInk(const QImage& screen) const
{
    QList<int> inked;
    const qreal ratio = form->devicePixelRatioF();
    for (int i = 0; i < form->currentCatalogue().count(); ++i) {
        // Inside the bevel, whose dark edge is no caption.
        const QRect area(book(i)->mapToGlobal(QPoint(3, 3)), book(i)->size() - QSize(6, 6));
        const QRect pixels(QPoint(int(area.left() * ratio), int(area.top() * ratio)), area.size() * ratio);
        bool ink = false;
        for (int y = pixels.top(); y <= pixels.bottom() && !ink; ++y)
            for (int x = pixels.left(); x <= pixels.right() && !ink; ++x)
                ink = screen.pixel(x, y) == qRgb(0, 0, 0);
        if (ink)
            inked.append(i);
    }
    return inked;
}

QString TestCallsWindow::atspiExtents(const QString& name)
{
    const Run run = runAnswering(TestSupport::atspiPython, {QStringLiteral(QUILLERY_ATSPI_SCRIPT), QCoreApplication::applicationName(), name, u"extents"_s});
    return run.exitCode == 0 ? run.output.trimmed() : QString();
}

void TestCallsWindow::wholeRoundOfWhereIsIt()
{
    const Catalogue& books = form->currentCatalogue();
    QList<int> every;
    for (int i = 0; i < books.count(); ++i)
        every.append(i);
    // The designed board: every caption's ink on the screen, so that the check below can fail;
    // once the window manager has put the window in its place and it is painted there.
    QTRY_COMPARE_WITH_TIMEOUT(booksWithInk(screenshot()), every, 10000);

    // Learn > Calls > Where Is It?, by the mouse.
    auto* learn = form->findChild<QMenu*>(u"mnuLearn"_s);
    clickAt(form->menuBar()->mapToGlobal(form->menuBar()->actionGeometry(learn->menuAction()).center()));
    clickItem(learn, u"mnuCalls"_s);
    clickItem(form->findChild<QMenu*>(u"mnuCalls"_s), u"mnuWhereIsIt"_s);
    QTRY_VERIFY(form->callsMenu().round().running());
    QTRY_VERIFY(!QApplication::activePopupWidget() && form->isActiveWindow());

    // Once the menu has gone from the screen.
    QTRY_VERIFY_WITH_TIMEOUT(booksWithInk(screenshot()).isEmpty(), 10000);
    // A screen reader finds the called book's place by its number where the button stands, and
    // no button by the book's name.
    const int first = round().called();
    const QRect place(book(first)->mapToGlobal(QPoint(0, 0)), book(first)->size());
    QCOMPARE(atspiExtents(u"Place %1"_s.arg(first + 1)),
             u"%1 %2 %3 %4"_s.arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height()));
    QVERIFY(atspiExtents(books.fullName(first)).isEmpty());

    for (int call = 0; call < Calls::callsPerRound; ++call) {
        const int called = round().called();
        if (call == 3) {
            // A wrong place: its caption for a moment, the call stands; then every caption is
            // hidden again.
            const int wrong = called == 0 ? 1 : 0;
            QVERIFY(TestSupport::clickDelivered(book(wrong)));
            QCOMPARE(round().called(), called);
            QTRY_VERIFY_WITH_TIMEOUT(booksWithInk(screenshot()).isEmpty(), 10000);
        }
        clickAt(book(called));
        QTRY_COMPARE(round().table().size(), call + 1);
        QCOMPARE(round().table().last().book, called);
    }
    QWidget* table = nullptr;
    QTRY_VERIFY((table = TestSupport::visibleWindow(u"CallsTable"_s)));
    QCOMPARE(round().score(), Calls::callsPerRound - 1);
    // The round is over: the board shows its books again, and names them.
    table->close();
    QTRY_COMPARE(booksWithInk(screenshot()), every);
    QVERIFY(!atspiExtents(books.fullName(first)).isEmpty());
}

QTEST_MAIN(TestCallsWindow)
#include "tst_callswindow.moc"
