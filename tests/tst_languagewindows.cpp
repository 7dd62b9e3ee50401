// SPDX-License-Identifier: GPL-3.0-or-later
// The program in each language under a real X server with a window manager: started with the
// desktop's language in LANG, it shows its menus and board in it; a whole game played by the
// mouse in German and in Korean lands in the score table; the viewer of a book shows the text
// of the language under its name there.

#include "app/bookbutton.h"
#include "app/commandline.h"
#include "app/form1.h"
#include "bookinfo/booklines.h"
#include "game/catalogue.h"
#include "game/language.h"
#include "tests/sideconnection.h"
#include "tests/mainwindow.h"
#include "tests/testsupport.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <memory>

namespace {
using TestSupport::clickAt;
using TestSupport::clickItem;
using TestSupport::visibleWindow;
using TestSupport::xdotool;

// Set in the child that starts as the program does, in the language of its LANG.
const char* const childFolder = "QUILLERY_LANGUAGE_CHILD";

BookButton* book(QWidget* form, int i)
{
    return form->findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(i));
}

// The child: the start-up of the program's main on a folder, then what it shows, one fact a
// line, for the parent to judge.
int showStartLanguage(const QString& appDir)
{
    QApplication::setApplicationName(QStringLiteral("Quillery"));
    QApplication::setOrganizationDomain(QStringLiteral("quillery.org"));
    Fonts::installSubstitutes();
    Language::instance().startUp();
    auto* form = new Form1(appDir);
    form->Form_Load();
    form->showMaximized();
    if (!QTest::qWaitForWindowExposed(form))
        return 2;
    std::printf("LANGUAGE %s\n", qPrintable(Language::instance().code()));
    // A sentence with a plural, from the translation installed.
    std::printf("PLURAL %s\n", qPrintable(QCoreApplication::translate("ClassMenu", "&Class %1: %n game(s) waiting to be sent", nullptr, 3)));
    for (QAction* menu : form->menuBar()->actions())
        std::printf("MENU %s\n", qPrintable(menu->text()));
    const int last = form->currentCatalogue().count() - 1;
    // The books as the screen shows them: found by their names among the buttons.
    for (BookButton* button : form->findChildren<BookButton*>())
        if (button->isVisible() && (button == book(form, 0) || button == book(form, last)))
            std::printf("%s %s\n", button == book(form, 0) ? "FIRST" : "LAST", qPrintable(button->text()));
    std::fflush(stdout);
    delete form;
    return 0;
}
}

class TestLanguageWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void startsInTheDesktopsLanguage_data();
    void startsInTheDesktopsLanguage();
    void wholeGame_data();
    void wholeGame();
    void viewerInEveryLanguage_data();
    void viewerInEveryLanguage();

private:
    void openForm();
    void chooseLanguage(const QString& code);

    QTemporaryDir settings;
    std::unique_ptr<TestSupport::MainWindow> window;
    const TestSupport::AppFolder* folder = nullptr;
    QPointer<Form1> form;
};

void TestLanguageWindows::initTestCase()
{
    TestSupport::prepare();
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(settings.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
}

void TestLanguageWindows::openForm()
{
    QSettings().clear();
    window = std::make_unique<TestSupport::MainWindow>();
    folder = &window->folder;
    QVERIFY(folder->isValid());
    QVERIFY((form = window->open(true)));
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void TestLanguageWindows::cleanup()
{
    window.reset();
    Language::instance().choose(Language::english());
}

// Options > Language > the language, by the mouse.
void TestLanguageWindows::chooseLanguage(const QString& code)
{
    auto* options = form->findChild<QMenu*>(QStringLiteral("mnuOptions"));
    clickAt(form->menuBar()->mapToGlobal(form->menuBar()->actionGeometry(options->menuAction()).center()));
    clickItem(options, QStringLiteral("mnuLanguage"));
    clickItem(form->findChild<QMenu*>(QStringLiteral("mnuLanguage")), QStringLiteral("mnuLanguage(%1)").arg(code));
    QTRY_COMPARE(Language::instance().code(), code);
    QTRY_VERIFY(!QApplication::activePopupWidget() && form->isActiveWindow());
}

void TestLanguageWindows::startsInTheDesktopsLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("en") << "en_GB.UTF-8"
                        << "en"
                        << "&Game"
                        << "Genesis"
                        << "Revelations";
    QTest::newRow("de") << "de_DE.UTF-8"
                        << "de"
                        << "&Spiel"
                        << "1. Mose"
                        << "Offenbarung";
    QTest::newRow("es") << "es_ES.UTF-8"
                        << "es"
                        << "&Juego"
                        << "Génesis"
                        << "Apocalipsis";
    QTest::newRow("pt_BR") << "pt_BR.UTF-8"
                           << "pt_BR"
                           << "&Jogo"
                           << "Gênesis"
                           << "Apocalipse";
    QTest::newRow("fr") << "fr_FR.UTF-8"
                        << "fr"
                        << "&Partie"
                        << "Genèse"
                        << "Apocalypse";
    QTest::newRow("ko") << "ko_KR.UTF-8"
                        << "ko"
                        << "게임(&G)"
                        << "창세기"
                        << "요한계시록";
    QTest::newRow("zh_CN") << "zh_CN.UTF-8"
                           << "zh_CN"
                           << "游戏(&G)"
                           << "创世记"
                           << "启示录";
}

// A child started as the program starts, with nothing remembered and the desktop in LANG.
void TestLanguageWindows::startsInTheDesktopsLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QString, code);
    QFETCH(QString, game);
    QFETCH(QString, first);
    QFETCH(QString, last);
    TestSupport::AppFolder appFolder;
    QVERIFY(appFolder.isValid());
    QTemporaryDir config;
    QVERIFY(config.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(variable));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QLatin1String(childFolder), appFolder.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.contains(QStringLiteral("LANGUAGE ") + code), qPrintable(lines.join(u'|')));
    QVERIFY2(lines.contains(QStringLiteral("MENU ") + game), qPrintable(lines.join(u'|')));
    QVERIFY2(lines.contains(QStringLiteral("FIRST ") + first), qPrintable(lines.join(u'|')));
    QVERIFY2(lines.contains(QStringLiteral("LAST ") + last), qPrintable(lines.join(u'|')));
    // The command line's core application came and went before: the plural forms are there still.
    const auto plural = std::find_if(lines.begin(), lines.end(), [](const QString& line) { return line.startsWith(QLatin1String("PLURAL ")); });
    QVERIFY(plural != lines.end());
    QVERIFY2(!plural->contains(QLatin1String("game(s)")), qPrintable(*plural));
}

void TestLanguageWindows::wholeGame_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("German") << "de"
                            << "Lena";
    QTest::newRow("Korean") << "ko"
                            << "Minjun";
}

// The language chosen by the mouse, then all 66 books clicked as the board names them.
void TestLanguageWindows::wholeGame()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    openForm();
    chooseLanguage(code);
    const Catalogue& catalogue = Catalogue::of(Bible::Protestant, code);
    QCOMPARE(&form->currentCatalogue(), &catalogue);

    bool typed = false;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&typed, &name] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String("Form2") || !dialog->windowHandle()
            || !dialog->windowHandle()->isExposed() || !dialog->isActiveWindow())
            return;
        if (!typed) {
            xdotool({QStringLiteral("type"), name});
            typed = true;
        }
        clickAt(dialog->findChild<QPushButton*>(QStringLiteral("Command1")));
    });
    answer.start(300);

    xdotool({QStringLiteral("key"), QStringLiteral("F2")});
    QTRY_VERIFY(book(form, 0)->place() != Books::canonicalPlace(0) || book(form, 1)->place() != Books::canonicalPlace(1));
    for (int i = 0; i < catalogue.count(); ++i) {
        QCOMPARE(book(form, i)->text(), catalogue.caption(i));
        clickAt(book(form, i));
        QTRY_COMPARE_WITH_TIMEOUT(book(form, i)->place(), Books::answerSlot(i), 5000);
    }
    QWidget* scores = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((scores = visibleWindow(QStringLiteral("HighScores"))), 10000);
    answer.stop();
    QTRY_COMPARE(scores->findChild<QLabel*>(QStringLiteral("Label1(0)"))->text(), name);

    TestSupport::SideConnection side(folder->file(QStringLiteral("highscores.mdb")));
    const QList<QVariantList> rows = side.select(QStringLiteral("SELECT Name, score FROM highscores"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(0).toString(), name);
    QCOMPARE(rows.first().value(1).toString(), scores->findChild<QLabel*>(QStringLiteral("Label2(0)"))->text());
}

void TestLanguageWindows::viewerInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Bible>("bible");
    QTest::addColumn<int>("book");
    QTest::newRow("en Genesis") << "en" << Bible::Protestant << 0;
    QTest::newRow("de Genesis") << "de" << Bible::Protestant << 0;
    QTest::newRow("es Catholic Tobit") << "es" << Bible::Catholic << 16;
    QTest::newRow("pt_BR Psalms") << "pt_BR" << Bible::Protestant << 18;
    QTest::newRow("fr Catholic Sirach") << "fr" << Bible::Catholic << 27;
    QTest::newRow("ko Revelation") << "ko" << Bible::Protestant << 65;
    QTest::newRow("zh_CN Matthew") << "zh_CN" << Bible::Protestant << 39;
}

// Opened by a click on the board in Show Book Info: titled by the book's name in the language,
// the file's first row its name too, and every row of the file reached by the arrow key.
void TestLanguageWindows::viewerInEveryLanguage()
{
    QFETCH(QString, code);
    QFETCH(Bible, bible);
    QFETCH(int, book);
    openForm();
    form->mnuBible_Click(bible);
    chooseLanguage(code);
    QCOMPARE(form->currentBible(), bible);
    const Catalogue& catalogue = Catalogue::of(bible, code);
    form->findChild<QAction*>(QStringLiteral("mnuBookInfo"))->setChecked(true);
    clickAt(::book(form, book));
    QWidget* viewer = nullptr;
    QTRY_VERIFY((viewer = visibleWindow(QStringLiteral("Form3"))));
    QTRY_VERIFY(viewer->isActiveWindow());
    QCOMPARE(viewer->windowTitle(), catalogue.caption(book));
    const BookText text = readBookFile(bookTextPath(folder->path(), code, catalogue.key(book)));
    const QList<QLabel*> rows = viewer->findChildren<QLabel*>();
    QCOMPARE(rows.first()->text(), text.lines[0]);
    QCOMPARE(text.lines[0], catalogue.fullName(book));
    const auto shown = [&rows] {
        QStringList texts;
        for (const QLabel* row : rows)
            texts.append(row->text());
        return texts;
    };
    // Each press moves one row until the last one stands above the empty row at the bottom.
    int moves = 0;
    for (QStringList before = shown(); moves <= text.lineCount; ++moves) {
        QVERIFY(TestSupport::keysDelivered(QStringLiteral("Down")));
        if (shown() == before)
            break;
        before = shown();
    }
    QCOMPARE(moves + int(rows.size()) - 1, text.lineCount);
    QCOMPARE(rows.at(rows.size() - 2)->text(), text.lines[text.lineCount - 1]);
}

int main(int argc, char* argv[])
{
    // The child starts as the program's main does, its command line read by a core application
    // of its own first.
    if (qEnvironmentVariableIsSet(childFolder))
        if (const std::optional<int> status = runCommandLine(argc, argv))
            return *status;
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(childFolder))
        return showStartLanguage(qEnvironmentVariable(childFolder));
    TestLanguageWindows test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languagewindows.moc"
