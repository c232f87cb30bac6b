// Preloaded into the game under measurement: writes the time of every SDL_RenderPresent, in
// milliseconds since $PRESENT_PROBE_T0 (wall clock, nanoseconds: taken just before the launch),
// one per line to $PRESENT_PROBE_OUT.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;

static FILE* out;
static double start;

static double Milliseconds(clockid_t clock) {
  struct timespec t;
  clock_gettime(clock, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

__attribute__((constructor)) static void Open(void) {
  const char* path = getenv("PRESENT_PROBE_OUT");
  out = path ? fopen(path, "w") : NULL;
  const char* t0 = getenv("PRESENT_PROBE_T0");
  start = t0 ? strtod(t0, NULL) / 1e6 : Milliseconds(CLOCK_REALTIME);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static void (*next)(SDL_Renderer*);
  if (!next) next = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  next(renderer);
  if (out) {
    fprintf(out, "%.2f\n", Milliseconds(CLOCK_REALTIME) - start);
    fflush(out);
  }
}
