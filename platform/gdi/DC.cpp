#include "platform/gdi/DC.h"

#include <memory>
#include <unordered_map>

#include "platform/mfc/Wnd.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CClientDC)

namespace {

// Wrappers by handle: those attached by their owners, and stand-ins made by
// FromHandle for handles nobody wrapped (kept for the program's life, one per
// handle value).
std::unordered_map<HGDIOBJ, CGdiObject*>& Attached() {
  // Allocated once and never destroyed, so wrappers with static lifetime can still detach
  // themselves while the program exits.
  static auto* m = new std::unordered_map<HGDIOBJ, CGdiObject*>;
  return *m;
}
struct KeyHash {
  std::size_t operator()(const std::pair<HGDIOBJ, DWORD>& k) const {
    return std::hash<HGDIOBJ>()(k.first) ^ (std::size_t{k.second} << 1);
  }
};
// Keyed by handle and kind, so that a stand-in always has its kind's class.
std::unordered_map<std::pair<HGDIOBJ, DWORD>, std::unique_ptr<CGdiObject>, KeyHash>& StandIns() {
  static std::unordered_map<std::pair<HGDIOBJ, DWORD>, std::unique_ptr<CGdiObject>, KeyHash> m;
  return m;
}
std::unordered_map<HDC, CDC*>& AttachedDCs() {
  static auto* m = new std::unordered_map<HDC, CDC*>;
  return *m;
}
std::unordered_map<HDC, std::unique_ptr<CDC>>& StandInDCs() {
  static std::unordered_map<HDC, std::unique_ptr<CDC>> m;
  return m;
}

// A stand-in must not delete a handle it does not own.
template <class T>
class StandIn : public T {
 public:
  explicit StandIn(HGDIOBJ h) { this->m_hObject = h; }
  // Runs before the base destructor, whose DeleteObject then finds no handle and returns at once.
  ~StandIn() override { this->m_hObject = nullptr; }
};

std::unique_ptr<CGdiObject> MakeStandIn(HGDIOBJ h, DWORD kind) {
  switch (kind) {
    case OBJ_PEN:
      return std::make_unique<StandIn<CPen>>(h);
    case OBJ_BRUSH:
      return std::make_unique<StandIn<CBrush>>(h);
    case OBJ_FONT:
      return std::make_unique<StandIn<CFont>>(h);
    case OBJ_BITMAP:
      return std::make_unique<StandIn<CBitmap>>(h);
    case OBJ_PAL:
      return std::make_unique<StandIn<CPalette>>(h);
    case OBJ_REGION:
      return std::make_unique<StandIn<CRgn>>(h);
  }
  // Kinds without a case get the plain base class, so FromHandle still returns an object.
  return std::make_unique<StandIn<CGdiObject>>(h);
}
class StandInDC : public CDC {
 public:
  explicit StandInDC(HDC h) { m_hDC = h; }
  ~StandInDC() override { m_hDC = nullptr; }
};

}  // namespace

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ handle) {
  if (!handle) return FALSE;
  // The object held so far is deleted, not just released; call Detach first to keep it.
  // CDC::Attach differs and refuses while it holds a handle.
  if (m_hObject) DeleteObject();
  m_hObject = handle;
  Attached()[handle] = this;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  if (h) {
    auto it = Attached().find(h);
    // Another wrapper may have been attached to the same handle since; its entry must survive.
    if (it != Attached().end() && it->second == this) Attached().erase(it);
  }
  m_hObject = nullptr;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  // Detach runs before the handle is deleted, so the map does not lead from a dead handle, whose
  // value may be reused, to this wrapper.
  return ::DeleteObject(Detach());
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle) {
  if (!handle) return nullptr;
  auto it = Attached().find(handle);
  if (it != Attached().end()) return it->second;
  DWORD kind = ::GetObjectType(handle);
  auto& s = StandIns()[{handle, kind}];
  if (!s) s = MakeStandIn(handle, kind);
  return s.get();
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap) {
  return bitmap && Attach(::CreatePatternBrush(static_cast<HBITMAP>(bitmap->m_hObject)));
}

BOOL CFont::CreatePointFont(int pointSize, LPCSTR face, CDC*) {
  LOGFONT lf;
  // The size is in tenths of a point at 96 dots per inch: 120 gives 160, then 165 / 10 = 16, so
  // lfHeight is −16. Negative heights ask for character height without internal leading.
  lf.lfHeight = -((pointSize * 96 / 72 + 5) / 10);
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  if (face) {
    for (int i = 0; i < LF_FACESIZE - 1 && face[i]; ++i) lf.lfFaceName[i] = face[i];
  }
  return CreateFontIndirect(&lf);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return dc && Attach(::CreateCompatibleBitmap(dc->m_hDC, width, height));
}

CDC::~CDC() {
  // Deletes whatever DC is still held, so a derived class whose DC needs another release call must
  // detach it first.
  if (m_hDC) DeleteDC();
}

BOOL CDC::Attach(HDC dc) {
  if (!dc || m_hDC) return FALSE;
  m_hDC = dc;
  AttachedDCs()[dc] = this;
  return TRUE;
}

HDC CDC::Detach() {
  HDC h = m_hDC;
  if (h) {
    auto it = AttachedDCs().find(h);
    if (it != AttachedDCs().end() && it->second == this) AttachedDCs().erase(it);
  }
  m_hDC = nullptr;
  return h;
}

CDC* CDC::FromHandle(HDC dc) {
  if (!dc) return nullptr;
  auto it = AttachedDCs().find(dc);
  if (it != AttachedDCs().end()) return it->second;
  auto& s = StandInDCs()[dc];
  if (!s) s = std::make_unique<StandInDC>(dc);
  return s.get();
}

BOOL CDC::CreateCompatibleDC(CDC* reference) {
  return Attach(::CreateCompatibleDC(reference ? reference->m_hDC : nullptr));
}

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  return ::DeleteDC(Detach());
}

CGdiObject* CDC::SelectGdiObject(CGdiObject* object) {
  if (!object || !m_hDC) return nullptr;
  return CGdiObject::FromHandle(::SelectObject(m_hDC, object->m_hObject));
}

CGdiObject* CDC::SelectStockObject(int index) {
  return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(index)));
}

CPalette* CDC::SelectPalette(CPalette* palette, BOOL background) {
  if (!palette) return nullptr;
  return CPalette::FromHandle(::SelectPalette(m_hDC, *palette, background));
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) { Attach(::BeginPaint(m_hWnd, &m_ps)); }

CPaintDC::~CPaintDC() {
  // EndPaint takes the place of DeleteDC here; the Detach that follows leaves the base destructor
  // nothing to delete.
  if (m_hDC) ::EndPaint(m_hWnd, &m_ps);
  Detach();
}

CClientDC::CClientDC(CWnd* wnd, bool wholeWindow) : m_hWnd(wnd ? wnd->m_hWnd : nullptr) {
  Attach(wholeWindow ? ::GetWindowDC(m_hWnd) : ::GetDC(m_hWnd));
}

CClientDC::~CClientDC() {
  // ReleaseDC needs the handle, so it has to come before Detach clears it.
  if (m_hDC) ::ReleaseDC(m_hWnd, m_hDC);
  Detach();
}
