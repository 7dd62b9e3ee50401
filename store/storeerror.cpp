// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/storeerror.h"

#include <utility>

StoreError::StoreError(QString operation_, QString file_, QString failure_)
    : std::runtime_error(QString(operation_ + QStringLiteral(": ") + file_ + QStringLiteral(": ") + failure_).toStdString()),
      operation(std::move(operation_)), file(std::move(file_)), failure(std::move(failure_))
{
}
