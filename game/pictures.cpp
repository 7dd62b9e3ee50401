#include "game/pictures.h"

#include "game/fatal.h"

#include <QFileInfo>
#include <QImageReader>

QPixmap loadPicture(const QString& appDir, const QString& fileName)
{
    const QString path = appDir + QLatin1Char('/') + fileName;
    QImageReader reader(path, "bmp");
    // The file must be a BMP whatever its content would suggest.
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull()) {
        const QString failure = QFileInfo::exists(path)
                                    ? QStringLiteral("The picture cannot be read: %1").arg(reader.errorString())
                                    : QStringLiteral("The file does not exist.");
        fatalError(QStringLiteral("Loading a picture"), path, failure);
    }
    return QPixmap::fromImage(std::move(image));
}
