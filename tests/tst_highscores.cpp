// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score window, the name dialog and Clear Scoreboard in real widgets, over a score
// file in a private application folder.

#include "game/bible.h"
#include "scores/clearscoreboard.h"
#include "scores/highscores.h"
#include "tests/sideconnection.h"
#include "tests/testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

Q_DECLARE_METATYPE(Bible)

namespace {
struct StoredScore {
    QString name;
    QString score;
    friend bool operator==(const StoredScore&, const StoredScore&) = default;
};

char* toString(const StoredScore& row)
{
    return QTest::toString(QStringLiteral("%1 / %2").arg(row.name, row.score));
}

// Seconds that give the time text mm:ss:00.
float secondsOf(int minutes, int seconds)
{
    return float(minutes * 60 + seconds);
}

QString scoreText(int minutes, int seconds)
{
    return QStringLiteral("%1:%2:00").arg(minutes, 2, 10, QLatin1Char('0')).arg(seconds, 2, 10, QLatin1Char('0'));
}

// Calls act on the next modal window, as soon as it is open. The watch ends with its owner, so
// that one test's answer never reaches the next test's dialog.
void answerNextModal(QObject* owner, std::function<void(QWidget*)> act)
{
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start(10);
}

void pressOk(QWidget* dialog, const QString& name)
{
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("Text1")), name);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
}

QWidget* openScoreWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("HighScores") && widget->isVisible())
            return widget;
    return nullptr;
}

QList<StoredScore> shownRows(QWidget* window)
{
    QList<StoredScore> rows;
    for (int r = 0; r < 17; ++r) {
        const QString name = window->findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(r))->text();
        const QString score = window->findChild<QLabel*>(QStringLiteral("Label2(%1)").arg(r))->text();
        if (!name.isEmpty() || !score.isEmpty())
            rows.append({name, score});
    }
    return rows;
}
}

class TestHighScores : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void viewModeOnAnEmptyTable();
    void recordMode_data();
    void recordMode();
    void everyListingTrimsOneRow();
    void okWithAnEmptyName();
    void closeBoxStoresTheCurrentPlayersName();
    void theNameBoxOffersTheCurrentPlayer();
    void enterAndEscapeDoNotPressOk();
    void namesShowAsTyped_data();
    void namesShowAsTyped();
    void showingAnOpenWindowDoesNotReload();
    void titleNamesTheOrder_data();
    void titleNamesTheOrder();
    void escapeCloses();
    void clearScoreboard_data();
    void clearScoreboard();

private:
    QString scoreFile() const { return folder->file(QStringLiteral("highscores.mdb")); }
    void store(const QList<StoredScore>& rows);
    QList<StoredScore> table();
    void showRecordMode(float seconds);

    PlayerNames names;

    std::unique_ptr<TestSupport::AppFolder> folder;
    std::unique_ptr<QObject> answerers;
};

void TestHighScores::initTestCase()
{
    TestSupport::prepare();
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestHighScores::init()
{
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
    answerers = std::make_unique<QObject>();
    names = {};
}

void TestHighScores::cleanup()
{
    answerers.reset();
    HighScores::closeWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    folder.reset();
}

void TestHighScores::store(const QList<StoredScore>& rows)
{
    TestSupport::SideConnection side(scoreFile());
    for (const StoredScore& row : rows)
        QVERIFY2(side.exec(QStringLiteral("INSERT INTO highscores (Name, score) VALUES (?, ?)"), {row.name, row.score}),
                 qPrintable(side.error));
}

QList<StoredScore> TestHighScores::table()
{
    TestSupport::SideConnection side(scoreFile());
    QList<StoredScore> rows;
    // For time texts, shorter texts are shorter times; equal lengths go by text.
    for (const QVariantList& row : side.select(QStringLiteral("SELECT Name, score FROM highscores ORDER BY length(score), score, ID")))
        rows.append({row.at(0).toString(), row.at(1).toString()});
    return rows;
}

void TestHighScores::showRecordMode(float seconds)
{
    HighScores::showFinished(folder->path(), Bible::Protestant, seconds, names);
}

void TestHighScores::viewModeOnAnEmptyTable()
{
    HighScores::showWindow(folder->path(), Bible::Protestant);
    QWidget* window = openScoreWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("High Scores"));
    QVERIFY(shownRows(window).isEmpty());
    QVERIFY(table().isEmpty());
}

void TestHighScores::recordMode_data()
{
    QTest::addColumn<QList<StoredScore>>("stored");
    QTest::addColumn<float>("seconds");
    QTest::addColumn<bool>("qualifies");
    QTest::addColumn<QList<StoredScore>>("listed");
    QTest::addColumn<QString>("score");

    QList<StoredScore> seventeen;
    for (int n = 0; n < 17; ++n)
        seventeen.append({QStringLiteral("p%1").arg(n), scoreText(0, 10 + n)});

    QTest::newRow("empty table") << QList<StoredScore>{} << 65.75f << true
                                 << QList<StoredScore>{{QStringLiteral("new"), QStringLiteral("01:05:75")}} << "01:05:75";
    QTest::newRow("17 stored, slower than all") << seventeen << secondsOf(1, 0) << false << seventeen << "01:00:00";
    QTest::newRow("tie with the 17th") << seventeen << secondsOf(0, 26) << false << seventeen << "00:26:00";

    QList<StoredScore> tiedWith16th = seventeen.mid(0, 16);
    tiedWith16th.append({QStringLiteral("new"), scoreText(0, 25)});
    QTest::newRow("tie with the 16th, below the 17th") << seventeen << secondsOf(0, 25) << true << tiedWith16th << "00:25:00";

    QTest::newRow("three minute digits rank by duration")
        << QList<StoredScore>{{QStringLiteral("a"), QStringLiteral("09:59:99")}, {QStringLiteral("b"), QStringLiteral("10:00:00")}} << 6000.f << true
        << QList<StoredScore>{{QStringLiteral("a"), QStringLiteral("09:59:99")}, {QStringLiteral("b"), QStringLiteral("10:00:00")}, {QStringLiteral("new"), QStringLiteral("100:00:00")}} << "100:00:00";

    // A game left running over lunch is slower than every time of the best 17.
    QList<StoredScore> upTo17Minutes = seventeen.mid(0, 16);
    upTo17Minutes.append(StoredScore{QStringLiteral("p16"), QStringLiteral("17:59:40")});
    QTest::newRow("117 minutes with 17 shorter times stored")
        << upTo17Minutes << 117 * 60 + 33.465f << false << upTo17Minutes << "117:33:46";
    QList<StoredScore> withLunch = seventeen.mid(0, 16);
    withLunch.append(StoredScore{QStringLiteral("lunch"), QStringLiteral("117:33:46")});
    QList<StoredScore> lunchGone = seventeen.mid(0, 16);
    lunchGone.append(StoredScore{QStringLiteral("new"), QStringLiteral("17:59:40")});
    QTest::newRow("a stored 117 minutes gives way to 17")
        << withLunch << 17 * 60 + 59.405f << true << lunchGone << "17:59:40";
}

void TestHighScores::recordMode()
{
    QFETCH(QList<StoredScore>, stored);
    QFETCH(float, seconds);
    QFETCH(bool, qualifies);
    QFETCH(QList<StoredScore>, listed);
    QFETCH(QString, score);
    store(stored);

    bool asked = false;
    answerNextModal(answerers.get(), [&asked](QWidget* dialog) {
        asked = dialog->objectName() == QLatin1String("Form2");
        pressOk(dialog, QStringLiteral("new"));
    });
    showRecordMode(seconds);
    QWidget* window = openScoreWindow();
    QVERIFY(window);
    QCOMPARE(asked, qualifies);
    QCOMPARE(window->windowTitle(), QStringLiteral("You completed the game in ") + score);
    QCOMPARE(shownRows(window), listed);
    // The table keeps what is listed; the former 17th is gone when a new time came in.
    QCOMPARE(table(), listed);
}

void TestHighScores::titleNamesTheOrder_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<bool>("viewOnly");
    QTest::addColumn<QString>("title");
    QTest::newRow("the 66, listed") << Bible::Protestant << true << "High Scores";
    QTest::newRow("the 66, a finished game") << Bible::Protestant << false << "You completed the game in 01:05:75";
    QTest::newRow("Catholic, listed") << Bible::Catholic << true << "High Scores (Catholic)";
    QTest::newRow("Orthodox, a finished game") << Bible::Orthodox << false << "You completed the game in 01:05:75 (Orthodox)";
    QTest::newRow("Luther's, listed") << Bible::Luther << true << "High Scores (Luther)";
}

// Each order has its own table: the title says whose, except the design's own for the 66.
void TestHighScores::titleNamesTheOrder()
{
    QFETCH(Bible, bible);
    QFETCH(bool, viewOnly);
    QFETCH(QString, title);
    answerNextModal(answerers.get(), [](QWidget* dialog) { pressOk(dialog, QStringLiteral("new")); });
    if (viewOnly)
        HighScores::showWindow(folder->path(), bible);
    else
        HighScores::showFinished(folder->path(), bible, 65.75f, names);
    QWidget* window = openScoreWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), title);
}

void TestHighScores::escapeCloses()
{
    HighScores::showWindow(folder->path(), Bible::Protestant);
    QWidget* window = openScoreWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!openScoreWindow());
}

void TestHighScores::everyListingTrimsOneRow()
{
    QList<StoredScore> thirty;
    for (int n = 0; n < 30; ++n)
        thirty.append({QStringLiteral("p%1").arg(n), scoreText(1, n)});
    store(thirty);
    for (int listing = 1; listing <= 14; ++listing) {
        HighScores::showWindow(folder->path(), Bible::Protestant);
        QWidget* window = openScoreWindow();
        QCOMPARE(shownRows(window), thirty.mid(0, 17));
        HighScores::closeWindow();
        // Each listing deletes the 18th row, until 17 are left.
        QCOMPARE(table().size(), qMax(17, 30 - listing));
        QCOMPARE(table().mid(0, 17), thirty.mid(0, 17));
    }
}

void TestHighScores::okWithAnEmptyName()
{
    names.lastConfirmed = QStringLiteral("earlier");
    answerNextModal(answerers.get(), [](QWidget* dialog) { pressOk(dialog, QString()); });
    showRecordMode(12.f);
    QCOMPARE(table(), (QList<StoredScore>{{QStringLiteral(""), QStringLiteral("00:12:00")}}));
    QCOMPARE(names.lastConfirmed, QString());
}

void TestHighScores::closeBoxStoresTheCurrentPlayersName()
{
    // Ben confirmed his name last; Ann is playing now.
    names.lastConfirmed = QStringLiteral("Ben");
    names.current = QStringLiteral("Ann");
    answerNextModal(answerers.get(), [](QWidget* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("typed, not confirmed"));
        dialog->close();
    });
    showRecordMode(12.f);
    QCOMPARE(table(), (QList<StoredScore>{{QStringLiteral("Ann"), QStringLiteral("00:12:00")}}));
}

void TestHighScores::theNameBoxOffersTheCurrentPlayer()
{
    names.current = QStringLiteral("Ann");
    QString offered;
    QString selected;
    answerNextModal(answerers.get(), [&](QWidget* dialog) {
        auto* text = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
        offered = text->text();
        selected = text->selectedText();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    showRecordMode(12.f);
    QCOMPARE(offered, QStringLiteral("Ann"));
    QCOMPARE(selected, QStringLiteral("Ann"));
    QCOMPARE(table(), (QList<StoredScore>{{QStringLiteral("Ann"), QStringLiteral("00:12:00")}}));
    // Typing replaces the offered name.
    HighScores::closeWindow();
    answerNextModal(answerers.get(), [](QWidget* dialog) { pressOk(dialog, QStringLiteral("Bea")); });
    showRecordMode(13.f);
    QVERIFY(table().contains(StoredScore{QStringLiteral("Bea"), QStringLiteral("00:13:00")}));
}

void TestHighScores::enterAndEscapeDoNotPressOk()
{
    bool stillOpen = false;
    bool nameHasFocus = false;
    answerNextModal(answerers.get(), [&](QWidget* dialog) {
        auto* text = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
        nameHasFocus = dialog->focusWidget() == text;
        QTest::keyClicks(text, QStringLiteral("Bo"));
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClick(text, Qt::Key_Escape);
        stillOpen = dialog->isVisible();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    showRecordMode(12.f);
    QVERIFY(nameHasFocus);
    QVERIFY(stillOpen);
    QCOMPARE(table(), (QList<StoredScore>{{QStringLiteral("Bo"), QStringLiteral("00:12:00")}}));
}

void TestHighScores::namesShowAsTyped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fits");

    QTest::newRow("comparison signs and ampersand") << QStringLiteral("a < b & c > d") << true;
    QTest::newRow("bold tags") << QStringLiteral("<b>Bob</b>") << true;
    QTest::newRow("picture tag") << QStringLiteral("<img src=a.bmp>") << true;
    QTest::newRow("quotes and SQL") << QStringLiteral("Robert'); DROP TABLE highscores;-- \u00e9\u4e2d\U0001F600 \"x\"") << false;
    QTest::newRow("long name") << QStringLiteral("Bartholomew the Long-Named") << false;
}

void TestHighScores::namesShowAsTyped()
{
    QFETCH(QString, name);
    QFETCH(bool, fits);
    answerNextModal(answerers.get(), [&name](QWidget* dialog) {
        // Key clicks can type ASCII only; other letters go in as pasted text.
        if (std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
            pressOk(dialog, name);
        } else {
            dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(name);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        }
    });
    showRecordMode(12.f);
    QCOMPARE(table(), (QList<StoredScore>{{name, QStringLiteral("00:12:00")}}));

    QWidget* window = openScoreWindow();
    QVERIFY(window);
    auto* label = window->findChild<QLabel*>(QStringLiteral("Label1(0)"));
    const QString shown = label->text();
    if (fits) {
        QCOMPARE(shown, name);
        QVERIFY(label->toolTip().isEmpty());
    } else {
        // Cut at a whole letter, with an ellipsis; the tool tip has the whole name.
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(name.startsWith(shown.chopped(1)));
        QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->width());
        QTextDocument tip;
        tip.setHtml(label->toolTip());
        QCOMPARE(tip.toPlainText(), name);
    }
    // What is painted is the text itself, not markup read from it: the yellow letters span
    // the text's own width.
    const QImage painted = window->grab(label->geometry()).toImage();
    int first = painted.width();
    int last = -1;
    for (int x = 0; x < painted.width(); ++x)
        for (int y = 0; y < painted.height(); ++y)
            if (const QColor c = painted.pixelColor(x, y); c.red() > 150 && c.green() > 150 && c.blue() < 90) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    const int advance = label->fontMetrics().horizontalAdvance(shown);
    QVERIFY2(last - first + 1 >= advance - 4 && last - first + 1 <= advance + 1,
             qPrintable(QStringLiteral("painted %1 px for %2 px of text").arg(last - first + 1).arg(advance)));

    // A screen reader speaks the place, the whole name and the time of each row.
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(label);
    QVERIFY(row);
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Place 1: %1, 00:12:00").arg(name));
}

void TestHighScores::showingAnOpenWindowDoesNotReload()
{
    store({{QStringLiteral("a"), QStringLiteral("00:30:00")}});
    HighScores::showWindow(folder->path(), Bible::Protestant);
    QWidget* window = openScoreWindow();
    // Neither a new row nor clearing the table reaches a window that is already open.
    store({{QStringLiteral("b"), QStringLiteral("00:20:00")}});
    answerNextModal(answerers.get(), [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
    ::clearScoreboard(folder->path(), nullptr, Bible::Protestant);
    QVERIFY(table().isEmpty());
    HighScores::showWindow(folder->path(), Bible::Protestant);
    QCOMPARE(openScoreWindow(), window);
    QCOMPARE(shownRows(window), (QList<StoredScore>{{QStringLiteral("a"), QStringLiteral("00:30:00")}}));
}

void TestHighScores::clearScoreboard_data()
{
    QTest::addColumn<QList<StoredScore>>("stored");
    QTest::addColumn<bool>("yes");

    const QList<StoredScore> three{{QStringLiteral("a"), QStringLiteral("00:30:00")}, {QStringLiteral("b"), QStringLiteral("00:20:00")}, {QStringLiteral("c"), QStringLiteral("00:10:00")}};
    QTest::newRow("Yes with three rows") << three << true;
    QTest::newRow("No with three rows") << three << false;
    QTest::newRow("Yes on an empty table") << QList<StoredScore>{} << true;
}

void TestHighScores::clearScoreboard()
{
    QFETCH(QList<StoredScore>, stored);
    QFETCH(bool, yes);
    store(stored);
    const QList<StoredScore> before = table();
    QString question;
    QString title;
    bool yesIsDefault = false;
    answerNextModal(answerers.get(), [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        question = box->text();
        title = box->windowTitle();
        yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
        QVERIFY(box->icon() == QMessageBox::NoIcon);
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    ::clearScoreboard(folder->path(), nullptr, Bible::Protestant);
    QCOMPARE(question, QStringLiteral("Erase All The High Scores?"));
    QCOMPARE(title, QStringLiteral("Quillery"));
    QVERIFY(yesIsDefault);
    QCOMPARE(table(), yes ? QList<StoredScore>{} : before);
}

QTEST_MAIN(TestHighScores)
#include "tst_highscores.moc"
