// The English edition: every Japanese text has an English one with the same numbers, every text fits
// the room its screen leaves in both languages, and the language changes nothing but the words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/game_paths.h"
#include "catalogue/game_texts.h"
#include "catalogue/skill_catalogue.h"
#include "catalogue/text_table.h"
#include "headless_fixture.h"
#include "platform/glyph_cache.h"
#include "app/session_recording.h"
#include "script/state_fields.h"

namespace zalmoa {

// The pseudo-language's table, compiled into the tests only (tests/CMakeLists.txt).
extern const std::span<const TextTable> kPseudoTexts;

namespace {

// The digit runs of a text, full-width digits read as ordinary ones, sorted: a translation may
// reorder a sentence but must not change, drop or add a number. An English ordinal ("1st", "2nd")
// is a word, as 先手 and 後手 are: it counts no points, turns or rows.
std::vector<std::string> numbersIn(std::string_view text) {
  std::vector<std::string> numbers;
  std::string run;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t at = pos;
    char32_t c = GlyphCache::DecodeUtf8(text, pos);
    if (c >= U'０' && c <= U'９') c = U'0' + (c - U'０');
    if (c >= U'0' && c <= U'9') {
      run += static_cast<char>(c);
      continue;
    }
    const std::string_view rest = text.substr(at);
    const bool ordinal = rest.starts_with("st") || rest.starts_with("nd") || rest.starts_with("rd") ||
                         rest.starts_with("th");
    if (!run.empty() && !ordinal) numbers.push_back(run);
    run.clear();
  }
  if (!run.empty()) numbers.push_back(run);
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

bool holdsJapanese(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = GlyphCache::DecodeUtf8(text, pos);
    if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
  }
  return false;
}

std::string joined(std::span<const std::string_view> lines) {
  std::string all;
  for (std::string_view line : lines) all.append(line).append("\n");
  return all;
}

TEST(EnglishEdition, NumbersInSkillTextsMatchTheJapanese) {
  using Lookup = std::span<const std::string_view> (*)(SkillId, Language);
  struct Set {
    const char* name;
    Lookup lines;
    std::size_t maxLines;
  };
  const Set sets[] = {{"box", boxLinesOf, 4}, {"result", resultLinesOf, 3}, {"panel", panelLinesOf, 3}};
  for (SkillId id = 0; id <= kSkillIndexCount - 1; ++id) {
    for (const NameStyle style : {NameStyle::Standard, NameStyle::SkillBalloon, NameStyle::LastDestroyed}) {
      const std::string_view ja = nameOf(id, style, Language::Japanese), en = nameOf(id, style, Language::English);
      EXPECT_EQ(ja.empty(), en.empty()) << "name of " << id;
      EXPECT_FALSE(holdsJapanese(en)) << en;
    }
    for (const Set& set : sets) {
      const auto ja = set.lines(id, Language::Japanese);
      const auto en = set.lines(id, Language::English);
      EXPECT_EQ(ja.empty(), en.empty()) << set.name << " lines of " << id;
      EXPECT_LE(en.size(), set.maxLines) << set.name << " lines of " << id;
      EXPECT_EQ(numbersIn(joined(en)), numbersIn(joined(ja))) << set.name << " lines of " << id << ":\n"
                                                              << joined(ja) << joined(en);
      for (std::string_view line : en) {
        EXPECT_FALSE(line.empty()) << set.name << " lines of " << id;
        EXPECT_FALSE(holdsJapanese(line)) << line;
      }
    }
  }
  // Poison's box and card disagree in Japanese; each English set keeps its own number.
  EXPECT_NE(joined(boxLinesOf(Poison, Language::English)).find('6'), std::string::npos);
  EXPECT_NE(joined(panelLinesOf(Poison, Language::English)).find('7'), std::string::npos);
}

TEST(EnglishEdition, EveryPhraseHasAnEnglishOneWithTheSameNumbers) {
  for (int i = 0; i < kPhraseCount; ++i) {
    const auto phrase = static_cast<Phrase>(i);
    const std::string_view ja = phraseOf(phrase, Language::Japanese), en = phraseOf(phrase, Language::English);
    EXPECT_FALSE(ja.empty()) << "phrase " << i;
    EXPECT_FALSE(en.empty()) << "phrase " << i << " (" << ja << ")";
    EXPECT_FALSE(holdsJapanese(en)) << en;
    EXPECT_EQ(numbersIn(en), numbersIn(ja)) << ja << " / " << en;
  }
  for (int stage = 1; stage <= 17; ++stage) {
    EXPECT_FALSE(opponentNameOf(stage, Language::English).empty()) << stage;
    EXPECT_FALSE(stageLabelOf(stage, Language::English).empty()) << stage;
  }
  EXPECT_TRUE(opponentNameOf(18, Language::English).empty());
  EXPECT_TRUE(opponentNameOf(0, Language::Japanese).empty());
}

// The visible width of a text drawn with the game's own faces: from its origin to the right edge of
// its last ink.
int inkWidth(GlyphCache& glyphs, std::string_view text, int pixelSize) {
  int pen = 0, right = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const Glyph* g = glyphs.Find(GlyphCache::DecodeUtf8(text, pos), pixelSize);
    if (!g) continue;
    if (g->width > 0) right = std::max(right, pen + g->left + g->width);
    pen += g->advance;
  }
  return right;
}

TEST(EnglishEdition, EveryTextFitsWhereItIsDrawnInBothLanguages) {
  GlyphCache glyphs;
  ASSERT_TRUE(glyphs.Open(nullptr)) << "no font face could be loaded";
  for (const Language language : kLanguages) {
    int texts = 0;
    ForEachShownText(language, [&](const ShownText& shown) {
      ++texts;
      const int width = inkWidth(glyphs, shown.text, shown.pixelSize);
      EXPECT_LE(width, shown.room) << "\"" << shown.text << "\" at " << shown.pixelSize << " px in "
                                   << codeOf(language) << " is " << width << " px wide";
    });
    EXPECT_GT(texts, 64 * 4) << codeOf(language);
  }
  // The walk is what start-up prepares and the width check measures: it must reach the skills' lines.
  bool sawEnglishLine = false;
  ForEachShownText(Language::English, [&](const ShownText& shown) {
    sawEnglishLine = sawEnglishLine || shown.text == panelLinesOf(Salvage, Language::English)[1];
  });
  EXPECT_TRUE(sawEnglishLine);
}

std::size_t codePoints(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) GlyphCache::DecodeUtf8(text, pos);
  return n;
}

// A pseudo-language, the English accented and 40 % longer (tools/po/pseudo_po.py), measured as the
// check above measures the game's languages. It is never shipped, so its length fails nothing: the
// test lists what would not fit, so that translators know where the room is tight. The list must
// be a true one: the pseudo-language must reach every text at its size and room, be 40 % longer
// everywhere, and every one of its letters must be measured.
TEST(EnglishEdition, APseudoLanguageListsWhereTranslationsRunOutOfRoom) {
  GlyphCache glyphs;
  ASSERT_TRUE(glyphs.Open(nullptr)) << "no font face could be loaded";
  ASSERT_EQ(kPseudoTexts.size(), 1u);
  std::vector<std::pair<ShownText, std::string>> english;
  ForEachShownText(Language::English, [&](const ShownText& shown) { english.push_back({shown, std::string(shown.context)}); });
  std::size_t at = 0;
  std::string misfits;
  std::set<std::string> listed;
  ForEachShownText(kPseudoTexts[0], [&](const ShownText& shown) {
    ASSERT_LT(at, english.size());
    const auto& [en, context] = english[at++];
    ASSERT_EQ(shown.context, context);
    EXPECT_EQ(shown.pixelSize, en.pixelSize) << context;
    EXPECT_EQ(shown.room, en.room) << context;
    if (context.empty()) return;  // the characters numbers are made of
    EXPECT_GE(codePoints(shown.text) * 10, codePoints(en.text) * 14) << shown.text << " / " << en.text;
    for (std::size_t pos = 0; pos < shown.text.size();) {
      const char32_t c = GlyphCache::DecodeUtf8(shown.text, pos);
      EXPECT_NE(glyphs.Find(c, shown.pixelSize), nullptr) << "U+" << std::hex << int(c) << " of " << shown.text;
    }
    const int width = inkWidth(glyphs, shown.text, shown.pixelSize);
    if (width <= shown.room) return;
    // A name drawn in two places of the same room is listed once.
    const std::string misfit = "  " + context + ": \"" + std::string(shown.text) + "\" is " + std::to_string(width) +
                               " px at " + std::to_string(shown.pixelSize) + " px; the room is " +
                               std::to_string(shown.room) + " px\n";
    if (listed.insert(misfit).second) misfits += misfit;
  });
  EXPECT_EQ(at, english.size()) << "the pseudo-language misses texts";
  std::printf("Texts 40 %% longer than the English that would not fit (%zu):\n%s", listed.size(), misfits.c_str());
}

// Scripted input that reaches a battle and plays it by pressing rows and targets in turn.
FrameInput inputAt(int frame) {
  FrameInput input;
  input.clock = {2026, 3, 4, 18, 30, frame / 60 % 60};
  constexpr int kCycle = 24;
  const int step = frame / kCycle, phase = frame % kCycle;
  const bool down = phase >= 2 && phase < 5;
  if (frame < 100) {
    input.pointer = {100, 150, frame >= 2 && frame < 4};  // stage 1
    return input;
  }
  const int row = 1 + step % 10;
  switch (step % 4) {
    case 0: input.pointer = {60, 277 + 20 * (row - 1), down}; break;   // a row of the player's column
    case 1: input.pointer = {545, 215, down}; break;                    // the opponent
    case 2: input.pointer = {75, 215, down}; break;                     // himself
    default: input.pointer = {325, 125, down}; break;                   // the field object
  }
  return input;
}

void Feed(testing::HeadlessGame& run, const FrameInput& input) {
  run.platform->SetPointer(input.pointer.x, input.pointer.y);
  run.platform->SetButton(input.pointer.leftDown);
  run.platform->SetClock(input.clock);
}

// The title's last two letters are a word too: a translation draws them in Latin letters where the
// Japanese draws its kanji. The kanji tile a Latin one stands for; any other tile as it is.
int kanjiTileOf(const DrawOp& op) {
  if (op.sheet != Sheet::C) return op.tile;
  for (const int kanji : {67, 68, 77, 78, 27, 28})
    if (latinTitleTile(kanji) == op.tile) return kanji;
  return op.tile;
}

// Everything of a frame but the words: draws with their places, colours and modes, and the sounds.
std::string drawsBesidesWords(const FrameLog& log) {
  std::string out;
  char line[160];
  for (int i = 0; i < log.size(); ++i) {
    const DrawOp& op = log.op(i);
    std::snprintf(line, sizeof line, "%d %d %d %d %d %d %d %d %d %d %d %.3f %.3f\n", int(op.kind), int(op.sheet),
                  int(op.blend), op.colour.r, op.colour.g, op.colour.b, kanjiTileOf(op), op.x, op.y,
                  op.kind == DrawKind::Text ? 0 : op.x2, op.y2, op.scale, op.angle);
    out += line;
  }
  for (int i = 0; i < log.soundCount(); ++i) out += "sound " + std::to_string(int(log.sound(i))) + "\n";
  return out;
}

TEST(EnglishEdition, ALanguageChangesOnlyTheWords) {
  testing::HeadlessGame ja(77), en(77);
  en.game->look.language = Language::English;
  ASSERT_TRUE(ja.Start());
  ASSERT_TRUE(en.Start());
  const std::string recording = ja.saveDir + "/session.txt";
  SessionRecorder recorder;
  ASSERT_TRUE(recorder.Open(recording));
  recorder.Begin(*ja.game, 77);
  const std::vector<StateField> jaFields = CollectStateFields(*ja.game), enFields = CollectStateFields(*en.game);
  bool battled = false, sawEnglish = false, sawLatinTitle = false;
  for (int frame = 0; frame < 2400; ++frame) {
    const FrameInput input = inputAt(frame);
    Feed(ja, input);
    Feed(en, input);
    ASSERT_TRUE(ja.Run(1));
    ASSERT_TRUE(en.Run(1));
    recorder.Frame(input);
    ASSERT_EQ(StateHash(jaFields), StateHash(enFields)) << "frame " << frame;
    ASSERT_EQ(drawsBesidesWords(ja.platform->frameLog()), drawsBesidesWords(en.platform->frameLog()))
        << "frame " << frame;
    battled = battled || ja.game->scene == Scene::Battle;
    const FrameLog& log = en.platform->frameLog();
    for (int i = 0; i < log.size(); ++i) {
      if (log.op(i).kind == DrawKind::Text && log.text(log.op(i)) == "Choose a command skill") sawEnglish = true;
      if (kanjiTileOf(log.op(i)) != log.op(i).tile) sawLatinTitle = true;
    }
    const FrameLog& jaLog = ja.platform->frameLog();
    for (int i = 0; i < jaLog.size(); ++i)
      ASSERT_EQ(kanjiTileOf(jaLog.op(i)), jaLog.op(i).tile) << "the Japanese title drew a Latin letter";
  }
  recorder.Finish(true);
  EXPECT_TRUE(battled) << "the input never reached a battle";
  EXPECT_TRUE(sawEnglish) << "the English game never asked for a command";
  EXPECT_TRUE(sawLatinTitle) << "the English title kept its kanji";

  // The Japanese recording replays in English with every fingerprint held.
  const std::string replayDir = testing::MakeTempDir();
  const std::string command =
      std::string(ZALMOA_ZALMOA_EXE) + " --headless --lang en --save-dir " + replayDir + " " + recording;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::filesystem::remove_all(replayDir);
}

}  // namespace
}  // namespace zalmoa
