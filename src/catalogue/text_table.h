// One language's texts as its translation file gives them. The files live in po/ (zalmoa.pot the
// template, one CODE.po per language) and name each text's place with its msgctxt: "window title",
// "phrase Turn", "opponent 5 name", "stage 17 label", "skill 37 name", "skill 37 balloon name",
// "skill 0 last-destroyed name", "skill 12 box description", "skill 33 result description",
// "skill 12 card description". The build's generator (tools/po/po_table.py) writes each file's
// entries as PoText rows; BuildTextTable turns them into a table at compile time, so an unknown
// place, a missing one or a description with too many lines stops the build.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/game_texts.h"
#include "catalogue/skill_catalogue.h"

namespace zalmoa {

// One entry of a translation file: its msgctxt and the text the game shows (the msgstr, or the
// msgid where the entry is untranslated).
struct PoText {
  std::string_view context;
  std::string_view text;
};

// The msgctxt of the phrases that have a name of their own, in the order of the enumeration; the
// opponents' names and the stage labels are "opponent N name" and "stage N label".
inline constexpr std::string_view kPhraseNames[] = {
    "PlayerName",     "MovesFirst",    "MovesSecond",     "Turn",           "ChooseCommand",
    "ChooseTarget",   "Trigger",       "ChooseSacrifice", "ChooseTargetSkill", "Stalemate",
    "FireSealed",     "IceSealed",     "OutOfAp",         "MashPrompt",     "ExpectedDamage",
    "ExpectedHeal",   "AutoAbilityTag", "ConditionNotMet", "ShockWaveAp",   "FireUses",
    "IceUses",        "TurnsPassed",   "SunshineAp",      "FireHeld",       "CatfishAp",
    "ElectricHeld",   "OpponentDarkHeld", "LightHeld",    "LastDestroyedBelow", "Range1To3",
    "Range7To10",     "Range1To15",    "Range5To12",      "Range13To16",    "Range11To13",
    "ReturnToSelect", "UnownedSkill",  "NoData",          "IntroPhrase",
    "LogTitle",
    "LogHint",
    "LogEmpty",
    "LogUsed",
    "LogDamage",
    "LogBlow",
    "LogNullified",
    "LogHeal",
    "LogDestroyed",
    "LogApDrained",
    "LogSealSet",
    "LogSealLifted",
    "LogLifeline",
    "LogTransformed",
    "LogMaxLife",
    "ElementPhysical",
    "ElementFire",
    "ElementIce",
    "ElementElectric",
    "ElementWind",
    "ElementLight",
    "ElementDark",
    "ElementMagic",
    "HelpTitle",
    "HelpPaging",
    "HelpPrompt",
    "DefeatNotice1",
    "DefeatNotice2",
    "OptionsTitle",
    "OptionsLanguage",
    "OptionsMusic",
    "OptionsEffects",
    "OptionsSound",
    "OptionsScale",
    "OptionsFullScreen",
    "OptionsSpeed",
    "OptionsDeadZone",
    "OptionsOn",
    "OptionsOff",
    "OptionsScaleFit",
    "OptionsLanguageName",
    "OptionsHintKeys",
    "OptionsHintClose",
    "Help1Line1",
    "Help1Line2",
    "Help1Line3",
    "Help1Line4",
    "Help1Line5",
    "Help1Line6",
    "Help1Line7",
    "Help1Line8",
    "Help2Line1",
    "Help2Line2",
    "Help2Line3",
    "Help2Line4",
    "Help2Line5",
    "Help2Line6",
    "Help2Line7",
    "Help2Line8",
    "Help3Line1",
    "Help3Line2",
    "Help3Line3",
    "Help3Line4",
    "Help3Line5",
    "Help3Line6",
    "Help3Line7",
    "Help3Line8",
    "Help4Line1",
    "Help4Line2",
    "Help4Line3",
    "Help4Line4",
    "Help4Line5",
    "Help4Line6",
    "Help4Line7",
    "Help4Line8",
    "LabTitle",
    "LabRunning",
    "LabStage",
    "LabWinRate",
    "LabInterval",
    "LabSuggest",
    "LabApply",
    "LabClose",
    "LabCurrent",
    "LabSuggested",
};
static_assert(std::size(kPhraseNames) == static_cast<std::size_t>(Phrase::OpponentName1),
              "one msgctxt name per named phrase");

// What a place holds, and which phrase or skill: a phrase's number, or a SkillId.
enum class TextKind : std::uint8_t {
  Caption,            // the window's title
  Phrase,
  SkillName,
  BalloonName,        // the skill-name balloon's own form of a name
  LastDestroyedName,  // the battle card's last-destroyed row's own form (skill 0: no skill yet)
  BoxLines,
  CardLines,
  ResultLines,        // the result screen's own lines; without them it shows the box lines
};
struct TextPlace {
  TextKind kind;
  int index;
  constexpr bool operator==(const TextPlace&) const = default;
};

// The most lines each description may have. The result screen has room for three, and shows the
// box lines of a skill that has no result lines of its own.
inline constexpr int kBoxLineLimit = 4, kCardLineLimit = 3, kResultLineLimit = 3;

using TextLines = std::array<std::string_view, 4>;  // the leading non-empty ones are shown

struct SkillTexts {
  std::string_view name;
  std::string_view balloonName;        // empty: the name
  std::string_view lastDestroyedName;  // empty: the name
  TextLines box, card, result;         // result empty: the box lines
};

struct TextTable {
  std::string_view code;  // "ja", "en": as --lang and the settings file write it
  std::string_view caption;
  std::array<std::string_view, kPhraseCount> phrases;
  std::array<SkillTexts, kSkillIndexCount> skills;  // by SkillId; 0 has only its last-destroyed name
};

namespace text_table_detail {

constexpr std::optional<int> numberIn(std::string_view digits) {
  if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// "PREFIX N SUFFIX" → N, when the context has that shape.
constexpr std::optional<int> numberBetween(std::string_view context, std::string_view prefix, std::string_view suffix) {
  if (!context.starts_with(prefix) || !context.ends_with(suffix) || context.size() <= prefix.size() + suffix.size())
    return std::nullopt;
  return numberIn(context.substr(prefix.size(), context.size() - prefix.size() - suffix.size()));
}

constexpr int countLines(const TextLines& lines) {
  int n = 0;
  while (n < static_cast<int>(lines.size()) && !lines[static_cast<std::size_t>(n)].empty()) ++n;
  return n;
}

}  // namespace text_table_detail

// The place a msgctxt names; nothing for a context the game does not know.
constexpr std::optional<TextPlace> placeOfContext(std::string_view context) {
  using namespace text_table_detail;
  if (context == "window title") return TextPlace{TextKind::Caption, 0};
  if (context.starts_with("phrase ")) {
    for (std::size_t i = 0; i < std::size(kPhraseNames); ++i)
      if (context.substr(7) == kPhraseNames[i]) return TextPlace{TextKind::Phrase, static_cast<int>(i)};
    return std::nullopt;
  }
  if (const auto stage = numberBetween(context, "opponent ", " name"); stage && *stage >= 1 && *stage <= 17)
    return TextPlace{TextKind::Phrase, static_cast<int>(Phrase::OpponentName1) + *stage - 1};
  if (const auto stage = numberBetween(context, "stage ", " label"); stage && *stage >= 1 && *stage <= 17)
    return TextPlace{TextKind::Phrase, static_cast<int>(Phrase::StageLabel1) + *stage - 1};
  constexpr std::pair<std::string_view, TextKind> kSkillPlaces[] = {
      {" name", TextKind::SkillName},
      {" balloon name", TextKind::BalloonName},
      {" last-destroyed name", TextKind::LastDestroyedName},
      {" box description", TextKind::BoxLines},
      {" card description", TextKind::CardLines},
      {" result description", TextKind::ResultLines},
  };
  for (const auto& [suffix, kind] : kSkillPlaces) {
    const auto id = numberBetween(context, "skill ", suffix);
    if (!id) continue;
    if (isSkill(*id) || (*id == NoSkill && kind == TextKind::LastDestroyedName)) return TextPlace{kind, *id};
    return std::nullopt;
  }
  return std::nullopt;
}

// The msgctxt of a place: placeOfContext read backwards.
std::string contextOf(TextPlace place);

// Splits a description at its line breaks. Throwing here stops a compile-time build: a description
// must have 1..limit lines, none of them empty.
constexpr TextLines SplitTextLines(std::string_view text, int limit) {
  TextLines lines{};
  int count = 0;
  while (true) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (line.empty()) throw "a description has an empty line";
    if (count == limit) throw "a description has more lines than its screen shows";
    lines[static_cast<std::size_t>(count++)] = line;
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

// A language's table from the rows of its file. Every place must be named once; the forms of a
// name and the result lines may be left out.
constexpr TextTable BuildTextTable(std::string_view code, std::span<const PoText> texts) {
  using namespace text_table_detail;
  TextTable table{};
  table.code = code;
  for (const PoText& row : texts) {
    const std::optional<TextPlace> place = placeOfContext(row.context);
    if (!place) throw "a translation names a place the game does not know";
    if (row.text.empty()) throw "a translation is empty";
    const auto at = static_cast<std::size_t>(place->index);
    std::string_view* single = nullptr;
    TextLines* lines = nullptr;
    int limit = 1;
    switch (place->kind) {
      case TextKind::Caption: single = &table.caption; break;
      case TextKind::Phrase: single = &table.phrases[at]; break;
      case TextKind::SkillName: single = &table.skills[at].name; break;
      case TextKind::BalloonName: single = &table.skills[at].balloonName; break;
      case TextKind::LastDestroyedName: single = &table.skills[at].lastDestroyedName; break;
      case TextKind::BoxLines: lines = &table.skills[at].box, limit = kBoxLineLimit; break;
      case TextKind::CardLines: lines = &table.skills[at].card, limit = kCardLineLimit; break;
      case TextKind::ResultLines: lines = &table.skills[at].result, limit = kResultLineLimit; break;
    }
    if (single) {
      if (!single->empty()) throw "a translation names a place twice";
      if (row.text.find('\n') != std::string_view::npos) throw "a name or phrase has a line break";
      *single = row.text;
    } else {
      if (!(*lines)[0].empty()) throw "a translation names a place twice";
      *lines = SplitTextLines(row.text, limit);
    }
  }
  if (table.caption.empty()) throw "the window title is missing";
  for (std::string_view phrase : table.phrases)
    if (phrase.empty()) throw "a phrase is missing";
  if (table.skills[NoSkill].lastDestroyedName.empty()) throw "the name of no skill (skill 0) is missing";
  for (SkillId id = 1; id <= kSkillCount; ++id) {
    const SkillTexts& skill = table.skills[static_cast<std::size_t>(id)];
    if (skill.name.empty() || skill.box[0].empty() || skill.card[0].empty()) throw "a skill's name or description is missing";
    if (skill.result[0].empty() && countLines(skill.box) > kResultLineLimit)
      throw "the result screen shows these box lines and has room for three: give the skill result lines";
  }
  return table;
}

// The languages the game is built with, in the order of the build's list. Written by the generator
// from po/, which checks the list with this: Japanese and English, which the enumeration names,
// lead it, and no code comes twice.
extern const std::span<const TextTable> kTextTables;
constexpr bool NamedLanguagesLead(std::span<const TextTable> tables) {
  if (tables.size() < 2 || tables[0].code != "ja" || tables[1].code != "en") return false;
  for (std::size_t i = 0; i < tables.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (tables[i].code == tables[j].code) return false;
  return true;
}

// The table of a language the game is built with.
const TextTable& textsOf(Language language);

// A skill's texts in a table, as the screens show them: the lookups of skill_catalogue.h.
constexpr std::span<const std::string_view> shownLines(const TextLines& lines) {
  return {lines.data(), static_cast<std::size_t>(text_table_detail::countLines(lines))};
}
constexpr std::string_view nameIn(const TextTable& texts, SkillId id, NameStyle style) {
  if (id == NoSkill && style == NameStyle::LastDestroyed) return texts.skills[NoSkill].lastDestroyedName;
  if (!isSkill(id)) return {};
  const SkillTexts& skill = texts.skills[static_cast<std::size_t>(id)];
  const std::string_view form = style == NameStyle::SkillBalloon    ? skill.balloonName
                                : style == NameStyle::LastDestroyed ? skill.lastDestroyedName
                                                                    : std::string_view{};
  return form.empty() ? skill.name : form;
}
constexpr std::span<const std::string_view> boxLinesIn(const TextTable& texts, SkillId id) {
  return isSkill(id) ? shownLines(texts.skills[static_cast<std::size_t>(id)].box) : std::span<const std::string_view>{};
}
constexpr std::span<const std::string_view> resultLinesIn(const TextTable& texts, SkillId id) {
  if (!isSkill(id)) return {};
  const SkillTexts& skill = texts.skills[static_cast<std::size_t>(id)];
  return shownLines(skill.result[0].empty() ? skill.box : skill.result);
}
constexpr std::span<const std::string_view> cardLinesIn(const TextTable& texts, SkillId id) {
  return isSkill(id) ? shownLines(texts.skills[static_cast<std::size_t>(id)].card) : std::span<const std::string_view>{};
}

}  // namespace zalmoa
