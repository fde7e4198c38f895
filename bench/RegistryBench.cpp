// Reading the settings store: one key holding N values, read from disk and
// one value asked for. Reading is meant to grow with the values in the
// store, not with their square; the complexity line says which it is.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/sys/Files.h"
#include "platform/sys/Registry.h"

namespace {

void BM_RegistryRead(benchmark::State& state) {
  char tmpl[] = "/tmp/tavo-bench-XXXXXX";
  if (!::mkdtemp(tmpl)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string root = tmpl;
  const char* home = ::getenv("TAVO_HOME");
  const std::string homeBefore = home ? home : "";
  ::setenv("TAVO_HOME", root.c_str(), 1);
  std::string text = "[HKEY_CURRENT_USER\\Software\\Lurn\\Tavo\\Data]\n";
  const auto values = state.range(0);
  for (long i = 0; i < values; ++i) text += "\"Value" + std::to_string(i) + "\"=dword:0000002a\n";
  if (!tavo::sys::WriteFileAtomic(tavo::sys::RegistryPath(), text))
    state.SkipWithError("the store could not be written");
  for (auto _ : state) {
    tavo::sys::ReloadRegistry();
    HKEY key = nullptr;
    DWORD value = 0, size = sizeof value;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Lurn\\Tavo\\Data", 0, KEY_READ, &key) != ERROR_SUCCESS ||
        RegQueryValueEx(key, "Value0", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) != ERROR_SUCCESS) {
      state.SkipWithError("the store was not read");
      break;
    }
    RegCloseKey(key);
    benchmark::DoNotOptimize(value);
  }
  state.SetComplexityN(values);
  tavo::sys::ReloadRegistry();
  std::filesystem::remove_all(root);
  if (home)
    ::setenv("TAVO_HOME", homeBefore.c_str(), 1);
  else
    ::unsetenv("TAVO_HOME");
}
BENCHMARK(BM_RegistryRead)
    ->Name("Registry/Read")
    ->RangeMultiplier(4)
    ->Range(1 << 8, 1 << 15)  // the largest store the reader takes is 1 MiB
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
