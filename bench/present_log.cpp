// Preloaded into the game or bare_present (LD_PRELOAD), it notes the monotonic time of every
// SDL_RenderPresent and, at exit, writes to $ZALMOA_PRESENT_LOG the milliseconds from the program's
// start to its first present, then one line per present: milliseconds since the previous one.
// Nothing is allocated while presenting.
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kMaxPresents = 1 << 16;
double presents[kMaxPresents];
int presentCount = 0;
double startMs = 0;

double NowMs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

__attribute__((constructor)) void NoteStart() { startMs = NowMs(); }

__attribute__((destructor)) void WriteLog() {
  const char* path = std::getenv("ZALMOA_PRESENT_LOG");
  if (!path || presentCount == 0) return;
  std::FILE* f = std::fopen(path, "w");
  if (!f) return;
  std::fprintf(f, "first %.3f\n", presents[0] - startMs);
  for (int i = 1; i < presentCount; ++i) std::fprintf(f, "%.3f\n", presents[i] - presents[i - 1]);
  std::fclose(f);
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
  using Present = void (*)(void*);
  static Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  if (real) real(renderer);
  if (presentCount < kMaxPresents) presents[presentCount++] = NowMs();
}
