#pragma once
// SDL2 opened on first use (dlopen) rather than linked: a program that never
// opens a window or a sound device (a headless start, the tools, the tests)
// never loads it, nor the forty-odd libraries it brings (X, Wayland, the
// sound servers and their codecs), which cost more than the game's own start.
#include <SDL.h>

namespace tavo::backend::sdl {

#define TAVO_SDL_FUNCTIONS(X)                                                                                          \
  X(SDL_CloseAudioDevice)                                                                                              \
  X(SDL_CreateColorCursor) X(SDL_CreateRGBSurfaceWithFormatFrom) X(SDL_CreateSystemCursor) X(SDL_CreateWindow)         \
      X(SDL_DestroyWindow) X(SDL_FillRect) X(SDL_FlashWindow) X(SDL_FreeCursor) X(SDL_FreeSurface)                     \
          X(SDL_GetCurrentVideoDriver) X(SDL_GetDesktopDisplayMode) X(SDL_GetError) X(SDL_GetWindowDisplayIndex) X(SDL_GetNumAudioDevices)          \
              X(SDL_GetTicks) X(SDL_GetWindowFlags) X(SDL_GetWindowSurface) X(SDL_Init) X(SDL_InitSubSystem)           \
                  X(SDL_LockAudioDevice) X(SDL_LockSurface) X(SDL_MapRGB) X(SDL_MinimizeWindow) X(SDL_OpenAudioDevice) \
                      X(SDL_PauseAudioDevice) X(SDL_PollEvent) X(SDL_PumpEvents) X(SDL_HasEvents) X(SDL_Quit) X(SDL_QuitSubSystem) X(SDL_RaiseWindow)     \
                          X(SDL_RestoreWindow) X(SDL_SetCursor) X(SDL_SetHint) X(SDL_SetTextInputRect)                 \
                              X(SDL_SetWindowFullscreen) X(SDL_SetWindowPosition) X(SDL_SetWindowSize)                 \
                                  X(SDL_SetWindowTitle) X(SDL_ShowCursor) X(SDL_StartTextInput) X(SDL_StopTextInput)   \
                                      X(SDL_UnlockAudioDevice) X(SDL_UnlockSurface) X(SDL_UpdateWindowSurface)         \
                                          X(SDL_UpdateWindowSurfaceRects) X(SDL_WaitEventTimeout)

// The functions of SDL this program calls, each with its declared type.
struct Api {
#define TAVO_SDL_MEMBER(name) decltype(&::name) name = nullptr;
  TAVO_SDL_FUNCTIONS(TAVO_SDL_MEMBER)
#undef TAVO_SDL_MEMBER
};

// The library, opened on the first call; null when it is not installed or
// lacks one of the functions (no window, no sound: the program runs on).
const Api* Open();

}  // namespace tavo::backend::sdl
