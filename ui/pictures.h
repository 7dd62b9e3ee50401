// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

// Loads a picture of the application folder (BMP, or PNG for icons), its @2x or @4x variant on
// a high-density screen or from the zoom that wants it, scaled smoothly to the zoom of the
// board; a missing or unreadable file is fatal.
QPixmap loadPicture(const QString& appDir, const QString& fileName, double zoom = 1.0);
