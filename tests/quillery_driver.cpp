// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real windows on an application folder and plays one scenario, answering message
// boxes and the name dialog as a player would. Used by the tests that must watch the program
// end: every failure ends the process.
//
//   quillery_driver APPDIR start|scores|finish|clear|clear-no|outlive about|scores|viewer|soak|review|history|still|calls [LANGUAGE PERCENT]|timed [FILE TEXT]|book NAME

#include "app/board.h"
#include "app/callsmenu.h"
#include "app/callsplay.h"
#include "app/form1.h"
#include "app/frmsplash.h"
#include "bookinfo/form3.h"
#include "game/books.h"
#include "game/clock.h"
#include "game/language.h"
#include "game/randomsource.h"
#include "scores/highscores.h"
#include "store/scorefile.h"
#include "store/sqlitehistory.h"
#include "store/scoretable.h"
#include "ui/application.h"
#include "ui/fonts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QMessageBox>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {
bool answerNo = false;

void answerModalWindows()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        std::printf("MESSAGE %s|%s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
        std::fflush(stdout);
        if (QAbstractButton* no = box->button(QMessageBox::No); no && answerNo)
            no->click();
        else if (box->defaultButton())
            box->defaultButton()->click();
        else
            box->buttons().value(0)->click();
    } else if (modal->objectName() == QLatin1String("Form2")) {
        modal->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Opens and closes 10 viewers and 4 high-score windows.
void openAndCloseWindows(const QString& appDir)
{
    for (int v = 0; v < 10; ++v) {
        auto* viewer = new Form3(appDir, Books::name(v * 6));
        viewer->show();
        settle();
        viewer->close();
        settle();
    }
    for (int h = 0; h < 4; ++h) {
        HighScores::showWindow(appDir, Bible::Protestant);
        settle();
        HighScores::closeWindow();
        settle();
    }
}

QAbstractButton* bookButton(Form1* form, const QString& name)
{
    for (int i = 0; i < Books::count; ++i)
        if (Books::name(i) == name)
            return form->findChild<QAbstractButton*>(QStringLiteral("Command1(%1)").arg(i));
    return nullptr;
}
}

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    Fonts::installSubstitutes();
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: quillery_driver APPDIR start|scores|finish|clear|clear-no|outlive about|scores|viewer|soak|review|history|still|calls [LANGUAGE PERCENT]|timed [FILE TEXT]|book NAME\n");
        return 2;
    }
    const QString appDir = args.at(1);
    const QString scenario = args.at(2);
    answerNo = scenario == QLatin1String("clear-no");

    // A clock that moves half a second a reading: the start-up wait ends at once.
    double now = 36000;
    Clock::setSource([&now] { return now += 0.5; });

    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, &answerModalWindows);
    answerer.start(10);

    // As the program starts: the score file is checked before the board exists.
    auto* form = orFatal([&] {
        checkScoreFile(scoreFile(appDir));
        auto* board = new Form1(appDir);
        board->Form_Load();
        return board;
    });
    const QPointer<Form1> mainWindow = form;
    form->show();

    QTimer::singleShot(0, form, [&] {
        if (scenario == QLatin1String("scores")) {
            form->mnushowscores_Click();
        } else if (scenario == QLatin1String("clear") || scenario == QLatin1String("clear-no")) {
            form->mnuclearscoreboard_Click();
        } else if (scenario == QLatin1String("finish")) {
            form->mnustart_Click();
            for (int i = 0; i < Books::count; ++i)
                form->Command1_Click(i);
        } else if (scenario == QLatin1String("review")) {
            form->findChild<QAction*>(QStringLiteral("mnuReviewLastGame"))->trigger();
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == QLatin1String("Review") && window->isVisible())
                    std::printf("WINDOW %s\n", qPrintable(window->windowTitle()));
        } else if (scenario == QLatin1String("history")) {
            // The newest game of the list, reviewed.
            form->findChild<QAction*>(QStringLiteral("mnuReviewHistory"))->trigger();
            for (auto* review : form->findChildren<QPushButton*>(QStringLiteral("review")))
                review->click();
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == QLatin1String("Review") && window->isVisible())
                    std::printf("WINDOW %s\n", qPrintable(window->windowTitle()));
        } else if (scenario == QLatin1String("progress")) {
            form->findChild<QAction*>(QStringLiteral("mnuProgress"))->trigger();
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == QLatin1String("Progress") && window->isVisible())
                    std::printf("WINDOW %s\n", qPrintable(window->windowTitle()));
        } else if (scenario == QLatin1String("drill")) {
            // A drill of Law played through, stored and reviewed.
            form->findChild<QAction*>(QStringLiteral("mnuPractiseSection(0)"))->trigger();
            for (int i = 0; i <= 4; ++i)
                form->Command1_Click(i);
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == QLatin1String("Review") && window->isVisible())
                    std::printf("WINDOW %s\n", qPrintable(window->windowTitle()));
        } else if (scenario == QLatin1String("book") && args.size() > 3) {
            form->findChild<QAction*>(QStringLiteral("mnuBookInfo"))->trigger();
            if (QAbstractButton* button = bookButton(form, args.at(3)))
                button->click();
        } else if (scenario == QLatin1String("soak")) {
            // A whole game, then five rounds of windows: 50 viewers and 20 score windows.
            form->mnustart_Click();
            for (int i = 0; i < Books::count; ++i)
                form->Command1_Click(i);
            HighScores::closeWindow();
            openAndCloseWindows(appDir);
            const long afterFirstRound = residentKb();
            for (int round = 1; round < 5; ++round)
                openAndCloseWindows(appDir);
            std::printf("RSS %ld %ld\n", afterFirstRound, residentKb());
        } else if (scenario == QLatin1String("outlive")) {
            // A window left open stays usable after the main window is closed; the program
            // ends when it closes.
            const QString kind = args.value(3, QStringLiteral("about"));
            QWidget* left = nullptr;
            if (kind == QLatin1String("scores")) {
                form->mnushowscores_Click();
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (widget->objectName() == QLatin1String("HighScores") && widget->isVisible())
                        left = widget;
            } else if (kind == QLatin1String("viewer")) {
                left = new Form3(appDir, QStringLiteral("Psalms"));
                left->show();
            } else {
                left = frmSplash::showWindow(appDir);
            }
            form->close();
            QTimer::singleShot(300, left, [left, kind, appDir] {
                std::printf("ALIVE\n");
                if (kind == QLatin1String("viewer")) {
                    // Held down, the lower scroll button moves the text on.
                    auto* firstRow = left->findChild<QLabel*>(QStringLiteral("Label1(0)"));
                    const QString before = firstRow->text();
                    auto* down = left->findChild<QWidget*>(QStringLiteral("Command2"));
                    QTest::mousePress(down, Qt::LeftButton);
                    QTest::qWait(400);
                    QTest::mouseRelease(down, Qt::LeftButton);
                    std::printf("%s\n", firstRow->text() != before ? "USABLE" : "STUCK");
                } else if (kind == QLatin1String("scores")) {
                    // Shown again, the one window comes to the front.
                    HighScores::showWindow(appDir, Bible::Protestant);
                    int open = 0;
                    for (QWidget* widget : QApplication::topLevelWidgets())
                        open += widget->objectName() == QLatin1String("HighScores") && widget->isVisible();
                    std::printf("%s\n", open == 1 && left->isVisible() ? "USABLE" : "STUCK");
                } else {
                    std::printf("USABLE\n");
                }
                std::fflush(stdout);
                left->close();
            });
            return;
        } else if (scenario == QLatin1String("timed")) {
            // A whole game on the real clock, a tenth of a second a book; with FILE and TEXT,
            // TEXT is written to FILE halfway through (a clock changed while it is played).
            Clock::setSource({});
            form->mnustart_Click();
            for (int i = 0; i < Books::count; ++i) {
                QTest::qWait(100);
                if (i == Books::count / 2 && args.size() > 4) {
                    QFile change(args.at(3));
                    if (!change.open(QIODevice::WriteOnly | QIODevice::Truncate) || change.write(args.at(4).toUtf8()) < 0) {
                        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(3)));
                        QApplication::exit(3);
                        return;
                    }
                }
                form->Command1_Click(i);
            }
        } else if (scenario == QLatin1String("still")) {
            // The board at start-up, then after Start with fixed draws on a stopped clock, each
            // held long enough for a screenshot: a STILL line says when it stands. Maximized,
            // every place of the board is in the picture.
            form->showMaximized();
            QTimer::singleShot(1000, form, [] {
                std::printf("STILL board\n");
                std::fflush(stdout);
            });
            QTimer::singleShot(2500, form, [form] {
                Clock::setSource([] { return 36000.0; });
                quint32 state = 12345;
                RandomSource::setSource([state]() mutable {
                    state = state * 1664525U + 1013904223U;
                    return float(state >> 8) / float(1U << 24);
                });
                form->mnustart_Click();
                std::printf("STILL started\n");
                std::fflush(stdout);
                QTimer::singleShot(1500, form, [] { QApplication::exit(0); });
            });
            return;
        } else if (scenario == QLatin1String("calls")) {
            // Rounds of calls on a stopped clock, each state held for a screenshot (a STILL line
            // says when it stands): the hidden board, a wrong place and a right one, Before and
            // After, two players' turns, the round's table, the Take Turns dialog; in another
            // language and at another zoom when asked.
            if (args.size() > 4)
                Language::instance().choose(args.at(3));
            form->showMaximized();
            Clock::setSource([] { return 36000.0; });
            const History::Scope first{History::firstPlayer, Bible::Protestant};
            const QList<Players::Player> children{{Players::add(scoreFile(appDir), QStringLiteral("Anna")).id, QStringLiteral("Anna")},
                                                  {Players::add(scoreFile(appDir), QStringLiteral("Ben")).id, QStringLiteral("Ben")}};
            const auto still = [](const char* name) {
                std::printf("STILL %s\n", name);
                std::fflush(stdout);
            };
            const auto answer = [form](bool right) {
                const Calls::CallRound& round = *form->callsMenu().round().current();
                const int book = right ? round.answers().first() : round.answers().first() == 0 ? 1
                                                                                                : 0;
                form->findChild<QAbstractButton*>(QStringLiteral("Command1(%1)").arg(book))->click();
            };
            const QList<std::function<void()>> steps{
                [=] {
                    // Once shown: the window's first show applies the zoom remembered.
                    if (args.size() > 4)
                        form->findChild<Board*>()->setZoom(args.at(4).toDouble() / 100);
                    form->callsMenu().play(Calls::Form::WhereIsIt, {{first.player, QString()}});
                    still("hidden");
                },
                [=] { answer(false); still("wrong"); },
                [=] { answer(true); still("right"); },
                [=] { form->callsMenu().play(Calls::Form::BeforeAndAfter, {{first.player, QString()}}); still("shuffled"); },
                [=] { form->callsMenu().play(Calls::Form::WhereIsIt, children); answer(true); still("turns"); },
                [=] { while (form->callsMenu().running()) answer(true); still("table"); },
                [=] {
                    // Take Turns waits in its own loop: the picture is taken there, then it is cancelled.
                    QTimer::singleShot(500, form, [=] { still("taketurns"); });
                    QTimer::singleShot(1500, form, [] { QApplication::activeModalWidget()->close(); });
                    form->callsMenu().mnuTakeTurns_Click();
                },
                [] { QApplication::exit(0); },
            };
            for (int step = 0; step < steps.size(); ++step)
                QTimer::singleShot(1500 * (step + 1), form, steps.at(step));
            return;
        } else if (scenario != QLatin1String("start")) {
            std::fprintf(stderr, "unknown scenario %s\n", qPrintable(scenario));
            QApplication::exit(2);
            return;
        }
        std::printf("DONE\n");
        std::fflush(stdout);
        QApplication::exit(0);
    });
    const int status = QApplication::exec();
    // The board goes, as it would when its window closed; a leak check then sees only real leaks.
    delete mainWindow.data();
    return status;
}
