// The load and save dialogs over slot files written here: empty, bad magic,
// an added scenario, a used slot; which slots may be chosen, the overwrite
// question, the comment, and how the faces look.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "app/TavoDoc.h"
#include "resources/AppDialogTemplates.h"
#include "tests/support/EngineTwins.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/DIBButton.h"
#include "ui/GameMessageBox.h"
#include "ui/SlotDlg.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/SaveFile.h"

namespace {

tavo::test::TempFolder* g_saves = nullptr;

// Save slots live in the test's own folder; everything else in the kit.
std::string Resolve(const char* name, bool forWriting) {
  if (g_saves && std::strncmp(name, "D_Save", 6) == 0) return g_saves->Path(name);
  return uitest::Data().files->Resolve(name, forWriting);
}

struct Slot {
  const char* magic = "TAVOPVERSION10";
  int scenario = 1, gameYear = 190, gameMonth = 3;
  const char* name = "張三";
  const char* comment = "";
  BYTE missions = 0, valuesHidden = 0, eventsOff = 0, status = 1;
};

std::vector<BYTE> Header(const Slot& s) {
  std::vector<BYTE> b(kSaveHeaderSize, 0);
  std::memcpy(b.data(), s.magic, std::strlen(s.magic));
  BYTE* slot = b.data() + kMagicBlockSize;
  const int words[8] = {s.scenario, s.gameYear, 2026, 12, 13, 9, 5, 7};
  for (int i = 0; i < 8; ++i) {
    slot[2 * i] = static_cast<BYTE>(words[i] & 0xFF);
    slot[2 * i + 1] = static_cast<BYTE>(words[i] >> 8);
  }
  std::memcpy(slot + 16, s.name, std::min<std::size_t>(std::strlen(s.name), 9));
  std::memcpy(slot + 26, s.comment, std::min<std::size_t>(std::strlen(s.comment), 21));
  slot[47] = s.missions;
  slot[48] = s.valuesHidden;
  slot[49] = s.eventsOff;
  slot[50] = static_cast<BYTE>(s.gameMonth);
  slot[51] = s.status;
  return b;
}

class SlotDlgTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogTemplates(resources::kAppDialogTemplates, resources::kAppDialogTemplateCount);
    g_saves = &saves_;
    files_.emplace(&Resolve);
    game_ = new CTavoDoc;
    game_->m_bAutoDelete = FALSE;
    game_->OnNewDocument();
    host_.m_pDocument = game_;
    // Slot 1 is empty; 2 has a bad magic; 3 an added scenario (103: "EXS3")
    // with every mark set; 4 a plain used slot whose name and comment fill
    // their fields, the last character cut in half.
    Slot bad;
    bad.magic = "TAVOXVERSION10";
    Slot added;
    added.scenario = 103;
    added.missions = added.valuesHidden = added.eventsOff = 1;
    added.comment = "攻打之前";
    Slot used;
    used.name = "司馬仲空\xBE";  // and half of one more
    used.comment = "ABCDEFGHIJKLMNOPQRS\xA4";   // 19 bytes and half a character
    used.status = 200;                           // no such status: shows nothing
    ASSERT_TRUE(saves_.Put("D_Save02.gd", Header(bad)));
    ASSERT_TRUE(saves_.Put("D_Save03.gd", Header(added)));
    ASSERT_TRUE(saves_.Put("D_Save04.gd", Header(used)));
  }
  void TearDown() override {
    host_.m_pDocument = doc_;
    files_.reset();
    g_saves = nullptr;
    DialogTest::TearDown();
    delete game_;
  }
  static CSlotDlg* Active() { return dynamic_cast<CSlotDlg*>(CWnd::FromHandlePermanent(::GetActiveWindow())); }
  std::function<void()> ClickSlot(int n) {
    return [this, n] { ClickOn(::GetDlgItem(::GetActiveWindow(), CSlotDlg::kFirstSlotId + n)); };
  }
  std::function<void()> Capture(tavo::test::RgbImage& picture) {
    return [&picture] {
      CWnd* d = CWnd::FromHandlePermanent(::GetActiveWindow());
      d->Invalidate(TRUE);
      d->UpdateWindow();
      picture = ScreenPicture(WindowRectOf(d->m_hWnd));
    };
  }
  CGameRecord* Record() { return game_->GetGameData()->GetGameRecord(0); }

  tavo::test::TempFolder saves_{"tavo_slots"};
  std::optional<CGameFilesTwin> files_;
  CTavoDoc* game_ = nullptr;
};

TEST_F(SlotDlgTest, LoadOffersOnlyReadableSaves) {
  CLoadDlg dlg(nullptr);
  bool enabled[9] = {}, faces[9] = {};
  tavo::test::RgbImage picture;
  WhenIdle({[&] {
              for (int n = 0; n < 9; ++n) {
                enabled[n] = dlg.GetSlotButton(n).IsWindowEnabled();
                faces[n] = dlg.HasSlotFace(n);
              }
            },
            Capture(picture), ClickSlot(0), ClickSlot(1), ClickSlot(2)});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetSelectedSlot(), 2);
  const bool wantEnabled[9] = {false, false, true, true, false, false, false, false, false};
  const bool wantFaces[9] = {false, true, true, true, false, false, false, false, false};
  for (int n = 0; n < 9; ++n) {
    EXPECT_EQ(enabled[n], wantEnabled[n]) << n;
    EXPECT_EQ(faces[n], wantFaces[n]) << n;
  }
  EXPECT_EQ(tavo::test::CompareGolden("ui_load_dialog", picture), "");
}

TEST_F(SlotDlgTest, LoadCancelChoosesNothing) {
  CLoadDlg dlg(nullptr);
  WhenIdle({[this] { ClickOn(::GetDlgItem(::GetActiveWindow(), IDCANCEL)); }});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.GetSelectedSlot(), -1);
  CLoadDlg escaped(nullptr);
  WhenIdle({[&] { escaped.OnOK(); },  // the OK operation chooses nothing
            [this] { backend_->PressKey(VK_ESCAPE); }});
  EXPECT_EQ(escaped.DoModal(), IDCANCEL);
  EXPECT_EQ(escaped.GetSelectedSlot(), -1);
}

// The cancel caption is too long for one line of its button at either
// screen size: it takes two, broken between its words, 取消 over 儲存數據,
// never inside 儲存 (取消儲 / 存數據).
TEST_F(SlotDlgTest, TheCancelCaptionBreaksBetweenItsWords) {
  for (int width : {800, 1024}) {
    for (bool save : {false, true}) {
      SCOPED_TRACE(std::to_string(width) + (save ? " save" : " load"));
      tavo::win::SetScreenMode(width, width == 800 ? 600 : 768, false);
      std::unique_ptr<CSlotDlg> dlg;
      if (save)
        dlg = std::make_unique<CSaveDlg>(nullptr);
      else
        dlg = std::make_unique<CLoadDlg>(nullptr);
      CSize lines, word, one;
      WhenIdle({[&] {
        auto* cancel = dynamic_cast<CDIBButton*>(CWnd::FromHandlePermanent(::GetDlgItem(dlg->m_hWnd, IDCANCEL)));
        ASSERT_NE(cancel, nullptr);
        CString caption;
        cancel->GetWindowText(caption);
        CRect face;
        cancel->GetClientRect(&face);
        CClientDC dc(cancel);
        const CDIBButton::CaptionFit fit = cancel->FitCaption(&dc, caption, face.Size());
        lines = fit.size;
        // The caption's words in the face the button draws them in.
        LOGFONT lf{};
        CFont::FromHandle(cancel->GetFont())->GetLogFont(&lf);
        if (fit.height) lf.lfHeight = -fit.height;
        CFont font;
        font.CreateFontIndirect(&lf);
        CFont* old = dc.SelectObject(&font);
        word = dc.GetTextExtent("儲存數據");
        one = dc.GetTextExtent("取");
        dc.SelectObject(old);
        dlg->EndDialog(IDCANCEL);
      }});
      dlg->DoModal();
      EXPECT_EQ(lines.cx, word.cx) << "the longer word stands whole on its line";
      EXPECT_EQ(lines.cy, 2 * one.cy) << "two lines";
    }
  }
  tavo::win::SetScreenMode(800, 600, false);
}

TEST_F(SlotDlgTest, SaveAsksBeforeOverwritingAReadableSave) {
  Record()->SetComment("一二  ");  // 一二 and blanks
  CSaveDlg dlg(nullptr);
  CString shown;
  bool stillOpen = false, cancelEnabled = false;
  tavo::test::RgbImage picture;
  WhenIdle({[&] { dlg.GetEdit().GetWindowText(shown); }, Capture(picture),
            ClickSlot(2),  // a readable save: the question opens
            [this] { ClickOn(::GetDlgItem(::GetActiveWindow(), 1020)); },  // its Cancel
            [&] {
              stillOpen = Active() == &dlg;
              cancelEnabled = ::IsWindowEnabled(::GetDlgItem(dlg.m_hWnd, IDCANCEL)) != FALSE;
            },
            ClickSlot(1)});  // bad magic: overwritten without a question
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(shown, "一二");  // the record's comment without its blanks
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(cancelEnabled);
  EXPECT_EQ(dlg.GetSelectedSlot(), 1);
  EXPECT_EQ(tavo::test::CompareGolden("ui_save_dialog", picture), "");
}

TEST_F(SlotDlgTest, SaveStoresTheCommentInWholeCharacters) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"一二三", "一二三"},
      // 22 bytes of characters: the eleventh does not fit.
      {"一二三四五六七八九十一",
       "一二三四五六七八九十"},
      // One byte in front: the tenth character would end at byte 21.
      {"A一二三四五六七八九十",
       "A一二三四五六七八九"},
      {"", ""},
  };
  for (const auto& c : cases) {
    CSaveDlg dlg(nullptr);
    WhenIdle({[&] { dlg.GetEdit().SetWindowText(c.typed); }, ClickSlot(0)});  // empty: no question
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetSelectedSlot(), 0);
    CString stored;
    Record()->GetComment(stored);
    EXPECT_EQ(stored, c.stored) << c.typed;
  }
}

TEST_F(SlotDlgTest, SlotPictureNeedsASlotAndItsButton) {
  CGameFile file;
  ASSERT_TRUE(file.Open(g_saves->Path("D_Save04.gd").c_str(), CGameFile::modeRead));
  const struct {
    int slot, image;
    BOOL drawn;
  } cases[] = {{3, 7740, TRUE}, {3, 7741, TRUE}, {-1, 7740, FALSE}, {9, 7740, FALSE}, {3, 99999, FALSE}};
  for (const auto& c : cases) {
    auto* face = new CSaveInfoDIB;
    face->AddRef();
    EXPECT_EQ(face->DrawFromFile(file, c.slot, c.image), c.drawn) << c.slot << " " << c.image;
    if (c.drawn) {
      EXPECT_EQ(face->GetPhaseCount(), 4);
      EXPECT_EQ(face->GetWidth(), CSaveInfoDIB::kPhaseWidth);
      EXPECT_EQ(face->GetHeight(), 124);
    }
    face->Release();
  }
  // An empty slot has no file to draw from.
  CSaveInfoDIB empty;
  EXPECT_FALSE(empty.LoadSlot(0, 7740));
}

TEST(CutBig5, KeepsWholeCharacters) {
  const struct {
    const char* text;
    int bytes;
    const char* kept;
  } cases[] = {
      {"ABCDEFGHIJ", 9, "ABCDEFGHI"},
      {"AB一", 3, "AB"},
      {"AB一", 4, "AB一"},
      {"一二\xA4", 5, "一二"},  // a lead byte without its trail
      {"\xA4", 9, ""},
      {"", 9, ""},
      {"ABC", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CutBig5(c.text, c.bytes), c.kept) << c.text << " " << c.bytes;
  EXPECT_EQ(CutBig5(nullptr, 9), "");
}

// The load and save lists stand laid out at both screen sizes, a slot's name
// and comment at their longest among them (slot 4).
TEST_F(SlotDlgTest, BothListsStandLaidOutAtBothSizes) {
  OpenAtBothSizes([] { return std::make_unique<CLoadDlg>(nullptr); });
  OpenAtBothSizes([] { return std::make_unique<CSaveDlg>(nullptr); });
}

}  // namespace
