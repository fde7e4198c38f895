#pragma once
// Display modes. The "display" is the host desktop; full-screen play does not
// change its mode but shows the game screen desktop-full-screen, scaled.
// GetSystemMetrics(SM_CXSCREEN) is the game screen that windows live in; the
// desktop is reported here (ENUM_CURRENT_SETTINGS).
#include "platform/win/Types.h"

struct DEVMODE {
  WORD dmSize = sizeof(DEVMODE);
  DWORD dmFields = 0;
  DWORD dmBitsPerPel = 0;
  DWORD dmPelsWidth = 0;
  DWORD dmPelsHeight = 0;
  DWORD dmDisplayFlags = 0;
  DWORD dmDisplayFrequency = 0;
};

constexpr DWORD DM_BITSPERPEL = 0x00040000;
constexpr DWORD DM_PELSWIDTH = 0x00080000;
constexpr DWORD DM_PELSHEIGHT = 0x00100000;
constexpr DWORD DM_DISPLAYFREQUENCY = 0x00400000;
constexpr DWORD ENUM_CURRENT_SETTINGS = static_cast<DWORD>(-1);
constexpr DWORD ENUM_REGISTRY_SETTINGS = static_cast<DWORD>(-2);
constexpr DWORD CDS_UPDATEREGISTRY = 0x1;
constexpr DWORD CDS_TEST = 0x2;
constexpr DWORD CDS_FULLSCREEN = 0x4;
constexpr LONG DISP_CHANGE_SUCCESSFUL = 0;
constexpr LONG DISP_CHANGE_RESTART = 1;
constexpr LONG DISP_CHANGE_FAILED = -1;
constexpr LONG DISP_CHANGE_BADMODE = -2;
constexpr LONG DISP_CHANGE_NOTUPDATED = -3;
constexpr LONG DISP_CHANGE_BADFLAGS = -4;

// Modes 640×480, 800×600 and 1024×768 (those that fit the desktop) at 8, 16,
// 24 and 32 bits, then FALSE; or the desktop for the two special indexes.
BOOL EnumDisplaySettings(LPCSTR device, DWORD index, DEVMODE* mode);
// A listed mode becomes the game screen shown full-screen (CDS_TEST only
// answers); nullptr returns to the desktop, which needs no change here.
LONG ChangeDisplaySettings(DEVMODE* mode, DWORD flags);
