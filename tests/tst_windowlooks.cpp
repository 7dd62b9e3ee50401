// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's windows open and how their words read: within a small screen and below
// the board's menu bar, and readable under a dark desktop theme.

#include "app/form1.h"
#include "app/frmsplash.h"
#include "app/howtoplay.h"
#include "bookinfo/form3.h"
#include "learn/allplayers.h"
#include "learn/progress.h"
#include "learn/review.h"
#include "learn/reviewhistory.h"
#include "scores/form2.h"
#include "scores/highscores.h"
#include "store/history.h"
#include "tests/gamefixture.h"
#include "tests/sideconnection.h"
#include "tests/testsupport.h"
#include "ui/textcolour.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <cmath>
#include <memory>

namespace {
const History::Scope scope{History::firstPlayer, Bible::Protestant};

// The ground the words stand on: the mean of the area's pixels that are not of the words'
// colour (a plain ground or a picture such as the viewer's marble).
QColor ground(const QImage& picture, const QRect& area, const QColor& words)
{
    double red = 0;
    double green = 0;
    double blue = 0;
    int pixels = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (std::hypot(pixel.red() - words.red(), pixel.green() - words.green(), pixel.blue() - words.blue()) < 60)
                continue;
            red += pixel.red();
            green += pixel.green();
            blue += pixel.blue();
            ++pixels;
        }
    return pixels ? QColor(int(red / pixels), int(green / pixels), int(blue / pixels)) : words;
}

// A dark theme as desktops ship it: light words on dark grounds, links a light blue.
QPalette darkPalette()
{
    QPalette dark;
    const QColor window(0x2d, 0x2d, 0x30);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xee, 0xee, 0xee);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Link, QColor(0x6c, 0xb4, 0xff));
        dark.setColor(group, QPalette::Highlight, QColor(0x3d, 0x6e, 0xa8));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
        dark.setColor(group, QPalette::ToolTipBase, window);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::PlaceholderText, QColor(0x99, 0x99, 0x99));
    }
    return dark;
}
}

class TestWindowLooks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void learnWindowsOpenInTheScreenBelowTheMenus_data();
    void learnWindowsOpenInTheScreenBelowTheMenus();
    void wordsReadUnderADarkTheme_data();
    void wordsReadUnderADarkTheme();

private:
    QWidget* open(const QString& window);

    std::unique_ptr<TestSupport::AppFolder> folder;
    QPointer<Form1> form;
};

void TestWindowLooks::initTestCase()
{
    TestSupport::prepare();
    QApplication::setQuitOnLastWindowClosed(false);
    QStandardPaths::setTestModeEnabled(true);
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
    // A game with mix-ups and a score, so that every window has rows, sentences and figures.
    TestSupport::storeWholeGame(folder->file(QStringLiteral("highscores.mdb")), scope, QDateTime::currentDateTime().addDays(-1), 66,
                                TestSupport::playedGame({{30, 31}}, 1));
    TestSupport::SideConnection side(folder->file(QStringLiteral("highscores.mdb")));
    QVERIFY2(side.exec(QStringLiteral("INSERT INTO highscores (Name, score) VALUES (?, ?)"),
                       {QStringLiteral("Anna"), QStringLiteral("01:06:00")}),
             qPrintable(side.error));
}

void TestWindowLooks::cleanup()
{
    TestSupport::closeWindows(form);
    QApplication::setPalette(QPalette());
}

QWidget* TestWindowLooks::open(const QString& window)
{
    const QString appDir = folder->path();
    const std::shared_ptr<GameStore> store = TestSupport::storeOf(folder->file(QStringLiteral("highscores.mdb")));
    if (window == QLatin1String("HighScores")) {
        HighScores::showWindow(appDir, Bible::Protestant);
        return TestSupport::visibleWindow(window);
    }
    if (window == QLatin1String("Form3")) {
        auto* viewer = new Form3(appDir, QStringLiteral("Genesis"));
        viewer->show();
        return viewer;
    }
    if (window == QLatin1String("frmSplash"))
        return frmSplash::showWindow(appDir);
    if (window == QLatin1String("Form2")) {
        auto* dialog = new Form2(nullptr, appDir, PlayerNames{});
        dialog->show();
        return dialog;
    }
    if (window == QLatin1String("Review"))
        return Review::showLatest(appDir, store, scope);
    if (window == QLatin1String("ReviewHistory"))
        return ReviewHistory::showDialog(appDir, store, scope, nullptr);
    if (window == QLatin1String("Progress"))
        return Progress::showWindow(appDir, store, scope);
    if (window == QLatin1String("AllPlayers"))
        return AllPlayers::showWindow(appDir, store, Bible::Protestant);
    if (window == QLatin1String("HowToPlay"))
        return HowToPlay::showWindow(appDir, Bible::Protestant);
    return nullptr;
}

void TestWindowLooks::learnWindowsOpenInTheScreenBelowTheMenus_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window : {"Review", "ReviewHistory", "Progress", "AllPlayers", "HowToPlay"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

// The test's screen (800 x 600) is smaller than the Review's own size: each window takes what
// the screen has below the board's menus, and its contents scroll.
void TestWindowLooks::learnWindowsOpenInTheScreenBelowTheMenus()
{
    QFETCH(QString, window);
    form = new Form1(folder->path());
    form->Form_Load();
    form->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QWidget* shown = open(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QRect available = form->screen()->availableGeometry();
    const int belowMenus = form->menuBar()->mapToGlobal(QPoint(0, form->menuBar()->height())).y();
    QVERIFY2(available.contains(shown->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown->x()).arg(shown->y()).arg(shown->width()).arg(shown->height())));
    QVERIFY2(shown->frameGeometry().top() >= belowMenus, qPrintable(QString::number(shown->frameGeometry().top())));
}

void TestWindowLooks::wordsReadUnderADarkTheme_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window : {"frmSplash", "Form2", "Form3", "HighScores", "Review", "ReviewHistory", "Progress", "AllPlayers", "HowToPlay"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

// Each label and button reads on the ground it is painted on: the design's colours on the
// design's fixed grounds (the viewer's marble), the theme's on the theme's.
void TestWindowLooks::wordsReadUnderADarkTheme()
{
    QFETCH(QString, window);
    QApplication::setPalette(darkPalette());
    QWidget* shown = open(window);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QImage picture = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = picture.devicePixelRatio();
    int checked = 0;
    for (QWidget* widget : shown->findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        if (text.trimmed().isEmpty() || !widget->isVisibleTo(shown))
            continue;
        const QRect area(widget->mapTo(shown, QPoint(0, 0)) * ratio, widget->size() * ratio);
        const QRect inside = area.intersected(picture.rect());
        if (inside.isEmpty())
            continue;
        const QColor words = widget->palette().color(widget->foregroundRole());
        const QColor under = ground(picture, inside, words);
        // 3 to 1, what the accessibility guidelines ask of large or bold words at the least.
        QVERIFY2(contrastRatio(words, under) >= 3.0, qPrintable(QStringLiteral("%1 \"%2\": %3 on %4")
                                                                    .arg(widget->objectName(), text.left(30), words.name(), under.name())));
        ++checked;
    }
    QVERIFY(checked > 0);
}

QTEST_MAIN(TestWindowLooks)
#include "tst_windowlooks.moc"
