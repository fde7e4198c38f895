// The settings dialog: what it shows from the profile, what OK stores and
// Cancel restores, with and without a game; the version dialog; the
// document's command that opens the settings.
#include <gtest/gtest.h>

#include <optional>

#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "engine/SoundManager.h"
#include "resources/AppDialogTemplates.h"
#include "tests/support/TestServices.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/AppServices.h"
#include "ui/SettingsDlg.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"

namespace {

// Each test writes a message speed and a word of flag bits to the profile, queues steps with
// WhenIdle, then calls DoModal, which blocks until one of those steps closes the dialog. The steps
// therefore have to be queued first, and they look the dialog up only when they run. Afterwards
// the test reads back the profile, the music and sound switches, or a picture taken while the
// window stood. The fixture puts a game document of its own in the host for the length of a test.
class SettingsDlgTest : public DialogTest {
 protected:
  // The base comes first because it sets up the host and its plain document. A failed ASSERT here
  // skips the test body, so no test runs without a valid game record or a sound manager.
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogTemplates(resources::kAppDialogTemplates, resources::kAppDialogTemplateCount);
    game_ = new CTavoDoc;
    // The document must not delete itself when it is closed, since TearDown deletes it.
    game_->m_bAutoDelete = FALSE;
    game_->OnNewDocument();
    ASSERT_TRUE(IsValidGameRecord(game_->GetGameData()->GetGameRecord(0)));
    host_.m_pDocument = game_;
    InitSound(nullptr);  // no music disc here: the manager stands without devices
    ASSERT_NE(GetSoundManager(), nullptr);
  }
  // The host gets its plain document back before the base tears down, and the game document goes
  // last, so the host never points at a deleted one.
  void TearDown() override {
    TermSound();
    host_.m_pDocument = doc_;
    DialogTest::TearDown();
    delete game_;
  }
  static void Store(int speed, int flags) {
    WorldServices().texts->WriteProfileInt("MessageSpeed", speed);
    WorldServices().texts->WriteProfileInt("ConfigFlag", flags);
  }
  // The default of -1 is no valid speed, so a value that was never written shows up as a failure.
  // Flags() does the same.
  static int Speed() { return WorldServices().texts->ReadProfileInt("MessageSpeed", -1); }
  static int Flags() { return WorldServices().texts->ReadProfileInt("ConfigFlag", -1); }
  // Null when the active window is not a settings dialog, the version dialog for instance.
  static CSettingsDlg* Active() {
    return dynamic_cast<CSettingsDlg*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
  }
  // Returns a step and clicks nothing yet: the button is looked up when the step runs, as the
  // dialog has no window while the test queues it.
  std::function<void()> Click(int id) {
    return [this, id] { ClickOn(::GetDlgItem(Active()->m_hWnd, id)); };
  }

  // Owned by the fixture: made in SetUp, deleted in TearDown.
  CTavoDoc* game_ = nullptr;
};

TEST_F(SettingsDlgTest, OpensOnTheStoredSettingsAndOkStoresTheSelection) {
  const struct {
    int speed, flags;
    int speedButton, storedSpeed;
  } cases[] = {
      {5, 3 | 512, CSettingsDlg::kSpeedNormal, 7},     // 1-14 show as the middle speed, stored as 7
      {0, 3 | 256, CSettingsDlg::kSpeedFast, 0},       //
      {15, 3 | 1024, CSettingsDlg::kSpeedClick, 15},   //
      {14, 3 | 512 | 256, CSettingsDlg::kSpeedNormal, 7},
  };
  for (const auto& c : cases) {
    Store(c.speed, c.flags);
    CSettingsDlg dlg(nullptr);
    bool shown = false;
    WhenIdle({[&] {
                // Bits 512 and 256 choose list over map for their pairs, and 1024 means animation
                // off. With 3 | 1024 both pairs stand on map and the animation on off; bits 1 and
                // 2 are set in every row, so music and sound are on.
                shown = dlg.IsSelected(c.speedButton) &&
                        dlg.IsSelected((c.flags & 512) ? CSettingsDlg::kKunshuList : CSettingsDlg::kKunshuMap) &&
                        dlg.IsSelected((c.flags & 256) ? CSettingsDlg::kToshiList : CSettingsDlg::kToshiMap) &&
                        dlg.IsSelected((c.flags & 1024) ? CSettingsDlg::kAnimationOff : CSettingsDlg::kAnimationOn) &&
                        dlg.IsSelected(CSettingsDlg::kMusicOn) && dlg.IsSelected(CSettingsDlg::kSoundOn);
              },
              Click(IDOK)});
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(shown) << c.speed << " " << c.flags;
    EXPECT_EQ(Speed(), c.storedSpeed) << c.speed;
    // The hidden battle-animation pair keeps bit 1024 as it was.
    EXPECT_EQ(Flags(), c.flags) << c.speed;
  }
}

TEST_F(SettingsDlgTest, ChoicesAreStoredOnOk) {
  Store(7, 3);
  CSettingsDlg dlg(nullptr);
  WhenIdle({Click(CSettingsDlg::kKunshuList), Click(CSettingsDlg::kToshiList), Click(CSettingsDlg::kSpeedClick),
            Click(CSettingsDlg::kMusicOff), Click(CSettingsDlg::kSoundOff), Click(IDOK)});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(Speed(), 15);
  // The 3 loses bit 1 with the music and bit 2 with the sound, then gains 512 and 256 from the two
  // lists, which makes 768.
  EXPECT_EQ(Flags(), 512 | 256);
  EXPECT_FALSE(IsBGMEnabled());
  EXPECT_FALSE(IsSEEnabled());
}

TEST_F(SettingsDlgTest, CancelPutsTheSoundBackAndStoresNothing) {
  Store(7, 3);
  CSettingsDlg dlg(nullptr);
  bool previewOff = false;
  // The switches are read before Cancel, while the clicks are still in force. The speed click is
  // there to show that a changed choice is dropped too: 7 must remain, not 0.
  WhenIdle({Click(CSettingsDlg::kMusicOff), Click(CSettingsDlg::kSoundOff), Click(CSettingsDlg::kSpeedFast),
            [&] { previewOff = !IsBGMEnabled() && !IsSEEnabled(); }, Click(IDCANCEL)});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(previewOff);  // heard at once
  EXPECT_TRUE(IsBGMEnabled());
  EXPECT_TRUE(IsSEEnabled());
  EXPECT_EQ(Speed(), 7);
  EXPECT_EQ(Flags(), 3);
}

TEST_F(SettingsDlgTest, WithoutAGameOkStillWritesTheProfile) {
  host_.m_pDocument = doc_;  // a document without game data
  Store(7, 3);
  CSettingsDlg dlg(nullptr);
  WhenIdle({Click(CSettingsDlg::kSpeedFast), Click(CSettingsDlg::kMusicOff), Click(IDOK)});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(Speed(), 0);
  // Only the music bit goes: 3 without 1 leaves 2, the sound bit.
  EXPECT_EQ(Flags(), 2);
}

TEST_F(SettingsDlgTest, HelpTextsOfTheButtons) {
  // The dialog is never opened; the help texts are found without a window.
  CSettingsDlg dlg(nullptr);
  CString text;
  EXPECT_TRUE(dlg.GetControlHelpText(CSettingsDlg::kMusicOff, text));
  EXPECT_FALSE(text.IsEmpty());
  EXPECT_TRUE(dlg.GetControlHelpText(CSettingsDlg::kAnimationOff, text));
  EXPECT_FALSE(dlg.GetControlHelpText(4870, text));  // a caption has none
}

TEST_F(SettingsDlgTest, SampleEffectIsMostlyTheFirst) {
  int counts[3] = {};
  for (std::uint32_t seed = 1; seed < 2000; ++seed) {
    const int e = CSettingsDlg::PickSampleEffect(seed);
    ASSERT_TRUE(e == 0 || e == 52 || e == 66) << e;
    // Slots 0, 1 and 2 count the effects 0, 52 and 66. The ASSERT above keeps any other value from
    // being counted as 66.
    ++counts[e == 0 ? 0 : e == 52 ? 1 : 2];
  }
  // Seeds 1 to 1999 give 1999 picks, so at most eight of them may be 52 or 66.
  EXPECT_GT(counts[0], 1990);
}

TEST_F(SettingsDlgTest, DocumentCommandOpensTheSettings) {
  // Held in an optional so that the windows can be taken away again halfway through the test.
  std::optional<CUseTwin<CAppWindows>> useWindows(std::in_place, AppServices().windows, GameAppWindows());
  UINT opened = 0;
  WhenIdle({[&] {
              // If some other window is active, opened stays 0 and the comparison below fails.
              if (CSettingsDlg* d = Active()) opened = d->GetIDD();
            },
            Click(IDCANCEL)});
  EXPECT_TRUE(game_->OnCmdMsg(33203, 0));
  EXPECT_EQ(opened, CSettingsDlg::kIDD);
  useWindows.reset();
  // No steps are queued for this second call, so nothing would close a dialog if one opened.
  EXPECT_TRUE(game_->OnCmdMsg(33203, 0));  // no dialog to open: nothing happens
}

TEST_F(SettingsDlgTest, VersionDialogGolden) {
  tavo::test::RgbImage picture;
  CString version, notice;
  CVersionDlg dlg(nullptr);
  // The empty step lets one idle turn pass before the picture is taken.
  WhenIdle({[] {},
            [&] {
              CWnd* d = CWnd::FromHandlePermanent(::GetActiveWindow());
              // Invalidate and UpdateWindow repaint the whole window at once, so the picture does
              // not depend on paint messages still waiting.
              d->Invalidate(TRUE);
              d->UpdateWindow();
              d->GetDlgItem(CVersionDlg::kVersion)->GetWindowText(version);
              d->GetDlgItem(CVersionDlg::kNotice)->GetWindowText(notice);
              picture = ScreenPicture(WindowRectOf(d->m_hWnd));
            },
            [this] { ClickOn(::GetDlgItem(::GetActiveWindow(), IDOK)); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(version, "Version  1.0");
  EXPECT_FALSE(notice.IsEmpty());
  EXPECT_EQ(tavo::test::CompareGolden("ui_version_dialog", picture), "");
}

// Every button shows its word: the choices carry theirs in their pictures,
// OK and Cancel write theirs over the shared faces.
TEST_F(SettingsDlgTest, SettingsDialogGolden) {
  // Fixed settings, so that the same buttons are drawn as selected on every run.
  Store(7, 3);
  tavo::test::RgbImage picture;
  CString ok, cancel;
  CSettingsDlg dlg(nullptr);
  WhenIdle({[] {},
            [&] {
              CWnd* d = Active();
              d->Invalidate(TRUE);
              d->UpdateWindow();
              // The captions are read while the window stands; after DoModal returns there are no
              // buttons to ask.
              d->GetDlgItem(IDOK)->GetWindowText(ok);
              d->GetDlgItem(IDCANCEL)->GetWindowText(cancel);
              picture = ScreenPicture(WindowRectOf(d->m_hWnd));
            },
            Click(IDCANCEL)});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(ok, "確定");
  EXPECT_EQ(cancel, "取消");
  EXPECT_EQ(tavo::test::CompareGolden("ui_settings_dialog", picture), "");
}

// The settings and the version dialog stand laid out at both screen sizes
// (the layout audit looks them over as they open and close).
TEST_F(SettingsDlgTest, BothDialogsStandLaidOutAtBothSizes) {
  OpenAtBothSizes([] { return std::make_unique<CSettingsDlg>(nullptr); });
  OpenAtBothSizes([] { return std::make_unique<CVersionDlg>(nullptr); });
}

}  // namespace
