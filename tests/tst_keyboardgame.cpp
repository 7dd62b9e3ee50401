// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game by the keyboard alone, as a blind player plays it: real key events from the X
// server (xdotool), each book found by typing its name and pressed with Enter, one wrong book
// among them; no mouse, no Tab. A screen reader's listener on the accessibility bus hears every
// focused book by its full name.

#include "app/bookbutton.h"
#include "app/form1.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

BookButton* bookButton(QWidget* form, int i)
{
    return form->findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(i));
}
}

class TestKeyboardGame : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wholeGameByTypingAndEnter();

private:
    // Types a name and presses Enter through the X server; the keys are handled meanwhile.
    void typeAndEnter(const QString& name);
    // The names the listener has announced so far, of push buttons only.
    QStringList announcedBooks();

    std::unique_ptr<TestSupport::AppFolder> folder;
    Form1* form = nullptr;
    QProcess listener;
    QString heard;
};

void TestKeyboardGame::initTestCase()
{
    TestSupport::prepare();
    QApplication::setQuitOnLastWindowClosed(false);
    if (const QString missing = TestSupport::missingScreenReader(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
}

void TestKeyboardGame::init()
{
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
    form = new Form1(folder->path());
    form->Form_Load();
    form->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTRY_VERIFY(form->isActiveWindow());

    heard.clear();
    connect(&listener, &QProcess::readyReadStandardOutput, this,
            [this] { heard += QString::fromUtf8(listener.readAllStandardOutput()); });
    listener.start(TestSupport::atspiPython, {QStringLiteral(QUILLERY_ATSPI_FOCUS_SCRIPT), QCoreApplication::applicationName()});
    QTRY_VERIFY_WITH_TIMEOUT(heard.startsWith(QLatin1String("ready\n")), 20000);
}

void TestKeyboardGame::cleanup()
{
    listener.closeWriteChannel();
    if (!listener.waitForFinished(5000))
        listener.kill();
    listener.waitForFinished();
    disconnect(&listener, nullptr, this, nullptr);
    TestSupport::closeWindows(form);
    form = nullptr;
    folder.reset();
}

void TestKeyboardGame::typeAndEnter(const QString& name)
{
    // Not TestSupport::xdotool: the program must answer the listener while the keys are typed.
    // Two runs, since xdotool types every argument after "type".
    for (const QStringList& keys : {QStringList{QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), name},
                                    QStringList{QStringLiteral("key"), QStringLiteral("Return")}}) {
        QProcess tool;
        tool.start(QStringLiteral("xdotool"), keys);
        QVERIFY(QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, 10000));
        QCOMPARE(tool.exitCode(), 0);
    }
}

QStringList TestKeyboardGame::announcedBooks()
{
    QStringList books;
    for (const QString& line : heard.split(u'\n')) {
        if (line.startsWith(QLatin1String("push button\t")))
            books.append(line.section(u'\t', 1));
    }
    return books;
}

void TestKeyboardGame::wholeGameByTypingAndEnter()
{
    const Catalogue& books = form->currentCatalogue();
    TestSupport::xdotool({QStringLiteral("key"), QStringLiteral("F2")});
    QTRY_VERIFY(form->game().active());
    QStringList expected;
    const auto press = [&](int book) {
        typeAndEnter(books.fullName(book));
        expected.append(books.fullName(book));
    };
    press(0);
    QTRY_COMPARE(bookButton(form, 0)->place(), Books::answerSlot(0));
    // Leviticus while Exodus is due: a wrong press, which leaves it where it is.
    press(2);
    QTRY_VERIFY(announcedBooks().endsWith(books.fullName(2)));
    QVERIFY(bookButton(form, 2)->place() != Books::answerSlot(2));

    // The name dialog of the finish is answered by its close box; the game is over by then.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&poll] {
        if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog->objectName() == QLatin1String("Form2")) {
            poll.stop();
            dialog->close();
        }
    });
    poll.start(20);
    for (int book = 1; book < books.count(); ++book) {
        press(book);
        QTRY_COMPARE_WITH_TIMEOUT(bookButton(form, book)->place(), Books::answerSlot(book), 10000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(TestSupport::visibleWindow(QStringLiteral("HighScores")), 10000);
    // Every focused book was announced by its full name: the books pressed in the order pressed,
    // and on the way to each, the books its first letters found.
    QStringList fullNames;
    for (int book = 0; book < books.count(); ++book)
        fullNames.append(books.fullName(book));
    const QStringList announced = announcedBooks();
    qsizetype next = 0;
    for (const QString& name : announced) {
        QVERIFY2(fullNames.contains(name), qPrintable(name));
        if (next < expected.size() && name == expected.at(next))
            ++next;
    }
    QCOMPARE(next, expected.size());
}

QTEST_MAIN(TestKeyboardGame)
#include "tst_keyboardgame.moc"
