// SPDX-License-Identifier: GPL-3.0-or-later
// Every window open at once while a game is stored, another player, another Bible and another
// language are chosen: each follows every change as a window opened afterwards would show it.

#include "app/board.h"
#include "app/form1.h"
#include "app/howtoplay.h"
#include "game/catalogue.h"
#include "game/language.h"
#include "learn/allplayers.h"
#include "learn/history.h"
#include "learn/players.h"
#include "learn/progress.h"
#include "learn/review.h"
#include "tests/mainwindow.h"
#include "ui/topwindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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
    QCOMPARE(Players::add(window->folder.file(QStringLiteral("highscores.mdb")), QStringLiteral("Ben")).check, Players::NameCheck::Accepted);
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

void TestWindowsFollow::playWholeGame()
{
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    answer.start(10);
    form->mnustart_Click();
    for (int book = 0; book < form->currentCatalogue().count(); ++book)
        form->Command1_Click(book);
}

void TestWindowsFollow::everyWindowFollowsEveryChange()
{
    trigger(QStringLiteral("mnuReviewLastGame"));
    trigger(QStringLiteral("mnuProgress"));
    trigger(QStringLiteral("mnuAllPlayers"));
    trigger(QStringLiteral("mnuHowToPlay"));
    trigger(QStringLiteral("mnuBookInfo"));
    form->Command1_Click(0);
    auto* review = TopWindow::shown<Review>();
    auto* progress = TopWindow::shown<Progress>();
    auto* allPlayers = TopWindow::shown<AllPlayers>();
    auto* howToPlay = TopWindow::shown<HowToPlay>();
    QWidget* viewer = TestSupport::visibleWindow(QStringLiteral("Form3"));
    QVERIFY(review && progress && allPlayers && howToPlay && viewer);
    const auto lastPractised = [&] { return cell(progress, QStringLiteral("progressSections"), 0, 1); };
    const auto gamesOfFirstPlayer = [&] { return cell(allPlayers, QStringLiteral("players"), 0, 1); };
    QCOMPARE(review->windowTitle(), QStringLiteral("Review"));
    QCOMPARE(lastPractised(), QStringLiteral("never"));
    QCOMPARE(gamesOfFirstPlayer(), QStringLiteral("0"));

    // A game stored reaches every Learn window.
    trigger(QStringLiteral("mnuBookInfo"));
    playWholeGame();
    const auto played = History::latest(window->folder.file(QStringLiteral("highscores.mdb")), {History::firstPlayer, Bible::Protestant});
    QVERIFY(played);
    const QString date = History::dateText(played->summary.finished);
    QVERIFY2(review->windowTitle().contains(date), qPrintable(review->windowTitle()));
    QCOMPARE(lastPractised(), date);
    QCOMPARE(gamesOfFirstPlayer(), QStringLiteral("1"));

    // Another player: Review and Progress show Ben's games, All Players everybody's still.
    const QList<Players::Player> players = Players::list(window->folder.file(QStringLiteral("highscores.mdb")));
    QCOMPARE(players.size(), 2);
    trigger(QStringLiteral("mnuPlayer(%1)").arg(players.last().id));
    QCOMPARE(review->windowTitle(), QStringLiteral("Review"));
    QCOMPARE(lastPractised(), QStringLiteral("never"));
    QCOMPARE(gamesOfFirstPlayer(), QStringLiteral("1"));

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
    QCOMPARE(viewer->windowTitle(), Catalogue::of(Bible::Protestant, QStringLiteral("de")).viewerTitle(0));
    QVERIFY(viewer->windowTitle() != QStringLiteral("Genesis"));
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("Label1"))->accessibleName(), QStringLiteral("Spielzeit"));
}

QTEST_MAIN(TestWindowsFollow)
#include "tst_windowsfollow.moc"
