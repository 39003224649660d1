// Towers and ground props of the battle background, on sheets haikei and a2.
// Props stand on the grass line: screen y 197, i.e. 30 px into a haikei
// ground-row tile at y 167 and 27 px into an a2 tile at y 170.
#include "asset_pack.h"
#include "paint/paint.h"
#include "sheets/background/scenery.h"

namespace assetgen {


void drawBackgroundProps(Sheet& h, Sheet& a2) {
  const Scene kScenes[3] = {Scene::Normal, Scene::Snow, Scene::Scorched};
  // Haikei towers span an upper tile at y 108 and a lower one at y 172; the ground hides y > 197.
  const struct { int upper; Scene s; Rgb wall, roof; } haikeiTowers[] = {
      {50, Scene::Normal, rgb255(200, 180, 150), rgb255(60, 90, 170)},
      {56, Scene::Snow, rgb255(200, 180, 150), rgb255(60, 90, 170)},
      {34, Scene::Normal, rgb255(150, 150, 165), rgb255(170, 50, 50)},
      {54, Scene::Snow, rgb255(150, 150, 165), rgb255(170, 50, 50)},
      {55, Scene::Scorched, rgb255(150, 150, 165), rgb255(170, 50, 50)}};
  for (const auto& t : haikeiTowers) {
    Tile tile(h, t.upper, 1, 2);
    tower(tile, 32, 6, 100, 26, t.wall, t.roof, t.s, false);
  }
  // Haikei ground props: 40/46/42 a bush, 41/47/43 a boulder.
  const int bushes[3] = {40, 46, 42}, rocks[3] = {41, 47, 43};
  for (int i = 0; i < 3; ++i) {
    {
      Tile t(h, bushes[i]);
      bush(t, 32, 33, 26, kScenes[i], rgb255(255, 120, 160));
    }
    {
      Tile t(h, rocks[i]);
      stone(t, 30, 33, 30, 20, kScenes[i]);
    }
  }
  // a2 props, 50 px tiles: a broad tree (50 over 60), a stone lantern (53 over 63),
  // a shrub (70); for the last stages a crystal (73), a dead tree (83) and their
  // shared snow (74) and scorched (75) looks.
  for (int i = 0; i < 3; ++i) {
    {
      Tile t(a2, 50 + i, 1, 2);
      tree(t, 25, 77, 72, kScenes[i], false);
    }
    {
      Tile t(a2, 53 + i, 1, 2);
      cairo_t* cr = t;
      const Scene s = kScenes[i];
      cairo_rectangle(cr, 21, 50, 8, 27);
      fillAndOutline(cr, tone(rgb255(170, 165, 155), s), ink::nearBlack, 1.5);
      roundedRect(cr, 13, 74, 24, 5, 2);
      fillAndOutline(cr, tone(rgb255(150, 145, 135), s), ink::nearBlack, 1.5);
      roundedRect(cr, 15, 34, 20, 16, 2);
      fillAndOutline(cr, tone(rgb255(185, 180, 170), s), ink::nearBlack, 1.5);
      cairo_rectangle(cr, 20, 38, 10, 8);
      setColour(cr, s == Scene::Scorched ? rgb255(255, 120, 40) : s == Scene::Snow ? rgb255(90, 90, 100) : rgb255(255, 220, 120));
      cairo_fill(cr);
      cairo_move_to(cr, 8, 35);
      cairo_line_to(cr, 25, 22);
      cairo_line_to(cr, 42, 35);
      cairo_close_path(cr);
      fillAndOutline(cr, tone(rgb255(120, 115, 110), s), ink::nearBlack, 1.5);
      snowCap(cr, 9, 21, 32, 9, s);
      embers(cr, 10, 20, 30, 55, s, 0x53);
    }
    {
      Tile t(a2, 70 + i);
      bush(t, 25, 28, 24, kScenes[i], rgb255(255, 230, 90));
    }
  }
  auto crystal = [](cairo_t* cr, Scene s) {
    const Rgb c = s == Scene::Scorched ? rgb255(120, 50, 40) : rgb255(150, 110, 230);
    const double spikes[3][3] = {{18, 6, 10}, {26, 0, 14}, {33, 8, 9}};
    for (auto& k : spikes) {
      cairo_move_to(cr, k[0] - k[2] / 2, 29);
      cairo_line_to(cr, k[0], k[1]);
      cairo_line_to(cr, k[0] + k[2] / 2, 29);
      cairo_close_path(cr);
      fillAndOutline(cr, tone(c, s), ink::nearBlack, 1.3);
    }
    snowCap(cr, 20, 0, 12, 6, s);
    embers(cr, 12, 4, 26, 24, s, 0x73);
  };
  {
    Tile t(a2, 73);
    crystal(t, Scene::Normal);
  }
  {
    Tile t(a2, 83);
    tree(t, 25, 28, 26, Scene::Scorched, false);  // a dead, bare tree in the wasteland
  }
  {
    Tile t(a2, 74);
    crystal(t, Scene::Snow);
  }
  {
    Tile t(a2, 75);
    crystal(t, Scene::Scorched);
  }
  // a2 towers for stages 11-17: a dark spire, 80 over 90; scorched 81/82 burning over 91.
  {
    Tile t(a2, 80, 1, 2);
    tower(t, 25, 2, 100, 22, rgb255(110, 100, 140), rgb255(70, 40, 100), Scene::Normal, false);
  }
  for (int f = 0; f < 2; ++f) {
    Tile t(a2, 81 + f, 1, 2);
    tower(t, 25, 2, 100, 22, rgb255(110, 100, 140), rgb255(70, 40, 100), Scene::Scorched, true);
    glow(t, 25, 14 - f * 3, 14 + f * 4, rgb255(255, 120, 30), 0.9);
    flamePath(t, 25, 12, 14 + f * 4, 18 + f * 6);
    setColour(t, rgb255(255, 170, 60));
    cairo_fill(t);
  }
}

}  // namespace assetgen
