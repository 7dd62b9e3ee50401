#pragma once

#include <QPixmap>
#include <QString>

// Loads a BMP picture of the application folder; a missing or unreadable file is fatal.
QPixmap loadPicture(const QString& appDir, const QString& fileName);
