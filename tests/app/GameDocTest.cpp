// The document keeps backgrounds, lists and windows by view key and passes
// commands and palette messages to the windows of a key or to all of them.
#include <gtest/gtest.h>

#include <new>

#include "app/Task.h"
#include "app/VOCtrl.h"
#include "tests/app/VOTestSupport.h"

namespace {

// Drives a document supplied by the fixture, along with windows made under a view key. Images are
// watched through their reference counts, windows through recorded copies or the counters of a
// small subclass, and a failure through the platform backend's message box. Within a test the
// steps build on each other, so counts and keys left by one step are where the next begins.
class GameDocTest : public VOWindowFixture {};

class CCountingWindow : public CVOWindow {
 public:
  // A command with all-zero arguments arrives here when the document dispatches it. The answer
  // field lets a test choose what one window returns.
  int ResetVOs() override {
    ++resets;
    return answer;
  }
  void OnPaletteChanged(CWnd* changer) override {
    ++paletteMessages;
    CVOWindow::OnPaletteChanged(changer);
  }
  int resets = 0;
  int answer = 0;
  int paletteMessages = 0;
};

TEST_F(GameDocTest, SetBackgroundStoresReleasesAndRebuilds) {
  CDIB* a = votest::Solid(40, 30, 0);
  a->AddRef();                               // ours, to watch it
  EXPECT_EQ(doc_->SetBackground(a, 42), 1);  // no window: stored only
  EXPECT_EQ(doc_->GetBackground(42), a);

  CVOWindow* w = MakeWindow(40, 30, 0, 42);
  w->RecordCopies();
  EXPECT_EQ(doc_->SetBackground(a, 42), TRUE);  // the same image: kept, window rebuilt
  EXPECT_EQ(a->GetRefCount(), 2);
  EXPECT_EQ(w->GetCopiedRects().size(), 1u);
  // An equal picture in a different object counts as a new image, so the old one loses the
  // document's reference and goes from 2 to 1.
  doc_->SetBackground(votest::Solid(40, 30, 0), 42);
  EXPECT_EQ(a->GetRefCount(), 1);

  // The setter takes over the caller's reference, so one is added beforehand: 1 to 2 here, back to
  // 1 on removal, and the same again before DeleteContents. A removal that kept its reference
  // would leave 2 at the end.
  a->AddRef();
  doc_->SetOverviewImage(a, 42);
  EXPECT_TRUE(doc_->IsModified());
  doc_->RemoveOverviewImage(42);
  EXPECT_EQ(doc_->GetOverviewImage(42), nullptr);
  a->AddRef();
  doc_->SetOverviewImage(a, 42);
  doc_->DeleteContents();  // releases backgrounds and overview images
  EXPECT_EQ(a->GetRefCount(), 1);
  EXPECT_EQ(doc_->GetBackground(42), nullptr);
  a->Release();
}

TEST_F(GameDocTest, ListsSurviveDeleteContentsEmpty) {
  CVisualObjectList* list = doc_->GetOrCreateVOList(9);
  EXPECT_EQ(doc_->GetOrCreateVOList(9), list);
  EXPECT_EQ(list->GetKey(), 9);
  EXPECT_EQ(list->GetOwner(), nullptr);
  list->Add(new CVisualObject);
  doc_->DeleteContents();
  EXPECT_EQ(doc_->GetVOList(9), list);
  EXPECT_TRUE(list->IsEmpty());
  EXPECT_EQ(doc_->RemoveVOList(9), 1);
  EXPECT_EQ(doc_->RemoveVOList(9), 0);
}

// Memory that runs out while a list is made leaves the key without one and
// tells the player so; the half-made list is not kept (ASan finds a leak).
TEST_F(GameDocTest, AListThatCannotBeMadeIsReported) {
  class CStarvedDoc : public CGameDoc {
   public:
    // Called while GetOrCreateVOList is making the list, so the throw lands midway through its
    // creation.
    CVONotify* GetVOListOwner() override { throw std::bad_alloc(); }
  } doc;
  // The document lives on the stack, so MFC must not delete it by itself.
  doc.m_bAutoDelete = FALSE;
  EXPECT_EQ(doc.GetOrCreateVOList(9), nullptr);
  EXPECT_EQ(doc.GetVOList(9), nullptr);
  EXPECT_EQ(backend_->MessageBoxCount(), 1);
  EXPECT_EQ(backend_->LastMessageBoxText(), "記憶體不足。");
}

TEST_F(GameDocTest, RegistersWindowsAndReleasesTheirStoresOnDestruction) {
  CVOWindow* first = MakeWindow(20, 20, 0, 3);
  auto* second = new CVOWindow;
  windows_.push_back(second);
  EXPECT_EQ(doc_->RegisterWindow(second, 3), first);
  EXPECT_EQ(first->GetGameDocument(), doc_);  // the replaced window keeps its link
  EXPECT_EQ(doc_->GetWindow(3), second);
  CWnd plain;
  EXPECT_EQ(doc_->RegisterWindow(&plain, 4), nullptr);
  EXPECT_EQ(doc_->GetWindow(4), nullptr);
  EXPECT_EQ(doc_->UnregisterWindow(3), 1);
  EXPECT_EQ(second->GetGameDocument(), nullptr);
  EXPECT_EQ(doc_->UnregisterWindow(3), 0);

  // Puts the first window back under key 3, so that destroying it is what clears that key's
  // stores.
  doc_->RegisterWindow(first, 3);
  doc_->GetVOList(3)->Add(new CVisualObject);
  doc_->SetBackground(votest::Solid(20, 20, 0), 3);
  first->DestroyWindow();  // the key's stores go with the window
  EXPECT_EQ(doc_->GetWindow(3), nullptr);
  EXPECT_EQ(doc_->GetBackground(3), nullptr);
  EXPECT_EQ(doc_->GetVOList(3), nullptr);
}

TEST_F(GameDocTest, DispatchReachesOneKeyOrEveryWindow) {
  auto* view = MakeWindow<CCountingWindow>(20, 20, 0, 1);
  // MakeWindow has registered the window under key 1. Taken out, it is left to be reached through
  // the view list, yet it keeps its view key, by which FindViewByKey finds it.
  doc_->UnregisterWindow(1);
  doc_->AddView(view);  // a view of the document, not a registered window
  auto* a = MakeWindow<CCountingWindow>(20, 20, 0, 2);
  auto* b = MakeWindow<CCountingWindow>(20, 20, 0, 3);
  // Only b answers 1, so a result of 1 from the dispatch to all windows shows that the zeros of
  // the others do not hide it.
  b->answer = 1;
  EXPECT_EQ(doc_->FindViewByKey(1), view);
  EXPECT_EQ(doc_->GetMainView(), nullptr);
  view->SetViewKey(CGameDoc::kMainViewKey);
  EXPECT_EQ(doc_->GetMainView(), view);
  struct CIdle : CTask {
    using CTask::CTask;
    void Run() override {}
  } task(doc_);
  EXPECT_EQ(task.GetView(), view);  // tasks find the document's main view
  view->SetViewKey(1);
  EXPECT_EQ(doc_->DispatchVOCommand(0, 0, 0, 0, 2), 0);
  EXPECT_EQ(a->resets, 1);
  EXPECT_EQ(b->resets, 0);
  EXPECT_EQ(doc_->DispatchVOCommand(0, 0, 0, 0, CGameDoc::kAllWindows), 1);
  EXPECT_EQ(view->resets, 1);
  EXPECT_EQ(a->resets, 2);
  EXPECT_EQ(b->resets, 1);
  EXPECT_EQ(doc_->DispatchVOCommand(0, 0, 0, 0, 99), 0);
  doc_->RemoveView(view);
}

TEST_F(GameDocTest, PaletteChangesOfItsOwnWindowsAreNotBroadcast) {
  auto* a = MakeWindow<CCountingWindow>(20, 20, 0, 2);
  auto* b = MakeWindow<CCountingWindow>(20, 20, 0, 3);
  // WM_PALETTECHANGED carries in wParam the handle of the window that changed the palette. This
  // one is the document's own, so the message goes no further.
  const WPARAM own = reinterpret_cast<WPARAM>(a->m_hWnd);
  EXPECT_EQ(doc_->BroadcastPaletteMessage(WM_PALETTECHANGED, own, 0, CGameDoc::kAllWindows), 0);
  EXPECT_EQ(a->paletteMessages + b->paletteMessages, 0);
  // Needs a real handle but is never registered, so the document takes it for a foreign window.
  CWnd outsider;
  outsider.CreateEx(0, nullptr, "", WS_POPUP, CRect(0, 0, 5, 5), nullptr, 0);
  doc_->BroadcastPaletteMessage(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(outsider.m_hWnd), 0, CGameDoc::kAllWindows);
  EXPECT_EQ(a->paletteMessages, 1);
  EXPECT_EQ(b->paletteMessages, 1);
  doc_->BroadcastPaletteMessage(WM_PALETTECHANGED, reinterpret_cast<WPARAM>(outsider.m_hWnd), 0, 3);
  EXPECT_EQ(a->paletteMessages, 1);
  EXPECT_EQ(b->paletteMessages, 2);
  EXPECT_EQ(doc_->BroadcastPaletteMessage(WM_QUERYNEWPALETTE, 0, 0, CGameDoc::kAllWindows), 0);
}

TEST_F(GameDocTest, LoadsBackgroundFilesPlainOrBuffered) {
  CDIB* picture = votest::Solid(1200, 900, RGB(0, 0, 0));
  for (int y = 0; y < 900; ++y)
    for (int x = 0; x < 1200; ++x) {
      BYTE* p = picture->GetPixelAddress(x, y);
      // Tiles of 40 by 30 pixels, each with its own 16-bit value: the column in the low five bits,
      // the row above. Both run from 0 to 29 and so fit; pixel (85, 65) gives 2 | (2 << 5) = 66.
      // The bytes are stored low first.
      const WORD v = static_cast<WORD>((x / 40) | ((y / 30) << 5));
      p[0] = v & 0xFF, p[1] = v >> 8;
    }
  const std::string path = root_ + "/map.bmp";
  ASSERT_TRUE(picture->SaveFile(path.c_str()));
  EXPECT_EQ(doc_->LoadBackgroundFile((root_ + "/missing.bmp").c_str(), false, 1), nullptr);
  EXPECT_EQ(doc_->GetBackground(1), nullptr);
  CDIB* plain = doc_->LoadBackgroundFile(path.c_str(), false, 1);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(doc_->GetBackground(1), plain);
  EXPECT_EQ(plain->GetRefCount(), 1);  // held by the document alone

  EXPECT_NE(dynamic_cast<CBufferedDIB*>(doc_->LoadBackgroundFile(path.c_str(), true, 2)), nullptr);
  picture->Release();
}

}  // namespace
