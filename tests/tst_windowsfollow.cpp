// SPDX-License-Identifier: GPL-3.0-or-later
// Every window open at once while a game is stored, another player, another Bible and another
// language are chosen: each follows every change as a window opened afterwards would show it.

#include "app/board.h"
#include "app/form1.h"
#include "app/howtoplay.h"
#include "game/catalogue.h"
#include "game/language.h"
#include "learn/allplayers.h"
#include "learn/players.h"
#include "learn/progress.h"
#include "learn/review.h"
#include "store/history.h"
#include "tests/mainwindow.h"
#include "tests/testsupport.h"
#include "ui/topwindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {
QString cell(QWidget* window, const QString& table, int row, int column)
{
    return window->findChild<QTableWidget*>(table)->item(row, column)->text();
}
}

class TestWindowsFollow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyWindowFollowsEveryChange();

private:
    void trigger(const QString& item);
    // The step, with every modal dialog it opens closed.
    void closingDialogs(const std::function<void()>& step);
    // A whole game of the board's books clicked in order; the name dialog's close box keeps
    // the name.
    void playWholeGame();

    QTemporaryDir settings;
    std::unique_ptr<TestSupport::MainWindow> window;
    Form1* form = nullptr;
};

void TestWindowsFollow::initTestCase()
{
    TestSupport::prepare();
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
}

void TestWindowsFollow::init()
{
    QSettings().clear();
    window = std::make_unique<TestSupport::MainWindow>();
    QVERIFY(window->isValid());
    QCOMPARE(TestSupport::storeOf(window->folder.file(QStringLiteral("highscores.mdb")))->addPlayer(QStringLiteral("Ben")).check, Players::NameCheck::Accepted);
    QVERIFY((form = window->open()));
}

void TestWindowsFollow::cleanup()
{
    window.reset();
    Language::instance().choose(Language::english());
}

void TestWindowsFollow::trigger(const QString& item)
{
    QAction* action = form->findChild<QAction*>(item);
    QVERIFY2(action, qPrintable(item));
    action->trigger();
}

void TestWindowsFollow::closingDialogs(const std::function<void()>& step)
{
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    answer.start(10);
    step();
}

void TestWindowsFollow::playWholeGame()
{
    closingDialogs([this] {
        form->mnustart_Click();
        for (int book = 0; book < form->currentCatalogue().count(); ++book)
            form->Command1_Click(book);
    });
}

void TestWindowsFollow::everyWindowFollowsEveryChange()
{
    // Before any game Review Last Game says so in a message and opens no window.
    closingDialogs([this] { trigger(QStringLiteral("mnuReviewLastGame")); });
    QVERIFY(!TopWindow::shown<Review>());
    trigger(QStringLiteral("mnuProgress"));
    trigger(QStringLiteral("mnuAllPlayers"));
    trigger(QStringLiteral("mnuHowToPlay"));
    trigger(QStringLiteral("mnuBookInfo"));
    form->Command1_Click(0);
    auto* progress = TopWindow::shown<Progress>();
    auto* allPlayers = TopWindow::shown<AllPlayers>();
    auto* howToPlay = TopWindow::shown<HowToPlay>();
    QWidget* viewer = TestSupport::visibleWindow(QStringLiteral("Form3"));
    QVERIFY(progress && allPlayers && howToPlay && viewer);
    const auto lastPractised = [&] { return cell(progress, QStringLiteral("progressSections"), 0, 1); };
    const auto gamesOfFirstPlayer = [&] { return cell(allPlayers, QStringLiteral("players"), 0, 1); };
    QCOMPARE(lastPractised(), QStringLiteral("never"));
    QCOMPARE(gamesOfFirstPlayer(), QStringLiteral("0"));

    // A game stored reaches every Learn window, the Review opened on the first one too.
    trigger(QStringLiteral("mnuBookInfo"));
    playWholeGame();
    const auto played = TestSupport::storeOf(window->folder.file(QStringLiteral("highscores.mdb")))->latest({History::firstPlayer, Bible::Protestant});
    QVERIFY(played);
    const QString date = History::dateText(played->summary.finished);
    QCOMPARE(lastPractised(), date);
    QCOMPARE(gamesOfFirstPlayer(), QStringLiteral("1"));
    trigger(QStringLiteral("mnuReviewLastGame"));
    auto* review = TopWindow::shown<Review>();
    QVERIFY(review);
    const QString firstReview = review->windowTitle();
    QVERIFY2(firstReview.contains(date), qPrintable(firstReview));
    // A slower game, which the open Review moves on to.
    window->clock.stepPerReading *= 2;
    playWholeGame();
    QVERIFY2(review->windowTitle().contains(date) && review->windowTitle() != firstReview, qPrintable(review->windowTitle()));
    QCOMPARE(gamesOfFirstPlayer(), QStringLiteral("2"));

    // Another player: Review and Progress show Ben's games, All Players everybody's still.
    const QList<Players::Player> players = TestSupport::storeOf(window->folder.file(QStringLiteral("highscores.mdb")))->players();
    QCOMPARE(players.size(), 2);
    trigger(QStringLiteral("mnuPlayer(%1)").arg(players.last().id));
    QCOMPARE(review->windowTitle(), QStringLiteral("Review"));
    QCOMPARE(lastPractised(), QStringLiteral("never"));
    QCOMPARE(gamesOfFirstPlayer(), QStringLiteral("2"));

    // Another Bible: every window tells of its books; the game was the Protestant one.
    trigger(QStringLiteral("mnuPlayer(%1)").arg(History::firstPlayer));
    QVERIFY2(review->windowTitle().contains(date), qPrintable(review->windowTitle()));
    form->mnuBible_Click(Bible::Catholic);
    QCOMPARE(form->currentBible(), Bible::Catholic);
    QCOMPARE(review->windowTitle(), QStringLiteral("Review"));
    QCOMPARE(lastPractised(), QStringLiteral("never"));
    QCOMPARE(gamesOfFirstPlayer(), QStringLiteral("0"));
    bool tellsOf73 = false;
    for (const QLabel* label : howToPlay->findChildren<QLabel*>())
        tellsOf73 = tellsOf73 || label->text().contains(QStringLiteral("73"));
    QVERIFY(tellsOf73);

    // Another language: every title and name in it, the viewer's book named in it too.
    Language::instance().choose(QStringLiteral("de"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(review->windowTitle(), QStringLiteral("Rückblick"));
    QCOMPARE(progress->windowTitle(), QStringLiteral("Fortschritt"));
    QCOMPARE(allPlayers->windowTitle(), QStringLiteral("Alle Spieler"));
    QCOMPARE(howToPlay->windowTitle(), QStringLiteral("Spielanleitung"));
    QCOMPARE(viewer->windowTitle(), Catalogue::of(Bible::Protestant, QStringLiteral("de")).caption(0));
    QVERIFY(viewer->windowTitle() != QStringLiteral("Genesis"));
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("Label1"))->accessibleName(), QStringLiteral("Spielzeit"));
}

QTEST_MAIN(TestWindowsFollow)
#include "tst_windowsfollow.moc"
