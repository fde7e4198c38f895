#pragma once
// Visual objects that change by themselves: each idle step of its view the
// list steps them, and an object advances by the number of frame intervals
// that have passed on the system tick count since its last frame. The list
// drops (and deletes) the ones that have ended.
#include "engine/DIBTypes.h"
#include "engine/VisualObject.h"

class CSprite;

class CAnimationVO : public CVisualObject {
  DECLARE_DYNCREATE(CAnimationVO)
 public:
  static constexpr DWORD kStopped = 0x7FFFFFFF;  // an interval that never steps

  // startOffset (ms): negative = started that long ago; positive = the first
  // frame waits that much longer. repeatCount: -1 endless, else the frames
  // left once a cycle completes.
  explicit CAnimationVO(int startOffset = 0, int repeatCount = -1);

  // The frames have passed: move phase, position and depth on; false ends
  // the animation.
  virtual bool Advance(int* phase, POINT* position, int* depth, int frames);

  void SetPhaseGrid(int rows, int columns);
  DWORD SetInterval(DWORD ms);
  bool SetForceStep(bool flag);
  bool AttachPhasedImage(CSprite* sprite, int rows, int columns, int x, int y);
  static CSprite* MakePhasedSprite(int imageId, int rows, int columns);
  bool SetPhasedImage(int imageId, int rows, int columns, int x, int y);
  // False when the animation has ended.
  bool Step();
  void NotifyOwner(int a, int b, int c);

  DWORD GetInterval() const { return m_interval; }
  // The tick of the next frame; now when the first frame has not been timed
  // yet, kNever when it never steps.
  static constexpr DWORD kNever = 0xFFFFFFFF;
  DWORD NextStepTick(DWORD now) const;
  int GetPhaseCount() const { return m_phaseCount; }

 protected:
  DWORD m_interval = 1000;
  DWORD m_start = 0;  // the encoded start offset, then the tick of the last frame
  bool m_started = false;
  int m_rows = 0;
  int m_columns = 0;
  int m_phaseCount = 0;
  bool m_forceStep = false;
  int m_repeat = -1;
};

// The owner for views with animations; its second notification is for
// requests of animated objects (the views that play sounds override it).
class CAnimationVONotify : public CVOViewNotify {
  DECLARE_DYNAMIC(CAnimationVONotify)
 public:
  virtual void OnVOEvent(CVisualObject* object, int a, int b, int c) { (void)object, (void)a, (void)b, (void)c; }
};

class CAnimationVOList : public CVisualObjectList {
 public:
  int Add(CVisualObject* object) override;
  CVisualObject* Remove(CVisualObject* object, bool deleteIt) override;
  void RemoveAll(bool deleteThem) override;

  // Steps every animated object; deletes those that ended and returns how
  // many. Nothing while suspended unless forced.
  int StepAll(bool force);
  int Suspend() { return --m_suspend; }
  int Resume() { return ++m_suspend; }
  int GetAnimationCount() const { return m_animations.GetCount(); }
  // The earliest next frame of any animation (CAnimationVO::NextStepTick).
  DWORD NextStepTick(DWORD now) const;

 private:
  CPtrList m_animations;
  int m_suspend = 0;
};

// A picture or text that dissolves in, stays two seconds and dissolves out.
class COozyAnimationVO : public CAnimationVO {
  DECLARE_DYNCREATE(COozyAnimationVO)
 public:
  static constexpr int kPhases = 5;

  COozyAnimationVO() = default;
  bool SetImageId(int imageId, int x, int y, int depth);
  bool SetText(const char* text, int x, int y, int depth);
  // Takes a copy; the caller keeps its image.
  bool SetDIB(CDIB* image, int x, int y, int depth);
  void SetFontHeight(int height) { m_fontHeight = height; }
  void SetTextColor(COLORREF color) { m_textColor = color; }
  // How long the picture stays once dissolved in (ms).
  void SetHoldTime(int ms) { m_holdTime = ms < 0 ? 0 : ms; }
  void StartDissolveOut();
  bool Advance(int* phase, POINT* position, int* depth, int frames) override;

  // The five-phase dissolve of an image (null on failure); the caller holds
  // one reference. `ink`, when given, receives the box of the image's drawn
  // (not transparent) pixels, empty when there are none.
  static CSprite* MakeDissolveSprite(CDIB* image, RECT* ink = nullptr);
  // The box of what the picture shows at full strength, relative to the
  // object's position (a text's picture holds more than its letters).
  const RECT& GetInkBox() const { return m_ink; }

  int m_frameImageId = -1;  // a frame around texts; users set it directly

 private:
  bool Attach(CSprite* sprite, int x, int y, int depth);

  bool m_shown = false;
  int m_holdTime = 2000;
  int m_fontHeight = -16;
  COLORREF m_textColor = 0xF8F8F8;
  RECT m_ink{0, 0, 0, 0};
};
