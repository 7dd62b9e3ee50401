// SPDX-License-Identifier: GPL-3.0-or-later
// Help > How to Play in real widgets: one window, the books it names as buttons a screen
// reader finds by their full names, each opening the book's text.

#include "app/howtoplay.h"
#include "game/catalogue.h"
#include "game/language.h"
#include "learn/booksentence.h"
#include "tests/testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(Bible)

namespace {
QAccessibleInterface* buttonNamed(QAccessibleInterface* parent, const QString& name)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (!child)
            continue;
        if (child->role() == QAccessible::Button && child->text(QAccessible::Name) == name)
            return child;
        if (QAccessibleInterface* found = buttonNamed(child, name))
            return found;
    }
    return nullptr;
}
}

class TestHowToPlay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::prepare();
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    }
    void init();
    void cleanup();

    void oneWindowThatSaysHowAGameGoes();
    void namedBooksOpenTheirTexts_data();
    void namedBooksOpenTheirTexts();
    void tellsOfTheBoardInItsLanguage_data();
    void tellsOfTheBoardInItsLanguage();
    void followsTheLanguageAndTheOrder();
    void namesShortcutsAsTheMenusShowThem_data();
    void namesShortcutsAsTheMenusShowThem();

private:
    QTemporaryDir settings;
    std::unique_ptr<TestSupport::AppFolder> folder;
};

void TestHowToPlay::init()
{
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
}

void TestHowToPlay::cleanup()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    folder.reset();
    Language::instance().choose(Language::english());
}

namespace {
QString wordsOf(QWidget* window)
{
    QString words;
    for (QLabel* label : window->findChildren<QLabel*>())
        words += label->text() + QLatin1Char('\n');
    return words;
}

QString orderSentence(QWidget* window)
{
    auto* order = window->findChild<BookSentence*>(QStringLiteral("order"));
    return order ? order->accessibleName() : QString();
}
}

void TestHowToPlay::oneWindowThatSaysHowAGameGoes()
{
    HowToPlay* window = HowToPlay::showWindow(folder->path(), Bible::Protestant);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("How to Play"));
    QCOMPARE(HowToPlay::showWindow(folder->path(), Bible::Protestant), window);
    QCOMPARE(TestSupport::visibleWindows(QStringLiteral("HowToPlay")).size(), 1);
    QString words;
    for (QLabel* label : window->findChildren<QLabel*>())
        words += label->text() + QLatin1Char('\n');
    for (const QString& told : {QStringLiteral("F2"), QStringLiteral("clock runs on"), QStringLiteral("17 best"),
                                QStringLiteral("Review Last Game (Ctrl+R)"), QStringLiteral("Zoom In")})
        QVERIFY2(words.contains(told), qPrintable(told));
    auto* order = window->findChild<BookSentence*>(QStringLiteral("order"));
    QVERIFY(order);
    QCOMPARE(order->accessibleName(), QStringLiteral("Click the books in the order of the Bible: first Genesis, then Exodus, "
                                                     "and so on to Revelation."));
    // The whole sentence is seen at the window's first size.
    QVERIFY2(order->width() >= order->sizeHint().width(), qPrintable(QStringLiteral("%1 < %2, window %3x%4").arg(order->width()).arg(order->sizeHint().width()).arg(window->width()).arg(window->height())));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(TestSupport::visibleWindows(QStringLiteral("HowToPlay")).isEmpty());
}

void TestHowToPlay::namedBooksOpenTheirTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("Genesis") << "Genesis"
                             << "Genesis";
    // The full name is shown; the text file keeps the caption's name.
    QTest::newRow("Revelation") << "Revelation"
                                << "Revelations";
}

void TestHowToPlay::namedBooksOpenTheirTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    HowToPlay* window = HowToPlay::showWindow(folder->path(), Bible::Protestant);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QAccessibleInterface* button = buttonNamed(QAccessible::queryAccessibleInterface(window), name);
    QVERIFY(button);
    QVERIFY(button->state().focusable);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(TestSupport::visibleWindows(QStringLiteral("Form3")).size(), 1);
    QCOMPARE(TestSupport::viewedBook(), file);
}

void TestHowToPlay::tellsOfTheBoardInItsLanguage_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("last");
    QTest::newRow("Catholic") << Bible::Catholic << "en"
                              << "The 73 books"
                              << "Revelation";
    QTest::newRow("Orthodox") << Bible::Orthodox << "en"
                              << "The 76 books"
                              << "Revelation";
    QTest::newRow("German") << Bible::Protestant << "de"
                            << "66"
                            << "Offenbarung";
    QTest::newRow("Spanish Catholic") << Bible::Catholic << "es"
                                      << "73"
                                      << "Apocalipsis";
    QTest::newRow("Korean") << Bible::Protestant << "ko"
                            << "66"
                            << "요한계시록";
}

// The number of books and the first and last of them are the board's, named in its language.
void TestHowToPlay::tellsOfTheBoardInItsLanguage()
{
    QFETCH(Bible, bible);
    QFETCH(QString, language);
    QFETCH(QString, told);
    QFETCH(QString, last);
    Language::instance().choose(language);
    HowToPlay* window = HowToPlay::showWindow(folder->path(), bible);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY2(wordsOf(window).contains(told), qPrintable(wordsOf(window)));
    QVERIFY2(!wordsOf(window).contains(QStringLiteral("66")) || told.contains(QStringLiteral("66")), qPrintable(wordsOf(window)));
    const Catalogue& catalogue = Catalogue::of(bible, language);
    QVERIFY2(orderSentence(window).contains(catalogue.sentenceName(0)), qPrintable(orderSentence(window)));
    QVERIFY2(orderSentence(window).contains(last), qPrintable(orderSentence(window)));
    QCOMPARE(window->locale(), Language::instance().locale());
    // The last book's link opens its text under its title in the language.
    QAccessibleInterface* button = buttonNamed(QAccessible::queryAccessibleInterface(window), last);
    QVERIFY(button);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QWidget* viewer = nullptr;
    QTRY_VERIFY((viewer = TestSupport::visibleWindow(QStringLiteral("Form3"))));
    QCOMPARE(TestSupport::viewedBook(), QStringLiteral("Revelations"));
    QCOMPARE(viewer->windowTitle(), catalogue.caption(catalogue.count() - 1));
}

// An open window says the same in the language and of the order chosen after it opened.
void TestHowToPlay::followsTheLanguageAndTheOrder()
{
    HowToPlay* window = HowToPlay::showWindow(folder->path(), Bible::Protestant);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(wordsOf(window).contains(QStringLiteral("The 66 books")));
    Language::instance().choose(QStringLiteral("de"));
    // The window follows on the language-change event, which Qt posts.
    QTRY_COMPARE(window->windowTitle(), QCoreApplication::translate("HowToPlay", "How to Play"));
    QVERIFY2(window->windowTitle() != QStringLiteral("How to Play"), qPrintable(window->windowTitle()));
    QVERIFY2(orderSentence(window).contains(QStringLiteral("Zuerst kommt 1. Mose (Genesis),")), qPrintable(orderSentence(window)));
    HowToPlay::followBible(Bible::Catholic);
    QVERIFY2(wordsOf(window).contains(QStringLiteral("73")), qPrintable(wordsOf(window)));
    QVERIFY2(orderSentence(window).contains(Catalogue::of(Bible::Catholic, QStringLiteral("de")).sentenceName(0)), qPrintable(orderSentence(window)));
}

void TestHowToPlay::namesShortcutsAsTheMenusShowThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("review");
    QTest::addColumn<QString>("actualSize");
    QTest::newRow("English") << "en"
                             << "Ctrl+R"
                             << "Ctrl+0";
    QTest::newRow("German") << "de"
                            << "Strg+R"
                            << "Strg+0";
    QTest::newRow("Spanish") << "es"
                             << "Control+R"
                             << "Control+0";
}

// The keys are written as the menus of the language write them, not in English.
void TestHowToPlay::namesShortcutsAsTheMenusShowThem()
{
    QFETCH(QString, language);
    QFETCH(QString, review);
    QFETCH(QString, actualSize);
    Language::instance().choose(language);
    HowToPlay* window = HowToPlay::showWindow(folder->path(), Bible::Protestant);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString words = wordsOf(window);
    QVERIFY2(words.contains(QStringLiteral("(%1)").arg(review)), qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("(%1)").arg(actualSize)), qPrintable(words));
    QVERIFY2(words.contains(QStringLiteral("F2")), qPrintable(words));
    if (language != Language::english())
        QVERIFY2(!words.contains(QStringLiteral("Ctrl+")), qPrintable(words));
}

QTEST_MAIN(TestHowToPlay)
#include "tst_howtoplay.moc"
