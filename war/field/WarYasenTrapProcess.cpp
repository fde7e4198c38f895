/*
 * Carries one field trap, and the further traps it sets off, from the first effect to the defeat
 * of emptied units. Run is a state machine that is called again and again: GoOff puts the struck
 * cells into m_area and starts the effect, Apply empties m_area on a later call, and Finish clears
 * units without soldiers. Fire and poison collect traps of their own kind in m_chain and repeat
 * GoOff and Apply for each, with m_cell moved to it. The kind must lie in the range Check tests,
 * as the other methods index kTraps with it unchecked.
 */
#include "war/field/WarYasenTrapProcess.h"

#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarButaiList.h"
#include "war/WarCues.h"
#include "war/WarManager.h"
#include "war/WarSakuryaku.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldCommandView.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"

namespace {

// What sets the kinds apart, so that one flow serves them all. GoOff reads the speech, neighbours,
// sound and cell effect, Apply reads destroyed and moraleOnlyFirst, and Run reads chain.
struct TrapRow {
  int speech;
  int neighbours;  // 4 sides or 8 around
  int sound;
  int destroyed;   // message naming a trap this one destroys
  int chain;       // message of a chained trap; 0 none
  bool moraleOnlyFirst;
  int picture, lift, depthAdd, frameMs;  // cell effect; picture 0 for the view's own
};
// Indexed by m_kind, so the rows must stay in the order of TrapKind. Fire and water have picture 0
// because GoOff plays them through their own view calls.
constexpr TrapRow kTraps[5] = {
    {.speech = 21002, .neighbours = 4, .sound = 23, .destroyed = 21004, .chain = 21003, .moraleOnlyFirst = true,
     .picture = 0, .lift = 0, .depthAdd = 0, .frameMs = 0},
    {.speech = 21005, .neighbours = 8, .sound = 24, .destroyed = 21006, .chain = 0, .moraleOnlyFirst = false,
     .picture = 0, .lift = 0, .depthAdd = 0, .frameMs = 0},
    {.speech = 21007, .neighbours = 8, .sound = 26, .destroyed = 21008, .chain = 0, .moraleOnlyFirst = false,
     .picture = 2842, .lift = 116, .depthAdd = 68, .frameMs = 160},
    {.speech = 21009, .neighbours = 4, .sound = 25, .destroyed = 21010, .chain = 0, .moraleOnlyFirst = false,
     .picture = 2847, .lift = 36, .depthAdd = 49, .frameMs = 200},
    {.speech = 21011, .neighbours = 4, .sound = 13, .destroyed = 21013, .chain = 21012, .moraleOnlyFirst = true,
     .picture = 2852, .lift = 104, .depthAdd = 49, .frameMs = 200},
};
constexpr int kEffectPictures = 5;

// These kinds queue a neighbouring trap of their own kind; the others destroy it.
bool IsChainKind(int kind) { return kind == kTrapFire || kind == kTrapPoison; }


}  // namespace

CWarYasenTrapProcess::CWarYasenTrapProcess(CTask* parent, CWarButai* unit) : CWarProcess(parent), m_unit(unit) {
  if (unit) m_cell = unit->GetPos();
}
CWarYasenTrapProcess::CWarYasenTrapProcess(CTask* parent, int x, int y) : CWarProcess(parent), m_cell(x, y) {
  // Treated as a chained trap from the start: there is no unit to speak, and fire or poison set
  // off this way costs no morale.
  m_chained = 1;
}

CWarYasenKindTrapProcess::CWarYasenKindTrapProcess(CTask* parent, CWarButai* unit, int kind)
    : CWarYasenTrapProcess(parent, unit), m_kind(kind) {}
CWarYasenKindTrapProcess::CWarYasenKindTrapProcess(CTask* parent, int x, int y, int kind)
    : CWarYasenTrapProcess(parent, x, y), m_kind(kind) {}

bool CWarYasenKindTrapProcess::Check(int) {
  CWarManager* war = GetWarManager();
  if (!war || m_kind < 0 || m_kind >= kTrapKinds || !war->HasSakuryaku(m_kind, 3)) return false;
  // A defender's unit does not spring these traps; without a unit the test is skipped.
  if (m_unit && m_unit->IsDefender()) return false;
  for (int i = 0; i < kWarSakuryakuSlots; ++i) {
    const CWarSakuryaku* r = war->GetSakuryaku(i);
    if (r && r->IsValid() && r->GetKind() == m_kind && r->GetPos() == m_cell) return true;
  }
  return false;
}

int CWarYasenKindTrapProcess::SpreadChance(int kind, int x, int y) {
  const CWarMapCell* c = FieldCellAt(x, y);
  const CWarManager* war = GetWarManager();
  if (!c) return 0;
  switch (kind) {
    case kTrapFire:
      // Fire crosses to a water cell at 30 percent if a unit stands there; empty water gives 0.
      if (c->IsWater()) return war && war->GetButaiAt(x, y) ? 30 : 0;
      return c->GetFireTrapChance();
    case kTrapWater:
      return c->GetWaterTrapChance();
    case kTrapRock:
      return c->GetRockTrapChance();
    case kTrapPit:
      return c->GetPitTrapChance();
    case kTrapPoison:
      return c->GetPoisonTrapChance();
    default:
      return 0;
  }
}

void CWarYasenKindTrapProcess::GoOff() {
  const TrapRow& row = kTraps[m_kind];
  if (m_chained == 0 && m_unit && m_unit->HasBushou())
    ShowBushouSpeech(m_unit->GetBushou(), FormatWorldMessage(row.speech, {m_unit->GetBushou()}));
  m_area.RemoveAll();
  m_area.AddPos(m_cell.x, m_cell.y);
  for (int d = 0; d < row.neighbours; ++d) {
    // Step changes the position it is called on, so each direction starts from a fresh copy of the
    // trap cell.
    CWarMapPos p = m_cell;
    if (!(row.neighbours == 4 ? p.Step(d) : p.Step8(d))) continue;
    if (RandomPercent(SpreadChance(m_kind, p.x, p.y))) m_area.AddPos(p.x, p.y);
  }
  if (m_kind == kTrapFire)
    fieldview::PlayFireEffect(m_cell.x, m_cell.y, m_chained ? nullptr : m_unit);
  else if (m_kind == kTrapWater)
    fieldview::PlayWaterEffect(m_cell.x, m_cell.y, m_chained ? nullptr : m_unit);
  else
    fieldview::AddCellEffect(m_cell.x, m_cell.y, row.picture, kEffectPictures, row.lift, row.depthAdd, row.frameMs);
  PlayBattleSE(row.sound);
}

void CWarYasenKindTrapProcess::Apply() {
  CWarManager* war = GetWarManager();
  const TrapRow& row = kTraps[m_kind];
  CWarMapNodeList redraw(50);
  CWarButai* staff = war->GetDefenderSangunButai();
  while (!m_area.IsEmpty()) {
    const CWarMapPos p = m_area.RemoveHeadPos();
    CWarMapCell* c = FieldCellAt(p.x, p.y);
    if (!c) continue;
    if (m_kind == kTrapFire) {
      war->SetFireAt(p.x, p.y);
    } else if (m_kind == kTrapWater) {
      war->PutOutFireAt(p.x, p.y);
      fieldview::UpdateView(fieldview::kUpdateFire, nullptr, nullptr);
    }
    // The lookup names no side, so a defender's unit in the area is passed to the loss calls too.
    if (CWarButai* u = war->GetButaiAt(p.x, p.y)) {
      switch (m_kind) {
        case kTrapFire:
          war->InflictCasualties(u, staff, 1);
          break;
        case kTrapWater:
          war->InflictWaterTrapLoss(u);
          break;
        case kTrapRock:
          war->InflictRockTrapLoss(u);
          break;
        case kTrapPit:
          war->InflictPitTrapLoss(u);
          break;
        default:
          war->InflictPoisonTrapLoss(u);
          u->SetMark(kMarkConfused);
          PlayBattleSE(war_cue::kSoundConfusion);
          break;
      }
    }
    if (p == m_cell) {
      // A fire sprung by a unit at morale 50 leaves 49, and a second fire it chains to still
      // leaves 49. Water, rock and pit take 1 even when set off without a unit.
      if (!row.moraleOnlyFirst || m_chained == 0) war->SetAttackerMorale(war->GetAttackerMorale() - 1);
      war->RemoveTrapAt(m_kind, 3, p.x, p.y);
      redraw.AddPos(p.x, p.y);
    } else if (c->GetTrapFlags() != 0) {
      // Only queued here: the trap stays on the map until its own strike, when it is m_cell and is
      // removed above. That removal keeps two neighbouring traps from setting each other off for
      // ever.
      if (IsChainKind(m_kind) && c->HasTrap(m_kind)) {
        if (!m_chain.ContainsPos(p.x, p.y)) m_chain.AddPos(p.x, p.y);
      } else {
        // One strike destroys at most one trap per neighbour, the first found in TrapKind order.
        for (int k = 0; k < kTrapKinds; ++k) {
          if ((IsChainKind(m_kind) && k == m_kind) || !c->HasTrap(k)) continue;
          war->RemoveTrapAt(k, 3, p.x, p.y);
          const CString text = FormatMessageText(FormatWorldMessage(row.destroyed).GetString(),
                                                 {CWarSakuryaku::GetSakuryakuName(k)});
          ShowMessage(text.GetString(), -1);
          redraw.AddPos(p.x, p.y);
          break;
        }
      }
    }
  }
  const std::uint32_t flags = fieldview::kUpdateTrapMarks | (m_kind == kTrapFire ? fieldview::kUpdateFire : 0u);
  fieldview::UpdateView(flags, &redraw, nullptr);
  // Run takes kAfterApply as "next trap" for a chain kind but as the end for the others, so an
  // empty chain needs its own state.
  if (IsChainKind(m_kind))
    m_state = m_chain.IsEmpty() ? kChainDone : kAfterApply;
  else
    m_state = kAfterApply;
}

void CWarYasenKindTrapProcess::Finish() {
  CWarManager* war = GetWarManager();
  // Runs once, after the last trap of a chain, and goes through all slots, so it meets units
  // emptied by any of the strikes.
  for (int i = 0; war && i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->IsActive() && u->GetHeishi() < 1) DefeatButai(nullptr, u, NoneToshi(), 1, 0, 0, 0);
  }
  m_state = 2;
}

void CWarYasenKindTrapProcess::Run() {
  if (m_state == kStart) m_state = kGoOff;
  if (m_state == kGoOff) {
    GoOff();
    m_state = kEffectPlaying;
  }
  if (m_state == kEffectPlaying) {
    // The state stays unchanged while the effect plays; the strike waits for the call after the
    // one that finds it done.
    if (!fieldview::IsAnimationDone()) return;
    m_state = kApply;
    return;
  }
  if (m_state == kApply) {
    Apply();
    return;
  }
  const bool chainKind = IsChainKind(m_kind);
  if (chainKind && m_state == kAfterApply) {
    ShowMessage(FormatWorldMessage(kTraps[m_kind].chain), -1);
    // From here on GoOff gives no speech and hands no unit to the effect, and Apply takes no more
    // morale.
    m_chained = 1;
    m_cell = m_chain.RemoveHeadPos();
    m_state = kGoOff;
    return;
  }
  if ((chainKind && m_state == kChainDone) || (!chainKind && m_state == kAfterApply)) Finish();
  if (m_state <= 2) SetNext(GetParent(), 0);
}
