// Once the loop runs, no frame may allocate: every new and delete in the process is counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "battle/rules/rules.h"
#include "headless_fixture.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

// The replacements pair malloc with free; GCC cannot see that and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace zalmoa {
namespace {

long AllocationsOver(testing::HeadlessGame& run, int frames) {
  allocations = 0;
  counting = true;
  const bool ran = run.Run(frames);
  counting = false;
  EXPECT_TRUE(ran);
  return allocations.load();
}

TEST(FrameAllocation, AnIdleScreenAllocatesNothing) {
  testing::HeadlessGame run;
  ASSERT_TRUE(run.Start());
  EXPECT_EQ(AllocationsOver(run, 3000), 0);
}

TEST(FrameAllocation, PressingAndMovingAllocatesNothing) {
  testing::HeadlessGame run;
  ASSERT_TRUE(run.Start());
  allocations = 0;
  counting = true;
  for (int i = 0; i < 2000; ++i) {
    run.platform->SetPointer((i * 37) % 640, (i * 53) % 480);
    run.platform->SetButton(i % 7 < 3);
    ASSERT_TRUE(run.Run(1));
  }
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
}

// The overlays a player opens to learn the game draw from fixed buffers too: the help with its
// pages turning, and the battle log of a battle under way with the pointer over the opponent's rows.
TEST(FrameAllocation, TheHelpAndTheBattleLogAllocateNothing) {
  testing::HeadlessGame run;
  ASSERT_TRUE(run.Start());
  run.game->overlays.help.open = 1;
  allocations = 0;
  counting = true;
  for (int i = 0; i < 400; ++i) {
    run.platform->SetKey(i % 40 < 20 ? Key::Right : Key::Left, i % 2 == 0);
    ASSERT_TRUE(run.Run(1));
  }
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  run.platform->SetKey(Key::Right, false);
  run.platform->SetKey(Key::Left, false);
  run.game->overlays.help.open = 0;

  GameState& game = *run.game;
  game.scene = Scene::Battle;
  game.duel.battle.stage = 3;
  for (CommandSlot& slot : game.duel.player.column) slot.ap = 9;
  for (CommandSlot& slot : game.duel.opponent.column) slot = CommandSlot{2, 9};
  EnterPhase(game.duel.battle, BattlePhase::OpponentThinking);
  for (int i = 0; i < 80; ++i) game.fx.log.Add({.kind = BattleEventKind::Damage, .side = Side::Opponent, .skill = 2, .value = i});
  run.platform->SetKey(Key::Tab, true);
  allocations = 0;
  counting = true;
  for (int i = 0; i < 400; ++i) {
    run.platform->SetPointer(500 + i % 100, 270 + i % 200);
    ASSERT_TRUE(run.Run(1));
  }
  counting = false;
  EXPECT_EQ(game.overlays.logKeyHeld, 1);
  EXPECT_EQ(game.scene, Scene::Battle);
  EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
}  // namespace zalmoa
