// The input face of the platform: the window's messages, the pointer and its left button, Escape.
#pragma once

namespace zalmoa {

struct PointerState {
  int x = 0, y = 0;
  bool leftDown = false;
};

class Input {
 public:
  virtual ~Input() = default;

  // False once the window has been closed.
  virtual bool ProcessMessages() = 0;
  virtual PointerState pointer() = 0;
  virtual bool escapeDown() = 0;
  virtual void ShowCursor() = 0;
};

}  // namespace zalmoa
