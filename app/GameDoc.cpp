/*
 * Keeps the backgrounds, overview images, visual-object lists and registered windows of a game
 * document, each in a map under an integer key. The same key links a view or window with its
 * stores, so a new background reaches whoever shows it, and a command or palette message can go to
 * one window or to all of them. The document holds a reference to each image and owns the lists,
 * but it does not own the registered windows.
 */
#include "app/GameDoc.h"

#include <memory>
#include <new>
#include <vector>

#include "app/VOWindow.h"
#include "engine/DIB.h"
#include "engine/VisualObject.h"
#include "platform/mfc/WinApp.h"

IMPLEMENT_DYNCREATE(CGameDoc, CDocument)

namespace {

// 記憶體不足。
constexpr const char* kNoMemory = "記憶體不足。";

template <class V>
V Find(const CMap<DWORD, DWORD, V, V>& map, int key) {
  // A missing key and a stored null give the same answer, so callers cannot tell them apart.
  V value = nullptr;
  return map.Lookup(static_cast<DWORD>(key), value) ? value : nullptr;
}

template <class V, class Fn>
void ForEach(const CMap<DWORD, DWORD, V, V>& map, Fn fn) {
  // Visits the entries until fn returns true. The position moves on before fn is called, but fn
  // must still not change the map during the walk.
  for (POSITION pos = map.GetStartPosition(); pos;) {
    DWORD key = 0;
    V value = nullptr;
    map.GetNextAssoc(pos, key, value);
    if (fn(static_cast<int>(key), value)) return;
  }
}

// Releases the image stored under key and forgets it.
void DropImage(CMap<DWORD, DWORD, CDIB*, CDIB*>& map, int key) {
  // The reference is given up before the key is removed, since the map holds the only pointer by
  // which it can be found.
  if (CDIB* image = Find(map, key)) image->Release();
  map.RemoveKey(static_cast<DWORD>(key));
}

void DropAllImages(CMap<DWORD, DWORD, CDIB*, CDIB*>& map) {
  ForEach(map, [](int, CDIB* image) {
    if (image) image->Release();
    return false;
  });
  map.RemoveAll();
}

}  // namespace

CGameDoc::~CGameDoc() {
  // The lists are deleted while the map still points to them, which is why nothing may look them
  // up until RemoveAll has run.
  ForEach(m_lists, [this](int key, CVisualObjectList* list) {
    ClearVOList(key, list);
    delete list;
    return false;
  });
  m_lists.RemoveAll();
  DropAllImages(m_backgrounds);
  DropAllImages(m_overviews);
  // Registered windows outlive us only as windows; they forget us.
  ForEach(m_windows, [this](int, CVOWindow* window) {
    // A window that has since been given to another document keeps that link.
    if (window && window->GetGameDocument() == this) window->SetDocument(nullptr);
    return false;
  });
  m_windows.RemoveAll();
}

// A visual-object window has a key of its own, and another view goes by its control id. A null
// view, or one without a window yet, gives 0.
int CGameDoc::GetViewKey(CView* view) {
  if (auto* vo = DYNAMIC_DOWNCAST(CVOWindow, view)) return vo->GetViewKey();
  return view && view->m_hWnd ? view->GetDlgCtrlID() : 0;
}

CView* CGameDoc::FindViewByKey(int key) const {
  for (POSITION pos = GetFirstViewPosition(); pos;) {
    CView* view = GetNextView(pos);
    if (GetViewKey(view) == key) return view;
  }
  return nullptr;
}

// The game views are the visual-object windows among the document's views.
template <class Fn>
void CGameDoc::ForEachGameView(Fn fn) const {
  for (POSITION pos = GetFirstViewPosition(); pos;) {
    if (auto* view = DYNAMIC_DOWNCAST(CVOWindow, GetNextView(pos)))
      if (fn(view)) return;
  }
}

// ---------------------------------------------------------------- windows

CVOWindow* CGameDoc::GetWindow(int key) { return Find(m_windows, key); }

// Returns the window that held the key before. Null means either that the key was free or that the
// window is not a visual-object window, in which case nothing is registered.
CVOWindow* CGameDoc::RegisterWindow(CWnd* window, int key) {
  auto* vo = DYNAMIC_DOWNCAST(CVOWindow, window);
  if (!vo) return nullptr;
  vo->SetDocument(this);
  CVOWindow* previous = Find(m_windows, key);
  m_windows.SetAt(static_cast<DWORD>(key), vo);
  return previous;
}

int CGameDoc::UnregisterWindow(int key) {
  CVOWindow* window = Find(m_windows, key);
  if (!window) return 0;
  window->SetDocument(nullptr);
  m_windows.RemoveKey(static_cast<DWORD>(key));
  return 1;
}

// ----------------------------------------------------------------- images

CDIB* CGameDoc::GetBackground(int key) { return Find(m_backgrounds, key); }

int CGameDoc::SetBackground(CDIB* image, int key) {
  CDIB* old = Find(m_backgrounds, key);
  // Setting the same image again must not release it, or the map would be left with a picture the
  // document no longer holds a reference to. The new image is not given a reference here, so the
  // caller has to add the document's own beforehand.
  if (old && old != image) old->Release();
  m_backgrounds.SetAt(static_cast<DWORD>(key), image);
  // The view with this key is told first, and a registered window only when there is no such view.
  // If neither exists, the image is just stored and the result is 1.
  if (auto* view = DYNAMIC_DOWNCAST(CVOWindow, FindViewByKey(key))) return view->OnBackgroundChanged(image);
  if (CVOWindow* window = GetWindow(key)) return window->OnBackgroundChanged(image);
  return 1;
}

void CGameDoc::RemoveBackground(int key) { DropImage(m_backgrounds, key); }

CDIB* CGameDoc::GetOverviewImage(int key) { return Find(m_overviews, key); }

void CGameDoc::SetOverviewImage(CDIB* image, int key) {
  CDIB* old = Find(m_overviews, key);
  if (old && old != image) old->Release();
  m_overviews.SetAt(static_cast<DWORD>(key), image);
  SetModifiedFlag(TRUE);
}

void CGameDoc::RemoveOverviewImage(int key) { DropImage(m_overviews, key); }

CDIB* CGameDoc::LoadBackgroundFile(const char* path, bool buffered, int key) {
  if (!path || !*path) return nullptr;
  // A buffered picture keeps its own file open to read from as it scrolls.
  std::unique_ptr<CDIB> image = buffered ? std::make_unique<CBufferedDIB>() : std::make_unique<CDIB>();
  // On failure the unique_ptr frees the new image, and the background already stored under the key
  // stays in place.
  if (!image->LoadFile(path)) return nullptr;
  image->AddRef();  // the document's reference
  // From here on the reference count governs the image's life, so the unique_ptr must let go of it
  // before SetBackground shares it.
  CDIB* stored = image.release();
  SetBackground(stored, key);
  return stored;
}

CDIB* CGameDoc::LoadOverviewImageFile(const char* path, bool, int key) {
  std::unique_ptr<CDIB> image(new (std::nothrow) CDIB);
  if (!image || !path || !image->LoadFile(path)) return nullptr;
  image->AddRef();
  CDIB* stored = image.release();
  SetOverviewImage(stored, key);
  return stored;
}

// -------------------------------------------------------------------- lists

CVisualObjectList* CGameDoc::GetVOList(int key) { return Find(m_lists, key); }

CVisualObjectList* CGameDoc::GetOrCreateVOList(int key) {
  if (CVisualObjectList* list = GetVOList(key)) return list;
  // Out of memory the screen is left without its objects, and the player is
  // told why rather than left before an empty screen.
  try {
    auto list = std::make_unique<CVisualObjectList>();
    list->SetOwner(GetVOListOwner());
    list->SetKey(key);
    // The unique_ptr lets go only after the map holds the list, so an allocation that fails before
    // then frees the unfinished list.
    m_lists.SetAt(static_cast<DWORD>(key), list.get());
    return list.release();
  } catch (const std::bad_alloc&) {
    AfxMessageBox(kNoMemory, MB_OK | MB_ICONEXCLAMATION);
    return nullptr;
  }
}

int CGameDoc::RemoveVOList(int key) {
  CVisualObjectList* list = GetVOList(key);
  if (!list) return 0;
  ClearVOList(key, list);
  // The entry goes right after the deletion, so that a later lookup cannot return the deleted
  // list.
  delete list;
  m_lists.RemoveKey(static_cast<DWORD>(key));
  return 1;
}

void CGameDoc::ClearVOList(int, CVisualObjectList* list) {
  if (list) list->RemoveAll(true);
}

// ----------------------------------------------------------------- dispatch

int CGameDoc::DispatchVOCommand(int type, int a, int b, int c, int key) {
  int result = 0;
  bool done = false;
  // With kAllWindows the results are combined bit by bit, so 1 and 4 give 5, and the walk never
  // stops early. With a single key, the first match supplies the result and ends the search.
  auto visit = [&](CVOWindow* window, int windowKey) {
    if (key == kAllWindows) {
      result |= window->DispatchVOCommand(type, a, b, c);
    } else if (windowKey == key) {
      result = window->DispatchVOCommand(type, a, b, c);
      done = true;
    }
    return done;
  };
  ForEachGameView([&](CVOWindow* view) { return visit(view, view->GetViewKey()); });
  // A view that matches the key takes precedence, and the registered windows are then not
  // searched.
  if (done) return result;
  ForEach(m_windows, [&](int windowKey, CVOWindow* window) { return window && visit(window, windowKey); });
  return result;
}

int CGameDoc::BroadcastPaletteMessage(UINT message, WPARAM wParam, LPARAM lParam, int key) {
  // For WM_PALETTECHANGED, wParam names the window that caused the change. When it is one of ours
  // the message is dropped, as passing it on could make our windows answer their own change over
  // and over. The test is skipped while a WM_QUERYNEWPALETTE broadcast is under way, so changes
  // made during it still reach the windows.
  if (message == WM_PALETTECHANGED && !m_paletteBroadcast) {
    const HWND changer = reinterpret_cast<HWND>(wParam);
    bool ours = false;
    ForEachGameView([&](CVOWindow* view) { return ours = view->m_hWnd == changer; });
    if (!ours) ForEach(m_windows, [&](int, CVOWindow* w) { return ours = w && w->m_hWnd == changer; });
    if (ours) return 0;
  }
  if (message == WM_QUERYNEWPALETTE) m_paletteBroadcast = 1;
  int result = 0;
  bool done = false;
  ForEachGameView([&](CVOWindow* view) {
    if (key != kAllWindows) {
      if (view->GetViewKey() != key) return false;
      result = static_cast<int>(view->SendMessage(message, wParam, lParam));
      return done = true;
    }
    // In a broadcast the first window to answer non-zero ends the walk, and the windows after it
    // do not get the message.
    if (view->SendMessage(message, wParam, lParam)) {
      result = 1;
      return done = true;
    }
    if (message == WM_QUERYNEWPALETTE) {
      CFrameWnd* frame = view->GetParentFrame();
      // A view in the active frame has the last word on WM_QUERYNEWPALETTE even when it answers 0:
      // no further view is asked, and setting done skips the registered windows too.
      if (frame && ::GetActiveWindow() == frame->m_hWnd) {
        result = 0;
        return done = true;
      }
    }
    return false;
  });
  if (!done) {
    ForEach(m_windows, [&](int windowKey, CVOWindow* window) {
      if (!window) return false;
      if (key != kAllWindows) {
        if (windowKey != key) return false;
        result = static_cast<int>(window->SendMessage(message, wParam, lParam));
        return true;
      }
      if (window->SendMessage(message, wParam, lParam)) {
        result = 1;
        return true;
      }
      return false;
    });
  }
  m_paletteBroadcast = 0;
  return result;
}

// ----------------------------------------------------------------- lifetime

int CGameDoc::ReleaseViewStores(int key) {
  // A key that belongs to a view loses its overview image; any other key is taken for a registered
  // window's and leaves the window map. The background and the list go in both cases, and the
  // result tells whether there was a list.
  if (FindViewByKey(key))
    RemoveOverviewImage(key);
  else
    m_windows.RemoveKey(static_cast<DWORD>(key));
  RemoveBackground(key);
  return RemoveVOList(key);
}

void CGameDoc::DeleteContents() {
  DropAllImages(m_backgrounds);
  DropAllImages(m_overviews);
  // The lists are emptied but neither deleted nor taken out of the map, so pointers obtained from
  // GetVOList stay usable with the next contents. Only RemoveVOList and the destructor delete
  // them.
  ForEach(m_lists, [this](int key, CVisualObjectList* list) {
    ClearVOList(key, list);
    return false;
  });
  CDocument::DeleteContents();
}

// No document is ever opened from a file (games are saved and loaded by
// their own tasks), so there is nothing to read, with a path or without.
BOOL CGameDoc::OnOpenDocument(const char* path) {
  (void)path;
  // TRUE lets the framework carry on as after a successful load. The base version is not called,
  // so its clearing of the old contents does not happen here.
  return TRUE;
}
