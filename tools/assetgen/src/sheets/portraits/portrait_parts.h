// The pieces every 50x50 portrait is built from: plate, body, heads, hair,
// hats and the eyes and mouths that carry each pose's expression.
#pragma once

#include <cairo.h>

#include "paint/palette.h"

namespace assetgen {

enum class Pose { Idle, Blink, Action, Hit };
enum class HeadKind { Human, Robot, Octopus, Bear, Clock, Frog, Caterpillar };
enum class HairKind { None, Spiky, TwinTails, Bob, Long, Wild, Topknot, Curly };
enum class HatKind { None, Headband, Sombrero, Hood, WitchHat, Turban, Petals, Horns, Ribbon, Lily };

namespace extra {
constexpr unsigned Mustache = 1, Beard = 2, Mask = 4, Kabuki = 8, Blush = 16, GlowEyes = 32, Scarf = 64,
                   Earrings = 128, Scar = 256, Fangs = 512;
}

struct Look {
  HeadKind head;
  HairKind hairStyle;
  HatKind hat;
  unsigned extras;
  Rgb skin, hair, outfit, accent, iris;
  Element element;  // colour of the plate and of the spell in the action pose
};

// Everything is drawn facing left, the face centred near (26, 23).
struct FaceFrame {
  double cx, cy;  // head centre, already shifted for the pose
};

void drawPlate(cairo_t* cr, const Look& look, Pose pose);
void drawBody(cairo_t* cr, const Look& look, const FaceFrame& f);
void drawBackHair(cairo_t* cr, const Look& look, const FaceFrame& f);
void drawHead(cairo_t* cr, const Look& look, const FaceFrame& f);
void drawFrontHair(cairo_t* cr, const Look& look, const FaceFrame& f);
void drawHat(cairo_t* cr, const Look& look, const FaceFrame& f, bool front);
void drawExpression(cairo_t* cr, const Look& look, const FaceFrame& f, Pose pose);
void drawSpellHand(cairo_t* cr, const Look& look, const FaceFrame& f);
void drawHurtMarks(cairo_t* cr, const FaceFrame& f);

}  // namespace assetgen
