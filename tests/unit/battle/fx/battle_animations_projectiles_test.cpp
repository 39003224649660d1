// An attack in flight: where its chain, trail, rock, statue and creature are drawn frame by frame,
// following the shot the rules move, and that the hit frame draws none of it.
#include <cmath>

#include "battle_animations_fixture.h"

namespace zalmoa::testing {
namespace {

using P = BattlePhase;
// Turns degrees into radians. The expected chain angles add this scaled spin to a raw 12 for each
// copy.
constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Adds setup helpers that put the battle into the player's or the opponent's attack phase with a
// chosen skill. It also reads back the chain copies, which are the Rotated pictures on sheet A.
class Projectiles : public AnimationFixture {
 public:
  // Puts the skill in player row 1 against a single GoronGoron. selectedRow counts from 1 here,
  // while OpponentAttack sets opponentRow to 0.
  void PlayerAttack(SkillId skill, int power, Element element) {
    Player({{skill}});
    Opponent({{GoronGoron}});
    b.selectedRow = 1;
    b.currentSkill = skill;
    b.commandKind = CommandKind::Attack;
    b.pendingPower = power;
    b.pendingElement = element;
    // The row, skill, command kind, power and element are all written before Enter, so the attack
    // phase starts with them in place.
    Enter(P::PlayerAttack);
  }
  // Mirrors PlayerAttack for the opponent, against a player GoronGoron. It enters OpponentCommand,
  // so the opponent's wait before the shot is part of every frame played afterwards.
  void OpponentAttack(SkillId skill, int power, Element element) {
    Opponent({{skill}});
    Player({{GoronGoron}});
    b.opponentRow = 0;
    b.currentSkill = skill;
    b.commandKind = CommandKind::Attack;
    b.pendingPower = power;
    b.pendingElement = element;
    Enter(P::OpponentCommand);
  }
  // The state of one frame of a flight, drawn once.
  void Flying(Side side, SkillId skill, int power, int shotX) {
    // Only the phase tells the drawing code which side is shooting. The same skill and power
    // therefore draw mirrored placements for Side::Opponent.
    b.phase = side == Side::Player ? P::PlayerAttack : P::OpponentCommand;
    b.phaseTimer = 12;
    b.currentSkill = skill;
    b.pendingPower = power;
    b.shotX = shotX;
    b.shotY = kPortraitY;
    DrawOnly(Layer11());
  }
  // Keeps draw order, so chain[0] is the head and each later index is the next copy toward larger
  // x.
  std::vector<Drawn> Chain() const {
    std::vector<Drawn> chain;
    for (const Drawn& d : Pictures(Sheet::A)) {
      if (d.kind == DrawKind::Rotated) chain.push_back(d);
    }
    return chain;
  }
};

TEST_F(Projectiles, PlayerChainRidesTheShotAndVanishesOnTheHitFrame) {
  PlayerAttack(ShockWave, 3, Element::Wind);
  // Frames 1 to 33 are the flight. The head starts at 50 + 14 = 64 on frame 1 and moves 14 to the
  // right each frame.
  for (int n = 1; n <= 33; ++n) {
    // step2 and spin are read before Frame because the drawn tile and angle use the values the
    // clocks held when the frame began.
    const int step2 = game.anim.step2, spin = game.anim.spin;
    Frame({PlayerPhases()}, {Layer11()});
    const int head = 50 + 14 * n;
    const std::vector<Drawn> chain = Chain();
    // Copies sit 25 apart and only those left of x 545 are drawn, up to five. On frame 20 the head
    // is at 330, so all five show. On frame 33 the head is at 512, so only 512 and 537 show.
    int visible = 0;
    while (visible < 5 && head + 25 * visible < 545) ++visible;
    ASSERT_EQ(static_cast<int>(chain.size()), visible) << "frame " << n;
    for (int i = 0; i < visible; ++i) {
      EXPECT_EQ(chain[i].tile, 61 + step2);
      EXPECT_EQ(chain[i].x, head + 25 * i);
      EXPECT_EQ(chain[i].y, 215);
      EXPECT_EQ(chain[i].blend, BlendMode::Add);
      EXPECT_NEAR(chain[i].angle, spin * kDeg + 12 * i, 1e-9);
      // With power 3, index 4 (power + 1) is the one bright copy. The same rule is checked per
      // power in ChainCopiesSizeAndTile.
      if (i == 4) EXPECT_EQ(chain[i].level, 240);
      else EXPECT_TRUE(chain[i].level >= 80 && chain[i].level <= 230) << chain[i].level;
    }
    // Every frame must hand blending back as normal, or whatever is drawn after layer 11 would
    // come out additive.
    EXPECT_TRUE(BlendEndsNormal());
  }
  // On the hit frame the phase moves on, damage lands and sheet A draws nothing at all.
  Frame({PlayerPhases()}, {Layer11()});  // frame 34: the hit
  EXPECT_EQ(b.phase, P::PlayerAfterHit);
  EXPECT_LT(game.duel.opponent.life, 100);
  EXPECT_TRUE(Pictures(Sheet::A).empty());
}

// Copies, size and tile by skill, power and side; only copies left of x 545 are drawn.
TEST_F(Projectiles, ChainCopiesSizeAndTile) {
  // One flight frame per case. tile and copies are the values expected with step2 forced to 10 and
  // the head at x 100.
  struct Case {
    Side side;
    SkillId skill;
    int power;
    int tile;  // with step2 at 10
    double scale;
    int copies;  // of a chain whose head is at x 100
  };
  // Player rows draw power + 2 copies (power 3 gives 5, 15 gives 17, 1 gives 3, 0 gives 2).
  // Opponent rows draw power copies (15 and 4). Both are capped at the 545 edge. With the head at
  // 100 the last copy that fits is i = 17 at x 525, so power 20 stops at 18. Meteor draws no
  // chain.
  const Case cases[] = {
      {Side::Player, ShockWave, 3, 71, 1, 5},      {Side::Player, ShockWave, 15, 71, 2, 17},
      {Side::Player, ShockWave, 20, 71, 3, 18},    {Side::Player, IceBullet, 15, 94, 1, 17},
      {Side::Opponent, IceBullet, 15, 94, 2, 15},  {Side::Player, ThunderDragon, 1, 90, 1, 3},
      {Side::Opponent, PoisonSkull, 4, 91, 1, 4},  {Side::Player, Meteor, 9, 0, 1, 0},
      {Side::Player, GoronGoron, 0, 93, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << nameOf(c.skill) << " power " << c.power);
    // Both clocks are pinned so tiles and angles are constants. For example, ShockWave's tile 71
    // is 61 plus step2 10.
    game.anim.step2 = 10;
    game.anim.spin = 64;
    Flying(c.side, c.skill, c.power, 100);
    const std::vector<Drawn> chain = Chain();
    ASSERT_EQ(static_cast<int>(chain.size()), c.copies);
    for (int i = 0; i < c.copies; ++i) {
      EXPECT_EQ(chain[i].tile, c.tile);
      EXPECT_EQ(chain[i].scale, c.scale);
      EXPECT_EQ(chain[i].x, 100 + 25 * i);
      // ThunderDragon's copies are drawn unturned. Every other chain turns by spin plus 12 per
      // copy.
      const double angle = c.skill == ThunderDragon ? 0.0 : 64 * kDeg + 12 * i;
      EXPECT_NEAR(chain[i].angle, angle, 1e-9);
      const int level = chain[i].level;
      // For player rows the bright copy at 240 is index power + 1, which is why power 20, capped
      // at 18 copies, shows none. Below power 2 the other copies are flat at 160: ThunderDragon
      // power 1 gives 160, 160 and then 240 at index 2.
      if (c.side == Side::Opponent) EXPECT_TRUE(level >= 1 && level <= 241) << level;
      else if (i == c.power + 1) EXPECT_EQ(level, 240);
      else if (c.power < 2) EXPECT_EQ(level, 160);
      else EXPECT_TRUE(level >= 80 && level <= 230) << level;
    }
  }
}

// The opponent's 42 frames are a 9-frame wait and a 33-frame flight, so the hit comes on frame 43.
TEST_F(Projectiles, OpponentShotWaitsNineFramesWithOnlyItsCreatureMoving) {
  OpponentAttack(PoisonSkull, 2, Element::Dark);
  for (int n = 1; n <= 42; ++n) {
    const int step2 = game.anim.step2;
    // The creature is drawn on every frame, including the wait, and moves 2 to the left per frame:
    // x 168 on frame 1 and x 150 on frame 10.
    Frame({OpponentDispatch()}, {Layer11()});
    const std::vector<Drawn> creature = Pictures(Sheet::D);
    ASSERT_EQ(creature.size(), 1u) << "frame " << n;
    EXPECT_EQ(creature[0].kind, DrawKind::Mirrored);
    EXPECT_EQ(creature[0].tile, 8 + step2);
    EXPECT_EQ(creature[0].x, 170 - 2 * n);
    EXPECT_EQ(creature[0].y, 190 - 34);
    const std::vector<Drawn> chain = Chain();
    if (n <= 9) {
      EXPECT_TRUE(chain.empty()) << "frame " << n;
      continue;
    }
    // Once the wait ends, the head starts at 506 on frame 10 and moves 14 to the left per frame,
    // reaching 58 on frame 42. Power 2 draws two copies, the second 25 to the right of the head.
    const int head = 520 - 14 * (n - 9);
    ASSERT_EQ(chain.size(), 2u) << "frame " << n;
    EXPECT_EQ(chain[0].x, head);
    EXPECT_EQ(chain[1].x, head + 25);
  }
  Frame({OpponentDispatch()}, {Layer11()});  // frame 43: the hit
  EXPECT_EQ(b.phase, P::OpponentAfterHit);
  // Pictures() without a sheet checks that no sheet draws anything on the hit frame, not even the
  // creature.
  EXPECT_TRUE(Pictures().empty());
}

// Four copies behind the head (left for the player, right for the opponent); the last four trail
// skills hold step2 at 0 for whatever is drawn after them.
TEST_F(Projectiles, TrailTilesCopiesAndTheStep2Hold) {
  // step4 is set per case. Tile is the expected trail tile with step2 at 10.
  struct Case {
    Side side;
    SkillId skill;
    int step4;
    int tile;  // with step2 at 10
    bool holdsStep2;
  };
  const Case cases[] = {
      {Side::Player, Tornado, 0, 15, false},         {Side::Player, ThunderSword, 0, 56, false},
      {Side::Opponent, Catfish, 0, 35, false},       {Side::Player, WindGodCloth, 0, 15, false},
      {Side::Player, BaroqueStone, 0, 36, true},     {Side::Opponent, Poison, 0, 37, true},
      {Side::Player, DragonBreath, 0, 47, true},     {Side::Player, BulletOfOblivion, 0, 66, true},
      {Side::Opponent, BulletOfOblivion, 20, 76, true},
  };
  // Index 0 is the head. The two copies nearest it are full size and the two farthest are half
  // size, while the level halves at each step from 240.
  constexpr double kScale[] = {1, 1, 0.5, 0.5};
  constexpr int kLevel[] = {240, 120, 60, 30};
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c.skill));
    game.anim.step2 = 10;
    game.anim.step4 = c.step4;
    game.anim.spin = 40;
    // Power 5 and a head at x 300 keep every copy on screen for both sides.
    Flying(c.side, c.skill, 5, 300);
    const std::vector<Drawn> trail = Pictures(Sheet::D, c.tile);
    ASSERT_EQ(trail.size(), 4u);
    // Copies trail 40 apart away from the direction of travel: x 300, 260, 220, 180 for the player
    // and x 300, 340, 380, 420 for the opponent.
    const int behind = c.side == Side::Player ? -40 : 40;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(trail[i].kind, DrawKind::Rotated);
      EXPECT_EQ(trail[i].x, 300 + behind * i);
      EXPECT_EQ(trail[i].y, 190);
      EXPECT_EQ(trail[i].scale, kScale[i]);
      EXPECT_EQ(trail[i].blend, BlendMode::Add);
      EXPECT_EQ(trail[i].level, kLevel[i]);
      // With spin at 40 every copy gets the same angle, 0.01745 - 960. This is the formula the
      // statue applies to mashCount.
      EXPECT_DOUBLE_EQ(trail[i].angle, 0.01745 - 24.0 * 40);
    }
    // The first four cases leave step2 at 10. The last five reset it to 0 as they draw.
    EXPECT_EQ(game.anim.step2, c.holdsStep2 ? 0 : 10);
  }
}

TEST_F(Projectiles, SlowClocksStandStillWhilePoisonFlies) {
  PlayerAttack(Poison, 4, Element::Magic);
  // Captured before Poison's flight and reused for Tornado below. This only works because the
  // flight must leave both slow clocks untouched.
  const int slow = game.anim.step2Slow, slow3 = game.anim.step3Slow;
  for (int n = 1; n <= 33; ++n) {
    Frame({PlayerPhases()}, {Layer11()});
    ASSERT_EQ(game.anim.step2Slow, slow) << "frame " << n;
    ASSERT_EQ(game.anim.step3Slow, slow3) << "frame " << n;
  }
  // Tornado's trail leaves the clocks alone.
  PlayerAttack(Tornado, 4, Element::Wind);
  // For Tornado, any change of step2Slow within four frames is enough. The value is compared with
  // the one held before Poison flew.
  bool slowMoved = false;
  for (int n = 1; n <= 4; ++n) {
    Frame({PlayerPhases()}, {Layer11()});
    slowMoved = slowMoved || game.anim.step2Slow != slow;
  }
  EXPECT_TRUE(slowMoved);
}

TEST_F(Projectiles, MeteorsRockLandsOnThePortraitAsTheShotHits) {
  PlayerAttack(Meteor, 12, Element::Fire);
  // The frame before the hit. Meteor's flight lasts 19 frames, against 33 for ShockWave.
  for (int n = 1; n <= 19; ++n) Frame({PlayerPhases()}, {Layer11()});
  const std::vector<Drawn> rock = Pictures(Sheet::D, 23);
  // Two copies of tile 23 at x 530: an additive glow at level 150, 28 above, and the solid rock at
  // double scale.
  ASSERT_EQ(rock.size(), 2u);
  EXPECT_EQ(rock[0].blend, BlendMode::Add);
  EXPECT_EQ(rock[0].level, 150);
  EXPECT_EQ(rock[0].x, 530);
  EXPECT_EQ(rock[0].y, 180 - 28);
  EXPECT_EQ(rock[1].blend, BlendMode::None);
  EXPECT_EQ(rock[1].x, 530);
  EXPECT_EQ(rock[1].y, 180);
  EXPECT_EQ(rock[1].scale, 2);
  // On frame 20 the shot hits and the rock is no longer drawn.
  Frame({PlayerPhases()}, {Layer11()});  // frame 20: the hit
  EXPECT_EQ(b.phase, P::PlayerAfterHit);
  EXPECT_TRUE(Pictures(Sheet::D, 23).empty());
}

TEST_F(Projectiles, OpponentsHammerFallsOnlyOnceTheShotLeaves) {
  OpponentAttack(MegatonHammer, 20, Element::Physical);
  for (int n = 1; n <= 12; ++n) {
    Frame({OpponentDispatch()}, {Layer11()});
    const std::vector<Drawn> rock = Pictures(Sheet::D, 67);
    // The first nine frames are the opponent's wait, with no hammer yet.
    if (n <= 9) {
      EXPECT_TRUE(rock.empty());
      continue;
    }
    ASSERT_EQ(rock.size(), 2u);
    EXPECT_EQ(rock[1].x, 60);
    // The hammer drops 10 per frame from -10: y 0 on frame 10 and y 20 on frame 12.
    EXPECT_EQ(rock[1].y, -10 + 10 * (n - 9));
    EXPECT_EQ(rock[1].scale, 3);
  }
}

// The statue jumps to a new angle with each press; its shadow keeps the last frame's angle.
TEST_F(Projectiles, StatueTurnsWithEachPressAndHitsOnFrame68) {
  PlayerAttack(StatueThrow, 1, Element::Physical);
  double lastAngle = 0;
  for (int n = 1; n <= 67; ++n) {
    // A press is added before frames 10, 20, … 60: six presses in 67 frames.
    if (n % 10 == 0) ++b.mashCount;  // a press
    Frame({PlayerPhases()}, {Layer11()});
    const std::vector<Drawn> statue = Pictures(Sheet::Butuzou);
    ASSERT_EQ(statue.size(), 2u);
    EXPECT_EQ(statue[0].blend, BlendMode::Subtract);
    EXPECT_EQ(statue[0].level, 50);
    // The shadow is drawn first, 10 to the left of the statue. The statue itself moves 7 per frame
    // from 50, reaching 519 on frame 67.
    EXPECT_EQ(statue[0].x, 50 + 7 * n - 10);
    EXPECT_EQ(statue[1].x, 50 + 7 * n);
    EXPECT_EQ(statue[1].blend, BlendMode::None);
    EXPECT_DOUBLE_EQ(statue[1].angle, 0.01745 - 24.0 * b.mashCount);
    if (n > 1) {
      // The shadow uses the statue's angle from the previous frame. On a press frame the two
      // therefore differ by 24, and otherwise they match.
      EXPECT_DOUBLE_EQ(statue[0].angle, lastAngle);
    }
    lastAngle = statue[1].angle;
  }
  Frame({PlayerPhases()}, {Layer11()});
  EXPECT_EQ(b.phase, P::PlayerAfterHit);
  EXPECT_EQ(game.duel.opponent.life, 100 - 7);  // six presses and the first throw
}

TEST_F(Projectiles, CreaturesBySkillAndSide) {
  struct Case {
    Side side;
    SkillId skill;
    DrawKind kind;
    int tile;  // step2 10, step4 20
    // x and y are the expected creature position with the companion at x 60 and the shot at x 200,
    // y 190.
    int x, y;  // companionX 60, shot y 190
  };
  const Case cases[] = {
      {Side::Player, PoisonSkull, DrawKind::Tile, 18, 380, 156},
      {Side::Player, EvilWorm, DrawKind::Tile, 19, 380, 166},
      {Side::Opponent, DivinePunishment, DrawKind::Mirrored, 50, 230, 136},
      {Side::Player, MonsterFish, DrawKind::Tile, 61, 380, 156},
      {Side::Opponent, Salamander, DrawKind::Mirrored, 62, 230, 156},
      {Side::Player, SoulSteal, DrawKind::Tile, 59, 390, 156},
      {Side::Opponent, SoulSteal, DrawKind::Tile, 99, 230, 156},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(nameOf(c.skill));
    game.anim.step2 = 10;
    game.anim.step4 = 20;
    game.fx.companionX = 60;
    Flying(c.side, c.skill, 3, 200);
    // Trail copies are drawn Rotated. Dropping them leaves the creature as the single other
    // picture on sheet D.
    std::vector<Drawn> creature;
    for (const Drawn& d : Pictures(Sheet::D)) {
      if (d.kind != DrawKind::Rotated) creature.push_back(d);
    }
    ASSERT_EQ(creature.size(), 1u);
    EXPECT_EQ(creature[0].kind, c.kind);
    EXPECT_EQ(creature[0].tile, c.tile);
    EXPECT_EQ(creature[0].x, c.x);
    EXPECT_EQ(creature[0].y, c.y);
  }
}

}  // namespace
}  // namespace zalmoa::testing
