/*
 * Reads and writes a column as text and checks it against a save's owned counts. kIdentifiers
 * gives each skill its identifier, looked up by SkillId minus one. skillNamed tries, in turn, "-",
 * a whole number, an identifier in any case, then the box's names in both languages with case and
 * spaces folded. ParseColumn splits at commas and runs skillNamed on each entry, so FormatColumn's
 * identifiers read back as the same column.
 */
#include "lab/lab_column.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace zalmoa::lab {
namespace {

// Entry i must be skill i + 1: identifierOf indexes by skill - 1, and the static_assert below
// holds the table to that.
constexpr std::pair<SkillId, std::string_view> kIdentifiers[] = {
    {ShockWave, "ShockWave"}, {FireBullet, "FireBullet"}, {BubbleAttack, "BubbleAttack"},
    {Thunder, "Thunder"}, {Ichimokuren, "Ichimokuren"}, {Sunshine, "Sunshine"}, {Moonlight, "Moonlight"},
    {Meteor, "Meteor"}, {PetalStorm, "PetalStorm"}, {ThunderDragon, "ThunderDragon"},
    {PoisonSkull, "PoisonSkull"}, {Tempest, "Tempest"}, {GoronGoron, "GoronGoron"}, {IceBullet, "IceBullet"},
    {Shining, "Shining"}, {DarkMatango, "DarkMatango"}, {NullPhysical, "NullPhysical"}, {NullFire, "NullFire"},
    {NullIce, "NullIce"}, {NullElectric, "NullElectric"}, {NullWind, "NullWind"}, {NullLight, "NullLight"},
    {NullDark, "NullDark"}, {Tornado, "Tornado"}, {Salamander, "Salamander"}, {Catfish, "Catfish"},
    {StatueThrow, "StatueThrow"}, {MagesHeart, "MagesHeart"}, {Inferno, "Inferno"}, {Lightning, "Lightning"},
    {CoralCrown, "CoralCrown"}, {BlizzardSword, "BlizzardSword"}, {ManaStone, "ManaStone"},
    {Shuffle, "Shuffle"}, {Lantern, "Lantern"}, {TrojanHorse, "TrojanHorse"}, {EvilWorm, "EvilWorm"},
    {DivinePunishment, "DivinePunishment"}, {LifeDrain, "LifeDrain"}, {ElixirOfOblivion, "ElixirOfOblivion"},
    {MonsterFish, "MonsterFish"}, {FireWheel, "FireWheel"}, {ThunderSword, "ThunderSword"},
    {FireBlast, "FireBlast"}, {FlashBeat, "FlashBeat"}, {StarPiece, "StarPiece"},
    {PhilosophersStone, "PhilosophersStone"}, {BulletOfOblivion, "BulletOfOblivion"}, {SoulSteal, "SoulSteal"},
    {SevenStars, "SevenStars"}, {WindGodCloth, "WindGodCloth"}, {ThunderGodDrum, "ThunderGodDrum"},
    {MegatonHammer, "MegatonHammer"}, {SnakeHeart, "SnakeHeart"}, {BaroqueStone, "BaroqueStone"},
    {Poison, "Poison"}, {DragonBreath, "DragonBreath"}, {Matryoshka, "Matryoshka"}, {Dispel, "Dispel"},
    {SpiritStone, "SpiritStone"}, {Lifeline, "Lifeline"}, {TwilightOrb, "TwilightOrb"},
    {NullMagic, "NullMagic"}, {Salvage, "Salvage"},
};

constexpr bool identifiersInSkillOrder() {
  // Checks each entry's skill against its place, then the table's length, so a gap, a swap or an
  // extra entry stops the build.
  for (int i = 0; i < kSkillCount; ++i)
    if (kIdentifiers[i].first != i + 1) return false;
  return std::size(kIdentifiers) == kSkillCount;
}
static_assert(identifiersInSkillOrder(), "one identifier per skill, in SkillId order");

// A length mismatch ends the check before any byte is compared; bytes go through unsigned char
// because tolower on a negative char is undefined.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// A name as a player might type it: ASCII letters in lower case, ordinary and full-width spaces gone,
// so "fire ball", "FIREBALL" and "Fireball" are one name, and so are "サンダー" and "サン　ダー".
std::string folded(std::string_view text) {
  constexpr std::string_view kFullWidthSpace = "\u3000";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The full-width space is several bytes in UTF-8; i skips all but the last, which the loop's
    // ++i passes.
    if (text.substr(i, kFullWidthSpace.size()) == kFullWidthSpace) {
      i += kFullWidthSpace.size() - 1;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    // Only spaces and tabs are dropped; bytes from 0x80 up are copied as they are, so multi-byte
    // characters keep their bytes and only ASCII letters are lowered.
    if (c == ' ' || c == '\t') continue;
    out += static_cast<char>(c < 0x80 ? std::tolower(c) : c);
  }
  return out;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string_view identifierOf(SkillId skill) {
  return isSkill(skill) ? kIdentifiers[skill - 1].second : std::string_view("-");
}

std::optional<SkillId> skillNamed(std::string_view text) {
  text = trimmed(text);
  if (text == "-") return NoSkill;
  int number = -1;
  // The number must take the whole text: "12" is skill 12, while "12a" is not a number and goes on
  // to the names. 0 and numbers isSkill accepts are returned; any other, such as 65 or -3, is
  // refused without trying names.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc() && end == text.data() + text.size()) {
    if (number == 0 || isSkill(number)) return number;
    return std::nullopt;
  }
  // Identifiers match in any case but otherwise exactly: "thunder" is found here, while a spaced
  // name waits for the folded pass.
  for (const auto& [skill, name] : kIdentifiers)
    if (sameIgnoringCase(text, name)) return skill;
  // The names the player sees in the box, in either language.
  const std::string typed = folded(text);
  // English names are tried first and skills in SkillId order, so the first folded match wins when
  // two names fold alike.
  for (const Language language : {Language::English, Language::Japanese})
    for (SkillId skill = 1; skill <= kSkillCount; ++skill)
      if (folded(nameOf(skill, NameStyle::Standard, language)) == typed) return skill;
  return std::nullopt;
}

std::optional<Column> ParseColumn(std::string_view text, std::string& error) {
  Column column{};
  int rows = 0;
  while (true) {
    // substr with npos takes the rest, so the last entry needs no comma.
    const std::size_t comma = text.find(',');
    const std::string_view entry = text.substr(0, comma);
    // Checked before the entry is read: a trailing comma after the tenth skill makes an eleventh
    // entry and is reported as more.
    if (rows == kColumnRows) {
      error = "--column takes exactly ten skills, this one has more";
      return std::nullopt;
    }
    const std::optional<SkillId> skill = skillNamed(entry);
    if (!skill) {
      error = "--column: unknown skill \"" + std::string(trimmed(entry)) + "\" in row " + std::to_string(rows + 1) +
              " (a skill's name as the box shows it such as Shock Wave, its identifier such as ShockWave, its " +
              "number 1..64, or - for an empty row)";
      return std::nullopt;
    }
    column[static_cast<std::size_t>(rows++)] = *skill;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  // Fewer entries end here: "ShockWave,Thunder" reports that it has 2.
  if (rows != kColumnRows) {
    error = "--column takes exactly ten skills, this one has " + std::to_string(rows);
    return std::nullopt;
  }
  return column;
}

std::string FormatColumn(const Column& column) {
  std::string text;
  for (std::size_t i = 0; i < column.size(); ++i) {
    if (i > 0) text += ',';
    text += identifierOf(column[i]);
  }
  return text;
}

// A first pass counts each skill's copies; a second walks the column in row order, so the excess
// named is the first such row's. Three Thunder against two owned gives "the column holds 3 Thunder
// but the save owns 2". Rows isSkill refuses are not counted.
std::string excessCopies(const Column& column, const OwnedCounts& owned) {
  std::array<int, kSkillIndexCount> used{};
  for (const SkillId skill : column)
    if (isSkill(skill)) ++used[static_cast<std::size_t>(skill)];
  for (const SkillId skill : column) {
    const auto i = static_cast<std::size_t>(skill);
    if (isSkill(skill) && used[i] > owned[i])
      return "the column holds " + std::to_string(used[i]) + " " + std::string(identifierOf(skill)) + " but the save owns " +
             std::to_string(owned[i]);
  }
  return {};
}

}  // namespace zalmoa::lab
