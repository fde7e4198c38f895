/*
 * Keeps positioned pictures in depth order and turns their changes into areas to repaint. An
 * object changes its own fields and then reports to its owner, a pointer it does not own;
 * CVOViewNotify passes the rectangles to the display and has the list re-sort an object whose
 * depth changed. A list makes its own owner the owner of each object it takes in, so reports begin
 * to flow with Add and stop with Remove. Draw runs the other way: it blits the clipped part of one
 * object into an image being composed.
 */
#include "engine/VisualObject.h"

#include "engine/Sprite.h"

IMPLEMENT_DYNAMIC(CVONotify, CObject)
IMPLEMENT_DYNAMIC(CVOViewNotify, CVONotify)
IMPLEMENT_DYNCREATE(CVisualObject, CObject)
IMPLEMENT_DYNAMIC(CVisualObjectList, CObject)

namespace {

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

// ------------------------------------------------------------ CVOViewNotify

void CVOViewNotify::OnVONotify(CVisualObject* object, int code, int, const RECT* rect, const RECT* newRect) {
  if (!m_pView) return;
  // Reorder runs Remove and Add, which report to the list's owner with kVOPictureChanged only. So
  // even if that owner is this object, the nested calls never come back into this branch.
  if (code & kVODepthChanged) {
    if (CVisualObjectList* list = m_pView->GetVOList()) list->Reorder(object);
    if (rect) m_pView->AddDirtyRect(*rect);
  }
  // The old place must be repainted to wipe the picture, the new one to show it.
  if (code & kVOMoved) {
    if (rect) m_pView->AddDirtyRect(*rect);
    if (newRect) m_pView->AddDirtyRect(*newRect);
  }
  if ((code & kVOPictureChanged) && rect) m_pView->AddDirtyRect(*rect);
}

// ------------------------------------------------------------ CVisualObject

CVisualObject::~CVisualObject() {
  if (m_pImage) m_pImage->Release();
}

void CVisualObject::Report(int code, const RECT& rect, const RECT* newRect) {
  if (m_pOwner) m_pOwner->OnVONotify(this, code, m_ownerKey, &rect, newRect);
}

void CVisualObject::GetRect(RECT* rect) const {
  // Only the size of the image's rectangle is used. Right and bottom come first because they still
  // need the old left and top: image (10,20,42,52) at position (100,50) gives (100,50,132,82).
  // Without an image the rectangle is empty.
  if (m_pImage) {
    *rect = m_pImage->GetRect();
    rect->right = rect->right - rect->left + m_x;
    rect->bottom = rect->bottom - rect->top + m_y;
    rect->left = m_x;
    rect->top = m_y;
  } else {
    *rect = RECT{m_x, m_y, m_x, m_y};
  }
}

void CVisualObject::SetPosition(int x, int y) {
  const CRect before = Rect();
  m_x = x;
  m_y = y;
  const CRect after = Rect();
  if (!SameRect(before, after)) Report(kVOMoved, before, &after);
}

void CVisualObject::SetZ(int depth) {
  // An unchanged depth must not be reported: re-sorting would lift the object above others of
  // equal depth.
  if (depth == m_z) return;
  m_z = depth;
  Report(kVODepthChanged, Rect());
}

void CVisualObject::SetImage(CDIB* image) {
  if (!image) return;  // an object shows a picture or keeps the one it has
  if (m_pImage && m_pImage != image) m_pImage->Release();
  m_pImage = image;
  m_phase = image->GetPhase();
  Report(kVOPictureChanged, Rect());
}

CDIB* CVisualObject::DetachImage() {
  // Reported while the image is still held, since afterwards the rectangle is empty and the old
  // area would not be repainted.
  Report(kVOPictureChanged, Rect());
  CDIB* image = m_pImage;
  m_pImage = nullptr;
  return image;
}

int CVisualObject::GetKey(int* second) const {
  if (second) *second = m_key2;
  return m_key1;
}

void CVisualObject::SetKey(int first, int second) {
  m_key1 = first;
  m_key2 = second;
}

void CVisualObject::SetOwner(CVONotify* owner, int ownerKey) {
  m_pOwner = owner;
  m_ownerKey = ownerKey;
}

void CVisualObject::SetPhase(int phase) {
  if (!m_pImage) return;
  if (phase == -1) {
    // Stepping wraps: with 4 phases, 3 becomes 4 and then 0. An object still at kNoPhase goes over
    // the count as well and so starts at 0.
    ++m_phase;
    if (m_phase >= m_pImage->GetPhaseCount()) m_phase = 0;
  } else {
    m_phase = phase;
  }
  const CRect before = Rect();  // still the phase the image showed
  if (m_pImage->SetPhase(m_phase) == kNoPhase || !m_pOwner) return;
  const CRect after = Rect();
  // Phases may differ in size, so the old rectangle is added only when it is not the same as the
  // new one.
  if (!SameRect(before, after)) Report(kVOPictureChanged, before);
  Report(kVOPictureChanged, after);
}

void CVisualObject::RefreshImage() {
  if (auto* sprite = dynamic_cast<CSprite*>(m_pImage)) sprite->OnBitsChanged();
}

void CVisualObject::Draw(CDIB* target, const RECT* clip, const RECT* origin) {
  if (!m_pImage || !target || m_z < 0) return;
  CRect r = Rect();
  // The unclipped rectangle is kept to find where in the picture to start. With the object's left
  // at 100, clip from 120 and origin at 80, r.left becomes 40 and full.left 20, so the blit starts
  // 20 pixels into the picture.
  CRect full = r;
  if (clip && !r.IntersectRect(r, *clip)) return;
  if (origin) {
    if (!r.IntersectRect(r, *origin)) return;
    r.OffsetRect(-origin->left, -origin->top);
    full.OffsetRect(-origin->left, -origin->top);
  }
  // A phased image may be shared: each object shows its own phase.
  if (m_phase != kNoPhase) m_pImage->SetPhase(m_phase);
  m_pImage->LockBits();
  m_pImage->Blit(target, r.left, r.top, r.Width(), r.Height(), r.left - full.left, r.top - full.top, -1);
  m_pImage->UnlockBits();
}

bool CVisualObject::HitTest(int x, int y) {
  const CRect r = Rect();
  if (!r.PtInRect(POINT{x, y})) return false;
  auto* sprite = dynamic_cast<CSprite*>(m_pImage);
  if (!sprite) return true;
  return sprite->HitTest(x - m_x, y - m_y);
}

// -------------------------------------------------------- CVisualObjectList

int CVisualObjectList::Add(CVisualObject* object) {
  if (!object) return 0;
  object->SetOwner(m_pOwner, m_key);
  const int depth = object->GetZ();
  // The walk from the tail stops at the first object not above the new depth. Adding 2 to depths
  // 1, 2, 2, 5 passes 5 and inserts after the second 2. If no such object is found, pos ends null
  // and the new one becomes the head.
  POSITION pos = GetTailPosition();
  while (pos) {
    POSITION at = pos;
    if (GetPrev(pos)->GetZ() <= depth) {
      InsertAfter(at, object);
      pos = at;
      break;
    }
  }
  if (!pos) AddHead(object);
  if (m_pOwner) m_pOwner->OnVONotify(object, kVOPictureChanged, m_key, CRect(object->Rect()), nullptr);
  return 1;
}

// The tail is drawn last, so the first hit from there is the topmost object. Negative depths are
// skipped because Draw does not show them.
CVisualObject* CVisualObjectList::HitTest(int x, int y, const int* maxDepth) {
  for (POSITION pos = GetTailPosition(); pos;) {
    CVisualObject* o = GetPrev(pos);
    if (o->GetZ() < 0 || (maxDepth && o->GetZ() > *maxDepth)) continue;
    if (o->HitTest(x, y)) return o;
  }
  return nullptr;
}

bool CVisualObjectList::HitTestAll(CObList* result, int x, int y, const int* maxDepth) {
  if (!result) return false;
  const int before = result->GetCount();
  for (POSITION pos = GetTailPosition(); pos;) {
    CVisualObject* o = GetPrev(pos);
    if (maxDepth && o->GetZ() > *maxDepth) continue;
    // Walking from the tail while adding at the head leaves the hits in ascending depth, ahead of
    // what the result already held.
    if (o->HitTest(x, y)) result->AddHead(o);
  }
  return result->GetCount() > before;
}

CVisualObject* CVisualObjectList::Remove(CVisualObject* object, bool deleteIt) {
  POSITION pos = object ? Find(object) : nullptr;
  if (!pos) return nullptr;
  RemoveAt(pos);
  // The report needs the object's rectangle, so it must come before the deletion.
  if (m_pOwner) m_pOwner->OnVONotify(object, kVOPictureChanged, m_key, CRect(object->Rect()), nullptr);
  if (deleteIt)
    delete object;
  else
    object->SetOwner(nullptr, m_key);
  return object;
}

void CVisualObjectList::RemoveAll(bool deleteThem) {
  // GetNext moves on before the object is deleted. The nodes stay until the end, so an owner must
  // not walk this list while it handles these reports.
  for (POSITION pos = GetHeadPosition(); pos;) {
    CVisualObject* o = GetNext(pos);
    if (m_pOwner) m_pOwner->OnVONotify(o, kVOPictureChanged, m_key, CRect(o->Rect()), nullptr);
    if (deleteThem)
      delete o;
    else
      o->SetOwner(nullptr, m_key);
  }
  CObList::RemoveAll();
}

void CVisualObjectList::RemoveList(CObList* other, bool deleteThem) {
  if (!other) return;
  for (POSITION pos = other->GetHeadPosition(); pos;)
    Remove(static_cast<CVisualObject*>(other->GetNext(pos)), deleteThem);
}

void CVisualObjectList::Reorder(CVisualObject* object) {
  // Remove clears the owner and Add sets it again. An object that is not in the list is left
  // alone.
  if (Remove(object, false)) Add(object);
}

bool CVisualObjectList::FindByKey(CObList* result, int first, int second) {
  if (!result) return false;
  const int before = result->GetCount();
  for (POSITION pos = GetHeadPosition(); pos;) {
    CVisualObject* o = GetNext(pos);
    int k2 = 0;
    const int k1 = o->GetKey(&k2);
    // A second key of 0 matches any second key.
    if (k1 == first && (second == 0 || k2 == second)) result->AddTail(o);
  }
  return result->GetCount() > before;
}

bool CVisualObjectList::FindByFlags(CObList* result, DWORD mask, int mode) {
  if (!result) return false;
  const int before = result->GetCount();
  for (POSITION pos = GetHeadPosition(); pos;) {
    CVisualObject* o = GetNext(pos);
    const DWORD f = o->GetFlags();
    bool match = false;
    // With mask 6 and flags 2, modes 1 and 4 match while 2 and 3 do not. An unknown mode finds
    // nothing.
    switch (mode) {
      case 1:
        match = (f & mask) != 0;
        break;
      case 2:
        match = (f & mask) == mask;
        break;
      case 3:
        match = (f & mask) == 0;
        break;
      case 4:
        match = (f & mask) != mask;
        break;
      default:
        break;
    }
    if (match) result->AddTail(o);
  }
  return result->GetCount() > before;
}
