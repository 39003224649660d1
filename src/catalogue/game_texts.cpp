// The screens' words in Japanese and English. The room of a balloon text runs from where the text
// starts to 4 px short of its balloon's right end; a panel label's runs to the number beside it.
#include "catalogue/game_texts.h"

#include <array>

#include "catalogue/skill_catalogue.h"

namespace zalmoa {
namespace {

enum class Drawn { Small, Intro };  // at 12 px; at every intro size

struct PhraseRow {
  Phrase id;
  std::string_view japanese;
  std::string_view english;
  int room;
  Drawn drawn = Drawn::Small;
};

using enum Phrase;
constexpr int kNamePlateRoom = 76;   // a fighter's name before the order-of-moves word
constexpr int kOrderRoom = 28;       // the order-of-moves word at x 600, inside the plate's frame
constexpr int kPanelLabelRoom = 156; // a panel label before its number at 160
constexpr int kPanelValueRoom = 44;  // a fixed value from x 155 to the card's edge

constexpr std::array<PhraseRow, kPhraseCount> kPhraseTable = {{
    // id                  Japanese                         English                          room
    {PlayerName,           "アルベルト",                    "Albert",                        kNamePlateRoom},
    {MovesFirst,           "先手",                          "1st",                           kOrderRoom},
    {MovesSecond,          "後手",                          "2nd",                           kOrderRoom},
    {Turn,                 "ターン",                        "Turn",                          40},

    {ChooseCommand,        "コマンドスキルを選択",          "Choose a command skill",        136},
    {ChooseTarget,         "ターゲット選択",                "Choose target",                 96},
    {Trigger,              "発動トリガー",                  "Trigger here",                  91},
    {ChooseSacrifice,      "生贄に捧げるスキルを選択",      "Pick a skill to sacrifice",     156},
    {ChooseTargetSkill,    "対象のスキルを選択",            "Pick a target skill",           116},
    {Stalemate,            "使用できるスキルを全て失い、手詰まり状態になりました",
                                                            "Every usable skill is gone: stalemate.", 316},
    {FireSealed,           "火炎封印",                      "Fire Seal",                     56},
    {IceSealed,            "氷結封印",                      "Ice Seal",                      56},
    {OutOfAp,              "APの残量切れ",                  "Out of AP",                     96},
    {MashPrompt,           "レンダセヨ！",                  "Click fast!",                   90},

    {ExpectedDamage,       "予定ダメージ",                  "Expected damage",               146},
    {ExpectedHeal,         "予定回復量",                    "Expected heal",                 146},
    {AutoAbilityTag,       "【オート･アビリティ】",         "[Auto Ability]",                kPanelLabelRoom},
    {ConditionNotMet,      "条件を満たしていない為、発動不可", "Condition not met: cannot use", kPanelLineRoom},
    {ShockWaveAp,          "衝撃波のAP値",                  "Shock Wave AP",                 kPanelLabelRoom},
    {FireUses,             "火炎スキルの発動回数",          "Fire skills used",              kPanelLabelRoom},
    {IceUses,              "氷結スキルの発動回数",          "Ice skills used",               kPanelLabelRoom},
    {TurnsPassed,          "経過ターン",                    "Turns passed",                  kPanelLabelRoom},
    {SunshineAp,           "サンシャインのAP値",            "Sunshine AP",                   kPanelLabelRoom},
    {FireHeld,             "火炎スキルの数",                "Fire skills held",              kPanelLabelRoom},
    {CatfishAp,            "ナマズのAP値",                  "Catfish AP",                    kPanelLabelRoom},
    {ElectricHeld,         "電撃スキルの数",                "Electric skills held",          kPanelLabelRoom},
    {OpponentDarkHeld,     "対戦相手の暗黒スキルの数",      "Opponent's Dark skills",        kPanelLabelRoom},
    {LightHeld,            "光属性スキルの数",              "Light skills held",             kPanelLabelRoom},
    {LastDestroyedBelow,   "↓最後に破壊されたスキル",       "↓Last skill destroyed",         kPanelLabelRoom},
    {Range1To3,            "1～3",                          "1-3",                           kPanelValueRoom},
    {Range7To10,           "7～10",                         "7-10",                          kPanelValueRoom},
    {Range1To15,           "1～15",                         "1-15",                          kPanelValueRoom},
    {Range5To12,           "5～12",                         "5-12",                          kPanelValueRoom},
    {Range13To16,          "13～16",                        "13-16",                         kPanelValueRoom},
    {Range11To13,          "11～13",                        "11-13",                         kPanelValueRoom},

    {ReturnToSelect,       "セレクト画面に戻る",            "Back to stages",                111},
    {UnownedSkill,         "－－－－－－",                  "------",                        kSkillNameRoom},
    {NoData,               "NO DATA",                       "NO DATA",                       kBoxLineRoom},

    {IntroPhrase,          "Corvinian Bralke labyrinth",    "Corvinian Bralke labyrinth",    kWholeWidth, Drawn::Intro},

    {OpponentName1,        "エミリ",                        "Emiri",                         kNamePlateRoom},
    {Phrase(int(OpponentName1) + 1),  "ゴンザレス",         "Gonzales",                      kNamePlateRoom},
    {Phrase(int(OpponentName1) + 2),  "マイカ",             "Maika",                         kNamePlateRoom},
    {Phrase(int(OpponentName1) + 3),  "オメガ",             "Omega",                         kNamePlateRoom},
    {Phrase(int(OpponentName1) + 4),  "ナナシ",             "Nanashi",                       kNamePlateRoom},
    {Phrase(int(OpponentName1) + 5),  "ギンダコ",           "Gindako",                       kNamePlateRoom},
    {Phrase(int(OpponentName1) + 6),  "ブラウン",           "Brown",                         kNamePlateRoom},
    {Phrase(int(OpponentName1) + 7),  "ユリコ",             "Yuriko",                        kNamePlateRoom},
    {Phrase(int(OpponentName1) + 8),  "クロック",           "Clock",                         kNamePlateRoom},
    {Phrase(int(OpponentName1) + 9),  "リナ",               "Rina",                          kNamePlateRoom},
    {Phrase(int(OpponentName1) + 10), "ブブスカ",           "Bubuska",                       kNamePlateRoom},
    {Phrase(int(OpponentName1) + 11), "ジン",               "Jin",                           kNamePlateRoom},
    {Phrase(int(OpponentName1) + 12), "ヒマワリコ",         "Himawariko",                    kNamePlateRoom},
    {Phrase(int(OpponentName1) + 13), "ヨシノリ",           "Yoshinori",                     kNamePlateRoom},
    {Phrase(int(OpponentName1) + 14), "モゾモゾ",           "Mozomozo",                      kNamePlateRoom},
    {Phrase(int(OpponentName1) + 15), "ゴエモン",           "Goemon",                        kNamePlateRoom},
    {OpponentName17,       "ザルモア",                      "Zalmoa",                        kNamePlateRoom},

    {StageLabel1,          "stage 01",    "stage 01",    kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 1),  "stage 02",    "stage 02",    kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 2),  "stage 03",    "stage 03",    kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 3),  "stage 04",    "stage 04",    kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 4),  "stage 05",    "stage 05",    kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 5),  "stage 06",    "stage 06",    kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 6),  "stage 07",    "stage 07",    kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 7),  "stage 08",    "stage 08",    kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 8),  "stage 09",    "stage 09",    kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 9),  "stage 10",    "stage 10",    kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 10), "stage 11",    "stage 11",    kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 11), "stage 12",    "stage 12",    kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 12), "stage 13",    "stage 13",    kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 13), "stage 14",    "stage 14",    kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 14), "stage 15",    "stage 15",    kWholeWidth, Drawn::Intro},
    {Phrase(int(StageLabel1) + 15), "stage 16",    "stage 16",    kWholeWidth, Drawn::Intro},
    {StageLabel17,         "stage extra", "stage extra", kWholeWidth, Drawn::Intro},
}};

constexpr bool phrasesInOrder() {
  for (int i = 0; i < kPhraseCount; ++i)
    if (static_cast<int>(kPhraseTable[static_cast<std::size_t>(i)].id) != i) return false;
  return true;
}
static_assert(phrasesInOrder(), "one row per phrase, in the order of the enumeration");

const PhraseRow& rowOf(Phrase phrase) { return kPhraseTable[static_cast<std::size_t>(phrase)]; }

bool isStage(int stage) { return stage >= 1 && stage <= 17; }

void VisitSkillTexts(Language language, const std::function<void(const ShownText&)>& visit) {
  const auto small = [&](std::string_view text, int room) {
    if (!text.empty()) visit({text, 12, room});
  };
  for (SkillId id = 0; id <= kSkillCount; ++id) {
    small(nameOf(id, NameStyle::Standard, language), kSkillNameRoom);
    small(nameOf(id, NameStyle::SkillBalloon, language), kSkillNameRoom);
    small(nameOf(id, NameStyle::LastDestroyed, language), kPanelLineRoom);
    for (std::string_view line : boxLinesOf(id, language)) small(line, kBoxLineRoom);
    for (std::string_view line : resultLinesOf(id, language)) small(line, kResultLineRoom);
    for (std::string_view line : panelLinesOf(id, language)) small(line, kPanelLineRoom);
  }
}

}  // namespace

std::string_view phraseOf(Phrase phrase, Language language) {
  const PhraseRow& row = rowOf(phrase);
  return language == Language::English ? row.english : row.japanese;
}

std::string_view opponentNameOf(int stage, Language language) {
  return isStage(stage) ? phraseOf(Phrase(int(Phrase::OpponentName1) + stage - 1), language) : std::string_view{};
}

std::string_view stageLabelOf(int stage, Language language) {
  return isStage(stage) ? phraseOf(Phrase(int(Phrase::StageLabel1) + stage - 1), language) : std::string_view{};
}

void ForEachShownText(Language language, const std::function<void(const ShownText&)>& visit) {
  // Every number the screens format, and the "/" and "(+  )" around them.
  visit({" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~", 12,
         kNoRoomLimit});
  for (const PhraseRow& row : kPhraseTable) {
    const std::string_view text = phraseOf(row.id, language);
    if (row.drawn == Drawn::Small) {
      visit({text, 12, row.room});
    } else {
      for (int size : kIntroTextSizes) visit({text, size, row.room});
    }
  }
  VisitSkillTexts(language, visit);
}

}  // namespace zalmoa
