// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/form2.h"

#include "game/twips.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui/textcolour.h"
#include "ui/topwindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {
// The classic desktop colour, behind the yellow name.
const QColor desktopColour(0x00, 0x80, 0x80);
}

Form2::Form2(QWidget* owner, const QString& appDir, const PlayerNames& names_)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), names(names_), entered(names_.lastConfirmed), background(loadPicture(appDir, QStringLiteral("greymarble.bmp")))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(Twips::size(2610, 1575));
    setFont(Fonts::msSansSerif(8.25, false));
    TopWindow::refuseMinimize(this);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips::rect(240, 120, 2175, 255));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFont(Fonts::msSansSerif(8.25, true));
    // The caption stands on the grey marble, which no theme changes: a dark theme's light text
    // gives way to the classic black there.
    setTextColour(Label1, readableOn(background, Label1->palette().color(QPalette::WindowText), Qt::black));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(Twips::rect(240, 480, 2175, 285));
    Text1->setFont(Fonts::msSansSerif(8.25, true));
    Text1->setMaxLength(std::numeric_limits<int>::max());
    Text1->setText(names.current);
    Text1->selectAll();
    QPalette textPalette = Text1->palette();
    textPalette.setColor(QPalette::Base, desktopColour);
    textPalette.setColor(QPalette::Text, QColor(0xff, 0xff, 0x00));
    Text1->setPalette(textPalette);

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips::rect(840, 1080, 855, 255));
    // Enter and Escape must not answer for the player.
    Command1->setAutoDefault(false);
    Command1->setDefault(false);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);

    setTabOrder(Text1, Command1);
    retranslate();
    Text1->setFocus();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void Form2::keyPressEvent(QKeyEvent* event)
{
    // Without a cancel button Escape does nothing; the close box is the way out.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, background);
}

void Form2::closeEvent(QCloseEvent* event)
{
    // Among several players the close box answers for the one who is playing, never for an
    // earlier name; with one player it keeps the name last confirmed, as designed.
    if (result() != QDialog::Accepted && !names.current.isEmpty())
        entered = names.current;
    QDialog::closeEvent(event);
}

void Form2::Command1_Click()
{
    entered = Text1->text();
    accept();
}

void Form2::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void Form2::retranslate()
{
    setWindowTitle(tr("Good score!"));
    Label1->setText(tr("Enter your name:"));
    Text1->setAccessibleName(tr("Your name"));
    Command1->setText(tr("Ok"));
}
