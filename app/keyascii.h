// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

class QKeyEvent;

// The character code of a key press, for a handler that reads characters: printable
// characters, Enter, Escape, Backspace, Tab and Ctrl with a letter. Keys that give no
// character (Delete, arrows, function keys, modifiers alone) and every combination with Alt
// or Meta give none, whatever text the platform attaches to them.
std::optional<int> keyAscii(const QKeyEvent& event);
