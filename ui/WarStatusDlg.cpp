/*
 * Presents a report as a map with a strip of paged text below it, either for a war between up to
 * six cities or for a list of cities under a fixed message. A timer drives it: each tick lowers
 * m_countdown, and at zero OnTimer turns the page or, on the last one, closes the window. Clicks
 * and Enter turn nothing themselves but set the countdown to zero for the next tick, and the pause
 * picture stops the counting. NextPage keeps the war's map phases and sounds in step with the
 * text, and Finish undoes the timer, sound, music and mouse capture.
 */
#include "ui/WarStatusDlg.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>

#include "app/GameDoc.h"
#include "app/TavoDoc.h"
#include "app/VOCtrl.h"
#include "engine/GraphicFactory.h"
#include "engine/MessageDIB.h"
#include "engine/MessageManager.h"
#include "engine/SoundManager.h"
#include "platform/media/MediaPath.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CWarStatusDlg, CTavoDlg)

namespace {

constexpr int kFrameImage = 4305;
constexpr int kPauseImage = 3525;
constexpr int kClashEffect = 9;
// The same numbers place the strip, cut its background out of the frame picture and convert mouse
// points between window and strip, so they must change together.
constexpr int kStripX = 24, kStripY = 392, kStripW = 400, kStripH = 40;

// Null when the document, its data or the record is absent; callers then fall back to their own
// defaults.
CGameRecord* Record() {
  CTavoDoc* doc = GetActiveTavoDoc();
  CGameData* data = doc ? doc->GetGameData() : nullptr;
  return data ? data->GetGameRecord() : nullptr;
}

// The length of a wave file in milliseconds; 0 when it cannot be read.
int WaveLengthMs(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char head[12];
  if (!in.read(head, 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return 0;
  unsigned byteRate = 0;
  // The bound of 64 chunks ends the walk through a damaged file that never reaches its data.
  for (int guard = 0; guard < 64; ++guard) {
    unsigned char chunk[8];
    if (!in.read(reinterpret_cast<char*>(chunk), 8)) return 0;
    // Sizes are little-endian. The top byte is made unsigned before the shift so that it cannot
    // run into the sign bit of an int.
    const unsigned size = chunk[4] | chunk[5] << 8 | chunk[6] << 16 | static_cast<unsigned>(chunk[7]) << 24;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 12) {
      unsigned char fmt[12];
      if (!in.read(reinterpret_cast<char*>(fmt), 12)) return 0;
      byteRate = fmt[8] | fmt[9] << 8 | fmt[10] << 16 | static_cast<unsigned>(fmt[11]) << 24;
      // Skips what is left of the chunk, plus the pad byte after an odd size: a 16-byte chunk
      // leaves 4 bytes to skip.
      in.seekg(size - 12 + (size & 1), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // 88200 bytes at 44100 bytes a second give 2000 ms. The product is 64 bits wide because
      // sizes above about 4 MB would overflow 32. Data that comes before the format gives 0, as no
      // rate is known yet.
      return byteRate ? static_cast<int>(std::min<unsigned long long>(size * 1000ull / byteRate, INT_MAX)) : 0;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

int EffectLengthMs(int effect) {
  const char* name = GetSEFileName(effect);
  return name ? WaveLengthMs(ResolveMediaPath(name)) : 0;
}

}  // namespace

// Gives 0 for a kind out of range, which leaves the report without text. Kinds 4 and 5 share a
// message, as do 6 and 7, and GetKindMode pairs them the same way.
int CWarStatusDlg::GetKindMessage(int kind) {
  static constexpr int kMessages[9] = {17148, 17146, 17153, 17151, 17135, 17135, 17137, 17137, 17144};
  return kind >= 0 && kind < 9 ? kMessages[kind] : 0;
}

int CWarStatusDlg::GetKindMode(int kind) {
  static constexpr int kModes[9] = {9, 8, 5, 10, 7, 7, 6, 6, 11};
  return kind >= 0 && kind < 9 ? kModes[kind] : -1;
}

CWarStatusDlg::CWarStatusDlg(int kind, const CToshiList& cities, CWnd* parent)
    : CTavoDlg(kFrameImage, -1, kDlgNoDrag, kIDD, parent), m_kind(kind) {
  m_cities.CopyFrom(&cities);
  if (const int message = GetKindMessage(kind)) m_text = GetMessageText(static_cast<DWORD>(message), 0);
  for (CToshi*& c : m_war) c = NoneToshi();
}

CWarStatusDlg::CWarStatusDlg(const char* text, CToshi* attacker, CToshi* defender, CToshi* attackerHelp,
                             CToshi* defenderRelief, CToshi* attackerJoint, CToshi* defenderSupport, int outcome,
                             CWnd* parent)
    : CTavoDlg(kFrameImage, -1, kDlgNoDrag, kIDD, parent), m_kind(kWar), m_outcome(outcome) {
  CToshi* cities[6] = {attacker, defender, attackerHelp, defenderRelief, attackerJoint, defenderSupport};
  // The order of the slots matters: WarResult reads 0, 1 and 5 as attacker, defender and
  // defender's support. Absent cities become NoneToshi(), so no slot is null.
  for (int i = 0; i < 6; ++i) m_war[i] = cities[i] ? cities[i] : NoneToshi();
  // The page count is worked out from this text, and NextPage finds the moment of the result by
  // counting from the last page, so changed line breaks can shift it.
  m_text = "\n\n現在正在交戰中。\n\n";  // 現在正在交戰中。
  if (text && *text) {
    m_text += text;
    m_text += "\n";
  }
  m_text += "\n";
  // Must follow the filling of m_war, which it reads.
  WarResult(outcome);
}

void CWarStatusDlg::WarResult(int outcome) {
  // The report speaks for the player's side: the defender's when the
  // player defends (or supports the defence), else the attacker's.
  CKunshu* defender = IsValidToshi(m_war[1]) ? m_war[1]->GetKunshu() : nullptr;
  CKunshu* support = IsValidToshi(m_war[5]) ? m_war[5]->GetKunshu() : nullptr;
  const bool defending = (IsValidKunshu(defender) && defender->IsPlayerKunshu()) ||
                         (IsValidKunshu(support) && support->IsPlayerKunshu());
  // When the player's lord supports the defence, the label still names the defender, not the
  // supporter.
  CKunshu* side = defending ? defender : IsValidToshi(m_war[0]) ? m_war[0]->GetKunshu() : nullptr;
  m_sideLabel.Format("%s軍" /* 軍 */, IsValidKunshu(side) ? side->GetName() : "");
  // Outcome 0 is a victory for the defending side and any other value one for the attacker: a
  // defending player with outcome 1 reads a defeat.
  const bool won = defending ? outcome == 0 : outcome != 0;
  m_resultText = won ? "勝利" : "敗北";
  m_resultEffect = won ? 11 : 12;
  m_resultImage = won ? 292 : 289;
  m_map.SetWarResult(outcome, m_sideLabel, m_resultText, m_resultImage);
}

const ControlLayout* CWarStatusDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {
      {kMapId, 24, 24, 400, 360}, {kStripId, kStripX, kStripY, kStripW, kStripH}, {-1, 0, 0, 0, 0}};
  return kLayout;
}

BOOL CWarStatusDlg::OnInitDialog() {
  CTavoDlg::OnInitDialog();
  // Mouse capture, blinking and the first sound wait for the first tick; OnActivate also leaves
  // the mouse alone until then.
  m_firstTick = TRUE;
  m_map.AttachDlgItem(kMapId, this);
  m_map.MoveWindow(24, 24, 400, 360, FALSE);
  if (m_kind == kWar) {
    m_map.SetDim(TRUE);
    m_map.SetWarToshi(m_war[0], m_war[1], m_war[2], m_war[3], m_war[4], m_war[5]);
  } else {
    m_map.SetMode(GetKindMode(m_kind), FALSE);
    m_map.SetToshiList(m_cities);
  }
  m_map.SetAnimation(0);
  // The strip continues the frame picture under the map.
  if (CGameDoc* doc = GetDocument()) {
    m_strip = AttachVOControl(this, doc, kStripId, &m_notify);
    if (m_strip) {
      // The strip stays black if the frame picture cannot be made. The frame is released after the
      // copy, but the strip is not, since the document takes it over as background.
      CDIB* strip = CreateBlankDIB16(kStripW, kStripH, RGB(0, 0, 0));
      if (CDIB* frame = CreateImageDIB16(kFrameImage, true, kOwnPalette)) {
        if (strip) frame->Blit(strip, 0, 0, kStripW, kStripH, kStripX, kStripY, -1);
        frame->Release();
      }
      if (strip) doc->SetBackground(strip, kStripId);
      m_strip->MoveWindow(kStripX, kStripY, kStripW, kStripH, FALSE);
      BuildStrip();
      m_strip->Flush();
    }
  }
  // Set before the timer starts, as a countdown of zero would turn the page at the first tick.
  ResetCountdown();
  SetTimer(kTimerId, kTick);
  return TRUE;
}

CVisualObjectList* CWarStatusDlg::GetStripList() {
  CGameDoc* doc = GetDocument();
  return doc && m_strip ? doc->GetOrCreateVOList(kStripId) : nullptr;
}

void CWarStatusDlg::BuildStrip() {
  CVisualObjectList* list = GetStripList();
  if (!list) return;
  // Emptied first, so that building again does not double the objects.
  list->RemoveAll(true);
  if (!m_text.IsEmpty()) {
    m_pageCount = 0;
    m_page = 0;
    CRect largest;
    CDIB* text = CreatePhasedMessageDIB(&m_pageCount, &largest, m_text, 2, CMessageDIB::kShadow, RGB(248, 248, 248),
                                        kMessageShade, nullptr);
    if (text)
      if (CVisualObject* o = MakeVO(text, 1, kTextFlag)) {
        // Centres the text in the strip: a picture of 300 by 36 goes to (50, 2).
        o->SetPosition((kStripW - text->GetWidth()) / 2, (kStripH - text->GetHeight()) / 2);
        list->Add(o);
      }
  }
  if (CPhasedSprite* pause = CreatePhasedSprite(kPauseImage, 1, 2, true, kOwnPalette)) {
    pause->SetColumn(m_paused ? 1 : 0);
    pause->m_pixelHitTest = false;
    // The right edge lies at 392, 8 pixels inside the strip. The comma keeps both the placing and
    // the adding under the condition, so a null object is never added.
    if (CVisualObject* o = MakeVO(pause, 1, kPauseFlag))
      o->SetPosition(392 - pause->GetWidth(), (kStripH - pause->GetHeight()) / 2), list->Add(o);
  }
}

CRect CWarStatusDlg::GetPauseRect() {
  CVisualObject* o = FindVOByFlags(GetStripList(), kPauseFlag);
  return o ? CRect(o->Rect()) : CRect(0, 0, 0, 0);
}

void CWarStatusDlg::ResetCountdown() {
  CGameRecord* record = Record();
  // Without a record a page stands for 4000 ms, and a setting below 100 is raised to 100.
  m_countdown = std::max(100, record ? record->GetMessageWaitMs() : 4000);
}

void CWarStatusDlg::NextPage() {
  if (m_kind == kWar) {
    if (m_page == 0) {
      StopSE(-1);
      PlaySE(kClashEffect, SOUND_LOOP);
      m_map.SetWarPhase(1, TRUE);
    } else if (m_pageCount == m_page + 2) {
      CGameRecord* record = Record();
      if (m_resultEffect >= 0 && record && record->IsSEEnabled()) {
        StopSE(-1);
        // -1 means that no music is set aside. Storing the result only then keeps the first saved
        // music from being overwritten before Finish restores it.
        if (m_music == -1) m_music = ChangeBGM(-1, 0);
        PlaySE(m_resultEffect, 0);
        m_effectLength = EffectLengthMs(m_resultEffect);
      }
      m_map.SetWarPhase(2, TRUE);
    }
  }
  // Raised after the tests above, which compare the page being left.
  ++m_page;
  ResetCountdown();
  if (CVisualObject* o = FindVOByFlags(GetStripList(), kTextFlag)) {
    if (m_strip) m_strip->BeginUpdate();
    o->SetPhase(m_page);
    const CRect r = o->Rect();
    // Centred again after the phase change, because the pages may differ in size.
    o->SetPosition((kStripW - r.Width()) / 2, (kStripH - r.Height()) / 2);
    if (m_strip) m_strip->EndUpdate();
  }
}

void CWarStatusDlg::OnTimer(UINT_PTR id) {
  if (id != kTimerId) {
    CTavoDlg::OnTimer(id);
    return;
  }
  if (m_firstTick) {
    m_firstTick = FALSE;
    SetCapture();
    m_map.SetBlink(TRUE);
    if (m_kind == kWar) PlaySE(kClashEffect, SOUND_LOOP);
  }
  // Stops at zero instead of going negative, since the next line tests for exactly zero.
  if (!m_paused) m_countdown = m_countdown <= kTick ? 0 : m_countdown - kTick;
  if (m_countdown != 0) return;
  if (m_page + 1 < m_pageCount) {
    NextPage();
  } else {
    CGameRecord* record = Record();
    // Without a record the speed counts as 0, which is below 7, so the report does not wait for
    // its effect.
    const int speed = record ? record->GetMessageSpeed() : 0;
    // At slow speeds a war report waits for its result effect, but never
    // longer than the effect lasts: a device that never reports the end
    // cannot hold the window. A report of one or two pages plays no result
    // effect (its length stays 0), only the looping clash, which never ends
    // by itself: it closes at once, as it pages, rather than waiting for a
    // click the player's speed setting said he need not give.
    m_effectWait += kTick;
    if (m_clicked || m_kind != kWar || speed < 7 || !IsSEPlaying() || m_effectWait > m_effectLength) {
      Finish(IDOK);
      return;
    }
  }
  // A click counts for one tick. Left set, the click that turned to the last page would later cut
  // short the wait for the result effect.
  m_clicked = FALSE;
}

void CWarStatusDlg::Finish(int result) {
  // The timer goes first, so no further tick can page or finish a window that is closing.
  KillTimer(kTimerId);
  StopSE(-1);
  if (m_music != -1) ChangeBGM(m_music, 1);
  m_music = -1;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  // Calls the base versions by name: this class's own OnOK merely asks for the next page, and its
  // OnCancel would come back here.
  if (result == IDOK)
    CTavoDlg::OnOK();
  else
    CTavoDlg::OnCancel();
}

// Enter acts like a click, and is ignored during a pause. The text of a war report is never empty,
// so the sound stop below concerns the other kinds.
void CWarStatusDlg::OnOK() {
  if (m_paused) return;
  m_countdown = 0;
  m_clicked = TRUE;
  if (m_text.IsEmpty()) StopSE(-1);
}

void CWarStatusDlg::OnCancel() {
  if (!m_paused) {
    StopSE(-1);
    m_clicked = TRUE;
  }
  // Unlike a page turn, Esc ends the report at once; the music the result
  // interrupted comes back and the mouse is let go.
  Finish(IDCANCEL);
}

void CWarStatusDlg::Press(CPoint stripPoint) {
  // Tested before the pause check, or a paused report could not be resumed by a click. The point
  // is in strip coordinates, like the object's rectangle.
  CVisualObject* pause = FindVOByFlags(GetStripList(), kPauseFlag);
  if (pause && CRect(pause->Rect()).PtInRect(stripPoint)) {
    m_paused = !m_paused;
    if (m_strip) m_strip->BeginUpdate();
    pause->SetPhase(m_paused ? 1 : 0);
    if (m_strip) m_strip->EndUpdate();
    return;
  }
  if (m_paused) return;
  m_countdown = 0;
  m_clicked = TRUE;
}

// A click at (30, 400) becomes (6, 8) in the strip. One on the map gets a negative y, misses the
// pause picture and so advances the report.
void CWarStatusDlg::OnLButtonDown(UINT, CPoint pt) { Press(CPoint(pt.x - kStripX, pt.y - kStripY)); }

void CWarStatusDlg::OnMouseMove(UINT, CPoint pt) {
  // The map covers x 24 to 423 and y 24 to 383, and receives points relative to its own corner:
  // (100, 50) becomes (76, 26).
  if (pt.x >= 24 && pt.y >= 24 && pt.x < 424 && pt.y < 384) m_map.SetHoverPoint(POINT{pt.x - 24, pt.y - 24});
}

BOOL CWarStatusDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(LOWORD(wParam)) != kStripId) return CTavoDlg::OnCommand(wParam, lParam);
  const int code = HIWORD(wParam);
  // The control reports strip coordinates. Press takes them as they are, while the two window
  // handlers below need the strip's offset added back. The casts to short keep negative positions
  // negative.
  const CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  if (code == CVOCtrl::kLButtonDown || code == CVOCtrl::kLButtonDblClk) Press(pt);
  if (code == CVOCtrl::kRButtonDown) OnRButtonDown(MK_RBUTTON, CPoint(pt.x + kStripX, pt.y + kStripY));
  if (code == CVOCtrl::kMouseMove) OnMouseMove(0, CPoint(pt.x + kStripX, pt.y + kStripY));
  return TRUE;
}

void CWarStatusDlg::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  CTavoDlg::OnActivate(state, other, minimized);
  if (!m_firstTick && state != WA_INACTIVE) TakeCaptureIfActive(this);
}

void CWarStatusDlg::OnDestroy() {
  // Repeated here for a window destroyed without passing through Finish.
  KillTimer(kTimerId);
  if (CGameDoc* doc = GetDocument()) {
    // The list's owner is m_notify, a member of this window, so the link is cut before the window
    // goes. GetVOList is used so that no new list is created during the teardown.
    if (CVisualObjectList* list = doc->GetVOList(kStripId)) list->SetOwner(nullptr);
    DetachVOControl(doc, kStripId);
  }
  m_strip = nullptr;
  CTavoDlg::OnDestroy();
}
