/*
 * Answers Windows-style questions about time, memory, processor and system version from Linux
 * calls, while ticks and headless sleeping go through the backend. The structure queries fill the
 * caller's structure and return at once on a null pointer. Texts from uname and /proc/cpuinfo pass
 * through Printable before SystemName and ProcessorName return them.
 */
#include "platform/sys/System.h"

#include <limits.h>
#include <signal.h>
#include <sys/auxv.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/sys/Files.h"

DWORD GetTickCount() { return tavo::backend::Get().Ticks(); }
DWORD timeGetTime() { return GetTickCount(); }

void Sleep(DWORD ms) {
  auto& backend = tavo::backend::Get();
  if (backend.IsHeadless()) {
    backend.Wait(0);  // the virtual clock only moves when a test moves it or a wait needs it
    return;
  }
  ::usleep(static_cast<useconds_t>(ms) * 1000u);
}

void GetLocalTime(SYSTEMTIME* out) {
  if (!out) return;
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  ::localtime_r(&t, &tm);
  // Taken from the same instant as the seconds, so the two agree: a count of 1234567 gives 567.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  // tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
  out->wYear = static_cast<WORD>(tm.tm_year + 1900);
  out->wMonth = static_cast<WORD>(tm.tm_mon + 1);
  out->wDayOfWeek = static_cast<WORD>(tm.tm_wday);
  out->wDay = static_cast<WORD>(tm.tm_mday);
  out->wHour = static_cast<WORD>(tm.tm_hour);
  out->wMinute = static_cast<WORD>(tm.tm_min);
  out->wSecond = static_cast<WORD>(tm.tm_sec);
  out->wMilliseconds = static_cast<WORD>(ms);
}

namespace {
// A bare cast would keep only the low 32 bits: 5 GB would read as 1 GB instead of 0xFFFFFFFF.
DWORD Clamp32(unsigned long long v) { return static_cast<DWORD>(std::min<unsigned long long>(v, 0xFFFFFFFFull)); }
}  // namespace

void GlobalMemoryStatus(MEMORYSTATUS* status) {
  if (!status) return;
  struct sysinfo si{};
  // On failure the structure keeps what the caller had in it.
  if (::sysinfo(&si) != 0) return;
  // sysinfo counts memory in blocks of mem_unit bytes; a unit of 0 is taken as one byte.
  unsigned long long unit = si.mem_unit ? si.mem_unit : 1;
  unsigned long long total = si.totalram * unit, avail = (si.freeram + si.bufferram) * unit;
  status->dwLength = sizeof(MEMORYSTATUS);
  // Worked out from the full counts, before clamping: 2 GB available of 8 GB gives 100 - 25 = 75.
  // The test for a zero total avoids a division by zero.
  status->dwMemoryLoad = total ? static_cast<DWORD>(100 - avail * 100 / total) : 0;
  status->dwTotalPhys = Clamp32(total);
  status->dwAvailPhys = Clamp32(avail);
  status->dwTotalPageFile = Clamp32(si.totalswap * unit);
  status->dwAvailPageFile = Clamp32(si.freeswap * unit);
  status->dwTotalVirtual = 0x7FFE0000u;  // the 2 GB user space of the machines the game was made for
  status->dwAvailVirtual = 0x7FFE0000u;
}

void GetSystemInfo(SYSTEM_INFO* info) {
  if (!info) return;
  long cpus = ::sysconf(_SC_NPROCESSORS_ONLN);
  long page = ::sysconf(_SC_PAGESIZE);
  info->wProcessorArchitecture = 0;
  // sysconf gives -1 when it cannot tell; the page size then falls back to 4096 and the processor
  // count to 1.
  info->dwPageSize = page > 0 ? static_cast<DWORD>(page) : 4096;
  info->dwNumberOfProcessors = cpus > 0 ? static_cast<DWORD>(cpus) : 1;
  info->dwProcessorType = PROCESSOR_INTEL_PENTIUM;
  info->wProcessorLevel = 6;
  info->wProcessorRevision = 0;
}

DWORD GetModuleFileName(HMODULE, LPSTR buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  const std::string path = tavo::sys::ProgramFile();
  if (path.empty()) return 0;
  // One byte is kept for the terminator. A path of 10 characters in a buffer of 8 is cut to 7, and
  // 7 is returned.
  std::size_t len = std::min<std::size_t>(path.size(), size - 1);
  std::memcpy(buffer, path.data(), len);
  buffer[len] = '\0';
  return static_cast<DWORD>(len);
}

namespace {
// Only printable ASCII reaches the game's Big5 texts; runs of blanks become one.
std::string Printable(const std::string& text, std::size_t limit = 96) {
  std::string out;
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c > 0x7E) continue;
    // A blank is kept only after another character, so "  Intel   CPU" becomes "Intel CPU". A
    // trailing one is removed after the loop.
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += ch;
    if (out.size() >= limit) break;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}
}  // namespace

BOOL GetVersionEx(OSVERSIONINFO* info) {
  if (!info) return FALSE;
  unsigned major = 0, minor = 0, patch = 0;
  struct utsname u{};
  // Reading stops at the first part that does not fit: "6.1.0-18-amd64" gives 6, 1 and 0. Numbers
  // not reached stay 0.
  if (::uname(&u) == 0) std::sscanf(u.release, "%u.%u.%u", &major, &minor, &patch);
  info->dwMajorVersion = major;
  info->dwMinorVersion = minor;
  info->dwBuildNumber = patch;
  info->dwPlatformId = VER_PLATFORM_WIN32_NT;
  std::strncpy(info->szCSDVersion, "tavo", sizeof info->szCSDVersion - 1);
  return TRUE;
}

namespace tavo::sys {

std::string SystemName() {
  struct utsname u{};
  if (::uname(&u) != 0) return {};
  return Printable(std::string(u.sysname) + " " + u.release + " " + u.machine);
}

std::string ProcessorName() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  while (std::getline(cpuinfo, line)) {
    // x86 says "model name", others "Processor", "cpu model" or "uarch".
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    // Printable drops the tabs that pad the key before the colon, so whole keys can be compared.
    const std::string key = Printable(line.substr(0, colon));
    if (key == "model name" || key == "Processor" || key == "cpu model" || key == "cpu" || key == "uarch") {
      std::string name = Printable(line.substr(colon + 1));
      // The first non-empty value in file order wins; an empty one lets the search go on.
      if (!name.empty()) return name;
    }
  }
  // Without a usable line the machine name, such as "x86_64", stands in.
  struct utsname u{};
  return ::uname(&u) == 0 ? Printable(u.machine) : std::string();
}

void SurviveFileSizeLimit() { ::signal(SIGXFSZ, SIG_IGN); }

}  // namespace tavo::sys
