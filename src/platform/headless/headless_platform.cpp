#include "platform/headless/headless_platform.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

namespace zalmoa {
namespace {

// What a signal handler may touch: a flag the run reads at its next message check.
volatile std::sig_atomic_t stopAskedBy = 0;

void AskToStop(int signal) {
  if (stopAskedBy == 0) stopAskedBy = signal;
}

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace

void HeadlessPlatform::CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = AskToStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kStopSignals) {
    struct sigaction before {};
    if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(signal, &action, nullptr);
  }
}

int HeadlessPlatform::stopSignal() { return stopAskedBy; }

void HeadlessPlatform::EndByStopSignal() {
  const int signal = stopAskedBy;
  if (signal == 0) return;
  std::fflush(nullptr);
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

HeadlessPlatform::HeadlessPlatform(PlatformConfig config)
    : SoftwarePlatform(std::move(config)),
      files_(this->config().assetDir),
      video_(files_, this->config().fontFile, *this),
      audio_(files_, video_.frameLog()) {
  UseVideo(video_);
  UseAudio(audio_);
}

bool HeadlessPlatform::Initialise() {
  std::string why;
  if (AcquireSaveDirLock(why)) return true;
  std::fprintf(stderr, "zalmoa: %s\n", why.c_str());
  return false;
}

void HeadlessPlatform::Shutdown() { ReleaseSaveDirLock(); }

bool HeadlessPlatform::ProcessMessages() { return !closed_ && stopAskedBy == 0; }

bool HeadlessPlatform::QueueRandom(int value) {
  if (queueStart_ == queueEnd_) queueStart_ = queueEnd_ = 0;
  if (queueEnd_ == static_cast<int>(queue_.size())) return false;
  queue_[static_cast<std::size_t>(queueEnd_++)] = value;
  return true;
}

int HeadlessPlatform::Random(int n) {
  if (queueStart_ == queueEnd_) return SoftwarePlatform::Random(n);
  const int value = queue_[static_cast<std::size_t>(queueStart_++)];
  if (value < 0 || value > (n < 0 ? 0 : n)) {
    if (randomError_.empty())
      randomError_ = "queued random value " + std::to_string(value) + " lies outside the draw 0.." + std::to_string(n);
    return 0;
  }
  return value;
}

}  // namespace zalmoa
