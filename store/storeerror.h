// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

// How the score file reports that it could not do what was asked, or that it found a damaged
// file: what was being done, the file and what went wrong. Storage never shows a window; the
// application catches this once and shows it.
class StoreError : public std::runtime_error {
public:
    StoreError(QString operation, QString file, QString failure);

    const QString operation;
    const QString file;
    const QString failure;
};
