/*
 * Declares the document, view, frame and template classes and the creation context that joins
 * them. A template holds run-time classes and makes the objects from them; the document lists its
 * views, each view points back to its document, and the frame tracks which view is active. These
 * links are plain pointers, so the classes clear them as objects detach or are destroyed. Views
 * and frames must be created with new, because PostNcDestroy deletes them.
 */
#pragma once
// The document/view frame: CFrameWnd holds the view panes (ids 0xE900 for the
// active view, 0xE901 for others), CView shows a CDocument, and a
// single-document template creates document, frame and view by run-time class.
#include "platform/mfc/Collections.h"
#include "platform/mfc/Wnd.h"

class CDocument;
class CView;
class CFrameWnd;
class CDocTemplate;

// Child window ids for panes. RecalcLayout and InitialUpdateFrame look up the first one by id, so
// the main view must be created with it.
constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;
constexpr UINT AFX_IDW_PANE_LAST = 0xE9FF;
constexpr DWORD AFX_WS_DEFAULT_VIEW = WS_CHILD | WS_VISIBLE | WS_BORDER;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_FILE_NEW = 57600;
extern const CRect rectDefault;

// Passed as the creation parameter of frame and view windows and read back in their OnCreate. It
// owns nothing it points to.
struct CCreateContext {
  CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)
 public:
  CDocument() = default;
  ~CDocument() override;

  virtual BOOL OnNewDocument();
  // May delete the document; see m_bAutoDelete.
  virtual void OnCloseDocument();
  virtual void DeleteContents() {}
  virtual BOOL CanCloseFrame(CFrameWnd* frame);
  // Override to offer saving. FALSE stops a frame from closing and OpenDocumentFile from replacing
  // the contents; this default agrees to both.
  virtual BOOL SaveModified() { return TRUE; }
  virtual void OnChangedViewList();
  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
  virtual void SetTitle(LPCSTR title) { m_strTitle = title; }
  const CString& GetTitle() const { return m_strTitle; }
  const CString& GetPathName() const { return m_strPathName; }
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
  BOOL OnCmdMsg(UINT id, int code) override;

  void AddView(CView* view);
  void RemoveView(CView* view);
  POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
  // Returns the view at pos and moves pos to the next, null after the last. Test pos before each
  // call.
  CView* GetNextView(POSITION& pos) const { return static_cast<CView*>(m_viewList.GetNext(pos)); }
  // Tells every view but the sender (OnUpdate with the hints).
  void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

  CString m_strTitle;
  CString m_strPathName;
  CDocTemplate* m_pDocTemplate = nullptr;
  // Holds untyped pointers that GetNextView casts to CView, so entries must be added through
  // AddView. The views are not owned.
  CPtrList m_viewList;
  BOOL m_bModified = FALSE;
  // While TRUE the document deletes itself on closing or when its last view goes, so it must then
  // be allocated with new.
  BOOL m_bAutoDelete = TRUE;
};

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)
 public:
  CView() = default;
  ~CView() override;
  CDocument* GetDocument() const { return m_pDocument; }
  virtual void OnDraw(CDC* dc) { (void)dc; }
  // The first update looks like any other, with no sender and no hints, so a view that overrides
  // only OnUpdate is initialised too.
  virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
  virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);
  virtual void OnActivateFrame(UINT state, CFrameWnd* frame) { (void)state, (void)frame; }

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // Last call for the window: the view is gone afterwards, and its destructor detaches it from the
  // document.
  void PostNcDestroy() override { delete this; }
  BOOL OnCmdMsg(UINT id, int code) override;
  int OnCreate(CREATESTRUCT* cs) override;
  void OnPaint() override;
  int OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message) override;
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

  // Set and cleared by the document in AddView and RemoveView; assigning it elsewhere would leave
  // the two sides disagreeing.
  CDocument* m_pDocument = nullptr;
};

class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)
 public:
  CFrameWnd() = default;
  virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                         CCreateContext* context = nullptr);
  using CWnd::Create;
  BOOL Create(LPCSTR className, LPCSTR title, DWORD style = WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
              CWnd* parent = nullptr, LPCSTR menuName = nullptr, DWORD exStyle = 0,
              CCreateContext* context = nullptr);
  // Override to build other contents. FALSE makes OnCreate fail and with it the whole frame.
  virtual BOOL OnCreateClient(CREATESTRUCT* cs, CCreateContext* context);
  CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
  virtual void RecalcLayout(BOOL notify = TRUE);
  virtual void ActivateFrame(int cmdShow = -1);
  void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);
  CView* GetActiveView() const { return m_pViewActive; }
  // With notify FALSE only the pointer changes: no view is told and the focus does not move.
  void SetActiveView(CView* view, BOOL notify = TRUE);
  virtual CDocument* GetActiveDocument();

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PostNcDestroy() override { delete this; }
  BOOL OnCmdMsg(UINT id, int code) override;
  int OnCreate(CREATESTRUCT* cs) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnClose() override;
  void OnDestroy() override;
  void OnSetFocus(CWnd* old) override;
  void OnActivate(UINT state, CWnd* other, BOOL minimized) override;

 protected:
  // Borrowed, null until a view is activated, and cleared in OnDestroy. It decides where commands
  // and focus go first.
  CView* m_pViewActive = nullptr;
  UINT m_nIDHelp = 0;
  // Non-null only while Create is running.
  CCreateContext* m_pCreatingContext = nullptr;
};

// Base for templates. It keeps only the back pointer in each document, while derived classes store
// the documents and supply the position walk that CloseAllDocuments uses.
class CDocTemplate : public CCmdTarget {
  DECLARE_DYNAMIC(CDocTemplate)
 public:
  CDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass);
  virtual CDocument* OpenDocumentFile(LPCSTR path, BOOL makeVisible = TRUE) = 0;
  virtual CDocument* CreateNewDocument();
  virtual CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other);
  virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);
  virtual void AddDocument(CDocument* doc);
  virtual void RemoveDocument(CDocument* doc);
  virtual void CloseAllDocuments(BOOL endSession);
  virtual POSITION GetFirstDocPosition() const = 0;
  virtual CDocument* GetNextDoc(POSITION& pos) const = 0;

  UINT m_nIDResource;
  // A null document or frame class makes the matching Create call return null, while a null view
  // class gives a frame without a view.
  CRuntimeClass* m_pDocClass;
  CRuntimeClass* m_pFrameClass;
  CRuntimeClass* m_pViewClass;
};

class CSingleDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CSingleDocTemplate)
 public:
  using CDocTemplate::CDocTemplate;
  ~CSingleDocTemplate() override;
  CDocument* OpenDocumentFile(LPCSTR path, BOOL makeVisible = TRUE) override;
  void AddDocument(CDocument* doc) override;
  void RemoveDocument(CDocument* doc) override;
  POSITION GetFirstDocPosition() const override;
  CDocument* GetNextDoc(POSITION& pos) const override;

  // The one open document or null. It is cleared by RemoveDocument from the document's destructor,
  // and deleted by this template's destructor if still open.
  CDocument* m_pOnlyDoc = nullptr;
};
