#pragma once

// What every fuzz target needs: a broken invariant and any warning from Qt end the run with
// the reason on stderr, and a fatal error of the program ends one input instead of the process.

#include <QFile>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Fuzz {
// What the targets' own fatalError throws.
struct FatalError {};

inline void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// A warning from Qt (a connection still in use, a query off its row) is a fault of the code.
inline void abortOnMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::fprintf(stderr, "Qt message: %s\n", qPrintable(message));
    std::abort();
}

// Writes one input as the work file, with no journal of the input before beside it.
inline void writeFresh(const QString& path, const uint8_t* data, size_t size)
{
    // A journal left beside the file would be rolled back into the next input.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    QFile file(path);
    check(file.open(QIODevice::WriteOnly), "the work file opens");
    check(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size), "the work file is written");
}
}
