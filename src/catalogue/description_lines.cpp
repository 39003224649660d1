// The three sets of description lines: the skill box's, the result screen's and the fixed rows of the
// battle description panel. Each screen shows its own set exactly, so the sets differ in wording,
// line breaks, digits (full-width in a few panel lines), the dot of 【オート･アビリティ】 and spaces,
// including the full-width and ordinary spaces that end some lines.
#include "catalogue/skill_catalogue.h"

namespace zalmoa {
namespace {

// At most four lines, top to bottom; unused lines stay empty. No skill has a blank line between two
// others, so the lines shown are the leading non-empty ones.
using Lines = std::array<std::string_view, 4>;

// One row of a line table: the skill it describes and its lines. The id is stored beside the lines
// so the static checks below can prove that position i holds skill i + 1, which lets the lookups
// index by id - 1 without searching.
struct LineRow {
  Skill id;
  Lines lines;
};

// The box screen's lines, one row per skill in id order, up to four lines each. Only ManaStone,
// SnakeHeart and Lifeline use a fourth line, and those are exactly the three rows that
// resultLineChanges rewrites into three lines.
constexpr std::array<LineRow, kSkillCount> boxLineTable = {{
    {ShockWave,         {"対戦相手に疾風属性攻撃", "威力は　AP値に依存"}},
    {FireBullet,        {"対戦相手に火炎属性攻撃", "威力は　火炎スキルが発動された回数＋7"}},
    {BubbleAttack,      {"対戦相手に氷結属性攻撃　6ダメージ", "対戦相手の1段目のスキルが", "火炎属性だった場合それを破壊する"}},
    {Thunder,           {"対戦相手に電撃属性攻撃　1～3ダメージ", "発動に成功した場合", "APが尽きるまで発動を繰り返す"}},
    {Ichimokuren,       {"対戦相手に疾風属性攻撃", "威力は　経過ターンに依存"}},
    {Sunshine,          {"使用者のライフを回復", "威力は　AP値に依存"}},
    {Moonlight,         {"使用者の所持する　全ての", "コマンドスキルのAPを　3ポイントUP"}},
    {Meteor,            {"対戦相手に火炎属性攻撃　4ダメージ", "「魔力漏洩」の追加効果"}},
    {PetalStorm,        {"対戦相手に氷結属性攻撃", "7～10ダメージ"}},
    {ThunderDragon,     {"対戦相手に電撃属性攻撃", "1～15ダメージ"}},
    {PoisonSkull,       {"対戦相手に暗黒属性攻撃", "対戦相手はライフの20％喪失"}},
    {Tempest,           {"全員のライフを　1にする"}},
    {GoronGoron,        {"対戦相手に物理属性攻撃", "10ダメージ"}},
    {IceBullet,         {"対戦相手に氷結属性攻撃", "威力は　氷結スキルが発動された回数×2"}},
    {Shining,           {"対戦相手に光属性攻撃", "11ダメージ"}},
    {DarkMatango,       {"対戦相手に暗黒属性攻撃", "威力は　対戦相手からダメージを受けた回数"}},
    {NullPhysical,      {"【オート･アビリティ】", "物理攻撃を受けた時　その効果を打ち消す"}},
    {NullFire,          {"【オート･アビリティ】", "火炎属性攻撃を受けた時　その効果を打ち消す"}},
    {NullIce,           {"【オート･アビリティ】", "氷結属性攻撃を受けた時　その効果を打ち消す"}},
    {NullElectric,      {"【オート･アビリティ】", "電撃属性攻撃を受けた時　その効果を打ち消す"}},
    {NullWind,          {"【オート･アビリティ】", "疾風属性攻撃を受けた時　その効果を打ち消す"}},
    {NullLight,         {"【オート･アビリティ】", "光属性攻撃を受けた時　その効果を打ち消す"}},
    {NullDark,          {"【オート･アビリティ】", "暗黒属性攻撃を受けた時　その効果を打ち消す"}},
    {Tornado,           {"対戦相手に疾風属性攻撃", "5～12ダメージ"}},
    {Salamander,        {"対戦相手に火炎属性攻撃", "威力は　セット中の", "火炎属性スキルの数×3"}},
    {Catfish,           {"対戦相手に電撃属性攻撃", "威力は　AP値に依存"}},
    {StatueThrow,       {"対戦相手に物理攻撃", "威力は　一定時間内に", "連打した回数"}},
    {MagesHeart,        {"使用者の所持する", "対象のコマンドAP値を　50%UPする"}},
    {Inferno,           {"全員に　火炎属性攻撃", "19ダメージ"}},
    {Lightning,         {"対戦相手に電撃属性攻撃", "威力は　セット中の", "電撃属性スキルの数×3"}},
    {CoralCrown,        {"使用者のライフを　13～16回復", "このスキルは　対戦相手よりも", "ライフの値が高い時のみ発動可能"}},
    {BlizzardSword,     {"対戦相手に氷結属性攻撃　13ダメージ", "このスキルは　対戦相手よりも", "ライフの値が低い時のみ発動可能"}},
    {ManaStone,         {"【オート･アビリティ】", "ターン開始時に自動的に効果を発動", "セット中の　マナストーンの数と", "同じ値のライフ回復する"}},
    {Shuffle,           {"対象者の　コマンドスキルの順番を", "ランダムで入れ替える"}},
    {Lantern,           {"使用者と対戦相手の　", "10段目のコマンドスキルを入れ替える"}},
    {TrojanHorse,       {"【オート･アビリティ】", "ターン終了時に自動的に効果を発動", "このスキルの所持者に3ダメージ"}},
    {EvilWorm,          {"対戦相手に暗黒属性攻撃　6ダメージ", "対戦相手の1段目のコマンドスキルは", "「イビル･ワーム」に変化する"}},
    {DivinePunishment,  {"対戦相手に光属性攻撃", "威力は　対戦相手が所持する", "暗黒属性スキルの数×5"}},
    {LifeDrain,         {"対戦相手に暗黒属性攻撃 6ダメージ", "発動に成功した場合", "使用者のライフを6ポイント回復する"}},
    {ElixirOfOblivion,  {"対象のスキルを　生贄に捧げる", "ライフを18ポイント回復する"}},
    {MonsterFish,       {"対戦相手に氷結属性攻撃　7ダメージ", "「火炎封印」の追加効果"}},
    {FireWheel,         {"対戦相手に火炎属性攻撃　7ダメージ", "「氷結封印」の追加効果"}},
    {ThunderSword,      {"対戦相手に電撃属性攻撃　14ダメージ", "このスキルは　対戦相手よりも　", "ライフの値が低い時のみ発動可能"}},
    {FireBlast,         {"対戦相手に火炎属性攻撃　9ダメージ", "対戦相手の1段目のコマンドスキルは", "「ファイアブラスト」に変化する"}},
    {FlashBeat,         {"対戦相手に光属性攻撃　5ダメージ", "発動に成功した場合", "全ての電撃スキルを破壊する"}},
    {StarPiece,         {"ライフを3ポイント回復する", "発動に成功した場合", "APが尽きるまで発動を繰り返す"}},
    {PhilosophersStone, {"使用者のライフを回復", "威力は　セット中の", "光属性スキルの数×3"}},
    {BulletOfOblivion,  {"対象のスキルを生贄に捧げる", "対戦相手に魔法属性攻撃15ダメージ"}},
    {SoulSteal,         {"対戦相手は　1ポイントのライフ喪失", "対戦相手のライフの最大値は", "現時点のライフの値に変更する"}},
    {SevenStars,        {"【オート･アビリティ】", "このスキルの所持者に　与えられる", "全てのダメージは　7になる"}},
    {WindGodCloth,      {"このスキルは奇数ターンの場合のみ", "発動可能　対戦相手に疾風属性攻撃", "11～13ダメージ"}},
    {ThunderGodDrum,    {"このスキルは偶数ターンの場合のみ", "発動可能　対戦相手に電撃属性攻撃", "12ダメージ"}},
    {MegatonHammer,     {"対戦相手に物理属性攻撃　3ダメージ", "対戦相手の10段目のコマンドスキルを破壊する"}},
    {SnakeHeart,        {"【オート･アビリティ】", "対戦相手が　ダメージを受けるたび", "このスキルの所持者のライフは", "1ポイント回復する"}},
    {BaroqueStone,      {"対戦相手に魔法属性攻撃　2ダメージ", "対戦相手の持つ　スキルのひとつは", "ランダムで　別のスキルに変化する"}},
    {Poison,            {"対戦相手に魔法属性攻撃　6ダメージ", "対戦相手のライフの最大値は", "6ポイント減少する"}},
    {DragonBreath,      {"対戦相手に火炎属性攻撃　16ダメージ", "発動コストとして　使用者のライフの", "最大値は　16ポイント減少する"}},
    {Matryoshka,        {"全ての【オート･アビリティ】は", "「マトリョーシカ」になる"}},
    {Dispel,            {"対戦相手が所持する【オート･アビリティ】を", "ランダムで　ひとつ破壊する"}},
    {SpiritStone,       {"全てのスキルのAPを　2倍にする"}},
    {Lifeline,          {"【オート･アビリティ】", "致死ダメージを受けたとき", "ライフを1の状態で復帰する", "発動後　このスキルを破壊する"}},
    {TwilightOrb,       {"全てのスキルのAPを　2にする"}},
    {NullMagic,         {"【オート･アビリティ】", "魔法属性攻撃を受けた時　その効果を打ち消す"}},
    {Salvage,           {"最後に破壊されたスキルのコピーを", "コマンド枠の空欄全てに配置する"}},
}};

// The result screen shows the box lines, except for these three, whose lines are joined differently
// because the result screen has room for three lines only.
constexpr std::array<LineRow, 3> resultLineChanges = {{
    {ManaStone,         {"【オート･アビリティ】", "ターン開始時に自動的に効果を発動", "セット中の　マナストーンの数と同じ値のライフ回復する"}},
    {SnakeHeart,        {"【オート･アビリティ】", "対戦相手が　ダメージを受けるたび", "このスキルの所持者のライフは1ポイント回復する"}},
    {Lifeline,          {"【オート･アビリティ】", "致死ダメージを受けたとき　ライフを1の状態で復帰する", "発動後　このスキルを破壊する"}},
}};

// The battle panel's fixed rows, one per skill in id order and held to three lines by the check
// below. Unlike the box set, the auto abilities drop the 【オート･アビリティ】 heading, and some element
// names are shortened (火炎攻撃 where the box says 火炎属性攻撃).
constexpr std::array<LineRow, kSkillCount> panelLineTable = {{
    {ShockWave,         {"対戦相手に疾風属性攻撃", "威力は　AP値に依存"}},
    {FireBullet,        {"対戦相手に火炎属性攻撃", "威力は　この戦闘中　", "火炎スキルが発動された回数＋７"}},
    {BubbleAttack,      {"対戦相手に氷結属性攻撃　6ダメージ", "対戦相手の1段目のコマンドスキルが", "火炎属性だった場合それを破壊する"}},
    {Thunder,           {"対戦相手に電撃属性攻撃 ", "1～3ダメージ　発動に成功した場合", "APが尽きるまで発動を繰り返す"}},
    {Ichimokuren,       {"対戦相手に疾風属性攻撃", "威力は　経過ターンに依存"}},
    {Sunshine,          {"使用者のライフを回復", "威力は　AP値に依存"}},
    {Moonlight,         {"使用者の所持する ", "全ての　コマンドスキルの", "APを　3ポイントUP"}},
    {Meteor,            {"対戦相手に火炎属性攻撃", "4ダメージ", "「魔力漏洩」の追加効果"}},
    {PetalStorm,        {"対戦相手に氷結属性攻撃", "7～10ダメージ"}},
    {ThunderDragon,     {"対戦相手に電撃属性攻撃", "1～15ダメージ"}},
    {PoisonSkull,       {"対戦相手に暗黒属性攻撃", "対戦相手はライフの20％喪失"}},
    {Tempest,           {"全員のライフを1にする"}},
    {GoronGoron,        {"対戦相手に物理攻撃", "10ダメージ"}},
    {IceBullet,         {"対戦相手に氷結属性攻撃", "威力は　この戦闘中　", "氷結スキルが発動された回数×２"}},
    {Shining,           {"対戦相手に光属性攻撃", "11ダメージ"}},
    {DarkMatango,       {"対戦相手に暗黒属性攻撃", "威力は　対戦相手から", "ダメージを受けた回数"}},
    {NullPhysical,      {"物理属性攻撃を受けた時", "その効果を打ち消す"}},
    {NullFire,          {"火炎攻撃を受けた時", "その効果を打ち消す"}},
    {NullIce,           {"氷結攻撃を受けた時", "その効果を打ち消す"}},
    {NullElectric,      {"電撃攻撃を受けた時", "その効果を打ち消す"}},
    {NullWind,          {"疾風攻撃を受けた時", "その効果を打ち消す"}},
    {NullLight,         {"光攻撃を受けた時", "その効果を打ち消す"}},
    {NullDark,          {"暗黒攻撃を受けた時", "その効果を打ち消す"}},
    {Tornado,           {"対戦相手に疾風属性攻撃", "5～12のダメージ"}},
    {Salamander,        {"対戦相手に火炎属性攻撃", "威力は　セット中の", "火炎スキルの数×3"}},
    {Catfish,           {"対戦相手に電撃属性攻撃", "威力は　AP値に依存"}},
    {StatueThrow,       {"対戦相手に物理攻撃", "威力は　一定時間内に", "連打した回数"}},
    {MagesHeart,        {"使用者の所持する ", "対象の コマンドAPを50%UPする"}},
    {Inferno,           {"全員に　火炎属性攻撃", "19ダメージ"}},
    {Lightning,         {"対戦相手に電撃属性攻撃", "威力は　セット中の", "電撃スキルの数×3"}},
    {CoralCrown,        {"使用者のライフを　13～16回復", "このスキルは　対戦相手よりも", "ライフの値が高い時のみ発動可能"}},
    {BlizzardSword,     {"対戦相手に氷結攻撃　13ダメージ", "このスキルは　対戦相手よりも", "ライフの値が低い時のみ発動可能"}},
    {ManaStone,         {"ターン開始時に自動的に効果を発動", "セット中の　マナストーンの数と", "同じ値のライフ回復する"}},
    {Shuffle,           {"対象者の コマンドスキルの順番を", "ランダムに入れ替える"}},
    {Lantern,           {"使用者と対戦相手の", "10段目のコマンドスキルを", "入れ替える"}},
    {TrojanHorse,       {"ターン終了時に自動的に効果を発動", "このスキルの所持者に3ダメージ"}},
    {EvilWorm,          {"対戦相手に暗黒属性攻撃　6ダメージ", "対戦相手の1段目のコマンドスキルは", "「イビル･ワーム」に変化する"}},
    {DivinePunishment,  {"対戦相手に光属性攻撃", "威力は　対戦相手が所持する", "暗黒属性スキルの数×5"}},
    {LifeDrain,         {"対戦相手に暗黒属性攻撃 6ダメージ", "発動に成功した場合", "使用者のライフを6ポイント回復する"}},
    {ElixirOfOblivion,  {"対象のスキルを　生贄に捧げる", "ライフを18ポイント回復する"}},
    {MonsterFish,       {"対戦相手に氷結属性攻撃　7ダメージ", "「火炎封印」の追加効果"}},
    {FireWheel,         {"対戦相手に火炎属性攻撃　7ダメージ", "「氷結封印」の追加効果"}},
    {ThunderSword,      {"対戦相手に電撃攻撃　14ダメージ", "このスキルは　対戦相手よりも", "ライフの値が低い時のみ発動可能"}},
    {FireBlast,         {"対戦相手に火炎属性攻撃　9ダメージ", "対戦相手の1段目のコマンドスキルは", "「ファイアブラスト」に変化する"}},
    {FlashBeat,         {"対戦相手に光属性攻撃　5ダメージ", "発動に成功した場合", "全ての電撃属性スキルを破壊する"}},
    {StarPiece,         {"ライフを3ポイント回復", "発動に成功した場合", "APが尽きるまで　発動を繰り返す"}},
    {PhilosophersStone, {"使用者のライフを回復する", "威力は　セット中の", "光属性スキルの数×3"}},
    {BulletOfOblivion,  {"対象のスキルを　生贄に捧げる", "対戦相手に魔法属性攻撃15ダメージ"}},
    {SoulSteal,         {"対戦相手は　1ポイントのライフ喪失", "対戦相手のライフの最大値は", "現時点のライフの値に変更する"}},
    {SevenStars,        {"このスキルの所持者に　与えられる", "全てのダメージは　7になる"}},
    {WindGodCloth,      {"このスキルは奇数ターンの場合のみ", "発動可能　対戦相手に疾風属性攻撃", "11～13ダメージ"}},
    {ThunderGodDrum,    {"このスキルは偶数ターンの場合のみ", "発動可能　対戦相手に電撃属性攻撃", "12ダメージ"}},
    {MegatonHammer,     {"対戦相手に物理属性攻撃　3ダメージ", "対戦相手の10段目の", "コマンドスキルを破壊する"}},
    {SnakeHeart,        {"対戦相手がダメージを受けるたび", "このスキルの所持者は", "1ポイントのライフを回復する"}},
    {BaroqueStone,      {"対戦相手に魔法属性攻撃　2ダメージ", "対戦相手の持つ　スキルのひとつは", "ランダムで　別のスキルに変化する"}},
    {Poison,            {"対戦相手に魔法属性攻撃　7ダメージ", "対戦相手の　ライフの最大値は", "7ポイント減少する"}},
    {DragonBreath,      {"対戦相手に火炎属性攻撃16ダメージ", "発動コストとして使用者のライフの", "最大値は　16ポイント減少する"}},
    {Matryoshka,        {"全ての【オート・アビリティ】は", "「マトリョーシカ」になる"}},
    {Dispel,            {"対戦相手の所持する", "【オート・アビリティ】を", "ランダムで　ひとつ破壊する"}},
    {SpiritStone,       {"全てのスキルのAPを2倍にする"}},
    {Lifeline,          {"致死ダメージを受けたとき", "ライフを1の状態で復帰する", "発動後このスキルを破壊する"}},
    {TwilightOrb,       {"全てのスキルのAPを　2にする"}},
    {NullMagic,         {"魔法属性攻撃を受けた時", "その効果を打ち消す"}},
    {Salvage,           {"最後に破壊されたスキルのコピーを", "コマンド枠の空欄全てに配置する"}},
}};

// Counts the leading non-empty lines and stops at the first empty one, so {"a", "b", "", ""} gives
// 2 and an all-empty row gives 0. Lines after a gap would be missed; linesAreWellFormed refuses
// such rows at compile time.
constexpr int lineCount(const Lines& lines) {
  int count = 0;
  while (count < static_cast<int>(lines.size()) && !lines[count].empty()) ++count;
  return count;
}

// Every skill has at least one line and at most `maxLines`, with no gap among them, and the rows run
// in id order.
template <std::size_t N>
constexpr bool linesAreWellFormed(const std::array<LineRow, N>& table, int maxLines, bool everySkill) {
  // Every call shown is inside a static_assert, so any false return stops the build instead of
  // failing at run time.
  for (std::size_t i = 0; i < N; ++i) {
    const Lines& lines = table[i].lines;
    const int count = lineCount(lines);
    // A row with no line would show nothing, and one above maxLines would not fit its screen: 4
    // for the box, 3 for the result and the panel.
    if (count == 0 || count > maxLines) return false;
    // Everything past the counted lines must be empty: {"a", "", "c", ""} counts 1 and is refused
    // here because "c" is not empty.
    for (std::size_t k = count; k < lines.size(); ++k) {
      if (!lines[k].empty()) return false;
    }
    // Only the full tables are held to id order. Row i must be skill i + 1, so the first row,
    // ShockWave, is id 1 and the lookups can use id - 1. The change table is sparse and skips this
    // check.
    if (everySkill && table[i].id != static_cast<SkillId>(i) + 1) return false;
  }
  return true;
}

// The box table may use four lines, while the result changes and the panel may use only three,
// matching the room each of those screens has.
static_assert(linesAreWellFormed(boxLineTable, 4, true));
static_assert(linesAreWellFormed(resultLineChanges, 3, false));
static_assert(linesAreWellFormed(panelLineTable, 3, true));

// Every box row that the result screen shows unchanged must fit its three lines. A box row with a
// fourth line and no entry in resultLineChanges fails the build, so giving a skill a fourth box
// line needs a matching change row.
constexpr bool resultLinesFitTheScreen() {
  for (const LineRow& row : boxLineTable) {
    bool changed = false;
    // A plain scan of the three change rows. Once any row matches, changed stays true;
    // resultLinesOf likewise takes the first matching change.
    for (const LineRow& change : resultLineChanges) changed = changed || change.id == row.id;
    if (!changed && lineCount(row.lines) > 3) return false;
  }
  return true;
}
static_assert(resultLinesFitTheScreen());

// The span points into the constexpr tables, which last for the whole program, so callers may keep
// it. Its length is the line count, not the full four slots.
std::span<const std::string_view> shown(const Lines& lines) {
  return std::span<const std::string_view>(lines.data(), lineCount(lines));
}

}  // namespace

// An id that isSkill refuses gets an empty span, so callers draw nothing and the table is never
// indexed with it. Otherwise the row at id - 1 is the skill's own, as the id-order check
// guarantees.
std::span<const std::string_view> boxLinesOf(SkillId id) {
  if (!isSkill(id)) return {};
  return shown(boxLineTable[id - 1].lines);
}

// The three rewritten skills are looked up first. Every other id falls through to the box lines,
// including an id isSkill refuses, which then gets boxLinesOf's empty span. For example, ManaStone
// gets its three joined lines here, while Shining gets its two box lines.
std::span<const std::string_view> resultLinesOf(SkillId id) {
  for (const LineRow& change : resultLineChanges) {
    if (change.id == id) return shown(change.lines);
  }
  return boxLinesOf(id);
}

// Same shape as boxLinesOf, but over the panel table, which has its own wording and at most three
// lines.
std::span<const std::string_view> panelLinesOf(SkillId id) {
  if (!isSkill(id)) return {};
  return shown(panelLineTable[id - 1].lines);
}

}  // namespace zalmoa
