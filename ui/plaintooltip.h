// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A tool tip that shows a player's or a file's text as it is: a tool tip renders anything that
// looks like markup ("<b>", "<img>"), so the text goes in escaped, on one line as typed.
inline QString plainToolTip(const QString& text)
{
    return QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped());
}
