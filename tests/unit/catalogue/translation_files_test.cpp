// The translation files in po/ and the tables the build compiles from them: every text the game
// shows is the one its file gives, each file holds the template's places with the room notes the
// width check measures against, and a file that names a place wrongly does not make a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/game_texts.h"
#include "catalogue/skill_catalogue.h"
#include "catalogue/text_table.h"

namespace zalmoa {
namespace {

// One entry of a PO file, read with nothing but the format's own rules (not the build's generator).
struct PoEntry {
  // Kept in file order. The template test compares the whole list across files, and roomNoteOf
  // picks out the one that starts with "Room:".
  std::vector<std::string> notes;  // the "#." comments
  // Set by any "#," flags line that mentions fuzzy, e.g. "#, fuzzy, c-format"; such an entry then
  // counts as untranslated when shown texts are compared.
  bool fuzzy = false;
  std::string context, id, str;
};

std::string unquote(const std::string& token) {
  std::string out;
  for (std::size_t i = 1; i + 1 < token.size(); ++i) {
    if (token[i] != '\\') {
      out += token[i];
      continue;
    }
    const char e = token[++i];
    out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
  }
  return out;
}

// Entries are separated by blank lines. A keyword line sets the field that later quoted
// continuation lines append to, so msgstr "" followed by "a" and "b" gives "ab". Comment lines
// other than "#." and "#," are skipped.
std::vector<PoEntry> readPo(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::vector<PoEntry> entries;
  PoEntry entry;
  // Null after each blank line, so a quoted line with no keyword before it in its entry is
  // dropped.
  std::string* field = nullptr;
  bool started = false;
  const auto finish = [&] {
    // Drops the header entry, which has an empty msgid and no msgctxt, and anything that carried
    // only notes or flags.
    if (started && !(entry.id.empty() && entry.context.empty())) entries.push_back(entry);
    entry = {};
    field = nullptr;
    started = false;
  };
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) {
      finish();
    } else if (line.starts_with("#. ")) {
      entry.notes.push_back(line.substr(3));
      started = true;
    } else if (line.starts_with("#,")) {
      entry.fuzzy = entry.fuzzy || line.find("fuzzy") != std::string::npos;
      started = true;
    } else if (line.starts_with("#")) {
      continue;
    } else if (line.starts_with("\"")) {
      if (field) *field += unquote(line);
    } else {
      const std::size_t space = line.find(' ');
      const std::string keyword = line.substr(0, space);
      // Any keyword other than msgctxt and msgid writes into str.
      field = keyword == "msgctxt" ? &entry.context : keyword == "msgid" ? &entry.id : &entry.str;
      *field = unquote(line.substr(space + 1));
      started = true;
    }
  }
  // Keeps the last entry of a file that does not end in a blank line.
  finish();
  return entries;
}

std::string poPath(std::string_view name) { return std::string(ZALMOA_PO_DIR) + "/" + std::string(name); }

std::string joined(std::span<const std::string_view> lines) {
  std::string all;
  // Separates lines with a newline and adds none at the end, which is how the PO files spell a
  // multi-line description.
  for (std::string_view line : lines) all.append(all.empty() ? "" : "\n").append(line);
  return all;
}

// The text at a place, asked through the lookups the screens use.
std::string shownAt(TextPlace place, Language language) {
  // The index is a phrase number for phrases and a skill id for the skill kinds; the caption
  // ignores it.
  const int i = place.index;
  switch (place.kind) {
    case TextKind::Caption: return std::string(captionOf(language));
    case TextKind::Phrase: return std::string(phraseOf(static_cast<Phrase>(i), language));
    case TextKind::SkillName: return std::string(nameOf(i, NameStyle::Standard, language));
    case TextKind::BalloonName: return std::string(nameOf(i, NameStyle::SkillBalloon, language));
    case TextKind::LastDestroyedName: return std::string(nameOf(i, NameStyle::LastDestroyed, language));
    case TextKind::BoxLines: return joined(boxLinesOf(i, language));
    case TextKind::CardLines: return joined(panelLinesOf(i, language));
    case TextKind::ResultLines: return joined(resultLinesOf(i, language));
  }
  // Reached only for a kind value outside the cases above.
  return {};
}

// Every place a table fills.
std::vector<TextPlace> placesOf(const TextTable& table) {
  // The caption and every phrase are always listed. A skill place is listed only when the table
  // has text there, and descriptions are judged by their first line, so a skill without result
  // lines adds no ResultLines place.
  std::vector<TextPlace> places = {{TextKind::Caption, 0}};
  for (int i = 0; i < kPhraseCount; ++i) places.push_back({TextKind::Phrase, i});
  // Starts at id 0 as well, whose last-destroyed name is a place of its own.
  for (SkillId id = 0; id < kSkillIndexCount; ++id) {
    const SkillTexts& skill = table.skills[static_cast<std::size_t>(id)];
    const std::pair<bool, TextKind> filled[] = {
        {!skill.name.empty(), TextKind::SkillName},        {!skill.balloonName.empty(), TextKind::BalloonName},
        {!skill.lastDestroyedName.empty(), TextKind::LastDestroyedName}, {!skill.box[0].empty(), TextKind::BoxLines},
        {!skill.card[0].empty(), TextKind::CardLines},     {!skill.result[0].empty(), TextKind::ResultLines},
    };
    for (const auto& [has, kind] : filled)
      if (has) places.push_back({kind, id});
  }
  return places;
}

// Checks both directions: each file entry must name a known place and match what the lookups
// return, and every place the language's table fills must appear in its file.
TEST(TranslationFiles, EveryTextTheGameShowsIsTheOneItsFileGives) {
  for (const Language language : kLanguages) {
    const std::string file = poPath(std::string(codeOf(language)) + ".po");
    std::set<std::string> named;
    for (const PoEntry& entry : readPo(file)) {
      const std::optional<TextPlace> place = placeOfContext(entry.context);
      ASSERT_TRUE(place) << file << ": " << entry.context;
      named.insert(entry.context);
      // As gettext shows it: an untranslated or fuzzy entry shows its English msgid.
      const std::string& expected = entry.str.empty() || entry.fuzzy ? entry.id : entry.str;
      EXPECT_EQ(shownAt(*place, language), expected) << file << ": " << entry.context;
    }
    // Catches a file that leaves out a place the table fills, which the loop above cannot see.
    for (const TextPlace place : placesOf(textsOf(language)))
      EXPECT_TRUE(named.contains(contextOf(place))) << file << " lacks " << contextOf(place);
  }
}

// The room of each place, as the width check measures it: the narrowest room and largest size it
// is drawn at, and the lines a description may have.
std::map<std::string, std::string> roomNotes(const TextTable& table) {
  // Maps each context to the narrowest room and the largest pixel size it is drawn at, over every
  // place it appears.
  std::map<std::string, std::pair<int, int>> rooms;
  ForEachShownText(table, [&](const ShownText& shown) {
    // Texts drawn without a context correspond to no file entry, so they get no note.
    if (shown.context.empty()) return;
    auto [it, fresh] = rooms.try_emplace(std::string(shown.context), shown.room, shown.pixelSize);
    // The first draw seeds the pair and each later one folds in. Drawn at room 200 with 12 px and
    // then at 180 with 14 px, a context ends with (180, 14).
    it->second = {std::min(it->second.first, shown.room), std::max(it->second.second, shown.pixelSize)};
  });
  std::map<std::string, std::string> notes;
  for (const auto& [context, room] : rooms) {
    // Each context here came from a draw of the same table, so it is expected to parse.
    const TextPlace place = *placeOfContext(context);
    int lines = 1;
    if (place.kind == TextKind::BoxLines) {
      // The result screen shows the box lines of a skill without its own, in three lines.
      lines = table.skills[static_cast<std::size_t>(place.index)].result[0].empty() ? kResultLineLimit : kBoxLineLimit;
    } else if (place.kind == TextKind::CardLines) {
      lines = kCardLineLimit;
    } else if (place.kind == TextKind::ResultLines) {
      lines = kResultLineLimit;
    }
    // With a room of 180 px at 14 px and 3 lines this gives "Room: up to 3 lines, each 180 px wide
    // at a 14 px font."; a one-line place gives "Room: 180 px wide at a 14 px font."
    const std::string width = std::to_string(room.first) + " px wide at a " + std::to_string(room.second) + " px font.";
    notes[context] = lines > 1 ? "Room: up to " + std::to_string(lines) + " lines, each " + width : "Room: " + width;
  }
  return notes;
}

// Returns the first room note, or an empty string when the entry has none.
std::string roomNoteOf(const PoEntry& entry) {
  for (const std::string& note : entry.notes)
    if (note.starts_with("Room:")) return note;
  return "";
}

// The template needs exactly one entry per English place, empty msgstrs and the measured room
// notes. Each language file must repeat the template's entries in the same order.
TEST(TranslationFiles, EachFileHoldsTheTemplatesTextsWithTheRoomTheScreensLeave) {
  const std::vector<PoEntry> pot = readPo(poPath("zalmoa.pot"));
  const std::map<std::string, std::string> measured = roomNotes(textsOf(Language::English));
  // Only the count is compared with the places; the contexts themselves are checked against each
  // language file below and in the first test.
  ASSERT_EQ(pot.size(), placesOf(textsOf(Language::English)).size());
  for (const PoEntry& entry : pot) {
    EXPECT_EQ(entry.str, "") << entry.context;
    const auto it = measured.find(entry.context);
    // A context that no draw measures must carry no room note at all.
    EXPECT_EQ(roomNoteOf(entry), it == measured.end() ? "" : it->second) << entry.context;
  }
  for (const Language language : kLanguages) {
    const std::string file = poPath(std::string(codeOf(language)) + ".po");
    const std::vector<PoEntry> entries = readPo(file);
    ASSERT_EQ(entries.size(), pot.size()) << file;
    // Compared index by index, so a file holding the same entries in a different order fails.
    for (std::size_t i = 0; i < pot.size(); ++i) {
      EXPECT_EQ(entries[i].context, pot[i].context) << file;
      EXPECT_EQ(entries[i].id, pot[i].id) << file << ": " << pot[i].context;
      EXPECT_EQ(entries[i].notes, pot[i].notes) << file << ": " << pot[i].context;
    }
  }
}

// Every filled place round-trips through its context. The rejected list covers ids out of range,
// leading zeros, doubled spaces, trailing words and the empty string.
TEST(TranslationFiles, AContextNamesOnePlaceAndReadsBack) {
  for (const TextPlace place : placesOf(textsOf(Language::English)))
    EXPECT_EQ(placeOfContext(contextOf(place)), place) << contextOf(place);
  EXPECT_EQ(placeOfContext("opponent 17 name"), (TextPlace{TextKind::Phrase, static_cast<int>(Phrase::OpponentName17)}));
  // Skill 0 is a place only for its last-destroyed name; "skill 0 name" is rejected below.
  EXPECT_EQ(placeOfContext("skill 0 last-destroyed name"), (TextPlace{TextKind::LastDestroyedName, NoSkill}));
  for (const char* unknown : {"skill 65 name", "skill 0 name", "skill 05 name", "skill  5 name", "skill 5 names",
                              "skill 0 box description", "phrase Nothing", "phrase ", "opponent 18 name",
                              "stage 0 label", "stage 1  label", "window", ""})
    EXPECT_FALSE(placeOfContext(unknown)) << '"' << unknown << '"';
}

// The English file's rows, to spoil one at a time.
class TableRows : public ::testing::Test {
 protected:
  // Rows pair each context with its msgstr, in file order, which is the form BuildTextTable takes.
  void SetUp() override {
    for (const PoEntry& entry : readPo(poPath("en.po"))) entries.push_back(entry);
    for (const PoEntry& entry : entries) rows.push_back({entry.context, entry.str});
  }
  // Index of the first row with that context, or rows.size() when there is none. Only the Add
  // spoils look up absent contexts, and they never use the position.
  std::size_t rowOf(std::string_view context) const {
    return static_cast<std::size_t>(std::find_if(rows.begin(), rows.end(),
                                                 [&](const PoText& row) { return row.context == context; }) -
                                    rows.begin());
  }
  std::vector<PoEntry> entries;
  std::vector<PoText> rows;
};

TEST_F(TableRows, AFileThatNamesAPlaceWronglyMakesNoTable) {
  // Shows that the unspoilt rows build, so each throw below comes from its own spoil.
  EXPECT_EQ(BuildTextTable("en", rows).phrases[0], "Albert");
  enum class Change { Add, Remove, Replace };
  struct Spoil {
    const char* what;
    Change change;
    std::string context, text;
  };
  // Each spoil changes one row of a fresh copy of the file's rows, so the failures do not add up.
  const Spoil spoils[] = {
      {"an unknown place", Change::Add, "skill 5 label", "Gale"},
      {"a place twice", Change::Add, "phrase Turn", "Turn"},
      {"a missing phrase", Change::Remove, "phrase Turn", ""},
      {"a missing card description", Change::Remove, "skill 9 card description", ""},
      {"the missing name of no skill", Change::Remove, "skill 0 last-destroyed name", ""},
      {"a card of four lines", Change::Replace, "skill 9 card description", "a\nb\nc\nd"},
      {"an empty line", Change::Replace, "skill 9 box description", "a\n\nb"},
      {"a line break ending a description", Change::Replace, "skill 9 box description", "a\n"},
      {"four box lines that the result screen would show", Change::Replace, "skill 9 box description", "a\nb\nc\nd"},
      {"a line break in a name", Change::Replace, "skill 9 name", "Petal\nStorm"},
      {"an empty text", Change::Replace, "skill 9 name", ""},
  };
  for (const Spoil& spoil : spoils) {
    std::vector<PoText> spoilt = rows;
    const auto at = spoilt.begin() + static_cast<std::ptrdiff_t>(rowOf(spoil.context));
    switch (spoil.change) {
      case Change::Add: spoilt.push_back({spoil.context, spoil.text}); break;
      case Change::Remove: spoilt.erase(at); break;
      case Change::Replace: at->text = spoil.text; break;
    }
    // BuildTextTable rejects a table by throwing a const char*.
    EXPECT_THROW(BuildTextTable("en", spoilt), const char*) << spoil.what;
  }
  // A skill whose result screen has lines of its own may have four in the box.
  std::vector<PoText> fourInTheBox = rows;
  // The same four lines that are rejected for skill 9's box are accepted here and read back
  // through skills[ManaStone].
  fourInTheBox[rowOf("skill 33 box description")].text = "a\nb\nc\nd";
  EXPECT_EQ(BuildTextTable("en", fourInTheBox).skills[ManaStone].box[3], "d");
}

}  // namespace
}  // namespace zalmoa
