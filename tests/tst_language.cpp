// SPDX-License-Identifier: GPL-3.0-or-later
// The language: the desktop's when the program offers it, else English; Options > Language
// lists the seven, each named in itself, and a choice is installed at once and remembered.

#include "app/form1.h"
#include "bookinfo/booklines.h"
#include "game/biblesetting.h"
#include "game/language.h"
#include "game/remembered.h"
#include "tests/testsupport.h"
#include "ui/settingswarning.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void desktopLanguage_data();
    void desktopLanguage();
    void menuNamesEachLanguageInItself();
    void choiceIsInstalledCheckedAndRemembered();
    void unwritableSettingsAreToldOnce();
    void englishKeepsTheDesignsCaptions();
    void everyMenuHasItsOwnAccessLetter_data();
    void everyMenuHasItsOwnAccessLetter();
    void bookTextOfALanguage_data();
    void bookTextOfALanguage();
};

void TestLanguage::initTestCase()
{
    TestSupport::prepare();
    // The choice is remembered in the settings: a test's own, never the player's.
    QStandardPaths::setTestModeEnabled(true);
    QSettings().remove(QStringLiteral("language"));
}

void TestLanguage::cleanup()
{
    Language::instance().choose(Language::english());
    QSettings().remove(QStringLiteral("language"));
}

void TestLanguage::desktopLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German desktop") << QStringList{QStringLiteral("de-DE"), QStringLiteral("de")} << "de";
    QTest::newRow("Brazilian Portuguese") << QStringList{QStringLiteral("pt-BR")} << "pt_BR";
    QTest::newRow("Portuguese of Portugal") << QStringList{QStringLiteral("pt-PT")} << "pt_BR";
    QTest::newRow("simplified Chinese") << QStringList{QStringLiteral("zh-Hans-CN")} << "zh_CN";
    QTest::newRow("traditional Chinese gives way to the next") << QStringList{QStringLiteral("zh-Hant-TW"), QStringLiteral("fr-FR")} << "fr";
    QTest::newRow("a language not offered, then Korean") << QStringList{QStringLiteral("nl-NL"), QStringLiteral("ko-KR")} << "ko";
    QTest::newRow("Spanish of Mexico") << QStringList{QStringLiteral("es-MX")} << "es";
    QTest::newRow("none offered") << QStringList{QStringLiteral("nl-NL")} << "en";
    QTest::newRow("the C locale") << QStringList{QStringLiteral("C")} << "en";
    QTest::newRow("nothing at all") << QStringList{} << "en";
}

void TestLanguage::desktopLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QCOMPARE(Language::matching(uiLanguages), chosen);
}

void TestLanguage::menuNamesEachLanguageInItself()
{
    Form1 form(TestSupport::buildAppDir());
    const QList<QAction*> options = form.findChild<QMenu*>(QStringLiteral("mnuOptions"))->actions();
    // Below a separator, after what the menu had before.
    const qsizetype at = options.indexOf(form.findChild<QMenu*>(QStringLiteral("mnuLanguage"))->menuAction());
    QVERIFY(at > 0);
    QVERIFY(options.at(at - 1)->isSeparator());
    QStringList names;
    for (QAction* item : form.findChild<QMenu*>(QStringLiteral("mnuLanguage"))->actions())
        names.append(item->text());
    QCOMPARE(names, (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Espa\u00f1ol"),
                                 QStringLiteral("Portugu\u00eas"), QStringLiteral("Fran\u00e7ais"),
                                 QStringLiteral("\ud55c\uad6d\uc5b4"), QStringLiteral("\u4e2d\u6587")}));
    QVERIFY(form.findChild<QAction*>(QStringLiteral("mnuLanguage(en)"))->isChecked());
}

void TestLanguage::choiceIsInstalledCheckedAndRemembered()
{
    Form1 form(TestSupport::buildAppDir());
    form.findChild<QAction*>(QStringLiteral("mnuLanguage(de)"))->trigger();
    QCOMPARE(Language::instance().code(), QStringLiteral("de"));
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("de"));
    QVERIFY(form.findChild<QAction*>(QStringLiteral("mnuLanguage(de)"))->isChecked());
    QVERIFY(!form.findChild<QAction*>(QStringLiteral("mnuLanguage(en)"))->isChecked());
    // The dates and numbers of the Learn windows follow the language.
    QCOMPARE(Language::instance().locale().language(), QLocale::German);
    QCOMPARE(Language::instance().translationLanguage(), QStringLiteral("de_DE"));
    // The menus retranslate on the language-change event, which Qt posts.
    QTRY_COMPARE(form.findChild<QMenu*>(QStringLiteral("mnugame"))->title(), QStringLiteral("&Spiel"));

    form.findChild<QAction*>(QStringLiteral("mnuLanguage(en)"))->trigger();
    QCOMPARE(Language::instance().translationLanguage(), QStringLiteral("en_US"));
    QCOMPARE(Language::instance().locale(), QLocale::c());
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
}

void TestLanguage::unwritableSettingsAreToldOnce()
{
    // A folder where the settings file should be: no write can replace it.
    const QString file = QSettings().fileName();
    QFile::remove(file);
    QVERIFY(QDir().mkpath(file));
    QStringList told;
    Remembered::onUnwritable([&](const QString& path) {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            told.append(box->text());
            box->button(QMessageBox::Ok)->click();
        });
        warnSettingsUnwritable(path);
    });
    Form1 form(TestSupport::buildAppDir());
    form.findChild<QAction*>(QStringLiteral("mnuLanguage(de)"))->trigger();
    QCOMPARE(told, QStringList{QStringLiteral("Your choices cannot be remembered: the settings file %1 cannot be written. "
                                              "The game goes on with them until you close it.")
                                   .arg(QDir::toNativeSeparators(file))});
    // The choice is made all the same, and the next one that is lost is not told again.
    QCOMPARE(Language::instance().code(), QStringLiteral("de"));
    BibleSetting::store(Bible::Catholic);
    form.findChild<QAction*>(QStringLiteral("mnuLanguage(en)"))->trigger();
    QCOMPARE(told.size(), 1);
    Remembered::onUnwritable({});
    QVERIFY(QDir(file).removeRecursively());
}

void TestLanguage::englishKeepsTheDesignsCaptions()
{
    Form1 form(TestSupport::buildAppDir());
    // A round trip through another language puts every caption back, letter for letter.
    Language::instance().choose(QStringLiteral("ko"));
    Language::instance().choose(Language::english());
    QStringList titles;
    for (QAction* menu : form.menuBar()->actions())
        titles.append(menu->text());
    // The design's words; Options and Help have an access letter as the other menus do.
    QCOMPARE(titles, (QStringList{QStringLiteral("&Game"), QStringLiteral("&Scores"), QStringLiteral("&Options"),
                                  QStringLiteral("&Learn"), QStringLiteral("&Help")}));
    QCOMPARE(form.windowTitle(), QStringLiteral("Quillery"));
    QCOMPARE(form.findChild<QAction*>(QStringLiteral("mnuPractiseSection(7)"))->text(), QStringLiteral("Paul's Letters"));
}

void TestLanguage::everyMenuHasItsOwnAccessLetter_data()
{
    QTest::addColumn<QString>("language");
    for (const Language::Offered& language : Language::offered())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

// Alt and a letter opens each menu of the bar, in every language: none without a letter, no
// two with the same.
void TestLanguage::everyMenuHasItsOwnAccessLetter()
{
    QFETCH(QString, language);
    Form1 form(TestSupport::buildAppDir());
    Language::instance().choose(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QStringList letters;
    for (QAction* menu : form.menuBar()->actions()) {
        const QKeySequence letter = QKeySequence::mnemonic(menu->text());
        QVERIFY2(!letter.isEmpty(), qPrintable(menu->text()));
        QVERIFY2(!letters.contains(letter.toString()), qPrintable(menu->text()));
        letters.append(letter.toString());
    }
    QCOMPARE(letters.size(), 5);
}

void TestLanguage::bookTextOfALanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("path");
    QTest::newRow("English where the design keeps it") << "en"
                                                       << "Genesis"
                                                       << "/app/Text/Genesis.txt";
    QTest::newRow("German in its folder") << "de"
                                          << "Genesis"
                                          << "/app/Text/de/Genesis.txt";
    QTest::newRow("Chinese, a key with a space") << "zh_CN"
                                                 << "S of Solomon"
                                                 << "/app/Text/zh_CN/S of Solomon.txt";
}

void TestLanguage::bookTextOfALanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, path);
    QCOMPARE(bookTextPath(QStringLiteral("/app"), language, key), path);
}

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
