// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fuzz targets over the score file need: a broken invariant and any warning from Qt
// end the run with the reason on stderr; a StoreError, which the program shows as fatal, ends
// one input instead of the process.

#include "store/storeerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Fuzz {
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

// The application object (the SQL driver is a plugin, found through it), the message handler,
// and a work folder, memory-backed where there is such a place: each input is written and
// synced more than once.
inline QTemporaryDir* start(int& argc, char** argv, const QString& target)
{
    new QCoreApplication(argc, argv);
    qInstallMessageHandler(abortOnMessage);
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    auto* workDir = new QTemporaryDir(base + QLatin1Char('/') + target + QStringLiteral("-XXXXXX"));
    check(workDir->isValid(), "a work folder");
    return workDir;
}
}
