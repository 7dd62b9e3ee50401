// SPDX-License-Identifier: GPL-3.0-or-later
#include "bookinfo/booklines.h"

#include "ui/fatal.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <algorithm>

namespace {
// UTF-8 takes at most three bytes per UTF-16 unit, so this many raw bytes always cover
// maxBookLineLength units, whichever encoding the file turns out to have.
constexpr int maxRawLineBytes = 4 * maxBookLineLength;

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unassigned bytes keep
// their C1 control code points, as Windows itself maps them.
constexpr char16_t windows1252High[32] = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

QString fromWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ = QChar(byte >= 0x80 && byte <= 0x9F ? windows1252High[byte - 0x80] : char16_t(byte));
    }
    return text;
}

// Checks UTF-8 byte by byte, so that the decision can be made while the file streams past:
// shortest forms only, no surrogates, nothing above U+10FFFF.
class Utf8Validator {
public:
    void feed(unsigned char byte)
    {
        if (!valid)
            return;
        if (pending > 0) {
            if (byte < low || byte > high) {
                valid = false;
                return;
            }
            --pending;
            low = 0x80;
            high = 0xBF;
            return;
        }
        if (byte < 0x80)
            return;
        low = 0x80;
        high = 0xBF;
        if (byte >= 0xC2 && byte <= 0xDF) {
            pending = 1;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            pending = 2;
            if (byte == 0xE0)
                low = 0xA0;
            else if (byte == 0xED)
                high = 0x9F;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            pending = 3;
            if (byte == 0xF0)
                low = 0x90;
            else if (byte == 0xF4)
                high = 0x8F;
        } else {
            valid = false;
        }
    }
    bool isValid() const { return valid && pending == 0; }

private:
    bool valid = true;
    int pending = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

// Splits a byte stream into lines, keeping the raw beginning of each of the first lines.
class LineSplitter {
public:
    bool isFull() const { return count == maxBookLines; }

    // Consumes bytes until the buffer is full; the rest of the stream is never looked at.
    void feed(const char* data, qint64 size)
    {
        for (qint64 i = 0; i < size && !isFull(); ++i) {
            const auto byte = static_cast<unsigned char>(data[i]);
            const bool lfOfCrLf = afterCr && byte == '\n';
            afterCr = byte == '\r';
            if (lfOfCrLf)
                continue;
            utf8.feed(byte);
            if (byte == '\r' || byte == '\n') {
                endLine();
            } else {
                lineOpen = true;
                if (current.size() < maxRawLineBytes)
                    current.append(char(byte));
            }
        }
    }

    BookText finish()
    {
        if (lineOpen && !isFull())
            endLine();
        BookText text;
        text.lineCount = count;
        const bool isUtf8 = utf8.isValid();
        // Only the file's first bytes can be a byte order mark; elsewhere U+FEFF is text.
        QStringDecoder fromUtf8(QStringConverter::Utf8,
                                QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
        for (int n = 0; n < count; ++n) {
            QString line = isUtf8 ? QString(fromUtf8(raw[n])) : fromWindows1252(raw[n]);
            if (n == 0 && isUtf8 && line.startsWith(QChar(0xFEFF)))
                line.remove(0, 1);
            if (line.size() > maxBookLineLength) {
                line.truncate(maxBookLineLength);
                // Never leave half of a character that needs two UTF-16 units.
                if (line.back().isHighSurrogate())
                    line.chop(1);
            }
            text.lines[n] = std::move(line);
        }
        return text;
    }

private:
    void endLine()
    {
        raw[count++] = std::move(current);
        current = QByteArray();
        lineOpen = false;
    }

    std::array<QByteArray, maxBookLines> raw;
    int count = 0;
    QByteArray current;
    bool lineOpen = false; // bytes have come since the last line end
    bool afterCr = false;
    Utf8Validator utf8;
};
}

std::optional<BookText> readBookLines(QIODevice& device)
{
    LineSplitter splitter;
    std::array<char, 16384> chunk;
    for (qint64 left = maxBookFileBytes; !splitter.isFull() && left > 0;) {
        const qint64 got = device.read(chunk.data(), std::min(left, qint64(chunk.size())));
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        splitter.feed(chunk.data(), got);
        left -= got;
    }
    return splitter.finish();
}

BookText readBookLines(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // A buffer in memory cannot fail to read.
    return *readBookLines(buffer);
}

QString bookTextPath(const QString& appDir, const QString& language, const QString& key)
{
    const QString folder = language == QLatin1String("en") ? QStringLiteral("/Text/") : QStringLiteral("/Text/%1/").arg(language);
    return appDir + folder + key + QStringLiteral(".txt");
}

BookText readBookFile(const QString& path)
{
    const QString operation = QCoreApplication::translate("BookFile", "Reading a book text");
    QFile file(path);
    if (!QFileInfo::exists(path))
        fatalError(operation, path, QCoreApplication::translate("BookFile", "The file does not exist."));
    const QFileInfo info(path);
    if (info.isDir())
        fatalError(operation, path, QCoreApplication::translate("BookFile", "The file cannot be read: it is a folder."));
    if (!info.isFile())
        fatalError(operation, path, QCoreApplication::translate("BookFile", "The file cannot be read: it is not a regular file."));
    if (info.size() > maxBookFileBytes)
        //: %1 is the largest size of a book text, in kilobytes.
        fatalError(operation, path,
                   QCoreApplication::translate("BookFile", "The text is damaged: it is larger than %1 KB.").arg(QLocale().toString(maxBookFileBytes / 1024)));
    if (!file.open(QIODevice::ReadOnly))
        fatalError(operation, path, QCoreApplication::translate("BookFile", "The file cannot be read: %1").arg(file.errorString()));
    std::optional<BookText> text = readBookLines(file);
    if (!text)
        fatalError(operation, path, QCoreApplication::translate("BookFile", "The file cannot be read: %1").arg(file.errorString()));
    return std::move(*text);
}
