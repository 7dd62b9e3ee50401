// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/learnwindow.h"

#include "ui/topwindow.h"

#include <QWidget>

namespace {
template <typename Tell>
void tellEach(Tell tell)
{
    for (QWidget* window : TopWindow::shownOnes())
        if (auto* learnWindow = dynamic_cast<LearnWindow*>(window))
            tell(learnWindow);
}
}

void LearnWindow::tellScope(const History::Scope& scope)
{
    tellEach([&](LearnWindow* window) { window->followScope(scope); });
}

void LearnWindow::tellStored()
{
    tellEach([](LearnWindow* window) { window->followStored(); });
}
