// SPDX-License-Identifier: GPL-3.0-or-later
// The name dialog keeps the design's fixed size in every language: its label and its button
// show their whole text, measured in the font each widget paints with.

#include "game/language.h"
#include "scores/form2.h"
#include "tests/testsupport.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

class TestNameDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void textsFitTheDesignedSize_data();
    void textsFitTheDesignedSize();
};

void TestNameDialog::initTestCase()
{
    TestSupport::prepare();
    QStandardPaths::setTestModeEnabled(true);
}

void TestNameDialog::cleanup()
{
    Language::instance().choose(Language::english());
}

void TestNameDialog::textsFitTheDesignedSize_data()
{
    QTest::addColumn<QString>("code");
    for (const Language::Offered& language : Language::offered())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

void TestNameDialog::textsFitTheDesignedSize()
{
    QFETCH(QString, code);
    Language::instance().choose(code);
    Form2 dialog(nullptr, TestSupport::buildAppDir(), {});
    const auto* label = dialog.findChild<QLabel*>(QStringLiteral("Label1"));
    const auto* button = dialog.findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(label && button);

    const int labelText = label->fontMetrics().horizontalAdvance(label->text());
    QVERIFY2(labelText <= label->contentsRect().width(),
             qPrintable(QStringLiteral("\"%1\" is %2 px, the label %3 px").arg(label->text()).arg(labelText).arg(label->contentsRect().width())));

    // The room the style leaves inside the button's frame and margins.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int buttonText = button->fontMetrics().horizontalAdvance(button->text());
    QVERIFY2(buttonText <= contents.width(),
             qPrintable(QStringLiteral("\"%1\" is %2 px, the button's room %3 px").arg(button->text()).arg(buttonText).arg(contents.width())));
}

QTEST_MAIN(TestNameDialog)
#include "tst_namedialog.moc"
