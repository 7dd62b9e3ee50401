// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/books.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QTimer>

class QPainter;

// A book button in graphical style: its marble picture under a centred caption, with the
// bevel of a push button. It keeps its position in single-precision twips, as the design does.
class BookButton : public QAbstractButton {
    Q_OBJECT

public:
    BookButton(const QString& caption, QWidget* parent);

    void setPicture(const QPixmap& picture);
    // The caption shown; the board gives the name a screen reader reads.
    void setCaption(const QString& caption);
    // Black with a white caption and a wide edge in the section's colour, or the marble.
    void setHighContrast(bool on, const QColor& sectionColour = {});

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
    void paintDesign(QPainter& painter);
    void paintHighContrast(QPainter& painter);
    // A pixel width of the design scaled with the zoom, never below one pixel.
    int scaled(int pixels) const;

    QPixmap picture;
    QTimer wrongFlash;
    Books::Place placeTwips;
    double zoom = 1.0;
    bool contrast = false;
    QColor edge;
};
