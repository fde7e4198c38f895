/*
 * Builds a command menu out of visual objects in the main view's list. Open lays out the frame,
 * its buttons and the free items, while OpenPopup and ShowTip add panels and tips at their own
 * depths. Pictures become objects through Place, which marks them with this menu so that Close can
 * remove them by owner. Whether a button starts greyed is asked from the document's command
 * states. The document, view and list are looked up once, in the constructor, and each may be
 * null.
 */
#include "app/VOMenu.h"

#include "app/TavoDoc.h"
#include "app/VOWindow.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/Sprite.h"
#include "platform/mfc/WinApp.h"

IMPLEMENT_DYNAMIC(CVOMenu, CObject)

CVOMenu::CVOMenu() {
  m_pDoc = GetActiveTavoDoc();
  if (m_pDoc) m_pView = dynamic_cast<CVOWindow*>(m_pDoc->GetMainView());
  if (m_pView) m_pList = dynamic_cast<CMenuVOList*>(m_pView->GetVOList());
}

BOOL CVOMenu::OnCommand(int id) {
  CWnd* main = AfxGetMainWnd();
  if (!main) return FALSE;
  // The identifiers listed first are sent on unchanged, and two are translated to the standard
  // exit and about commands. TRUE means that a command was sent, not that anybody handled it.
  int command = id;
  switch (id) {
    case 33107:
    case 33108:
    case 33203:
    case 33301:
    case 33302:
      break;
    case 33205:
      command = ID_APP_EXIT;
      break;
    case 33303:
      command = ID_APP_ABOUT;
      break;
    default:
      return FALSE;
  }
  main->SendMessage(WM_COMMAND, static_cast<WPARAM>(command), 0);
  return TRUE;
}

CDIB* CVOMenu::LoadFrameImage(int imageId) { return CreateImageSprite(imageId, true, 216); }
CDIB* CVOMenu::LoadImage(int imageId) { return CreateImageSprite(imageId, true, 216); }

BOOL CVOMenu::GetButtonPosition(int, int* x, int* y) {
  *x = -1;
  *y = -1;
  return TRUE;
}

void CVOMenu::GetItemPosition(int, int* x, int* y) {
  *x = -1;
  *y = -1;
}

// Takes over the caller's reference to the image, even on failure: without a list the image is
// released here. A null image is allowed and gives null, so a loader's result can be passed in
// unchecked.
CMenuVO* CVOMenu::Place(CDIB* image, POINT at, int depth, int itemId) {
  if (!image || !m_pList) {
    if (image) image->Release();
    return nullptr;
  }
  auto* object = new CMenuVO;
  object->SetImage(image);
  object->SetPosition(at.x, at.y);
  object->SetZ(depth);
  object->m_itemId = itemId;
  object->m_pMenu = this;
  m_pList->Add(object);
  return object;
}

CMenuVO* CVOMenu::MakeButton(const VOMenuButton& row, POINT at, int depth, int group) {
  const int imageId = row.imageId == -1 ? GetButtonImage(row.commandId) : row.imageId;
  CPhasedSprite* sprite = CreatePhasedSprite(imageId, 1, 4, true, 216);
  if (!sprite) return nullptr;
  sprite->m_pixelHitTest = false;  // the whole button answers a click
  CMenuVO* object = Place(sprite, at, depth, row.commandId);
  if (!object) return nullptr;
  object->SetKey(23, 0);
  // The state is read once, while the button is made; a later change of the command does not reach
  // this object from here.
  if (!GetItemState(row.commandId, group)) object->SetPhase(CMenuVO::kDisabled);
  return object;
}

BOOL CVOMenu::Open() {
  if (!m_pView) return TRUE;
  RECT v;
  m_pView->GetViewRect(&v);
  POINT origin{v.left, v.top};
  if (const VOMenuFrameInfo* info = GetFrameInfo()) {
    CRect client;
    m_pView->GetClientRect(&client);
    SIZE frame{0, 0};
    if (IsValidImageId(info->frameImageId)) GetImageSize(&frame, info->frameImageId);
    const int w = client.Width(), h = client.Height();
    // This placement stands alone: it keeps the left edge and lets the frame hang 17 pixels below
    // the client area. With a height of 600 and a frame of 100, y moves by 517.
    if (info->placement == 0x100)
      origin.y += h - frame.cy + 17;
    else if (info->placement & 0x2)
      origin.y += (h - frame.cy) / 2;
    else if (info->placement & 0x4)
      origin.y += h - frame.cy;
    if (info->placement != 0x100) {
      if (info->placement & 0x20)
        origin.x += (w - frame.cx) / 2;
      else if (info->placement & 0x40)
        origin.x += w - frame.cx;
    }
    if (IsValidImageId(info->frameImageId)) {
      Place(LoadFrameImage(info->frameImageId), origin, IsRaised() ? kRaisedFrameDepth : kFrameDepth, -1);
      for (int i = 0; i < info->buttonCount; ++i) {
        const VOMenuButton& row = info->buttons[i];
        POINT at{origin.x + row.x, origin.y + row.y};
        // Only the pair -1, -1 asks for a computed position; a single -1 is an ordinary offset.
        // Buttons are reached only when the frame has a valid image.
        if (row.x == -1 && row.y == -1) {
          int x = -1, y = -1;
          GetButtonPosition(row.commandId, &x, &y);
          at = POINT{origin.x + x, origin.y + y};
        }
        MakeButton(row, at, IsRaised() ? kRaisedButtonDepth : kButtonDepth, 1);
      }
    }
  }
  if (const VOMenuItem* items = GetItemTable())
    for (const VOMenuItem* row = items; row->id != -1; ++row) {
      CMenuVO* object = CreateItemVO(*row, origin);
      // The default CreateItemVO has already added its object through Place. An override may
      // return one that is not in the list yet, and the search keeps either kind from being
      // entered twice.
      if (object && m_pList && !m_pList->Find(object)) m_pList->Add(object);
    }
  return TRUE;
}

CMenuVO* CVOMenu::CreateItemVO(const VOMenuItem& row, POINT origin) {
  CDIB* image = GetItemImage(row.id);
  if (!image) return nullptr;
  int x = row.x, y = row.y;
  if (x == -1 && y == -1) GetItemPosition(row.id, &x, &y);
  return Place(image, POINT{origin.x + x, origin.y + y}, row.depth, row.id);
}

BOOL CVOMenu::OpenPopup(int id, POINT origin) {
  const VOMenuPopup* popup = GetPopup(id);
  if (!popup || popup->itemCount <= 0) return FALSE;
  const POINT at{origin.x + popup->x, origin.y + popup->y};
  int made = 0;
  for (int i = 0; i < popup->itemCount; ++i) {
    const VOMenuButton& row = popup->items[i];
    // Group 0 asks for the entry's own state only, without looking into a pop-up of its own.
    if (MakeButton(row, POINT{at.x + row.x, at.y + row.y}, kPopupItemDepth, 0)) ++made;
  }
  // The frame waits until at least one button exists, so a pop-up whose pictures all fail leaves
  // nothing behind in the list.
  if (made == 0) return FALSE;
  if (popup->frameImageId != -1) Place(LoadImage(popup->frameImageId), at, kPopupFrameDepth, -1);
  return TRUE;
}

BOOL CVOMenu::ShowTip(int id, POINT point) {
  CDIB* tip = GetTipImage(id);
  if (!tip) return FALSE;
  if (!m_pView) {
    tip->Release();
    return FALSE;
  }
  RECT v;
  m_pView->GetViewRect(&v);
  const int vw = v.right - v.left, vh = v.bottom - v.top;
  int x = v.left + point.x, y = v.top + point.y + 16;
  // Pulls the tip back by what would stick out on the right: in a view 800 wide, a tip of 100 at x
  // = 750 exceeds it by 50 and starts at 700.
  if (point.x + tip->GetWidth() - vw > 0) x -= point.x + tip->GetWidth() - vw;
  if (point.y + tip->GetHeight() - vh > 0) y -= point.y + tip->GetHeight() - vh;
  return Place(tip, POINT{x, y}, kTipDepth, id) != nullptr;
}

void CVOMenu::Close() {
  if (m_pList) m_pList->RemoveByOwner(this);
}

// With a non-zero group, a command that has a pop-up counts as enabled as soon as one of its
// entries is. The outcome is stored in the document under the group's own command, replacing what
// the query gave for it.
BOOL CVOMenu::GetItemState(int commandId, int group) {
  if (!m_pDoc) return FALSE;
  const int fresh = m_cachedStates == 0;
  int enabled = 0;
  CString text;
  m_pDoc->QueryCommandState(commandId, enabled, text, fresh);
  const VOMenuPopup* popup = group ? GetPopup(commandId) : nullptr;
  if (!popup) return enabled != 0;
  CString lastText;
  for (int i = 0; i < popup->itemCount; ++i) {
    int itemEnabled = 0;
    CString itemText;
    m_pDoc->QueryCommandState(popup->items[i].commandId, itemEnabled, itemText, fresh);
    lastText = itemText;
    if (itemEnabled) {
      m_pDoc->StoreCommandState(commandId, 1, CString());
      return TRUE;
    }
  }
  // A group that gives no reason of its own (a general's military group)
  // borrows its last command's, so its tip never stands empty over a greyed
  // entry.
  m_pDoc->StoreCommandState(commandId, enabled, text.IsEmpty() ? lastText : text);
  return enabled != 0;
}
