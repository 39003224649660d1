// The silent audio face plays for the headless game and a window without sound; scripts' expect-music
// reads what it keeps, so it must play music as the sound card does: one stream at a time.
#include "platform/silent_audio.h"

#include <gtest/gtest.h>

#include <memory>

namespace zalmoa {
namespace {

TEST(SilentAudio, PlaysOneMusicStreamAsTheSoundCardDoes) {
  LocalFiles files("no-such-folder");
  auto log = std::make_unique<FrameLog>();
  SilentAudio audio(files, *log);

  audio.PlayMusic(Music::M1, true);
  audio.PlayMusic(Music::N28, false);
  EXPECT_FALSE(audio.musicPlaying(Music::M1)) << "a new track did not replace the one playing";
  EXPECT_TRUE(audio.musicPlaying(Music::N28));

  audio.StopMusic(Music::M1);
  EXPECT_TRUE(audio.musicPlaying(Music::N28)) << "stopping a track that was not playing stopped the one that was";
  audio.StopMusic(Music::N28);
  EXPECT_FALSE(audio.musicPlaying(Music::N28));

  audio.PlayMusic(Music::M1, true);
  audio.StopAllSound();
  EXPECT_FALSE(audio.musicPlaying(Music::M1)) << "stopping all sound left the music playing";
}

}  // namespace
}  // namespace zalmoa
