// The battle log: the events the rules tell as they act, and the lines the log shows for them in
// both languages. Telling must change nothing the rules do; the recordings' fingerprints guard that.
#include <array>
#include <functional>
#include <string>

#include "battle/screen/battle_log_lines.h"
#include "rules_fixture.h"

namespace zalmoa::testing {
namespace {

using P = BattlePhase;
using K = BattleEventKind;
using BattleLogEvents = RulesFixture;

// Formats one event into a 256-byte buffer in the given language and copies the result into a
// string. stage defaults to 1.
std::string LineOf(const BattleEvent& event, Language language, int stage = 1) {
  std::array<char, 256> out{};
  return std::string(BattleEventLine(event, stage, language, out));
}

// The last event of a kind, or nullptr.
const BattleEvent* LastOf(const std::vector<BattleEvent>& events, K kind) {
  // Scans from the back, so the newest event of the kind is returned.
  for (auto e = events.rbegin(); e != events.rend(); ++e)
    if (e->kind == kind) return &*e;
  return nullptr;
}

TEST_F(BattleLogEvents, APlayersDispelNamesTheDestroyedAutoAbilityInBothLanguages) {
  // Dispel takes the NullFire in row 2, not the FireBullet in row 1. The event names NullFire,
  // gives Dispel as its cause and carries turn 4.
  Player({{Dispel, 3}});
  Opponent({{FireBullet, 5}, {NullFire, 9}});
  b.selectedRow = 1;
  b.currentSkill = Dispel;
  b.turn = 4;
  Enter(P::PlayerDispel);
  ASSERT_TRUE(RunUntil(P::PlayerTurnEnd));
  ASSERT_EQ(duel.opponent.row(2).skill, NoSkill);
  const BattleEvent* destroyed = LastOf(env.events, K::Destroyed);
  ASSERT_NE(destroyed, nullptr);
  EXPECT_EQ(destroyed->side, Side::Opponent);
  EXPECT_EQ(destroyed->skill, NullFire);
  EXPECT_EQ(destroyed->cause, Dispel);
  EXPECT_EQ(destroyed->turn, 4);
  EXPECT_EQ(LineOf(*destroyed, Language::English), "Emiri's Null Fire was destroyed by Dispel.");
  // The Japanese line is built from nameOf, so the check rests only on the sentence pattern and
  // not on fixed skill names.
  EXPECT_EQ(LineOf(*destroyed, Language::Japanese), "エミリの" + std::string(nameOf(NullFire, NameStyle::Standard, Language::Japanese)) +
                                                        "が" + std::string(nameOf(Dispel, NameStyle::Standard, Language::Japanese)) +
                                                        "で破壊された");
}

// One deed per row: what is set up, what is run, the event expected and its English line.
struct DeedCase {
  // act sets up and performs one deed. expected's kind selects the event, and its side, skill,
  // cause, element and value are compared in turn. english is the exact line.
  const char* what;
  std::function<void(RulesFixture&)> act;
  BattleEvent expected;
  const char* english;
};

// Throws and lands one player hit with the given skill, power and element, without running any
// frames.
void PlayerHit(RulesFixture& f, SkillId skill, int power, Element element) {
  f.b.currentSkill = skill;
  f.b.pendingPower = power;
  f.b.pendingElement = element;
  LaunchHit(f.duel, Side::Player);
  ResolveHit(f.duel, f.env, Side::Player);
}

TEST_F(BattleLogEvents, EachKindOfDeedIsToldWithItsSideSkillCauseAndValue) {
  // Each hit case gives the opponent a FireBullet row first, and the cancelled one adds NullFire
  // in row 2. Mana Leak's value 1 is the AP lost per row, and Poison's 93 is 100 minus 7.
  const DeedCase cases[] = {
      {"a hit", [](RulesFixture& f) { f.Opponent({{FireBullet, 3}}); PlayerHit(f, FireBullet, 9, Element::Fire); },
       {K::Damage, Side::Opponent, FireBullet, NoSkill, Element::Fire, 9}, "Emiri took 9 Fire damage from Fireball."},
      {"a hit cancelled", [](RulesFixture& f) { f.Opponent({{FireBullet, 3}, {NullFire, 9}}); PlayerHit(f, FireBullet, 9, Element::Fire); },
       {K::Nullified, Side::Opponent, FireBullet, NullFire, Element::Fire, 0}, "Emiri's Null Fire cancelled Fireball (Fire)."},
      {"Mana Leak", [](RulesFixture& f) { f.Opponent({{FireBullet, 3}}); PlayerHit(f, Meteor, 5, Element::Fire); },
       {K::ApDrained, Side::Opponent, Meteor, NoSkill, Element::None, 1}, "Mana Leak: every row of Emiri lost 1 AP (Meteor)."},
      {"a seal", [](RulesFixture& f) { f.Opponent({{FireBullet, 3}}); PlayerHit(f, MonsterFish, 5, Element::Ice); },
       {K::SealSet, Side::Opponent, MonsterFish, NoSkill, Element::Fire, 0}, "Emiri got a Fire Seal from Monster Fish."},
      {"row 10 smashed", [](RulesFixture& f) {
         // Ten rows, so that row 10 exists and holds the Lifeline the hammer destroys.
         f.Opponent({{FireBullet, 3}, {FireBullet}, {FireBullet}, {FireBullet}, {FireBullet}, {FireBullet}, {FireBullet}, {FireBullet}, {FireBullet}, {Lifeline, 9}});
         PlayerHit(f, MegatonHammer, 5, Element::Physical);
       },
       {K::Destroyed, Side::Opponent, Lifeline, MegatonHammer, Element::None, 0}, "Emiri's Lifeline was destroyed by Megaton Hammer."},
      {"Poison", [](RulesFixture& f) { f.Opponent({{FireBullet, 3}}); f.duel.opponent.maxLife = 100; PlayerHit(f, Poison, 2, Element::Magic); },
       {K::MaxLifeCut, Side::Opponent, Poison, NoSkill, Element::None, 93}, "Emiri's greatest life is now 93 (Poison)."},
      {"a heal", [](RulesFixture& f) { f.b.currentSkill = Sunshine; ApplyHeal(f.duel, f.env, Side::Player, 6); },
       {K::Heal, Side::Player, Sunshine, NoSkill, Element::None, 6}, "Albert healed 6 (Sunshine)."},
      {"a sacrifice", [](RulesFixture& f) {
         f.Player({{ElixirOfOblivion, 3}, {Thunder, 4}});
         f.b.currentSkill = ElixirOfOblivion;
         // Sacrifices row 2, Thunder, with ElixirOfOblivion as the cause.
         Sacrifice(f.duel, f.env, Side::Player, 2);
       },
       {K::Destroyed, Side::Player, Thunder, ElixirOfOblivion, Element::None, 0}, "Albert's Thunder was destroyed by Oblivion Elixir."},
      {"a seal lifted", [](RulesFixture& f) {
         f.Player({{FireBullet, 3}});
         f.duel.opponent.iceSealed = 1;
         f.Enter(P::PlayerCommand);
         // The opponent's Ice Seal is lifted in the first frame of the player's command phase and
         // is told as an opponent event.
         f.Frames(1);
       },
       {K::SealLifted, Side::Opponent, NoSkill, NoSkill, Element::Ice, 0}, "Emiri's Ice Seal is lifted."},
      {"a Lifeline", [](RulesFixture& f) {
         f.Player({{Lifeline, 9}});
         f.duel.player.life = 0;
         // Sixty revival steps from 0 life, after which the event reports a revival at 1 life.
         for (int i = 0; i < 60; ++i) StepLifelineRevival(f.duel, f.env);
       },
       {K::LifelineRevived, Side::Player, Lifeline, NoSkill, Element::None, 1}, "Albert fell, but Lifeline revived them at 1 life."},
      {"the opponent's command", [](RulesFixture& f) {
         f.Opponent({{FireBullet, 3}});
         f.b.opponentRow = 0;
         f.b.currentSkill = FireBullet;
         f.Enter(P::OpponentCommand);
         // The opponent's use is told in the first frame of its command phase.
         f.Frames(1);
       },
       {K::Used, Side::Opponent, FireBullet, NoSkill, Element::None, 0}, "Emiri used Fireball."},
  };
  for (const DeedCase& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp is called again so every case starts from a fresh fixture. Lives are then set to 50
    // and the event list is emptied, so only the deed's own events are searched.
    SetUp();
    duel.player.life = duel.opponent.life = 50;
    env.events.clear();
    c.act(*this);
    const BattleEvent* told = LastOf(env.events, c.expected.kind);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->side, c.expected.side);
    EXPECT_EQ(told->skill, c.expected.skill);
    EXPECT_EQ(told->cause, c.expected.cause);
    EXPECT_EQ(told->element, c.expected.element);
    EXPECT_EQ(told->value, c.expected.value);
    EXPECT_EQ(LineOf(*told, Language::English), c.english);
    EXPECT_FALSE(LineOf(*told, Language::Japanese).empty());
    // A '{' left in the Japanese line would mean a placeholder went unfilled.
    EXPECT_EQ(LineOf(*told, Language::Japanese).find('{'), std::string::npos) << LineOf(*told, Language::Japanese);
  }
}

TEST(BattleLogRing, KeepsTheNewestEventsInOrderOnceFull) {
  BattleLog log;
  // Adds capacity + 5 events valued from 1 upward. The first five are pushed out, so the oldest
  // kept is 6 and the newest is capacity + 5.
  for (int i = 1; i <= BattleLog::kCapacity + 5; ++i) log.Add({.value = i});
  ASSERT_EQ(log.size(), BattleLog::kCapacity);
  EXPECT_EQ(log.at(0).value, 6);
  EXPECT_EQ(log.at(BattleLog::kCapacity - 1).value, BattleLog::kCapacity + 5);
  log.Clear();
  EXPECT_EQ(log.size(), 0);
}

TEST(BattleLogLines, AFilledLineIsCutWithinItsBufferNeverInsideACharacter) {
  // An 8-byte buffer. 'x' plus two three-byte characters makes 7 bytes, and a third would need 10,
  // so the cut falls between characters and the '!' never gets in.
  std::array<char, 8> out{};
  const std::array<std::string_view, 1> values{"エミリ"};
  // "エミリ" is nine bytes: only two whole characters fit after "x".
  EXPECT_EQ(FillPhrase("x{1}!", values, out), "xエミ");
  // With only one value given, {2} has nothing to fill it and is kept as written. Its 4 bytes plus
  // one three-byte character make 7.
  EXPECT_EQ(FillPhrase("{2} {1}", values, out), "{2} エ");
}

}  // namespace
}  // namespace zalmoa::testing
