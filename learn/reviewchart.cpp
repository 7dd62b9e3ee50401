// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/reviewchart.h"
#include "ui/sectioncolour.h"

#include "game/sections.h"
#include "learn/chartstyle.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {
constexpr double markSize = 7;   // a wrong-click mark's diameter, and its pitch
constexpr double widestBar = 48; // a short drill's few bars stay bars
}

ReviewChart::ReviewChart(const GameFigures::Figures& figures_, const Catalogue& catalogue_, QWidget* parent)
    : QWidget(parent), figures(figures_), catalogue(catalogue_), current(figures_.range.first)
{
    setObjectName(QStringLiteral("chart"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAccessibleName(tr("Chart of the game"));
    setAccessibleDescription(GameFigures::chartSummary(figures, locale()));
    const float longest = *std::max_element(figures.bookSeconds.begin(), figures.bookSeconds.end());
    tickStep = ChartStyle::niceStep(std::max(1.0, double(longest)));
    scaleSeconds = std::ceil(std::max(1.0, double(longest)) / tickStep) * tickStep;
    for (double s = 0; s <= scaleSeconds + 1e-6; s += tickStep)
        axisLabelWidth = std::max(axisLabelWidth, fontMetrics().horizontalAdvance(tickText(s)));
    for (int book = figures.range.first; book <= figures.range.last; ++book) {
        widestName = std::max(widestName, fontMetrics().horizontalAdvance(catalogue.fullName(book)));
        widestCaption = std::max(widestCaption, fontMetrics().horizontalAdvance(catalogue.caption(book)));
    }
}

QSize ReviewChart::sizeHint() const
{
    return {960, 320};
}

QSize ReviewChart::minimumSizeHint() const
{
    // Room for the section names in their two rows.
    return {760, 240};
}

double ReviewChart::axisTop() const
{
    // Marks stand above the tallest bar, so the plot leaves them room.
    int most = 0;
    for (const QList<int>& wrong : figures.wrongWhileDue)
        most = std::max(most, int(wrong.size()));
    return 10 + markSize * std::min(most, 6);
}

QString ReviewChart::tickText(double seconds) const
{
    return GameFigures::secondsText(float(seconds), locale(), tickStep < 1 ? 1 : 0);
}

QRectF ReviewChart::plotArea() const
{
    const double left = axisLabelWidth + 12;
    const double bottom = 2.6 * fontMetrics().height() + 10;
    const double top = axisTop();
    return QRectF(left, top, std::max(1.0, width() - left - 10), std::max(1.0, height() - top - bottom));
}

double ReviewChart::pitch() const
{
    return plotArea().width() / figures.range.size();
}

QString ReviewChart::nameUnderBar(int book) const
{
    // The full names where they all fit, else the board's shorter captions (German full names
    // are long), else none.
    if (widestName + 6 <= pitch())
        return catalogue.fullName(book);
    if (widestCaption + 6 <= pitch())
        return catalogue.caption(book);
    return {};
}

double ReviewChart::slotLeft(int book) const
{
    return plotArea().left() + pitch() * (book - figures.range.first);
}

QRectF ReviewChart::barRect(int book) const
{
    if (!figures.range.contains(book))
        return {};
    const QRectF plot = plotArea();
    const double h = plot.height() * std::clamp(double(figures.bookSeconds[book]) / scaleSeconds, 0.0, 1.0);
    const double w = std::min(pitch() * 0.76, widestBar);
    return QRectF(slotLeft(book) + (pitch() - w) / 2, plot.bottom() - h, w, h);
}

int ReviewChart::bookAt(QPointF point) const
{
    const QRectF plot = plotArea();
    if (point.x() < plot.left() || point.x() >= plot.right() || point.y() > plot.bottom() + 6 || point.y() < 0)
        return -1;
    return figures.range.first + std::clamp(int((point.x() - plot.left()) / pitch()), 0, figures.range.size() - 1);
}

QString ReviewChart::barText(int book) const
{
    const QString name = catalogue.fullName(book);
    const QString seconds = GameFigures::secondsText(figures.bookSeconds[book], locale());
    const QList<int>& wrong = figures.wrongWhileDue[book];
    //: %1 is a book, %2 the seconds it took to find.
    if (wrong.isEmpty())
        return tr("%1: %2").arg(name, seconds);
    QStringList names;
    for (int clicked : wrong)
        names.append(catalogue.fullName(clicked));
    //: %1 is a book, %2 the seconds it took to find, %3 the books clicked wrongly while it was due.
    return tr("%1: %2; wrong clicks: %3").arg(name, seconds, locale().createSeparatedList(names));
}

void ReviewChart::setCurrent(int book)
{
    if (book == current)
        return;
    update(barRect(current).adjusted(-3, -3 - markSize * 6, 3, 3).toAlignedRect());
    current = book;
    update(barRect(current).adjusted(-3, -3 - markSize * 6, 3, 3).toAlignedRect());
    emit currentChanged(book);
}

bool ReviewChart::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const int book = bookAt(help->pos());
        if (book < 0) {
            QToolTip::hideText();
            e->ignore();
        } else {
            QToolTip::showText(help->globalPos(), barText(book), this);
        }
        return true;
    }
    return QWidget::event(e);
}

void ReviewChart::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Left: setCurrent(std::max(figures.range.first, current - 1)); break;
    case Qt::Key_Right: setCurrent(std::min(figures.range.last, current + 1)); break;
    case Qt::Key_Home: setCurrent(figures.range.first); break;
    case Qt::Key_End: setCurrent(figures.range.last); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: emit bookActivated(current); break;
    default: QWidget::keyPressEvent(e); return;
    }
}

void ReviewChart::mousePressEvent(QMouseEvent* e)
{
    const int book = bookAt(e->position());
    if (e->button() != Qt::LeftButton || book < 0) {
        QWidget::mousePressEvent(e);
        return;
    }
    setCurrent(book);
    emit bookActivated(book);
}

void ReviewChart::paintEvent(QPaintEvent*)
{
    // Bars, bands and grid lines are upright and filled whole pixels; only the round marks of
    // the wrong clicks are drawn smooth, which keeps the paint of a full-screen chart cheap.
    QPainter p(this);
    const ChartStyle::Colours colours = ChartStyle::of(palette());
    p.fillRect(rect(), colours.background);
    drawGrid(p, colours);
    drawBars(p, colours);
    drawNames(p, colours);
}

void ReviewChart::drawGrid(QPainter& p, const ChartStyle::Colours& colours) const
{
    // Grid lines and their seconds on the left.
    const QRectF plot = plotArea();
    const QFontMetrics metrics = fontMetrics();
    for (double s = 0; s <= scaleSeconds + 1e-6; s += tickStep) {
        const double y = plot.bottom() - plot.height() * s / scaleSeconds;
        p.setPen(QPen(colours.grid, 1));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(colours.text);
        p.drawText(QRectF(0, y - metrics.height() / 2.0, plot.left() - 6, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, tickText(s));
    }
}

void ReviewChart::drawBars(QPainter& p, const ChartStyle::Colours& colours) const
{
    const Practice::Range& range = figures.range;
    for (int book = range.first; book <= range.last; ++book) {
        const QRectF bar = barRect(book);
        ChartStyle::fill(p, bar, Sections::colour(catalogue.section(book)), colours);
        // The wrong clicks, stacked above the bar, at most six drawn.
        const qsizetype wrong = std::min<qsizetype>(figures.wrongWhileDue[book].size(), 6);
        p.setPen(QPen(colours.outline, 1));
        p.setBrush(colours.wrongMark);
        p.setRenderHint(QPainter::Antialiasing, wrong > 0);
        for (qsizetype i = 0; i < wrong; ++i) {
            const double d = std::min(markSize - 1, bar.width());
            const QPointF centre(bar.center().x(), bar.top() - markSize / 2 - 1 - markSize * double(i));
            p.drawEllipse(centre, d / 2, d / 2);
        }
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
    }
    if (hasFocus()) {
        const QRectF plot = plotArea();
        p.setPen(QPen(colours.focus, 1.5, Qt::DashLine));
        const QRectF bar = barRect(current);
        p.drawRect(QRectF(bar.left() - 2, plot.top(), bar.width() + 4, plot.height() + 3));
    }
}

void ReviewChart::drawNames(QPainter& p, const ChartStyle::Colours& colours) const
{
    // Below the axis: the books' names where each fits under its bar (a short drill), then the
    // sections played, a band in each colour under their books, the names in two rows, or in
    // one under the books' names.
    const QRectF plot = plotArea();
    const QFontMetrics metrics = fontMetrics();
    const Practice::Range& range = figures.range;
    p.setPen(colours.text);
    const bool bookNames = !nameUnderBar(range.first).isEmpty();
    if (bookNames) {
        for (int book = range.first; book <= range.last; ++book)
            p.drawText(QRectF(slotLeft(book), plot.bottom() + 3, pitch(), metrics.height()), Qt::AlignCenter, nameUnderBar(book));
    }
    const double bandTop = plot.bottom() + 3 + (bookNames ? metrics.height() + 2 : 0);
    const QList<int> sections = GameFigures::sectionsOf(range, catalogue);
    for (qsizetype row = 0; row < sections.size(); ++row) {
        const int section = sections.at(row);
        const double left = slotLeft(std::max(catalogue.firstBook(section), range.first));
        const double right = slotLeft(std::min(catalogue.lastBook(section), range.last) + 1);
        ChartStyle::fill(p, QRectF(left + 1, bandTop, right - left - 2, 4), Sections::colour(section), colours);
        const QString name = bookNames ? metrics.elidedText(Sections::name(section), Qt::ElideRight, int(right - left))
                                       : Sections::name(section);
        const double textWidth = metrics.horizontalAdvance(name) + 4;
        const double x = std::clamp((left + right - textWidth) / 2, 0.0, width() - textWidth);
        const double y = bandTop + 6 + (bookNames ? 0 : int(row % 2)) * (metrics.height() + 2);
        p.drawText(QRectF(x, y, textWidth, metrics.height()), Qt::AlignCenter, name);
    }
}
