// SPDX-License-Identifier: GPL-3.0-or-later
// Learn > Join a Class... against the real server: a class joined, and each way a join fails
// named in the dialog, none of them holding the dialog longer than the connect timeout.
#include "classui/joinclassdialog.h"
#include "tests/classserver.h"
#include "tests/testsupport.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

namespace {
struct Made {
    QString address;
    QString code;
    ConnInfo::Keys database;
};

Made makeClass()
{
    const ConnInfo::Keys database = ClassServer::freshDatabase();
    ClassDb::Connection admin(database, QStringLiteral("making a test class"));
    const ClassDb::MadeClass made = ClassDb::createClass(admin, QStringLiteral("4B"), {QStringLiteral("Ben"), QStringLiteral("Anna")});
    return {made.address, made.code, database};
}

void type(JoinClassDialog& dialog, const QString& address, const QString& code)
{
    dialog.findChild<QLineEdit*>(QStringLiteral("Address"))->setText(address);
    dialog.findChild<QLineEdit*>(QStringLiteral("Code"))->setText(code);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Join")), Qt::LeftButton);
}

QString message(const JoinClassDialog& dialog)
{
    return dialog.findChild<QLabel*>(QStringLiteral("Message"))->text();
}
}

class TestJoinClass : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestSupport::prepare(); }
    void joinPicksAPupil();
    void failuresAreNamed_data();
    void failuresAreNamed();
    void silentServerTimesOut();
};

void TestJoinClass::joinPicksAPupil()
{
    const Made made = makeClass();
    JoinClassDialog dialog;
    dialog.show();
    // Pasted as a teacher's sheet gives it: spaces around, the code in lower case with a dash.
    type(dialog, QStringLiteral("  ") + made.address + QStringLiteral(" \n"),
         made.code.left(6).toLower() + QStringLiteral("-") + made.code.mid(6));
    auto* pupils = dialog.findChild<QListWidget*>(QStringLiteral("Pupils"));
    QTRY_COMPARE_WITH_TIMEOUT(pupils->count(), 2, 10000);
    QCOMPARE(pupils->item(0)->text(), QStringLiteral("Anna"));
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QVERIFY(!ok->isEnabled());
    pupils->setCurrentRow(1);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const std::optional<Outbox::Membership> chosen = dialog.chosen();
    QVERIFY(chosen);
    QCOMPARE(chosen->className, QStringLiteral("4B"));
    QCOMPARE(chosen->pupilName, QStringLiteral("Ben"));
    QCOMPARE(chosen->code, made.code);
    QVERIFY(chosen->pupil > 0);
}

void TestJoinClass::failuresAreNamed_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("rightCode");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("named");
    QTest::newRow("wrong code") << QString() << false << QString() << QStringLiteral("The code is not this class's code.");
    QTest::newRow("not an address") << QStringLiteral("http://school.example/4B") << true << QString()
                                    << QStringLiteral("The address is not a class's address");
    QTest::newRow("address with a password") << QStringLiteral("host=127.0.0.1 dbname=x user=y password=z") << true << QString()
                                             << QStringLiteral("The address is not a class's address");
    QTest::newRow("server refuses") << QStringLiteral("host=127.0.0.1 port=1 dbname=x user=y") << true << QString()
                                    << QStringLiteral("The server 127.0.0.1 refused the connection");
    QTest::newRow("tables of a later version") << QString() << true << QStringLiteral("UPDATE quillery.version SET version = 2")
                                               << QStringLiteral("The class database has version 2, made by a later build of Quillery");
    QTest::newRow("pupils' table missing") << QString() << true << QStringLiteral("DROP TABLE quillery.pupils CASCADE")
                                           << QStringLiteral("The class database is damaged: the table quillery.pupils is missing.");
}

void TestJoinClass::failuresAreNamed()
{
    QFETCH(QString, address);
    QFETCH(bool, rightCode);
    QFETCH(QString, damage);
    QFETCH(QString, named);
    const Made made = makeClass();
    if (!damage.isEmpty())
        ClassServer::exec(made.database, damage);
    JoinClassDialog dialog;
    dialog.show();
    type(dialog, address.isEmpty() ? made.address : address, rightCode ? made.code : QStringLiteral("AAAA-BBBB-CCCC"));
    QTRY_VERIFY_WITH_TIMEOUT(message(dialog).startsWith(named), 10000);
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("Join"))->isEnabled());
    QCOMPARE(dialog.findChild<QListWidget*>(QStringLiteral("Pupils"))->count(), 0);
}

void TestJoinClass::silentServerTimesOut()
{
    // A port that takes the connection and never answers, as a stopped server does.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    JoinClassDialog dialog;
    dialog.show();
    QElapsedTimer clock;
    clock.start();
    type(dialog, QStringLiteral("host=127.0.0.1 port=%1 dbname=x user=y").arg(silent.serverPort()), QStringLiteral("AAAABBBBCCCC"));
    QCOMPARE(dialog.cursor().shape(), Qt::BusyCursor);
    QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("Join"))->isEnabled());
    QVERIFY(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->isEnabled());
    // The dialog keeps handling its events all the while.
    QTest::qWait(200);
    QVERIFY(clock.elapsed() < 1000);
    QTRY_VERIFY_WITH_TIMEOUT(message(dialog).startsWith(QStringLiteral("The server 127.0.0.1 did not answer within 5 seconds.")), 9000);
    QVERIFY(clock.elapsed() >= 4500);
    QVERIFY(clock.elapsed() < 8000);
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(TestJoinClass)
#include "tst_joinclass.moc"
