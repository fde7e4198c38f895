#pragma once
// Kernel services: clock, local time, memory and processor queries for the
// environment report, the program file.
#include <string>

#include "platform/win/Types.h"

// Milliseconds since start, monotonic (the backend's clock: virtual when
// headless). Wraps after 49 days as the game expects.
DWORD GetTickCount();
DWORD timeGetTime();
void Sleep(DWORD ms);

struct SYSTEMTIME {
  WORD wYear = 0;
  WORD wMonth = 0;
  WORD wDayOfWeek = 0;
  WORD wDay = 0;
  WORD wHour = 0;
  WORD wMinute = 0;
  WORD wSecond = 0;
  WORD wMilliseconds = 0;
};
void GetLocalTime(SYSTEMTIME* time);

struct MEMORYSTATUS {
  DWORD dwLength = sizeof(MEMORYSTATUS);
  DWORD dwMemoryLoad = 0;  // percent in use
  // Byte counts; values beyond 4 GB are reported as 0xFFFFFFFF, as the old
  // 32-bit call did.
  DWORD dwTotalPhys = 0;
  DWORD dwAvailPhys = 0;
  DWORD dwTotalPageFile = 0;
  DWORD dwAvailPageFile = 0;
  DWORD dwTotalVirtual = 0;
  DWORD dwAvailVirtual = 0;
};
void GlobalMemoryStatus(MEMORYSTATUS* status);

constexpr DWORD PROCESSOR_INTEL_386 = 386;
constexpr DWORD PROCESSOR_INTEL_486 = 486;
constexpr DWORD PROCESSOR_INTEL_PENTIUM = 586;
struct SYSTEM_INFO {
  WORD wProcessorArchitecture = 0;
  DWORD dwPageSize = 0;
  DWORD dwNumberOfProcessors = 0;
  DWORD dwProcessorType = 0;
  WORD wProcessorLevel = 0;
  WORD wProcessorRevision = 0;
};
void GetSystemInfo(SYSTEM_INFO* info);

// The program file's full path; returns its length (0 on failure).
DWORD GetModuleFileName(HMODULE module, LPSTR buffer, DWORD size);

// The system version the game sees: platform 2, which its start-up check
// accepts, with the running kernel's version numbers.
constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
constexpr DWORD VER_PLATFORM_WIN32_NT = 2;
struct OSVERSIONINFO {
  DWORD dwOSVersionInfoSize = sizeof(OSVERSIONINFO);
  DWORD dwMajorVersion = 0;
  DWORD dwMinorVersion = 0;
  DWORD dwBuildNumber = 0;
  DWORD dwPlatformId = 0;
  char szCSDVersion[128] = {};
};
BOOL GetVersionEx(OSVERSIONINFO* info);

namespace tavo::sys {
// The running system and processor as a person would name them
// ("Linux 6.1.0-18-amd64 x86_64", the processor's model name), printable
// ASCII only; empty when the system does not say.
std::string SystemName();
std::string ProcessorName();

// A file-size limit (ulimit -f) ends a program that writes past it by
// SIGXFSZ unless the signal is ignored; ignored, the write fails with EFBIG,
// which every writer already tells as a full disk and cleans up after. Each
// program calls this first thing in main.
void SurviveFileSizeLimit();
}  // namespace tavo::sys
