/*
 * Draws every picture sheet and writes each one as a 24-bit BMP, then writes the sound effects and
 * the music. The music is encoded on its own thread, started before the drawing and collected
 * last. writeWebMusic encodes only the music, at the lower web bitrate.
 */
#include "asset_pack.h"

#include <filesystem>
#include <future>

#include "writers/bmp_writer.h"

namespace assetgen {

// drawSingleImages is given the whole Pictures, while every other step is given only the sheets it
// draws on.
void drawAllPictures(Pictures& p) {
  drawLoadingLabel(p.a2);
  drawTitleSheet(p.c);
  drawPortraits(p.a, p.a2);
  drawSkillCards(p.b);
  drawBattleMarks(p.a);
  drawChainParticles(p.a);
  drawFieldObjects(p.d);
  drawTrails(p.d);
  drawCompanions(p.d);
  drawPanels(p.d);
  drawSuuji(p.suuji);
  drawBackground(p.haikei, p.a2);
  drawSingleImages(p);
}

void writePack(const std::string& dir) {
  std::filesystem::create_directories(dir);
  // Music encoding is the slowest part; it runs beside the drawing.
  auto music = std::async(std::launch::async, [] { return makeMusic(); });
  auto pictures = std::make_unique<Pictures>();
  drawAllPictures(*pictures);
  for (const Sheet* s : pictures->all()) {
    writeFile(dir + "/" + s->fileName(), encodeBmp24(s->width(), s->height(), s->keyedRgb()));
  }
  for (const SoundFile& f : makeSoundEffects()) writeFile(dir + "/" + f.name, f.bytes);
  // get() waits for the music thread; it throws again any exception the thread threw, and that
  // exception then leaves writePack.
  for (const SoundFile& f : music.get()) writeFile(dir + "/" + f.name, f.bytes);
}

void writeWebMusic(const std::string& dir) {
  std::filesystem::create_directories(dir);
  for (const SoundFile& f : makeMusic(kWebMusicKbps)) writeFile(dir + "/" + f.name, f.bytes);
}

}  // namespace assetgen
