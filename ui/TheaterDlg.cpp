/*
 * Plays a scripted scene as a chain of phases, each timer tick doing one small piece of work. The
 * stage and actors are set up, slide in, shake, play the script and slide out; once the last phase
 * is complete, the following tick ends the dialog. What is seen are visual objects in the
 * document's list for this control, told apart by their flags, and m_actors points into that same
 * list. While a text is on show the script stands still, until the page wait or a click has used
 * up its pages. An overlay scene passes through the same phases but does no stage work.
 */
#include "ui/TheaterDlg.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "app/GameDoc.h"
#include "app/TavoApp.h"
#include "app/TavoView.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/MessageFormat.h"
#include "engine/Palette.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "platform/sys/System.h"
#include "ui/DIBButton.h"
#include "ui/VOCtrlDlg.h"

IMPLEMENT_DYNAMIC(CTheaterDlg, CTavoDlg)

namespace {

constexpr COLORREF kTextShade = 0xD0E8F0;
constexpr COLORREF kNameColour = 0xF8F8F8;

// The size of a picture of the image files, {0, 0} when it cannot be made.
CSize PictureSize(int id) {
  CSprite* sprite = CreateImageSprite(id, true, kOwnPalette);
  if (!sprite) return {0, 0};
  const CSize size(sprite->GetWidth(), sprite->GetHeight());
  sprite->Release();
  return size;
}

bool IsLargeScreen() {
  // A screen size of 0 means large and 2 leaves the choice to the real screen width; other values
  // mean small.
  if (CTavoApp* app = GetTavoApp(); app && app->m_screenSize != 2) return app->m_screenSize == 0;
  return GetSystemMetrics(SM_CXSCREEN) >= 1024;
}

// Cue depth 0 becomes 3, one above the stage's own 2, while -1 is passed on unchanged.
int ActorDepth(int cueDepth) { return cueDepth == -1 ? -1 : cueDepth + 3; }

}  // namespace

// Script and dialogue are borrowed: they are not deleted here and must live until the dialog has
// closed. Either may be null.
CTheaterDlg::CTheaterDlg(CSceneScript* script, CSceneDialogue* dialogue, CWnd* parent)
    : CTavoDlg(-1, -1, kDlgNoDrag, 138, parent), m_script(script), m_dialogue(dialogue), m_pageTick(GetTickCount()) {}

CTheaterDlg::~CTheaterDlg() = default;

CVisualObjectList* CTheaterDlg::GetList() const { return m_pDocument ? m_pDocument->GetVOList(kControlId) : nullptr; }

const ControlLayout* CTheaterDlg::GetControlLayout() {
  static const ControlLayout kNone[] = {{-1, 0, 0, 0, 0}};
  return kNone;
}

void CTheaterDlg::DrawBackground(CDC* dc) {
  if (CDIB* backdrop = m_pDocument ? m_pDocument->GetBackground(kControlId) : nullptr) DrawImageAt(dc, backdrop, 0, 0);
}

CDIB* CTheaterDlg::TakeViewSnapshot(const CRect& client) {
  CView* view = m_pDocument ? m_pDocument->GetMainView() : nullptr;
  // Another kind of view, or a snapshot that could not be made, falls through to the plain dark
  // picture.
  if (auto* tavoView = dynamic_cast<CTavoView*>(view))
    if (CDIB* snapshot = tavoView->CreateSnapshot(client, true, false, kText)) return snapshot;
  return CreateBlankDIB16(client.Width(), client.Height(), RGB(24, 16, 8));
}

BOOL CTheaterDlg::OnInitDialog() {
  CTavoDlg::OnInitDialog();
  // Cover the main view (the whole screen without one).
  CView* view = m_pDocument ? m_pDocument->GetMainView() : nullptr;
  CRect client(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  CRect over = client;
  if (view && view->m_hWnd) {
    view->GetClientRect(&client);
    view->GetWindowRect(&over);
  }
  // Two pixels larger than the client area and centred on the view's window: over a view 640 wide
  // whose window has the same size, the dialog is 642 wide and starts one pixel further left.
  const int w = client.Width() + 2, h = client.Height() + 2;
  MoveWindow(over.left + (over.Width() - w) / 2, over.top + (over.Height() - h) / 2, w, h, FALSE);

  m_pControl = AttachVOControl(this, m_pDocument, kControlId, &m_notify);
  if (m_pControl) {
    if (CGamePalette* palette = GetDefaultPalette()) m_pControl->SetPalette(palette);
    // On the small screen the stage leaves a band of the map beside and
    // above it, whose buildings read as part of the scene: the stage stands
    // in the dark there instead, framed by the floor panel.
    const bool dark = !m_noStage && !IsLargeScreen();
    CDIB* backdrop = dark ? CreateBlankDIB16(client.Width(), client.Height(), RGB(0, 0, 0)) : TakeViewSnapshot(client);
    // The document keeps the backdrop even when the control cannot draw it,
    // and releases it when the control goes.
    if (backdrop) m_pDocument->SetBackground(backdrop, kControlId);
    if (CDIB* bg = m_pDocument->GetBackground(kControlId))
      m_pControl->MoveWindow(0, 0, bg->GetWidth(), bg->GetHeight(), FALSE);
    BuildBackdrop();
    m_pControl->Flush();
  }
  // The timer starts even when no control could be attached; the stage phases then pass without
  // pictures and the script still runs to its end.
  SetTimer(kTimerId, kTick);
  m_ready = TRUE;
  return TRUE;
}

void CTheaterDlg::BuildBackdrop() {
  // Clearing first lets the backdrop be built again without doubling the panel or the shade.
  RemoveAllObjects();
  if (!m_pControl) return;
  CRect r;
  m_pControl->GetClientRect(&r);
  if (!m_noStage)
    if (CSprite* panel = CreateImageSprite(368, true, kOwnPalette))
      AddObject(MakeVO(panel, 0, kPanel, 0, r.Height() - panel->GetHeight()));
  if (m_dim)
    if (CDIB* shade = CreateBlankDIB16(r.Width(), r.Height(), RGB(0, 0, 0))) {
      shade->m_blend = 128;
      shade->m_alpha = 128;
      AddObject(MakeVO(shade, 1, kDimmer));
    }
}

// Takes ownership: the object goes to the list, or is deleted when there is no list. Null is
// ignored.
void CTheaterDlg::AddObject(CVisualObject* object) {
  if (!object) return;
  if (CVisualObjectList* list = GetList())
    list->Add(object);
  else
    delete object;
}

CVisualObject* CTheaterDlg::FirstWithFlag(DWORD flag) const { return FindVOByFlags(GetList(), flag); }

// The actor pointers refer to objects in the list, so they must be cleared together with it.
void CTheaterDlg::RemoveAllObjects() {
  if (CVisualObjectList* list = GetList()) list->RemoveAll(true);
  std::fill(std::begin(m_actors), std::end(m_actors), nullptr);
}

// Matches are collected first and removed afterwards, so the list is not changed while it is being
// walked. The text on show is spared whatever the test says, because AdvanceText has to take it
// away along with the page counters.
void CTheaterDlg::RemoveWhere(const std::function<bool(DWORD)>& doomedFlags) {
  CVisualObjectList* list = GetList();
  if (!list) return;
  std::vector<CVisualObject*> doomed;
  for (POSITION p = list->GetHeadPosition(); p;) {
    CVisualObject* o = list->GetNext(p);
    if (!(o->GetFlags() & kText) && doomedFlags(o->GetFlags())) doomed.push_back(o);
  }
  for (CVisualObject* o : doomed) list->Remove(o, true);
}

void CTheaterDlg::RemoveGroup(DWORD mask) {
  RemoveWhere([mask](DWORD flags) { return (flags & mask) != 0; });
}

void CTheaterDlg::DropSilentBoxes(DWORD style) {
  constexpr DWORD kSides = SCENE_STYLE_TOP | SCENE_STYLE_BOTTOM | SCENE_STYLE_LEFT | SCENE_STYLE_RIGHT;
  // The style must match exactly: for a line at top left, a box at bottom left goes and one at top
  // left stays. Objects without a side bit are not touched.
  RemoveWhere([style](DWORD flags) { return (flags & kSides) && flags != style; });
}

// ---- the timer ----

void CTheaterDlg::OnTimer(UINT_PTR id) {
  if (id != kTimerId) {
    CTavoDlg::OnTimer(id);
    return;
  }
  if (!m_ready) return;
  // The scene over, the next tick closes the dialog.
  if (m_phase >= 5) {
    KillTimer(kTimerId);
    EndDialog(m_dialogue ? m_dialogue->GetResult() : 1);
    return;
  }
  // A tick that arrives while a step is still running finds m_ready false and returns, so steps
  // never nest.
  m_ready = FALSE;
  if (m_pControl) m_pControl->BeginUpdate();
  bool complete = false;
  const int phase = m_phase;
  switch (phase) {
    case 0:
      // SetUpStage runs until it starts the hold, then Holding decides when the phase is complete.
      // The comma discards the step's own answer, so the phase cannot end before the hold does.
      complete = m_holding ? Holding() : (SetUpStage(), false);
      break;
    case 1:
      complete = m_noStage || SlideStageIn();
      break;
    case 2:
      complete = m_noStage || ShakeStage();
      break;
    case 3:
      complete = PlayStep();
      break;
    case 4:
      if (m_noStage)
        complete = true;
      else
        complete = m_holding ? Holding() : (SlideStageOut(), false);
      break;
    default:
      break;
  }
  if (m_pControl) m_pControl->EndUpdate();
  m_ready = TRUE;
  // Advancing after the work means the next phase starts on a later tick, never in the same one.
  if (complete) ++m_phase;
  Default();
}

bool CTheaterDlg::Holding() {
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x100 gives
  // 512 ms, so the hold goes on.
  if (GetTickCount() - m_holdStart < static_cast<DWORD>(kHoldMs)) return false;
  m_holding = false;
  return true;
}

bool CTheaterDlg::SetUpStage() {
  // Until the window is visible no hold is started, so phase 0 simply tries again on the next
  // tick.
  if (!IsWindowVisible()) return false;
  m_holdStart = GetTickCount();
  if (!m_noStage && m_pControl && m_script) {
    CRect r;
    m_pControl->GetClientRect(&r);
    if (CSprite* stage = CreateImageSprite(m_script->GetStage(), true, kOwnPalette)) {
      // The stage starts wholly above the control, its bottom edge at 0.
      const int x = (r.Width() - stage->GetWidth()) / 2, y = -stage->GetHeight();
      AddObject(MakeVO(stage, 2, kStage, x, y));
    }
    CSceneActorCue cues[kSceneActorCount];
    // The first step only supplies the actors' opening cues; its operation code is not looked at.
    // An overlay skips this block, so its first step is left for PlayStep.
    m_script->Advance(cues);
    CVisualObject* stage = FirstWithFlag(kStage);
    const int sx = stage ? stage->GetX() : 0, sy = stage ? stage->GetY() : 0;
    for (int k = 0; k < kSceneActorCount; ++k) {
      if (cues[k].image == -1) continue;
      CSprite* image = CreateImageSprite(cues[k].image, true, kOwnPalette);
      if (!image) continue;
      m_actors[k] = MakeVO(image, ActorDepth(cues[k].depth), kActor, sx + cues[k].x, sy + cues[k].y);
      AddObject(m_actors[k]);
    }
  }
  // The set-up second is held by the following ticks rather than by a
  // blocking sleep, so the window keeps painting and the headless clock is
  // never waited on; clicks meanwhile find no text and do nothing.
  m_holding = true;
  return false;
}

bool CTheaterDlg::SlideStageIn() {
  CVisualObject* stage = FirstWithFlag(kStage);
  if (!stage || !m_pControl) return true;
  CRect r;
  m_pControl->GetClientRect(&r);
  const int remaining = r.Height() - (stage->GetY() + stage->Rect().Height());
  // The last step is cut to the distance left, so the stage lands exactly on the bottom edge. With
  // a control 480 high and a stage 400 high, y goes from -400 through -240 and -80 to 80, where
  // step equals remaining and the phase ends.
  const int step = std::min(160, remaining);
  const bool lands = step == remaining;
  stage->SetPosition(stage->GetX(), stage->GetY() + step);
  for (CVisualObject* actor : m_actors)
    if (actor) actor->SetPosition(actor->GetX(), actor->GetY() + step);
  // UpdateActors places later cues relative to this landing point.
  if (lands) m_stagePos = CPoint(stage->GetX(), stage->GetY());
  return lands;
}

bool CTheaterDlg::ShakeStage() {
  PlaySE(72, 0);
  CVisualObjectList* list = GetList();
  if (!list) return true;
  // The offsets add up to 0 (8, 0, -8, 0 from the start), so everything ends where it stood and
  // m_stagePos stays valid.
  for (int dy : {8, -8, -8, 8}) {
    for (POSITION p = list->GetHeadPosition(); p;) {
      CVisualObject* o = list->GetNext(p);
      // The shade is as large as the control, so moving it would bare a strip at the edge.
      if (o->GetFlags() != kDimmer) o->SetPosition(o->GetX(), o->GetY() + dy);
    }
    if (m_pControl) {
      // The whole shake runs within one tick. Closing and reopening the update brackets each
      // offset separately, and leaves one update open for OnTimer to close.
      m_pControl->EndUpdate();
      m_pControl->BeginUpdate();
    }
  }
  return true;
}

bool CTheaterDlg::SlideStageOut() {
  CVisualObject* stage = FirstWithFlag(kStage);
  if (!stage) {
    m_holdStart = GetTickCount();
    m_holding = true;
    return false;
  }
  const int y = stage->GetY() - 160;
  stage->SetPosition(stage->GetX(), y);
  for (CVisualObject* actor : m_actors)
    if (actor) actor->SetPosition(actor->GetX(), actor->GetY() - 160);
  // The stage must be strictly above the top edge: at height 400 and y 80 the bottom goes 320,
  // 160, 0, -160, so the hold starts on the fourth tick.
  if (stage->Rect().Height() + y < 0) {
    m_holdStart = GetTickCount();
    m_holding = true;
  }
  return false;
}

bool CTheaterDlg::PlayStep() {
  // A text on show blocks the script; otherwise one script step is taken per tick.
  if (IsTextOnShow()) {
    AdvanceText(false);
    return false;
  }
  if (!m_script) return true;
  CSceneActorCue cues[kSceneActorCount];
  const int op = m_script->Advance(cues);
  if (op == SCENE_OP_END) return true;
  CSceneDialogue neutral;
  if (op == SCENE_OP_ACTORS) {
    UpdateActors(cues);
  } else if (RunSceneFlowOp(op, *m_script, m_dialogue ? *m_dialogue : neutral)) {
    // The script has moved on by itself.
  } else if (IsSceneCaptionOp(op)) {
    // The page wait starts only if something was shown to read. A caption or line that is declined
    // is passed over, and the script goes on at the next tick.
    if (ShowCaption(op)) StartPageWait();
  } else if (op == SCENE_OP_CLEAR_LEFT) {
    RemoveGroup(SCENE_STYLE_LEFT);
  } else if (op == SCENE_OP_CLEAR_CAPTION) {
    RemoveGroup(SCENE_STYLE_CENTRE);
  } else if (op == SCENE_OP_CLEAR_RIGHT) {
    RemoveGroup(SCENE_STYLE_RIGHT);
  } else if (op == SCENE_OP_CLEAR_ALL) {
    RemoveGroup(SCENE_STYLE_LEFT | SCENE_STYLE_RIGHT | SCENE_STYLE_CENTRE);
  } else if (IsSceneLineOp(op)) {
    if (ShowLine(op)) StartPageWait();
  } else if (IsSceneSoundOp(op)) {
    // Only an effect of the set is asked for: the wave device stops what
    // it plays before it opens the next file, so a provider's -1 (silence)
    // would cut short the effect still sounding.
    const int sound = m_dialogue ? m_dialogue->GetSound(op) : -1;
    if (sound >= 0 && sound <= 86) PlaySE(sound, 0);
  }
  return false;
}

void CTheaterDlg::UpdateActors(CSceneActorCue* cues) {
  for (int k = 0; k < kSceneActorCount; ++k) {
    // An image of -1 leaves the actor as it is. Actors are not created here, so a place left empty
    // at set-up stays empty.
    if (cues[k].image == -1 || !m_actors[k]) continue;
    CSprite* image = CreateImageSprite(cues[k].image, true, kOwnPalette);
    if (!image) continue;
    // The new picture is made before the old one is detached, so an actor whose picture cannot be
    // made keeps its old picture and position. Once detached, the old picture must be released
    // here.
    if (CDIB* old = m_actors[k]->DetachImage()) old->Release();
    m_actors[k]->SetImage(image);
    m_actors[k]->SetPosition(m_stagePos.x + cues[k].x, m_stagePos.y + cues[k].y);
    m_actors[k]->SetZ(ActorDepth(cues[k].depth));
  }
}

// ---- lines and captions ----

CPoint CTheaterDlg::GetBalloonPosition(int style) {
  const CSize balloon = PictureSize(243);
  CRect r(0, 0, 0, 0);
  if (m_pControl) m_pControl->GetClientRect(&r);
  const int W = r.Width(), H = r.Height(), w = balloon.cx, h = balloon.cy;
  // Centred first; each style bit then overrides one axis. On a small 640 x 480 control, a 400 x
  // 180 balloon at bottom right stands at x 236 (640 - 400 - 4) and y 298 (480 - 180 - 2). Top
  // wins over bottom and left over right if both are set.
  CPoint p((W - w) / 2, (H - h) / 2);
  const bool side = (style & (SCENE_STYLE_LEFT | SCENE_STYLE_RIGHT)) != 0;
  if (!IsLargeScreen()) {
    if (style & SCENE_STYLE_TOP)
      p.y = side ? 9 : 4;
    else if (style & SCENE_STYLE_BOTTOM)
      p.y = H - h - 2;
    if (style & SCENE_STYLE_LEFT)
      p.x = 8;
    else if (style & SCENE_STYLE_RIGHT)
      p.x = W - w - 4;
  } else {
    if (style & SCENE_STYLE_TOP)
      p.y = 56;
    else if (style & SCENE_STYLE_BOTTOM)
      p.y = H - h - 54;
    if (style & SCENE_STYLE_LEFT)
      p.x = 68;
    else if (style & SCENE_STYLE_RIGHT)
      p.x = W - w - 64;
  }
  return p;
}

bool CTheaterDlg::ShowLine(int code) {
  if (!m_dialogue) return false;
  CString name, text;
  int face = -1, style = SCENE_STYLE_CENTRE;
  if (!m_dialogue->GetLine(code, name, face, text, style)) return false;
  // Only one text is on show at a time, so a box on another side would stand
  // open with nothing to say: it leaves when someone else speaks, not only
  // at the script's next clear.
  DropSilentBoxes(static_cast<DWORD>(style));
  // A box already standing with exactly this style is kept with its portrait and name, and only a
  // new text is laid on it.
  bool same = false;
  if (CVisualObjectList* list = GetList())
    for (POSITION p = list->GetHeadPosition(); p && !same;)
      same = list->GetNext(p)->GetFlags() == static_cast<DWORD>(style);
  const CPoint P = GetBalloonPosition(style);
  const bool right = (style & SCENE_STYLE_RIGHT) != 0;
  int pages = 0;
  RECT largest{};
  // The balloon's text box lies beside the portrait, as in the speech window.
  text = WrapSpeechText(text, right ? CBushouSpeechDlg::kMirroredLineBytes : CBushouSpeechDlg::kLineBytes);
  CDIB* textImage = CreatePhasedMessageDIB(&pages, &largest, text, 3, 0, 0, kTextShade, nullptr);
  if (textImage) {
    m_pagesLeft = pages;
    // The text is an object of its own under kText, so it can be turned and removed while the box
    // stays open.
    AddObject(MakeVO(textImage, 10, kText, P.x + (right ? 12 : 128), P.y + 40));
  }
  if (!same) {
    const DWORD flags = static_cast<DWORD>(style);
    AddObject(MakeVO(CreateImageSprite(right ? 244 : 243, true, kOwnPalette), 9, flags, P.x, P.y));
    if (face >= 0)
      AddObject(MakeVO(CreateImageDIB(face, true, kOwnPalette), 10, flags, P.x + (right ? 264 : 20), P.y + 16));
    if (CDIB* plate = CreateMessageDIB(name.IsEmpty() ? " " : name.GetString(), 0, kNameColour, kTextShade, nullptr)) {
      // The plate is centred in a field of 64 by 16 that starts 16 pixels right of the portrait's
      // left edge on both balloon forms. A plate 48 wide is moved in by 8.
      CRect box(P.x + (right ? 280 : 36), P.y + 140, 0, 0);
      box.right = box.left + 64;
      box.bottom = box.top + 16;
      AddObject(
          MakeVO(plate, 10, flags, box.left + (64 - plate->GetWidth()) / 2, box.top + (16 - plate->GetHeight()) / 2));
    }
  }
  return true;
}

bool CTheaterDlg::ShowCaption(int code) {
  if (!m_dialogue || !m_pControl) return false;
  CString text;
  int face = -1;
  if (!m_dialogue->GetCaption(code, text, face)) return false;
  CRect r;
  m_pControl->GetClientRect(&r);
  const int W = r.Width(), H = r.Height();
  bool framed = false;
  int frameBottom = 0;
  if (face >= 0 && face <= 8588) {
    if (CSprite* frame = CreateImageSprite(4298, true, kOwnPalette)) {
      const int fx = (W - frame->GetWidth()) / 2 + 1, fy = (H - frame->GetHeight()) / 2 - 2;
      frameBottom = fy + frame->GetHeight();
      framed = true;
      AddObject(MakeVO(frame, 7, kCaption, fx, fy));
      AddObject(MakeVO(CreateImageDIB(face, true, kOwnPalette), 8, kCaption, fx + 13, fy + 13));
    }
  }
  // A caption without text may still have put up its framed picture; answering false starts no
  // wait, so the script runs on with the picture standing.
  if (text.IsEmpty()) return false;
  DropSilentBoxes(kCaption);  // the caption speaks now, not the boxes
  // A page holds three lines, so the panel never needs to be taller than that.
  const int lines = std::min(3, CountLines(text));
  // However long the text, the panel stays inside the control.
  const int pw = std::min((LongestLineLength(text) * 8 + 59) / 24 * 24, W / 24 * 24);
  const int ph = std::min((lines * 16 + 59) / 24 * 24, H / 24 * 24);
  // Below a framed picture the panel follows 16 pixels under it; alone it is centred.
  const int px = (W - pw) / 2, py = framed ? frameBottom + 16 : (H - ph) / 2;
  AddObject(MakeVO(CreateNineGridImage(pw, ph, 4311), 9, kCaption, px, py));
  int pages = 0;
  RECT largest{};
  if (CDIB* textImage = CreatePhasedMessageDIB(&pages, &largest, text, 3, 0, 0, kTextShade, nullptr)) {
    m_pagesLeft = pages;
    AddObject(
        MakeVO(textImage, 10, kText, px + (pw - textImage->GetWidth()) / 2, py + (ph - textImage->GetHeight()) / 2));
  }
  return true;
}

void CTheaterDlg::StartPageWait() {
  // Tick and wait are set together because AdvanceText charges the time since m_pageTick against
  // m_waitLeft.
  m_pageTick = GetTickCount();
  m_waitLeft = ScenePageWaitMs();
}

void CTheaterDlg::AdvanceText(bool click) {
  if (!click) {
    const DWORD now = GetTickCount();
    // A tick count that has wrapped counts as no time passed. Otherwise each tick takes its
    // elapsed time off: 3000 ms left and 10 ms gone leaves 2990. The remainder stays above 0, so
    // the text still counts as on show.
    const DWORD elapsed = now < m_pageTick ? 0 : now - m_pageTick;
    if (static_cast<long long>(elapsed) < m_waitLeft) {
      m_waitLeft -= static_cast<int>(elapsed);
      m_pageTick = now;
      return;
    }
  }
  CVisualObject* text = FirstWithFlag(kText);
  // The page on show is included in the count: of three pages, two turns bring it to 1 and the
  // next call removes the text. Setting both counters to -1 lets PlayStep go on with the script;
  // the box itself stays.
  if (m_pagesLeft < 2) {
    if (text) GetList()->Remove(text, true);
    m_pagesLeft = -1;
    m_waitLeft = -1;
    return;
  }
  if (text) text->SetPhase(-1);
  --m_pagesLeft;
  StartPageWait();
}

// ---- input ----

void CTheaterDlg::ClickAt() {
  if (!IsTextOnShow()) return;
  // Clicks arrive outside the timer's own update, so this change needs its own pair.
  // AdvanceText(true) skips whatever wait is left.
  if (m_pControl) m_pControl->BeginUpdate();
  AdvanceText(true);
  if (m_pControl) m_pControl->EndUpdate();
}

void CTheaterDlg::OnLButtonDown(UINT flags, CPoint pt) {
  ClickAt();
  CTavoDlg::OnLButtonDown(flags, pt);
}
void CTheaterDlg::OnLButtonDblClk(UINT flags, CPoint pt) {
  ClickAt();
  CTavoDlg::OnLButtonDblClk(flags, pt);
}
void CTheaterDlg::OnRButtonDown(UINT flags, CPoint pt) {
  ClickAt();
  CTavoDlg::OnRButtonDown(flags, pt);
}

BOOL CTheaterDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Mouse events over the control arrive as its notifications. They carry no position used here,
  // so the cursor is read and converted, and the same handlers run as for clicks on the dialog
  // itself.
  if (static_cast<int>(LOWORD(wParam)) == kControlId) {
    const int code = HIWORD(wParam);
    POINT p;
    ::GetCursorPos(&p);
    ScreenToClient(&p);
    const CPoint pt(p.x, p.y);
    switch (code) {
      case CVOCtrl::kLButtonDown:
        OnLButtonDown(MK_LBUTTON, pt);
        return TRUE;
      case CVOCtrl::kRButtonDown:
        OnRButtonDown(MK_RBUTTON, pt);
        return TRUE;
      case CVOCtrl::kLButtonDblClk:
        OnLButtonDblClk(MK_LBUTTON, pt);
        return TRUE;
      case 2:
      case 4:
      case 6:
        return TRUE;
      default:
        break;
    }
  }
  return CTavoDlg::OnCommand(wParam, lParam);
}

void CTheaterDlg::OnDestroy() {
  // The objects go first, while the document can still find the control's list; detaching and
  // clearing m_pControl follow. The timer is stopped here too, since the dialog may be destroyed
  // before the scene is over.
  RemoveAllObjects();
  KillTimer(kTimerId);
  DetachVOControl(m_pDocument, kControlId);
  m_pControl = nullptr;
  CTavoDlg::OnDestroy();
}
