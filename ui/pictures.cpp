// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures.h"

#include "game/zoom.h"
#include "ui/fatal.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QGuiApplication>
#include <QImageReader>
#include <QtMath>

namespace {
// Qt reads what a cut-off BMP still holds and paints the rest black; the header's file size
// tells the truth.
bool bmpIsTruncated(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(6);
    if (header.size() < 6 || !header.startsWith("BM"))
        return false;
    const quint32 declaredSize = qFromLittleEndian<quint32>(header.constData() + 2);
    return declaredSize > quint64(file.size());
}

QImage readPicture(const QString& path)
{
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) && bmpIsTruncated(path))
        fatalError(QCoreApplication::translate("Picture", "Loading a picture"), path, QCoreApplication::translate("Picture", "The picture file is cut short."));

    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    // The file must be of its named format whatever its content would suggest.
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull()) {
        const QString failure = QFileInfo::exists(path)
                                    ? QCoreApplication::translate("Picture", "The picture cannot be read: %1").arg(reader.errorString())
                                    : QCoreApplication::translate("Picture", "The file does not exist.");
        fatalError(QCoreApplication::translate("Picture", "Loading a picture"), path, failure);
    }
    return image;
}
}

QPixmap loadPicture(const QString& appDir, const QString& fileName, double zoom)
{
    const QString path = appDir + QLatin1Char('/') + fileName;
    const double screenRatio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const double deviceScale = zoom * screenRatio;
    // On a high-density screen, or on a board zoomed far enough, a picture drawn at twice or
    // four times the size keeps it sharp; only the pictures the board zooms have an @4x file.
    QImage image;
    double imageRatio = 1.0;
    const QFileInfo info(path);
    for (int density : {4, 2}) {
        const bool wanted = density == 4 ? deviceScale >= Zoom::finestPicturesFrom
                                         : screenRatio > 1.0 || deviceScale >= Zoom::sharpPicturesFrom;
        if (!wanted)
            continue;
        const QString variant = info.path() + QStringLiteral("/%1@%2x.%3").arg(info.completeBaseName()).arg(density).arg(info.suffix());
        if (QFileInfo::exists(variant)) {
            image = readPicture(variant);
            imageRatio = density;
            break;
        }
    }
    if (image.isNull())
        image = readPicture(path);
    if (zoom != 1.0) {
        // Scaled once here, so that painting a button only copies pixels. Rounded up, so that a
        // picture the size of its button still covers it where the button's edges round outwards.
        const QSizeF size = QSizeF(image.size()) / imageRatio * zoom * screenRatio;
        image = image.scaled(qCeil(size.width()), qCeil(size.height()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        imageRatio = screenRatio;
    }
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(imageRatio);
    return picture;
}
