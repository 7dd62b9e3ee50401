// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learn/chartstyle.h"
#include "learn/gamefigures.h"

#include <QWidget>

class QPainter;

// The chart of one game: a bar for each book played (all of them in a whole game) in the order
// of the game's Bible, as high as the seconds it took to find, in its section's colour, with a mark above it
// for each wrong click made while it was due, and the section names along the axis. A bar is chosen by pointer or by the
// arrow keys; a click, Enter or Space opens its book.
class ReviewChart : public QWidget {
    Q_OBJECT
public:
    // The figures of a game of the catalogue's books.
    ReviewChart(const GameFigures::Figures& figures, const Catalogue& catalogue, QWidget* parent = nullptr);

    // The bar's rectangle, and the book under a point (-1 for none); for the tooltip and tests.
    QRectF barRect(int book) const;
    int bookAt(QPointF point) const;
    // "Obadiah: 4.2 s; wrong clicks: Jonah, Micah"
    QString barText(int book) const;
    // The name written under a bar at the chart's width; empty where no name fits.
    QString nameUnderBar(int book) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentChanged(int book);
    void bookActivated(int book);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF plotArea() const;
    // The width of one book's slot, and where a book's slot begins: only the books played have one.
    double pitch() const;
    double slotLeft(int book) const;
    // Whether every book played has room for its name under its bar.

    double axisTop() const;
    QString tickText(double seconds) const;
    void drawGrid(QPainter& p, const ChartStyle::Colours& colours) const;
    void drawBars(QPainter& p, const ChartStyle::Colours& colours) const;
    void drawNames(QPainter& p, const ChartStyle::Colours& colours) const;
    void setCurrent(int book);

    GameFigures::Figures figures;
    const Catalogue& catalogue;
    double scaleSeconds = 1; // the seconds at the top of the plot area
    double tickStep = 1;
    int current = 0;
    int widestName = 0; // of the books played, in pixels
    int widestCaption = 0;
    int axisLabelWidth = 0;
};
