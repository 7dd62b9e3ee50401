// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/books.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QTimer>

// A book button in graphical style: its marble picture under a centred caption, with the
// bevel of a push button. It keeps its position in single-precision twips, as the design does.
class BookButton : public QAbstractButton {
    Q_OBJECT

public:
    BookButton(const QString& caption, QWidget* parent);

    void setPicture(const QPixmap& picture);
    // The caption shown and the name a screen reader reads.
    void setCaption(const QString& caption);

    Books::Place place() const { return placeTwips; }
    // Moves the button in one operation; its size in twips never changes.
    void setPlace(Books::Place place);
    // Scales the button's place, size and caption; its place in twips stays.
    void setZoom(double scale);
    // Red for a moment, where it stands: a wrong click shown.
    void flashWrong();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture;
    QTimer wrongFlash;
    Books::Place placeTwips;
    double zoom = 1.0;
};
