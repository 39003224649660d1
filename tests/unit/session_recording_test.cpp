// A recorded session replays headless to the very same state, frame for frame, and reads back as the
// input it was made from.
#include "app/session_recording.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless_fixture.h"

namespace zalmoa {
namespace {

// Builds 400 frames of input that change on different periods. The pointer jumps every 37 frames
// to a spot wrapped into 640 by 480; frame 37, for example, goes to (481, 259). The button flips
// on frames 10, 60, 110 and so on, and the clock's second steps every 60 frames.
std::vector<FrameInput> SomeInput() {
  std::vector<FrameInput> frames;
  FrameInput input;
  input.clock = {2026, 5, 6, 23, 59, 58};
  for (int i = 0; i < 400; ++i) {
    // The current leftDown is carried over, so a jump moves the pointer without touching the
    // button.
    if (i % 37 == 0) input.pointer = {(i * 13) % 640, (i * 7) % 480, input.pointer.leftDown};
    if (i % 50 == 10) input.pointer.leftDown = !input.pointer.leftDown;
    // The second starts at 58, so frame 0 makes it 59 and frame 60 wraps it to 0; the minute is
    // not carried.
    if (i % 60 == 0) input.clock.second = (input.clock.second + 1) % 60;
    frames.push_back(input);
  }
  return frames;
}

TEST(SessionRecording, ARecordedSessionReplaysToTheSameState) {
  testing::HeadlessGame run(4242);
  ASSERT_TRUE(run.Start());
  const std::string file = run.saveDir + "/session.txt";
  SessionRecorder recorder;
  ASSERT_TRUE(recorder.Open(file));
  // The seed handed to Begin is the one the fixture was built with, and it is checked below as
  // script.seed.
  recorder.Begin(*run.game, 4242);
  const std::vector<FrameInput> frames = SomeInput();
  for (const FrameInput& input : frames) {
    // The platform is given each frame's input before the frame runs, and the recorder is given
    // the same input after it, so each recorded line is the input that frame ran on.
    run.platform->SetPointer(input.pointer.x, input.pointer.y);
    run.platform->SetButton(input.pointer.leftDown);
    run.platform->SetClock(input.clock);
    ASSERT_TRUE(run.Run(1));
    recorder.Frame(input);
  }
  // The true passed here is what the script reads back below as endsWithClose.
  recorder.Finish(true);

  SessionScript script;
  std::string error;
  ASSERT_TRUE(LoadSessionScript(file, script, error)) << error;
  EXPECT_TRUE(script.seeded);
  EXPECT_EQ(script.seed, 4242u);
  EXPECT_TRUE(script.endsWithClose);
  ASSERT_EQ(script.frames.size(), frames.size());
  // Each frame's pointer x, button and clock are compared; y is not.
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(script.frames[i].pointer.x, frames[i].pointer.x) << "frame " << i;
    EXPECT_EQ(script.frames[i].pointer.leftDown, frames[i].pointer.leftDown) << "frame " << i;
    EXPECT_EQ(script.frames[i].clock, frames[i].clock) << "frame " << i;
  }

  // The headless runner replays the file with its fingerprints; a fresh save directory shows that
  // the recording carries the state it started from.
  const std::string replayDir = testing::MakeTempDir();
  // The replay runs in a directory made fresh for it, so it can only reach the recorded state from
  // what the file itself carries.
  const std::string command = std::string(ZALMOA_ZALMOA_EXE) + " --headless --save-dir " + replayDir + " " + file;
  EXPECT_EQ(std::system(command.c_str()), 0) << command;

  // A changed input no longer matches the recorded fingerprints.
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The seven characters of "\nmouse " are skipped, so the "1" lands in front of the first number
  // of the first mouse line: "mouse 0 0" becomes "mouse 10 0".
  const std::size_t at = text.find("\nmouse ");
  ASSERT_NE(at, std::string::npos);
  text.insert(at + 7, "1");
  std::ofstream(file) << text;
  EXPECT_NE(std::system((command + " 2>/dev/null").c_str()), 0);
  std::filesystem::remove_all(replayDir);
}

// Each text is written to the same file in turn, and each must be refused with an error that
// starts from the file's name followed by a colon.
TEST(SessionRecording, ScriptsThatCannotBeReplayedAreRefused) {
  const std::string dir = testing::MakeTempDir();
  for (const char* text : {"run 2\nset progress 3\n", "teleport 3 4\n", "clock tomorrow\n"}) {
    std::ofstream(dir + "/bad.txt") << text;
    SessionScript script;
    std::string error;
    EXPECT_FALSE(LoadSessionScript(dir + "/bad.txt", script, error)) << text;
    EXPECT_NE(error.find("bad.txt:"), std::string::npos) << error;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zalmoa
