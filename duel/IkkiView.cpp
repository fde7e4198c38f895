/*
 * Draws the duel as a list of visual objects and lets the duel process drive it through a link
 * object. Objects are found, replaced and removed by their flag bits, so adding a new state starts
 * by removing the old object with the same flag. CIkkiScreen opens the view, hands it the duelists
 * and forwards requests: panels slide in, the stage is built, then actions replace the figures. A
 * started action marks its duelist busy, and the figure's end notice travels through
 * CIkkiViewNotify to OnFigureEnded, which clears the mark. The process finds out about walks,
 * falls and speech by asking, and the answers come from the objects in the list.
 */
#include "duel/IkkiView.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "duel/IkkiBushou.h"
#include "duel/IkkiTables.h"
#include "duel/IkkiTournamentDlg.h"
#include "duel/IkkiViewLink.h"
#include "engine/GraphicFactory.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "events/MonthlyTournament.h"
#include "mainmap/MainMapView.h"
#include "ui/VOCtrlDlg.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Skills.h"

IMPLEMENT_DYNAMIC(CIkkiAnimationVO, CAnimationVO)
IMPLEMENT_DYNCREATE(CIkkiView, CTavoView)
IMPLEMENT_DYNCREATE(CIkkiTournamentView, CIkkiView)

namespace {

// COLORREF values written in hex run blue, green, red from the high byte down: 0x00F8F8 has no
// blue and full green and red, hence yellow, and 0xD0E8F0 is red F0, green E8, blue D0.
constexpr COLORREF kWhite = 0xF8F8F8;
constexpr COLORREF kYellow = 0x00F8F8;
constexpr COLORREF kCaptionInk = RGB(216, 184, 120);  // quieter than the figures it names
constexpr COLORREF kTextShadow = RGB(8, 8, 16);
constexpr COLORREF kBalloonInk = 0x081018;
constexpr COLORREF kBalloonPaper = 0xD0E8F0;
constexpr int kFrameMs = 100;
constexpr int kSlideMs = 10;

// A picture that slides from its start to its target, 8 pixels a tick across and stepY down. Panel
// 0 covers 100 pixels on each axis in 13 ticks, the last step being 4. Targets must not be
// negative, since a negative target means an axis without one; starts may be. Each panel has a
// flag bit of its own, by which it is found again.
struct IntroPanel {
  int picture, layer;
  DWORD flags;
  int startX, startY, targetX, targetY, stepY;
};
constexpr IntroPanel kIntroPanels[7] = {
    {.picture = 7717,
     .layer = 1,
     .flags = 0x1000,
     .startX = 980,
     .startY = 100,
     .targetX = 880,
     .targetY = 0,
     .stepY = 8},
    {.picture = 7720,
     .layer = 4,
     .flags = 0x20000,
     .startX = 1034,
     .startY = 335,
     .targetX = 934,
     .targetY = 235,
     .stepY = 8},
    {.picture = 7716,
     .layer = 2,
     .flags = 0x2000,
     .startX = -100,
     .startY = 235,
     .targetX = 0,
     .targetY = 135,
     .stepY = 8},
    {.picture = 7719,
     .layer = 6,
     .flags = 0x4000,
     .startX = 888,
     .startY = 735,
     .targetX = 768,
     .targetY = 535,
     .stepY = 8},
    {.picture = 7718,
     .layer = 7,
     .flags = 0x8000,
     .startX = -120,
     .startY = 656,
     .targetX = 0,
     .targetY = 456,
     .stepY = 8},
    {.picture = 7722,
     .layer = 3,
     .flags = 0x10000,
     .startX = 493,
     .startY = -392,
     .targetX = 493,
     .targetY = 218,
     .stepY = 32},
    {.picture = 7721,
     .layer = 5,
     .flags = 0x40000,
     .startX = 113,
     .startY = -262,
     .targetX = 113,
     .targetY = 348,
     .stepY = 32},
};
// The panels of each intro set; set 0 stands for all of them.
constexpr int kIntroSets[4][7] = {
    {0, 1, 2, 3, 4, 5, 6}, {2, 4, -1, -1, -1, -1, -1}, {0, 1, 3, -1, -1, -1, -1}, {5, 6, -1, -1, -1, -1, -1}};

// Where the parts of one duelist's display stand and on which layers. On each side the glow has a
// lower layer number than the figure and the effect a higher one, and B's three numbers all lie
// above A's.
struct Side {
  int portraitX, portraitY, faceX, faceY, nameX, warCaptionX, warX, skillX, layerFigure, layerGlow, layerEffect;
};
constexpr Side kSides[2] = {{.portraitX = 140,
                             .portraitY = 192,
                             .faceX = 152,
                             .faceY = 204,
                             .nameX = 137,
                             .warCaptionX = 212,
                             .warX = 248,
                             .skillX = 292,
                             .layerFigure = 17,
                             .layerGlow = 12,
                             .layerEffect = 18},
                            {.portraitX = 764,
                             .portraitY = 512,
                             .faceX = 776,
                             .faceY = 524,
                             .nameX = 824,
                             .warCaptionX = 757,
                             .warX = 793,
                             .skillX = 684,
                             .layerFigure = 24,
                             .layerGlow = 19,
                             .layerEffect = 25}};
constexpr int kPanelY = 100, kLifeBarY = 128, kWarCaptionW = 32;
constexpr const char* kWarCaption = "武力";

// A null or empty text becomes a single blank, so that an image is still asked for.
CVisualObject* TextVO(const char* text, int width, COLORREF colour, UINT align, int depth, DWORD flags, int x, int y) {
  CMessageDIB* image = CreateMessageDIBSized(width, 16, text && *text ? text : " ", colour, kTextShadow,
                                             CMessageDIB::kDefaultFormat | DT_SINGLELINE | align, nullptr);
  return MakeVO(image, depth, flags, x, y);
}

int Sign(int v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

// ---- the animation ----

CIkkiAnimationVO::CIkkiAnimationVO(int startOffset, int repeatCount) : CAnimationVO(startOffset, repeatCount) {
  SetForceStep(true);
}

// Drops the frames of -1 and keeps the sounds in step with those left. Ids {5, -1, 6} with sounds
// {-1, 3, 9} become {5, 6} and {-1, 9}; the sound of a dropped frame goes with it. SetSounds
// therefore has to come first. On false nothing usable is attached, and the callers here delete
// the object.
bool CIkkiAnimationVO::SetFrames(const int* ids, int count, int x, int y) {
  std::vector<int> shown;
  std::vector<int> sounds;
  for (int i = 0; i < count; ++i)
    if (ids[i] >= 0) {
      shown.push_back(ids[i]);
      if (!m_sounds.empty()) sounds.push_back(i < static_cast<int>(m_sounds.size()) ? m_sounds[i] : -1);
    }
  if (shown.empty()) return false;
  if (!m_sounds.empty()) m_sounds = std::move(sounds);
  CPhasedSprite2* sprite = CreateImageListSprite(shown.data(), static_cast<int>(shown.size()), kOwnPalette);
  return AttachPhasedImage(sprite, 1, static_cast<int>(shown.size()), x, y);
}

// An axis with a negative target counts as arrived, so an object without targets is in place from
// the start.
bool CIkkiAnimationVO::AtTarget() const {
  return (m_targetX < 0 || m_x == m_targetX) && (m_targetY < 0 || m_y == m_targetY);
}

// Runs at most 1000 ticks in one call. The first tick that answers false ends the loop, and the
// rest are dropped.
bool CIkkiAnimationVO::Advance(int* phase, POINT* position, int* depth, int frames) {
  // A late idle pass catches up tick by tick, so that nothing overshoots.
  for (int i = 0; i < frames && i < 1000; ++i)
    if (!Tick(phase, position, depth)) return false;
  return true;
}

// One step of the animation, in a fixed order: start delay, movement, end handling, sound, next
// frame. Movement comes before the end handling so that a figure resting on its last frame, or a
// panel with a single picture, still slides on to its target. During the delay nothing moves and
// no sound is sent.
bool CIkkiAnimationVO::Tick(int* phase, POINT* position, int* depth) {
  if (m_delay > 0) {
    --m_delay;
    return true;
  }
  if (m_targetX >= 0) {
    const int dx = m_targetX - position->x;
    // The step is cut to the distance left, so the object lands exactly on its target: from 884 to
    // 880 with a step of 8 it moves 4. On the target the sign is 0 and it stands still.
    position->x += Sign(dx) * std::min(std::abs(dx), m_stepX);
  }
  if (m_targetY >= 0) {
    const int dy = m_targetY - position->y;
    position->y += Sign(dy) * std::min(std::abs(dy), m_stepY);
  }
  const int count = m_phaseCount;
  const bool last = count <= 1 || *phase == count - 1;
  if ((m_options & kHoldLast) && last) return true;
  // The end is reported once, with the object's flags, although the last frame is ticked again and
  // again. Returning true keeps the object in use until something replaces it. Both end options
  // return before the sound step, so a mark on the last frame sends nothing.
  if ((m_options & kReportEnd) && last) {
    if (!m_reported) {
      m_reported = true;
      NotifyOwner(2, static_cast<int>(m_flags), 0);
    }
    return true;
  }
  if (!m_sounds.empty() && count > 0) {
    // The sound belongs to the frame now showing, as it is looked up before the base class moves
    // the phase on. -1 means silence.
    const int s = m_sounds[static_cast<std::size_t>(*phase % count) % m_sounds.size()];
    if (s != -1) NotifyOwner(0, s, 0);
  }
  return CAnimationVO::Advance(phase, position, depth, 1);
}

// Request 0 plays sound a, request 1 stops it, and request 2 says that a figure has ended. For the
// last the object's own flags tell the side; the number sent along serves when there is no object.
void CIkkiViewNotify::OnVOEvent(CVisualObject* object, int request, int a, int b) {
  if (request == 0) {
    PlaySE(a, static_cast<UINT>(b));
  } else if (request == 1) {
    StopSE(a);
  } else if (request == 2 && m_owner) {
    m_owner->OnFigureEnded(object ? object->GetFlags() : static_cast<DWORD>(a));
  }
}

// ---- the view ----

CIkkiView::CIkkiView() : m_a(NoneIkkiBushou()), m_b(NoneIkkiBushou()) { m_notify.m_owner = this; }

CIkkiView::~CIkkiView() = default;

void CIkkiView::OnInitialUpdate() {
  CTavoView::OnInitialUpdate();
  // Events of the list's objects go to m_notify, which passes the end of a figure back to this
  // view; without this link a busy duelist would not be released.
  m_list.SetOwner(&m_notify);
  m_notify.SetView(this);
}

// A missing duelist is replaced by the placeholder of NoneIkkiBushou. The sides are told apart by
// comparing pointers with m_a, so later calls must pass these same objects.
void CIkkiView::SetDuelists(CIkkiBushou* a, CIkkiBushou* b) {
  m_a = a ? a : NoneIkkiBushou();
  m_b = b ? b : NoneIkkiBushou();
}

bool CIkkiView::IsSideA(const CIkkiBushou* d) const { return d == m_a; }

// Passes null through, so that the result of MakeVO can be handed over unchecked.
CVisualObject* CIkkiView::Add(CVisualObject* o) {
  if (o) m_list.Add(o);
  return o;
}

// The matches are gathered in a list of their own first, so that removing them does not disturb
// the search.
void CIkkiView::RemoveFlagged(DWORD mask, int mode) {
  CObList found;
  if (!m_list.FindByFlags(&found, mask, mode)) return;
  for (POSITION p = found.GetHeadPosition(); p;) m_list.Remove(static_cast<CVisualObject*>(found.GetNext(p)), true);
}

void CIkkiView::RemoveSide(DWORD mask, bool sideA) {
  // Both sides' panels share their flags; A's stand on the left half.
  CObList found;
  if (!m_list.FindByFlags(&found, mask, 1)) return;
  for (POSITION p = found.GetHeadPosition(); p;) {
    auto* o = static_cast<CVisualObject*>(found.GetNext(p));
    // The middle of the 1024-pixel space divides the sides. This holds as long as A's panels start
    // left of 512 and B's at or right of it: A's life bar starts at 475 at most, B's at 548.
    if ((o->GetX() < 512) == sideA) m_list.Remove(o, true);
  }
}

void CIkkiView::OnFigureEnded(DWORD flags) {
  // Flags without A's figure bit are taken as B's.
  CIkkiBushou* d = (flags & kFigureA) ? m_a : m_b;
  if (d) d->SetBusy(false);
}

void CIkkiView::Rebuild() { m_list.RemoveAll(true); }

// On leaving, the backdrop and all objects go. On entering, the picture that CIkkiScreen::Open
// left under kBackdropKey is moved to the key 0xE900, and then the list is rebuilt.
void CIkkiView::OnSwitchView(int active) {
  CGameDoc* doc = GetGameDocument();
  if (!active) {
    if (doc) doc->RemoveBackground(0xE900);
    m_list.RemoveAll(true);
    return;
  }
  if (doc) {
    if (CDIB* image = doc->GetBackground(kBackdropKey)) {
      // The extra reference keeps the image alive between its removal from one key and its setting
      // under the other.
      image->AddRef();
      doc->RemoveBackground(kBackdropKey);
      doc->SetBackground(image, 0xE900);
    }
  }
  Rebuild();
}

// The view can scroll by as much as the background exceeds the window: 1024 x 768 in a window of
// 800 x 600 gives 224 by 168. A larger window gives 0, not a negative limit.
void CIkkiView::GetScrollLimits(SIZE* limits) {
  *limits = SIZE{0, 0};
  CRect client;
  GetClientRect(&client);
  if (CDIB* bg = GetBackground())
    *limits =
        SIZE{std::max<LONG>(0, bg->GetWidth() - client.Width()), std::max<LONG>(0, bg->GetHeight() - client.Height())};
}

void CIkkiView::OnAfterEnter() {
  // The duel space's middle in the middle of a smaller screen.
  CRect client;
  GetClientRect(&client);
  // A window of 800 x 600 starts at (112, 84), which leaves the same margin on opposite sides.
  // From 1024 x 768 upwards the origin is (0, 0).
  SetViewOrigin(POINT{std::max(0, (1024 - client.Width()) / 2), std::max(0, (768 - client.Height()) / 2)});
  Redraw();
}

void CIkkiView::OnDestroy() {
  m_list.RemoveAll(true);
  // The duelists are not owned by the view; it just lets go of them.
  m_a = m_b = NoneIkkiBushou();
  m_mode = 0;
  CTavoView::OnDestroy();
}

// ---- intro ----

void CIkkiView::AddIntroPanels(int set) {
  // Mode 2 has its arena and gets no panels. Set 0 is refused here, while IntroPanelsInPlace
  // accepts it to ask about all seven.
  if (m_mode == 2 || set < 1 || set > 3) return;
  BeginUpdate();
  for (int k : kIntroSets[set]) {
    if (k < 0) continue;
    const IntroPanel& p = kIntroPanels[k];
    // Bringing a set again restarts its panels from outside and does not double them.
    RemoveFlagged(p.flags, 2);
    auto* o = new CIkkiAnimationVO(0, -1);
    // The object is not in the list yet, so a failure has to free it here.
    if (!o->SetFrames(&p.picture, 1, p.startX, p.startY)) {
      delete o;
      continue;
    }
    o->SetTarget(p.targetX, p.targetY);
    o->SetSteps(8, p.stepY);
    o->SetInterval(kSlideMs);
    o->SetZ(p.layer);
    o->SetFlags(p.flags);
    Add(o);
  }
  EndUpdate();
}

// A panel that was not brought, or whose picture failed, counts as in place, and so does an
// unknown set. Whoever waits on this answer is then not held up by something that will not arrive.
bool CIkkiView::IntroPanelsInPlace(int set) {
  if (set < 0 || set > 3) return true;
  for (int k : kIntroSets[set]) {
    if (k < 0) continue;
    auto* o = dynamic_cast<CIkkiAnimationVO*>(FindVOByFlags(&m_list, kIntroPanels[k].flags));
    if (o && !o->AtTarget()) return false;
  }
  return true;
}

// ---- the stage and the panels ----

void CIkkiView::BuildStage() {
  BeginUpdate();
  RemoveFlagged(kStage, 2);
  if (CVisualObject* stage = MakeVO(CreateImageSprite(7733, true, kOwnPalette), 8, kStage, 124, 92)) Add(stage);
  AddIdle(m_a);
  AddIdle(m_b);
  AddPanels(m_a);
  AddPanels(m_b);
  EndUpdate();
}

// Portrait, face, name, caption and skill sign share their flags between the two sides, so they
// are cleared by screen half. War figure and life bar clear their own predecessors, which lets
// them be refreshed alone later on.
void CIkkiView::AddPanels(CIkkiBushou* d) {
  if (!IsValidIkkiBushou(d)) return;
  const Side& s = kSides[IsSideA(d) ? 0 : 1];
  RemoveSide(kPortraitFrame | kFace | kName, IsSideA(d));
  Add(MakeVO(CreateImageSprite(245, true, kOwnPalette), 30, kPortraitFrame, s.portraitX, s.portraitY));
  CBushou* officer = d->GetOfficer();
  Add(MakeVO(CreateImageDIB(officer->GetFaceImageId(), true, kOwnPalette), 31, kFace, s.faceX, s.faceY));
  Add(TextVO(d->GetName(), 64, kWhite, DT_CENTER, 32, kName, s.nameX, kPanelY));
  // The figure beside the name is the war ability in use: say so.
  Add(TextVO(kWarCaption, kWarCaptionW, kCaptionInk, DT_LEFT, 32, kName, s.warCaptionX, kPanelY));
  if (officer->HasSkill(kSkillDuel)) Add(MakeVO(CreateImageSprite(7729, true, kOwnPalette), 32, kName, s.skillX, 96));
  AddWar(d);
  AddLifeBar(d);
}

void CIkkiView::AddWar(CIkkiBushou* d) {
  if (!IsValidIkkiBushou(d)) return;
  const bool a = IsSideA(d);
  // The war figures have a flag for each side, so no screen half is needed here.
  RemoveFlagged(a ? kWarA : kWarB, 2);
  char text[16];
  std::snprintf(text, sizeof text, "%3d", d->GetWar());
  // An officer whose health value is not 0 gets the yellow figure, the same test that chooses
  // between two life bar pictures.
  const COLORREF colour = d->GetOfficer()->GetHealth() != 0 ? kYellow : kWhite;
  Add(TextVO(text, 24, colour, DT_RIGHT, 32, a ? kWarA : kWarB, kSides[a ? 0 : 1].warX, kPanelY));
}

// Life 50 gives half the length. Life above 100 stays at the full length, and 0 or less gives 1
// pixel, because the bar's image is created with this width.
int CIkkiView::LifeBarWidth(int life) { return std::clamp(kLifeBarLength * life / 100, 1, kLifeBarLength); }

// Low life is tested first: 19 gives 7732 whatever the health, while 20 gives 7730 at health 0 and
// 7731 otherwise.
int CIkkiView::LifeBarPicture(int life, int health) { return life < 20 ? 7732 : health == 0 ? 7730 : 7731; }

void CIkkiView::AddLifeBar(CIkkiBushou* d) {
  if (!IsValidIkkiBushou(d)) return;
  const bool a = IsSideA(d);
  RemoveSide(kLifeBar, a);
  const int life = d->GetLife();
  const int width = LifeBarWidth(life);
  // The part of the full bar that is left: A's keeps its right end, B's
  // its left end.
  CDIB* bar = CreateBlankDIB16(width, 8, 0);
  if (CDIB* full = CreateImageDIB16(LifeBarPicture(life, d->GetOfficer()->GetHealth()), true, kOwnPalette)) {
    // A copies from the right part of the full picture, starting at its width less the bar's, and
    // B from 0. If the picture cannot be loaded, the blank bar is used as it is.
    if (bar) full->Blit(bar, 0, 0, width, 8, a ? std::max(0, full->GetWidth() - width) : 0, 0, -1);
    full->Release();
  }
  // A's right end is fixed at 476 and B's left end at 548, both 36 pixels from the middle. A bar
  // of 100 pixels for A therefore starts at 376, and both sides shrink towards the middle.
  const int x = a ? 476 - width : 548;
  if (CVisualObject* o = MakeVO(bar, life < 1 ? -1 : 33, kLifeBar, x, kLifeBarY)) Add(o);
}

void CIkkiView::RefreshLifeBars() {
  BeginUpdate();
  AddLifeBar(m_a);
  AddLifeBar(m_b);
  EndUpdate();
}

void CIkkiView::RefreshWar(CIkkiBushou* d) {
  BeginUpdate();
  AddWar(d);
  EndUpdate();
}

// Renews what changes during the fight and leaves portraits, faces and names alone.
void CIkkiView::RefreshPanels() {
  BeginUpdate();
  for (CIkkiBushou* d : {m_a, m_b}) {
    AddWar(d);
    AddLifeBar(d);
  }
  EndUpdate();
}

// Rounds count from 0: round 0 reads 壹／伍 and round 4 伍／伍. Any other number gives an empty text,
// with which ShowRoundLabel just removes the old label.
CString CIkkiView::RoundLabelText(int round) {
  static const char* const kNumbers[5] = {"壹", "貳", "參", "肆", "伍"};
  if (round < 0 || round > 4) return CString();
  return FormatMessageText("%s／伍", {kNumbers[round]});
}

void CIkkiView::ShowRoundLabel(int round) {
  BeginUpdate();
  RemoveFlagged(kRoundLabel, 2);
  const CString text = RoundLabelText(round);
  if (!text.IsEmpty()) Add(TextVO(text, 48, kWhite, DT_CENTER, 9, kRoundLabel, 487, 123));
  EndUpdate();
}

// ---- figures ----

void CIkkiView::AddFigure(CIkkiBushou* d, const int* frames, int count, const std::vector<int>& sounds, int options,
                          int interval, bool glow, bool figure) {
  const bool a = IsSideA(d);
  const Side& s = kSides[a ? 0 : 1];
  auto* o = new CIkkiAnimationVO(0, figure ? -1 : 0);
  // Must precede SetFrames, which thins out the sounds together with the frames. The glow gets
  // none, so that a sound is not sent twice.
  if (figure) o->SetSounds(sounds);
  if (!o->SetFrames(frames, count, d->GetScreenX(), d->GetScreenY())) {
    delete o;
    return;
  }
  o->SetInterval(interval);
  o->SetOptions(options);
  o->SetZ(figure ? s.layerFigure : s.layerGlow);
  // The glow carries the same flag as its figure, so removing the figure for the next action takes
  // the glow away too.
  o->SetFlags(a ? kFigureA : kFigureB);
  if (glow) {
    // The glow is the same animation at half opacity, started two ticks late, so that it trails
    // the figure by two frames.
    o->SetStartDelay(2);
    if (CDIB* image = o->GetImage()) image->m_alpha = 128;
  }
  Add(o);
}

void CIkkiView::AddIdle(CIkkiBushou* d) {
  if (!IsValidIkkiBushou(d)) return;
  RemoveFlagged(IsSideA(d) ? kFigureA : kFigureB, 2);
  // Ten consecutive pictures make the idle figure: 7908 to 7917 for A, 8193 to 8202 for B and 8433
  // to 8442 for a beast on either side. It has no end option and sends no end notice.
  const int first = d->IsBeast() ? 8433 : IsSideA(d) ? 7908 : 8193;
  int frames[10];
  for (int i = 0; i < 10; ++i) frames[i] = first + i;
  AddFigure(d, frames, 10, {}, 0, kFrameMs, false, true);
}

void CIkkiView::ShowIdle() {
  BeginUpdate();
  AddIdle(m_a);
  AddIdle(m_b);
  // RefreshLifeBars opens an update of its own inside this one, so BeginUpdate and EndUpdate have
  // to stay paired.
  RefreshLifeBars();
  EndUpdate();
}

// Answers 1 when it has replaced the duelist's figure and 0 when it changed nothing: an invalid or
// foreign duelist, or an action without frames. The caller marks the duelist busy by this answer,
// so a 0 must not be turned into a 1, or it would wait for an end that is not reported.
int CIkkiView::PlayAction(CIkkiBushou* d, int action, int column) {
  if (!IsValidIkkiBushou(d) || (d != m_a && d != m_b)) return 0;
  int frames[50], sounds[50];
  // GetIkkiActionFrames expects arrays of 50 entries filled with -1.
  std::fill(std::begin(frames), std::end(frames), -1);
  std::fill(std::begin(sounds), std::end(sounds), -1);
  const int n = GetIkkiActionFrames(d, action, column, frames, sounds);
  if (n <= 0) return 0;
  const bool a = IsSideA(d);
  const Side& s = kSides[a ? 0 : 1];
  BeginUpdate();
  int effect[50];
  std::fill(std::begin(effect), std::end(effect), -1);
  const int e = GetIkkiEffectFrames(d, action, column, effect);
  if (e > 0) {
    // An earlier effect is removed when the new action has one of its own; otherwise it is left to
    // run on.
    RemoveFlagged(a ? kEffectA : kEffectB, 2);
    auto* o = new CIkkiAnimationVO(0, 0);
    if (o->SetFrames(effect, e, d->GetScreenX(), d->GetScreenY())) {
      o->SetInterval(kFrameMs);
      o->SetZ(s.layerEffect);
      o->SetFlags(a ? kEffectA : kEffectB);
      Add(o);
    } else {
      delete o;
    }
  }
  RemoveFlagged(a ? kFigureA : kFigureB, 2);
  const std::vector<int> perFrame(sounds, sounds + n);
  // The end of the duel holds its last picture and sends no notice. Other actions report their
  // end, which is what frees the duelist.
  AddFigure(d, frames, n, perFrame, action == kIkkiActEnd ? CIkkiAnimationVO::kHoldLast : CIkkiAnimationVO::kReportEnd,
            kFrameMs, false, true);
  // For the acting side these are the combinations 8 to 17, shown as code + 10. For the reacting
  // side they are the dodged and countered results of the basic attacks 0 to 2: 7 + 3 x attack and
  // 8 + 3 x attack.
  const bool glows = column == 0
                         ? action >= 18 && action <= 27
                         : action == 7 || action == 8 || action == 10 || action == 11 || action == 13 || action == 14;
  if (glows) AddFigure(d, frames, n, {}, 0, kFrameMs, true, false);
  EndUpdate();
  return 1;
}

void CIkkiView::StartWalk(CIkkiBushou* d, int x, int y) {
  if (!IsValidIkkiBushou(d)) return;
  const bool a = IsSideA(d);
  int frames[50], sounds[50];
  std::fill(std::begin(frames), std::end(frames), -1);
  std::fill(std::begin(sounds), std::end(sounds), -1);
  const int n = GetIkkiActionFrames(d, kIkkiActWalk, d->GetSide() == 1 ? 1 : 0, frames, sounds);
  BeginUpdate();
  RemoveFlagged(a ? kFigureA : kFigureB, 2);
  auto* o = new CIkkiAnimationVO(0, -1);
  o->SetSounds(std::vector<int>(sounds, sounds + std::max(n, 0)));
  if (n > 0 && o->SetFrames(frames, n, d->GetScreenX(), d->GetScreenY())) {
    o->SetInterval(50);
    // The end notice follows the frames and not the way: once the last frame is reached the figure
    // keeps it and slides on. WalkDone therefore looks at the position.
    o->SetOptions(CIkkiAnimationVO::kReportEnd);
    o->SetTarget(x, y);
    o->SetSteps(std::abs(x - d->GetScreenX()) / 10, std::abs(y - d->GetScreenY()) / 10);
    o->SetZ(kSides[a ? 0 : 1].layerFigure);
    o->SetFlags(a ? kFigureA : kFigureB);
    Add(o);
  } else {
    delete o;
  }
  EndUpdate();
}

// Done means that no figure is still short of its target. Missing figures count as arrived, and an
// object with flags beyond the two figure bits is passed over.
bool CIkkiView::WalkDone() {
  CObList found;
  if (!m_list.FindByFlags(&found, kFigureA | kFigureB, 1)) return true;
  for (POSITION p = found.GetHeadPosition(); p;)
    if (auto* o = dynamic_cast<CIkkiAnimationVO*>(static_cast<CVisualObject*>(found.GetNext(p))))
      if ((o->GetFlags() & (kFigureA | kFigureB)) == o->GetFlags() && !o->AtTarget()) return false;
  return true;
}

// ---- speech ----

void CIkkiView::Say(CIkkiBushou* d, const char* text) {
  // Mode 3 runs without speech.
  if (m_mode == 3 || !IsValidIkkiBushou(d) || (d != m_a && d != m_b)) return;
  const bool a = IsSideA(d);
  BeginUpdate();
  // A duelist's new words replace the old ones, while the opponent's balloon stays.
  RemoveFlagged(a ? kBalloonA : kBalloonB, 2);
  int pages = 0;
  RECT largest{};
  const DWORD style = a ? 0x12 : 0x40012;
  CPhasedMessageDIB* image = CreatePhasedMessageDIB(&pages, &largest, text && *text ? text : " ", 3, style, kBalloonInk,
                                                    kBalloonPaper, nullptr);
  if (image) {
    auto* o = new CIkkiAnimationVO(0, 0);
    o->AttachPhasedImage(image, 1, std::max(pages, 1), 0, 0);
    // Each page stands for two seconds, so three pages take six.
    o->SetInterval(2000);
    o->SetZ(a ? 34 : 35);
    o->SetFlags(a ? kBalloonA : kBalloonB);
    // The image is attached at (0, 0) first because its width is needed to place it. B's balloon
    // ends at x 768, so one 200 pixels wide starts at 568; A's always starts at 256.
    const CRect r = o->Rect();
    o->SetPosition(a ? 256 : 768 - r.Width(), a ? 204 : 524);
    Add(o);
  }
  EndUpdate();
}

// A balloon counts as speech for as long as it is in the list, whichever side it belongs to.
bool CIkkiView::IsSpeaking() {
  CObList found;
  return m_list.FindByFlags(&found, kBalloonA | kBalloonB, 1);
}

void CIkkiView::ClearSpeech() {
  BeginUpdate();
  RemoveFlagged(kBalloonA | kBalloonB, 1);
  EndUpdate();
}

bool CIkkiView::IsEffectPlaying() {
  CObList found;
  return m_list.FindByFlags(&found, kEffectA | kEffectB, 1);
}

// ---- the fall ----

void CIkkiView::ShowFall(CIkkiBushou* loser) {
  if (!IsValidIkkiBushou(loser)) return;
  const bool a = IsSideA(loser);
  CObList found;
  if (!m_list.FindByFlags(&found, a ? kFallA : kFallB, 1)) return;
  BeginUpdate();
  for (POSITION p = found.GetHeadPosition(); p;) {
    auto* o = static_cast<CVisualObject*>(found.GetNext(p));
    if (auto* anim = dynamic_cast<CIkkiAnimationVO*>(o)) {
      anim->SetTarget(o->GetX(), o->GetY() + 500);
      anim->SetSteps(24, 24);
      anim->SetInterval(kSlideMs);
    } else {
      o->SetPosition(o->GetX(), o->GetY() + 500);
    }
    o->SetZ(a ? 5 : 3);
  }
  EndUpdate();
}

// Looks at both sides' falling objects. Plain ones have no target and are not waited for.
bool CIkkiView::FallDone() {
  CObList found;
  if (!m_list.FindByFlags(&found, kFallA | kFallB, 1)) return true;
  for (POSITION p = found.GetHeadPosition(); p;)
    if (auto* o = dynamic_cast<CIkkiAnimationVO*>(static_cast<CVisualObject*>(found.GetNext(p))))
      if (!o->AtTarget()) return false;
  return true;
}

// ---- the tournament's arena ----

void CIkkiTournamentView::Rebuild() {
  struct Decoration {
    int picture, x, y, layer;
    DWORD flags;
    bool animated, halfOpaque;
  };
  static constexpr Decoration kDecor[5] = {
      {.picture = 7724, .x = 480, .y = 280, .layer = 3, .flags = 0x10000, .animated = true, .halfOpaque = false},
      {.picture = 7723, .x = 255, .y = 343, .layer = 5, .flags = 0x40000, .animated = true, .halfOpaque = false},
      {.picture = 7727, .x = 264, .y = 592, .layer = 27, .flags = 0x1000000, .animated = false, .halfOpaque = true},
      {.picture = 7728, .x = 352, .y = 544, .layer = 28, .flags = 0x2000000, .animated = false, .halfOpaque = true},
      {.picture = 7725, .x = 256, .y = 444, .layer = 29, .flags = 0x4000000, .animated = false, .halfOpaque = false},
  };
  // Everything of the last bout goes; the arena stays, and what is missing
  // of it is put back.
  CObList keep;
  m_list.FindByFlags(&keep, 0x10000 | 0x40000 | 0x1000000 | 0x2000000 | 0x4000000, 1);
  CObList gone;
  m_list.FindByFlags(&gone, 0x10000 | 0x40000 | 0x1000000 | 0x2000000 | 0x4000000, 3);
  for (POSITION p = gone.GetHeadPosition(); p;) m_list.Remove(static_cast<CVisualObject*>(gone.GetNext(p)), true);
  for (const Decoration& d : kDecor) {
    CVisualObject* found = FindVOByFlags(&m_list, d.flags);
    // The flags must match exactly; an object that merely shares the bit does not stand in for the
    // decoration.
    if (found && found->GetFlags() == d.flags) {
      // A decoration that fell with last bout's loser stands again.
      if (auto* anim = dynamic_cast<CIkkiAnimationVO*>(found)) {
        // Position and target are set together. With the target left below, the piece would slide
        // down again.
        anim->SetPosition(d.x, d.y);
        anim->SetTarget(d.x, d.y);
        anim->SetZ(d.layer);
      }
      continue;
    }
    if (d.animated) {
      auto* o = new CIkkiAnimationVO(0, -1);
      if (!o->SetFrames(&d.picture, 1, d.x, d.y)) {
        delete o;
        continue;
      }
      o->SetTarget(d.x, d.y);
      o->SetInterval(kFrameMs);
      o->SetZ(d.layer);
      o->SetFlags(d.flags);
      Add(o);
    } else {
      CSprite* image = CreateImageSprite(d.picture, true, kOwnPalette);
      if (image && d.halfOpaque) image->m_alpha = 128;
      Add(MakeVO(image, d.layer, d.flags, d.x, d.y));
    }
  }
}

// ---- the screen the duel process talks to ----

namespace {

// Forwards the process's requests to the view, which is looked up by class at each call and not
// kept as a pointer. While the duel is not on screen requests do nothing, and questions give the
// answer that ends a wait: panels in place, walks and fall done, nobody speaking, no effect
// playing.
class CIkkiScreen : public CIkkiViewLink {
 public:
  bool IsShowing() const override {
    CIkkiView* v = View();
    CTavoDoc* doc = GetActiveTavoDoc();
    return m_open && v && doc && doc->GetMainView() == v;
  }

  // Notes the view class, the map layout and the music to go back to before anything is switched.
  // The backdrop has to be in the document before SwitchView, because the view fetches it when it
  // becomes active. If the switch fails, m_open stays false and Close does nothing, but
  // RestoreMusic still works.
  void Open(int mode, CIkkiBushou* a, CIkkiBushou* b) override {
    CMainFrame* frame = GetMainFrame();
    CTavoDoc* doc = GetActiveTavoDoc();
    if (!frame || !doc) return;
    m_mode = mode;
    m_a = a, m_b = b;
    m_class = mode == 2 ? RUNTIME_CLASS(CIkkiTournamentView) : RUNTIME_CLASS(CIkkiView);
    auto* before = dynamic_cast<CTavoView*>(doc->GetMainView());
    // When a duel view was already showing, no class is kept, and Close goes to the main map.
    m_previous = before && !dynamic_cast<CIkkiView*>(before) ? before->GetRuntimeClass() : nullptr;
    CMainMapView* map = before ? before->AsMainMapView() : nullptr;
    m_map = map ? std::optional(map->GetLayout()) : std::nullopt;
    m_music = ChangeBGM(8, SOUND_LOOP);
    m_musicStored = true;
    if (CDIB* backdrop = MakeBackdrop(mode, before)) doc->SetBackground(backdrop, CIkkiView::kBackdropKey);
    if (!frame->SwitchView(m_class)) return;
    if (CIkkiView* v = View()) {
      v->SetDuelists(a, b);
      v->SetMode(mode);
      m_open = true;
    }
  }

  void Close() override {
    if (!m_open) return;
    // Cleared first, so a second Close returns at once.
    m_open = false;
    CMainFrame* frame = GetMainFrame();
    // A screen the duel screen is a kind of cannot be switched back to: the
    // main map stands in for it.
    CIkkiView* v = View();
    if (!m_previous || (v && v->IsKindOf(m_previous))) m_previous = RUNTIME_CLASS(CMainMapView);
    if (frame) frame->SwitchView(m_previous);
    // The view may outlast the switch, and it must not keep pointers to duelists whose duel is
    // over.
    if (CIkkiView* v = View()) v->SetDuelists(nullptr, nullptr);
    // The map comes back as the duel found it, panels and scroll, for the
    // rest of the command that led to the duel.
    if (CMainMapView* map = CMainMapView::Shown(); map && m_map) map->RestoreLayout(*m_map);
    m_map.reset();
  }

  // What played before the duel plays again; with nothing before it the
  // duel's own music stops (-1 stops the music).
  void RestoreMusic() override {
    if (!m_musicStored) return;
    // The stored music is used up, so repeated calls do not restart it.
    m_musicStored = false;
    ChangeBGM(m_music, SOUND_LOOP);
  }
  void PlaySound(int effect) override { PlaySE(effect, 0); }
  void StopSound() override { StopSE(0); }

  void BringIntroPanels(int set) override {
    if (CIkkiView* v = Shown()) v->AddIntroPanels(set);
  }
  bool IntroPanelsInPlace(int set) override {
    CIkkiView* v = Shown();
    return !v || v->IntroPanelsInPlace(set);
  }
  void BuildStage() override {
    if (CIkkiView* v = Shown()) v->BuildStage();
  }
  void ShowRoundLabel(int round) override {
    if (CIkkiView* v = Shown()) v->ShowRoundLabel(round);
  }
  void Say(CIkkiBushou* speaker, int message, CBushou* self, CBushou* other) override {
    CIkkiView* v = Shown();
    if (!v) return;
    // The words' own choices leave the fight's chances where they were, so
    // that a shown duel fights as the same duel unseen.
    const std::uint32_t seed = GetRandomSeed();
    const CString text = FormatWorldMessage(message, {self, other});
    SetRandomSeed(seed);
    v->Say(speaker, text);
  }
  bool IsSpeaking() override {
    CIkkiView* v = Shown();
    return v && v->IsSpeaking();
  }
  void RemoveBalloons() override {
    if (CIkkiView* v = Shown()) v->ClearSpeech();
  }
  void PlayAction(int action, CIkkiBushou* actor, CIkkiBushou* reactor) override {
    CIkkiView* v = Shown();
    if (!v) return;
    // Marked busy just when an animation started; OnFigureEnded takes the mark away. A duelist
    // acting on itself is played once, as the acting side.
    if (IsValidIkkiBushou(actor) && v->PlayAction(actor, action, 0)) actor->SetBusy(true);
    if (IsValidIkkiBushou(reactor) && reactor != actor && v->PlayAction(reactor, action, 1)) reactor->SetBusy(true);
  }
  bool IsEffectPlaying() override {
    CIkkiView* v = Shown();
    return v && v->IsEffectPlaying();
  }
  void StartWalks() override {
    CIkkiView* v = Shown();
    if (!v) return;
    for (CIkkiBushou* d : {m_a, m_b}) {
      if (!IsValidIkkiBushou(d)) continue;
      int x, y;
      MeetingPoint(d->GetSide(), x, y);
      v->StartWalk(d, x, y);
    }
  }
  bool WalksDone() override {
    CIkkiView* v = Shown();
    return !v || v->WalkDone();
  }
  // Side 0 meets at (466, 292) and side 1 at (508, 280). A beast on side 1 stands at (524, 269),
  // and the opponent's point does not change for it.
  void MeetingPoint(int side, int& x, int& y) override {
    const bool beast = side == 1 && IsValidIkkiBushou(m_b) && m_b->IsBeast();
    x = beast ? 524 : side == 0 ? 466 : 508;
    y = beast ? 269 : side == 0 ? 292 : 280;
  }
  void ShowIdle() override {
    if (CIkkiView* v = Shown()) v->ShowIdle();
  }
  void RefreshPanels() override {
    if (CIkkiView* v = Shown()) v->RefreshPanels();
  }
  void RefreshLifeBars() override {
    if (CIkkiView* v = Shown()) v->RefreshLifeBars();
  }
  void RefreshWar(CIkkiBushou* d) override {
    if (CIkkiView* v = Shown()) v->RefreshWar(d);
  }
  void Fall(CIkkiBushou* loser) override {
    if (CIkkiView* v = Shown()) v->ShowFall(loser);
  }
  bool FallDone() override {
    CIkkiView* v = Shown();
    return !v || v->FallDone();
  }

 private:
  // Null until Open has chosen a class.
  CIkkiView* View() const {
    CMainFrame* frame = GetMainFrame();
    return frame && m_class ? dynamic_cast<CIkkiView*>(frame->FindView(m_class)) : nullptr;
  }
  CIkkiView* Shown() const { return IsShowing() ? View() : nullptr; }

  // The tournament's arena, or the darkened picture of the screen before.
  static CDIB* MakeBackdrop(int mode, CTavoView* before) {
    if (mode == 2) return CreateImageDIB16(7726, true, kOwnPalette);
    // The earlier screen is centred on a black 1024 x 768 picture: a shot of 800 x 600 lands at
    // (112, 84). That is also the view origin OnAfterEnter sets for such a window, so the picture
    // appears where it was. A larger shot is cut to its top left part.
    CDIB* out = CreateBlankDIB16(1024, 768, 0);
    if (!out || !before) return out;
    CRect client;
    before->GetClientRect(&client);
    if (CDIB* shot = before->CreateSnapshot(client, true, true, 0x80000000)) {
      const int w = std::min(shot->GetWidth(), 1024), h = std::min(shot->GetHeight(), 768);
      shot->Blit(out, (1024 - w) / 2, (768 - h) / 2, w, h, 0, 0, -1);
      shot->Release();
    }
    return out;
  }

  int m_mode = 0;
  CIkkiBushou* m_a = nullptr;
  CIkkiBushou* m_b = nullptr;
  CRuntimeClass* m_class = nullptr;
  CRuntimeClass* m_previous = nullptr;
  std::optional<CMainMapView::Layout> m_map;
  int m_music = -1;
  bool m_musicStored = false;
  bool m_open = false;
};

}  // namespace

std::unique_ptr<CIkkiViewLink> MakeIkkiScreen() {
  // Null tells the caller that there is no window to show a duel in.
  if (!GetMainFrame() || !GetActiveTavoDoc()) return nullptr;
  return std::make_unique<CIkkiScreen>();
}

void InstallDuelView() {
  // The tournament's bracket opens on the same kind of board.
  RegisterIkkiTournamentDialog();
}

CDuelScreens& GameDuelScreens() {
  // Without the game's frame and document the duel is recorded only.
  class CShown final : public CDuelScreens {
   public:
    std::unique_ptr<CIkkiViewLink> Make() override {
      if (std::unique_ptr<CIkkiViewLink> screen = MakeIkkiScreen()) return screen;
      return HeadlessDuelScreens().Make();
    }
  };
  // One shared factory for the whole run, while each Make gives a new screen that belongs to the
  // caller.
  static CShown screens;
  return screens;
}
