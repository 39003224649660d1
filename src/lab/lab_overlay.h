// The deck lab over the skill box: a progress bar while the battles run, the win rate and its 95 %
// interval per open stage, the search for a better column for one stage, and that column beside
// the current one with a button that arranges it.
#pragma once

#include "catalogue/language.h"
#include "lab/lab_session.h"
#include "platform/platform.h"

namespace zalmoa::lab {

enum class LabClick { None, Suggest, Apply, Close, Outside };
// What a new press at (x, y) means; Apply only while a suggested column can be arranged.
LabClick LabClickAt(int x, int y, const LabView& view);
void DrawLabOverlay(const LabView& view, int suggestStage, const Column& current, Language language, Platform& platform);

}  // namespace zalmoa::lab
