/*
 * Turns stop signals into one flag that ProcessMessages reads. It also builds the headless
 * platform from its config, registering itself as input alongside the software video, silent audio
 * and scripted clock.
 */
#include "platform/headless/headless_platform.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <utility>

namespace zalmoa {
namespace {

// What a signal handler may touch: a flag the run reads at its next message check.
volatile std::sig_atomic_t stopAskedBy = 0;

void AskToStop(int signal) {
  // Only the first signal is kept, so EndByStopSignal re-raises the one that began the stop.
  if (stopAskedBy == 0) stopAskedBy = signal;
}

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace

void HeadlessPlatform::CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = AskToStop;
  sigemptyset(&action.sa_mask);
  // SA_RESTART resumes interrupted system calls instead of failing them with EINTR.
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
  // Flushes every stdio stream, then restores the default action, so raise ends the process with
  // that signal's status.
  std::fflush(nullptr);
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// Members use config_, since config has been moved from.
HeadlessPlatform::HeadlessPlatform(PlatformConfig config)
    : config_(std::move(config)),
      files_(config_.assetDir),
      video_(files_, config_.fontFile, *this),
      audio_(files_, video_.frameLog()),
      clock_(time_, config_.seed) {
  UseVideo(video_);
  UseAudio(audio_);
  UseInput(*this);
  UseClock(clock_);
  ChooseDesktop(config_.desktop, config_.scale);  // kept, not shown: there is no window
}

bool HeadlessPlatform::Initialise() {
  std::string why;
  if (!config_.lockSaveDir || lock_.Acquire(config_.saveDir, why)) return true;
  std::fprintf(stderr, "zalmoa: %s\n", why.c_str());
  return false;
}

void HeadlessPlatform::Shutdown() { lock_.Release(); }

bool HeadlessPlatform::ProcessMessages() { return !closed_ && stopAskedBy == 0; }

}  // namespace zalmoa
