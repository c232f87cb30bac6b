// Preloaded into the game under measurement: writes the frame loop's timing to $PRESENT_PROBE_OUT,
// in milliseconds, times counted from $PRESENT_PROBE_T0 (wall clock, nanoseconds: taken just before
// the launch). Two kinds of lines:
//   P time cpu wall  at each SDL_RenderPresent: the presenting thread's processor time and the wall
//                    time since the previous present or the loop's last rest, whichever came later
//                    (a rest: a wait for events), i.e. what the loop did to get this picture out;
//   F time cpu wall  at the start of each frame of the loop (its events are taken: SDL_PollEvent
//                    finds none left): the processor and wall time since the previous frame's start,
//                    i.e. the previous frame's work (and, for the wall time, the loop's sleep after it).
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef struct SDL_Renderer SDL_Renderer;
typedef union SDL_Event SDL_Event;

struct Mark {
  double wall, cpu;
};

static FILE* out;
static double start;
static pthread_t loop;
static int presented;
static struct Mark frame, picture;  // the last frame's start; the last present or rest

static double Milliseconds(clockid_t clock) {
  struct timespec t;
  clock_gettime(clock, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static struct Mark Now(void) {
  struct Mark m = {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID)};
  return m;
}

static int OnLoop(void) { return presented && pthread_equal(pthread_self(), loop); }

static void Line(char kind, struct Mark since) {
  if (!out) return;
  const struct Mark now = Now();
  fprintf(out, "%c %.2f %.2f %.2f\n", kind, Milliseconds(CLOCK_REALTIME) - start, now.cpu - since.cpu,
          now.wall - since.wall);
  fflush(out);
}

static void Rested(void) {
  if (OnLoop()) picture = Now();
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
  if (!presented) {  // the first present (the window's background) starts the record
    loop = pthread_self();
    presented = 1;
    frame = picture = Now();
  }
  if (!OnLoop()) return;
  Line('P', picture);
  picture = Now();
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
  static int (*next)(SDL_Event*, int);
  if (!next) next = (int (*)(SDL_Event*, int))dlsym(RTLD_NEXT, "SDL_WaitEventTimeout");
  const int got = next(event, timeout);
  Rested();
  return got;
}

int SDL_WaitEvent(SDL_Event* event) {
  static int (*next)(SDL_Event*);
  if (!next) next = (int (*)(SDL_Event*))dlsym(RTLD_NEXT, "SDL_WaitEvent");
  const int got = next(event);
  Rested();
  return got;
}

int SDL_PollEvent(SDL_Event* event) {
  static int (*next)(SDL_Event*);
  if (!next) next = (int (*)(SDL_Event*))dlsym(RTLD_NEXT, "SDL_PollEvent");
  const int got = next(event);
  if (!got && OnLoop()) {
    Line('F', frame);
    frame = Now();
  }
  return got;
}
