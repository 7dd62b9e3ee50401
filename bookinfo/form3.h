#pragma once

#include "bookinfo/booklines.h"

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <array>

class PictureButton;
class QLabel;
class QTimer;

// The book text viewer: twelve rows of a book's text file over marble, scrolled one line per
// tick of Timer1 while one of the two scroll buttons is held down. Each viewer reads
// Module1::selectedBook once, while it loads, and has no owner.
class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(const QString& appDir);

public slots:
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int rowCount = 12;

    void Form_Load();
    void Command1_MouseDown();
    void Command1_MouseUp();
    void Command2_MouseDown();
    void Command2_MouseUp();
    void redrawRows();

    QString appDir;
    QPixmap picture;  // the marble background
    std::array<QLabel*, rowCount> Label1{};
    PictureButton* Command1 = nullptr;
    PictureButton* Command2 = nullptr;
    QTimer* Timer1 = nullptr;

    std::array<QString, maxBookLines> bookLines;
    qint16 lineCount = 0;
    qint16 topLine = 0;
    qint16 scrollDirection = 0;
};
