// Clouds and their weather: what the battle does to the sky, clouds meeting and bringing rain, rain
// turning to snow, the drops, and the clouds' own drift.
#include <algorithm>
#include <cstdlib>

#include "background/background_steps.h"

namespace zalmoa {
namespace {

// Six overlapping ordered pairs in one frame (three pairs of clouds) bring the rain.
constexpr int kCollisionsForRain = 6;
constexpr int kIceAttacksForSnow = 7;
constexpr int kDropsVanishBelow = 210;

// Cloud pictures on sheet haikei: a cloud is a left and a right tile, its bolt one tile.
constexpr int kCloudLeftTile = 1, kCloudRightTile = 2, kBoltTile = 3;
constexpr int kScorchedCloudLeftTile = 61, kScorchedCloudRightTile = 62, kScorchedBoltTile = 63;
constexpr int kRainTile = 4, kSnowTile = 5;

int visibleClouds(const BattleBackground& bg) { return std::clamp(bg.cloudCount, 0, kMaxVisibleClouds); }

// Inferno and Tempest darken the sky for the rest of the battle; a clear sky is scorched.
void ScorchDuringFieldAttack(const Duel& duel, BattleBackground& bg) {
  const BattlePhase phase = duel.battle.phase;
  if (phase != BattlePhase::PlayerField && phase != BattlePhase::OpponentField) return;
  bg.sky = Colour{20, 20, 20};
  bg.haze = 30;
  if (bg.sceneMode == SceneMode::Normal) bg.sceneMode = SceneMode::Scorched;
}

// Every resolved hit counts one more hitsTaken on its target, and the element it carried is still
// the pending one when the next frame begins. Inferno's hit is Fire, which gathers nothing.
void AnswerNewHits(const Duel& duel, BattleBackground& bg) {
  const int hits = duel.player.hitsTaken + duel.opponent.hitsTaken;
  if (hits < bg.hitsSeen) bg.hitsSeen = hits;
  for (; bg.hitsSeen < hits; ++bg.hitsSeen) GatherCloudsAfterHit(bg, duel.battle.pendingElement);
}

void DriftClouds(BattleBackground& bg, Platform& platform) {
  for (int i = 0; i < visibleClouds(bg); ++i) {
    Cloud& cloud = bg.clouds[i];
    cloud.x += platform.CosmeticRandom(2) + i;
    cloud.y += platform.CosmeticRandom(1) == 0 ? -1 : 1;
    if (cloud.y > 150) cloud.y = 150;
    if (cloud.y < 10) cloud.y += 2;
    if (cloud.x > 700) cloud.x = -100;
  }
}

void ReshapeClouds(BattleBackground& bg, Platform& platform) {
  for (int i = 0; i < visibleClouds(bg); ++i) bg.clouds[i].variant = 10 * platform.CosmeticRandom(3);
}

void ReshapeBolts(BattleBackground& bg, Platform& platform) {
  for (int i = 0; i < visibleClouds(bg); ++i) bg.clouds[i].boltVariant = 10 * platform.CosmeticRandom(3);
}

void FallAsRain(Drop& drop, Platform& platform) {
  drop.y += 4;
  if (platform.CosmeticRandom(7) == 0) drop.x -= 1;
}

// Snow falls slowly and flutters: left, right or a little up now and then.
void FallAsSnow(Drop& drop, Platform& platform) {
  drop.y += 2;
  switch (platform.CosmeticRandom(5)) {
    case 0: drop.x -= 4; break;
    case 1: drop.x += 2; break;
    case 2: drop.y -= 3; break;
    case 3: drop.y -= 2; break;
    default: break;
  }
}

}  // namespace

void GatherCloudsAfterHit(BattleBackground& bg, Element element) {
  if (element != Element::Ice && element != Element::Wind) return;
  bg.cloudCount = std::min(bg.cloudCount + 1, kMaxVisibleClouds);
  if (element == Element::Wind) bg.cloudInterval -= 4;
}

void ReactToBattle(const Duel& duel, BattleBackground& bg) {
  ScorchDuringFieldAttack(duel, bg);
  AnswerNewHits(duel, bg);
}

// Clouds that overlap throw a bolt. The count starts afresh every frame: once the rain has come,
// nothing more depends on it.
void CollideClouds(const Duel& duel, BattleBackground& bg) {
  bg.collisions = 0;
  const int visible = visibleClouds(bg);
  for (int a = 0; a < visible; ++a) {
    for (int b = 0; b < visible; ++b) {
      Cloud& other = bg.clouds[b];
      if (a == b || std::abs(other.x - bg.clouds[a].x) >= 110 || std::abs(other.y - bg.clouds[a].y) >= 50) continue;
      other.boltX = other.x - 10;
      other.boltY = other.y - 8;
      ++bg.collisions;
    }
  }
  if (bg.collisions >= kCollisionsForRain && bg.sceneMode == SceneMode::Normal) {
    bg.sceneMode = SceneMode::Rain;
    bg.collisions = 0;
  }
  if (bg.sceneMode == SceneMode::Rain && duel.battle.iceActivations >= kIceAttacksForSnow) {
    bg.sceneMode = SceneMode::Snow;
  }
}

// An idle drop may start under a cloud; the slot drawn can be the first hidden one.
void SpawnDrops(BattleBackground& bg, Platform& platform) {
  if (bg.sceneMode != SceneMode::Rain && bg.sceneMode != SceneMode::Snow) return;
  const bool snow = bg.sceneMode == SceneMode::Snow;
  for (Drop& drop : bg.drops) {
    if (drop.state != DropState::None) continue;
    if (platform.CosmeticRandom(snow ? 200 : 80) != 0) continue;
    const Cloud& cloud = bg.clouds[platform.CosmeticRandom(visibleClouds(bg))];
    drop.state = snow ? DropState::Snow : DropState::Rain;
    drop.x = cloud.x + 5 + platform.CosmeticRandom(70);
    drop.y = cloud.y + 40;
  }
}

// Wind can hurry the clouds down to a move every fifth frame; between moves they change shape.
void MoveClouds(BattleBackground& bg, Platform& platform) {
  bg.cloudTimer += 1;
  if (bg.cloudInterval < 5) bg.cloudInterval = 4;
  if (bg.cloudTimer > bg.cloudInterval) bg.cloudTimer = 0;
  if (bg.cloudTimer == 0) DriftClouds(bg, platform);
  if (bg.cloudTimer == 1) ReshapeClouds(bg, platform);
  if (bg.cloudTimer == 4) ReshapeBolts(bg, platform);
}

void LimitClouds(BattleBackground& bg) { bg.cloudCount = std::min(bg.cloudCount, kMaxVisibleClouds); }

void DrawClouds(const BattleBackground& bg, Platform& platform) {
  const bool scorched = bg.sceneMode == SceneMode::Scorched;
  for (int i = 0; i < visibleClouds(bg); ++i) {
    const Cloud& cloud = bg.clouds[i];
    const int left = scorched ? kScorchedCloudLeftTile : kCloudLeftTile + cloud.variant;
    const int right = scorched ? kScorchedCloudRightTile : kCloudRightTile + cloud.variant;
    platform.DrawTile(cloud.x, cloud.y, Sheet::Haikei, left);
    platform.DrawTile(cloud.x + 64, cloud.y, Sheet::Haikei, right);
  }
}

// A bolt stays where the last meeting of its cloud put it; unmet clouds keep theirs off screen.
void DrawBolts(const BattleBackground& bg, Platform& platform) {
  const bool scorched = bg.sceneMode == SceneMode::Scorched;
  for (const Cloud& cloud : bg.clouds) {
    const int tile = scorched ? kScorchedBoltTile : kBoltTile + cloud.boltVariant;
    platform.DrawTile(cloud.boltX, cloud.boltY, Sheet::Haikei, tile);
  }
}

// Drops that fall below the clouds' reach vanish before they are drawn.
void FallDrops(BattleBackground& bg, Platform& platform) {
  for (Drop& drop : bg.drops) {
    if (drop.state == DropState::None) continue;
    if (drop.state == DropState::Snow) FallAsSnow(drop, platform);
    else FallAsRain(drop, platform);
    if (drop.y > kDropsVanishBelow) drop.state = DropState::None;
  }
}

void DrawDrops(const BackgroundView& view, Platform& platform) {
  const int blink = view.anim.blink;
  for (const Drop& drop : view.bg.drops) {
    if (drop.state == DropState::None) continue;
    const bool snow = drop.state == DropState::Snow;
    platform.DrawTile(drop.x, drop.y, Sheet::Haikei, (snow ? kSnowTile : kRainTile) + blink);
  }
}

}  // namespace zalmoa
