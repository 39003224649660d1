// Names for the fields of GameState, so scenario scripts can set and check them ("battle.phase",
// "player.row.3.skill"). Each part of the game lists its own fields.
#pragma once

#include <string_view>
#include <type_traits>

namespace zalmoa {

struct GameState;

class StatePathVisitor {
 public:
  virtual ~StatePathVisitor() = default;
  virtual void Field(std::string_view path, int& value) = 0;

  template <class E>
    requires std::is_enum_v<E> && (sizeof(E) == sizeof(int))
  void Field(std::string_view path, E& value) {
    EnumField(path, &value);
  }

  // "player.row.%d.skill" with index i, for arrays.
  void Indexed(const char* pattern, int index, int& value);

 protected:
  // An enum with a 32-bit underlying type, read and written as its number.
  virtual void EnumField(std::string_view path, void* fourBytes) = 0;
};

// Every field of the run, in a stable order.
void VisitStatePaths(GameState& game, StatePathVisitor& visit);

// The groups' own lists.
void VisitShellPaths(GameState& game, StatePathVisitor& visit);
void VisitBattlePaths(GameState& game, StatePathVisitor& visit);
void VisitProgressPaths(GameState& game, StatePathVisitor& visit);
void VisitBoxPaths(GameState& game, StatePathVisitor& visit);

}  // namespace zalmoa
