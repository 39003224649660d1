// The part of the platform every backend shares besides its faces: the command line's choices, the
// save directory's lock and the two random streams. A backend adds the window or its stand-in, its
// input, and puts its video and audio faces together.
#pragma once

#include <cstdint>
#include <string>

#include "platform/instance_lock.h"
#include "platform/platform.h"
#include "platform/platform_config.h"
#include "platform/random_stream.h"

namespace zalmoa {

class SoftwarePlatform : public Platform, public Input, public Clock {
 public:
  explicit SoftwarePlatform(PlatformConfig config);

  int Random(int n) override;
  int CosmeticRandom(int n) override;

  // Both streams start again from this seed (decoration from a stream derived from it).
  void Reseed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }

  const PlatformConfig& config() const { return config_; }

 protected:
  bool AcquireSaveDirLock(std::string& why) { return !config_.lockSaveDir || lock_.Acquire(config_.saveDir, why); }
  void ReleaseSaveDirLock() { lock_.Release(); }

 private:
  PlatformConfig config_;
  InstanceLock lock_;
  std::uint64_t seed_ = 0;
  RandomStream rules_;
  RandomStream cosmetic_;
};

}  // namespace zalmoa
