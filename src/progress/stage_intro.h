// The title card between stage select and the duel (its frame step is StageIntroStep, app/scenes.h).
#pragma once

namespace zalmoa {

class Platform;

// The intro is the only screen that writes at sizes other than 12: its phrase and the stage labels
// are made ready at start-up at every size it uses, so that no intro frame has to rasterise a glyph.

}  // namespace zalmoa
