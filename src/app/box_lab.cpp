// The deck lab in the skill box on the desktop: its battles run on worker threads the frame never
// waits for.
#include <algorithm>
#include <thread>

#include "app/game_state.h"
#include "app/overlays.h"
#include "app/save_game.h"
#include "lab/lab_overlay.h"

namespace zalmoa {
namespace {

lab::Column columnOf(const GameState& game) {
  lab::Column column{};
  for (int row = 0; row < lab::kColumnRows; ++row)
    column[static_cast<std::size_t>(row)] = game.arrangedColumn[static_cast<std::size_t>(row)];
  return column;
}

int labThreads() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1); }

// The furthest stage open: the one a player stuck on the road is losing.
int frontierStage(const GameState& game) { return std::clamp(game.progress, 1, lab::kLabStages); }

void OpenLab(GameState& game) {
  OverlayState& o = game.overlays;
  o.labOpen = 1;
  o.labStage = frontierStage(game);
  if (!o.lab) o.lab = std::make_shared<lab::LabSession>();
  o.lab->StartTable(columnOf(game), game.progress, kBoxLabBattles, 1, labThreads());
}

void ClickLab(GameState& game) {
  OverlayState& o = game.overlays;
  switch (lab::LabClickAt(game.press.mouseX, game.press.mouseY, o.labView)) {
    case lab::LabClick::None: return;
    case lab::LabClick::Close:
    case lab::LabClick::Outside: o.labOpen = 0; return;
    case lab::LabClick::Suggest:
      o.lab->StartSuggest(columnOf(game), game.box.ownedCount, o.labStage, game.progress, kBoxLabBattles, 1,
                          kBoxLabBudgetSeconds, o.labEvaluations, labThreads());
      return;
    case lab::LabClick::Apply:
      // The search only builds columns the owned copies allow, and the box can arrange them.
      for (int row = 0; row < lab::kColumnRows; ++row)
        game.arrangedColumn[static_cast<std::size_t>(row)] = o.labView.suggested[static_cast<std::size_t>(row)];
      SaveGame(game);
      o.labView.suggestFound = false;
      o.lab->StartTable(columnOf(game), game.progress, kBoxLabBattles, 1, labThreads());
      return;
  }
}

}  // namespace

void StepBoxLab(GameState& game, bool newPress) {
  OverlayState& o = game.overlays;
  const Press& press = game.press;
  if (game.scene != Scene::SkillBox) {
    o.labOpen = 0;
    return;
  }
  if (press.pressed(Key::L)) {
    if (o.labOpen != 0) {
      o.labOpen = 0;
    } else {
      OpenLab(game);
    }
  }
  if (o.labOpen == 0) return;
  if (press.pressed(Key::Left)) o.labStage = std::max(1, o.labStage - 1);
  if (press.pressed(Key::Right)) o.labStage = std::min(frontierStage(game), o.labStage + 1);
  o.lab->TryRead(o.labView);
  if (newPress) {
    ClickLab(game);
    o.swallowedPress = 1;
  }
}


void DrawBoxLab(const GameState& game, Platform& platform) {
  const OverlayState& o = game.overlays;
  DrawLabOverlay(o.labView, o.labStage, columnOf(game), game.look.language, platform);
}

}  // namespace zalmoa
