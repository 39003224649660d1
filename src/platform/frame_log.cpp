/*
 * Appends draws, texts and sounds to fixed arrays and sets a lasting overflow flag when one is
 * full, never growing. Reset empties all three but keeps the KeepDraws setting.
 */
#include "platform/frame_log.h"

#include <cstring>

namespace zalmoa {

void FrameLog::Reset() {
  count_ = 0;
  textBytes_ = 0;
  soundCount_ = 0;
  overflowed_ = false;
}

void FrameLog::Add(const DrawOp& op) {
  if (!keepDraws_) return;
  if (count_ == kMaxOps) {
    overflowed_ = true;
    return;
  }
  ops_[static_cast<std::size_t>(count_++)] = op;
}

void FrameLog::AddText(DrawOp op, std::string_view text) {
  if (!keepDraws_) return;
  if (textBytes_ + text.size() > kMaxTextBytes) {
    overflowed_ = true;
    return;
  }
  // An empty view may hold no pointer at all, which memcpy must never be given.
  if (!text.empty()) std::memcpy(texts_.data() + textBytes_, text.data(), text.size());
  op.textOffset = textBytes_;
  op.textLength = static_cast<std::uint32_t>(text.size());
  textBytes_ += static_cast<std::uint32_t>(text.size());
  // The text is stored before the op, so when the op list is full its bytes stay used while the op
  // is dropped.
  Add(op);
}

void FrameLog::AddSound(Sound sound) {
  if (soundCount_ == kMaxSounds) {
    overflowed_ = true;
    return;
  }
  sounds_[static_cast<std::size_t>(soundCount_++)] = sound;
}

}  // namespace zalmoa
