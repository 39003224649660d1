// What the battle screen's files share: the layout, the colours, and the layers in the order they
// are stacked. battle_draw.cpp calls the layers at their steps of the battle frame.
#pragma once

#include "battle/battle_screen.h"
#include "battle/battle_state.h"
#include "catalogue/game_texts.h"
#include "platform/platform.h"

namespace zalmoa {

struct GameState;

// ---- layout
inline constexpr int kColumnTextY = 272;  // text of row 1; rows are 20 apart
inline constexpr int kRowPitch = 20;
inline constexpr int kOpponentColumnOffset = 480;
inline constexpr int kMiddleColumnHidden = -500;
inline constexpr int kCardX = 145, kCardY = 250;
inline constexpr int kPanelX = 152, kPanelY = 275;  // the card's picture and text origin, before cardShift
inline constexpr int kSkillPictureY = 332;
inline constexpr int kFieldImageX = 275, kFieldImageY = 75;
inline constexpr int kFieldCornerX = 300, kFieldCornerY = 100;

inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kSpentGrey{50, 50, 50};
inline constexpr Colour kUnusableBrown{130, 60, 20};

constexpr int rowTextY(int row) { return kColumnTextY + kRowPitch * (row - 1); }

// The phases in which the opponent stands in its action pose and the skill-name balloon moves over
// to it; the card also shows in 11, 13 and 14.
bool opponentIsActing(BattlePhase phase);
// The card and the description panel belong to the player's command and the opponent's.
bool showsCard(BattlePhase phase);
// 0 for the player's command, 140 for the opponent's; the after-hit pause keeps the last.
int cardShiftFor(BattlePhase phase, int lastShift);

// ---- the layers, in the order they are stacked (battle_draw.cpp calls them at their frame steps)
void DrawNamePlates(Platform& platform);                                   // 2
void DrawColumnWindows(const GameState& game, Platform& platform);         // 3
void DrawCardAndPicture(GameState& game, Platform& platform);              // 4
void DrawNames(const GameState& game, Platform& platform);                 // 5
void DrawTurnCounter(const GameState& game, Platform& platform);           // 6
void DrawLifeReadouts(const GameState& game, Platform& platform);          // 6
void DrawColumnTexts(const GameState& game, Platform& platform);           // 8
void DrawHighlights(const GameState& game, Platform& platform);            // 10
void DrawPortraits(const GameState& game, Platform& platform);             // 12
void DrawFieldObject(GameState& game, Platform& platform);                 // 13
void DrawTargetRings(const GameState& game, Platform& platform);           // 15
void DrawCancelIcons(const GameState& game, Platform& platform);           // 16
void DrawMashCounter(const GameState& game, Platform& platform);           // 16
void DrawMoveOrderLabels(const GameState& game, Platform& platform);       // 18
void DrawSpeechBalloons(const GameState& game, Platform& platform);        // 19
void DrawSkillNameBalloon(GameState& game, Platform& platform);            // 19
void DrawDefeatBanner(const GameState& game, Platform& platform);          // 20
void DrawTurnWord(const GameState& game, Platform& platform);              // 21

// The opponent's portrait picture for a stage in one of its three poses.
enum class Pose { Idle, Hit, Action };
struct PortraitTile {
  Sheet sheet;
  int tile;
};
PortraitTile opponentPortraitOf(int stage, Pose pose, int blink);

}  // namespace zalmoa
