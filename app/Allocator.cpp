#include "app/Allocator.h"

#include <cstdio>  // defines __GLIBC__
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace app {

void TuneAllocator(bool window) {
#ifdef __GLIBC__
  // Pictures are decoded and encoded and rasters written on workers; a malloc
  // arena of each worker's own kept what it freed out of the game's reach
  // (14 MB of a window's peak).
  mallopt(M_ARENA_MAX, 2);
  // Rasters, the photo and decoded album pictures are mapped on their own, not
  // carved from the heap, where glibc raises its threshold after the first frees
  // and the heap then keeps their memory (6 MB of a window's peak). Headless
  // runs allocate capture-sized buffers over and over: fresh pages each time
  // cost them a quarter more CPU, so they keep the default.
  if (window) mallopt(M_MMAP_THRESHOLD, 256 << 10);
#else
  (void)window;
#endif
}

}  // namespace app
