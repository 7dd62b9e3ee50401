// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/biblesetting.h"

#include <QSettings>
#include <array>
#include <utility>

namespace {
const QString key = QStringLiteral("bible");

const std::array<std::pair<Bible, const char*>, 4> values = {{
    {Bible::Protestant, "protestant"},
    {Bible::Luther, "luther"},
    {Bible::Catholic, "catholic"},
    {Bible::Orthodox, "orthodox"},
}};
}

QString BibleSetting::valueOf(Bible bible)
{
    for (const auto& [order, value] : values)
        if (order == bible)
            return QString::fromLatin1(value);
    return QString::fromLatin1(values.front().second);
}

Bible BibleSetting::fromValue(const QString& value)
{
    for (const auto& [order, name] : values)
        if (value == QLatin1String(name))
            return order;
    return Bible::Protestant;
}

Bible BibleSetting::stored()
{
    return fromValue(QSettings().value(key).toString());
}

void BibleSetting::store(Bible bible)
{
    QSettings().setValue(key, valueOf(bible));
}
