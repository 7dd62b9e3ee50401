// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/players.h"

#include <QCoreApplication>

QString Players::firstName()
{
    return QCoreApplication::translate("Players", "Player 1");
}
