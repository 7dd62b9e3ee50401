#pragma once

#include <QPixmap>
#include <QString>

// Loads a picture of the application folder (BMP, or PNG for icons), its @2x variant on a
// high-density screen; a missing or unreadable file is fatal.
QPixmap loadPicture(const QString& appDir, const QString& fileName);
