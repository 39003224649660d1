// The background's scene modes and drop states by the names scripts write for them
// ("set bg.sceneMode Snow").
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "background/background.h"

namespace zalmoa {

inline constexpr std::pair<std::string_view, SceneMode> kSceneModeNames[] = {
    {"Normal", SceneMode::Normal},
    {"Rain", SceneMode::Rain},
    {"Snow", SceneMode::Snow},
    {"Scorched", SceneMode::Scorched},
};
constexpr std::span<const std::pair<std::string_view, SceneMode>> enumNames(SceneMode) { return kSceneModeNames; }

inline constexpr std::pair<std::string_view, DropState> kDropStateNames[] = {
    {"None", DropState::None},
    {"Rain", DropState::Rain},
    {"Snow", DropState::Snow},
};
constexpr std::span<const std::pair<std::string_view, DropState>> enumNames(DropState) { return kDropStateNames; }

}  // namespace zalmoa
