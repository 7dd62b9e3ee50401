// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

class QIODevice;

// The lines of a book text file as the viewer holds them.
constexpr int maxBookLines = 151;
// Far more than a row can show; a longer line keeps its beginning, so memory stays bounded.
constexpr int maxBookLineLength = 512;
// Over a hundred times the longest text (under 2 KB); a larger file is damaged, and a read
// never goes further.
constexpr qint64 maxBookFileBytes = 256 * 1024;

struct BookText {
    std::array<QString, maxBookLines> lines; // entries from lineCount on are empty
    int lineCount = 0;
};

// Reads the first maxBookLines lines of a device open for reading, streaming, and stops there or
// after maxBookFileBytes, whichever comes first.
// CR LF, LF alone and CR alone each end a line; a line end at the very end adds no empty line.
// Bytes that are valid UTF-8 are read as UTF-8, anything else as Windows-1252.
// No value when a read fails.
std::optional<BookText> readBookLines(QIODevice& device);
BookText readBookLines(const QByteArray& bytes);

// Reads a book text file; a missing or unreadable file, one that is not a regular file (a pipe
// or a device would never end) and one larger than maxBookFileBytes are fatal.
BookText readBookFile(const QString& path);
// The text of a book in a language: English where the design keeps it, Text/<key>.txt; any
// other language in a folder of its own, Text/<language>/<key>.txt.
QString bookTextPath(const QString& appDir, const QString& language, const QString& key);
