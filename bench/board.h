// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/form1.h"
#include "bench/benchsupport.h"
#include "game/clock.h"
#include "game/zoom.h"

#include <QAction>
#include <QTime>

namespace Bench {
// Loads the board and shows it maximized, past its first frame. The splash wait is not the
// figure of the benchmarks that use this: every clock reading after the first lies a second later.
inline void openBoard(Form1& form)
{
    int readings = 0;
    Clock::setSource([&readings] {
        return QTime::currentTime().msecsSinceStartOfDay() / 1000.0 + (readings++ > 0 ? 1.0 : 0.0);
    });
    form.Form_Load();
    Clock::setSource({});
    FirstFrame firstFrame(&form, [](qint64) {});
    form.showMaximized();
    if (!waitUntil([&] { return firstFrame.done() && fillsScreen(&form); }, 10000))
        fail("the board was not maximized");
}

// Zooms the board from actual size to one of the zoom's steps, as Zoom In would.
inline void zoomTo(Form1& form, int percent)
{
    for (int step : Zoom::steps)
        if (step < percent)
            form.findChild<QAction*>(QStringLiteral("mnuZoomIn"))->trigger();
}
}
