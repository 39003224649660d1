// The one record that holds the whole run. main owns it; the frame loop hands each scene the
// records that scene works on, and nothing below this floor sees the whole.
#pragma once

#include "app/key_focus.h"
#include "app/overlays.h"
#include "app/settings.h"
#include "background/background.h"
#include "battle/fx/battle_fx.h"
#include "battle/rules/duel.h"
#include "battle/screen/battle_screen.h"
#include "box/skill_box.h"
#include "game/anim_clock.h"
#include "game/look.h"
#include "game/press.h"
#include "game/scene.h"
#include "platform/platform.h"
#include "progress/result_screen.h"
#include "progress/save_file.h"
#include "progress/stage_intro.h"
#include "progress/stage_select.h"

namespace zalmoa {

struct GameState {
  // frame and input
  Scene scene = Scene::StageSelect;
  Press press;
  KeyFocus focus;  // the keys' and the pad's place on the screen
  DateTime clock{};
  AnimClock anim;
  Look look;

  // persisted: progress, the arranged column and the owned counts
  int progress = 0;
  // The player's column as the box arranged it. Each duel starts from a copy; outside a battle the
  // duel's player rows are kept equal to it, and scripts name it by those rows (player.row.N.skill).
  ColumnSkills arrangedColumn{};
  SkillBox box;
  SkillBoxScreen boxScreen;  // cursors and fallbacks of the box screen
  SaveFiles saveFiles;  // where hako.txt lives, prepared before start-up
  SettingsStore settings;  // the player's choices and their file; the options change and write them

  // battle
  Duel duel;            // the rules' record: both sides and the battle state
  BattleBackground bg;
  BattleScreen screen;  // the battle screen's display leftovers (balloon anchor, orb, card shift)
  BattleFx fx;          // what the moving effects keep: markers, floating numbers, walkers leaving

  StageSelectState select;
  StageIntroState intro;
  ResultState result;

  OverlayState overlays;  // the battle log and the help, drawn over the screens while open
};

}  // namespace zalmoa
