#pragma once
// A clean world for each platform test: a fresh null backend (clock at 0),
// an empty window system, and home folders in a temporary directory so that
// nothing touches the real home.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/backend/null/NullBackend.h"
#include "platform/mfc/DialogTemplate.h"
#include "platform/sys/Registry.h"
#include "platform/win/Surface.h"
#include "platform/win/Window.h"
#include "tests/support/Golden.h"

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/tavo-platform-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    std::filesystem::create_directories(root_ + "/home");
    std::filesystem::create_directories(root_ + "/data");
    for (std::size_t i = 0; i < kHomeVariables.size(); ++i) {
      const char* value = ::getenv(kHomeVariables[i]);
      saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    ::setenv("TAVO_HOME", (root_ + "/home").c_str(), 1);
    ::setenv("TAVO_DATA", (root_ + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root_ + "/share").c_str(), 1);
    tavo::sys::ReloadRegistry();
    tavo::win::ResetWindowSystem();
    backend_ = &tavo::backend::null::Install();
  }
  void TearDown() override {
    tavo::win::ResetWindowSystem();
    ClearDialogTemplates();
    tavo::sys::ReloadRegistry();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    // The next test (and the program's exit) must not find its home in a
    // folder that is gone.
    for (std::size_t i = 0; i < kHomeVariables.size(); ++i) {
      if (saved_[i])
        ::setenv(kHomeVariables[i], saved_[i]->c_str(), 1);
      else
        ::unsetenv(kHomeVariables[i]);
    }
  }
  // Runs the queue until it is empty (painting included), never waiting.
  static void Drain() {
    MSG m;
    for (int guard = 0; guard < 10000 && ::PeekMessage(&m, nullptr, 0, 0, PM_REMOVE); ++guard) {
      if (m.message == WM_QUIT) break;
      ::TranslateMessage(&m);
      ::DispatchMessage(&m);
    }
  }
  // The screen image (or a part of it) as an RGB picture for golden images.
  static tavo::test::RgbImage ScreenPicture(const RECT& part) {
    return SurfacePicture(tavo::win::GetScreenSurface(), part);
  }
  // What the backend last presented there: what a player sees.
  tavo::test::RgbImage PresentedPicture(const RECT& part) const { return SurfacePicture(backend_->Presented(), part); }
  static tavo::test::RgbImage SurfacePicture(const Surface& screen, const RECT& part) {
    tavo::test::RgbImage img;
    img.width = part.right - part.left;
    img.height = part.bottom - part.top;
    // Sized once and walked by pointer: the goldens take whole screens, and
    // a push_back per channel was a good share of the drawing tests' time.
    img.pixels.resize(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height) * 3);
    std::uint8_t* out = img.pixels.data();
    for (int y = part.top; y < part.bottom; ++y) {
      const std::uint16_t* p = screen.pixels + y * (screen.pitchBytes / 2) + part.left;
      for (const std::uint16_t* end = p + img.width; p != end; ++p) {
        const int r = (*p >> 10) & 0x1F, g = (*p >> 5) & 0x1F, b = *p & 0x1F;
        *out++ = static_cast<std::uint8_t>(r << 3 | r >> 2);
        *out++ = static_cast<std::uint8_t>(g << 3 | g >> 2);
        *out++ = static_cast<std::uint8_t>(b << 3 | b >> 2);
      }
    }
    return img;
  }
  // The colour at a screen point, as the GDI layer reads it back.
  static COLORREF ScreenAt(int x, int y) {
    const Surface& screen = tavo::win::GetScreenSurface();
    std::uint16_t p = screen.pixels[y * (screen.pitchBytes / 2) + x];
    auto expand = [](int c) { return c << 3 | c >> 2; };
    return RGB(expand((p >> 10) & 0x1F), expand((p >> 5) & 0x1F), expand(p & 0x1F));
  }
  std::string root_;
  static constexpr std::array<const char*, 4> kHomeVariables{"TAVO_HOME", "TAVO_DATA", "XDG_CONFIG_HOME",
                                                             "XDG_DATA_HOME"};
  std::array<std::optional<std::string>, 4> saved_;
  tavo::backend::null::NullBackend* backend_ = nullptr;
};
