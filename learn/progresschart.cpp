// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/progresschart.h"

#include "game/sections.h"
#include "game/timetext.h"
#include "learn/gamefigures.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const QColor background(0x10, 0x10, 0x10);
const QColor gridColour(0x50, 0x50, 0x50);
const QColor textColour(0xe0, 0xe0, 0xe0);
const QColor gameColour(0x9a, 0xa6, 0xc0);
const QColor bestColour(0xff, 0xd0, 0x40);
constexpr qint64 dayMs = 24 * 3600 * 1000;
}

ProgressChart::ProgressChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("progressChart"));
    setAccessibleName(QStringLiteral("Times by date"));
    setFocusPolicy(Qt::StrongFocus);
    describe();
}

void ProgressChart::setGames(const QList<History::TimePoint>& wholeGames, const QList<float>& bestSoFar)
{
    games = wholeGames;
    bests = bestSoFar;
    // The finishes as numbers once, rather than at every paint.
    gameTimes.clear();
    gameTimes.reserve(games.size());
    for (const History::TimePoint& game : std::as_const(games))
        gameTimes.append(game.finished.toMSecsSinceEpoch());
    rescale();
}

void ProgressChart::setSection(int newSection, const QList<History::TimePoint>& sectionDrills)
{
    section = newSection;
    drills = sectionDrills;
    rescale();
}

void ProgressChart::rescale()
{
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    float top = 0;
    for (const QList<History::TimePoint>* series : {&games, &drills}) {
        for (const History::TimePoint& point : *series) {
            const qint64 at = point.finished.toMSecsSinceEpoch();
            first = std::min(first, at);
            last = std::max(last, at);
            top = std::max(top, point.seconds);
        }
    }
    if (first > last)
        first = last = 0;
    // Half a day of room on either side, so that the first and last dots stand clear.
    firstDay = first - dayMs / 2;
    lastDay = last + dayMs / 2;
    // A round step of 1, 2 or 5 times a power of ten, four to eight of them up the axis.
    const double raw = std::max(1.0, double(top) * 1.05) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    tickStep = 10 * power;
    for (double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw) {
            tickStep = m * power;
            break;
        }
    }
    topSeconds = std::ceil(std::max(1.0, double(top) * 1.05) / tickStep) * tickStep;

    points.clear();
    points.reserve(games.size() + drills.size());
    for (qsizetype n = 0; n < games.size(); ++n)
        points.append({gameTimes.at(n), games.at(n).seconds, false});
    for (const History::TimePoint& drill : std::as_const(drills))
        points.append({drill.finished.toMSecsSinceEpoch(), drill.seconds, true});
    std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.msecs < b.msecs; });
    current = -1;
    describe();
    update();
}

QString ProgressChart::textOf(const Point& point) const
{
    const QString date = QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(point.msecs).date(), QStringLiteral("d MMMM yyyy"));
    return point.drill ? QStringLiteral("Drill of %1, %2: %3").arg(Sections::name(section), date, timeText(point.seconds))
                       : QStringLiteral("Whole game, %1: %2").arg(date, timeText(point.seconds));
}

QString ProgressChart::pointText(QPointF place) const
{
    // Drills are drawn over the games, so at the same distance a drill is the one seen.
    constexpr double reach = 8;
    const QRectF area = plotArea();
    const Point* nearest = nullptr;
    double nearestDistance = reach;
    for (const Point& point : points) {
        const QPointF at = pointAt(area, point.msecs, point.seconds);
        const double distance = std::hypot(at.x() - place.x(), at.y() - place.y());
        if (distance < nearestDistance || (distance == nearestDistance && nearest && point.drill)) {
            nearest = &point;
            nearestDistance = distance;
        }
    }
    return nearest ? textOf(*nearest) : QString();
}

QString ProgressChart::currentText() const
{
    return current >= 0 ? textOf(points.at(current)) : QString();
}

void ProgressChart::setCurrent(qsizetype n)
{
    if (points.isEmpty())
        return;
    current = std::clamp<qsizetype>(n, 0, points.size() - 1);
    const Point& point = points.at(current);
    const QString text = textOf(point);
    // The description carries the chosen point first, for a screen reader.
    describe();
    setAccessibleDescription(text + QStringLiteral(". ") + accessibleDescription());
    QToolTip::showText(mapToGlobal(pointAt(plotArea(), point.msecs, point.seconds).toPoint()), text, this);
    update();
}

bool ProgressChart::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QString text = pointText(help->pos());
        if (text.isEmpty()) {
            QToolTip::hideText();
            e->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(e);
}

void ProgressChart::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Left: setCurrent(current < 0 ? points.size() - 1 : current - 1); break;
    case Qt::Key_Right: setCurrent(current < 0 ? 0 : current + 1); break;
    case Qt::Key_Home: setCurrent(0); break;
    case Qt::Key_End: setCurrent(points.size() - 1); break;
    default: QWidget::keyPressEvent(e); return;
    }
}

void ProgressChart::describe()
{
    QString text = games.isEmpty() ? QStringLiteral("No whole game stored yet.")
                                   : QStringLiteral("Whole games: %1; best %2.").arg(games.size()).arg(timeText(bests.last()));
    if (section >= 0)
        text += drills.isEmpty() ? QStringLiteral(" No drill of %1 yet.").arg(Sections::name(section))
                                 : QStringLiteral(" Drills of %1: %2; best %3.")
                                       .arg(Sections::name(section))
                                       .arg(drills.size())
                                       .arg(timeText(std::min_element(drills.begin(), drills.end(), [](const auto& a, const auto& b) {
                                                         return a.seconds < b.seconds;
                                                     })->seconds));
    setAccessibleDescription(text);
}

QRectF ProgressChart::plotArea() const
{
    const int line = fontMetrics().height();
    return QRectF(fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 14, line * 1.8,
                  width() - fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) - 28, height() - line * 3.6);
}

QPointF ProgressChart::pointOf(const QDateTime& finished, float seconds) const
{
    return pointAt(plotArea(), finished.toMSecsSinceEpoch(), seconds);
}

QPointF ProgressChart::pointAt(const QRectF& area, qint64 msecs, float seconds) const
{
    const double x = double(msecs - firstDay) / double(lastDay - firstDay);
    return {area.left() + x * area.width(), area.bottom() - double(seconds) / topSeconds * area.height()};
}

void ProgressChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = plotArea();
    const int line = fontMetrics().height();

    painter.setPen(textColour);
    if (games.isEmpty() && drills.isEmpty()) {
        painter.drawText(rect(), Qt::AlignCenter,
                         section < 0 ? QStringLiteral("Finish a game to see your times by date.")
                                     : QStringLiteral("No whole game yet, and no drill of %1: finish one to see your times by date.")
                                           .arg(Sections::name(section)));
        return;
    }

    // The levels of time, and the first, middle and last dates.
    for (double seconds = 0; seconds <= topSeconds + tickStep / 2; seconds += tickStep) {
        const double y = area.bottom() - area.height() * seconds / topSeconds;
        painter.setPen(gridColour);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(textColour);
        painter.drawText(QRectF(0, y - line / 2.0, area.left() - 6, line), Qt::AlignRight | Qt::AlignVCenter,
                         timeText(float(seconds)));
    }
    const QLocale c = QLocale::c();
    // A span of a day or so is one date, named once in the middle; a longer one names no date twice.
    const bool oneDay = lastDay - firstDay < 2 * dayMs;
    QDate named;
    for (int n = oneDay ? 1 : 0; n <= (oneDay ? 1 : 2); ++n) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(firstDay + (lastDay - firstDay) * n / 2);
        if (at.date() == named)
            continue;
        named = at.date();
        const Qt::Alignment align = n == 0 ? Qt::AlignLeft : n == 1 ? Qt::AlignHCenter : Qt::AlignRight;
        const double x = area.left() + area.width() * n / 2;
        const QRectF box = n == 0 ? QRectF(x, area.bottom() + 4, 200, line)
                         : n == 1 ? QRectF(x - 100, area.bottom() + 4, 200, line)
                                  : QRectF(x - 200, area.bottom() + 4, 200, line);
        painter.drawText(box, align | Qt::AlignTop, c.toString(at.date(), QStringLiteral("d MMM yyyy")));
    }

    // The legend above the plot.
    double legendX = area.left();
    const auto legend = [&](const QColor& colour, const QString& text) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(legendX + 5, line * 0.8), 4, 4);
        painter.setPen(textColour);
        painter.drawText(QPointF(legendX + 14, line * 0.8 + fontMetrics().ascent() / 2.5), text);
        legendX += 28 + fontMetrics().horizontalAdvance(text);
    };
    legend(gameColour, QStringLiteral("Whole games"));
    legend(bestColour, QStringLiteral("Best so far"));
    if (section >= 0)
        legend(Sections::colour(section), QStringLiteral("Drills of %1").arg(Sections::name(section)));

    painter.setClipRect(area.adjusted(-5, -5, 5, 5));
    // Thousands of games fall on far fewer pixels: each pixel's dot is drawn once, square and
    // without antialiasing, so that a long history paints as fast as a short one.
    QPolygon dots;
    QSet<quint32> taken;
    dots.reserve(std::min<qsizetype>(games.size(), 4096));
    QPolygonF best;
    for (qsizetype n = 0; n < games.size(); ++n) {
        const QPoint at = pointAt(area, gameTimes.at(n), games.at(n).seconds).toPoint();
        const quint32 key = quint32(at.x() & 0xffff) << 16 | quint32(at.y() & 0xffff);
        if (!taken.contains(key)) {
            taken.insert(key);
            dots.append(at);
        }
        // A step at each new best; the line holds level until the next.
        if (n == 0 || bests.at(n) < bests.at(n - 1)) {
            const QPointF bestAt = pointAt(area, gameTimes.at(n), bests.at(n));
            if (!best.isEmpty())
                best.append(QPointF(bestAt.x(), best.last().y()));
            best.append(bestAt);
        }
    }
    if (!best.isEmpty())
        best.append(QPointF(pointAt(area, gameTimes.last(), bests.last()).x(), best.last().y()));
    // The line first, so that a game that set a new best still shows as a dot on it.
    painter.setPen(QPen(bestColour, 2));
    painter.drawPolyline(best);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(gameColour, 6, Qt::SolidLine, Qt::SquareCap));
    painter.drawPoints(dots);
    painter.setRenderHint(QPainter::Antialiasing);

    if (section >= 0) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Sections::colour(section));
        for (const History::TimePoint& drill : std::as_const(drills))
            painter.drawEllipse(pointAt(area, drill.finished.toMSecsSinceEpoch(), drill.seconds), 4.5, 4.5);
    }
    if (hasFocus() && current >= 0) {
        const Point& point = points.at(current);
        painter.setPen(QPen(Qt::white, 1.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(pointAt(area, point.msecs, point.seconds), 8, 8);
    }
}
