// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

bool Application::notify(QObject* receiver, QEvent* event)
{
    return orFatal([&] { return QApplication::notify(receiver, event); });
}
