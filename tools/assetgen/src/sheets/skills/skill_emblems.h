// The emblem in the middle of each skill card: what the skill does, at a glance.
#pragma once

#include <cairo.h>

#include "paint/palette.h"

namespace assetgen {

// Draws the emblem of skill id (1..64) in the card's 100x100 space.
void drawSkillEmblem(cairo_t* cr, int id);
// A shield with the blocked element's sign struck through (the Null skills).
void drawNullEmblem(cairo_t* cr, Element e);

}  // namespace assetgen
