// SPDX-License-Identifier: GPL-3.0-or-later
// The Review as a screen reader sees it, through AT-SPI on a private session bus under a real X
// server: each book a sentence names is a button found by the book's name, which the screen
// reader can press, and which stands where it reports it, for a real click.

#include "store/sqlitehistory.h"
#include "learn/review.h"
#include "tests/gamefixture.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <memory>

namespace {
// The games of a file with one player, of the designed 66.
const History::Scope firstScope{History::firstPlayer, Bible::Protestant};

struct Answer {
    int exitCode = -1;
    QString output;
};
}

class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void bookFoundByNameAndPressed_data();
    void bookFoundByNameAndPressed();
    void bookClickedWhereTheScreenReaderSeesIt();

private:
    // Asks the screen reader's side about a button of this program; the event loop runs
    // meanwhile, since the answers come from it.
    Answer ask(const QString& button, const QString& what);

    std::unique_ptr<TestSupport::AppFolder> folder;
};

void TestScreenReader::initTestCase()
{
    TestSupport::prepare();
    QApplication::setQuitOnLastWindowClosed(false);
    if (const QString missing = TestSupport::missingScreenReader(); !missing.isEmpty())
        QSKIP(qPrintable(missing));
}

void TestScreenReader::init()
{
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
    const QString scores = folder->file(QStringLiteral("highscores.mdb"));
    TestSupport::storeWholeGame(scores, firstScope, QDateTime::currentDateTime(), 66, TestSupport::playedGame({{30, 31}, {30, 31}, {21, 22}}));
    Review* review = Review::showLatest(folder->path(), TestSupport::storeOf(scores), firstScope);
    QVERIFY(QTest::qWaitForWindowExposed(review));
    QTRY_VERIFY(review->isActiveWindow());
}

void TestScreenReader::cleanup()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    folder.reset();
}

Answer TestScreenReader::ask(const QString& button, const QString& what)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(TestSupport::atspiPython, {QStringLiteral(QUILLERY_ATSPI_SCRIPT), QCoreApplication::applicationName(), button, what});
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAll()).trimmed()};
}

void TestScreenReader::bookFoundByNameAndPressed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("a book in a mix-up") << "Jonah"
                                        << "Jonah";
    // Found by its full name; its text keeps the caption's file name.
    QTest::newRow("a book by its full name") << "Song of Solomon"
                                             << "S of Solomon";
}

void TestScreenReader::bookFoundByNameAndPressed()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    const Answer answer = ask(name, QStringLiteral("press"));
    QVERIFY2(answer.exitCode == 0, qPrintable(answer.output));
    QWidget* viewer = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((viewer = TestSupport::visibleWindow(QStringLiteral("Form3"))), 5000);
    QCOMPARE(TestSupport::viewedBook(), file);
}

void TestScreenReader::bookClickedWhereTheScreenReaderSeesIt()
{
    const Answer answer = ask(QStringLiteral("Obadiah"), QStringLiteral("extents"));
    QVERIFY2(answer.exitCode == 0, qPrintable(answer.output));
    const QStringList numbers = answer.output.split(QLatin1Char(' '));
    QCOMPARE(numbers.size(), 4);
    const QPoint centre(numbers.at(0).toInt() + numbers.at(2).toInt() / 2, numbers.at(1).toInt() + numbers.at(3).toInt() / 2);
    QVERIFY(numbers.at(2).toInt() > 0 && numbers.at(3).toInt() > 0);
    TestSupport::xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                          QStringLiteral("click"), QStringLiteral("1")});
    QTRY_VERIFY_WITH_TIMEOUT(TestSupport::visibleWindow(QStringLiteral("Form3")), 5000);
    QCOMPARE(TestSupport::viewedBook(), QStringLiteral("Obadiah"));
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
