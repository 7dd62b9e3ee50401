// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learn/history.h"

#include <QWidget>

// Times by date: every whole game as a dot with the best so far as a line, and the drills of
// one section in its colour.
class ProgressChart : public QWidget {
    Q_OBJECT
public:
    explicit ProgressChart(QWidget* parent = nullptr);

    void setGames(const QList<History::TimePoint>& wholeGames);
    // The section whose drills are drawn, -1 for none.
    void setSection(int section, const QList<History::TimePoint>& drills);

    // Where a finish at a time of so many seconds is drawn; for the tests.
    QPointF pointOf(const QDateTime& finished, float seconds) const;
    // The best time so far at each whole game, oldest first.
    const QList<float>& bestSoFar() const { return bests; }

    QSize sizeHint() const override { return {760, 300}; }
    QSize minimumSizeHint() const override { return {420, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF plotArea() const;
    QPointF pointAt(const QRectF& area, qint64 msecs, float seconds) const;
    void rescale();
    void describe();

    QList<History::TimePoint> games;
    QList<qint64> gameTimes;  // msecs since the epoch
    QList<float> bests;
    int section = -1;
    QList<History::TimePoint> drills;
    qint64 firstDay = 0;  // msecs since the epoch at the left and right edges
    qint64 lastDay = 1;
    double topSeconds = 1;
    double tickStep = 1;
};
