// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in another language: the board's names, the orders Options > Bible offers,
// an order the language lacks, and the viewer's title.

#include "app/form1.h"
#include "app/bookbutton.h"
#include "game/biblesetting.h"
#include "game/books.h"
#include "game/catalogue.h"
#include "game/language.h"
#include "tests/mainwindow.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <memory>

Q_DECLARE_METATYPE(Bible)

namespace {
QAction* item(QWidget* form, const QString& name)
{
    return form->findChild<QAction*>(name);
}

QAction* bibleItem(QWidget* form, Bible bible)
{
    return item(form, QStringLiteral("mnuBible(%1)").arg(int(bible)));
}

QAction* languageItem(QWidget* form, const QString& code)
{
    return item(form, QStringLiteral("mnuLanguage(%1)").arg(code));
}

BookButton* book(QWidget* form, int i)
{
    return form->findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(i));
}

// Presses the message box's button once it is up, from inside its own wait.
void answerQuestion(QMessageBox::StandardButton button)
{
    QTimer::singleShot(0, [button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        box->button(button)->click();
    });
}

QList<Books::Place> placesOf(QWidget* form, int count)
{
    QList<Books::Place> places;
    for (int i = 0; i < count; ++i)
        places.append(book(form, i)->place());
    return places;
}
}

class TestBoardLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void boardFollowsTheLanguage_data();
    void boardFollowsTheLanguage();
    void gameGoesOnUnderNewNames();
    void bibleMenuOffersTheLanguagesOrders_data();
    void bibleMenuOffersTheLanguagesOrders();
    void languageWithoutTheOrder_data();
    void languageWithoutTheOrder();
    void storedOrderTheLanguageLacks();
    void viewerInTheLanguage();

private:
    void openForm();
    void checkNames(Bible bible, const QString& language);

    QTemporaryDir settings;
    std::unique_ptr<TestSupport::MainWindow> window;
    const TestSupport::AppFolder* folder = nullptr;
    Form1* form = nullptr;
};

void TestBoardLanguage::initTestCase()
{
    TestSupport::prepare();
    QVERIFY(settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
}

void TestBoardLanguage::init()
{
    QSettings().clear();
    Language::instance().choose(Language::english());
    window = std::make_unique<TestSupport::MainWindow>();
    folder = &window->folder;
    QVERIFY(folder->isValid());
    openForm();
}

void TestBoardLanguage::openForm()
{
    QVERIFY((form = window->open()));
}

void TestBoardLanguage::cleanup()
{
    window.reset();
    form = nullptr;
    Language::instance().choose(Language::english());
}

void TestBoardLanguage::checkNames(Bible bible, const QString& language)
{
    const Catalogue& catalogue = Catalogue::of(bible, language);
    QCOMPARE(form->findChildren<BookButton*>().size(), catalogue.count());
    for (int i = 0; i < catalogue.count(); ++i) {
        QCOMPARE(book(form, i)->text(), catalogue.caption(i));
        QCOMPARE(book(form, i)->accessibleName(), catalogue.fullName(i));
        QCOMPARE(book(form, i)->toolTip(), catalogue.titleName(i) == catalogue.caption(i) ? QString() : catalogue.titleName(i));
    }
}

void TestBoardLanguage::boardFollowsTheLanguage_data()
{
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << Bible::Protestant << "de";
    QTest::newRow("German, Luther's order") << Bible::Luther << "de";
    QTest::newRow("Spanish Catholic") << Bible::Catholic << "es";
    QTest::newRow("French Catholic") << Bible::Catholic << "fr";
    QTest::newRow("Brazilian Portuguese") << Bible::Protestant << "pt_BR";
    QTest::newRow("Korean") << Bible::Protestant << "ko";
    QTest::newRow("Chinese") << Bible::Protestant << "zh_CN";
}

// Named in the language, and named as the design again when English comes back.
void TestBoardLanguage::boardFollowsTheLanguage()
{
    QFETCH(Bible, bible);
    QFETCH(QString, language);
    bibleItem(form, bible)->trigger();
    languageItem(form, language)->trigger();
    QCOMPARE(Language::instance().code(), language);
    QCOMPARE(form->currentBible(), bible);
    checkNames(bible, language);
    QCOMPARE(&form->currentCatalogue(), &Catalogue::of(bible, language));
    languageItem(form, Language::english())->trigger();
    checkNames(bible, Language::english());
    if (bible == Bible::Protestant)
        QCOMPARE(book(form, 0)->text(), QStringLiteral("Genesis"));
}

// During a game only the names change: the found books stay in their slots, the others where
// the shuffle put them, and the next book is still due.
void TestBoardLanguage::gameGoesOnUnderNewNames()
{
    QTest::keyClick(form, Qt::Key_F2);
    QTest::mouseClick(book(form, 0), Qt::LeftButton);
    QCOMPARE(book(form, 0)->place(), Books::answerSlot(0));
    const QList<Books::Place> before = placesOf(form, Books::count);
    languageItem(form, QStringLiteral("de"))->trigger();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    checkNames(Bible::Protestant, QStringLiteral("de"));
    QCOMPARE(placesOf(form, Books::count), before);
    QVERIFY(form->game().active());
    QTest::mouseClick(book(form, 2), Qt::LeftButton);
    QCOMPARE(book(form, 2)->place(), before[2]);
    QTest::mouseClick(book(form, 1), Qt::LeftButton);
    QCOMPARE(book(form, 1)->place(), Books::answerSlot(1));
}

void TestBoardLanguage::bibleMenuOffersTheLanguagesOrders_data()
{
    QTest::addColumn<QString>("language");
    for (const Language::Offered& language : Language::offered())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

void TestBoardLanguage::bibleMenuOffersTheLanguagesOrders()
{
    QFETCH(QString, language);
    languageItem(form, language)->trigger();
    for (Bible bible : {Bible::Protestant, Bible::Luther, Bible::Catholic, Bible::Orthodox})
        QCOMPARE(bibleItem(form, bible)->isEnabled(), Catalogue::offers(bible, language));
    // Korean offers the Protestant order only; German has Luther's and the Catholic one.
    if (language == QLatin1String("ko"))
        QVERIFY(!bibleItem(form, Bible::Catholic)->isEnabled());
    if (language == QLatin1String("de"))
        QVERIFY(bibleItem(form, Bible::Luther)->isEnabled() && !bibleItem(form, Bible::Orthodox)->isEnabled());
}

void TestBoardLanguage::languageWithoutTheOrder_data()
{
    QTest::addColumn<bool>("playing");
    QTest::addColumn<bool>("yes");
    QTest::newRow("no game: the Protestant order at once") << false << true;
    QTest::newRow("a game, No: language and game stay") << true << false;
    QTest::newRow("a game, Yes: the Protestant order, board reset") << true << true;
}

// Korean has no Catholic Bible: the board goes to the Korean Protestant one, as Options >
// Bible would put it, after asking where a game would be lost.
void TestBoardLanguage::languageWithoutTheOrder()
{
    QFETCH(bool, playing);
    QFETCH(bool, yes);
    bibleItem(form, Bible::Catholic)->trigger();
    languageItem(form, QStringLiteral("fr"))->trigger();
    if (playing) {
        QTest::keyClick(form, Qt::Key_F2);
        QTest::mouseClick(book(form, 0), Qt::LeftButton);
        answerQuestion(yes ? QMessageBox::Yes : QMessageBox::No);
    }
    languageItem(form, QStringLiteral("ko"))->trigger();
    const Bible expected = yes ? Bible::Protestant : Bible::Catholic;
    const QString language = yes ? QStringLiteral("ko") : QStringLiteral("fr");
    QCOMPARE(Language::instance().code(), language);
    QCOMPARE(languageItem(form, QStringLiteral("ko"))->isChecked(), yes);
    QCOMPARE(languageItem(form, QStringLiteral("fr"))->isChecked(), !yes);
    QCOMPARE(form->currentBible(), expected);
    QCOMPARE(BibleSetting::stored(), expected);
    QCOMPARE(bibleItem(form, expected)->isChecked(), true);
    checkNames(expected, language);
    QCOMPARE(form->game().active(), playing && !yes);
    QCOMPARE(book(form, 0)->place(), playing && !yes ? Books::answerSlot(0) : Books::canonicalPlace(0));
}

// The settings of a player who chose the Catholic order in English, and Korean from the
// desktop: the Korean board is played, the choice stays for English.
void TestBoardLanguage::storedOrderTheLanguageLacks()
{
    delete form;
    BibleSetting::store(Bible::Catholic);
    Language::instance().choose(QStringLiteral("ko"));
    openForm();
    QCOMPARE(form->currentBible(), Bible::Protestant);
    QVERIFY(bibleItem(form, Bible::Protestant)->isChecked());
    checkNames(Bible::Protestant, QStringLiteral("ko"));
    QCOMPARE(BibleSetting::stored(), Bible::Catholic);
}

void TestBoardLanguage::viewerInTheLanguage()
{
    const QByteArray firstRow = QByteArrayLiteral("Erste Zeile der Genesis");
    TestSupport::writeFile(folder->file(QStringLiteral("Text/de/Genesis.txt")), firstRow + "\r\nKapitel: 50\r\n");
    languageItem(form, QStringLiteral("de"))->trigger();
    item(form, QStringLiteral("mnuBookInfo"))->setChecked(true);
    QTest::mouseClick(book(form, 0), Qt::LeftButton);
    QWidget* viewer = nullptr;
    QTRY_VERIFY((viewer = TestSupport::visibleWindow(QStringLiteral("Form3"))));
    // Titled by the caption, which the title bar holds whole; the text names the book in full.
    QCOMPARE(viewer->windowTitle(), QStringLiteral("1. Mose"));
    QCOMPARE(viewer->findChildren<QLabel*>().first()->text(), QString::fromLatin1(firstRow));
}

QTEST_MAIN(TestBoardLanguage)
#include "tst_boardlanguage.moc"
