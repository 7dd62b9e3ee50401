// SPDX-License-Identifier: GPL-3.0-or-later
#include "learn/learncatalogue.h"

#include "game/language.h"

const Catalogue& Learn::catalogue(Bible bible)
{
    return Catalogue::of(bible, Language::instance().code());
}
