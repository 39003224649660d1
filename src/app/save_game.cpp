/*
 * Copies progress, the arranged column and the owned counts between GameState and SaveData,
 * reading and writing them through the save-file functions.
 */
#include "app/save_game.h"

#include "app/game_state.h"
#include "app/scenes.h"
#include "progress/save_file.h"

namespace zalmoa {

void LoadGame(GameState& game) {
  const SaveData save = LoadSaveFile(game.saveFiles);
  game.progress = save.progress;
  // Copied row by row for the kColumnRows rows.
  for (int row = 0; row < kColumnRows; ++row) game.arrangedColumn[static_cast<std::size_t>(row)] = save.column[static_cast<std::size_t>(row)];
  CopyArrangedColumnToDuel(game);  // a script may put the scene straight into a battle
  game.box.ownedCount = save.owned;
}

void SaveGame(GameState& game) {
  SaveData save;
  save.progress = game.progress;
  for (int row = 0; row < kColumnRows; ++row) save.column[static_cast<std::size_t>(row)] = game.arrangedColumn[static_cast<std::size_t>(row)];
  save.owned = game.box.ownedCount;
  WriteSaveFile(game.saveFiles, save);
}

}  // namespace zalmoa
