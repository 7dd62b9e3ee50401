// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A push button in graphical style: it shows its picture centred, cut to the button's size,
// and its pressed picture while a mouse button holds it down. Any mouse button presses it;
// it has no click action and takes no keys.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(const QPixmap& picture, const QPixmap& pressedPicture, QWidget* parent);

    QSize sizeHint() const override;

signals:
    void mouseDown();
    void mouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPixmap picture;
    QPixmap pressedPicture; // null: the picture moves one pixel down and right instead
};
