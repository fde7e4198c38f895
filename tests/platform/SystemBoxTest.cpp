// The window system's own message box: drawn in the screen with the game's
// font, answered by its buttons and keys, modal over what is open.
#include <functional>

#include "tests/platform/WinTestSupport.h"

namespace {

class SystemBox : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    backend_->SetDrawsMessageBoxes(true);
  }
  // The box on top while it waits.
  static HWND TheBox() { return GetActiveWindow(); }
  static POINT CentreOf(HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
};

TEST_F(SystemBox, BeforeTheMainWindowTheScreenOpensInThePreparedModeWithTheCaption) {
  tavo::win::PrepareScreenMode(1024, 768, false);
  backend_->SetStuckHandler([&] {
    backend_->PressKey(VK_RETURN);
    backend_->SetStuckHandler(nullptr);
    return true;
  });
  EXPECT_EQ(MessageBox(nullptr, "沒有", "天樞", MB_OK), IDOK);
  EXPECT_EQ(backend_->Title(), "\xE5\xA4\xA9\xE6\xA8\x9E");
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
}

// A program with no screen of its own yet (no main window, no size set)
// that asked for it shows its box alone: the screen is the box's size and
// the box stands at its corner, as on a desktop; a size the program sets
// afterwards, or had prepared, takes the screen back.
TEST_F(SystemBox, BeforeAnyScreenIsSetALoneBoxIsTheWholeScreen) {
  tavo::win::FitScreenToLoneWindows();
  RECT box{}, screen{};
  backend_->SetStuckHandler([&] {
    GetWindowRect(TheBox(), &box);
    screen = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    backend_->PressKey(VK_RETURN);
    backend_->SetStuckHandler(nullptr);
    return true;
  });
  EXPECT_EQ(MessageBox(nullptr, "沒有", "天樞", MB_OK), IDOK);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, screen.right);
  EXPECT_EQ(box.bottom, screen.bottom);
  EXPECT_LT(screen.right, 800);

  tavo::win::SetScreenMode(1024, 768, false);
  backend_->SetStuckHandler([&] {
    GetWindowRect(TheBox(), &box);
    backend_->PressKey(VK_RETURN);
    backend_->SetStuckHandler(nullptr);
    return true;
  });
  EXPECT_EQ(MessageBox(nullptr, "沒有", "天樞", MB_OK), IDOK);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_GT(box.left, 0) << "centred in the program's own screen";
}

TEST_F(SystemBox, ButtonsAndKeysAnswer) {
  struct Case {
    UINT type;
    std::function<void(tavo::backend::null::NullBackend&)> answer;
    int expected;
  };
  const Case cases[] = {
      {MB_OK, [](auto& b) { b.PressKey(VK_RETURN); }, IDOK},
      {MB_OK, [](auto& b) { b.PressKey(VK_ESCAPE); }, IDOK},
      {MB_YESNO, [](auto& b) { b.PressKey(VK_RETURN); }, IDYES},
      {MB_YESNO,
       [](auto& b) {
         POINT p = CentreOf(GetDlgItem(TheBox(), IDNO));
         b.Click(p.x, p.y);
       },
       IDNO},
      {MB_OKCANCEL, [](auto& b) { b.PressKey(VK_ESCAPE); }, IDCANCEL},
      {MB_RETRYCANCEL,
       [](auto& b) {
         b.PressKey(VK_TAB);  // the focus moves to the second button
         b.PressKey(VK_RETURN);
       },
       IDCANCEL},
  };
  for (const Case& c : cases) {
    bool answered = false;
    backend_->SetStuckHandler([&] {
      if (answered) return false;
      answered = true;
      c.answer(*backend_);
      return true;
    });
    EXPECT_EQ(MessageBox(nullptr, "沒有", "tavo", c.type), c.expected) << c.type;
    EXPECT_EQ(tavo::win::CountWindows(), 0);
  }
  EXPECT_EQ(backend_->MessageBoxCount(), 0);  // never the backend's own box
}

TEST_F(SystemBox, ShowsChineseInTheGameFontOverTheOwner) {
  HWND owner =
      CreateWindowEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
  tavo::test::RgbImage picture;
  backend_->SetStuckHandler([&] {
    if (!picture.pixels.empty()) return false;
    HWND box = TheBox();
    EXPECT_NE(box, owner);
    EXPECT_FALSE(IsWindowEnabled(owner));
    RECT r;
    GetWindowRect(box, &r);
    // Centred on the screen.
    EXPECT_EQ(r.left + r.right, 800 - (800 - (r.right - r.left)) % 2);
    picture = ScreenPicture(r);
    backend_->PressKey(VK_RETURN);
    return true;
  });
  // 沒有ＣＤ，無法開始遊戲。
  EXPECT_EQ(
      MessageBox(owner,
                 "沒有ＣＤ，無法開始遊戲。",
                 "tavo", MB_OK),
      IDOK);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(tavo::test::CompareGolden("win_system_box", picture), "");
}

// The icon the type asks for stands left of the text: a red disc for an
// error, blue for a question or a notice, a yellow triangle for a warning.
TEST_F(SystemBox, DrawsTheIconItsTypeAsksFor) {
  const auto red = [](COLORREF c) { return GetRValue(c) > 160 && GetGValue(c) < 80 && GetBValue(c) < 80; };
  const auto blue = [](COLORREF c) { return GetBValue(c) > 160 && GetRValue(c) < 80; };
  const auto yellow = [](COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 160 && GetBValue(c) < 80; };
  const struct {
    UINT icon;
    POINT inside;  // a point of the icon, off its sign, in the box's client area
    std::function<bool(COLORREF)> colour;
  } cases[] = {
      {MB_ICONERROR, {22, 32}, red},
      {MB_ICONQUESTION, {22, 32}, blue},
      {MB_ICONWARNING, {24, 42}, yellow},
      {MB_ICONINFORMATION, {22, 32}, blue},
  };
  for (const auto& c : cases) {
    COLORREF seen = 0;
    bool answered = false;
    backend_->SetStuckHandler([&] {
      if (answered) return false;
      answered = true;
      POINT p = c.inside;
      ClientToScreen(TheBox(), &p);
      seen = ScreenAt(p.x, p.y);
      backend_->PressKey(VK_RETURN);
      return true;
    });
    EXPECT_EQ(MessageBox(nullptr, "無法刪除檔案。", "tavo", MB_OK | c.icon), IDOK);
    EXPECT_TRUE(c.colour(seen)) << c.icon << ": " << std::hex << seen;
  }
}

}  // namespace
