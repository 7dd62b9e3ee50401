// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the book line reader; built by run-fuzz.sh with clang, never by the
// project's own build.
#include "bookinfo/booklines.h"
#include "ui/fatal.h"

#include <QBuffer>
#include <QIODevice>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The reader of files is linked in but never called here; its failure path needs no window.
void fatalError(const QString& operation, const QString& file, const QString& failure)
{
    std::fprintf(stderr, "%s %s %s\n", qPrintable(operation), qPrintable(file), qPrintable(failure));
    std::abort();
}

namespace {
// Hands its bytes out in pieces of a size chosen by the input, so that line ends and UTF-8
// sequences fall across reads.
class PieceDevice : public QIODevice {
public:
    PieceDevice(const QByteArray& bytes_, qint64 piece_)
        : bytes(bytes_), piece(piece_)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min({maxSize, piece, qint64(bytes.size()) - position});
        std::memcpy(data, bytes.constData() + position, size_t(n));
        position += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes;
    qint64 piece;
    qint64 position = 0;
};

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const BookText text = readBookLines(bytes);

    check(text.lineCount >= 0 && text.lineCount <= maxBookLines, "line count within 0..151");
    for (int n = 0; n < maxBookLines; ++n) {
        const QString& line = text.lines[n];
        check(line.size() <= maxBookLineLength, "line within the cap");
        check(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), "no CR or LF in a line");
        check(n < text.lineCount || line.isEmpty(), "entries after the last line empty");
        check(line.isEmpty() || !line.back().isHighSurrogate(), "no half character at the end");
    }
    // No line end in the input: one line at most; each line end gives at most one line.
    const auto lineEnds = std::count_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; });
    check(text.lineCount <= lineEnds + 1, "no more lines than line ends allow");
    check(size == 0 || text.lineCount >= 1, "a non-empty input has a line");

    // Streaming must not change the result, however the bytes arrive.
    const qint64 piece = size == 0 ? 1 : 1 + data[0] % 17;
    PieceDevice device(bytes, piece);
    const std::optional<BookText> pieces = readBookLines(device);
    check(pieces.has_value(), "reading pieces succeeds");
    check(pieces->lineCount == text.lineCount, "same line count in pieces");
    for (int n = 0; n < maxBookLines; ++n)
        check(pieces->lines[n] == text.lines[n], "same lines in pieces");
    return 0;
}
