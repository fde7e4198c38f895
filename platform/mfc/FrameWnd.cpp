/*
 * Wires documents, views and frames together and runs their lifetimes. Opening through the
 * single-document template makes the document, then a frame whose OnCreate builds the view, and
 * the view's OnCreate attaches itself to the document; the CCreateContext carries the pointers
 * through these window creations. Afterwards the document is initialised and the frame sends
 * WM_INITIALUPDATE to its children. Commands travel from the active view to its document and
 * template, then to the frame and the application. Views and frames delete themselves after their
 * windows are gone, and a document with m_bAutoDelete set goes when its last view is removed.
 */
#include "platform/mfc/FrameWnd.h"

#include <vector>

#include "platform/gdi/DC.h"
#include "platform/mfc/WinApp.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)
IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

const CRect rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

// ---------------------------------------------------------------- CDocument

CDocument::~CDocument() {
  // The views are unhooked directly, not through RemoveView, so no view-list notification runs
  // during destruction. Clearing their m_pDocument keeps ~CView from calling back into the dead
  // document.
  m_bAutoDelete = FALSE;
  while (!m_viewList.IsEmpty()) static_cast<CView*>(m_viewList.RemoveHead())->m_pDocument = nullptr;
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

// Closes the document by destroying the frames that show it. When m_bAutoDelete is set the object
// is gone on return, so a caller must not touch it afterwards.
void CDocument::OnCloseDocument() {
  // Destroying the frames removes their views; that must not close us again.
  BOOL autoDelete = m_bAutoDelete;
  m_bAutoDelete = FALSE;
  // Handles are gathered first because destroying a frame shrinks the view list being walked. Two
  // views in one frame put the same handle in twice, and the IsWindow test skips the second.
  std::vector<HWND> frames;
  for (POSITION pos = GetFirstViewPosition(); pos;) {
    CView* view = GetNextView(pos);
    if (CFrameWnd* frame = view->GetParentFrame()) frames.push_back(frame->m_hWnd);
  }
  for (HWND f : frames)
    if (::IsWindow(f)) ::DestroyWindow(f);
  // The saved flag decides about deletion only now, after the views have detached and
  // DeleteContents can run without them.
  m_bAutoDelete = autoDelete;
  DeleteContents();
  if (m_bAutoDelete) delete this;
}

BOOL CDocument::CanCloseFrame(CFrameWnd*) { return SaveModified(); }

// Runs after each change to the view list. Removing the last view may therefore delete the
// document inside RemoveView.
void CDocument::OnChangedViewList() {
  if (m_viewList.IsEmpty() && m_bAutoDelete) OnCloseDocument();
}

BOOL CDocument::OnCmdMsg(UINT id, int code) {
  if (CCmdTarget::OnCmdMsg(id, code)) return TRUE;
  return m_pDocTemplate ? m_pDocTemplate->OnCmdMsg(id, code) : FALSE;
}

void CDocument::AddView(CView* view) {
  // A view already in the list is ignored, so a repeated call cannot leave a second entry that
  // RemoveView would miss.
  if (!view || m_viewList.Find(view)) return;
  m_viewList.AddTail(view);
  view->m_pDocument = this;
  OnChangedViewList();
}

void CDocument::RemoveView(CView* view) {
  POSITION pos = m_viewList.Find(view);
  if (!pos) return;
  m_viewList.RemoveAt(pos);
  // The back pointer is cleared before the notification, since OnChangedViewList may delete this
  // document.
  view->m_pDocument = nullptr;
  OnChangedViewList();
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
  for (POSITION pos = GetFirstViewPosition(); pos;) {
    // GetNextView moves pos on before OnUpdate runs. A null sender matches no view, so all of them
    // are updated.
    CView* view = GetNextView(pos);
    if (view != sender) view->OnUpdate(sender, hint, hintObject);
  }
}

// ---------------------------------------------------------------- CView

CView::~CView() {
  // Detaching here may close and delete the document if this was its last view.
  if (m_pDocument) m_pDocument->RemoveView(this);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL activate, CView* activateView, CView*) {
  // SetActiveView calls this on both the old and the new view. Only the new one takes the focus,
  // and only while its frame is the active window, so a background frame does not steal it.
  if (activate && activateView == this) {
    CFrameWnd* frame = GetParentFrame();
    if (frame && ::GetActiveWindow() == frame->m_hWnd) ::SetFocus(m_hWnd);
  }
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
  if (!cs.lpszClass) cs.lpszClass = AfxFrameOrViewClass();
  cs.style |= static_cast<LONG>(WS_CLIPSIBLINGS);
  return TRUE;
}

BOOL CView::OnCmdMsg(UINT id, int code) {
  if (CWnd::OnCmdMsg(id, code)) return TRUE;
  return m_pDocument ? m_pDocument->OnCmdMsg(id, code) : FALSE;
}

int CView::OnCreate(CREATESTRUCT* cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  // lpCreateParams is read as a CCreateContext, so whoever creates a view must pass that type or
  // null. Without a document in it the view stays unattached.
  auto* context = cs ? static_cast<CCreateContext*>(cs->lpCreateParams) : nullptr;
  if (context && context->m_pCurrentDoc) context->m_pCurrentDoc->AddView(this);
  return 0;
}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message) {
  int result = CWnd::OnMouseActivate(topParent, hitTest, message);
  // A no-activate answer from the base class is passed on before the frame's active view is
  // touched.
  if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT) return result;
  CFrameWnd* frame = GetParentFrame();
  if (frame && frame->GetActiveView() != this) frame->SetActiveView(this);
  return result;
}

LRESULT CView::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Sent by CFrameWnd::InitialUpdateFrame once the document is ready, so OnInitialUpdate can rely
  // on it.
  if (msg == WM_INITIALUPDATE) {
    OnInitialUpdate();
    return 0;
  }
  return CWnd::WindowProc(msg, wParam, lParam);
}

// ---------------------------------------------------------------- CFrameWnd

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!cs.lpszClass) cs.lpszClass = AfxFrameOrViewClass();
  return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
  m_nIDHelp = resourceId;
  CWinApp* app = AfxGetApp();
  // The resource id is only remembered. The title comes from the application object, or is empty
  // without one, and rectDefault leaves the placement to the system.
  return Create(nullptr, app ? app->m_pszAppName : "", style, rectDefault, parent, nullptr, 0, context);
}

BOOL CFrameWnd::Create(LPCSTR className, LPCSTR title, DWORD style, const RECT& rect, CWnd* parent, LPCSTR,
                       DWORD exStyle, CCreateContext* context) {
  m_pCreatingContext = context;
  // FWS_ADDTOTITLE is stripped from the style before the window is made. The context is needed
  // only during this call, so callers may keep it on the stack.
  BOOL ok = CreateEx(exStyle, className, title, style & ~FWS_ADDTOTITLE, rect, parent, 0, context);
  m_pCreatingContext = nullptr;
  return ok;
}

int CFrameWnd::OnCreate(CREATESTRUCT* cs) {
  if (CWnd::OnCreate(cs) == -1) return -1;
  auto* context = cs ? static_cast<CCreateContext*>(cs->lpCreateParams) : nullptr;
  // The client view is built before RecalcLayout, because that call needs the pane to exist.
  // Returning -1 makes the frame's creation fail.
  if (!OnCreateClient(cs, context)) return -1;
  RecalcLayout();
  return 0;
}

BOOL CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext* context) {
  if (context && context->m_pNewViewClass) return CreateView(context, AFX_IDW_PANE_FIRST) != nullptr;
  return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
  if (!context || !context->m_pNewViewClass) return nullptr;
  CObject* obj = context->m_pNewViewClass->CreateObject();
  // The run-time class may make any CObject. One that is not a window is deleted here, and a null
  // object passes through the same branch harmlessly.
  auto* view = dynamic_cast<CWnd*>(obj);
  if (!view) {
    delete obj;
    return nullptr;
  }
  // The view starts with an empty rectangle and gets its real size from the frame's RecalcLayout.
  if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, id, context)) return nullptr;
  return view;
}

void CFrameWnd::RecalcLayout(BOOL) {
  // Only the first pane is laid out, and it fills the client area: a 640 by 480 client area puts
  // it at 0,0 with that size. A frame without this pane is left alone.
  HWND pane = ::GetDlgItem(m_hWnd, static_cast<int>(AFX_IDW_PANE_FIRST));
  if (!pane) return;
  RECT rc;
  ::GetClientRect(m_hWnd, &rc);
  ::MoveWindow(pane, 0, 0, rc.right, rc.bottom, TRUE);
}

void CFrameWnd::ActivateFrame(int cmdShow) {
  // -1 means choose: a minimised frame is restored, any other is just shown.
  if (cmdShow == -1) cmdShow = IsIconic() ? SW_RESTORE : SW_SHOW;
  ShowWindow(cmdShow);
  BringWindowToTop();
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL makeVisible) {
  if (!m_pViewActive) {
    CWnd* pane = GetDlgItem(static_cast<int>(AFX_IDW_PANE_FIRST));
    // Chosen without notification, as the view has not had its initial update yet. The kind check
    // guards the cast, since the pane may be another sort of window.
    if (pane && pane->IsKindOf(RUNTIME_CLASS(CView))) SetActiveView(static_cast<CView*>(pane), FALSE);
  }
  for (HWND c = ::GetWindow(m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) ::SendMessage(c, WM_INITIALUPDATE, 0, 0);
  if (makeVisible) ActivateFrame();
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
  CView* old = m_pViewActive;
  if (old == view) return;
  // The new view is stored before the callbacks, so GetActiveView already returns it inside
  // OnActivateView. The old view is told first.
  m_pViewActive = view;
  if (!notify) return;
  if (old) old->OnActivateView(FALSE, view, old);
  if (view) view->OnActivateView(TRUE, view, old);
}

CDocument* CFrameWnd::GetActiveDocument() { return m_pViewActive ? m_pViewActive->GetDocument() : nullptr; }

BOOL CFrameWnd::OnCmdMsg(UINT id, int code) {
  // The first handler to return TRUE ends the search, so a view or its document can take a command
  // before the frame and the application see it.
  if (m_pViewActive && m_pViewActive->OnCmdMsg(id, code)) return TRUE;
  if (CWnd::OnCmdMsg(id, code)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app ? app->OnCmdMsg(id, code) : FALSE;
}

void CFrameWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // Minimising is skipped, which leaves the pane at its previous size.
  if (type != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnClose() {
  CDocument* doc = GetActiveDocument();
  // The document can veto closing. By default CanCloseFrame asks SaveModified, and FALSE keeps the
  // frame open.
  if (doc && !doc->CanCloseFrame(this)) return;
  DestroyWindow();
}

void CFrameWnd::OnDestroy() {
  // Views delete themselves after their windows go, so the pointer is dropped before it can be
  // used by late focus or activation messages.
  m_pViewActive = nullptr;
  CWnd::OnDestroy();
}

void CFrameWnd::OnSetFocus(CWnd* old) {
  // The frame hands keyboard focus on to the active view and keeps it only when there is none with
  // a window.
  if (m_pViewActive && m_pViewActive->m_hWnd)
    ::SetFocus(m_pViewActive->m_hWnd);
  else
    CWnd::OnSetFocus(old);
}

void CFrameWnd::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  CWnd::OnActivate(state, other, minimized);
  if (m_pViewActive) m_pViewActive->OnActivateFrame(state, this);
}

// ---------------------------------------------------------------- templates

CDocTemplate::CDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                           CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass) {}

CDocument* CDocTemplate::CreateNewDocument() {
  CObject* obj = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
  auto* doc = dynamic_cast<CDocument*>(obj);
  if (!doc) {
    delete obj;
    return nullptr;
  }
  // AddDocument is virtual, so a derived template records the document here as well as setting its
  // back pointer.
  AddDocument(doc);
  return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd* other) {
  // The context lives on this stack frame. It reaches the frame and then the view during
  // LoadFrame, and neither may keep its address.
  CCreateContext context;
  context.m_pCurrentFrame = other;
  context.m_pCurrentDoc = doc;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;
  CObject* obj = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
  auto* frame = dynamic_cast<CFrameWnd*>(obj);
  if (!frame) {
    delete obj;
    return nullptr;
  }
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) return nullptr;
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible) {
  frame->InitialUpdateFrame(doc, makeVisible);
}

void CDocTemplate::AddDocument(CDocument* doc) { doc->m_pDocTemplate = this; }
void CDocTemplate::RemoveDocument(CDocument* doc) { doc->m_pDocTemplate = nullptr; }

void CDocTemplate::CloseAllDocuments(BOOL) {
  for (POSITION pos = GetFirstDocPosition(); pos;) {
    CDocument* doc = GetNextDoc(pos);
    doc->OnCloseDocument();
    // Closing may delete the document, so the position is fetched again from the start instead of
    // continuing from the old one.
    pos = GetFirstDocPosition();
  }
}

CSingleDocTemplate::~CSingleDocTemplate() {
  if (m_pOnlyDoc) {
    // The link is cut first so that the document's destructor does not call back into this
    // half-destroyed template.
    m_pOnlyDoc->m_pDocTemplate = nullptr;
    delete m_pOnlyDoc;
  }
}

void CSingleDocTemplate::AddDocument(CDocument* doc) {
  CDocTemplate::AddDocument(doc);
  m_pOnlyDoc = doc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* doc) {
  CDocTemplate::RemoveDocument(doc);
  if (m_pOnlyDoc == doc) m_pOnlyDoc = nullptr;
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const {
  // The position is only a non-null token, as there is at most one document. GetNextDoc returns
  // that document and nulls the token, which ends a loop after one step.
  return m_pOnlyDoc ? reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(1)) : nullptr;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& pos) const {
  CDocument* doc = pos ? m_pOnlyDoc : nullptr;
  pos = nullptr;
  return doc;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCSTR path, BOOL makeVisible) {
  CDocument* doc = m_pOnlyDoc;
  CFrameWnd* frame = nullptr;
  bool created = false;
  if (doc) {
    // An open document is reused with its frame, so unsaved changes get their chance first. FALSE
    // from SaveModified abandons the opening and leaves everything as it was.
    if (!doc->SaveModified()) return nullptr;
    POSITION pos = doc->GetFirstViewPosition();
    if (pos) frame = doc->GetNextView(pos)->GetParentFrame();
  } else {
    doc = CreateNewDocument();
    if (!doc) return nullptr;
    created = true;
    frame = CreateNewFrame(doc, nullptr);
    if (!frame) {
      delete doc;
      return nullptr;
    }
  }
  if (path) doc->m_strPathName = path;
  if (!doc->OnNewDocument()) {
    if (created && frame) frame->DestroyWindow();
    return nullptr;
  }
  CWinApp* app = AfxGetApp();
  // The first frame created becomes the application's main window, unless one is already set.
  if (created && app && !app->m_pMainWnd) app->m_pMainWnd = frame;
  // The initial update comes after OnNewDocument, so the views first draw the new contents. It
  // also runs for a reused frame.
  if (frame) InitialUpdateFrame(frame, doc, makeVisible);
  return doc;
}
