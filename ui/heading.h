// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A bold line of plain text above a part of a window.
inline QLabel* heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
