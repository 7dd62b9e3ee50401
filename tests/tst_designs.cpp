// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed designs of the windows: each control's place and size in twips, its font, its
// colours and its caption, read from the real widgets.

#include "app/form1.h"
#include "app/frmsplash.h"
#include "game/twips.h"
#include "scores/form2.h"
#include "scores/highscores.h"
#include "tests/mainwindow.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <memory>

namespace {
const QColor yellow(0xff, 0xff, 0x00);
const QColor green(0x00, 0xff, 0x00);
}

class TestDesigns : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowSizes_data();
    void windowSizes();
    void controls_data();
    void controls();

private:
    QWidget* openWindow(const QString& name);

    std::unique_ptr<TestSupport::MainWindow> mainWindow;
    const TestSupport::AppFolder* folder = nullptr;
    std::unique_ptr<Form2> nameDialog;
};

void TestDesigns::initTestCase()
{
    TestSupport::prepare();
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestDesigns::init()
{
    mainWindow = std::make_unique<TestSupport::MainWindow>();
    folder = &mainWindow->folder;
    QVERIFY(folder->isValid());
}

void TestDesigns::cleanup()
{
    nameDialog.reset();
    mainWindow.reset();
}

QWidget* TestDesigns::openWindow(const QString& name)
{
    if (name == QLatin1String("Form1")) {
        return mainWindow->open();
    }
    if (name == QLatin1String("HighScores")) {
        HighScores::showWindow(folder->path(), Bible::Protestant);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == name && widget->isVisible())
                return widget;
        return nullptr;
    }
    if (name == QLatin1String("Form2")) {
        nameDialog = std::make_unique<Form2>(nullptr, folder->path(), PlayerNames{});
        nameDialog->show();
        return nameDialog.get();
    }
    return frmSplash::showWindow(folder->path());
}

void TestDesigns::windowSizes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("clientTwips");

    QTest::newRow("high-score window") << "HighScores" << QSize(4545, 5280);
    QTest::newRow("name dialog") << "Form2" << QSize(2610, 1575);
    QTest::newRow("splash window") << "frmSplash" << QSize(4905, 6285);
}

void TestDesigns::windowSizes()
{
    QFETCH(QString, window);
    QFETCH(QSize, clientTwips);
    QWidget* shown = openWindow(window);
    QVERIFY(shown);
    QCOMPARE(shown->size(), Twips::size(clientTwips.width(), clientTwips.height()));
    // Fixed: a design size that the window manager cannot change.
    QCOMPARE(shown->minimumSize(), shown->maximumSize());
}

void TestDesigns::controls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("textColour"); // invalid: the platform's own
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("alignment"); // horizontal alignment; 0: not looked at

    const QString times = QStringLiteral("Times New Roman");
    const QString sans = QStringLiteral("MS Sans Serif");
    const int left = Qt::AlignLeft;
    const int right = Qt::AlignRight;
    const int centre = Qt::AlignHCenter;

    QTest::newRow("clock label") << "Form1"
                                 << "Label1" << QRect(4200, 2760, 1935, 255) << times << 14.25 << false << green << "" << left;
    QTest::newRow("first name row") << "HighScores"
                                    << "Label1(0)" << QRect(360, 240, 1935, 255) << sans << 8.25 << true << yellow << "" << left;
    QTest::newRow("last name row") << "HighScores"
                                   << "Label1(16)" << QRect(360, 4080, 1935, 255) << sans << 8.25 << true << yellow << "" << left;
    QTest::newRow("first score row") << "HighScores"
                                     << "Label2(0)" << QRect(3240, 240, 1095, 255) << sans << 8.25 << true << yellow << "" << left;
    QTest::newRow("last score row") << "HighScores"
                                    << "Label2(16)" << QRect(3240, 4080, 1095, 255) << sans << 8.25 << true << yellow << "" << left;
    QTest::newRow("score picture") << "HighScores"
                                   << "Picture1" << QRect(0, 0, 4575, 5295) << QString() << 0.0 << false << QColor() << "" << 0;
    QTest::newRow("name prompt") << "Form2"
                                 << "Label1" << QRect(240, 120, 2175, 255) << sans << 8.25 << true << QColor() << "Enter your name:" << centre;
    QTest::newRow("name box") << "Form2"
                              << "Text1" << QRect(240, 480, 2175, 285) << sans << 8.25 << true << yellow << "" << 0;
    QTest::newRow("Ok button") << "Form2"
                               << "Command1" << QRect(840, 1080, 855, 255) << sans << 8.25 << false << QColor() << "Ok" << 0;
    QTest::newRow("splash picture") << "frmSplash"
                                    << "Picture1" << QRect(0, 0, 4935, 6495) << QString() << 0.0 << false << QColor() << "" << 0;
    QTest::newRow("company label") << "frmSplash"
                                   << "Label2" << QRect(3000, 5880, 1695, 375) << sans << 8.25 << true << yellow << "Brindlemark Inc." << right;
    QTest::newRow("version label") << "frmSplash"
                                   << "Label3" << QRect(3000, 5520, 1695, 255) << sans << 12.0 << true << yellow << "Version 1.0" << right;
}

void TestDesigns::controls()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, twips);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(QColor, textColour);
    QFETCH(QString, caption);
    QFETCH(int, alignment);

    QWidget* shown = openWindow(window);
    QVERIFY(shown);
    auto* widget = shown->findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable(control));
    QCOMPARE(widget->geometry(), Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    if (!family.isEmpty()) {
        QCOMPARE(widget->font().family(), family);
        QCOMPARE(widget->font().pointSizeF(), points);
        QCOMPARE(widget->font().bold(), bold);
    }
    if (textColour.isValid()) {
        const QPalette::ColorRole role = qobject_cast<QLabel*>(widget) ? QPalette::WindowText : QPalette::Text;
        QCOMPARE(widget->palette().color(role), textColour);
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), caption);
        // A label's text is never read as markup.
        if (!family.isEmpty())
            QCOMPARE(label->textFormat(), Qt::PlainText);
        if (alignment != 0)
            QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    } else if (!caption.isEmpty()) {
        QCOMPARE(widget->property("text").toString(), caption);
    }
}

QTEST_MAIN(TestDesigns)
#include "tst_designs.moc"
