// A recorded session replays headless to the very same state, frame for frame, and reads back as the
// input it was made from.
#include "app/game_paths.h"
#include "app/session_recording.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "app/scenario_runner.h"

namespace zalmoa {
namespace {

std::vector<FrameInput> SomeInput() {
  std::vector<FrameInput> frames;
  FrameInput input;
  input.clock = {2026, 5, 6, 23, 59, 58};
  for (int i = 0; i < 400; ++i) {
    if (i % 37 == 0) input.pointer = {(i * 13) % 640, (i * 7) % 480, input.pointer.leftDown};
    if (i % 50 == 10) input.pointer.leftDown = !input.pointer.leftDown;
    if (i % 60 == 0) input.clock.second = (input.clock.second + 1) % 60;
    frames.push_back(input);
  }
  return frames;
}

std::vector<FrameInput> Expand(const SessionScript& script) {
  std::vector<FrameInput> frames;
  for (const InputRun& run : script.runs) frames.insert(frames.end(), static_cast<std::size_t>(run.frames), run.input);
  return frames;
}

bool Parse(const std::string& text, SessionScript& script, std::string& error) {
  std::istringstream in(text);
  return ParseSessionScript(in, "s.txt", script, error);
}

TEST(SessionRecording, ARecordedSessionReplaysToTheSameState) {
  testing::HeadlessGame run(4242);
  ASSERT_TRUE(run.Start());
  const std::string file = run.saveDir + "/session.txt";
  SessionRecorder recorder;
  ASSERT_TRUE(recorder.Open(file));
  recorder.Begin(*run.game, 4242);
  const std::vector<FrameInput> frames = SomeInput();
  for (const FrameInput& input : frames) {
    run.platform->SetPointer(input.pointer.x, input.pointer.y);
    run.platform->SetButton(input.pointer.leftDown);
    run.platform->SetClock(input.clock);
    ASSERT_TRUE(run.Run(1));
    recorder.Frame(input);
  }
  recorder.Finish(true);

  SessionScript script;
  std::string error;
  ASSERT_TRUE(LoadSessionScript(file, script, error)) << error;
  EXPECT_TRUE(script.seeded);
  EXPECT_EQ(script.seed, 4242u);
  EXPECT_TRUE(script.endsWithClose);
  const std::vector<FrameInput> replayed = Expand(script);
  ASSERT_EQ(replayed.size(), frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(replayed[i].pointer.x, frames[i].pointer.x) << "frame " << i;
    EXPECT_EQ(replayed[i].pointer.leftDown, frames[i].pointer.leftDown) << "frame " << i;
    EXPECT_EQ(replayed[i].clock, frames[i].clock) << "frame " << i;
  }

  // The headless runner replays the file with its fingerprints; a fresh save directory shows that
  // the recording carries the state it started from.
  const std::string replayDir = testing::MakeTempDir();
  const std::string command = std::string(ZALMOA_ZALMOA_EXE) + " --headless --save-dir " + replayDir + " " + file;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;

  // A changed input no longer matches the recorded fingerprints.
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t at = text.find("\nmouse ");
  ASSERT_NE(at, std::string::npos);
  text.insert(at + 7, "1");
  std::ofstream(file) << text;
  EXPECT_NE(std::system((command + " 2>/dev/null").c_str()), 0);
  std::filesystem::remove_all(replayDir);
}

TEST(SessionRecording, ScriptsThatCannotBeReplayedAreRefused) {
  const std::string dir = testing::MakeTempDir();
  for (const char* text : {"run 2\nset progress 3\n", "teleport 3 4\n", "clock tomorrow\n", "", "# only a comment\n\n",
                           "run 1000001\n", "seed -1\n"}) {
    std::ofstream(dir + "/bad.txt") << text;
    SessionScript script;
    std::string error;
    EXPECT_FALSE(LoadSessionScript(dir + "/bad.txt", script, error)) << text;
    EXPECT_NE(error.find("bad.txt:"), std::string::npos) << error;
  }
  SessionScript script;
  std::string error;
  EXPECT_FALSE(LoadSessionScript(dir, script, error)) << "a directory";
  std::filesystem::remove_all(dir);
}

// A recording is a stranger's file: a huge run is kept as one entry, never as frames one by one, a
// seed is taken as the command line takes it, and Escape lands on the first frame of the run that
// follows it only.
TEST(SessionRecording, RunsAreKeptAsRunsAndSeedsAsTheCommandLineTakesThem) {
  SessionScript script;
  std::string error;
  ASSERT_TRUE(Parse("seed 3000000000\nmouse 5 6\nrun 1000000\nrun 1000000\nescape\nrun 3\n", script, error)) << error;
  EXPECT_EQ(script.seed, 3000000000u);
  EXPECT_EQ(script.frameCount(), 2000003);
  ASSERT_EQ(script.runs.size(), 3u);
  EXPECT_EQ(script.runs[0].frames, 2000000);
  EXPECT_TRUE(script.runs[1].input.escape);
  EXPECT_EQ(script.runs[1].frames, 1);
  EXPECT_FALSE(script.runs[2].input.escape);
  EXPECT_EQ(script.runs[2].input.pointer.x, 5);
}

// A full disk must not pass for a finished recording.
TEST(SessionRecording, AFullDiskMakesTheRecordingFail) {
  testing::HeadlessGame run(1);
  ASSERT_TRUE(run.Start());
  SessionRecorder recorder;
  ASSERT_TRUE(recorder.Open("/dev/full"));
  recorder.Begin(*run.game, 1);
  FrameInput input;
  for (int i = 0; i < 2000; ++i) {
    input.pointer.x = i % 640;
    recorder.Frame(input);
  }
  EXPECT_FALSE(recorder.healthy()) << "the writes filled more than a buffer and were not checked";
  EXPECT_FALSE(recorder.Finish(true));
}

// Into a battle of stage 1, then clicks on the field, the portraits and the rows now and then.
std::vector<FrameInput> BattleInput() {
  constexpr PointerState kClicks[] = {{325, 125}, {500, 125}, {150, 125}, {60, 200}, {60, 250}, {325, 125}};
  std::vector<FrameInput> frames(1500);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const std::size_t slot = i / 40 % std::size(kClicks);
    frames[i].pointer = i < 40 ? PointerState{100, 150} : kClicks[slot];
    frames[i].pointer.leftDown = i % 40 == 3;
    frames[i].clock = {2026, 5, 6, 21, 30, static_cast<int>(i / 60 % 60)};
  }
  return frames;
}

// Feeds the frames to a game; `afterFrame` sees it after each.
template <class Watch>
void Play(testing::HeadlessGame& run, const std::vector<FrameInput>& frames, Watch afterFrame) {
  for (const FrameInput& input : frames) {
    run.platform->SetPointer(input.pointer.x, input.pointer.y);
    run.platform->SetButton(input.pointer.leftDown);
    run.platform->SetClock(input.clock);
    ASSERT_TRUE(run.Run(1));
    afterFrame(input);
  }
}

// The status of a headless run of the text.
int Replay(const std::string& text) {
  const std::string dir = testing::MakeTempDir();
  std::ofstream(dir + "/replay.txt") << text;
  PlatformConfig config;
  config.assetDir = dir;
  config.saveDir = dir;
  const int status = RunScenario(config, (dir + "/replay.txt").c_str());
  std::filesystem::remove_all(dir);
  return status;
}

// Keys and pad buttons held for a few frames, tapped for one, several at once, and the sticks and
// triggers moved to both ends.
std::vector<FrameInput> KeyAndPadInput() {
  std::vector<FrameInput> frames = SomeInput();
  for (std::size_t i = 0; i < frames.size(); ++i) {
    FrameInput& input = frames[i];
    if (i % 9 < 3) input.keys.set(Key::Right, true);
    if (i % 23 == 5) input.keys.set(Key::Enter, true);
    if (i % 31 == 7) input.keys.set(static_cast<Key>(i % static_cast<std::size_t>(Key::Count)), true);
    if (i > 300) input.keys.set(Key::End, true);  // the last key of the set, held to the end
    if (i % 17 < 2) input.pad.set(PadButton::A, true);
    if (i % 40 == 11) input.pad.set(PadButton::DpadRight, true);
    if (i > 350) input.pad.set(PadButton::Start, true);
    if (i % 50 >= 20) input.pad.setAxis(PadAxis::LeftX, i % 100 >= 50 ? kPadAxisMax : kPadAxisMin);
    if (i % 70 == 3) input.pad.setAxis(PadAxis::RightTrigger, static_cast<int>(i) * 50);
  }
  return frames;
}

// A session played with keys and a pad reads back with every frame's keys, buttons and axes as
// they were, and replays headless; a session without them writes none of their lines, so it reads
// as the recordings made before the game knew keys.
TEST(SessionRecording, KeysAndPadReadBackExactly) {
  for (const bool devices : {true, false}) {
    testing::HeadlessGame run(77);
    ASSERT_TRUE(run.Start());
    const std::string file = run.saveDir + "/session.txt";
    SessionRecorder recorder;
    ASSERT_TRUE(recorder.Open(file));
    recorder.Begin(*run.game, 77);
    const std::vector<FrameInput> frames = devices ? KeyAndPadInput() : SomeInput();
    for (const FrameInput& input : frames) {
      run.platform->SetPointer(input.pointer.x, input.pointer.y);
      run.platform->SetButton(input.pointer.leftDown);
      run.platform->SetClock(input.clock);
      for (int k = 0; k < static_cast<int>(Key::Count); ++k)
        run.platform->SetKey(static_cast<Key>(k), input.keys.has(static_cast<Key>(k)));
      for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
        run.platform->SetPadButton(static_cast<PadButton>(b), input.pad.has(static_cast<PadButton>(b)));
      for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a)
        run.platform->SetPadAxis(static_cast<PadAxis>(a), input.pad.axis(static_cast<PadAxis>(a)));
      ASSERT_TRUE(run.Run(1));
      recorder.Frame(input);
    }
    ASSERT_TRUE(recorder.Finish(true));

    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* word : {"\nkeydown ", "\nkeyup ", "\npaddown ", "\npadup ", "\npadaxis "})
      EXPECT_EQ(text.find(word) != std::string::npos, devices) << word;
    SessionScript script;
    std::string error;
    ASSERT_TRUE(LoadSessionScript(file, script, error)) << error;
    const std::vector<FrameInput> replayed = Expand(script);
    ASSERT_EQ(replayed.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
      EXPECT_EQ(replayed[i].keys.bits(), frames[i].keys.bits()) << "frame " << i;
      EXPECT_EQ(replayed[i].pad, frames[i].pad) << "frame " << i;
      EXPECT_EQ(replayed[i].pointer.x, frames[i].pointer.x) << "frame " << i;
    }
    EXPECT_EQ(Replay(text), 0);
  }
}

// The text with `lines` put before its last `run`, which the game plays in battle.
std::string ChangedBeforeLastRun(std::string text, const std::string& lines) {
  const std::size_t at = text.rfind("\nrun ");
  return at == std::string::npos ? std::string() : text.insert(at + 1, lines);
}

constexpr const char* kNewScenery = "set bg.cloudTimer 1\nset bg.pillar.0.x 123\n";
constexpr const char* kChangedRule = "set progress 12\n";

// A recording's fingerprints cover the rules: scenery changed in the middle of a battle leaves it
// replaying, a changed rule field does not.
TEST(RecordingFingerprint, CoversTheRulesAndNotTheScenery) {
  testing::HeadlessGame run(99);
  ASSERT_TRUE(run.Start());
  const std::string file = run.saveDir + "/session.txt";
  SessionRecorder recorder;
  ASSERT_TRUE(recorder.Open(file));
  recorder.Begin(*run.game, 99);
  Play(run, BattleInput(), [&](const FrameInput& input) { recorder.Frame(input); });
  ASSERT_TRUE(recorder.Finish(true));
  ASSERT_EQ(run.game->scene, Scene::Battle) << "the last run must be played in battle";
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_NE(text.find("\nfingerprint rules\n"), std::string::npos);

  EXPECT_EQ(Replay(text), 0);
  EXPECT_EQ(Replay(ChangedBeforeLastRun(text, kNewScenery)), 0);
  EXPECT_EQ(Replay(ChangedBeforeLastRun(text, kChangedRule)), 1);
}

// A recording made before the scenery was told apart names no kind: its fingerprints are of every
// field, so it replays while the scenery stays as it was recorded.
TEST(RecordingFingerprint, ARecordingThatNamesNoKindCoversEveryField) {
  testing::HeadlessGame run(99);
  ASSERT_TRUE(run.Start());
  const std::vector<StateField> fields = CollectStateFields(*run.game);
  std::string text = std::string(kRecordingFirstLine) + " Replay it with: zalmoa --headless THIS-FILE\nseed 99\n";
  Play(run, BattleInput(), [&](const FrameInput& input) {
    char frame[160];
    std::snprintf(frame, sizeof frame, "mouse %d %d\n%s\nclock %04d-%02d-%02d %02d:%02d:%02d\nrun 1\nexpect-state-hash %016llx\n",
                  input.pointer.x, input.pointer.y, input.pointer.leftDown ? "press" : "release", input.clock.year,
                  input.clock.month, input.clock.day, input.clock.hour, input.clock.minute, input.clock.second,
                  static_cast<unsigned long long>(StateHash(fields)));
    text += frame;
  });
  ASSERT_EQ(run.game->scene, Scene::Battle);

  EXPECT_EQ(Replay(text), 0);
  EXPECT_EQ(Replay(ChangedBeforeLastRun(text, kNewScenery)), 1);
  EXPECT_EQ(Replay(ChangedBeforeLastRun(text, kChangedRule)), 1);
}

}  // namespace
}  // namespace zalmoa
