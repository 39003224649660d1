// Names for the fields of the game's records, so scenario scripts can set and check them ("battle.phase",
// "player.row.3.skill"). Each part of the game lists its own fields; a field is a rule field unless
// it is visited as decoration.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>

#include "script/value_names.h"

namespace zalmoa {

// Where a field lives at this moment, for a field whose owner changes with the scene; a write may
// be taken elsewhere than a read (a script setting the stage on stage select sets the duel's). A
// write lands in the Write place and then in the Copy place: a record that keeps a copy of the
// field at that moment (the duel's copy of the arranged column outside a battle), or the Write
// place again when none does.
enum class FieldAccess { Read, Write, Copy };
using FieldOwner = std::function<int&(FieldAccess)>;

class StatePathVisitor {
 public:
  virtual ~StatePathVisitor() = default;
  virtual void Field(std::string_view path, int& value) = 0;

  // An enumeration's field is written and read as its number or by the names of its table.
  template <class E>
    requires std::is_enum_v<E> && (sizeof(E) == sizeof(int))
  void Field(std::string_view path, E& value) {
    EnumField(path, &value, kValueNames<E>);
  }

  // "player.row.%d.skill" with index i, for arrays.
  void Indexed(const char* pattern, int index, int& value);

  // A field that more than one record keeps in turn, one name for all of them (the phase timer is
  // the intro's clock while the intro runs and the duel's in battle): each read and write goes to
  // the record `owner` names at that moment. A visitor that only looks at the present visits the
  // present owner.
  virtual void Routed(std::string_view path, const FieldOwner& owner) { Field(path, owner(FieldAccess::Read)); }
  void RoutedIndexed(const char* pattern, int index, const FieldOwner& owner);

  // The fields visited while one of these lives are decoration: what the player sees, never what
  // decides a duel. A recording's fingerprint leaves them out, so new scenery never breaks one.
  class Decoration {
   public:
    explicit Decoration(StatePathVisitor& visit) : visit_(visit), outer_(visit.decoration_) { visit.decoration_ = true; }
    ~Decoration() { visit_.decoration_ = outer_; }
    Decoration(const Decoration&) = delete;
    Decoration& operator=(const Decoration&) = delete;

   private:
    StatePathVisitor& visit_;
    bool outer_;
  };
  bool visitingDecoration() const { return decoration_; }

 protected:
  // An enum with a 32-bit underlying type, stored as its number.
  virtual void EnumField(std::string_view path, void* fourBytes, const ValueNames& names) = 0;

 private:
  bool decoration_ = false;
};

}  // namespace zalmoa
