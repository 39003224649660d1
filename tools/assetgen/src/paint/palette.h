// One palette for the whole pack, with the element colour code every
// picture uses: cards, null icons, trails, chains and field objects.
#pragma once

#include "catalogue/skill_catalogue.h"

namespace assetgen {

struct Rgb {
  double r, g, b;
};

constexpr Rgb rgb255(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t);  // towards white
Rgb darker(Rgb c, double t);   // towards black

// The game's elements, 0 none, 1 physical … 8 magic, each with its colours below.
using Element = zalmoa::Element;

struct ElementColours {
  Rgb main;   // frames, gems, icon bodies
  Rgb light;  // highlights and glows
  Rgb deep;   // shadows and card backgrounds
};
ElementColours coloursOf(Element e);

namespace ink {
constexpr Rgb nearBlack = rgb255(12, 10, 14);  // outlines: opaque, never the colour key
constexpr Rgb white = rgb255(255, 255, 255);
constexpr Rgb parchment = rgb255(226, 208, 164);
constexpr Rgb gold = rgb255(236, 190, 70);
constexpr Rgb paleGold = rgb255(255, 236, 160);
constexpr Rgb bronze = rgb255(150, 100, 45);
constexpr Rgb windowBlue = rgb255(34, 44, 86);
constexpr Rgb windowEdge = rgb255(170, 184, 230);
constexpr Rgb heal = rgb255(110, 240, 120);
constexpr Rgb skin = rgb255(250, 214, 178);
}  // namespace ink

}  // namespace assetgen
