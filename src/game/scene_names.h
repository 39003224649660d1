// The scenes by the names scripts write for them ("expect scene Result").
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "game/scene.h"

namespace zalmoa {

inline constexpr std::pair<std::string_view, Scene> kSceneNames[] = {
    {"Battle", Scene::Battle},
    {"StageSelect", Scene::StageSelect},
    {"SkillBox", Scene::SkillBox},
    {"BattleWon", Scene::BattleWon},
    {"LeavingBox", Scene::LeavingBox},
    {"Result", Scene::Result},
    {"StageIntro", Scene::StageIntro},
};
constexpr std::span<const std::pair<std::string_view, Scene>> enumNames(Scene) { return kSceneNames; }

}  // namespace zalmoa
