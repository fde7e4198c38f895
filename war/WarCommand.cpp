/*
 * Gives battle commands their shared behaviour: looking for units around the acting one, drawing
 * random numbers that can be repeated, and being created through a registry. The neighbour scans
 * step one cell in each of four directions and sort what they meet into enemies or allies. Keyed
 * draws build their two keys from units, then mix in the war's days left, weather and wind.
 * Commands are made by looking up battle and kind in the registry held by the war services, which
 * must be in place before the first lookup. An availability question makes a temporary command,
 * asks it and deletes it.
 */
#include "war/WarCommand.h"

#include "app/TavoDoc.h"
#include "engine/Random.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarMapNode.h"
#include "war/WarServices.h"
#include "world/Bushou.h"
#include "world/GameRecord.h"

namespace {

// Guards both dimensions of the maker table. Kind 0 is refused although the array has a column for
// it, so kinds index the table directly without subtracting 1.
bool IsMakerSlot(int battle, int kind) {
  return (battle == kWarBattleField || battle == kWarBattleSiege) && kind >= 1 && kind <= kWarCommandKinds;
}

// The active unit on the cell next to `unit` in the direction, or null.
CWarButai* NeighbourUnit(const CWarButai* unit, int direction, bool skipConfused) {
  // Asks for the running war without creating one, so a scan outside a war simply finds nothing.
  CWarManager* war = GetWarManager();
  if (!war || !unit) return nullptr;
  CWarMapPos pos = unit->GetPos();
  // Step() changes pos, which is a local copy, so the unit itself stays where it is.
  if (!pos.IsValid() || !pos.Step(direction)) return nullptr;
  CWarButai* v = war->GetButaiAt(pos.x, pos.y);
  if (!v || !v->IsActive()) return nullptr;
  if (skipConfused && v->IsConfused()) return nullptr;
  return v;
}

// Holds at most four units, in direction order 0 to 3. A null unit gives an empty list, because
// NeighbourUnit then answers null and the enemy and ally tests are not reached.
int CollectAround(CWarButaiList& list, const CWarButai* unit, bool skipConfused, bool enemies) {
  list.RemoveAll();
  for (int d = 0; d < 4; ++d) {
    CWarButai* v = NeighbourUnit(unit, d, skipConfused);
    if (v && (enemies ? CWarManager::AreEnemies(v, unit) : CWarManager::AreAllies(v, unit))) list.AddTail(v);
  }
  return list.GetCount();
}

// The unit's soldiers plus its officer's id; `none` without a unit.
std::uint32_t UnitKey(const CWarButai* u, std::uint32_t none) {
  // The callers pass 1 for the first unit and 2 for the second, so two missing units still give
  // different keys.
  if (!u) return none;
  std::uint32_t key = static_cast<std::uint32_t>(u->GetHeishi());
  if (u->HasBushou()) key += static_cast<std::uint32_t>(u->GetBushou()->GetId());
  return key;
}

}  // namespace

CWarCommand::CWarCommand(CTask* parent, int kind, CWarButai* unit) : CWarProcess(parent), m_kind(kind), m_unit(unit) {}

bool CWarCommand::Start() {
  if (!CTask::Start()) return false;
  // Reached only once the base start has succeeded; a missing document is no failure, the windows
  // are just not closed.
  if (CTavoDoc* doc = GetDocument()) doc->CloseInfoWindows(false);
  return true;
}

// The base command does no work and hands control straight back to its parent; a command with an
// effect overrides this.
void CWarCommand::Run() { SetNext(GetParent(), 0); }

// Check comes first, so GetAutoScore() may assume an available command. The -2 stays distinct from
// the default score -1 of a command that is available but has no value.
int CWarCommand::GetAutoScoreIfAvailable() { return Check(-1) ? GetAutoScore() : -2; }

bool CWarCommand::HasAdjacentEnemy(bool skipConfused) const {
  for (int d = 0; d < 4; ++d) {
    const CWarButai* v = NeighbourUnit(m_unit, d, skipConfused);
    if (v && CWarManager::AreEnemies(v, m_unit)) return true;
  }
  return false;
}

int CWarCommand::CollectAdjacentEnemies(CWarButaiList& list, bool skipConfused) const {
  return CollectAround(list, m_unit, skipConfused, true);
}

int CWarCommand::CollectAdjacentVisibleAllies(CWarButaiList& list, bool skipConfused) const {
  list.RemoveAll();
  if (!m_unit) return 0;
  for (int d = 0; d < 4; ++d) {
    CWarButai* v = NeighbourUnit(m_unit, d, skipConfused);
    // Being allied is not enough: the neighbour must also be visible to the acting unit's own army
    // kind.
    if (v && CWarManager::AreAllies(v, m_unit) && v->IsVisibleToKind(m_unit->GetArmyKind())) list.AddTail(v);
  }
  return list.GetCount();
}

int CWarCommand::CollectEnemiesAround(CWarButaiList& list, const CWarButai* unit, bool skipConfused) {
  return CollectAround(list, unit, skipConfused, true);
}
int CWarCommand::CollectAlliesAround(CWarButaiList& list, const CWarButai* unit, bool skipConfused) {
  return CollectAround(list, unit, skipConfused, false);
}

// Refreshes the unit's target set for this range and these kinds, copies it and picks one cell at
// random. The refresh has to come before the copy. The draw takes no keys, and null means no war,
// no unit, no target or no unit on the chosen cell.
CWarButai* CWarCommand::PickRandomTarget(int targetKinds, int range) const {
  CWarManager* war = GetWarManager();
  if (!war || !m_unit || m_unit->UpdateTargetSet(range, targetKinds) <= 0) return nullptr;
  CWarMapNodeList cells(50);
  if (m_unit->CopyTargetSet(cells) <= 0) return nullptr;
  const CWarMapPos pos = cells.GetRandomPos();
  return war->GetButaiAt(pos.x, pos.y);
}

int CWarCommand::CollectUnitsOnCells(const CWarMapNodeList& cells, CWarButaiList& list) {
  list.RemoveAll();
  CWarManager* war = GetWarManager();
  // Position 0 ends the walk, so an empty list starts there and GetNextPos is not called on it.
  CWarMapNodeList::NodePos at = cells.IsEmpty() ? 0 : 1;
  while (war && at) {
    const CWarMapPos pos = cells.GetNextPos(at);
    // Advances `at` as well as returning the cell. Unlike the neighbour scans, no IsActive() test
    // follows, so callers that need active units must check.
    if (CWarButai* v = war->GetButaiAt(pos.x, pos.y)) list.AddTail(v);
  }
  return list.GetCount();
}

CWarButai* CWarCommand::FewestSoldiers(const CWarButaiList& list) {
  CWarButai* fewest = nullptr;
  for (CGameObject* o : list) {
    auto* v = static_cast<CWarButai*>(o);
    // The strict comparison keeps the earlier unit on a tie: of 500, 300 and 300 soldiers the
    // second unit is returned. An empty list gives null.
    if (!fewest || v->GetHeishi() < fewest->GetHeishi()) fewest = v;
  }
  return fewest;
}

// Without keyed this is a plain draw and the keys are ignored. With it, key1 0 is first replaced
// by 1: keys 0 and 5 with 10 days left, weather 1 and wind 3 become 11 and 9. Without a war or its
// weather the keys go in without these additions.
int CWarCommand::WarValueKeyedRandom(int n, int key1, int key2, int keyed) {
  if (!keyed) return RandomInt(n);
  std::uint32_t k1 = key1 == 0 ? 1u : static_cast<std::uint32_t>(key1);
  std::uint32_t k2 = static_cast<std::uint32_t>(key2);
  if (CWarManager* war = GetWarManager(); war && war->GetWeather()) {
    k1 += static_cast<std::uint32_t>(war->GetDaysLeft());
    k2 += static_cast<std::uint32_t>(war->GetWeather()->GetWeather()) +
          static_cast<std::uint32_t>(war->GetWeather()->GetWind());
  }
  return KeyedRandom(n, static_cast<int>(k1), static_cast<int>(k2));
}

// The order of the units matters, since each feeds its own key: a unit of 3000 soldiers with
// officer id 12, against none, gives keys 3012 and 2. A change in soldiers changes the key and so
// can change the draw.
int CWarCommand::WarButaiKeyedRandom(int n, const CWarButai* a, const CWarButai* b, int keyed) {
  return WarValueKeyedRandom(n, static_cast<int>(UnitKey(a, 1)), static_cast<int>(UnitKey(b, 2)), keyed);
}

bool CWarCommand::WarButaiKeyedPercent(int p, const CWarButai* a, const CWarButai* b, int keyed) {
  // A keyed draw succeeds below p, so p = 30 passes on 29 and fails on 30.
  return keyed ? WarButaiKeyedRandom(100, a, b, 1) < p : RandomPercent(p);
}

// ---- makers ----

void CWarCommandMakers::Set(int battle, int kind, WarCommandMaker maker) {
  // A second call for the same slot replaces its maker, and a null maker empties the slot; a
  // battle or kind outside the table is ignored.
  if (IsMakerSlot(battle, kind)) m_makers[battle][kind] = maker;
}
WarCommandMaker CWarCommandMakers::Get(int battle, int kind) const {
  return IsMakerSlot(battle, kind) ? m_makers[battle][kind] : nullptr;
}

bool HasWarCommandMaker(int battle, int kind) { return WarServices().commandMakers->Get(battle, kind) != nullptr; }
CWarCommand* MakeWarCommand(int battle, int kind, CTask* parent, CWarButai* unit, int flag) {
  const WarCommandMaker maker = WarServices().commandMakers->Get(battle, kind);
  return maker ? maker(parent, unit, flag) : nullptr;
}
bool IsWarCommandAvailable(int battle, int kind, CWarButai* unit) {
  // Made with flag 0 and never started, so only its construction and Check run. The answer is
  // saved before the delete because the command is gone afterwards.
  CWarCommand* c = MakeWarCommand(battle, kind, nullptr, unit, 0);
  if (!c) return false;
  const bool ok = c->Check(-1);
  delete c;  // made only for the question
  return ok;
}
