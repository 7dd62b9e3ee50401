// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game played by clicks on the board of a pupil who joined a class arrives in the
// class database, once, with every click; the Learn menu names the class.
#include "app/bookbutton.h"
#include "app/form1.h"
#include "classdb/outbox.h"
#include "store/scorefile.h"
#include "tests/classserver.h"
#include "tests/testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

class TestClassGame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::prepare(); }
    void wholeGameArrives();
};

void TestClassGame::wholeGameArrives()
{
    const ConnInfo::Keys database = ClassServer::freshDatabase();
    const ClassServer::TestClass fourB = ClassServer::makeClass(database, QStringLiteral("4B"), {QStringLiteral("Anna")});
    TestSupport::AppFolder folder;
    QVERIFY(folder.isValid());
    auto* form = new Form1(folder.path());
    form->Form_Load();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    Outbox::join(scoreFile(folder.path()), History::firstPlayer,
                 {fourB.made.address, fourB.made.code, QStringLiteral("4B"), fourB.pupils.first(), QStringLiteral("Anna")});
    auto* learn = form->findChild<QMenu*>(QStringLiteral("mnuLearn"));
    // What opening the menu tells it (a popup grabs the keyboard, which offscreen cannot).
    emit learn->aboutToShow();
    QCOMPARE(form->findChild<QAction*>(QStringLiteral("mnuClass"))->text(), QStringLiteral("&Class 4B: Anna"));

    bool answered = false;
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto* dialog = QApplication::activeModalWidget(); dialog && dialog->objectName() == QLatin1String("Form2")) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("Anna"));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            answered = true;
        }
    });
    answer.start();
    QTest::keyClick(form, Qt::Key_F2);
    for (int i = 0; i < form->currentCatalogue().count(); ++i) {
        if (i == 5)
            QTest::mouseClick(form->findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(i + 1)), Qt::LeftButton);
        QTest::mouseClick(form->findChild<BookButton*>(QStringLiteral("Command1(%1)").arg(i)), Qt::LeftButton);
    }
    answer.stop();
    QVERIFY(answered);

    const auto arrived = [&] {
        ClassDb::Connection admin(database, QStringLiteral("reading the games"));
        QSqlQuery games = admin.run(QStringLiteral("SELECT count(*), min(cardinality(due)), min(missed::text) FROM quillery.games"));
        games.next();
        return QStringLiteral("%1 %2 %3").arg(games.value(0).toInt()).arg(games.value(1).toInt()).arg(games.value(2).toString());
    };
    QTRY_COMPARE_WITH_TIMEOUT(arrived(), QStringLiteral("1 67 {5}"), 10000);
    QTRY_COMPARE(Outbox::waitingCount(scoreFile(folder.path()), History::firstPlayer), 0);
    TestSupport::closeWindows(form);
}

QTEST_MAIN(TestClassGame)
#include "tst_classgame.moc"
