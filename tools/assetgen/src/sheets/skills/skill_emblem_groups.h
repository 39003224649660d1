// Internal to the skill emblems: the three groups of emblems and the colours
// they share (element signs stay the same colour on every card).
#pragma once

#include <cairo.h>

#include "paint/palette.h"

namespace assetgen {

namespace emblem_colour {
inline constexpr Rgb kFire = rgb255(250, 110, 30), kFireCore = rgb255(255, 236, 130);
inline constexpr Rgb kIce = rgb255(150, 230, 255), kElec = rgb255(255, 230, 50), kWind = rgb255(140, 235, 140);
inline constexpr Rgb kLight = rgb255(255, 245, 190), kDark = rgb255(170, 110, 230), kMagic = rgb255(255, 120, 220);
inline constexpr Rgb kSteel = rgb255(205, 212, 225), kBone = rgb255(240, 232, 210), kGold = rgb255(250, 200, 60);

}  // namespace emblem_colour

void drawEarlyEmblem(cairo_t* cr, int id);   // skills 1-23 and 63: attacks of the first tier, the Null shields
void drawMiddleEmblem(cairo_t* cr, int id);  // skills 24-40
void drawLateEmblem(cairo_t* cr, int id);    // skills 41-64

}  // namespace assetgen
