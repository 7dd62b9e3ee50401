// SPDX-License-Identifier: GPL-3.0-or-later
#include "bookinfo/form3.h"

#include "bookinfo/beatclock.h"
#include "bookinfo/picturebutton.h"
#include "game/language.h"
#include "game/catalogue.h"
#include "game/twips.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui/textcolour.h"
#include "ui/topwindow.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Row i's place in the window, as designed.
QRect designedRow(int i)
{
    return Twips::rect(240, 240 + 240 * i, 3255, 255);
}

// Korean and Chinese glyphs come from a fallback font whose taller ascent lowers the row's
// baseline until their feet fall out of the fixed row; the label grows upwards by the
// difference, so they stand on the design font's baseline, whole, as a Latin row does.
void showRow(QLabel* row, int i, const QString& text)
{
    QTextLayout layout(text, row->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal drop = line.isValid() ? line.ascent() - QFontMetricsF(row->font()).ascent() : 0;
    const QRect placed = designedRow(i).adjusted(0, -int(std::floor(std::max<qreal>(drop, 0))), 0, 0);
    // The row's own size holds whatever the text is: a long line is cut, never widened.
    row->setFixedSize(placed.size());
    row->move(placed.topLeft());
    row->setText(text);
}
}

Form3* Form3::showBook(const QString& appDir, Bible bible, int book)
{
    const auto named = [bible]() -> const Catalogue& { return Catalogue::of(bible, Language::instance().code()); };
    auto* viewer = new Form3(appDir, named().key(book), [named, book] { return named().caption(book); });
    viewer->show();
    return viewer;
}

Form3::Form3(const QString& appDir_, const QString& book, Title title_)
    : QWidget(nullptr), appDir(appDir_), bookKey(book), title(std::move(title_))
{
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A fixed single border: a title bar with a close box and nothing else.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Form3"));
    setFixedSize(Twips::size(4410, 3195));
    TopWindow::refuseMinimize(this);

    picture = loadPicture(appDir, QStringLiteral("greenmarble.bmp"));

    const QFont rowFont = Fonts::timesNewRoman(12, true);
    // The rows stand on the marble, which no theme changes: the button-text colour of a dark
    // theme would be light on light there, and the classic black is taken instead.
    for (int i = 0; i < rowCount; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        label->setFont(rowFont);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(false);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(false);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, readableOn(picture, colours.color(QPalette::ButtonText), Qt::black));
        label->setPalette(colours);
        Label1[i] = label;
    }

    Command1 = new PictureButton(loadPicture(appDir, QStringLiteral("scrollup.bmp")), QPixmap(), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips::rect(4080, 120, 255, 1522));
    Command2 = new PictureButton(loadPicture(appDir, QStringLiteral("scrolldown.bmp")),
                                 loadPicture(appDir, QStringLiteral("scrolldownpressed.bmp")), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(Twips::rect(4080, 1680, 255, 1522));
    connect(Command1, &PictureButton::mouseDown, this, &Form3::Command1_MouseDown);
    connect(Command1, &PictureButton::mouseUp, this, &Form3::Command1_MouseUp);
    connect(Command2, &PictureButton::mouseDown, this, &Form3::Command2_MouseDown);
    connect(Command2, &PictureButton::mouseUp, this, &Form3::Command2_MouseUp);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(tickMs);
    connect(Timer1, &QTimer::timeout, this, &Form3::timer1Timeout);

    Form_Load();
    retranslate();

    // Placed before the first show, so the window appears at the centre right away; the frame
    // is unknown until the window manager has drawn it, so the inner area is what is centred.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->geometry()));
    beatOrigin = BeatClock::msecs();
}

void Form3::Form_Load()
{
    setWindowTitle(title ? title() : bookKey);
    const BookText text = readBookFile(bookTextPath(appDir, Language::instance().code(), bookKey));
    bookLines = text.lines;
    lineCount = qint16(text.lineCount);
    for (int i = 0; i < rowCount; ++i)
        showRow(Label1[i], i, bookLines[i]);
    topLine = 0;
}

void Form3::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The book's text in the new language, from its first row.
        Form_Load();
        retranslate();
    }
}

void Form3::retranslate()
{
    Command1->setAccessibleName(tr("Scroll up"));
    Command2->setAccessibleName(tr("Scroll down"));
}

void Form3::Command1_MouseDown()
{
    scrollDirection = -1;
    wakeTimer1();
}

void Form3::Command1_MouseUp()
{
    scrollDirection = 0;
}

void Form3::Command2_MouseDown()
{
    scrollDirection = 1;
    wakeTimer1();
}

void Form3::Command2_MouseUp()
{
    scrollDirection = 0;
}

void Form3::wakeTimer1()
{
    if (Timer1->isActive())
        return;
    // The next tick of the beat, which may be due at once.
    const qint64 sinceTick = (BeatClock::msecs() - beatOrigin) % tickMs;
    Timer1->start(int((tickMs - sinceTick) % tickMs));
}

void Form3::timer1Timeout()
{
    // The first tick after a wake-up puts the timer back on its period.
    if (Timer1->interval() != tickMs)
        Timer1->setInterval(tickMs);
    Timer1_Timer();
    if (scrollDirection == 0)
        Timer1->stop();
}

void Form3::Timer1_Timer()
{
    scrollBy(scrollDirection);
}

void Form3::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        scrollBy(-1);
        break;
    case Qt::Key_Down:
        scrollBy(1);
        break;
    case Qt::Key_PageUp:
        scrollBy(-rowCount);
        break;
    case Qt::Key_PageDown:
        scrollBy(rowCount);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Form3::wheelEvent(QWheelEvent* event)
{
    // A fine-grained wheel or a touchpad sends parts of a notch; they add up to whole lines.
    wheelAngle += event->angleDelta().y();
    const int notches = wheelAngle / QWheelEvent::DefaultDeltasPerStep;
    wheelAngle -= notches * QWheelEvent::DefaultDeltasPerStep;
    // Turned away from the reader, the wheel brings the earlier lines back.
    scrollBy(-notches * QApplication::wheelScrollLines());
    event->accept();
}

void Form3::scrollBy(int lines)
{
    // The lowest position leaves one row empty below the last line, as the held button does.
    const int lowestTop = std::max(0, lineCount - rowCount + 1);
    const auto newTop = qint16(std::clamp(topLine + lines, 0, lowestTop));
    if (newTop == topLine)
        return;
    topLine = newTop;
    redrawRows();
}

void Form3::redrawRows()
{
    for (int i = 0; i < rowCount; ++i) {
        // At the lowest position of a full buffer the last row lies past entry 150.
        const int entry = topLine + i;
        showRow(Label1[i], i, entry < maxBookLines ? bookLines[entry] : QString());
    }
}

void Form3::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
}
