// zalmoa-assetgen OUTDIR          writes the game's pictures, sounds and music
// zalmoa-assetgen --contact DIR   writes review PNGs of every sheet and four mock screens
// zalmoa-assetgen --icon DIR      writes the icon as zalmoa-SIZE.png, 16 to 512 pixels, for the
//                                 desktop and the web page
// zalmoa-assetgen --web-music DIR writes the music alone, encoded for the web page
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>

#include "asset_pack.h"

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::strcmp(argv[1], "--contact") == 0) {
      std::filesystem::create_directories(argv[2]);
      auto pictures = std::make_unique<assetgen::Pictures>();
      assetgen::drawAllPictures(*pictures);
      assetgen::writeContactSheets(*pictures, argv[2]);
      assetgen::writeMockScreens(*pictures, argv[2]);
      return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--icon") == 0) {
      std::filesystem::create_directories(argv[2]);
      assetgen::writeAppIcons(argv[2]);
      return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--web-music") == 0) {
      assetgen::writeWebMusic(argv[2]);
      return 0;
    }
    if (argc == 2 && argv[1][0] != '-') {
      assetgen::writePack(argv[1]);
      return 0;
    }
    std::fprintf(stderr, "usage: %s OUTDIR | --contact DIR | --icon DIR | --web-music DIR\n", argv[0]);
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zalmoa-assetgen: %s\n", e.what());
    return 1;
  }
}
