#pragma once
// CGameDoc keeps, for every view key (0xE900 for the frame's main view, the
// control identifier for a visual-object control), the window's background,
// its overview image, its visual-object list and, for windows that are not
// views of the document, the window itself. Game code reaches any screen's
// pictures through the document by key without holding the window.
#include <memory>
#include <vector>

#include "engine/BufferedDIB.h"
#include "engine/GameFile.h"
#include "platform/mfc/FrameWnd.h"

class CDIB;
class CVONotify;
class CVOWindow;
class CVisualObjectList;

class CGameDoc : public CDocument {
  DECLARE_DYNCREATE(CGameDoc)
 public:
  static constexpr int kMainViewKey = 0xE900;
  static constexpr int kAllWindows = -1;

  CGameDoc() = default;
  ~CGameDoc() override;

  virtual CView* GetMainView() { return FindViewByKey(kMainViewKey); }
  virtual CVOWindow* GetWindow(int key);
  // Returns the window stored under key before (it keeps its document
  // link); 0 and nothing done for a window that is not a visual-object window.
  virtual CVOWindow* RegisterWindow(CWnd* window, int key);
  virtual int UnregisterWindow(int key);
  virtual CDIB* GetBackground(int key);
  // The document is the one owner of every background: it takes over the
  // caller's reference whatever it answers, and releases the image when it
  // is replaced, removed or the stores of its key are let go. The answer
  // only says whether the key's window took the picture for its back
  // buffer; a caller never releases an image it handed over.
  virtual int SetBackground(CDIB* image, int key);
  virtual void RemoveBackground(int key);
  virtual CDIB* GetOverviewImage(int key);
  virtual void SetOverviewImage(CDIB* image, int key);
  virtual void RemoveOverviewImage(int key);
  // The image stored (held by the document), or null.
  virtual CDIB* LoadBackgroundFile(const char* path, bool buffered, int key);
  virtual CDIB* LoadOverviewImageFile(const char* path, bool ignored, int key);
  virtual bool GetDefaultBackgroundPath(CString& path) {
    (void)path;
    return false;
  }
  virtual bool GetMapInfo(MapGrid* info, const char* path, int key) {
    (void)info, (void)path, (void)key;
    return false;
  }
  virtual CVisualObjectList* GetOrCreateVOList(int key);
  virtual int RemoveVOList(int key);
  virtual CVisualObjectList* GetVOList(int key);
  virtual int DispatchVOCommand(int type, int a, int b, int c, int key);
  virtual int BroadcastPaletteMessage(UINT message, WPARAM wParam, LPARAM lParam, int key);
  virtual void OnViewRectChanged(const RECT& rect, int key) { (void)rect, (void)key; }
  virtual int ReleaseViewStores(int key);
  virtual void ClearVOList(int key, CVisualObjectList* list);
  virtual CVONotify* GetVOListOwner() { return nullptr; }

  BOOL IsModified() override { return m_bModified; }
  void SetModifiedFlag(BOOL modified = TRUE) override { m_bModified = modified; }
  void DeleteContents() override;
  virtual BOOL OnOpenDocument(const char* path);

  CView* FindViewByKey(int key) const;
  // The key of a view: a visual-object window's view key, else its child id.
  static int GetViewKey(CView* view);

 private:
  // Game views among the views, in view-list order.
  template <class Fn>
  void ForEachGameView(Fn fn) const;

  CMap<DWORD, DWORD, CDIB*, CDIB*> m_backgrounds;
  CMap<DWORD, DWORD, CDIB*, CDIB*> m_overviews;
  CMap<DWORD, DWORD, CVOWindow*, CVOWindow*> m_windows;
  CMap<DWORD, DWORD, CVisualObjectList*, CVisualObjectList*> m_lists;
  int m_paletteBroadcast = 0;
};
