// What the battle screen's files share: the layout, the colours, and the layers in the order they
// are stacked. battle_draw.cpp calls the layers at their steps of the battle frame.
#pragma once

#include "battle/screen/battle_screen.h"
#include "battle/layout.h"
#include "battle/rules/duel.h"
#include "battle/rules/rules.h"
#include "catalogue/game_texts.h"
#include "platform/platform.h"

namespace zalmoa {


inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kSpentGrey{50, 50, 50};
inline constexpr Colour kUnusableBrown{130, 60, 20};
// The dark edge round a word that stands on the open sky, where white alone would fade into the
// clouds, the chains and the lightning.
inline constexpr Colour kGroundEdge{20, 24, 40};

// White text with a one-pixel dark edge all round, readable on every sky of the day and night.
void DrawTextOnGround(Platform& platform, int x, int y, std::string_view text);


// The phases in which the opponent stands in its action pose and the skill-name balloon moves over
// to it; the card also shows in 11, 13 and 14.
bool opponentIsActing(BattlePhase phase);
// The card and the description panel belong to the player's command and the opponent's.
bool showsCard(BattlePhase phase);
// 0 for the player's command, 140 for the opponent's; the after-hit pause keeps the last.
int cardShiftFor(BattlePhase phase, int lastShift);

// ---- the layers, in the order they are stacked (battle_draw.cpp calls them at their frame steps)
void DrawNamePlates(Platform& platform);                                   // 2
void DrawColumnWindows(const ScreenView& view, Platform& platform);         // 3
void StepCard(const Duel& duel, BattleScreen& screen);  // the card slides to its place first
void DrawCardAndPicture(const ScreenView& view, Platform& platform);              // 4
void DrawNames(const ScreenView& view, Platform& platform);                 // 5
void DrawTurnCounter(const ScreenView& view, Platform& platform);           // 6
void DrawLifeReadouts(const ScreenView& view, Platform& platform);          // 6
void DrawColumnTexts(const ScreenView& view, Platform& platform);           // 8
void DrawHighlights(const ScreenView& view, Platform& platform);            // 10
void DrawPortraits(const ScreenView& view, Platform& platform);             // 12
void StepFieldObject(const Duel& duel, BattleScreen& screen);  // TwilightOrb's orb swings first
void DrawFieldObject(const ScreenView& view, Platform& platform);                 // 13
void DrawTargetRings(const ScreenView& view, Platform& platform);           // 15
void DrawCancelIcons(const ScreenView& view, Platform& platform);           // 16
void DrawMashCounter(const ScreenView& view, Platform& platform);           // 16
void DrawMoveOrderLabels(const ScreenView& view, Platform& platform);       // 18
void DrawSpeechBalloons(const ScreenView& view, Platform& platform);        // 19
// The balloon's translucent layer is drawn before its anchor moves and the opaque one after, so the
// shadow trails the balloon by one frame.
void DrawSkillNameShadow(const ScreenView& view, Platform& platform);
void StepSkillNameBalloon(const Duel& duel, BattleScreen& screen);
void DrawSkillNameBalloon(const ScreenView& view, Platform& platform);            // 19
void DrawDefeatBanner(const ScreenView& view, Platform& platform);          // 20
void DrawTurnWord(const ScreenView& view, Platform& platform);              // 21
// Layer 9, drawn right after the forecast has set this frame's numbers.
void DrawDescriptionPanel(const ScreenView& view, Platform& platform);

// The opponent's portrait picture for a stage in one of its three poses.
enum class Pose { Idle, Hit, Action };
struct PortraitTile {
  Sheet sheet;
  int tile;
};
PortraitTile opponentPortraitOf(int stage, Pose pose, int blink);

}  // namespace zalmoa
