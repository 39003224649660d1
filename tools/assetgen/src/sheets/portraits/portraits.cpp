// Every face of the game, 50x50, in four poses: idle, blink, action, hit.
// Opponents face left; the player faces right (drawn mirrored).
#include <utility>

#include "asset_pack.h"
#include "catalogue/asset_manifest.h"
#include "paint/paint.h"
#include "sheets/portraits/portrait_parts.h"

namespace assetgen {
namespace {

using H = HeadKind;
using R = HairKind;
using T = HatKind;
using E = Element;
namespace x = extra;

// The player, or the opponent of one stage: its tiles are the game's manifest's.
struct Cast {
  int stage;  // 0 for the player
  Look look;
};
// The player faces right and has only these two poses on sheet a.
constexpr int kPlayerIdleTile = 0, kPlayerActionTile = 20;

const Cast kCast[] = {
    // The player, アルベルト: a young swordsman with a red scarf.
    {0, {H::Human, R::Spiky, T::Headband, x::Scarf, ink::skin, rgb255(120, 70, 30), rgb255(40, 80, 170),
      rgb255(220, 50, 40), rgb255(40, 110, 200), E::Light}},
    // Stage 1, エミリ.
    {1, {H::Human, R::TwinTails, T::Ribbon, x::Blush, ink::skin, rgb255(240, 120, 170), rgb255(80, 170, 90),
      rgb255(255, 240, 120), rgb255(60, 160, 80), E::Wind}},
    // Stage 2, ゴンザレス.
    {2, {H::Human, R::None, T::Sombrero, x::Mustache, rgb255(200, 140, 90), rgb255(40, 24, 16),
      rgb255(200, 80, 40), rgb255(230, 180, 60), rgb255(70, 40, 20), E::Fire}},
    // Stage 3, マイカ.
    {3, {H::Human, R::Bob, T::None, x::Blush, ink::skin, rgb255(30, 30, 50), rgb255(90, 170, 220),
      rgb255(250, 250, 255), rgb255(50, 120, 200), E::Ice}},
    // Stage 4, オメガ.
    {4, {H::Robot, R::None, T::None, 0, rgb255(170, 180, 195), rgb255(60, 60, 70), rgb255(90, 100, 120),
      rgb255(250, 210, 40), rgb255(255, 40, 40), E::Electric}},
    // Stage 5, ナナシ.
    {5, {H::Human, R::None, T::Hood, x::Mask, ink::skin, rgb255(40, 36, 60), rgb255(50, 44, 76),
      rgb255(160, 40, 60), rgb255(200, 30, 40), E::Dark}},
    // Stage 6, ギンダコ.
    {6, {H::Octopus, R::None, T::None, x::Blush, rgb255(190, 200, 215), rgb255(90, 100, 120),
      rgb255(150, 160, 180), rgb255(120, 200, 255), rgb255(30, 40, 80), E::Ice}},
    // Stage 7, ブラウン.
    {7, {H::Bear, R::None, T::None, 0, rgb255(150, 95, 50), rgb255(90, 50, 20), rgb255(60, 110, 60),
      rgb255(220, 190, 120), rgb255(40, 20, 10), E::Physical}},
    // Stage 8, ユリコ.
    {8, {H::Human, R::Long, T::Lily, 0, ink::skin, rgb255(24, 20, 36), rgb255(230, 150, 190),
      rgb255(255, 255, 245), rgb255(120, 60, 120), E::Light}},
    // Stage 9, クロック.
    {9, {H::Clock, R::None, T::None, 0, rgb255(250, 245, 225), rgb255(60, 40, 20), rgb255(120, 80, 40),
      rgb255(210, 170, 70), rgb255(40, 40, 70), E::Magic}},
    // Stage 10, リナ.
    {10, {H::Human, R::Long, T::WitchHat, x::Blush, ink::skin, rgb255(240, 120, 40), rgb255(110, 50, 150),
      rgb255(70, 40, 110), rgb255(200, 60, 40), E::Fire}},
    // Stage 11, ブブスカ.
    {11, {H::Frog, R::None, T::None, x::Blush, rgb255(100, 200, 110), rgb255(40, 90, 40), rgb255(60, 150, 200),
      rgb255(180, 230, 255), rgb255(30, 30, 30), E::Ice}},
    // Stage 16, ゴエモン.
    {16, {H::Human, R::Wild, T::None, x::Kabuki, ink::skin, rgb255(30, 26, 30), rgb255(150, 40, 40),
      rgb255(240, 200, 60), rgb255(60, 30, 20), E::Fire}},
    // Stage 13, ヒマワリコ.
    {13, {H::Human, R::Curly, T::Petals, x::Blush, ink::skin, rgb255(150, 90, 30), rgb255(70, 160, 60),
      rgb255(255, 200, 30), rgb255(120, 70, 20), E::Light}},
    // Stage 14, ヨシノリ.
    {14, {H::Human, R::Topknot, T::None, x::Beard | x::Scar, rgb255(235, 200, 165), rgb255(200, 200, 205),
      rgb255(60, 70, 110), rgb255(190, 40, 40), rgb255(50, 40, 30), E::Physical}},
    // Stage 15, モゾモゾ.
    {15, {H::Caterpillar, R::None, T::None, x::Fangs, rgb255(150, 200, 60), rgb255(70, 100, 20),
      rgb255(120, 170, 50), rgb255(240, 120, 40), rgb255(120, 20, 120), E::Dark}},
    // Stage 12, ジン.
    {12, {H::Human, R::None, T::Turban, x::Beard | x::Earrings, rgb255(90, 150, 230), rgb255(30, 30, 70),
      rgb255(150, 60, 160), rgb255(245, 240, 230), rgb255(255, 220, 60), E::Wind}},
    // Stage 17, ザルモア.
    {17, {H::Human, R::Long, T::Horns, x::GlowEyes | x::Fangs, rgb255(170, 160, 190), rgb255(230, 230, 240),
      rgb255(60, 20, 80), rgb255(200, 160, 40), rgb255(255, 220, 40), E::Dark}},
};

void drawPortrait(cairo_t* cr, const Look& look, Pose pose, bool facesRight) {
  if (facesRight) {  // mirror the whole picture so the face looks right
    cairo_translate(cr, 50, 0);
    cairo_scale(cr, -1, 1);
  }
  drawPlate(cr, look, pose);
  FaceFrame f{26, 23};
  if (pose == Pose::Blink) f.cy += 0.5;  // a breath
  if (pose == Pose::Hit) f.cx += 3;      // knocked back, away from the attacker
  if (pose == Pose::Action) f.cx -= 1;
  cairo_save(cr);
  roundedRect(cr, 1.8, 1.8, 46.4, 46.4, 5.5);
  cairo_clip(cr);
  cairo_new_path(cr);
  if (pose == Pose::Hit) {
    cairo_translate(cr, f.cx, 48);
    cairo_rotate(cr, 0.12);
    cairo_translate(cr, -f.cx, -48);
  }
  drawHat(cr, look, f, false);
  drawBackHair(cr, look, f);
  drawBody(cr, look, f);
  drawHead(cr, look, f);
  drawFrontHair(cr, look, f);
  drawExpression(cr, look, f, pose);
  drawHat(cr, look, f, true);
  if (pose == Pose::Action) drawSpellHand(cr, look, f);
  cairo_restore(cr);
  if (pose == Pose::Hit) drawHurtMarks(cr, f);
}

}  // namespace

void drawPortraits(Sheet& a, Sheet& a2) {
  for (const Cast& c : kCast) {
    if (c.stage == 0) {
      for (const auto& [tile, pose] : {std::pair{kPlayerIdleTile, Pose::Idle}, {kPlayerActionTile, Pose::Action}}) {
        Tile t(a, tile);
        drawPortrait(t, c.look, pose, true);
      }
      continue;
    }
    const zalmoa::OpponentPortrait& place = zalmoa::kOpponentPortraits[c.stage - 1];
    Sheet& sheet = place.portraitSheet == zalmoa::Sheet::A2 ? a2 : a;
    const int row = sheet.columns();
    const struct { int tile; Pose pose; } poses[] = {
        {place.portraitTile, Pose::Idle},
        {place.portraitTile + row * zalmoa::kPortraitBlinkRows, Pose::Blink},
        {place.portraitTile + row * zalmoa::kPortraitActionRows, Pose::Action},
        {place.portraitTile + row * zalmoa::kPortraitHitRows, Pose::Hit}};
    for (const auto& p : poses) {
      Tile t(sheet, p.tile);
      drawPortrait(t, c.look, p.pose, false);
    }
  }
}

}  // namespace assetgen
