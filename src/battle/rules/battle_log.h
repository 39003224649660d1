// What happened in a battle, in the order it happened: the rules tell their environment of each
// deed (a skill used, a hit landing or cancelled, a row destroyed, a seal set), and the game keeps
// the last of them in a ring for the battle log to show in words. Nothing here is ever read back
// by a rule.
#pragma once

#include <array>
#include <cstdint>

#include "battle/rules/duel.h"

namespace zalmoa {

enum class BattleEventKind : std::uint8_t {
  Used,             // side used skill
  Damage,           // side lost value life to skill (element: the hit's, None for a blow without one)
  Nullified,        // side's Null ability `cause` cancelled skill's attack of that element
  Heal,             // side gained value life by skill
  Destroyed,        // side's row skill was destroyed by cause
  ApDrained,        // every row of side lost value AP to skill (Mana Leak)
  SealSet,          // side may not use skills of element through its next turn (skill set it)
  SealLifted,       // side's seal of element is gone
  LifelineRevived,  // side came back at 1 life; its Lifeline rows are gone
  Transformed,      // side's row value turned into skill by cause
  MaxLifeCut,       // side's greatest life is now value, by skill
};

struct BattleEvent {
  BattleEventKind kind = BattleEventKind::Used;
  Side side = Side::Player;
  SkillId skill = NoSkill;
  SkillId cause = NoSkill;
  Element element = Element::None;
  int value = 0;
  int turn = 0;
};

// The last events of one battle, oldest first. Fixed in size: adding never allocates, and the
// oldest event gives way once the ring is full.
class BattleLog {
 public:
  static constexpr int kCapacity = 64;

  void Add(const BattleEvent& event) {
    events_[static_cast<std::size_t>((first_ + count_) % kCapacity)] = event;
    if (count_ < kCapacity) {
      ++count_;
    } else {
      first_ = (first_ + 1) % kCapacity;
    }
  }
  void Clear() { first_ = count_ = 0; }
  int size() const { return count_; }
  // 0 is the oldest kept.
  const BattleEvent& at(int i) const { return events_[static_cast<std::size_t>((first_ + i) % kCapacity)]; }

 private:
  std::array<BattleEvent, kCapacity> events_{};
  int first_ = 0;
  int count_ = 0;
};

}  // namespace zalmoa
