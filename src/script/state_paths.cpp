/*
 * Fills a printf pattern with an array index into a 96-byte name, cut short if longer, which Field
 * or Routed may use only during that call.
 */
#include "script/state_paths.h"

#include <cstdio>


namespace zalmoa {

void StatePathVisitor::Indexed(const char* pattern, int index, int& value) {
  char name[96];
  std::snprintf(name, sizeof name, pattern, index);
  Field(name, value);
}

void StatePathVisitor::RoutedIndexed(const char* pattern, int index, const FieldOwner& owner) {
  char name[96];
  std::snprintf(name, sizeof name, pattern, index);
  Routed(name, owner);
}

}  // namespace zalmoa
