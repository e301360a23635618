/*
 * Switches SDL's process-wide text input on and off; Begins aren't counted, so one End stops it.
 */
#include "platform/sdl/SdlTextInput.h"

#include <SDL2/SDL_keyboard.h>

namespace plat {

void SdlTextInput::Begin() { SDL_StartTextInput(); }
void SdlTextInput::End() { SDL_StopTextInput(); }

}  // namespace plat
