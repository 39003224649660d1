// The background's fields as scenario scripts name them ("bg.sceneMode", "bg.cloud.2.x").
#include <cstdio>

#include "background/background.h"
#include "script/state_paths.h"
#include "background/background_names.h"

namespace zalmoa {

// The sky colour is not visited. Arrays are visited in full, cloud slots past cloudCount included,
// so "bg.cloud.19.x" names the last slot. Enum fields such as bg.sceneMode take the names listed
// in background_names.h.
void VisitBackgroundPaths(BattleBackground& bg, StatePathVisitor& visit) {
  visit.Field("bg.haze", bg.haze);
  visit.Field("bg.weather", bg.weather);
  visit.Field("bg.sceneMode", bg.sceneMode);
  visit.Field("bg.scenerySpread", bg.scenerySpread);
  visit.Field("bg.cloudCount", bg.cloudCount);
  visit.Field("bg.cloudInterval", bg.cloudInterval);
  visit.Field("bg.cloudTimer", bg.cloudTimer);
  visit.Field("bg.collisions", bg.collisions);
  visit.Field("bg.hitsSeen", bg.hitsSeen);
  // Four paths per star, 400 in all, from "bg.star.0.x" to "bg.star.99.kind".
  for (int i = 0; i < kStarCount; ++i) {
    visit.Indexed("bg.star.%d.x", i, bg.stars[i].x);
    visit.Indexed("bg.star.%d.y", i, bg.stars[i].y);
    visit.Indexed("bg.star.%d.twinkle", i, bg.stars[i].twinkle);
    visit.Indexed("bg.star.%d.kind", i, bg.stars[i].kind);
  }
  for (int i = 0; i < kShootingStarCount; ++i) {
    visit.Indexed("bg.shootingStar.%d.x", i, bg.shootingStars[i].x);
    visit.Indexed("bg.shootingStar.%d.y", i, bg.shootingStars[i].y);
    visit.Indexed("bg.shootingStar.%d.drift", i, bg.shootingStars[i].drift);
  }
  for (int i = 0; i < kCloudSlots; ++i) {
    visit.Indexed("bg.cloud.%d.x", i, bg.clouds[i].x);
    visit.Indexed("bg.cloud.%d.y", i, bg.clouds[i].y);
    visit.Indexed("bg.cloud.%d.variant", i, bg.clouds[i].variant);
    visit.Indexed("bg.cloud.%d.boltX", i, bg.clouds[i].boltX);
    visit.Indexed("bg.cloud.%d.boltY", i, bg.clouds[i].boltY);
    visit.Indexed("bg.cloud.%d.boltVariant", i, bg.clouds[i].boltVariant);
  }
  for (int i = 0; i < kDropCount; ++i) {
    visit.Indexed("bg.drop.%d.x", i, bg.drops[i].x);
    visit.Indexed("bg.drop.%d.y", i, bg.drops[i].y);
    // The drop state is an enum, so its name is formatted here and passed to Field; the longest
    // name, "bg.drop.99.state", is 16 characters and fits in 32.
    char name[32];
    std::snprintf(name, sizeof name, "bg.drop.%d.state", i);
    visit.Field(name, bg.drops[i].state);
  }
  for (int i = 0; i < kPillarCount; ++i) {
    visit.Indexed("bg.pillar.%d.x", i, bg.pillars[i].x);
    visit.Indexed("bg.pillar.%d.yOffset", i, bg.pillars[i].yOffset);
    visit.Indexed("bg.pillar.%d.type", i, bg.pillars[i].type);
    visit.Indexed("bg.pillar.%d.verticalDirection", i, bg.pillars[i].verticalDirection);
    visit.Indexed("bg.pillar.%d.horizontalDirection", i, bg.pillars[i].horizontalDirection);
    visit.Indexed("bg.pillar.%d.lightPhase", i, bg.pillars[i].lightPhase);
  }
  for (int i = 0; i < kPropCount; ++i) {
    visit.Indexed("bg.prop.%d.type", i, bg.props[i].type);
    visit.Indexed("bg.prop.%d.slot", i, bg.props[i].slot);
  }
}

}  // namespace zalmoa
