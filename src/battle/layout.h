// The places of the battle screen that the player's input and the drawing both use, defined once.
// The rules read it for the click areas and for the anchors they leave at a portrait.
#pragma once

namespace zalmoa {

// The three columns: the player's at the left edge, the opponent's 480 px to the right, and the
// middle column, which a MagesHeart or an Oblivion slides in to 340 and which otherwise waits off
// screen at -500.
inline constexpr int kColumnTop = 270;    // the top edge of row 1's click area and window
inline constexpr int kColumnTextY = 272;  // text of row 1, two pixels below the row's top edge
inline constexpr int kRowPitch = 20;
inline constexpr int kColumnClickLeft = 20, kColumnClickRight = 135;  // inside the column, from its x
inline constexpr int kOpponentColumnOffset = 480;
inline constexpr int kMiddleColumnHome = 340;
inline constexpr int kOffScreenX = -500;  // where the middle column, shots and parked markers wait
inline constexpr int kMiddleColumnHidden = kOffScreenX;

constexpr int columnRowTop(int row) { return kColumnTop + kRowPitch * (row - 1); }
constexpr int columnRowTextY(int row) { return kColumnTextY + kRowPitch * (row - 1); }

// The portraits, which are also the Self and Opponent buttons; the field object is the Field
// button. A button is pressed strictly inside its 50 × 50 square.
inline constexpr int kPlayerPortraitX = 50;
inline constexpr int kOpponentPortraitX = 520;
inline constexpr int kPortraitY = 190;
inline constexpr int kButtonSize = 50;
inline constexpr int kFieldCornerX = 300, kFieldCornerY = 100;
inline constexpr int kFieldImageX = 275, kFieldImageY = 75;

// The card and the description panel.
inline constexpr int kCardX = 145, kCardY = 250;
inline constexpr int kPanelX = 152, kPanelY = 275;  // the card's picture and text origin, before the card shift
inline constexpr int kSkillPictureY = 332;

}  // namespace zalmoa
