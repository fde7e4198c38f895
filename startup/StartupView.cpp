/*
 * Puts one start-up page at a time on the view as a child dialog, centred over the background
 * picture, and carries the player's answer back to the waiting step. Each show method first
 * destroys the previous page, then creates the new dialog and places it; the result is false when
 * the dialog cannot be made. A page's panels are controls whose backgrounds and visual objects
 * live in the document under the control id, and the page may touch only the ids it has attached,
 * until its destruction detaches them. The page answers by disabling itself and notifying the task
 * through the document.
 */
#include "startup/StartupView.h"

#include <algorithm>
#include <cstdio>

#include "app/MainFrame.h"
#include "app/Task.h"
#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/MessageDIB.h"
#include "engine/Sprite.h"
#include "startup/StartupServices.h"
#include "startup/TitleAnimation.h"
#include "startup/TitleMenuDlg.h"
#include "ui/GameListCtrl.h"
#include "world/GameData.h"
#include "world/GameRecord.h"

IMPLEMENT_DYNAMIC(CStartupDlg, CTavoDlg)
IMPLEMENT_DYNCREATE(CStartupView, CTavoView)

namespace {
constexpr COLORREF kPanelTextColor = RGB(0xF8, 0xF8, 0xF8);
// The image for the next BuildBackground only; -1 means the usual kBackgroundImage.
int g_nextBackground = -1;

// The size picture of each page, in the order of StartupPage (the ruler
// page draws its own frame, 2934, but takes its size from 2937).
constexpr int kPageSizeImages[] = {2932, 2937, 2923, 2935, 2937, 2937, 2929, 2929, 2937,
                                   2937, 2929, 2922, 2937, 2938, 2921, 2930, 2927, 2931};
// Stops the build when a page is added without a size entry, because ShowPage indexes this table
// by page number. It checks the count only, so the order must still be kept by hand.
static_assert(sizeof kPageSizeImages / sizeof kPageSizeImages[0] == static_cast<std::size_t>(StartupPage::Count));

// True at 800 x 600 play (the start-up pages then show the middle of
// their 1024 x 768 layout).
bool SmallScreen() {
  CTavoApp* app = GetTavoApp();
  return app && app->m_screenSize == 1;
}

}  // namespace

// Returns a new picture of exactly width x height, which the caller must release or hand on. What
// reaches past the source stays black: from a 1024 wide image, x = 112 and width = 1000 copy 912
// columns and leave 88 black. The result is null when the image cannot be made, or when the origin
// is negative or beyond the image.
CDIB* CropStartupImage(int imageId, int x, int y, int width, int height) {
  CDIB* whole = CreateImageDIB16(imageId, true, kOwnPalette);
  if (!whole) return nullptr;
  const int w = std::min(width, whole->GetWidth() - x), h = std::min(height, whole->GetHeight() - y);
  CDIB* part = nullptr;
  if (x >= 0 && y >= 0 && w > 0 && h > 0 && (part = CreateBlankDIB16(width, height, RGB(0, 0, 0))))
    whole->Blit(part, 0, 0, w, h, x, y, -1);
  whole->Release();
  return part;
}

namespace {
CDIB* CropImage16(int imageId, int x, int y, int width, int height) {
  return CropStartupImage(imageId, x, y, width, height);
}
}  // namespace

void SetNextStartupBackground(int imageId) { g_nextBackground = imageId; }

CStartupPages& CStartupPages::Set(StartupPage page, StartupPageFactory factory) {
  const auto i = static_cast<std::size_t>(page);
  // A page number outside the table is ignored here, and Get answers null for it.
  if (i < m_factories.size()) m_factories[i] = factory;
  return *this;
}

StartupPageFactory CStartupPages::Get(StartupPage page) const {
  const auto i = static_cast<std::size_t>(page);
  return i < m_factories.size() ? m_factories[i] : nullptr;
}

bool CStartupPages::HasEvery() const {
  return std::all_of(m_factories.begin(), m_factories.end(), [](StartupPageFactory f) { return f != nullptr; });
}

const CStartupPages& NoStartupPages() {
  static const CStartupPages none;
  return none;
}

// ================================================================ CStartupDlg

CStartupDlg::~CStartupDlg() = default;

BOOL StartupCurrentDialogArgument(BOOL enter) {
  // A page is the current dialog only while the main window is minimised:
  // otherwise the task notifications must reach the steps.
  CWnd* frame = GetMainFrameWnd();
  const bool minimised = frame && frame->m_hWnd && ::IsIconic(frame->m_hWnd);
  return minimised ? enter : FALSE;
}

// The flags must equal MK_RBUTTON exactly, so a right click with Ctrl, Shift or another button
// held goes on to the normal handler. The exit command is posted rather than sent, so this handler
// returns before the command is processed.
bool StartupRightClickExits(UINT flags) {
  if (flags != MK_RBUTTON) return false;
  if (CWnd* frame = GetMainFrameWnd()) frame->PostMessage(WM_COMMAND, ID_APP_EXIT, 0);
  return true;
}

BOOL CStartupDlg::SetCurrentDialog(BOOL enter) {
  return CTavoDlg::SetCurrentDialog(StartupCurrentDialogArgument(enter));
}

const ControlLayout* CStartupDlg::GetControlLayout() {
  static const ControlLayout kNone[] = {{-1, 0, 0, 0, 0}};
  return kNone;
}

void CStartupDlg::OnRButtonDown(UINT flags, CPoint pt) {
  if (!StartupRightClickExits(flags)) CTavoDlg::OnRButtonDown(flags, pt);
}

void CStartupDlg::OnDestroy() {
  // The controls are detached before the base class handles the destruction. Each slot goes back
  // to -1, so a second pass would not detach the same control again.
  for (int& id : m_attached)
    if (id >= 0) {
      DetachVOControl(m_pDocument, id);
      id = -1;
    }
  CTavoDlg::OnDestroy();
}

void CStartupDlg::ShowText(const char* text) { ShowStartupText(text); }

void ShowStartupText(const char* text) {
  CTavoDoc* doc = GetActiveTavoDoc();
  CGameRecord* record = DocGameRecord();
  if (!doc) return;
  // The message is shown at speed 7 and the player's own speed is put back afterwards: a speed of
  // 3 becomes 7 for the call, then 3 again. -1 marks that there is no valid record, and then no
  // speed is changed or restored.
  const int old = IsValidGameRecord(record) ? record->GetMessageSpeed() : -1;
  if (old >= 0) record->SetMessageSpeed(7);
  Services().presenter->ShowMessage(text, -1, -1, -1);
  if (old >= 0) record->SetMessageSpeed(old);
}

// The order matters: the list place is stored and the page disabled before the notification goes
// out. The step therefore finds the place ready for the next list, and the player cannot click a
// second answer on the same page.
void CStartupDlg::Answer(int code, LPARAM a, LPARAM b) {
  if (m_listPlace && m_placeList) *m_listPlace = m_placeList->GetPlace();
  EnableWindow(FALSE);
  if (CTavoDoc* doc = GetActiveTavoDoc()) doc->NotifyTask(code, a, b);
}

void CStartupDlg::TakeListPlace(CGameListCtrl& list) {
  // The list is remembered even when there is no earlier place to restore; Answer reads the place
  // back from it, so it must live as long as the page can answer.
  m_placeList = &list;
  if (!m_listPlace) return;
  list.RestorePlace(*m_listPlace);
  // The list shows its choice while it has the focus, as it had when the
  // player chose.
  if (list.GetCheckedCount() > 0) list.SetFocus();
}

// Gives null for a control this page has not attached. The panel methods below rely on this to do
// nothing, or to dispose of what they were given, when their control was not set up.
CVisualObjectList* CStartupDlg::GetControlList(int controlId) {
  if (std::find(m_attached.begin(), m_attached.end(), controlId) == m_attached.end()) return nullptr;
  return m_pDocument ? m_pDocument->GetVOList(controlId) : nullptr;
}

BOOL CStartupDlg::SetupTitleBackground(int controlId, int imageId) {
  CVOCtrl* control = AttachVOControl(this, m_pDocument, controlId, &m_titleNotify);
  if (!control) return FALSE;
  // The title control takes the slot just after the picture slots, so OnDestroy detaches it with
  // the others and no picture index can overwrite it.
  m_attached[kPictureSlots] = controlId;
  const bool small = SmallScreen();
  // The small screen shows the middle of the large layout: (1024 - 800) / 2 = 112 and (768 - 600)
  // / 2 = 84. The crop starts at that point, and the clouds and the bird are shifted back by the
  // same amount to stay aligned with it.
  const int dx = small ? -112 : 0, dy = small ? -84 : 0;
  if (CDIB* crop = small ? CropImage16(imageId, 112, 84, 800, 240) : CropImage16(imageId, 0, 0, 1024, 312))
    m_pDocument->SetBackground(crop, controlId);
  CVisualObjectList* list = m_pDocument->GetOrCreateVOList(controlId);
  control->BeginUpdate();
  for (int i = 0; i < 9; ++i) {
    auto* cloud = new CStartupKumoAnimationVO;
    cloud->Setup(kTitleClouds[i].image, kCloudLeftLimit, kTitleClouds[i].startX, 0, i, kTitleClouds[i].speed,
                 kCloudWrapWidth, dx, dy);
    list->Add(cloud);
  }
  auto* bird = new CStartupBirdAnimationVO;
  bird->Setup(dx, dy);
  list->Add(bird);
  control->EndUpdate();
  control->ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CStartupDlg::SetupPicture(int controlId, int index, int imageId, int x, int y, int width, int height) {
  return SetupPanel(controlId, index, CropImage16(imageId, x, y, width, height));
}

// Takes over the background in all cases and releases it when the index is out of range or the
// control cannot be attached. A null background still sets up the panel, only without a picture.
BOOL CStartupDlg::SetupPanel(int controlId, int index, CDIB* background) {
  CVOCtrl* control = index >= 0 && index < kPictureSlots
                         ? AttachVOControl(this, m_pDocument, controlId, &m_pictureNotify[index])
                         : nullptr;
  if (!control) {
    if (background) background->Release();
    return FALSE;
  }
  // Must come before SetPanelBackground, which finds the control through m_attached and would
  // otherwise drop the picture.
  m_attached[index] = controlId;
  SetPanelBackground(controlId, background);
  control->ShowWindow(SW_SHOW);
  return TRUE;
}

// Takes over the picture: it goes to the document or, for a control that is not attached, is
// released. Null leaves the present background as it is.
void CStartupDlg::SetPanelBackground(int controlId, CDIB* background) {
  if (!background) return;
  if (GetControlList(controlId))
    m_pDocument->SetBackground(background, controlId);
  else
    background->Release();
}

// Takes over the object, which is deleted when the control is not attached; the caller must not
// use it afterwards unless it knows the panel is there.
void CStartupDlg::AddPanelObject(int controlId, CVisualObject* object) {
  CVisualObjectList* list = GetControlList(controlId);
  if (!object) return;
  if (!list) {
    delete object;
    return;
  }
  CVOWindow* window = m_pDocument->GetWindow(controlId);
  if (window) window->BeginUpdate();
  list->Add(object);
  if (window) window->EndUpdate();
}

// Empties the object list only; the panel's background stays.
void CStartupDlg::ClearPanel(int controlId) {
  CVisualObjectList* list = GetControlList(controlId);
  if (!list) return;
  CVOWindow* window = m_pDocument->GetWindow(controlId);
  if (window) window->BeginUpdate();
  list->RemoveAll(true);
  if (window) window->EndUpdate();
}

void CStartupDlg::AddPanelText(int controlId, const char* text, int x, int y, int width, UINT align, int height) {
  if (!text || !*text || !GetControlList(controlId)) return;
  // The width is rounded up to a multiple of 4, so 50 becomes 52 and 52 stays. Right-aligned or
  // centred text is laid out in the rounded width and can sit up to 3 pixels further right than
  // the given width suggests. DT_NOPREFIX keeps an ampersand in a name as a plain character.
  CDIB* image = CreateMessageDIBSized((width + 3) & ~3, height, text, kPanelTextColor, kNoShadow,
                                      align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, nullptr);
  AddPanelObject(controlId, MakeVO(image, 1, kVOFlagText, x, y));
}

void CStartupDlg::AddPanelFreeText(int controlId, const char* text, int x, int y) {
  if (!text || !*text || !GetControlList(controlId)) return;
  AddPanelObject(controlId, MakeVO(CreateMessageDIB(text, 0, kPanelTextColor, RGB(0, 0, 0), nullptr), 1,
                                   kVOFlagText, x, y));
}

void CStartupDlg::AddPanelPicture(int controlId, int imageId, int x, int y) {
  if (imageId < 0 || !GetControlList(controlId)) return;
  CSprite* picture = CreateImageSprite(imageId, true, kOwnPalette);
  AddPanelObject(controlId, MakeVO(picture, 0, kVOFlagPicture, x, y));
}

// Returns the texts in reading order, by top and then by left, whatever order they were added in.
// Texts at (left 200, top 10), (40, 10) and (0, 30) come out as the second, the first, the third.
// One pixel of difference in top already makes another row.
std::vector<CString> CStartupDlg::GetPanelTexts(int controlId) {
  std::vector<std::pair<std::pair<LONG, LONG>, CString>> found;
  if (CVisualObjectList* list = GetControlList(controlId))
    for (POSITION p = list->GetHeadPosition(); p;) {
      CVisualObject* vo = list->GetNext(p);
      auto* text = vo ? dynamic_cast<CMessageDIB*>(vo->GetImage()) : nullptr;
      if (text) found.push_back({{vo->Rect().top, vo->Rect().left}, text->GetText()});
    }
  // A stable sort, so texts at the same position keep their order in the list.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<CString> out;
  for (auto& f : found) out.push_back(f.second);
  return out;
}

int CStartupDlg::GetPanelPictureCount(int controlId) {
  int n = 0;
  if (CVisualObjectList* list = GetControlList(controlId))
    for (POSITION p = list->GetHeadPosition(); p;) {
      CVisualObject* vo = list->GetNext(p);
      // Counts objects that have an image which is not a message text; an object without an image
      // counts as neither.
      n += vo && vo->GetImage() && !dynamic_cast<CMessageDIB*>(vo->GetImage()) ? 1 : 0;
    }
  return n;
}

namespace {
template <class F>
bool ForEachBird(CVisualObjectList* list, F f) {
  bool any = false;
  if (!list) return false;
  // f is called before the || is evaluated, so a true result from one bird does not keep the
  // others from being visited.
  for (POSITION p = list->GetHeadPosition(); p;)
    if (auto* bird = dynamic_cast<CStartupBirdAnimationVO*>(static_cast<CObject*>(list->GetNext(p))))
      any = f(*bird) || any;
  return any;
}
}  // namespace

void CStartupDlg::StartBirdFlight(int controlId) {
  ForEachBird(GetControlList(controlId), [](CStartupBirdAnimationVO& b) { return b.StartFlight(), false; });
}
void CStartupDlg::ResetBird(int controlId) {
  ForEachBird(GetControlList(controlId), [](CStartupBirdAnimationVO& b) { return b.Reset(), false; });
}
BOOL CStartupDlg::IsBirdFlying(int controlId) {
  return ForEachBird(GetControlList(controlId), [](CStartupBirdAnimationVO& b) { return b.IsFlying(); });
}

// Advances the control's animations by one step and tells whether at least one goes on. A finished
// animation is taken out of the list; objects that are not animations are passed over and do not
// count as running.
BOOL CStartupDlg::StepAnimations(int controlId) {
  CVisualObjectList* list = GetControlList(controlId);
  if (!list) return FALSE;
  CVOWindow* control = m_pDocument ? m_pDocument->GetWindow(controlId) : nullptr;
  if (control) control->BeginUpdate();
  bool running = false;
  // GetNext has already moved p on when an object is removed, so the removal does not disturb the
  // walk.
  for (POSITION p = list->GetHeadPosition(); p;) {
    auto* object = dynamic_cast<CAnimationVO*>(static_cast<CObject*>(list->GetNext(p)));
    if (!object) continue;
    if (object->Step())
      running = true;
    else
      list->Remove(object, true);
  }
  if (control) control->EndUpdate();
  return running;
}

// =============================================================== CStartupView

CStartupView::~CStartupView() = default;

// Centres a rectangle of the image's size in the client area. A client width of 1024 and an image
// width of 800 give 512 - 400 = 112 to 912. Halving first makes an odd size one pixel smaller, so
// 801 gives the same 112 to 912. An image larger than the client area gives a negative left or
// top.
RECT CStartupView::PageRect(int clientWidth, int clientHeight, int sizeImage) {
  SIZE size{0, 0};
  GetImageSize(&size, sizeImage);
  const int left = clientWidth / 2 - size.cx / 2, top = clientHeight / 2 - size.cy / 2;
  return RECT{left, top, left + 2 * (size.cx / 2), top + 2 * (size.cy / 2)};
}

bool CStartupView::Place(CTavoDlg* dialog, int sizeImage) {
  CRect client;
  GetClientRect(&client);
  const RECT r = PageRect(client.Width(), client.Height(), sizeImage);
  dialog->MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
  dialog->ShowWindow(SW_SHOW);
  // Paints the page at once instead of waiting for the message queue, so it is already drawn when
  // ShowPage puts a message over it.
  dialog->UpdateWindow();
  return true;
}

void CStartupView::DestroyAllDialogs() {
  for (CTavoDlg** slot : {reinterpret_cast<CTavoDlg**>(&m_page), &m_load}) {
    // The slot is emptied before the window goes down, so code that runs during the destruction,
    // such as OnIdle, does not reach a half-destroyed page.
    CTavoDlg* dialog = *slot;
    *slot = nullptr;
    if (!dialog) continue;
    if (dialog->m_hWnd) {
      // What lay under the page shows again, even when no page follows.
      CRect area;
      // Must be read while the window still exists; it is in screen coordinates and is converted
      // for the view below.
      dialog->GetWindowRect(&area);
      dialog->DestroyWindow();
      if (m_hWnd) {
        ScreenToClient(&area);
        InvalidateRect(&area, FALSE);
      }
    }
    // The view owns its pages, so a page dialog must not delete itself when its window is
    // destroyed.
    delete dialog;
  }
  // Tells OnSize that there is no page to centre.
  m_pageSizeImage = -1;
}

namespace {
// Takes over the dialog: when its window cannot be created, the dialog is deleted and null is
// returned.
template <class D>
D* CreatePage(CStartupView* view, D* dialog, UINT idd) {
  if (!dialog->CDialog::Create(idd, view)) {
    delete dialog;
    return nullptr;
  }
  return dialog;
}
}  // namespace

bool CStartupView::ShowTitleMenu() {
  DestroyAllDialogs();
  m_page = CreatePage<CStartupDlg>(this, new CStartupTitleMenuDlg(nullptr), CStartupTitleMenuDlg::kIDD);
  // The menus take their size from the whole background picture, not from kPageSizeImages.
  m_pageSizeImage = kBackgroundImage;
  return m_page && Place(m_page, kBackgroundImage);
}

bool CStartupView::ShowEditorMenu() {
  DestroyAllDialogs();
  m_page = CreatePage<CStartupDlg>(this, new CStartupEditMenuDlg(nullptr), CStartupEditMenuDlg::kIDD);
  m_pageSizeImage = kBackgroundImage;
  return m_page && Place(m_page, kBackgroundImage);
}

bool CStartupView::ShowLoadDlg() {
  DestroyAllDialogs();
  auto* dialog = new CStartupLoadDlg(this);
  if (!dialog->CDialog::Create(CLoadDlg::kIDD, this)) {
    delete dialog;
    return false;
  }
  // The load dialog is held in m_load and m_page stays null, so OnIdle does not animate it.
  m_load = dialog;
  m_pageSizeImage = 2937;
  return Place(m_load, 2937);
}

// The previous page is gone even when this returns false, so the step is then left with an empty
// view.
bool CStartupView::ShowPage(StartupPage page, const StartupPageArgs& args) {
  DestroyAllDialogs();
  const int i = static_cast<int>(page);
  if (i < 0 || i >= static_cast<int>(StartupPage::Count)) return false;
  // A page whose dialog cannot be made is not shown: its step decides.
  const StartupPageFactory make = StartupServices().pages->Get(page);
  if (!make) {
    std::fprintf(stderr, "tavo: the start-up page %d has no dialog installed\n", i);
    return false;
  }
  CStartupDlg* dialog = make(args);
  if (!dialog) return false;
  // A factory may return a dialog with or without its window. Without one, it is created here from
  // m_nIDHelp, where MFC's CDialog constructor keeps the template id.
  if (!dialog->m_hWnd && !dialog->CDialog::Create(dialog->m_nIDHelp, this)) {
    delete dialog;
    return false;
  }
  m_page = dialog;
  m_pageSizeImage = kPageSizeImages[i];
  if (!Place(m_page, m_pageSizeImage)) return false;
  // Told over the page, once it stands in its place.
  if (page == StartupPage::NewBushouEdit && m_page->IsAbilitiesAdjusted())
    ShowStartupText("能力值不足40按40計算，\n100將按99計算");
  return true;
}

void CStartupView::StartMenuExit() {
  if (auto* menu = dynamic_cast<CStartupMenuDlg*>(m_page)) menu->StartBirdFlight(menu->GetTitleControl());
}

// False when the current page is not a menu, so a step waiting for the bird is not held up by a
// page without one.
BOOL CStartupView::IsMenuExitRunning() {
  auto* menu = dynamic_cast<CStartupMenuDlg*>(m_page);
  return menu && menu->IsBirdFlying(menu->GetTitleControl());
}

void CStartupView::BuildBackground(int, int) {
  int image = kBackgroundImage;
  // The requested image serves one activation: the request is cleared here, and the next
  // activation returns to kBackgroundImage unless a new one is set.
  if (g_nextBackground != -1) {
    image = g_nextBackground;
    g_nextBackground = -1;
  }
  m_backgroundImage = image;
  CGameDoc* doc = GetGameDocument();
  if (!doc) return;
  if (CDIB* picture = CreateImageDIB16(image, true, kOwnPalette)) doc->SetBackground(picture, CGameDoc::kMainViewKey);
}

void CStartupView::OnSwitchView(int active) {
  if (active) {
    CRect client;
    GetClientRect(&client);
    BuildBackground(client.Width(), client.Height());
    SIZE size{0, 0};
    GetImageSize(&size, kBackgroundImage);
    // Puts the middle of the background in the middle of the view. With a 1024 x 768 background,
    // an 800 x 600 client starts at (112, 84), the same offset the title crop uses; a client 1280
    // wide starts at -128. The size comes from kBackgroundImage even when another image was
    // requested.
    const int left = size.cx / 2 - client.Width() / 2, top = size.cy / 2 - client.Height() / 2;
    SetViewRect(RECT{left, top, left + client.Width(), top + client.Height()});
  } else {
    CTavoView::OnSwitchView(active);
    DestroyAllDialogs();
  }
}

int CStartupView::OnIdle() {
  int result = CTavoView::OnIdle();
  // The results are combined with OR, so the page's animation still counts when the base class had
  // nothing to do.
  if (m_page) result |= m_page->OnIdleAnimate();
  return result;
}

// A new size keeps the drawing rectangle's origin, so the background stays
// centred as activation placed it, and the page is centred again. Palette
// messages need no forwarding: the screen has no palette.
void CStartupView::OnSize(UINT type, int cx, int cy) {
  CTavoView::OnSize(type, cx, cy);
  CTavoDlg* page = GetCurrentPage();
  // Sizing can happen when no page is up. The remembered size image lets the load dialog and the
  // menus be centred again as well as the table's pages.
  if (page && page->m_hWnd && m_pageSizeImage >= 0) {
    CRect client;
    GetClientRect(&client);
    const RECT r = PageRect(client.Width(), client.Height(), m_pageSizeImage);
    page->MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    page->Invalidate();
  }
}

void CStartupView::OnDestroy() {
  // Comes first, while the view's own window still exists, because removing a page converts
  // coordinates and invalidates through that window.
  DestroyAllDialogs();
  CTavoView::OnDestroy();
}
