// The skill catalogue: name forms, box order, element groups, auto abilities and the description
// lines. The look-alike characters are written as escapes here so that a wrong dot or space in the
// catalogue cannot hide behind the same wrong character in the test:
//   \uFF65 the one-byte dot "･"   \u30FB the two-byte dot "・"   \u3000 the full-width space.
#include "catalogue/skill_catalogue.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <string>
#include <vector>

namespace zalmoa {
namespace {

std::vector<std::string> asStrings(std::span<const std::string_view> lines) {
  return {lines.begin(), lines.end()};
}

// Catches: a name form taken from the wrong style, the two dots swapped, 0 named outside the
// last-destroyed row, 65 named at all.
TEST(Catalogue, NameForms) {
  struct Case {
    SkillId id;
    std::string_view standard;
    std::string_view balloon;
    std::string_view lastDestroyed;
  };
  const Case cases[] = {
      {EvilWorm, "イビル\uFF65ワーム", "イビル\u30FBワーム", "イブル\u30FBワーム"},
      {SnakeHeart, "スネークハート", "スネークハート", "蛇の心"},
      {NoSkill, "", "", "無し"},
      {65, "", "", ""},
      {ShockWave, "衝撃波", "衝撃波", "衝撃波"},
      {Salvage, "サルベージ", "サルベージ", "サルベージ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(nameOf(c.id), c.standard);
    EXPECT_EQ(nameOf(c.id, NameStyle::Standard), c.standard);
    EXPECT_EQ(nameOf(c.id, NameStyle::SkillBalloon), c.balloon);
    EXPECT_EQ(balloonNameOf(c.id), c.balloon);
    EXPECT_EQ(nameOf(c.id, NameStyle::LastDestroyed), c.lastDestroyed);
    EXPECT_EQ(salvageNameOf(c.id), c.lastDestroyed);
  }
}

// Catches: a skill missing from the box or placed twice, an inverse that is off by one slot.
TEST(Catalogue, BoxSlotIsTheInverseOfBoxOrder) {
  std::set<SkillId> placed;
  for (int slot = 0; slot < kBoxSlotCount; ++slot) {
    const SkillId id = boxOrder[slot];
    EXPECT_EQ(boxSlotOf(id), slot) << "slot " << slot;
    EXPECT_EQ(skillAtBoxSlot(slot), id) << "slot " << slot;
    placed.insert(id);
  }
  EXPECT_EQ(placed.size(), 65u);  // 0 and every skill once
  EXPECT_EQ(boxOrder[0], NoSkill);
  EXPECT_EQ(boxOrder[1], GoronGoron);
  EXPECT_EQ(boxOrder[21], ShockWave);
  EXPECT_EQ(boxOrder[64], Lifeline);
  for (const int outside : {-1, 65, 99}) {
    EXPECT_EQ(boxSlotOf(outside), 0);
    EXPECT_EQ(skillAtBoxSlot(outside), NoSkill);
  }
}

// Catches: a group member with the wrong element, a skill in two groups, an element-less skill in a
// group, a group out of ascending order.
TEST(Catalogue, ElementGroups) {
  struct Case {
    Element element;
    std::vector<SkillId> members;
  };
  const Case cases[] = {
      {Element::Physical, {13, 27, 53}},
      {Element::Fire, {2, 8, 25, 29, 42, 44, 57}},
      {Element::Ice, {3, 9, 14, 32, 41}},
      {Element::Electric, {4, 10, 26, 30, 43, 52}},
      {Element::Wind, {1, 5, 24, 51}},
      {Element::Light, {15, 38, 45}},
      {Element::Dark, {11, 16, 37, 39}},
      {Element::Magic, {48, 55, 56}},
  };
  std::set<SkillId> grouped;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.element));
    const std::span<const SkillId> group = elementGroup(c.element);
    EXPECT_EQ(std::vector<SkillId>(group.begin(), group.end()), c.members);
    for (SkillId id = -1; id <= 66; ++id) {
      const bool member = std::find(c.members.begin(), c.members.end(), id) != c.members.end();
      EXPECT_EQ(inGroup(id, c.element), member) << "id " << id;
      if (member) {
        EXPECT_EQ(elementOf(id), c.element) << "id " << id;
      }
    }
    for (const SkillId id : c.members) EXPECT_TRUE(grouped.insert(id).second) << id << " in two groups";
  }
  EXPECT_EQ(grouped.size(), 35u);
  EXPECT_TRUE(elementGroup(Element::None).empty());
  for (SkillId id = -1; id <= 66; ++id) {
    if (grouped.count(id) == 0) {
      EXPECT_EQ(elementOf(id), Element::None) << "id " << id;
      EXPECT_FALSE(inGroup(id, Element::None)) << "id " << id;
    }
  }
}

// Catches: a Null ability cancelling the wrong element, an auto ability taken for a command or the
// reverse, and lookups that answer for 0 or 65.
TEST(Catalogue, AutoAbilitiesAndNullifies) {
  const std::vector<std::pair<SkillId, Element>> nulls = {
      {17, Element::Physical}, {18, Element::Fire}, {19, Element::Ice},   {20, Element::Electric},
      {21, Element::Wind},     {22, Element::Light}, {23, Element::Dark}, {63, Element::Magic},
  };
  const std::set<SkillId> autoAbilities = {17, 18, 19, 20, 21, 22, 23, 33, 36, 50, 54, 61, 63};
  EXPECT_EQ(std::set<SkillId>(autoAbilitySet.begin(), autoAbilitySet.end()), autoAbilities);
  EXPECT_TRUE(std::is_sorted(autoAbilitySet.begin(), autoAbilitySet.end()));
  for (SkillId id = -1; id <= 66; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(isAutoAbility(id), autoAbilities.count(id) == 1);
    Element nullified = Element::None;
    for (const auto& [nullId, element] : nulls) {
      if (nullId == id) nullified = element;
    }
    EXPECT_EQ(nullifiesOf(id), nullified);
    // The box description of an auto ability, and of nothing else, opens with this line.
    const auto box = boxLinesOf(id);
    EXPECT_EQ(!box.empty() && box[0] == "【オート\uFF65アビリティ】", isAutoAbility(id));
  }
}

TEST(Catalogue, ManaStoneLinesAreJoinedDifferentlyOnTheResultScreen) {
  EXPECT_EQ(asStrings(boxLinesOf(ManaStone)),
            (std::vector<std::string>{"【オート\uFF65アビリティ】", "ターン開始時に自動的に効果を発動",
                                      "セット中の\u3000マナストーンの数と", "同じ値のライフ回復する"}));
  EXPECT_EQ(asStrings(resultLinesOf(ManaStone)),
            (std::vector<std::string>{"【オート\uFF65アビリティ】", "ターン開始時に自動的に効果を発動",
                                      "セット中の\u3000マナストーンの数と同じ値のライフ回復する"}));
}

// Catches: a result screen that lost the box lines, a fourth line the result screen cannot show,
// and lines for ids that are not skills.
TEST(Catalogue, LineSetsPerSkill) {
  const std::set<SkillId> joinedDifferently = {ManaStone, SnakeHeart, Lifeline};
  for (SkillId id = -1; id <= 66; ++id) {
    SCOPED_TRACE(id);
    if (!isSkill(id)) {
      EXPECT_TRUE(boxLinesOf(id).empty());
      EXPECT_TRUE(resultLinesOf(id).empty());
      EXPECT_TRUE(panelLinesOf(id).empty());
      EXPECT_EQ(nameOf(id), "");
      EXPECT_EQ(pictureOf(id), 0);
      continue;
    }
    EXPECT_EQ(pictureOf(id), id);
    EXPECT_FALSE(nameOf(id).empty());
    EXPECT_FALSE(panelLinesOf(id).empty());
    EXPECT_LE(resultLinesOf(id).size(), 3u);
    EXPECT_LE(panelLinesOf(id).size(), 3u);
    for (const auto lines : {boxLinesOf(id), resultLinesOf(id), panelLinesOf(id)}) {
      for (const std::string_view line : lines) EXPECT_FALSE(line.empty());
    }
    if (joinedDifferently.count(id) == 0) {
      EXPECT_EQ(asStrings(resultLinesOf(id)), asStrings(boxLinesOf(id)));
    } else {
      EXPECT_EQ(boxLinesOf(id).size(), 4u);
      EXPECT_EQ(resultLinesOf(id).size(), 3u);
      EXPECT_EQ(resultLinesOf(id)[0], boxLinesOf(id)[0]);
    }
  }
}

// Lines whose look-alike characters, trailing spaces or numbers differ between the sets.
TEST(Catalogue, LinesKeepTheirExactCharacters) {
  struct Case {
    const char* set;
    std::span<const std::string_view> (*lines)(SkillId);
    SkillId id;
    std::size_t line;
    std::string_view text;
  };
  const Case cases[] = {
      {"panel", panelLinesOf, Thunder, 0, "対戦相手に電撃属性攻撃 "},
      {"panel", panelLinesOf, Moonlight, 0, "使用者の所持する "},
      {"panel", panelLinesOf, FireBullet, 1, "威力は\u3000この戦闘中\u3000"},
      {"panel", panelLinesOf, FireBullet, 2, "火炎スキルが発動された回数＋７"},
      {"box", boxLinesOf, FireBullet, 1, "威力は\u3000火炎スキルが発動された回数＋7"},
      {"box", boxLinesOf, Lantern, 0, "使用者と対戦相手の\u3000"},
      {"panel", panelLinesOf, Lantern, 0, "使用者と対戦相手の"},
      {"box", boxLinesOf, ThunderSword, 1, "このスキルは\u3000対戦相手よりも\u3000"},
      {"panel", panelLinesOf, ThunderSword, 1, "このスキルは\u3000対戦相手よりも"},
      {"box", boxLinesOf, LifeDrain, 0, "対戦相手に暗黒属性攻撃 6ダメージ"},
      {"panel", panelLinesOf, MagesHeart, 1, "対象の コマンドAPを50%UPする"},
      {"box", boxLinesOf, Matryoshka, 0, "全ての【オート\uFF65アビリティ】は"},
      {"panel", panelLinesOf, Matryoshka, 0, "全ての【オート\u30FBアビリティ】は"},
      {"panel", panelLinesOf, Dispel, 1, "【オート\u30FBアビリティ】を"},
      {"box", boxLinesOf, EvilWorm, 2, "「イビル\uFF65ワーム」に変化する"},
      {"box", boxLinesOf, Poison, 0, "対戦相手に魔法属性攻撃\u30006ダメージ"},
      {"result", resultLinesOf, Poison, 2, "6ポイント減少する"},
      {"panel", panelLinesOf, Poison, 0, "対戦相手に魔法属性攻撃\u30007ダメージ"},
      {"panel", panelLinesOf, Poison, 2, "7ポイント減少する"},
      {"result", resultLinesOf, Lifeline, 1, "致死ダメージを受けたとき\u3000ライフを1の状態で復帰する"},
      {"result", resultLinesOf, SnakeHeart, 2, "このスキルの所持者のライフは1ポイント回復する"},
  };
  for (const Case& c : cases) {
    const auto lines = c.lines(c.id);
    ASSERT_LT(c.line, lines.size()) << c.set << " " << c.id;
    EXPECT_EQ(lines[c.line], c.text) << c.set << " line " << c.line + 1 << " of " << c.id;
  }
}

// Converts one UTF-8 text to code page 932; false when some character has no CP932 form.
bool toCp932(iconv_t cd, std::string_view text, std::string& out) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string in(text);
  char buffer[256];
  char* inPtr = in.data();
  std::size_t inLeft = in.size();
  char* outPtr = buffer;
  std::size_t outLeft = sizeof buffer;
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return false;
  out.assign(buffer, outPtr);
  return inLeft == 0;
}

// Every text the screens show must have a code page 932 form; the test names each one that has not.
TEST(Catalogue, EveryTextConvertsToCp932) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << "iconv lacks CP932: " << errno;

  std::vector<std::pair<std::string, std::string_view>> texts;
  for (SkillId id = 0; id <= kSkillCount; ++id) {
    const std::string tag = std::to_string(id);
    texts.emplace_back("name " + tag, nameOf(id));
    texts.emplace_back("balloon name " + tag, nameOf(id, NameStyle::SkillBalloon));
    texts.emplace_back("last-destroyed name " + tag, nameOf(id, NameStyle::LastDestroyed));
    const std::pair<const char*, std::span<const std::string_view>> sets[] = {
        {"box", boxLinesOf(id)}, {"result", resultLinesOf(id)}, {"panel", panelLinesOf(id)}};
    for (const auto& [set, lines] : sets) {
      for (std::size_t k = 0; k < lines.size(); ++k) {
        texts.emplace_back(std::string(set) + " line " + std::to_string(k + 1) + " of " + tag, lines[k]);
      }
    }
  }
  for (int e = 0; e < kElementCount; ++e) {
    texts.emplace_back("element word " + std::to_string(e), elementWord(static_cast<Element>(e)));
  }

  std::string failures;
  std::string converted;
  for (const auto& [what, text] : texts) {
    if (!toCp932(cd, text, converted)) failures += what + ": \"" + std::string(text) + "\"\n";
  }
  EXPECT_EQ(failures, "") << "texts without a CP932 form";

  // The two dots are different characters in CP932 as well: one byte and two.
  ASSERT_TRUE(toCp932(cd, nameOf(EvilWorm), converted));
  EXPECT_NE(converted.find("\xA5"), std::string::npos);
  ASSERT_TRUE(toCp932(cd, balloonNameOf(EvilWorm), converted));
  EXPECT_NE(converted.find("\x81\x45"), std::string::npos);
  ASSERT_TRUE(toCp932(cd, boxLinesOf(Lantern)[0], converted));
  EXPECT_EQ(converted.substr(converted.size() - 2), "\x81\x40");  // the full-width space
  iconv_close(cd);
}

}  // namespace
}  // namespace zalmoa
