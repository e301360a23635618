#pragma once

namespace eng {

// Whether this build can start threads. The web page is built without them
// (MAKEOVER_NO_THREADS): work that would go to helper threads runs on the
// calling thread instead, with the same result.
#ifdef MAKEOVER_NO_THREADS
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

}  // namespace eng
