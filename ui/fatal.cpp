// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fatal.h"

#include "store/storeerror.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

void fatalError(const QString& operation, const QString& file, const QString& failure)
{
    //: %1 is what failed ("Reading a book text"), %2 the file's path, %3 why it failed.
    const QString message = QCoreApplication::translate("Fatal", "%1 failed.\n\nFile: %2\n%3")
                                .arg(operation, QDir::toNativeSeparators(file), failure);
    std::fprintf(stderr, "Quillery: %s\n", qPrintable(QString(message).replace(u'\n', u' ')));
    std::fflush(stderr);
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("Fatal", "Quillery"), message, QMessageBox::Ok);
        box.exec();
    }
    // Nothing is left to save: the score file is written one statement at a time.
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
}

void fatalError(const StoreError& error)
{
    fatalError(error.operation, error.file, error.failure);
}
