// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A duration as whole minutes, seconds and hundredths that have fully passed: "01:05:75".
// Minutes grow past two digits when they must; durations below zero count as zero.
QString timeText(float seconds);

// The same duration as a listener hears it, in whole seconds: "1 minute 5 seconds", in the
// language installed. Hundredths are left out; a screen reader would spell them.
QString spokenTime(float seconds);
