// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's rows keep the design's fixed height in every language: the glyphs of each row,
// Korean and Chinese ones from the fallback font among them, stand whole inside their row.

#include "bookinfo/form3.h"
#include "game/language.h"
#include "game/twips.h"
#include "tests/testsupport.h"

#include <QLabel>
#include <QPainterPath>
#include <QStandardPaths>
#include <QTest>
#include <QTextLayout>

namespace {
// Where the row's ink lies in the viewer, as the label lays the text out: its first line from
// the top of the contents.
QRectF inkOf(const QLabel* row)
{
    QTextLayout layout(row->text(), row->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QPainterPath glyphs;
    glyphs.addText(QPointF(row->contentsRect().left(), row->contentsRect().top() + line.ascent()), row->font(), row->text());
    return glyphs.boundingRect().translated(row->pos());
}
}

class TestViewerRows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void rowsStandWhole_data();
    void rowsStandWhole();
};

void TestViewerRows::initTestCase()
{
    TestSupport::prepare();
    QStandardPaths::setTestModeEnabled(true);
}

void TestViewerRows::cleanup()
{
    Language::instance().choose(Language::english());
}

void TestViewerRows::rowsStandWhole_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("book");
    for (const Language::Offered& language : Language::offered())
        for (const char* book : {"Genesis", "1 Chronicles", "Revelations"})
            QTest::addRow("%s %s", qPrintable(language.code), book) << language.code << QString::fromLatin1(book);
}

void TestViewerRows::rowsStandWhole()
{
    QFETCH(QString, code);
    QFETCH(QString, book);
    Language::instance().choose(code);
    Form3 viewer(TestSupport::buildAppDir(), book);
    for (int i = 0; i < 12; ++i) {
        const auto* row = viewer.findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(i));
        QVERIFY(row);
        if (row->text().trimmed().isEmpty())
            continue;
        const QRectF ink = inkOf(row);
        // The design's place of the row; its own Latin descenders reach a pixel below it.
        const QRect designed = Twips::rect(240, 240 + 240 * i, 3255, 255);
        QVERIFY2(ink.top() >= designed.top() && ink.bottom() <= designed.bottom() + 2,
                 qPrintable(QStringLiteral("\"%1\": ink from %2 to %3 px, the row from %4 to %5")
                                .arg(row->text())
                                .arg(ink.top())
                                .arg(ink.bottom())
                                .arg(designed.top())
                                .arg(designed.bottom() + 1)));
    }
}

QTEST_MAIN(TestViewerRows)
#include "tst_viewerrows.moc"
