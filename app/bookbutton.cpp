// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/bookbutton.h"

#include "game/zoom.h"
#include "ui/fonts.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
const QColor designBackground(0x80, 0x00, 0x00);
const QColor focusColour(0xff, 0xff, 0x00);

// A two-pixel bevel: light above and left, dark below and right; inverted while pressed.
// Drawn as one-pixel fills: a translucent line is split across a thread pool by the raster
// engine, which made every step of a slide several times slower.
void drawBevel(QPainter& painter, const QRect& r, bool sunken)
{
    const QColor light = sunken ? QColor(0x40, 0x40, 0x40) : QColor(0xff, 0xff, 0xff);
    const QColor innerLight = sunken ? QColor(0x80, 0x80, 0x80) : QColor(0xe8, 0xe8, 0xe8, 0x90);
    const QColor dark = sunken ? QColor(0xff, 0xff, 0xff) : QColor(0x20, 0x20, 0x20);
    const QColor innerDark = sunken ? QColor(0xe8, 0xe8, 0xe8, 0x90) : QColor(0x70, 0x70, 0x70);
    const auto frame = [&painter](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
        painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), topLeft);
        painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), topLeft);
        painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), bottomRight);
        painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), bottomRight);
    };
    frame(r, light, dark);
    frame(r.adjusted(1, 1, -1, -1), innerLight, innerDark);
}

// A frame of a width inside a rectangle, drawn as four fills like the bevel.
void fillFrame(QPainter& painter, const QRect& r, int width, const QColor& colour)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}
}

BookButton::BookButton(const QString& caption, QWidget* parent)
    : QAbstractButton(parent)
{
    setCaption(caption);
    setZoom(zoom);
    setFocusPolicy(Qt::TabFocus);
    wrongFlash.setSingleShot(true);
    wrongFlash.setInterval(400);
    connect(&wrongFlash, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    answerShown.setSingleShot(true);
    answerShown.setInterval(800);
    connect(&answerShown, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void BookButton::setCaptionHidden(bool hidden)
{
    if (hidden == hiddenCaption)
        return;
    hiddenCaption = hidden;
    answerShown.stop();
    update();
}

void BookButton::showAnswer(bool right)
{
    answerRight = right;
    answerShown.start();
    update();
}

QString BookButton::shownCaption() const
{
    return hiddenCaption && !answerShown.isActive() ? QString() : text();
}

QColor BookButton::captionColour(const QColor& usual) const
{
    return answerShown.isActive() && !answerRight ? QColor(0xff, 0x00, 0x00) : usual;
}

void BookButton::flashWrong()
{
    wrongFlash.start();
    update();
}

void BookButton::setCaption(const QString& caption)
{
    setText(caption);
}

void BookButton::setHighContrast(bool on, const QColor& sectionColour)
{
    contrast = on;
    edge = sectionColour;
    update();
}

int BookButton::scaled(int pixels) const
{
    return std::max(1, int(std::lround(pixels * zoom)));
}

void BookButton::setPicture(const QPixmap& newPicture)
{
    picture = newPicture;
    update();
}

void BookButton::setPlace(Books::Place place)
{
    placeTwips = place;
    setGeometry(Zoom::rect(place.left, place.top, Books::buttonWidth, Books::buttonHeight, zoom));
}

void BookButton::setZoom(double scale)
{
    zoom = scale;
    setFont(Fonts::msSansSerif(Zoom::fontPoints(8.25, zoom), true));
    setPlace(placeTwips);
}

QSize BookButton::sizeHint() const
{
    return Zoom::rect(0, 0, Books::buttonWidth, Books::buttonHeight, zoom).size();
}

void BookButton::paintHighContrast(QPainter& painter)
{
    const QRect face = rect();
    painter.fillRect(face, Qt::black);
    // The section is told by a wide edge as well as by its colour.
    const int edgeWidth = scaled(6);
    painter.fillRect(QRect(0, 0, edgeWidth, height()), edge);
    const QRect captionArea = face.adjusted(edgeWidth, 0, 0, 0).translated(isDown() ? QPoint(1, 1) : QPoint(0, 0));
    painter.setPen(captionColour(hasFocus() ? focusColour : QColor(Qt::white)));
    painter.drawText(captionArea, Qt::AlignCenter, shownCaption());
    if (hasFocus())
        fillFrame(painter, face, scaled(2), focusColour);
}

void BookButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (contrast)
        paintHighContrast(painter);
    else
        paintDesign(painter);
    // Off a drill's range: the board keeps its shape, the range stands out.
    if (!isEnabled())
        painter.fillRect(rect(), QColor(0, 0, 0, 170));
    if (wrongFlash.isActive())
        painter.fillRect(rect(), QColor(0xff, 0x00, 0x00, 160));
    // A book found is framed in green; a wrong one is told by its red caption.
    if (answerShown.isActive() && answerRight)
        fillFrame(painter, rect(), scaled(3), QColor(0x00, 0xc0, 0x00));
}

void BookButton::paintDesign(QPainter& painter)
{
    const bool sunken = isDown();
    const QRect face = rect();
    painter.fillRect(face, designBackground);
    // Pressed, the picture and caption shift by a pixel, as a push button's face does.
    const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);
    if (!picture.isNull()) {
        const QSizeF pictureSize = picture.deviceIndependentSize();
        const QPointF origin((width() - pictureSize.width()) / 2.0, (height() - pictureSize.height()) / 2.0);
        painter.drawPixmap(origin + shift, picture);
    }
    const QRect captionArea = face.translated(shift);
    const QString caption = shownCaption();
    // A caption shown for an answer stands on black like the focused one: red or black alone
    // is lost on the darker marbles.
    if ((hasFocus() || answerShown.isActive()) && !caption.isEmpty()) {
        // The focused book's caption stands yellow on black: plain on every marble, light or
        // dark, where a dotted frame or a tint is lost in the veins.
        const QRect box = painter.fontMetrics().boundingRect(captionArea, Qt::AlignCenter, caption);
        painter.fillRect(box.adjusted(-4, 0, 4, 0).intersected(face.adjusted(2, 2, -2, -2)), Qt::black);
        painter.setPen(captionColour(hasFocus() ? focusColour : QColor(Qt::white)));
    } else {
        painter.setPen(Qt::black);
    }
    painter.drawText(captionArea, Qt::AlignCenter, caption);
    drawBevel(painter, face, sunken);
    // The caption alone is small at actual size: a frame in the same yellow shows the focus
    // from afar, in place of the bevel.
    if (hasFocus())
        fillFrame(painter, face, scaled(2), focusColour);
}
