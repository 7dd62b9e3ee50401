// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bookinfo/booklines.h"
#include "game/bible.h"

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <array>
#include <functional>

class PictureButton;
class QLabel;
class QTimer;

// The book text viewer: twelve rows of a book's text file over marble, scrolled one line per
// tick of Timer1 while one of the two scroll buttons is held down, and by the mouse wheel and
// the keys Up, Down, Page Up and Page Down. Each viewer keeps its own book, which it reads again
// in a new language, and has no owner.
//
// The ticks keep a 75 ms beat from the moment the window is created. A tick moves nothing
// while no scroll button is held, so Timer1 sleeps then and a press wakes it for the next tick
// of the beat: the text moves exactly when an ever-running timer would move it, and idle
// viewers do not wake the program 13 times a second each. The beat is read from BeatClock.
class Form3 : public QWidget {
    Q_OBJECT
public:
    // Gives the title in the current language; asked again after a change of language.
    using Title = std::function<QString()>;

    // A viewer of the book whose text file has that base name. Without a title it is titled by
    // the file's base name, as the design titles the 66.
    Form3(const QString& appDir, const QString& book, Title title = {});
    // Shows a new viewer of a book of an order, titled as the order names it in the current
    // language.
    static Form3* showBook(const QString& appDir, Bible bible, int book);

    // The base name of the book's text file.
    const QString& book() const { return bookKey; }

public slots:
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr int rowCount = 12;
    static constexpr int tickMs = 75;

    void Form_Load();
    void retranslate();
    void Command1_MouseDown();
    void Command1_MouseUp();
    void Command2_MouseDown();
    void Command2_MouseUp();
    void scrollBy(int lines);
    void redrawRows();
    void wakeTimer1();
    void timer1Timeout();

    QString appDir;
    QString bookKey;
    Title title;
    QPixmap picture; // the marble background
    std::array<QLabel*, rowCount> Label1{};
    PictureButton* Command1 = nullptr;
    PictureButton* Command2 = nullptr;
    QTimer* Timer1 = nullptr;
    qint64 beatOrigin = 0; // the BeatClock reading at creation: the ticks' time base
    int wheelAngle = 0;    // wheel turn not yet worth a whole line, in eighths of a degree

    std::array<QString, maxBookLines> bookLines;
    qint16 lineCount = 0;
    qint16 topLine = 0;
    qint16 scrollDirection = 0;
};
