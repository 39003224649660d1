/*
 * Draws the centre picture of a skill card by sending each id to one of three group painters, and
 * holds the shield picture that the Null skills share. The dispatcher wraps each call in
 * save/restore, so transforms, line widths and sources set by an emblem don't carry over to the
 * badge and gem drawn afterwards.
 */
#include "sheets/skills/skill_emblems.h"

#include "paint/emblem_shapes.h"
#include "paint/paint.h"
#include "sheets/skills/skill_emblem_groups.h"

namespace assetgen {

using namespace emblem;
using namespace emblem_colour;

void drawNullEmblem(cairo_t* cr, Element e) {
  const ElementColours ec = coloursOf(e);
  // The shield takes the blocked element's main colour, while the sign on it uses the fixed emblem
  // colours.
  shield(cr, 50, 52, 52, 60, ec.main);
  // The blocked element's sign on the shield, struck through.
  switch (e) {
    case Element::Physical: sword(cr, 50, 52, 40, 0.6, kSteel, kGold); break;
    case Element::Fire: flame(cr, 50, 64, 26, 32, kFire, kFireCore); break;
    case Element::Ice: snowflake(cr, 50, 52, 15, kIce, 3); break;
    case Element::Electric: bolt(cr, 42, 36, 58, 68, 9, kElec); break;
    case Element::Wind: swirl(cr, 50, 52, 15, 1.6, kWind, 4); break;
    case Element::Light: sun(cr, 50, 52, 15, kLight, 10); break;
    case Element::Dark: crescent(cr, 50, 52, 15, kDark); break;
    case Element::Magic: star(cr, 50, 53, 16, kMagic); break;
    // With no element, only the shield and the prohibition mark are drawn.
    case Element::None: break;
  }
  // Drawn last so the mark lies over the sign.
  prohibition(cr, 50, 52, 24);
}

void drawSkillEmblem(cairo_t* cr, int id) {
  cairo_save(cr);
  // 63 is checked before the range tests, so it goes to the early painter even though it is above
  // 40. For example, 40 goes to middle, 41 to late, and 63 to early.
  if (id <= 23 || id == 63) drawEarlyEmblem(cr, id);
  else if (id <= 40) drawMiddleEmblem(cr, id);
  else drawLateEmblem(cr, id);
  cairo_restore(cr);
}

}  // namespace assetgen
