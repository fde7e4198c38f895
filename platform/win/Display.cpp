/*
 * Answers the Win32 display-mode calls from a short mode list, built afresh on each call from the
 * desktop size the backend reports. Enumeration and mode changes read the same list, so a change
 * to a mode that enumeration would not offer is refused. An accepted change goes to SetScreenMode.
 */
#include "platform/win/Display.h"

#include <vector>

#include "platform/backend/Backend.h"
#include "platform/win/Window.h"

namespace {

struct Mode {
  int w, h, bpp;
};

std::vector<Mode> ListedModes() {
  int dw = 0, dh = 0;
  tavo::backend::Get().DesktopSize(dw, dh);
  std::vector<Mode> modes;
  for (auto [w, h] : {std::pair{640, 480}, std::pair{800, 600}, std::pair{1024, 768}}) {
    // A mode must fit both ways: a 1280×720 desktop drops 1024×768, leaving two sizes at four
    // depths, indexes 0 to 7.
    if (w > dw || h > dh) continue;
    for (int bpp : {8, 16, 24, 32}) modes.push_back(Mode{w, h, bpp});
  }
  return modes;
}

void Fill(DEVMODE* out, int w, int h, int bpp) {
  out->dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
  out->dmPelsWidth = static_cast<DWORD>(w);
  out->dmPelsHeight = static_cast<DWORD>(h);
  out->dmBitsPerPel = static_cast<DWORD>(bpp);
  out->dmDisplayFrequency = 60;
}

}  // namespace

BOOL EnumDisplaySettings(LPCSTR, DWORD index, DEVMODE* mode) {
  if (!mode) return FALSE;
  if (index == ENUM_CURRENT_SETTINGS || index == ENUM_REGISTRY_SETTINGS) {
    int w = 0, h = 0;
    tavo::backend::Get().DesktopSize(w, h);
    Fill(mode, w, h, 32);
    return TRUE;
  }
  auto modes = ListedModes();
  if (index >= modes.size()) return FALSE;
  Fill(mode, modes[index].w, modes[index].h, modes[index].bpp);
  return TRUE;
}

LONG ChangeDisplaySettings(DEVMODE* mode, DWORD flags) {
  if (!mode) return DISP_CHANGE_SUCCESSFUL;
  if (flags & ~(CDS_UPDATEREGISTRY | CDS_TEST | CDS_FULLSCREEN)) return DISP_CHANGE_BADFLAGS;
  int w = static_cast<int>(mode->dmPelsWidth), h = static_cast<int>(mode->dmPelsHeight);
  int bpp = static_cast<int>(mode->dmBitsPerPel);
  bool listed = false;
  for (const Mode& m : ListedModes())
    if (m.w == w && m.h == h && m.bpp == bpp) listed = true;
  if (!listed) return DISP_CHANGE_BADMODE;
  // The depth has to match a listed mode but goes no further: SetScreenMode takes only the size.
  if (!(flags & CDS_TEST)) tavo::win::SetScreenMode(w, h, true);
  return DISP_CHANGE_SUCCESSFUL;
}
