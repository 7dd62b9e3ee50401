// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/biblesetting.h"

#include "game/remembered.h"

#include <QSettings>
#include <algorithm>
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
    const auto found = std::find_if(values.cbegin(), values.cend(), [bible](const auto& entry) { return entry.first == bible; });
    return QString::fromLatin1(found->second);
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
    Remembered::store(key, valueOf(bible));
}
