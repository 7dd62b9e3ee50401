// SPDX-License-Identifier: GPL-3.0-or-later
// A language chosen while windows are open: each open window reads at once as one opened in
// that language, and back in English exactly as before. Qt's own words follow it too.

#include "app/howtoplay.h"
#include "bookinfo/booklines.h"
#include "bookinfo/form3.h"
#include "game/language.h"
#include "learn/gamefigures.h"
#include "store/sqlitehistory.h"
#include "learn/progress.h"
#include "learn/review.h"
#include "learn/reviewhistory.h"
#include "scores/form2.h"
#include "scores/highscores.h"
#include "tests/gamefixture.h"
#include "tests/testsupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {
const QString german = QStringLiteral("de");
const History::Scope scope{History::firstPlayer, Bible::Protestant};
const QString marker = QStringLiteral("DE ");

// Stands in front of the German translation: while German is the language, every text of the
// program that goes through a translation reads marked, and one that does not stays unmarked.
// Qt's own words are left to Qt.
class GermanStandIn : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (Language::instance().code() != german || context[0] == 'Q')
            return {};
        return marker + QString::fromUtf8(source);
    }
};

// Every word a window shows or names: its title, its labels, buttons, tool tips, accessible
// names and descriptions, and the headers and cells of its lists.
QStringList wordsOf(const QWidget* window)
{
    QStringList words{window->windowTitle()};
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        words << widget->accessibleName() << widget->accessibleDescription() << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            words << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            words << button->text();
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int column = 0; column < model->columnCount(); ++column) {
                words << model->headerData(column, Qt::Horizontal).toString();
                for (int row = 0; row < model->rowCount(); ++row)
                    words << model->index(row, column).data().toString()
                          << model->index(row, column).data(Qt::AccessibleTextRole).toString()
                          << model->index(row, column).data(Qt::ToolTipRole).toString();
            }
        }
    }
    return words;
}

QWidget* topLevel(const QString& objectName)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == objectName)
            return window;
    return nullptr;
}

// Lets every open window take the language change posted to it.
GermanStandIn standIn;

void choose(const QString& code)
{
    // Installed again after the language's own translation, so that it is asked first.
    QCoreApplication::removeTranslator(&standIn);
    Language::instance().choose(code);
    QCoreApplication::installTranslator(&standIn);
    QCoreApplication::sendPostedEvents();
}
}

class TestLanguageChange : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void openWindowFollows_data();
    void openWindowFollows();
    void qtsOwnWordsFollow();
    void viewersKeepTheirBooks();
    void damagedGameToldInOneSentence_data();
    void damagedGameToldInOneSentence();

private:
    QWidget* open(const QString& window);

    std::unique_ptr<TestSupport::AppFolder> folder;
};

void TestLanguageChange::initTestCase()
{
    TestSupport::prepare();
    QStandardPaths::setTestModeEnabled(true);
    QSettings().remove(QStringLiteral("language"));
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
    // One game stored, so that the lists and the review have rows, dates and figures.
    TestSupport::storeWholeGame(folder->file(QStringLiteral("highscores.mdb")), scope, QDateTime::currentDateTime().addDays(-1), 66,
                                TestSupport::playedGame({{30, 31}}, 1));
}

void TestLanguageChange::cleanup()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        delete window;
    choose(Language::english());
    QSettings().remove(QStringLiteral("language"));
}

QWidget* TestLanguageChange::open(const QString& window)
{
    const QString appDir = folder->path();
    if (window == QLatin1String("HighScores")) {
        HighScores::showWindow(appDir, Bible::Protestant);
        return topLevel(window);
    }
    if (window == QLatin1String("Form2"))
        return new Form2(nullptr, appDir, {});
    if (window == QLatin1String("Form3")) {
        return new Form3(appDir, QStringLiteral("Genesis"));
    }
    if (window == QLatin1String("Review"))
        return Review::showLatest(appDir, TestSupport::storeOf(scoreFile(appDir)), scope);
    if (window == QLatin1String("ReviewHistory"))
        return ReviewHistory::showDialog(appDir, TestSupport::storeOf(scoreFile(appDir)), scope, nullptr);
    if (window == QLatin1String("Progress"))
        return Progress::showWindow(appDir, TestSupport::storeOf(scoreFile(appDir)), scope);
    if (window == QLatin1String("HowToPlay"))
        return HowToPlay::showWindow(appDir, Bible::Protestant);
    return nullptr;
}

void TestLanguageChange::openWindowFollows_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("titleTranslated"); // the viewer's title is the book's name
    QTest::newRow("High Scores") << "HighScores" << true;
    QTest::newRow("name dialog") << "Form2" << true;
    QTest::newRow("book viewer") << "Form3" << false;
    QTest::newRow("Review") << "Review" << true;
    QTest::newRow("Review History") << "ReviewHistory" << true;
    QTest::newRow("Progress") << "Progress" << true;
    QTest::newRow("How to Play") << "HowToPlay" << true;
}

void TestLanguageChange::openWindowFollows()
{
    QFETCH(QString, window);
    QFETCH(bool, titleTranslated);

    QPointer<QWidget> shown = open(window);
    QVERIFY(shown);
    const QStringList english = wordsOf(shown);
    choose(german);
    const QStringList switched = wordsOf(shown);
    QVERIFY2(switched != english, "nothing in the window changed");
    if (titleTranslated)
        QVERIFY2(switched.first().startsWith(marker), qPrintable(switched.first()));
    choose(Language::english());
    QCOMPARE(wordsOf(shown), english);

    delete shown;
    choose(german);
    QPointer<QWidget> fresh = open(window);
    QVERIFY(fresh);
    QCOMPARE(switched, wordsOf(fresh));
}

void TestLanguageChange::qtsOwnWordsFollow()
{
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(translations + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's German translation is not installed (Debian: qt6-translations-l10n)");
    choose(german);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quillery"), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
    choose(Language::english());
    QMessageBox englishBox(QMessageBox::Question, QStringLiteral("Quillery"), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(englishBox.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
}

void TestLanguageChange::viewersKeepTheirBooks()
{
    const QStringList books{QStringLiteral("Genesis"), QStringLiteral("Exodus")};
    QList<QPointer<QWidget>> viewers;
    for (const QString& book : books)
        viewers.append(new Form3(folder->path(), book));
    choose(german);
    // Each viewer reloads its own book in the new language, whichever was opened last.
    for (qsizetype v = 0; v < books.size(); ++v) {
        QVERIFY(viewers[v]);
        const BookText text = readBookFile(bookTextPath(folder->path(), german, books[v]));
        QCOMPARE(viewers[v]->findChild<QLabel*>(QStringLiteral("Label1(0)"))->text(), text.lines[0]);
    }
}

void TestLanguageChange::damagedGameToldInOneSentence_data()
{
    QTest::addColumn<QList<Click>>("clicks");
    QTest::addColumn<QString>("english");
    QList<Click> found = TestSupport::playedGame();
    QTest::newRow("no clicks") << QList<Click>{} << "The game has no clicks.";
    QTest::newRow("a book outside the Bible")
        << QList<Click>{{1, 0, 70}} << "Click 1 of the game names a book outside 0 to 65 (due 0, clicked 70).";
    QTest::newRow("a click back in time") << QList<Click>{{2, 0, 1}, {1, 0, 0}}
                                          << "Click 2 of the game lies before the click ahead of it (1 s).";
    QTest::newRow("the wrong book due") << QList<Click>{{1, 1, 1}}
                                        << "Click 1 of the game was due Exodus where the game had Genesis due.";
    QTest::newRow("a click after the last book")
        << (QList<Click>(found) << Click{100, 0, 0}) << "Click 67 of the game was due Genesis where the game had no book due.";
    QTest::newRow("stopped early") << found.mid(0, 3) << "The game ends with 3 books of 66 found.";
}

void TestLanguageChange::damagedGameToldInOneSentence()
{
    QFETCH(QList<Click>, clicks);
    QFETCH(QString, english);
    QCOMPARE(GameFigures::fault(clicks, Catalogue::designed().whole(), Catalogue::designed()), english);
    // The translator is given the whole sentence, never a piece of it to put together.
    choose(german);
    QCOMPARE(GameFigures::fault(clicks, Catalogue::designed().whole(), Catalogue::designed()), marker + english);
}

QTEST_MAIN(TestLanguageChange)
#include "tst_languagechange.moc"
