// The battle's fields as scenario scripts name them ("battle.phase", "player.row.3.ap").
#include <cstdio>

#include "battle_scene/battle_paths.h"
#include "battle/rules/duel_names.h"
#include "catalogue/skill_names.h"

namespace zalmoa {
namespace {

using RowOwner = std::function<int&(int row, FieldAccess)>;

// Binds a row number into a row owner and returns an owner that takes only the access. The lambda
// captures `owner` and `row` by copy, so the result does not depend on the caller's reference
// staying alive.
FieldOwner ownerOfRow(const RowOwner& owner, int row) {
  return [owner, row](FieldAccess access) -> int& { return owner(row, access); };
}

// Visits one combatant's fields under `prefix`. Every path, and every row pattern, is written into
// the one `pattern` buffer, so each view handed to `visit` is overwritten by the next `snprintf`.
// A visitor that keeps a path beyond its call must copy it.
void VisitSide(const char* prefix, Combatant& side, StatePathVisitor& visit, const RowOwner& skillOwner = {}) {
  char pattern[64];
  const auto path = [&](const char* field) -> std::string_view {
    std::snprintf(pattern, sizeof pattern, "%s.%s", prefix, field);
    return pattern;
  };
  visit.Field(path("life"), side.life);
  visit.Field(path("maxLife"), side.maxLife);
  visit.Field(path("fireSealed"), side.fireSealed);
  visit.Field(path("iceSealed"), side.iceSealed);
  visit.Field(path("snakeTimer"), side.snakeTimer);
  visit.Field(path("hitsTaken"), side.hitsTaken);
  visit.Field(path("lifelineFalling"), side.lifelineFalling);
  visit.Field(path("lifelineX"), side.lifelineX);
  visit.Field(path("lifelineY"), side.lifelineY);
  visit.Field(path("cancelMark"), side.cancelMark);
  for (int r = 1; r <= kRowCount; ++r) {
    // The doubled percent makes `snprintf` leave a literal `%d` in the pattern for `Indexed` to
    // fill. For example, prefix "player" gives "player.row.%d.skill", and row 3 gives
    // "player.row.3.skill".
    std::snprintf(pattern, sizeof pattern, "%s.row.%%d.skill", prefix);
    // With an owner given, the row's skill is reached through that owner rather than through
    // `column`. Rows are numbered 1..`kRowCount` in paths and owners, while `column` is indexed
    // from 0, hence `r - 1`.
    if (skillOwner) visit.RoutedIndexed(pattern, r, ownerOfRow(skillOwner, r));
    else visit.Indexed(pattern, r, side.column[r - 1].skill);
    std::snprintf(pattern, sizeof pattern, "%s.row.%%d.ap", prefix);
    visit.Indexed(pattern, r, side.column[r - 1].ap);
    std::snprintf(pattern, sizeof pattern, "%s.changedRows.%%d", prefix);
    visit.Indexed(pattern, r, side.changedRows[r - 1]);
  }
}

}  // namespace

// Fields are visited in a fixed order: battle fields first, then the per-row arrays, then the
// player's side, then the opponent's side. Leaving `shared` defaulted makes every shared name the
// duel's own field.
void VisitBattlePaths(Duel& duel, BattleFx& fx, StatePathVisitor& visit, const SharedDuelFields& shared) {
  // What the moving effects keep is decoration: a recording's fingerprint leaves it out.
  const auto display = [&visit](std::string_view path, int& value) {
    // The decoration scope is built just before this one `Field` call and destroyed after it. Only
    // this field is marked, and the next visit is an ordinary rule field again.
    const StatePathVisitor::Decoration scope(visit);
    visit.Field(path, value);
  };
  // A set owner sends reads and writes to the other scene's clock or stage. An empty owner falls
  // back to the duel's own field, so the path name stays the same either way.
  const auto sharedField = [&visit](std::string_view path, const FieldOwner& owner, int& duelField) {
    if (owner) visit.Routed(path, owner);
    else visit.Field(path, duelField);
  };
  BattleState& b = duel.battle;
  visit.Field("battle.phase", b.phase);
  sharedField("battle.phaseTimer", shared.phaseTimer, b.phaseTimer);
  visit.Field("battle.openingTimer", b.openingTimer);
  visit.Field("battle.endTimer", b.endTimer);
  visit.Field("battle.turn", b.turn);
  visit.Field("battle.turnOdd", b.turnOdd);
  visit.Field("battle.opponentFirst", b.opponentFirst);
  sharedField("battle.stage", shared.stage, b.stage);
  visit.Field("battle.stageFought", b.stageFought);
  visit.Field("battle.selectedRow", b.selectedRow);
  visit.Field("battle.currentSkill", b.currentSkill);
  visit.Field("battle.commandKind", b.commandKind);
  visit.Field("battle.pendingElement", b.pendingElement);
  visit.Field("battle.pendingPower", b.pendingPower);
  visit.Field("battle.hitDamage", b.hitDamage);
  visit.Field("battle.secondDamage", b.secondDamage);
  visit.Field("battle.nullifiedBy", b.nullifiedBy);
  visit.Field("battle.targetRow", b.targetRow);
  visit.Field("battle.middleColumnX", b.middleColumnX);
  visit.Field("battle.hoverTarget", b.hoverTarget);
  visit.Field("battle.buttonHeld", b.buttonHeld);
  visit.Field("battle.opponentRow", b.opponentRow);
  visit.Field("battle.opponentHitLanded", b.opponentHitLanded);
  visit.Field("battle.opponentTarget", b.opponentTarget);
  visit.Field("battle.heartThreshold", b.heartThreshold);
  visit.Field("battle.blockedTimer", b.blockedTimer);
  visit.Field("battle.lastDestroyed", b.lastDestroyed);
  visit.Field("battle.fireActivations", b.fireActivations);
  visit.Field("battle.iceActivations", b.iceActivations);
  visit.Field("battle.mashCount", b.mashCount);
  // Unlike the row paths, the dispel order is named from 0, so "battle.dispelOrder.0" is its first
  // entry.
  for (int i = 0; i < kRowCount; ++i) visit.Indexed("battle.dispelOrder.%d", i, b.dispelOrder[i]);
  visit.Field("battle.playerFilledRows", b.playerFilledRows);
  visit.Field("battle.stuckCount", b.stuckCount);
  visit.Field("battle.flashBeatBy", b.flashBeatBy);
  display("battle.healShown", fx.healShown);
  visit.Field("battle.changedRowsTimer", b.changedRowsTimer);
  visit.Field("battle.trojanX", b.trojanX);
  display("battle.trojanLeaveX", fx.trojanLeaveX);
  visit.Field("battle.trojanDamage", b.trojanDamage);
  visit.Field("battle.manaX", b.manaX);
  display("battle.manaLeaveX", fx.manaLeaveX);
  visit.Field("battle.manaCount", b.manaCount);
  visit.Field("battle.shotX", b.shotX);
  visit.Field("battle.shotY", b.shotY);
  // The action's moving pictures are the effects' own, but recordings made while the duel kept
  // them fingerprint them: they keep their names and their place among the rule fields.
  visit.Field("battle.shotX2", fx.shotX2);
  visit.Field("battle.companionX", fx.companionX);
  visit.Field("battle.rockX", fx.rockX);
  visit.Field("battle.rockY", fx.rockY);
  visit.Field("battle.stripAX", fx.stripAX);
  visit.Field("battle.stripBX", fx.stripBX);
  visit.Field("battle.matryoshkaStage", fx.matryoshkaStage);
  visit.Field("battle.matryoshkaLid", fx.matryoshkaLid);
  display("battle.dispelShown", fx.dispelShown);
  display("battle.hitMarkX", fx.hitMarkX);
  display("battle.hitMarkY", fx.hitMarkY);
  display("battle.damageNumberX", fx.damageNumberX);
  display("battle.damageNumberY", fx.damageNumberY);
  display("battle.healNumberX", fx.healNumberX);
  display("battle.healNumberY", fx.healNumberY);
  display("battle.opponentHitTimer", fx.opponentHitTimer);
  for (int i = 0; i < kRowCount; ++i) {
    // The column the duel started with, under the name recordings have always fingerprinted.
    if (shared.startingSkill) visit.RoutedIndexed("battle.columnBackup.%d", i + 1, ownerOfRow(shared.startingSkill, i + 1));
    else visit.Indexed("battle.columnBackup.%d", i + 1, b.startingColumn[i]);
    visit.Indexed("battle.opponentDeck.%d", i + 1, b.opponentDeck[i]);
    visit.Indexed("battle.mirrorColumn.%d", i + 1, b.mirrorColumn[i]);
  }
  // Only the player's side can be routed, through `playerSkill`. The opponent's row skills are
  // always its column's own.
  VisitSide("player", duel.player, visit, shared.playerSkill);
  VisitSide("opponent", duel.opponent, visit);
}

}  // namespace zalmoa
