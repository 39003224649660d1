// The landscape behind a duel: a sky coloured by the hour of the real clock, stars, drifting clouds
// that collide and bring rain (snow once the ice attacks pile up), and the stage's pillars, towers
// and ground. It is decoration: every draw it makes comes from the cosmetic random stream, so the
// rules and their replays never depend on it.
#pragma once

#include <array>

#include "battle/rules/duel.h"
#include "catalogue/skill_catalogue.h"
#include "game/anim_clock.h"
#include "platform/platform.h"

namespace zalmoa {

class StatePathVisitor;

enum class SceneMode : int { Normal = 0, Rain = 1, Snow = 2, Scorched = 3 };
enum class DropState : int { None = 0, Rain = 1, Snow = 2 };

inline constexpr int kStarCount = 100;
inline constexpr int kShootingStarCount = 20;
inline constexpr int kCloudSlots = 20;
inline constexpr int kMaxVisibleClouds = 19;
inline constexpr int kDropCount = 100;
inline constexpr int kPillarCount = 20;
inline constexpr int kPropCount = 10;

struct Star {
  int x = 0, y = 0;
  int twinkle = 0;  // 0..4; 4 is the dark moment of a twinkle
  int kind = 0;     // 0 small, 1 large, 2 hidden
};

struct ShootingStar {
  int x = 0, y = 0;
  int drift = 0;  // extra sideways pixels per frame, 0..5
};

struct Cloud {
  int x = 0, y = 0;
  int variant = 0;  // 0, 10, 20, 30: which of the four cloud pictures
  int boltX = 800, boltY = 0;
  int boltVariant = 0;
};

struct Drop {
  int x = 0, y = 600;
  DropState state = DropState::None;
};

struct Pillar {
  int x = 0, yOffset = 0;
  int type = 0;                 // 0 none, 1 a column of five stones, 2 a single stone
  int verticalDirection = 0;    // scorched drift: 0 rising, 1 sinking
  int horizontalDirection = 0;  // scorched drift from turn 10: 0 left, 1 right
  int lightPhase = 0;           // 0, 10, 20: the glow of a scorched pillar
};

struct Prop {
  int type = 0;  // 0 none, 1 tower, 2 and 3 ground props of the stage
  int slot = 0;  // 0..10: a tower stands at 60 × slot, a ground prop at 40 × slot
};

struct BattleBackground {
  Colour sky{0, 0, 0};  // the fill and the hazes: the hour's, darkened by a field attack
  int haze = 0;     // alpha of the haze passes in sky colour
  int weather = 0;  // 1 shooting stars, otherwise nothing
  SceneMode sceneMode = SceneMode::Normal;
  int scenerySpread = 0;  // x of the first far and near scenery column

  std::array<Star, kStarCount> stars{};
  std::array<ShootingStar, kShootingStarCount> shootingStars{};

  int cloudCount = 1;  // visible clouds, slots 0..cloudCount-1
  std::array<Cloud, kCloudSlots> clouds{};
  int cloudInterval = 60;  // frames between cloud moves
  int cloudTimer = 0;
  int collisions = 0;  // overlapping ordered cloud pairs counted this frame; six bring the rain

  std::array<Drop, kDropCount> drops{};
  std::array<Pillar, kPillarCount> pillars{};
  std::array<Prop, kPropCount> props{};

  int hitsSeen = 0;  // hits of the battle the clouds have already answered
};

// What the background's draw reads: the duel (hits, turn, stage, the field attack), its own record
// and the clocks, none of which a draw may change.
struct BackgroundView {
  const Duel& duel;
  const BattleBackground& bg;
  const AnimClock& anim;
};

// StartBattle: the sky of the hour, night stars, weather, pillars, props and clouds.
void GenerateBattleBackground(BattleBackground& bg, const Duel& duel, const DateTime& clock, Platform& platform);

// The first layer of every battle frame, in this order: StepSky answers what the battle did (a
// field attack darkens the sky, hits gather clouds), twinkles the lights and keeps a night of
// shooting stars clear; DrawSky fills the sky and draws the stars and the horizon; StepWeather lets
// clouds meet (and bring rain, or snow), drift and rain fall; DrawLandscape draws the clouds, the
// scenery, the rain and the hazes; StepBackgroundAfterDrawing moves the shooting stars and the
// floating pillars on from where they were drawn.
void StepSky(const Duel& duel, BattleBackground& bg, Platform& platform);
void DrawSky(const BackgroundView& view, Platform& platform);
void StepWeather(const Duel& duel, BattleBackground& bg, Platform& platform);
void DrawLandscape(const BackgroundView& view, Platform& platform);
void StepBackgroundAfterDrawing(const Duel& duel, BattleBackground& bg);

// What a resolved attack does to the sky: Ice and Wind gather a cloud, Wind hurries them along.
void GatherCloudsAfterHit(BattleBackground& bg, Element element);

// The "bg." paths of the scenario scripts.
void VisitBackgroundPaths(BattleBackground& bg, StatePathVisitor& visit);

}  // namespace zalmoa
