// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/remembered.h"

#include <QSettings>

namespace {
std::function<void(const QString&)> unwritable;
bool told = false;
}

void Remembered::store(const QString& key, const QVariant& value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::AccessError || told || !unwritable)
        return;
    told = true;
    unwritable(settings.fileName());
}

void Remembered::onUnwritable(std::function<void(const QString& file)> handler)
{
    unwritable = std::move(handler);
}
