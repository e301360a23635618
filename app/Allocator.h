#pragma once

namespace app {

// Tunes the C library's allocator (glibc; elsewhere nothing): the workers share
// two arenas with the game, and a window's large buffers go back to the system
// as soon as they are freed.
void TuneAllocator(bool window);

}  // namespace app
