#pragma once

namespace zalmoa {

struct GameState;

// Reads "hako.txt" from the save directory into progress, the arranged column (and the duel's copy
// of it) and the owned counts.
void LoadGame(GameState& game);
// Writes them back. Never leaves a damaged file; a directory that cannot be written leaves the game
// running on what it has in memory.
void SaveGame(GameState& game);

}  // namespace zalmoa
