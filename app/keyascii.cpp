// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyascii.h"

#include <QKeyEvent>

std::optional<int> keyAscii(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    default:
        break;
    }
    if (modifiers & Qt::ControlModifier) {
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
            return event.key() - Qt::Key_A + 1;
        return std::nullopt;
    }
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    const char16_t code = text.at(0).unicode();
    // X11 gives Delete the text 0x7F, and a few keys other control codes; none is a character.
    if (code < 0x20 || code == 0x7f)
        return std::nullopt;
    return code;
}
