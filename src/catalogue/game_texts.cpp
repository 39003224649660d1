// Where the screens' words are drawn and how much room each has; the words themselves are the
// translation files' (text_table.h). The room of a balloon text runs from where the text starts to
// 4 px short of its balloon's right end; a panel label's runs to the number beside it.
#include "catalogue/game_texts.h"

#include <array>
#include <string>

#include "catalogue/skill_catalogue.h"
#include "catalogue/text_table.h"

namespace zalmoa {
namespace {

// Small rows are reported once at 12 px; Intro rows once per entry of kIntroTextSizes, so five
// times, at 14, 22, 23, 24 and 25 px.
enum class Drawn { Small, Intro };  // at 12 px; at every intro size

// The layout of one phrase: room is the width in pixels the screen leaves for it, and drawn picks
// the sizes ForEachShownText reports it at. A row that leaves out drawn is Small.
struct PhraseRow {
  Phrase id;
  int room;
  Drawn drawn = Drawn::Small;
};

using enum Phrase;
// Shared by PlayerName and the seventeen opponent names, so every name on a fighter's plate gets
// the same 76 px.
constexpr int kNamePlateRoom = 76;   // a fighter's name before the order-of-moves word
constexpr int kOrderRoom = 28;       // the order-of-moves word at x 600, inside the plate's frame
// Shared by twelve panel label rows; ConditionNotMet takes the card's whole kPanelLineRoom
// instead, and the six Range rows take kPanelValueRoom.
constexpr int kPanelLabelRoom = 156; // a panel label before its number at 160
constexpr int kPanelValueRoom = 44;  // a fixed value from x 155 to the card's edge

// Indexed by Phrase: row i must describe phrase i, so a phrase added to the enumeration needs its
// row at the same place here. The opponents and stage labels between the first and the seventeenth
// are written as offsets because the enumeration names only those two; for example,
// Phrase(int(OpponentName1) + 4) is the fifth opponent.
constexpr std::array<PhraseRow, kPhraseCount> kPhraseTable = {{
    // battle: names, order of moves, turn
    {PlayerName,                    kNamePlateRoom},
    {MovesFirst,                    kOrderRoom},
    {MovesSecond,                   kOrderRoom},
    {Turn,                          40},

    // battle: balloons and notices
    {ChooseCommand,                 136},
    {ChooseTarget,                  96},
    {Trigger,                       91},
    {ChooseSacrifice,               156},
    {ChooseTargetSkill,             116},
    {Stalemate,                     316},
    {FireSealed,                    56},
    {IceSealed,                     56},
    {OutOfAp,                       96},
    {MashPrompt,                    90},

    // battle: the description panel
    {ExpectedDamage,                146},
    {ExpectedHeal,                  146},
    {AutoAbilityTag,                kPanelLabelRoom},
    {ConditionNotMet,               kPanelLineRoom},
    {ShockWaveAp,                   kPanelLabelRoom},
    {FireUses,                      kPanelLabelRoom},
    {IceUses,                       kPanelLabelRoom},
    {TurnsPassed,                   kPanelLabelRoom},
    {SunshineAp,                    kPanelLabelRoom},
    {FireHeld,                      kPanelLabelRoom},
    {CatfishAp,                     kPanelLabelRoom},
    {ElectricHeld,                  kPanelLabelRoom},
    {OpponentDarkHeld,              kPanelLabelRoom},
    {LightHeld,                     kPanelLabelRoom},
    {LastDestroyedBelow,            kPanelLabelRoom},
    {Range1To3,                     kPanelValueRoom},
    {Range7To10,                    kPanelValueRoom},
    {Range1To15,                    kPanelValueRoom},
    {Range5To12,                    kPanelValueRoom},
    {Range13To16,                   kPanelValueRoom},
    {Range11To13,                   kPanelValueRoom},

    // skill box
    {ReturnToSelect,                111},
    {UnownedSkill,                  kSkillNameRoom},
    {NoData,                        kBoxLineRoom},

    // stage intro
    {IntroPhrase,                   kWholeWidth, Drawn::Intro},

    // drawn over the screens: the battle log, the help, the notice after a defeat, the deck lab
    {LogTitle, 600},
    {LogHint, 600},
    {LogEmpty, 600},
    {LogUsed, 600},
    {LogDamage, 600},
    {LogBlow, 600},
    {LogNullified, 600},
    {LogHeal, 600},
    {LogDestroyed, 600},
    {LogApDrained, 600},
    {LogSealSet, 600},
    {LogSealLifted, 600},
    {LogLifeline, 600},
    {LogTransformed, 600},
    {LogMaxLife, 600},
    {ElementPhysical, 600},
    {ElementFire, 600},
    {ElementIce, 600},
    {ElementElectric, 600},
    {ElementWind, 600},
    {ElementLight, 600},
    {ElementDark, 600},
    {ElementMagic, 600},
    {HelpTitle, 600},
    {HelpPaging, 600},
    {HelpPrompt, 288},
    {DefeatNotice1, 288},
    {DefeatNotice2, 288},
    {OptionsTitle, 200},
    {OptionsLanguage, 170},
    {OptionsMusic, 170},
    {OptionsEffects, 170},
    {OptionsSound, 170},
    {OptionsScale, 170},
    {OptionsFullScreen, 170},
    {OptionsSpeed, 170},
    {OptionsDeadZone, 170},
    {OptionsOn, 120},
    {OptionsOff, 120},
    {OptionsScaleFit, 120},
    {OptionsLanguageName, 120},
    {OptionsHintKeys, 408},
    {OptionsHintClose, 408},
    {Help1Line1, 600},
    {Help1Line2, 600},
    {Help1Line3, 600},
    {Help1Line4, 600},
    {Help1Line5, 600},
    {Help1Line6, 600},
    {Help1Line7, 600},
    {Help1Line8, 600},
    {Help2Line1, 600},
    {Help2Line2, 600},
    {Help2Line3, 600},
    {Help2Line4, 600},
    {Help2Line5, 600},
    {Help2Line6, 600},
    {Help2Line7, 600},
    {Help2Line8, 600},
    {Help3Line1, 600},
    {Help3Line2, 600},
    {Help3Line3, 600},
    {Help3Line4, 600},
    {Help3Line5, 600},
    {Help3Line6, 600},
    {Help3Line7, 600},
    {Help3Line8, 600},
    {Help4Line1, 600},
    {Help4Line2, 600},
    {Help4Line3, 600},
    {Help4Line4, 600},
    {Help4Line5, 600},
    {Help4Line6, 600},
    {Help4Line7, 600},
    {Help4Line8, 600},
    {LabTitle, 600},
    {LabRunning, 200},
    {LabStage, 60},
    {LabWinRate, 80},
    {LabInterval, 120},
    {LabSuggest, 160},
    {LabApply, 80},
    {LabClose, 80},
    {LabCurrent, 120},
    {LabSuggested, 120},

    // the seventeen opponents and the stage labels
    {OpponentName1,                 kNamePlateRoom},
    {Phrase(int(OpponentName1) + 1), kNamePlateRoom},
    {Phrase(int(OpponentName1) + 2), kNamePlateRoom},
    {Phrase(int(OpponentName1) + 3), kNamePlateRoom},
    {Phrase(int(OpponentName1) + 4), kNamePlateRoom},
    {Phrase(int(OpponentName1) + 5), kNamePlateRoom},
    {Phrase(int(OpponentName1) + 6), kNamePlateRoom},
    {Phrase(int(OpponentName1) + 7), kNamePlateRoom},
    {Phrase(int(OpponentName1) + 8), kNamePlateRoom},
    {Phrase(int(OpponentName1) + 9), kNamePlateRoom},
    {Phrase(int(OpponentName1) + 10), kNamePlateRoom},
    {Phrase(int(OpponentName1) + 11), kNamePlateRoom},
    {Phrase(int(OpponentName1) + 12), kNamePlateRoom},
    {Phrase(int(OpponentName1) + 13), kNamePlateRoom},
    {Phrase(int(OpponentName1) + 14), kNamePlateRoom},
    {Phrase(int(OpponentName1) + 15), kNamePlateRoom},
    {OpponentName17,                kNamePlateRoom},
    {StageLabel1,                   kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 1),  kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 2),  kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 3),  kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 4),  kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 5),  kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 6),  kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 7),  kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 8),  kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 9),  kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 10), kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 11), kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 12), kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 13), kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 14), kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 15), kWholeWidth, Drawn::Intro},
    {StageLabel17,                  kWholeWidth, Drawn::Intro},
}};

// Fails at the first row whose id differs from its position. If a row is left out, every later row
// shifts down; dropping Turn, for example, leaves ChooseCommand at index 3. std::array then fills
// the tail with value-initialized rows whose id is PlayerName (0), so both mistakes fail here.
constexpr bool phrasesInOrder() {
  for (int i = 0; i < kPhraseCount; ++i)
    if (static_cast<int>(kPhraseTable[static_cast<std::size_t>(i)].id) != i) return false;
  return true;
}
// Together with the array's fixed length, this guarantees exactly one row per phrase, so the walk
// reports every phrase once, with its own room.
static_assert(phrasesInOrder(), "one row per phrase, in the order of the enumeration");

// Maps stages 1..17 to offsets 0..16 from OpponentName1 and StageLabel1; 0, negatives and anything
// above 17 are rejected before the cast.
bool isStage(int stage) { return stage >= 1 && stage <= 17; }

// The skills' texts in the order start-up has always prepared them: per skill its name in each
// form, then its box, result and card lines. A form or a result set a skill does not have is its
// name or box lines again, under their msgctxt.
void VisitSkillTexts(const TextTable& texts, const std::function<void(const ShownText&)>& visit) {
  // Covers ids 0 through kSkillCount (64) inclusive, so 65 entries of texts.skills. Each id's
  // texts come in a fixed order: name, balloon name, last-destroyed name, box lines, result lines,
  // card lines.
  for (SkillId id = 0; id <= kSkillCount; ++id) {
    const SkillTexts& skill = texts.skills[static_cast<std::size_t>(id)];
    // Reports one text at 12 px, under the msgctxt built from its kind and this skill's id; an
    // empty text produces no visit.
    const auto small = [&](std::string_view text, int room, TextKind kind) {
      if (text.empty()) return;
      const std::string context = contextOf({kind, id});
      visit({text, 12, room, context});
    };
    // Applies small to each line of a set with one room and one kind, so an empty span adds
    // nothing.
    const auto lines = [&](std::span<const std::string_view> shown, int room, TextKind kind) {
      for (std::string_view line : shown) small(line, room, kind);
    };
    small(nameIn(texts, id, NameStyle::Standard), kSkillNameRoom, TextKind::SkillName);
    // When the skill has no balloon name of its own, the text is tagged SkillName, the msgctxt of
    // the name it falls back to; otherwise it is tagged BalloonName.
    small(nameIn(texts, id, NameStyle::SkillBalloon), kSkillNameRoom,
          skill.balloonName.empty() ? TextKind::SkillName : TextKind::BalloonName);
    // The last-destroyed form is measured against the battle card's kPanelLineRoom (199 px), not
    // kSkillNameRoom. It falls back to the SkillName context when lastDestroyedName is empty.
    small(nameIn(texts, id, NameStyle::LastDestroyed), kPanelLineRoom,
          skill.lastDestroyedName.empty() ? TextKind::SkillName : TextKind::LastDestroyedName);
    lines(boxLinesIn(texts, id), kBoxLineRoom, TextKind::BoxLines);
    // Result lines must fit a result slot's frame (374 px). A skill whose first result line is
    // empty is tagged BoxLines, because its result set is its box lines again.
    lines(resultLinesIn(texts, id), kResultLineRoom, skill.result[0].empty() ? TextKind::BoxLines : TextKind::ResultLines);
    // Card lines share the battle card's 199 px with panel phrases such as ConditionNotMet.
    lines(cardLinesIn(texts, id), kPanelLineRoom, TextKind::CardLines);
  }
}

}  // namespace

// Indexes the language's phrases directly by enumeration value. A value at or past kPhraseCount,
// or a negative one that wraps to a huge size_t, gives an empty view instead of an element.
std::string_view phraseOf(Phrase phrase, Language language) {
  const auto at = static_cast<std::size_t>(phrase);
  return at < kPhraseCount ? textsOf(language).phrases[at] : std::string_view{};
}

std::string_view captionOf(Language language) { return textsOf(language).caption; }

// Stage 3 reads OpponentName1 + 2, the third opponent; stage 0 or 18 gives an empty view without
// any lookup.
std::string_view opponentNameOf(int stage, Language language) {
  return isStage(stage) ? phraseOf(Phrase(int(Phrase::OpponentName1) + stage - 1), language) : std::string_view{};
}

// Uses the same mapping onto StageLabel1..StageLabel17; for example, stage 17 gives StageLabel17.
std::string_view stageLabelOf(int stage, Language language) {
  return isStage(stage) ? phraseOf(Phrase(int(Phrase::StageLabel1) + stage - 1), language) : std::string_view{};
}

// Looks up the language's table and walks it through the table overload, so both overloads give
// the same visits in the same order.
void ForEachShownText(Language language, const std::function<void(const ShownText&)>& visit) {
  ForEachShownText(textsOf(language), visit);
}

// Visits in a fixed order: the ASCII row first, then every phrase row in enumeration order, then
// each skill's texts. The ASCII row holds every printable character from space to tilde, with
// kNoRoomLimit and an empty context, so no fitting check applies to it.
void ForEachShownText(const TextTable& texts, const std::function<void(const ShownText&)>& visit) {
  // Every number the screens format, and the "/" and "(+  )" around them.
  visit({" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~", 12,
         kNoRoomLimit, ""});
  // Each row reads its text from this table by row.id, so a table a translator is trying out gets
  // the same rooms and sizes as a built-in language.
  for (const PhraseRow& row : kPhraseTable) {
    const std::string_view text = texts.phrases[static_cast<std::size_t>(row.id)];
    const std::string context = contextOf({TextKind::Phrase, static_cast<int>(row.id)});
    if (row.drawn == Drawn::Small) {
      visit({text, 12, row.room, context});
    } else {
      // IntroPhrase and the seventeen stage labels reach this branch, with five visits each at the
      // 630 px kWholeWidth room; every other row is a single 12 px visit.
      for (int size : kIntroTextSizes) visit({text, size, row.room, context});
    }
  }
  VisitSkillTexts(texts, visit);
}

}  // namespace zalmoa
