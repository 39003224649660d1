// The words of the screens in every language: the phrases, keyed by what each text says, with the
// room in pixels the screen leaves for each (the translation files' comments give it too). The
// texts themselves come from po/ (text_table.h). The skills' names and description lines are in
// skill_catalogue.h; ForEachShownText walks both.
#pragma once

#include <functional>
#include <string_view>

#include "catalogue/language.h"

namespace zalmoa {

enum class Phrase {
  // battle: names, order of moves, turn
  PlayerName,
  MovesFirst,
  MovesSecond,
  Turn,
  // battle: balloons and notices
  ChooseCommand,
  ChooseTarget,
  Trigger,
  ChooseSacrifice,
  ChooseTargetSkill,
  Stalemate,
  FireSealed,
  IceSealed,
  OutOfAp,
  MashPrompt,
  // battle: the description panel's computed rows
  ExpectedDamage,
  ExpectedHeal,
  AutoAbilityTag,
  ConditionNotMet,
  ShockWaveAp,
  FireUses,
  IceUses,
  TurnsPassed,
  SunshineAp,
  FireHeld,
  CatfishAp,
  ElectricHeld,
  OpponentDarkHeld,
  LightHeld,
  LastDestroyedBelow,
  Range1To3,
  Range7To10,
  Range1To15,
  Range5To12,
  Range13To16,
  Range11To13,
  // skill box
  ReturnToSelect,
  UnownedSkill,
  NoData,
  // stage intro
  IntroPhrase,
  // the battle log, the help, the notice after a defeat and the deck lab, drawn over the screens
  LogTitle,
  LogHint,
  LogEmpty,
  LogUsed,
  LogDamage,
  LogBlow,
  LogNullified,
  LogHeal,
  LogDestroyed,
  LogApDrained,
  LogSealSet,
  LogSealLifted,
  LogLifeline,
  LogTransformed,
  LogMaxLife,
  ElementPhysical,
  ElementFire,
  ElementIce,
  ElementElectric,
  ElementWind,
  ElementLight,
  ElementDark,
  ElementMagic,
  HelpTitle,
  HelpPaging,
  HelpPrompt,
  DefeatNotice1,
  DefeatNotice2,
  OptionsTitle,
  OptionsLanguage,
  OptionsMusic,
  OptionsEffects,
  OptionsSound,
  OptionsScale,
  OptionsFullScreen,
  OptionsSpeed,
  OptionsDeadZone,
  OptionsOn,
  OptionsOff,
  OptionsScaleFit,
  OptionsLanguageName,
  OptionsHintKeys,
  OptionsHintClose,
  Help1Line1,
  Help1Line2,
  Help1Line3,
  Help1Line4,
  Help1Line5,
  Help1Line6,
  Help1Line7,
  Help1Line8,
  Help2Line1,
  Help2Line2,
  Help2Line3,
  Help2Line4,
  Help2Line5,
  Help2Line6,
  Help2Line7,
  Help2Line8,
  Help3Line1,
  Help3Line2,
  Help3Line3,
  Help3Line4,
  Help3Line5,
  Help3Line6,
  Help3Line7,
  Help3Line8,
  Help4Line1,
  Help4Line2,
  Help4Line3,
  Help4Line4,
  Help4Line5,
  Help4Line6,
  Help4Line7,
  Help4Line8,
  LabTitle,
  LabRunning,
  LabStage,
  LabWinRate,
  LabInterval,
  LabSuggest,
  LabApply,
  LabClose,
  LabCurrent,
  LabSuggested,
  // the seventeen opponents, stage 1 first, and the stage labels the intro shows
  OpponentName1,
  OpponentName17 = OpponentName1 + 16,
  StageLabel1,
  StageLabel17 = StageLabel1 + 16,
};
inline constexpr int kPhraseCount = static_cast<int>(Phrase::StageLabel17) + 1;

std::string_view phraseOf(Phrase phrase, Language language);
// The window's title.
std::string_view captionOf(Language language);
// Stage 1..17; "" for anything else.
std::string_view opponentNameOf(int stage, Language language);
std::string_view stageLabelOf(int stage, Language language);

// Room, in pixels from where a text starts, that the screens leave for the catalogue's texts at 12 px.
inline constexpr int kSkillNameRoom = 96;       // a battle row before its AP; the skill-name balloon
inline constexpr int kBoxLineRoom = 478;        // the skill box banner
inline constexpr int kResultLineRoom = 374;     // a result slot's frame
inline constexpr int kPanelLineRoom = 199;      // the battle card
inline constexpr int kWholeWidth = 630;         // texts that have the screen to themselves
inline constexpr int kNoRoomLimit = 1 << 20;    // glyphs made ready, not a text drawn as such
// The sizes the stage intro draws its phrase and stage label at: typed, then swelling.
inline constexpr int kIntroTextSizes[] = {14, 22, 23, 24, 25};

// One text the game can draw, the size it is drawn at and the room it must fit, and the msgctxt of
// the translation file's entry it comes from ("" for the characters numbers are made of).
struct ShownText {
  std::string_view text;
  int pixelSize;
  int room;
  std::string_view context;
};

// Every text the game can draw in this language: phrases, skill names in every form, the three sets
// of description lines, and the printable ASCII that numbers are formatted from. A text drawn at
// several sizes comes once per size. Start-up prepares its glyphs from this walk.
void ForEachShownText(Language language, const std::function<void(const ShownText&)>& visit);
// The same walk over a table of texts: a language's, or one a translator is trying out.
struct TextTable;
void ForEachShownText(const TextTable& texts, const std::function<void(const ShownText&)>& visit);

}  // namespace zalmoa
