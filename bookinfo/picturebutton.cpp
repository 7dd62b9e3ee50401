// SPDX-License-Identifier: GPL-3.0-or-later
#include "bookinfo/picturebutton.h"

#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(const QPixmap& picture_, const QPixmap& pressedPicture_, QWidget* parent)
    : QAbstractButton(parent), picture(picture_), pressedPicture(pressedPicture_)
{
    setFocusPolicy(Qt::NoFocus);
}

QSize PictureButton::sizeHint() const
{
    return picture.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    const bool showPressed = isDown() && !pressedPicture.isNull();
    const QPixmap& shown = showPressed ? pressedPicture : picture;
    const QSize shownSize = shown.deviceIndependentSize().toSize();
    QPoint topLeft((width() - shownSize.width()) / 2, (height() - shownSize.height()) / 2);
    if (isDown() && pressedPicture.isNull())
        topLeft += QPoint(1, 1);
    QPainter painter(this);
    painter.drawPixmap(topLeft, shown);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    // Every button reports its own press, as the handlers take any mouse button.
    setDown(true);
    event->accept();
    emit mouseDown();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event)
{
    // The picture looks pressed only while the pointer is over the button; the press itself
    // lasts until the mouse button comes up.
    if (event->buttons() != Qt::NoButton)
        setDown(rect().contains(event->position().toPoint()));
    event->accept();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    setDown(false);
    event->accept();
    emit mouseUp();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A quick second press is a press like any other.
    mousePressEvent(event);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    // No click action, so no key presses the button either.
    QWidget::keyPressEvent(event);
}

void PictureButton::keyReleaseEvent(QKeyEvent* event)
{
    QWidget::keyReleaseEvent(event);
}
