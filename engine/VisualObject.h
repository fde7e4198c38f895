#pragma once
// Visual objects: pictures placed at a position and a depth on a window's
// background. They never draw to the screen; every visible change goes to
// their owner as a report, and the owner turns it into dirty rectangles of
// the window that shows them. Lists keep them in depth order.
//
// The windows themselves live above this library; what an owner needs of a
// window is the small CVODisplay interface, which the window fills.
#include "platform/mfc/Collections.h"
#include "platform/mfc/Geometry.h"

class CDIB;
class CVisualObject;
class CVisualObjectList;

// Report codes (bits).
constexpr int kVODepthChanged = 1;
constexpr int kVOMoved = 2;
constexpr int kVOPictureChanged = 4;

// The owner of visual objects: receives every change report.
class CVONotify : public CObject {
  DECLARE_DYNAMIC(CVONotify)
 public:
  // rect: the rectangle concerned (before a move); newRect: after a move, else null.
  virtual void OnVONotify(CVisualObject* object, int code, int ownerKey, const RECT* rect, const RECT* newRect) = 0;
};

// What an owner repaints: the window that shows a list of visual objects.
class CVODisplay {
 public:
  virtual CVisualObjectList* GetVOList() = 0;
  virtual void AddDirtyRect(const RECT& rect) = 0;

 protected:
  ~CVODisplay() = default;
};

// The owner of the objects of one window: a depth change re-sorts the object
// in the window's list, and every change marks its rectangles dirty.
class CVOViewNotify : public CVONotify {
  DECLARE_DYNAMIC(CVOViewNotify)
 public:
  void OnVONotify(CVisualObject* object, int code, int ownerKey, const RECT* rect, const RECT* newRect) override;
  CVODisplay* SetView(CVODisplay* view) { return m_pView = view; }

 protected:
  CVODisplay* m_pView = nullptr;
};

class CVisualObject : public CObject {
  DECLARE_DYNCREATE(CVisualObject)
 public:
  static constexpr int kNoPhase = 0x7FFF;

  CVisualObject() = default;
  ~CVisualObject() override;
  CVisualObject(const CVisualObject&) = delete;
  CVisualObject& operator=(const CVisualObject&) = delete;

  virtual int GetX() const { return m_x; }
  virtual int GetY() const { return m_y; }
  virtual int GetZ() const { return m_z; }
  virtual void SetPosition(int x, int y);
  virtual void SetZ(int depth);
  // Takes over one reference the caller holds; a different image held
  // before is released, else every picture swap would leak the old one.
  virtual void SetImage(CDIB* image);
  // The caller receives the object's reference.
  virtual CDIB* DetachImage();
  virtual int GetKey(int* second) const;
  virtual void SetKey(int first, int second);
  virtual DWORD GetFlags() const { return m_flags; }
  virtual void SetFlags(DWORD flags) { m_flags = flags; }
  // target: the image being composed; clip and origin in background coordinates.
  virtual void Draw(CDIB* target, const RECT* clip, const RECT* origin);
  virtual void GetRect(RECT* rect) const;
  virtual bool HitTest(int x, int y);
  virtual void SetOwner(CVONotify* owner, int ownerKey);
  virtual int GetPhase() const { return m_phase; }
  virtual void SetPhase(int phase);
  virtual void RefreshImage();

  CDIB* GetImage() const { return m_pImage; }
  CVONotify* GetOwner() const { return m_pOwner; }
  int GetOwnerKey() const { return m_ownerKey; }
  CRect Rect() const {
    CRect r;
    GetRect(&r);
    return r;
  }

 protected:
  // Sends a report to the owner, when there is one.
  void Report(int code, const RECT& rect, const RECT* newRect = nullptr);

  int m_x = 0;
  int m_y = 0;
  int m_z = 0;
  int m_phase = kNoPhase;
  CDIB* m_pImage = nullptr;
  CVONotify* m_pOwner = nullptr;
  int m_key1 = 0;
  int m_key2 = 0;
  DWORD m_flags = 0;
  int m_ownerKey = 0;
};

// Depth-ordered: ascending depth from head to tail; equal depths keep the
// order they were added in (the later one is drawn on top).
class CVisualObjectList : public CObList {
  DECLARE_DYNAMIC(CVisualObjectList)
 public:
  static constexpr int kMainViewKey = 0xE900;

  CVisualObjectList() : CObList(10) {}
  // No Serialize: lists are rebuilt by the views each time a screen opens and
  // are never written to a save, so there is nothing to reload owners for.
  ~CVisualObjectList() override = default;

  virtual int Add(CVisualObject* object);
  // maxDepth: when given, objects deeper than *maxDepth are skipped.
  virtual CVisualObject* HitTest(int x, int y, const int* maxDepth);
  virtual bool HitTestAll(CObList* result, int x, int y, const int* maxDepth);
  // Non-null when the object was in the list (after a deletion: only a flag).
  virtual CVisualObject* Remove(CVisualObject* object, bool deleteIt);
  virtual void SetOwner(CVONotify* owner) { m_pOwner = owner; }
  // Virtual so that derived lists always drop their side lists too.
  virtual void RemoveAll(bool deleteThem);

  void RemoveList(CObList* other, bool deleteThem);
  void Reorder(CVisualObject* object);
  bool FindByKey(CObList* result, int first, int second);
  // mode 1 any bit of mask, 2 all bits, 3 no bit, 4 not all bits.
  bool FindByFlags(CObList* result, DWORD mask, int mode);

  CVisualObject* GetNext(POSITION& pos) { return static_cast<CVisualObject*>(CObList::GetNext(pos)); }
  CVisualObject* GetPrev(POSITION& pos) { return static_cast<CVisualObject*>(CObList::GetPrev(pos)); }

  CVONotify* GetOwner() const { return m_pOwner; }
  int GetKey() const { return m_key; }
  void SetKey(int key) { m_key = key; }

 protected:
  // Derived lists keep the objects of one class in a side list as well.
  template <class T>
  static void TrackAdd(CPtrList& side, CVisualObject* object) {
    if (dynamic_cast<T*>(object)) side.AddTail(object);
  }
  template <class T>
  static void TrackRemove(CPtrList& side, CVisualObject* object) {
    if (POSITION pos = dynamic_cast<T*>(object) ? side.Find(object) : nullptr) side.RemoveAt(pos);
  }

 private:
  int m_key = kMainViewKey;
  CVONotify* m_pOwner = nullptr;
};
