// The input face of the platform: the window's messages, the pointer and its left button, Escape,
// the keys the game plays with and a game pad.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zalmoa {

struct PointerState {
  int x = 0, y = 0;
  bool leftDown = false;
};

// The keys the game reads, by the name a script gives them. Escape, the full-screen, screenshot and
// volume keys stay the window's own and are not among them.
enum class Key : std::uint8_t {
  Up, Down, Left, Right,
  W, A, S, D,
  Enter, Space, Backspace, Tab,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  F1, F2, F3, F4,
  F, L, H,
  PageUp, PageDown, Home, End,
  Count
};

inline constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames = {
    "up", "down", "left", "right",
    "w", "a", "s", "d",
    "enter", "space", "backspace", "tab",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "f1", "f2", "f3", "f4",
    "f", "l", "h",
    "pageup", "pagedown", "home", "end",
};

// A set of keys, one bit each: copied by value, never allocated.
class KeySet {
 public:
  constexpr bool has(Key key) const { return (bits_ >> static_cast<int>(key) & 1u) != 0; }
  constexpr void set(Key key, bool down) {
    const std::uint64_t bit = std::uint64_t{1} << static_cast<int>(key);
    bits_ = down ? bits_ | bit : bits_ & ~bit;
  }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr std::uint64_t bits() const { return bits_; }
  static constexpr KeySet FromBits(std::uint64_t bits) {
    KeySet set;
    set.bits_ = bits & kAll;
    return set;
  }
  // The keys of this set that are not in `before`: what went down since.
  constexpr KeySet NewSince(KeySet before) const { return FromBits(bits_ & ~before.bits_); }
  friend constexpr bool operator==(KeySet, KeySet) = default;

 private:
  static constexpr std::uint64_t kAll = (std::uint64_t{1} << static_cast<int>(Key::Count)) - 1;
  std::uint64_t bits_ = 0;
};

// A game pad in the layout SDL's game controller names: A is the bottom face button wherever the
// pad prints its letters.
enum class PadButton : std::uint8_t {
  A, B, X, Y,
  Back, Guide, Start,
  LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight,
  Count
};

inline constexpr std::array<std::string_view, static_cast<std::size_t>(PadButton::Count)> kPadButtonNames = {
    "a", "b", "x", "y",
    "back", "guide", "start",
    "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright",
};

enum class PadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

inline constexpr std::array<std::string_view, static_cast<std::size_t>(PadAxis::Count)> kPadAxisNames = {
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger",
};

inline constexpr int kPadAxisMin = -32768;
inline constexpr int kPadAxisMax = 32767;

// The pads' buttons held and their axes as one pad: whichever pad is plugged in plays. The axes are
// read after the dead zone, so a stick at rest reads 0.
struct PadState {
  std::uint32_t buttons = 0;
  std::array<std::int16_t, static_cast<std::size_t>(PadAxis::Count)> axes{};

  constexpr bool has(PadButton button) const { return (buttons >> static_cast<int>(button) & 1u) != 0; }
  constexpr void set(PadButton button, bool down) {
    const std::uint32_t bit = std::uint32_t{1} << static_cast<int>(button);
    buttons = down ? buttons | bit : buttons & ~bit;
  }
  constexpr int axis(PadAxis which) const { return axes[static_cast<std::size_t>(which)]; }
  constexpr void setAxis(PadAxis which, int value) { axes[static_cast<std::size_t>(which)] = static_cast<std::int16_t>(value); }
  friend constexpr bool operator==(const PadState&, const PadState&) = default;
};

// The value a script or recording names, or nothing for a name that is not one.
template <class E, std::size_t N>
constexpr std::optional<E> NamedIn(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}
constexpr std::optional<Key> KeyNamed(std::string_view name) { return NamedIn<Key>(kKeyNames, name); }
constexpr std::optional<PadButton> PadButtonNamed(std::string_view name) {
  return NamedIn<PadButton>(kPadButtonNames, name);
}
constexpr std::optional<PadAxis> PadAxisNamed(std::string_view name) { return NamedIn<PadAxis>(kPadAxisNames, name); }
constexpr std::string_view NameOf(Key key) { return kKeyNames[static_cast<std::size_t>(key)]; }
constexpr std::string_view NameOf(PadButton button) { return kPadButtonNames[static_cast<std::size_t>(button)]; }
constexpr std::string_view NameOf(PadAxis axis) { return kPadAxisNames[static_cast<std::size_t>(axis)]; }

class Input {
 public:
  virtual ~Input() = default;

  // False once the window has been closed.
  virtual bool ProcessMessages() = 0;
  virtual PointerState pointer() = 0;
  virtual bool escapeDown() = 0;
  // The keys held in this frame (a key pressed and let go between two frames counts as held in
  // the next one), and the pad.
  virtual KeySet keys() = 0;
  virtual PadState pad() = 0;
  virtual void ShowCursor() = 0;
};

}  // namespace zalmoa
