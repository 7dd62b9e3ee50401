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
    // A board of calls shows where books stand without their names: the marble alone.
    void setCaptionHidden(bool hidden);
    bool captionHidden() const { return hiddenCaption; }
    // The caption for a moment, hidden or not: in red for a wrong answer, framed as found for a
    // right one.
    void showAnswer(bool right);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintDesign(QPainter& painter);
    void paintHighContrast(QPainter& painter);
    // The caption as it is painted now: none while hidden, unless an answer shows it.
    QString shownCaption() const;
    // The pen of the caption: red while a wrong answer shows it.
    QColor captionColour(const QColor& usual) const;
    // A pixel width of the design scaled with the zoom, never below one pixel.
    int scaled(int pixels) const;

    QPixmap picture;
    QTimer wrongFlash;
    QTimer answerShown;
    Books::Place placeTwips;
    double zoom = 1.0;
    bool contrast = false;
    bool hiddenCaption = false;
    bool answerRight = false;
    QColor edge;
};
