// The stage's scenery: far and near rock columns, pillars, towers, the ground and its props. What
// stands where depends on the stage; what it looks like depends on the scene mode (normal, rain,
// snow, scorched), so most tables have one tile per mode.
#include <algorithm>

#include "background/background_steps.h"

namespace zalmoa {
namespace {

constexpr int kExtraStage = 17;
constexpr int kNone = -1;

using TileByMode = std::array<int, 4>;  // normal, rain, snow, scorched

// ---- rock columns, at the scenery spread and 280 pixels to either side of it
struct SceneryPiece {
  int tile, y;
};
constexpr int kSceneryColumnOffsets[] = {0, -280, 280};

constexpr int kFarSceneryStages[] = {2, 5, 8, 12};
constexpr SceneryPiece kFarScenery[] = {{39, 164}, {29, 100}, {19, 36}};

constexpr int kNearSceneryStages[] = {1, 4, 7, 11};
constexpr SceneryPiece kNearScenery[] = {{39, 164}, {29, 100}, {29, 36}, {19, -28}};
constexpr int kNearCanopyTile = 9;  // across the top of the screen in front of the near columns

// ---- pillars
constexpr int kPillarStones = 5;  // a type 1 pillar is five stones, 40 pixels apart
constexpr int kColumnStoneBeforeStage9 = 51, kColumnStoneFromStage11 = 53;
constexpr int kSnowColumnStone = 57;
constexpr int kGlowingColumnStone = 48;  // plus the light phase
constexpr TileByMode kSingleStone = {52, 52, 67, 49};
constexpr int kSingleStoneY = 160;

// ---- towers: props of type 1, an upper and a lower tile at 60 × slot
struct TowerLook {
  int firstStage, lastStage;
  Sheet sheet;
  int upperY, lowerY;
  TileByMode upper, lower;
  int scorchedFlickers;  // the scorched upper tile shows one further while step4 is not 0
};
constexpr TowerLook kTowers[] = {
    // stages  sheet          y upper, lower   upper tile by mode       lower tile by mode
    {1, 5,     Sheet::Haikei, 108, 172,        {50, 50, 56, kNone},     {60, 60, 66, kNone},  0},
    {6, 10,    Sheet::Haikei, 108, 172,        {34, 34, 54, 55},        {44, 44, 64, 65},     0},
    {11, kExtraStage, Sheet::A2, 120, 170,     {80, 80, 80, 81},        {90, 90, 90, 91},     1},
};

// ---- ground: four rows of tiles and a bottom edge; snow and scorching shift the tile set
constexpr TileByMode kGroundOffset = {0, 0, 6, 8};
constexpr int kGroundRowYs[] = {167, 231, 295, 359};
constexpr int kGroundEdgeTile = 24, kGroundEdgeY = 423;

// ---- ground props: props of type 2 and 3 at 40 × slot
struct GroundPropLook {
  int firstStage, lastStage;
  int type;
  Sheet sheet;
  int y;
  TileByMode tile;
};
constexpr GroundPropLook kGroundProps[] = {
    // stages          type  sheet          y    tile by mode
    {1, 5,             2,    Sheet::Haikei, 167, {40, 40, 46, 42}},
    {1, 5,             3,    Sheet::Haikei, 167, {41, 41, 47, 43}},
    {6, 10,            2,    Sheet::A2,     120, {50, 50, 51, 52}},
    {6, 10,            2,    Sheet::A2,     170, {60, 60, 61, 62}},
    {6, 10,            3,    Sheet::A2,     170, {70, 70, 71, 72}},
    {11, 13,           2,    Sheet::A2,     120, {53, 53, 54, 55}},
    {11, 13,           2,    Sheet::A2,     170, {63, 63, 64, 65}},
    {11, 13,           3,    Sheet::Haikei, 170, {40, 40, 46, 42}},
    {14, kExtraStage,  2,    Sheet::A2,     170, {73, 73, 74, 75}},
    {14, kExtraStage,  3,    Sheet::A2,     170, {83, 83, 74, 75}},
};

template <std::size_t N>
bool isAmong(int stage, const int (&stages)[N]) {
  return std::find(std::begin(stages), std::end(stages), stage) != std::end(stages);
}

template <std::size_t N>
void DrawRockColumns(const BattleBackground& bg, Platform& platform, const SceneryPiece (&pieces)[N]) {
  for (const int offset : kSceneryColumnOffsets) {
    for (const SceneryPiece& piece : pieces) {
      platform.DrawTile(bg.scenerySpread + offset, piece.y, Sheet::Haikei, piece.tile);
    }
  }
}

int columnStoneTile(const BattleBackground& bg, const Pillar& pillar, int stage) {
  switch (bg.sceneMode) {
    case SceneMode::Snow: return kSnowColumnStone;
    case SceneMode::Scorched: return kGlowingColumnStone + pillar.lightPhase;
    default:
      if (stage < 9) return kColumnStoneBeforeStage9;
      if (stage >= 11) return kColumnStoneFromStage11;
      return kNone;
  }
}

// In a scorched scene the stone columns float: up slowly, down faster, and from turn 10 on they
// also wander sideways.
void FloatPillar(Pillar& pillar, int turn) {
  pillar.yOffset += pillar.verticalDirection == 0 ? -1 : 2;
  if (pillar.yOffset < 1) pillar.verticalDirection = 1;
  if (pillar.yOffset > 200) pillar.verticalDirection = 0;
  if (turn < 10) return;
  pillar.x += pillar.horizontalDirection == 0 ? -2 : 2;
  if (pillar.x < -5) pillar.horizontalDirection = 1;
  if (pillar.x > 600) pillar.horizontalDirection = 0;
}

}  // namespace

void DrawFarScenery(const BackgroundView& view, Platform& platform) {
  if (isAmong(view.duel.battle.stage, kFarSceneryStages)) DrawRockColumns(view.bg, platform, kFarScenery);
}

void DrawPillars(const BackgroundView& view, Platform& platform) {
  const BattleBackground& bg = view.bg;
  const int mode = modeIndex(bg.sceneMode);
  for (const Pillar& pillar : bg.pillars) {
    if (pillar.type == 2) platform.DrawTile(pillar.x, kSingleStoneY, Sheet::Haikei, kSingleStone[mode]);
    if (pillar.type != 1) continue;
    const int tile = columnStoneTile(bg, pillar, view.duel.battle.stage);
    for (int k = 0; k < kPillarStones && tile != kNone; ++k) {
      platform.DrawTile(pillar.x, pillar.yOffset + 10 + 40 * k, Sheet::Haikei, tile);
    }
  }
}

// The stone columns of a scorched scene float on from where they were drawn.
void FloatPillars(const Duel& duel, BattleBackground& bg) {
  if (bg.sceneMode != SceneMode::Scorched) return;
  for (Pillar& pillar : bg.pillars)
    if (pillar.type == 1) FloatPillar(pillar, duel.battle.turn);
}

void DrawTowers(const BackgroundView& view, Platform& platform) {
  const int mode = modeIndex(view.bg.sceneMode);
  const int stage = view.duel.battle.stage;
  for (const TowerLook& look : kTowers) {
    if (stage < look.firstStage || stage > look.lastStage || look.upper[mode] == kNone) continue;
    int upper = look.upper[mode];
    if (look.scorchedFlickers && view.bg.sceneMode == SceneMode::Scorched && view.anim.step4 != 0) upper += 1;
    for (const Prop& prop : view.bg.props) {
      if (prop.type != 1) continue;
      platform.DrawTile(60 * prop.slot, look.upperY, look.sheet, upper);
      platform.DrawTile(60 * prop.slot, look.lowerY, look.sheet, look.lower[mode]);
    }
  }
}

void DrawGround(const BattleBackground& bg, Platform& platform) {
  const int offset = kGroundOffset[modeIndex(bg.sceneMode)];
  for (int i = 0; i < 10; ++i) {
    for (int row = 0; row < 4; ++row) platform.DrawTile(64 * i, kGroundRowYs[row], Sheet::Haikei, 10 * row + offset);
    platform.DrawTile(64 * i, kGroundEdgeY, Sheet::Haikei, kGroundEdgeTile);
  }
}

void DrawGroundProps(const BackgroundView& view, Platform& platform) {
  const int mode = modeIndex(view.bg.sceneMode);
  const int stage = view.duel.battle.stage;
  for (const Prop& prop : view.bg.props) {
    for (const GroundPropLook& look : kGroundProps) {
      if (prop.type != look.type || stage < look.firstStage || stage > look.lastStage) continue;
      platform.DrawTile(40 * prop.slot, look.y, look.sheet, look.tile[mode]);
    }
  }
}

void DrawNearScenery(const BackgroundView& view, Platform& platform) {
  if (!isAmong(view.duel.battle.stage, kNearSceneryStages)) return;
  DrawRockColumns(view.bg, platform, kNearScenery);
  for (int i = 0; i < 10; ++i) platform.DrawTile(64 * i, 0, Sheet::Haikei, kNearCanopyTile);
}

}  // namespace zalmoa
