// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the application folder. The output depends on nothing but this code
// and the Liberation fonts, so a run gives the same bytes every time.

#include "icon.h"
#include "marble.h"
#include "statue.h"

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <functional>
#include <vector>

namespace {
struct Picture {
    QString name; // file name without extension, relative to the output folder
    QSize size;   // logical size; the @2x variant is twice this
    const char* format;
    std::function<QImage(int scale)> draw;
    bool zoomed = false; // the board zooms it to 400 %: it has an @4x variant too
};

std::vector<Picture> pictures()
{
    std::vector<Picture> list;
    for (int group = 1; group <= 10; ++group)
        list.push_back({QStringLiteral("marble%1").arg(group), {105, 17}, "BMP", [group](int scale) { return buttonMarble(group, scale); }, true});
    list.push_back({QStringLiteral("greymarble"), {173, 166}, "BMP", greyMarble});
    list.push_back({QStringLiteral("greenmarble"), {295, 239}, "BMP", greenMarble});
    list.push_back({QStringLiteral("scrollup"), {17, 121}, "BMP", [](int s) { return scrollStrip(true, false, s); }});
    list.push_back({QStringLiteral("scrolldown"), {17, 121}, "BMP", [](int s) { return scrollStrip(false, false, s); }});
    list.push_back({QStringLiteral("scrolldownpressed"), {17, 121}, "BMP", [](int s) { return scrollStrip(false, true, s); }});
    list.push_back({QStringLiteral("splash"), {334, 422}, "BMP", splash});
    list.push_back({QStringLiteral("sculpture"), {303, 350}, "BMP", sculpture});
    list.push_back({QStringLiteral("quillery"), {32, 32}, "PNG", [](int s) { return windowIcon(32, s); }});
    for (int size : {16, 32, 48, 64, 128, 256})
        list.push_back({QStringLiteral("icons/quillery-%1").arg(size), {size, size}, "PNG", [size](int s) { return windowIcon(size, s); }});
    return list;
}

bool fontInstalled(const QString& family)
{
    return QFontInfo(QFont(family)).family() == family;
}
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillery_artgen OUTPUT_FOLDER\n");
        return 2;
    }
    // A substitute font would silently change the lettering.
    for (const QString& family : {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif")})
        if (!fontInstalled(family)) {
            std::fprintf(stderr, "quillery_artgen: the font %s is not installed\n", qPrintable(family));
            return 1;
        }

    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "quillery_artgen: cannot create %s\n", qPrintable(out.filePath(QStringLiteral("icons"))));
        return 1;
    }
    for (const Picture& picture : pictures())
        for (int scale : {1, 2, 4}) {
            if (scale == 4 && !picture.zoomed)
                continue;
            QImage image = picture.draw(scale);
            // 96 dots per inch, fixed, so that the header does not follow the screen.
            image.setDotsPerMeterX(3780);
            image.setDotsPerMeterY(3780);
            const QString file = picture.name + (scale == 1 ? QStringLiteral(".") : QStringLiteral("@%1x.").arg(scale)) + QString::fromLatin1(picture.format).toLower();
            const QString path = out.filePath(file);
            if (image.size() != picture.size * scale || !image.save(path, picture.format)) {
                std::fprintf(stderr, "quillery_artgen: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    return 0;
}
