// The phases, command kinds and target buttons by the names scripts write for them
// ("set battle.phase PlayerCommand"). A value added to one of these enumerations gets its row here.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "battle/rules/duel.h"

namespace zalmoa {

// Each pair ties a script's spelling to one phase. The spellings match the enumerator names letter
// for letter, and no name appears twice, so a name picks exactly one phase. Nothing here reads a
// row by its position. A phase left without a row has no name a script can write.
inline constexpr std::pair<std::string_view, BattlePhase> kBattlePhaseNames[] = {
    {"PlayerCommand", BattlePhase::PlayerCommand},
    {"PlayerAttack", BattlePhase::PlayerAttack},
    {"PlayerHeal", BattlePhase::PlayerHeal},
    {"PlayerMoonlight", BattlePhase::PlayerMoonlight},
    {"PlayerSlotTarget", BattlePhase::PlayerSlotTarget},
    {"PlayerField", BattlePhase::PlayerField},
    {"PlayerShuffleOwn", BattlePhase::PlayerShuffleOwn},
    {"PlayerShuffleOpponent", BattlePhase::PlayerShuffleOpponent},
    {"PlayerLantern", BattlePhase::PlayerLantern},
    {"PlayerDrain", BattlePhase::PlayerDrain},
    {"OpponentThinking", BattlePhase::OpponentThinking},
    {"OpponentCommand", BattlePhase::OpponentCommand},
    {"OpponentAfterHit", BattlePhase::OpponentAfterHit},
    {"OpponentHeal", BattlePhase::OpponentHeal},
    {"OpponentMoonlight", BattlePhase::OpponentMoonlight},
    {"OpponentLantern", BattlePhase::OpponentLantern},
    {"OpponentTurnEnd", BattlePhase::OpponentTurnEnd},
    {"OpponentTrojan", BattlePhase::OpponentTrojan},
    {"PlayerUpkeep", BattlePhase::PlayerUpkeep},
    {"PlayerManaStone", BattlePhase::PlayerManaStone},
    {"PlayerTurnEnd", BattlePhase::PlayerTurnEnd},
    {"PlayerTrojan", BattlePhase::PlayerTrojan},
    {"OpponentUpkeep", BattlePhase::OpponentUpkeep},
    {"OpponentManaStone", BattlePhase::OpponentManaStone},
    {"OpponentShuffle", BattlePhase::OpponentShuffle},
    {"OpponentField", BattlePhase::OpponentField},
    {"OpponentMagesHeart", BattlePhase::OpponentMagesHeart},
    {"OpponentDrain", BattlePhase::OpponentDrain},
    {"OpponentElixir", BattlePhase::OpponentElixir},
    {"PlayerThunderRepeat", BattlePhase::PlayerThunderRepeat},
    {"OpponentThunderRepeat", BattlePhase::OpponentThunderRepeat},
    {"PlayerStarRepeat", BattlePhase::PlayerStarRepeat},
    {"BattleOver", BattlePhase::BattleOver},
    {"Opening", BattlePhase::Opening},
    {"OpponentFlashBeat", BattlePhase::OpponentFlashBeat},
    {"PlayerFlashBeat", BattlePhase::PlayerFlashBeat},
    {"PlayerStalemateCheck", BattlePhase::PlayerStalemateCheck},
    {"PlayerSalvage", BattlePhase::PlayerSalvage},
    {"PlayerTwilight", BattlePhase::PlayerTwilight},
    {"PlayerMatryoshka", BattlePhase::PlayerMatryoshka},
    {"PlayerDispel", BattlePhase::PlayerDispel},
    {"PlayerSpiritStone", BattlePhase::PlayerSpiritStone},
    {"OpponentBulletShot", BattlePhase::OpponentBulletShot},
    {"OpponentBullet", BattlePhase::OpponentBullet},
    {"OpponentMatryoshka", BattlePhase::OpponentMatryoshka},
    {"OpponentDispel", BattlePhase::OpponentDispel},
    {"OpponentTwilight", BattlePhase::OpponentTwilight},
    {"OpponentSpiritStone", BattlePhase::OpponentSpiritStone},
    {"OpponentSalvage", BattlePhase::OpponentSalvage},
    {"OpponentMatryoshkaWait", BattlePhase::OpponentMatryoshkaWait},
    {"OpponentStarRepeat", BattlePhase::OpponentStarRepeat},
    {"PlayerMatryoshkaWait", BattlePhase::PlayerMatryoshkaWait},
    {"PlayerAfterHit", BattlePhase::PlayerAfterHit},
};
// The parameter is unnamed and never read: only its type picks this overload, so any BattlePhase
// value, BattlePhase{} included, yields the same table. The span views the static array, so it
// stays valid for the whole program and covers all 53 rows.
constexpr std::span<const std::pair<std::string_view, BattlePhase>> enumNames(BattlePhase) { return kBattlePhaseNames; }

// Command kinds by script name, 18 rows. Sacrifice, SacrificeShot and Sealed are listed too,
// though no forecast row names them directly. The forecast reaches Sacrifice and SacrificeShot
// only through the opponent's sacrifice rules, and Sealed only through the seals.
inline constexpr std::pair<std::string_view, CommandKind> kCommandKindNames[] = {
    {"NotNow", CommandKind::NotNow},
    {"None", CommandKind::None},
    {"Attack", CommandKind::Attack},
    {"SelfHeal", CommandKind::SelfHeal},
    {"SelfAp", CommandKind::SelfAp},
    {"Passive", CommandKind::Passive},
    {"SlotTarget", CommandKind::SlotTarget},
    {"Field", CommandKind::Field},
    {"ColumnShuffle", CommandKind::ColumnShuffle},
    {"RowSwap", CommandKind::RowSwap},
    {"Salvage", CommandKind::Salvage},
    {"Sacrifice", CommandKind::Sacrifice},
    {"ApSet", CommandKind::ApSet},
    {"Convert", CommandKind::Convert},
    {"Dispel", CommandKind::Dispel},
    {"ApDouble", CommandKind::ApDouble},
    {"Sealed", CommandKind::Sealed},
    {"SacrificeShot", CommandKind::SacrificeShot},
};
// Works like the phase overload: the CommandKind argument only selects which table is returned.
constexpr std::span<const std::pair<std::string_view, CommandKind>> enumNames(CommandKind) { return kCommandKindNames; }

// "None" also names a CommandKind. The two never clash, because each enumeration has its own
// table, chosen by its own enumNames overload.
inline constexpr std::pair<std::string_view, TargetButton> kTargetButtonNames[] = {
    {"None", TargetButton::None},
    {"Self", TargetButton::Self},
    {"Opponent", TargetButton::Opponent},
    {"Field", TargetButton::Field},
};
// Returns the four target-button rows. Because the arrays are inline constexpr, every translation
// unit that includes this header shares one array.
constexpr std::span<const std::pair<std::string_view, TargetButton>> enumNames(TargetButton) { return kTargetButtonNames; }

}  // namespace zalmoa
