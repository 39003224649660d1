// Six screens of the headless game with the generated pictures, each reached the same way every
// time from a fixed seed and clock: the pixel-hash test and the benchmarks look at the same frames.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game.h"
#include "app/game_state.h"
#include "background/background.h"
#include "battle/rules/rules.h"
#include "platform/headless/headless_platform.h"
#include "progress/stage_select.h"

namespace zalmoa::scenes {

enum class Seeded { StageSelect, SkillBox, StageIntro, BattleAtNoon, BusyNightBattle, Result };

struct SeededScene {
  Seeded scene;
  const char* name;
  int frames;  // how many frames of it the hash folds
};

inline constexpr SeededScene kSeededScenes[] = {
    {Seeded::StageSelect, "stage select", 60},       {Seeded::SkillBox, "skill box", 60},
    {Seeded::StageIntro, "stage intro", 90},          {Seeded::BattleAtNoon, "battle at noon", 90},
    {Seeded::BusyNightBattle, "busy night battle", 90}, {Seeded::Result, "result", 120},
};

class SeededGame {
 public:
  // False when the asset pack or the save directory is missing; the game is then not started.
  bool Start(const std::string& assetDir, Seeded scene) {
    if (!std::filesystem::exists(std::filesystem::path(assetDir) / "karuta.bmp")) return false;
    std::string pattern = (std::filesystem::temp_directory_path() / "zalmoa-scene-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    saveDir_ = pattern;
    PlatformConfig config;
    config.assetDir = assetDir;
    config.saveDir = saveDir_;
    config.seeded = true;
    config.seed = 23;
    platform_ = std::make_unique<HeadlessPlatform>(config);
    game_->saveFiles = PrepareSaveFiles(saveDir_);
    // Night for the busy battle: stars, and the dark sky that shows the hazes most.
    platform_->SetClock({2026, 3, 14, scene == Seeded::BusyNightBattle ? 22 : 12, 10, 0});
    scene_ = scene;
    return StartUp(*game_, *platform_) && Run(1) && Enter();
  }
  ~SeededGame() {
    if (!platform_) return;
    platform_->Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(saveDir_, ignored);
  }

  bool Run(int frames) {
    for (int i = 0; i < frames; ++i)
      if (!RunFrame(*game_, *platform_)) return false;
    return true;
  }
  // The player's input before frame i of the scene: the pointer wanders so hover marks change.
  void Steer(int i) {
    HeadlessPlatform& p = *platform_;
    switch (scene_) {
      case Seeded::StageSelect: p.SetPointer(40 + i * 9, 100 + i * 4); break;
      case Seeded::SkillBox:
        p.SetPointer(i < 30 ? 60 : 300 + i * 4, i < 30 ? 60 + i * 12 : 150 + i);
        p.SetButton(i == 12);
        break;
      case Seeded::BattleAtNoon: p.SetPointer(60, 90 + i * 3); break;
      case Seeded::BusyNightBattle: p.SetPointer(300 + i, 200); break;
      case Seeded::StageIntro:
      case Seeded::Result: break;
    }
  }

  GameState& game() { return *game_; }
  HeadlessPlatform& platform() { return *platform_; }

 private:
  bool Click(int x, int y) {
    platform_->SetPointer(x, y);
    if (!Run(1)) return false;
    platform_->SetButton(true);
    const bool ran = Run(1);
    platform_->SetButton(false);
    return ran;
  }
  // From the first frame of stage select to the first frame of the scene.
  bool Enter() {
    GameState& g = *game_;
    switch (scene_) {
      case Seeded::StageSelect: return g.scene == Scene::StageSelect;
      case Seeded::SkillBox:
        return Click(g.select.iconX[kBoxPlace] + 32, g.select.iconY[kBoxPlace] + 32) && Run(2) &&
               g.scene == Scene::SkillBox;
      case Seeded::StageIntro: return Click(120, 150) && g.scene == Scene::StageIntro;
      case Seeded::BattleAtNoon: return Click(120, 150) && Run(90) && g.scene == Scene::Battle;
      case Seeded::BusyNightBattle: return Click(120, 150) && Run(90) && g.scene == Scene::Battle && MakeBusy();
      case Seeded::Result:
        g.duel.battle.stage = g.duel.battle.stageFought = 4;
        g.scene = Scene::BattleWon;
        return Run(1) && g.scene == Scene::Result;
    }
    return false;
  }
  // Rain from a sky full of clouds, a fire shot with its trail in flight and both walkers on their
  // way out: every kind of draw at once, over the three full-screen hazes.
  bool MakeBusy() {
    GameState& g = *game_;
    BattleBackground& bg = g.bg;
    bg.sceneMode = SceneMode::Rain;
    bg.cloudCount = 12;
    for (int i = 0; i < bg.cloudCount; ++i) bg.clouds[i].x = 40 * i, bg.clouds[i].y = 10 + 15 * (i % 4);
    BattleState& b = g.duel.battle;
    g.duel.player.column[0] = CommandSlot{FireWheel, 9};
    g.duel.opponent.column[0] = CommandSlot{GoronGoron, 9};
    TakeBattleCensus(g.duel);
    b.selectedRow = 1;
    b.currentSkill = FireWheel;
    b.commandKind = CommandKind::Attack;
    b.pendingPower = 5;
    b.pendingElement = Element::Fire;
    EnterPhase(b, BattlePhase::PlayerAttack);
    g.fx.trojanLeaveX = -1;
    g.fx.manaLeaveX = 1;
    return true;
  }

  Seeded scene_ = Seeded::StageSelect;
  std::string saveDir_;
  std::unique_ptr<GameState> game_ = std::make_unique<GameState>();
  std::unique_ptr<HeadlessPlatform> platform_;
};

}  // namespace zalmoa::scenes
