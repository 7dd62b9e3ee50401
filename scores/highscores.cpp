// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/highscores.h"

#include "game/timetext.h"
#include "game/twips.h"
#include "store/dao.h"
#include "scores/form2.h"
#include "store/scoretable.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui/plaintooltip.h"
#include "ui/textcolour.h"
#include "ui/topwindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {
QLabel* rowLabel(double left, int row, double width, QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(Twips::rect(left, 240 + 240 * row, width, 255));
    // Names and scores come from the player and the file: never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(Fonts::msSansSerif(8.25, true));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColour(label, QColor(0xff, 0xff, 0x00));
    return label;
}

// A name too long for its label ends in an ellipsis rather than mid-letter; the tool tip
// keeps it whole.
void showName(QLabel* label, const QString& name)
{
    const QString shown = label->fontMetrics().elidedText(name, Qt::ElideRight, label->width());
    label->setText(shown);
    if (shown != name)
        label->setToolTip(plainToolTip(name));
}
}

void HighScores::showWindow(const QString& appDir, Bible bible)
{
    TopWindow::showOne<HighScores>([&] {
        // Everything, the name dialog included, happens before the window appears.
        auto* window = new HighScores(appDir, bible);
        Database db = DBEngine::OpenDatabase(scoreFile(appDir));
        window->Form_Load(db);
        return window;
    });
}

void HighScores::showFinished(const QString& appDir, Bible bible, float seconds, PlayerNames& names)
{
    // A window still open from a look at the scores lists no finished game.
    closeWindow();
    TopWindow::showOne<HighScores>([&] {
        auto* window = new HighScores(appDir, bible);
        Database db = DBEngine::OpenDatabase(scoreFile(appDir));
        window->rank(db, seconds, names);
        window->Form_Load(db);
        return window;
    });
}

void HighScores::closeWindow()
{
    if (QWidget* window = TopWindow::oneOf(staticMetaObject))
        window->close();
}

HighScores::HighScores(const QString& appDir_, Bible bible_)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), appDir(appDir_), bible(bible_)
{
    setObjectName(QStringLiteral("HighScores"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A tool window would not keep the program alive on its own; this one must.
    setAttribute(Qt::WA_QuitOnClose);
    setFixedSize(Twips::size(4545, 5280));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::black, Qt::black));
    TopWindow::refuseMinimize(this);
    TopWindow::closeOnEscape(this);
    // The whole of a long name is in a tool tip, also while the board has the focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Twips::rect(0, 0, 4575, 5295));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(loadPicture(appDir, QStringLiteral("sculpture.bmp")));

    for (int r = 0; r < listedRows; ++r) {
        Label1.append(rowLabel(360, r, 1935, Picture1, QStringLiteral("Label1(%1)").arg(r)));
        Label2.append(rowLabel(3240, r, 1095, Picture1, QStringLiteral("Label2(%1)").arg(r)));
    }

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    retranslate();
}

void HighScores::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void HighScores::retranslate()
{
    //: The window's title after a finished game; %1 is its time, as the clock shows it.
    const QString title = finishedTime.isEmpty() ? tr("High Scores") : tr("You completed the game in %1").arg(finishedTime);
    // Each order has a table of its own; the design's title stands for the 66 alone.
    const QString order = bible == Bible::Catholic   ? tr("Catholic")
                          : bible == Bible::Orthodox ? tr("Orthodox")
                          : bible == Bible::Luther   ? tr("Luther")
                                                     : QString();
    //: The title of the high scores of an order other than the Protestant 66, such as "High Scores (Catholic)", short enough for its title bar.
    setWindowTitle(order.isEmpty() ? title : tr("%1 (%2)").arg(title, order));
    for (qsizetype r = 0; r < rows.size(); ++r)
        Label1[r]->setAccessibleName(tr("Place %1: %2, %3").arg(r + 1).arg(rows[r].name, rows[r].score));
}

void HighScores::rank(Database& db, float seconds, PlayerNames& names)
{
    const QString newScore = timeText(seconds);
    finishedTime = newScore;
    retranslate();
    Recordset ranked = openScoreTable(db, bible);
    if (ranked.RecordCount() > 0) {
        ranked.MoveLast();
        ranked.MoveFirst();
    }
    // A tie never displaces a score that is already in the table.
    if (countScoresAtOrBelow(ranked, newScore) < listedRows) {
        Form2 nameEntry(this, appDir, names);
        nameEntry.exec();
        names.lastConfirmed = nameEntry.enteredName();
        storeScore(ranked, names.lastConfirmed, newScore);
    }
}

void HighScores::Form_Load(Database& db)
{
    Recordset listed = openScoreTable(db, bible);
    if (listed.RecordCount() > 0) {
        listed.MoveLast();
        listed.MoveFirst();
    }
    rows = listScores(listed);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        showName(Label1[r], rows[r].name);
        Label2[r]->setText(rows[r].score);
    }
    retranslate();
}
