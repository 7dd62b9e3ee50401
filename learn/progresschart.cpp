// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/progresschart.h"
#include "ui/sectioncolour.h"

#include "game/sections.h"
#include "learn/chartstyle.h"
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
constexpr qint64 dayMs = 24 * 3600 * 1000;
}

ProgressChart::ProgressChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("progressChart"));
    setAccessibleName(tr("Times by date"));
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
    tickStep = ChartStyle::niceStep(std::max(1.0, double(top) * 1.05));
    topSeconds = std::ceil(std::max(1.0, double(top) * 1.05) / tickStep) * tickStep;

    points.clear();
    points.reserve(games.size() + drills.size());
    for (qsizetype n = 0; n < games.size(); ++n)
        points.append({gameTimes.at(n), games.at(n).finished.date(), games.at(n).seconds, false});
    for (const History::TimePoint& drill : std::as_const(drills))
        points.append({drill.finished.toMSecsSinceEpoch(), drill.finished.date(), drill.seconds, true});
    std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.msecs < b.msecs; });
    current = -1;
    describe();
    update();
}

QString ProgressChart::textOf(const Point& point) const
{
    const QString date = History::dateText(point.date, locale());
    const QString time = GameFigures::secondsText(point.seconds, locale());
    return point.drill ? tr("Drill of %1, %2: %3").arg(Sections::name(section), date, time)
                       : tr("Whole game, %1: %2").arg(date, time);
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

void ProgressChart::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("Times by date"));
        describe();
    }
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
    const QLocale numbers = locale();
    QString text = games.isEmpty() ? tr("No whole game stored yet.")
                                   : tr("Whole games: %1; best %2.")
                                         .arg(numbers.toString(games.size()), GameFigures::secondsText(bests.last(), numbers));
    if (section >= 0) {
        const auto fastest = std::min_element(drills.begin(), drills.end(), [](const auto& a, const auto& b) {
            return a.seconds < b.seconds;
        });
        text += drills.isEmpty() ? tr(" No drill of %1 yet.").arg(Sections::name(section))
                                 : tr(" Drills of %1: %2; best %3.")
                                       .arg(Sections::name(section), numbers.toString(drills.size()),
                                            GameFigures::secondsText(fastest->seconds, numbers));
    }
    setAccessibleDescription(text);
}

QString ProgressChart::tickText(double seconds) const
{
    return GameFigures::secondsText(float(seconds), locale(), tickStep < 1 ? 1 : 0);
}

QRectF ProgressChart::plotArea() const
{
    const int line = fontMetrics().height();
    int labels = 0;
    for (double seconds = 0; seconds <= topSeconds + tickStep / 2; seconds += tickStep)
        labels = std::max(labels, fontMetrics().horizontalAdvance(tickText(seconds)));
    return QRectF(labels + 14, line * 1.8, width() - labels - 28, height() - line * 3.6);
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

QList<ProgressChart::Point> ProgressChart::labelledPoints() const
{
    if (points.isEmpty())
        return {};
    const Point& first = points.first();
    const Point& last = points.last();
    if (first.date == last.date)
        return {first};
    // Of the points between, the one nearest the middle of the span whose date is named by neither end.
    const qint64 middle = first.msecs + (last.msecs - first.msecs) / 2;
    const Point* between = nullptr;
    for (const Point& point : points) {
        if (point.date != first.date && point.date != last.date
            && (!between || std::abs(point.msecs - middle) < std::abs(between->msecs - middle)))
            between = &point;
    }
    return between ? QList<Point>{first, *between, last} : QList<Point>{first, last};
}

QList<QDate> ProgressChart::labelledDates() const
{
    QList<QDate> dates;
    for (const Point& point : labelledPoints())
        dates.append(point.date);
    return dates;
}

void ProgressChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ChartStyle::Colours colours = ChartStyle::of(palette());
    painter.fillRect(rect(), colours.background);
    painter.setRenderHint(QPainter::Antialiasing);
    if (games.isEmpty() && drills.isEmpty()) {
        painter.setPen(colours.text);
        painter.drawText(rect(), Qt::AlignCenter,
                         section < 0 ? tr("Finish a game to see your times by date.")
                                     : tr("No whole game yet, and no drill of %1: finish one to see your times by date.")
                                           .arg(Sections::name(section)));
        return;
    }
    const QRectF area = plotArea();
    drawLevels(painter, colours, area);
    drawDates(painter, colours, area);
    drawLegend(painter, colours, area);
    painter.setClipRect(area.adjusted(-5, -5, 5, 5));
    drawGames(painter, colours, area);
    drawDrills(painter, colours, area);
    if (hasFocus() && current >= 0) {
        const Point& point = points.at(current);
        painter.setPen(QPen(colours.focus, 1.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(pointAt(area, point.msecs, point.seconds), 8, 8);
    }
}

void ProgressChart::drawLevels(QPainter& painter, const ChartStyle::Colours& colours, const QRectF& area) const
{
    const int line = fontMetrics().height();
    for (double seconds = 0; seconds <= topSeconds + tickStep / 2; seconds += tickStep) {
        const double y = area.bottom() - area.height() * seconds / topSeconds;
        painter.setPen(colours.grid);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(colours.text);
        painter.drawText(QRectF(0, y - line / 2.0, area.left() - 6, line), Qt::AlignRight | Qt::AlignVCenter, tickText(seconds));
    }
}

void ProgressChart::drawDates(QPainter& painter, const ChartStyle::Colours& colours, const QRectF& area) const
{
    // Each date under its own point, kept inside the chart; a date that would run into the one
    // before it is left out.
    painter.setPen(colours.text);
    const int line = fontMetrics().height();
    double taken = -1;
    for (const Point& point : labelledPoints()) {
        const QString text = locale().toString(point.date, tr("d MMM yyyy"));
        const double textWidth = fontMetrics().horizontalAdvance(text) + 4;
        const double x = std::clamp(pointAt(area, point.msecs, 0).x() - textWidth / 2, 0.0, std::max(0.0, width() - textWidth));
        if (x < taken)
            continue;
        painter.drawText(QRectF(x, area.bottom() + 4, textWidth, line), Qt::AlignHCenter | Qt::AlignTop, text);
        taken = x + textWidth + 8;
    }
}

void ProgressChart::drawLegend(QPainter& painter, const ChartStyle::Colours& colours, const QRectF& area) const
{
    const int line = fontMetrics().height();
    double legendX = area.left();
    const auto legend = [&](const QColor& colour, const QString& text) {
        painter.setPen(ChartStyle::needsEdge(colour, colours) ? QPen(colours.edge, 1) : QPen(Qt::NoPen));
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(legendX + 5, line * 0.8), 4, 4);
        painter.setPen(colours.text);
        painter.drawText(QPointF(legendX + 14, line * 0.8 + fontMetrics().ascent() / 2.5), text);
        legendX += 28 + fontMetrics().horizontalAdvance(text);
    };
    legend(colours.games, tr("Whole games"));
    legend(colours.best, tr("Best so far"));
    if (section >= 0)
        legend(Sections::colour(section), tr("Drills of %1").arg(Sections::name(section)));
}

void ProgressChart::drawGames(QPainter& painter, const ChartStyle::Colours& colours, const QRectF& area) const
{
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
    painter.setPen(QPen(colours.best, 2));
    painter.drawPolyline(best);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colours.games, 6, Qt::SolidLine, Qt::SquareCap));
    painter.drawPoints(dots);
    painter.setRenderHint(QPainter::Antialiasing);
}

void ProgressChart::drawDrills(QPainter& painter, const ChartStyle::Colours& colours, const QRectF& area) const
{
    if (section < 0)
        return;
    painter.setPen(QPen(ChartStyle::needsEdge(Sections::colour(section), colours) ? colours.edge : colours.outline, 1));
    painter.setBrush(Sections::colour(section));
    for (const History::TimePoint& drill : std::as_const(drills))
        painter.drawEllipse(pointAt(area, drill.finished.toMSecsSinceEpoch(), drill.seconds), 4.5, 4.5);
}
