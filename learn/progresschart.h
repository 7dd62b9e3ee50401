// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learn/chartstyle.h"
#include "store/history.h"

#include <QDate>
#include <QWidget>

class QPainter;

// Times by date: every whole game as a dot with the best so far as a line, and the drills of
// one section in its colour. A point's date and time show in a tool tip under the pointer; with
// the focus, the arrow keys walk the points in date order.
class ProgressChart : public QWidget {
    Q_OBJECT
public:
    explicit ProgressChart(QWidget* parent = nullptr);

    // The whole games in date order and the best time up to each of them.
    void setGames(const QList<History::TimePoint>& wholeGames, const QList<float>& bestSoFar);
    // The section whose drills are drawn, -1 for none.
    void setSection(int section, const QList<History::TimePoint>& drills);

    // Where a finish at a time of so many seconds is drawn; for the tests.
    QPointF pointOf(const QDateTime& finished, float seconds) const;
    // The best time so far at each whole game, oldest first.
    const QList<float>& bestSoFar() const { return bests; }
    // "Drill of Law, 20 December 2026: 4.5 s" for the point nearest to a place, within a few
    // pixels, or an empty text.
    QString pointText(QPointF place) const;
    // The text of the point the keys have chosen, or an empty text.
    QString currentText() const;
    // The dates named under the axis, each a date on which a shown game or drill was played.
    QList<QDate> labelledDates() const;

    QSize sizeHint() const override { return {760, 300}; }
    QSize minimumSizeHint() const override { return {420, 200}; }

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Point {
        qint64 msecs;
        QDate date; // as stored with the finish, in the time zone it was played in
        float seconds;
        bool drill;
    };
    QRectF plotArea() const;
    QPointF pointAt(const QRectF& area, qint64 msecs, float seconds) const;
    QString tickText(double seconds) const;
    // The points whose dates are named: the first, the last and one near the middle, each of
    // another date.
    QList<Point> labelledPoints() const;
    void rescale();
    void describe();
    void drawLevels(QPainter& painter, const ChartStyle::Colours& colours, const QRectF& area) const;
    void drawDates(QPainter& painter, const ChartStyle::Colours& colours, const QRectF& area) const;
    void drawLegend(QPainter& painter, const ChartStyle::Colours& colours, const QRectF& area) const;
    void drawGames(QPainter& painter, const ChartStyle::Colours& colours, const QRectF& area) const;
    void drawDrills(QPainter& painter, const ChartStyle::Colours& colours, const QRectF& area) const;
    QString textOf(const Point& point) const;
    void setCurrent(qsizetype n);

    QList<History::TimePoint> games;
    QList<qint64> gameTimes; // msecs since the epoch
    QList<float> bests;
    int section = -1;
    QList<History::TimePoint> drills;
    qint64 firstDay = 0; // msecs since the epoch at the left and right edges
    qint64 lastDay = 1;
    double topSeconds = 1;
    double tickStep = 1;
    QList<Point> points;    // whole games and drills in date order, for the keys
    qsizetype current = -1; // in points; -1 before a key chose one
};
