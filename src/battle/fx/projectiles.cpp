// An attack in flight, for both sides: the falling rock, the thrown statue, the trail of the big
// skills, the chain of the small ones and the creature that runs along. The opponent's shot waits
// nine frames at its portrait, and until then only its creature shows. The frame of the hit draws
// nothing: the rules have parked the shot and moved on.
#include <algorithm>

#include "battle/fx/fx_internal.h"

namespace zalmoa::fx {
namespace {

constexpr int kChainEndsAtX = 545;

struct RockRow {
  SkillId skill;
  int tile;  // sheet d
};
constexpr RockRow kRocks[] = {{Meteor, 23}, {MegatonHammer, 67}};
constexpr int kRockGlowRaise = 28;
constexpr int kRockGlowLevel = 150;

// The statue's shadow lies 10 px behind it, darkening what it covers.
constexpr int kStatueShadowOffset = 10;
constexpr int kStatueShadowLevel = 50;

struct TrailRow {
  SkillId skill;
  int tile;  // sheet d
  ClockOffset clock;
  bool holdsStep2;  // the trail keeps step2 at 0 while it flies
};
// BulletOfOblivion's tile alternates on its own: 66 on the first step of step4, 76 on the others.
constexpr int kBulletTrailOtherTile = 76;
constexpr TrailRow kTrails[] = {
    {ThunderSword, 46, ClockOffset::Step2, false},   {Tornado, 5, ClockOffset::Step2, false},
    {Lightning, 2, ClockOffset::Step2, false},       {BlizzardSword, 4, ClockOffset::Step2, false},
    {Catfish, 25, ClockOffset::Step2, false},        {LifeDrain, 44, ClockOffset::Step2, false},
    {FireWheel, 45, ClockOffset::Step2, false},      {FireBlast, 47, ClockOffset::Step2, false},
    {FlashBeat, 48, ClockOffset::Step2, false},      {WindGodCloth, 5, ClockOffset::Step2, false},
    {ThunderGodDrum, 25, ClockOffset::Step2, false}, {BaroqueStone, 36, ClockOffset::None, true},
    {Poison, 37, ClockOffset::None, true},           {DragonBreath, 47, ClockOffset::None, true},
    {BulletOfOblivion, 66, ClockOffset::None, true},
};

// The four copies of a trail: how far behind the head, their scale and additive level.
struct TrailCopy {
  int behind;
  double scale;
  int level;
};
constexpr TrailCopy kTrailCopies[] = {{0, 1.0, 240}, {40, 1.0, 120}, {80, 0.5, 60}, {120, 0.5, 30}};

// The small attacks (below 20, except Meteor) trail a chain of their own tile of sheet a.
constexpr SkillId kChainSkillsBelow = 20;
constexpr int kChainSpacing = 25;
constexpr int kChainDrop = 25;
constexpr double kChainTwist = 12.0;  // radians added per copy

struct CompanionRow {
  SkillId skill;
  int tile;  // sheet d
  ClockOffset clock;
  int raise;  // above the shot's y
  int playerX;  // added to companionX
  int opponentTile;
  bool opponentMirrored;
};
constexpr int kOpponentCompanionX = 170;
constexpr CompanionRow kCompanions[] = {
    {PoisonSkull, 8, ClockOffset::Step2, 34, 320, 8, true},
    {EvilWorm, 9, ClockOffset::Step2, 24, 320, 9, true},
    {DivinePunishment, 40, ClockOffset::Step2, 54, 320, 40, true},
    {MonsterFish, 41, ClockOffset::Step4, 34, 320, 41, true},
    {Salamander, 42, ClockOffset::Step4, 34, 320, 42, true},
    {SoulSteal, 39, ClockOffset::Step4, 34, 330, 79, false},
};

template <typename Row, std::size_t N>
const Row* rowOf(const Row (&table)[N], SkillId skill) {
  for (const Row& row : table) {
    if (row.skill == skill) return &row;
  }
  return nullptr;
}

struct Flight {
  const FxView& view;
  Platform& platform;
  Side attacker;
  const BattleState& b;
  bool player() const { return attacker == Side::Player; }
};

bool inFlight(const BattleState& b, Side& attacker) {
  if (b.phase == BattlePhase::PlayerAttack) {
    attacker = Side::Player;
    return true;
  }
  if ((b.phase == BattlePhase::OpponentCommand || b.phase == BattlePhase::OpponentBulletShot) && b.phaseTimer >= 1) {
    attacker = Side::Opponent;
    return true;
  }
  return false;
}

// The rock's and the chain's size grows with the power; the player's Ice attacks stay small.
double sizeOf(const Flight& f) {
  if (f.player() && elementOf(f.b.currentSkill) == Element::Ice) return 1.0;
  return std::max(0, f.b.pendingPower) / 10 + 1;
}

void DrawRock(const Flight& f) {
  const RockRow* rock = rowOf(kRocks, f.b.currentSkill);
  if (!rock) return;
  const double angle = spinRadians(f.view.anim);
  DrawBlendedRotated(f.platform, BlendMode::Add, kRockGlowLevel, f.view.fx.rockX, f.view.fx.rockY - kRockGlowRaise, sizeOf(f),
                     angle, Sheet::D, rock->tile);
  f.platform.DrawRotated(f.view.fx.rockX, f.view.fx.rockY, sizeOf(f), angle, Sheet::D, rock->tile);
}

// The statue at this frame's angle, its shadow at the last frame's.
void DrawStatue(const Flight& f) {
  if (f.b.currentSkill != StatueThrow) return;
  const BattleFx& fx = f.view.fx;
  DrawBlendedRotated(f.platform, BlendMode::Subtract, kStatueShadowLevel, f.b.shotX - kStatueShadowOffset, f.b.shotY,
                     1.0, fx.statueShadowAngle, Sheet::Butuzou, 0);
  f.platform.DrawRotated(f.b.shotX, f.b.shotY, 1.0, fx.statueAngle, Sheet::Butuzou, 0);
}

int trailTileOf(const TrailRow& trail, const AnimClock& clock) {
  if (trail.skill == BulletOfOblivion) return clock.step4 == 0 ? trail.tile : kBulletTrailOtherTile;
  return trail.tile + offsetOf(clock, trail.clock);
}

void DrawTrail(const Flight& f) {
  const TrailRow* trail = rowOf(kTrails, f.b.currentSkill);
  if (!trail) return;
  const AnimClock& clock = f.view.anim;
  const int tile = trailTileOf(*trail, clock);
  const double angle = jumpAngle(clock.spin);
  const int behind = f.player() ? -1 : 1;
  for (const TrailCopy& copy : kTrailCopies) {
    DrawBlendedRotated(f.platform, BlendMode::Add, copy.level, f.b.shotX + behind * copy.behind, f.b.shotY, copy.scale,
                       angle, Sheet::D, tile);
  }
}

int chainLevel(const Flight& f, int copy, int copies) {
  Platform& p = f.platform;
  if (!f.player()) return 1 + p.CosmeticRandom(240);
  if (copy == copies - 1) return 240;
  if (f.b.pendingPower < 2) return 160;
  return 80 + p.CosmeticRandom(150);
}

void DrawChain(const Flight& f) {
  const SkillId skill = f.b.currentSkill;
  if (skill >= kChainSkillsBelow || skill == Meteor || !isSkill(skill)) return;
  const int tile = 60 + f.view.anim.step2 + skill + (skill >= 10 ? 10 : 0);
  const int copies = f.b.pendingPower + (f.player() ? 2 : 0);
  const double spin = spinRadians(f.view.anim);
  for (int i = 0; i < copies; ++i) {
    const int x = f.b.shotX + kChainSpacing * i;
    if (x >= kChainEndsAtX) break;
    const double angle = skill == ThunderDragon ? 0.0 : spin + kChainTwist * i;
    DrawBlendedRotated(f.platform, BlendMode::Add, chainLevel(f, i, copies), x, f.b.shotY + kChainDrop, sizeOf(f), angle,
                       Sheet::A, tile);
  }
}

void DrawCompanion(const Flight& f) {
  const CompanionRow* companion = rowOf(kCompanions, f.b.currentSkill);
  if (!companion) return;
  const int y = f.b.shotY - companion->raise;
  const int offset = offsetOf(f.view.anim, companion->clock);
  if (f.player()) {
    f.platform.DrawTile(f.view.fx.companionX + companion->playerX, y, Sheet::D, companion->tile + offset);
  } else if (companion->opponentMirrored) {
    f.platform.DrawMirrored(f.view.fx.companionX + kOpponentCompanionX, y, Sheet::D, companion->opponentTile + offset);
  } else {
    f.platform.DrawTile(f.view.fx.companionX + kOpponentCompanionX, y, Sheet::D, companion->opponentTile + offset);
  }
}

// The shot has left its portrait: the player's at once, the opponent's after its wait.
bool launched(const BattleState& b, Side attacker) {
  return attacker == Side::Player || b.phaseTimer > kOpponentShotWaits;
}

}  // namespace

// Each press of the player (each frame of the opponent's throw) turns the statue to a new angle. A
// trail of some skills keeps step2 at 0 while it flies: whatever is drawn after it sees step2 at 0,
// and the slow clocks stand still during the flight. Nothing of layer 11 drawn before such a trail
// reads step2.
void StepAttackProjectile(const Duel& duel, BattleFx& fx, AnimClock& anim) {
  const BattleState& b = duel.battle;
  Side attacker = Side::Player;
  if (!inFlight(b, attacker) || !launched(b, attacker)) return;
  if (b.currentSkill == StatueThrow) {
    fx.statueShadowAngle = fx.statueAngle;
    fx.statueAngle = jumpAngle(attacker == Side::Player ? b.mashCount : b.phaseTimer);
  }
  const TrailRow* trail = rowOf(kTrails, b.currentSkill);
  if (trail && trail->holdsStep2) anim.step2 = 0;
}

void DrawAttackProjectile(const FxView& view, Platform& platform) {
  Side attacker = Side::Player;
  if (!inFlight(view.duel.battle, attacker)) return;
  const Flight flight{view, platform, attacker, view.duel.battle};
  if (launched(view.duel.battle, attacker)) {
    DrawRock(flight);
    DrawStatue(flight);
    DrawTrail(flight);
    DrawChain(flight);
  }
  DrawCompanion(flight);
}

}  // namespace zalmoa::fx
