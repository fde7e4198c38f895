// Run-time classes, collections, the command line, documents and view panes.
#include <png.h>

#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/WinApp.h"
#include "platform/win/Paint.h"
#include "tests/platform/WinTestSupport.h"

namespace mfc_test {

class CBase : public CObject {
  DECLARE_DYNCREATE(CBase)
};
// The second argument links a class to its base. IsKindOf follows these links, from CDerived
// through CBase to CObject.
IMPLEMENT_DYNCREATE(CBase, CObject)

class CDerived : public CBase {
  DECLARE_DYNCREATE(CDerived)
 public:
  // Reading 7 back shows that creation by run-time class ran CDerived's own initialisation.
  int value = 7;
};
IMPLEMENT_DYNCREATE(CDerived, CBase)

class CAbstractish : public CObject {
  // DYNAMIC gives run-time type information without a way to create, so CreateObject returns null
  // for this class.
  DECLARE_DYNAMIC(CAbstractish)
};
IMPLEMENT_DYNAMIC(CAbstractish, CObject)

}  // namespace mfc_test

namespace {
using namespace mfc_test;

TEST(MfcRuntime, CreatesByClassAndTestsKinds) {
  // The caller owns the new object, hence the delete below.
  CObject* obj = RUNTIME_CLASS(CDerived)->CreateObject();
  ASSERT_NE(obj, nullptr);
  EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CBase)));
  EXPECT_TRUE(obj->IsKindOf(RUNTIME_CLASS(CObject)));
  EXPECT_FALSE(obj->IsKindOf(RUNTIME_CLASS(CAbstractish)));
  EXPECT_STREQ(obj->GetRuntimeClass()->m_lpszClassName, "CDerived");
  EXPECT_EQ(DYNAMIC_DOWNCAST(CDerived, obj)->value, 7);
  EXPECT_EQ(DYNAMIC_DOWNCAST(CAbstractish, obj), nullptr);
  delete obj;
  EXPECT_EQ(RUNTIME_CLASS(CAbstractish)->CreateObject(), nullptr);  // not creatable
  EXPECT_EQ(CRuntimeClass::FromName("CDerived"), RUNTIME_CLASS(CDerived));
  EXPECT_EQ(CRuntimeClass::FromName("CNoSuchClass"), nullptr);
}

TEST(MfcCollections, ListsArraysAndMapsKeepOrderAndRefuseBadIndexes) {
  CPtrList list;
  int a = 1, b = 2, c = 3;
  list.AddTail(&b);
  list.AddHead(&a);
  POSITION pc = list.AddTail(&c);
  // The list is now a, b, a, c. It holds bare pointers, so the same one may stand in it twice.
  list.InsertBefore(pc, &a);
  EXPECT_EQ(list.GetCount(), 4);
  std::vector<int> seen;
  // GetNext returns the element at p and moves p on; p becomes null after the last one, which ends
  // the loop.
  for (POSITION p = list.GetHeadPosition(); p;) seen.push_back(*static_cast<int*>(list.GetNext(p)));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 1, 3}));
  EXPECT_EQ(list.Find(&c), pc);
  // Find returns the first match, so the a at the head goes and b, a, c remain. Position pc still
  // names c, now at index 2.
  list.RemoveAt(list.Find(&a));
  EXPECT_EQ(list.GetHead(), &b);
  EXPECT_EQ(list.FindIndex(2), pc);
  EXPECT_EQ(list.FindIndex(3), nullptr);
  list.RemoveAll();
  EXPECT_THROW(list.GetHead(), std::out_of_range);

  CObArray arr;
  CBase x, y;
  arr.Add(&x);
  // Growing from one element to index 3 makes the size 4 and fills slots 1 and 2 with null.
  arr.SetAtGrow(3, &y);
  EXPECT_EQ(arr.GetSize(), 4);
  EXPECT_EQ(arr[1], nullptr);
  // Removes x and one null. What is left is a null at 0 and y at 1, so index 2 is out of range,
  // and so is removing 5 from index 1.
  arr.RemoveAt(0, 2);
  EXPECT_EQ(arr.GetAt(1), &y);
  EXPECT_THROW(arr.GetAt(2), std::out_of_range);
  EXPECT_THROW(arr.GetAt(-1), std::out_of_range);
  EXPECT_THROW(arr.RemoveAt(1, 5), std::out_of_range);

  CMap<CString, const char*, int, int> map;
  map["one"] = 1;
  map.SetAt("two", 2);
  // The key exists, so its value is replaced and the count stays at two.
  map["one"] = 11;
  int v = 0;
  EXPECT_TRUE(map.Lookup("one", v));
  EXPECT_EQ(v, 11);
  EXPECT_FALSE(map.Lookup("three", v));
  std::vector<std::string> keys;
  CString k;
  for (POSITION p = map.GetStartPosition(); p;) {
    map.GetNextAssoc(p, k, v);
    keys.push_back(k.str());
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(map.RemoveKey("one"));
  EXPECT_EQ(map.GetCount(), 1);
}

class CSwitches : public CCommandLineInfo {
 public:
  // Writes a call as one string: a leading slash for a switch, a trailing exclamation mark for the
  // last argument.
  void ParseParam(const char* param, BOOL flag, BOOL last) override {
    seen.push_back(std::string(flag ? "/" : "") + param + (last ? "!" : ""));
  }
  std::vector<std::string> seen;
};

TEST(MfcCommandLine, SwitchesArriveWithoutTheirPrefix) {
  CWinApp app("Tavo");
  char a0[] = "tavo", a1[] = "/mw", a2[] = "-M800", a3[] = "file.gd";
  // The program name in a0 is not reported. Both prefixes count as switches, so "-M800" arrives as
  // "M800" with the flag set and is recorded as "/M800".
  char* argv[] = {a0, a1, a2, a3, nullptr};
  app.m_argc = 4;
  app.m_argv = argv;
  CSwitches info;
  app.ParseCommandLine(info);
  EXPECT_EQ(info.seen, (std::vector<std::string>{"/mw", "/M800", "file.gd!"}));
}

// ---- documents and panes ----

std::vector<std::string> g_updates;

class CPaneDoc : public CDocument {
  DECLARE_DYNCREATE(CPaneDoc)
};
IMPLEMENT_DYNCREATE(CPaneDoc, CDocument)

class CPaneView : public CView {
  DECLARE_DYNCREATE(CPaneView)
 public:
  void OnUpdate(CView* sender, LPARAM hint, CObject*) override {
    // Pane ID, hint, then "s" if there was a sender. Pane 0xE900 is 59648, so hint 5 from another
    // view reads "59648:5s".
    g_updates.push_back(std::to_string(GetDlgCtrlID()) + ":" + std::to_string(hint) + (sender ? "s" : ""));
  }
};
IMPLEMENT_DYNCREATE(CPaneView, CView)

class CPaneFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CPaneFrame)
};
IMPLEMENT_DYNCREATE(CPaneFrame, CFrameWnd)

using MfcDocView = PlatformTest;

TEST_F(MfcDocView, TemplateBuildsDocumentFrameAndViewAndPanesSwitch) {
  g_updates.clear();
  CWinApp app("Tavo");
  // OnFileNew creates the document, frame and view from these three run-time classes, so each has
  // to be declared DYNCREATE.
  app.AddDocTemplate(
      new CSingleDocTemplate(128, RUNTIME_CLASS(CPaneDoc), RUNTIME_CLASS(CPaneFrame), RUNTIME_CLASS(CPaneView)));
  app.OnFileNew();
  auto* frame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
  ASSERT_NE(frame, nullptr);
  CView* first = frame->GetActiveView();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
  CDocument* doc = frame->GetActiveDocument();
  ASSERT_TRUE(doc && doc->IsKindOf(RUNTIME_CLASS(CPaneDoc)));
  EXPECT_EQ(first->GetDocument(), doc);
  // Drops the updates sent while the window was built, so that the lists below hold just the calls
  // made here.
  g_updates.clear();

  // A second view: it takes pane 0xE900 and the first steps aside to 0xE901.
  CCreateContext ctx;
  ctx.m_pNewViewClass = RUNTIME_CLASS(CPaneView);
  ctx.m_pCurrentDoc = doc;
  // The new view starts in pane 0xE901. The IDs are then exchanged, and RecalcLayout has to come
  // after that, because it stretches whichever view holds 0xE900 over the client area.
  auto* second = static_cast<CView*>(frame->CreateView(&ctx, AFX_IDW_PANE_FIRST + 1));
  ASSERT_NE(second, nullptr);
  first->ShowWindow(SW_HIDE);
  first->SetDlgCtrlID(AFX_IDW_PANE_FIRST + 1);
  second->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
  frame->SetActiveView(second);
  frame->RecalcLayout();
  EXPECT_EQ(frame->GetActiveView(), second);
  CRect client, pane;
  frame->GetClientRect(&client);
  second->GetWindowRect(&pane);
  EXPECT_EQ(pane.Width(), client.Width());
  doc->UpdateAllViews(first, 5);
  EXPECT_EQ(g_updates, (std::vector<std::string>{"59648:5s"}));  // every view but the sender
  g_updates.clear();
  doc->UpdateAllViews(nullptr, 6);
  // Without a sender no view is left out, not even the hidden one.
  EXPECT_EQ(g_updates.size(), 2u);

  // Closing the frame takes views and document with it, and ends the loop.
  frame->SendMessage(WM_CLOSE);
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  EXPECT_EQ(tavo::win::CountWindows(), 0);
  MSG m;
  // GetMessage returns false for the quit message.
  EXPECT_FALSE(GetMessage(&m, nullptr, 0, 0));
}

// A document and a popup of its frame that report their end, as the game's
// document and its kept information windows do.
bool g_docFreed = false;
bool g_popupFreed = false;

class CEndingDoc : public CDocument {
  DECLARE_DYNCREATE(CEndingDoc)
 public:
  ~CEndingDoc() override { g_docFreed = true; }
};
IMPLEMENT_DYNCREATE(CEndingDoc, CDocument)

class CSelfFreeingPopup : public CWnd {
 protected:
  // The last call a window gets, so the object may delete itself here. It must come from new, and
  // nobody else may delete it.
  void PostNcDestroy() override { delete this; }

 public:
  ~CSelfFreeingPopup() override { g_popupFreed = true; }
};

TEST_F(MfcDocView, LoopEndedFromOutsideTakesFrameDocumentAndOwnedWindowsWithIt) {
  g_docFreed = g_popupFreed = false;
  CWinApp app("Tavo");
  app.AddDocTemplate(
      new CSingleDocTemplate(128, RUNTIME_CLASS(CEndingDoc), RUNTIME_CLASS(CPaneFrame), RUNTIME_CLASS(CPaneView)));
  app.OnFileNew();
  ASSERT_NE(app.m_pMainWnd, nullptr);
  auto* popup = new CSelfFreeingPopup;
  // The main window is its owner, so it has to go when the frame goes.
  ASSERT_TRUE(
      popup->CreateEx(0, AfxFrameOrViewClass(), "", WS_POPUP | WS_VISIBLE, CRect(10, 10, 60, 60), app.m_pMainWnd, 0));
  // Queued before Run, so the loop finds it waiting. No WM_CLOSE is sent by the test; Run itself
  // must take the windows down, as the checks come while app still exists.
  backend_->Push(tavo::backend::InputEvent::Of(tavo::backend::InputEvent::Type::Terminate));
  app.Run();
  // Ended while the window layer still delivers every window's last message.
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  EXPECT_EQ(tavo::win::CountWindows(), 0);
  EXPECT_TRUE(g_popupFreed);
  EXPECT_TRUE(g_docFreed);
}

// ---- the loop and the screen ----

class CCountingApp : public CWinApp {
 public:
  int idle = 0;
  BOOL OnIdle(LONG count) override {
    ++idle;
    // The count starts at 0: calls 0 and 1 ask for more, call 2 does not.
    return count < 2;  // three idle calls, then wait for input
  }
};

TEST_F(MfcDocView, LoopWaitsForInputWhenIdleWorkIsDone) {
  CCountingApp app;
  int waits = 0;
  backend_->SetStuckHandler([&] {
    // Reached only when the loop would block with nothing to do.
    if (++waits == 1) {
      EXPECT_EQ(app.idle, 3);
      PostMessage(nullptr, WM_USER, 0, 0);  // a message restarts the idle work
    } else {
      // Ends the second wait; Run returns this 9 as its exit code. Three idle calls before each
      // wait make six.
      PostQuitMessage(9);
    }
    return true;
  });
  EXPECT_EQ(app.Run(), 9);
  EXPECT_EQ(waits, 2);
  EXPECT_EQ(app.idle, 6);
}

TEST_F(MfcDocView, ScreenshotShowsWhatWindowsPainted) {
  HWND dlg = CreateWindowEx(0, "#32770", "", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, nullptr, nullptr, nullptr,
                            nullptr);
  HWND button = CreateWindowEx(0, "Button", "OK", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, dlg,
                               reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(IDOK)), nullptr, nullptr);
  ASSERT_NE(button, nullptr);
  UpdateWindow(dlg);
  HDC dc = GetDC(dlg);
  RECT all{0, 0, 200, 100};
  // Fills the whole client area, the button's part too, yet the button's face is expected below: a
  // child's picture stays above its parent's.
  FillSolidRect(dc, &all, RGB(0, 0, 255));
  ReleaseDC(dlg, dc);
  std::string path = root_ + "/shot.png";
  ASSERT_TRUE(tavo::backend::null::NullBackend::SaveScreenshot(tavo::win::GetScreenSurface(), path));
  png_image image{};
  // libpng refuses the image unless the version is set before reading begins.
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
  // Set before the buffer is sized, because PNG_IMAGE_SIZE depends on the format: 800 * 600 * 3
  // bytes here.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  EXPECT_EQ(image.width, 800u);
  EXPECT_EQ(image.height, 600u);
  // Rows are packed without padding, 3 bytes a pixel, so (150, 150) starts at byte (150 * 800 +
  // 150) * 3 = 360,450.
  auto at = [&](int x, int y) {
    const png_byte* p = &rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(5, 5), (std::vector<int>{0, 0, 0}));          // the empty screen
  EXPECT_EQ(at(150, 150), (std::vector<int>{0, 0, 255}));    // the dialog, not under the button
  // The button lies at 10, 10 in a dialog at 100, 100, so it covers 110 to 160 across and 110 to
  // 130 down; this is its middle.
  EXPECT_EQ(at(135, 120), (std::vector<int>{198, 198, 198}));  // the button's face
}

}  // namespace
