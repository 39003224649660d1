// The skill box screen, where the player fills the ten rows of the command column from the skills
// owned. The frame loop drives it through SkillBoxPress and SkillBoxStep (app/scenes.h).
#pragma once

namespace zalmoa {

struct GameState;
class Platform;

// Stage select's box button: selects row 1, frees every owned copy for the first count, plays the
// click sound and switches to the box. Row picks wait until the opening press is released.
void OpenSkillBox(GameState& game, Platform& platform);

// The game ending (Escape, the window closed) while the box is open keeps the arrangement: it is
// saved exactly as the return button would save it.
void SaveSkillBoxOnExit(GameState& game);

// The screen's own texts that the catalogue does not already hold, made ready at start-up so that
// no frame of the box has to rasterise a glyph.

}  // namespace zalmoa
