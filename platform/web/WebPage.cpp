/*
 * Talks to the page through two optional entries on `Module`: without the hook the status goes
 * nowhere, without the flag the run counts as not headless.
 */
#include "platform/web/WebPage.h"

#include <emscripten/emscripten.h>

namespace plat {

namespace {
EM_JS(void, js_end_of_run, (int status), { if (Module.makeoverEnded) Module.makeoverEnded(status); });
EM_JS(int, js_plays_headless, (), { return Module.makeoverHeadless ? 1 : 0; });
}  // namespace

void EndOfRun(int status) { js_end_of_run(status); }

bool PagePlaysHeadless() { return js_plays_headless() != 0; }

}  // namespace plat
