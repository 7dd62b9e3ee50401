// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmsplash.h"

#include "app/keyascii.h"
#include "game/twips.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui/textcolour.h"
#include "ui/topwindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

Q_LOGGING_CATEGORY(splashLog, "quillery.splash", QtWarningMsg)

namespace {
QLabel* yellowLabel(const QString& text, double points, const QRect& geometry, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    label->setFont(Fonts::msSansSerif(points, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    setTextColour(label, QColor(0xff, 0xff, 0x00));
    // A click on a label is not a click on the picture.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}
}

frmSplash* frmSplash::showWindow(const QString& appDir)
{
    return TopWindow::showOne<frmSplash>([&] { return new frmSplash(appDir); });
}

frmSplash::frmSplash(const QString& appDir)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A tool window would not keep the program alive on its own; the About window must.
    setAttribute(Qt::WA_QuitOnClose);
    setFixedSize(Twips::size(4905, 6285));
    setPalette(QPalette(palette().color(QPalette::WindowText)));
    setAutoFillBackground(true);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(Twips::rect(0, 0, 4935, 6495));
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(loadPicture(appDir, QStringLiteral("splash.bmp")));
    Picture1->installEventFilter(this);

    Label2 = yellowLabel(QStringLiteral("Brindlemark Inc."), 8.25, Twips::rect(3000, 5880, 1695, 375), Picture1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = yellowLabel(QStringLiteral("Version 1.0"), 12, Twips::rect(3000, 5520, 1695, 255), Picture1);
    Label3->setObjectName(QStringLiteral("Label3"));

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // Only keys that give a character close the window; arrows, function keys and Shift do not.
    if (const std::optional<int> KeyAscii = keyAscii(*event)) {
        Form_KeyPress(*KeyAscii);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease
        && Picture1->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        Picture1_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmSplash::Form_KeyPress(int)
{
    close();
}

void frmSplash::Picture1_Click()
{
    close();
}
