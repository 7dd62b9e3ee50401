// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/learncatalogue.h"

const Catalogue& Learn::catalogue(Bible bible)
{
    return Catalogue::of(bible);
}
