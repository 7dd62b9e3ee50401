// SPDX-License-Identifier: GPL-3.0-or-later
// Help > How to Play in real widgets: one window, the books it names as buttons a screen
// reader finds by their full names, each opening the book's text.

#include "app/howtoplay.h"
#include "game/module1.h"
#include "learn/booksentence.h"
#include "tests/testsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <memory>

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
    }
    void init();
    void cleanup();

    void oneWindowThatSaysHowAGameGoes();
    void namedBooksOpenTheirTexts_data();
    void namedBooksOpenTheirTexts();

private:
    std::unique_ptr<TestSupport::AppFolder> folder;
};

void TestHowToPlay::init()
{
    folder = std::make_unique<TestSupport::AppFolder>();
    QVERIFY(folder->isValid());
    Module1::selectedBook.clear();
}

void TestHowToPlay::cleanup()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    folder.reset();
}

void TestHowToPlay::oneWindowThatSaysHowAGameGoes()
{
    HowToPlay* window = HowToPlay::showWindow(folder->path());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("How to Play"));
    QCOMPARE(HowToPlay::showWindow(folder->path()), window);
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
    QVERIFY(order->width() >= order->sizeHint().width());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(TestSupport::visibleWindows(QStringLiteral("HowToPlay")).isEmpty());
}

void TestHowToPlay::namedBooksOpenTheirTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("Genesis") << "Genesis" << "Genesis";
    // The full name is shown; the text file keeps the caption's name.
    QTest::newRow("Revelation") << "Revelation" << "Revelations";
}

void TestHowToPlay::namedBooksOpenTheirTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    HowToPlay* window = HowToPlay::showWindow(folder->path());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QAccessibleInterface* button = buttonNamed(QAccessible::queryAccessibleInterface(window), name);
    QVERIFY(button);
    QVERIFY(button->state().focusable);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(TestSupport::visibleWindows(QStringLiteral("Form3")).size(), 1);
    QCOMPARE(Module1::selectedBook, file);
}

QTEST_MAIN(TestHowToPlay)
#include "tst_howtoplay.moc"
