// The opponents' decks: four tables of one deck per stage 1..16, eight decks for the extra stage,
// and the deal that picks one of them when a stage is chosen.
#pragma once

#include <array>

#include "battle/rules/rule_env.h"
#include "catalogue/skill_catalogue.h"

namespace zalmoa {

inline constexpr int kDeckRows = 10;
inline constexpr int kStageDeckTables = 4;
inline constexpr int kTabledStages = 16;  // the extra stage has tables of its own
inline constexpr int kExtraDeckRows = 8;
inline constexpr int kFrontierTable = 2;  // the stage being opened for the first time

using Deck = std::array<SkillId, kDeckRows>;

// Row `stage` (1..16) of StageDecks `table` (0..3), and row `row` (0..7) of ExtraDecks.
const Deck& stageDeck(int table, int stage);
const Deck& extraDeck(int row);

// The opponent's ten skills for a stage 1..17. Draws the table 0..3 first, always; the stage at the
// progress mark (the frontier) takes StageDecks 2 whatever was drawn, and the extra stage then draws
// one of the ExtraDecks, frontier or not.
Deck DealDeck(int stage, int progress, RuleEnv& env);

}  // namespace zalmoa
