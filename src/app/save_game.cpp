#include "app/save_game.h"

#include "app/game_state.h"
#include "progress/save_file.h"

namespace zalmoa {

void LoadGame(GameState& game) {
  const SaveData save = LoadSaveFile(game.saveFiles);
  game.progress = save.progress;
  for (int row = 0; row < kColumnRows; ++row) game.duel.player.column[static_cast<std::size_t>(row)].skill = save.column[static_cast<std::size_t>(row)];
  game.box.ownedCount = save.owned;
}

void SaveGame(GameState& game) {
  SaveData save;
  save.progress = game.progress;
  for (int row = 0; row < kColumnRows; ++row) save.column[static_cast<std::size_t>(row)] = game.duel.player.column[static_cast<std::size_t>(row)].skill;
  save.owned = game.box.ownedCount;
  WriteSaveFile(game.saveFiles, save);
}

}  // namespace zalmoa
