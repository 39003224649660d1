// The one record that holds the whole run. main owns it; every scene step gets it by reference.
#pragma once

#include "game/anim_clock.h"
#include "game/scene.h"
#include "background/background.h"
#include "battle/fx/battle_fx.h"
#include "battle/screen/battle_screen.h"
#include "battle/rules/duel.h"
#include "box/skill_box.h"
#include "catalogue/language.h"
#include "platform/platform.h"
#include "progress/result_screen.h"
#include "progress/save_file.h"
#include "progress/stage_select.h"

namespace zalmoa {

struct GameState {
  // frame and input
  Scene scene = Scene::StageSelect;
  int mouseX = 0, mouseY = 0;
  int buttonLatch = 0;     // 1 from the end of a press's first frame until release
  int lastHoverCue = 0;    // what the last click sound of this press was played for
  int boxEntryGuard = 0;   // row picks in the box wait for the press that opened it to end
  DateTime clock{};
  Colour textColour{255, 255, 255};

  AnimClock anim;

  // colours made at start-up
  Colour greyColour{55, 55, 55};
  Colour blueColour{45, 135, 255};
  Colour skyColour{0, 0, 0};
  int fontSize = 12;
  // Which texts the screens draw. Chosen before start-up and never changed by play; no rule reads it,
  // so it is neither a state path nor part of a recording's fingerprint.
  Language language = Language::Japanese;

  // persisted: progress, the player's column (player.column) and the owned counts
  int progress = 0;
  SkillBox box;
  SkillBoxScreen boxScreen;  // cursors and fallbacks of the box screen
  SaveFiles saveFiles;  // where hako.txt lives, prepared before start-up

  // battle
  Duel duel;            // the rules' record: both sides and the battle state
  BattleBackground bg;
  BattleScreen screen;  // the battle screen's display leftovers (balloon anchor, orb, card shift)
  BattleFx fx;          // what the moving effects keep: markers, floating numbers, walkers leaving

  StageSelectState select;
  ResultState result;
};

}  // namespace zalmoa
