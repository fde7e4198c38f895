#pragma once
// Small reads shared by the field's missile, charge and duel commands: an
// officer's values through his unit (neutral without an officer), the side
// morale, facing, and a hook that tells a test which attack acted.
#include <cstdint>

#include "war/WarButai.h"
#include "war/WarManager.h"
#include "world/Bushou.h"
#include "world/GameObject.h"
#include "world/Skills.h"

namespace fieldattack {

// Troop kinds and the equipment bit the attacks read (skills: world/Skills.h).
enum : int { kFoot = 0, kRattan = 1, kHorse = 2, kHeavyHorse = 3, kCrossbow = 4, kElephant = 7 };
enum : std::uint32_t {
  kSoubiBow = 1u << 0,  // 弓
};

inline CBushou* OfficerOf(const CWarButai* u) { return u && u->HasBushou() ? u->GetBushou() : NoneBushou(); }
inline bool HasOfficer(const CWarButai* u) { return u && u->HasBushou(); }
inline int Soldiers(const CWarButai* u) { return HasOfficer(u) ? u->GetBushou()->GetSoldiers() : 0; }
inline int War(const CWarButai* u) { return HasOfficer(u) ? u->GetBushou()->GetWar() : 0; }
inline int Intelligence(const CWarButai* u) { return HasOfficer(u) ? u->GetBushou()->GetIntelligence() : 0; }
inline int Training(const CWarButai* u) { return HasOfficer(u) ? u->GetBushou()->GetTraining() : 0; }
inline int Charisma(const CWarButai* u) { return HasOfficer(u) ? u->GetBushou()->GetCharisma() : 0; }
inline int Heika(const CWarButai* u) { return HasOfficer(u) ? u->GetBushou()->GetHeika() : -1; }
inline bool HasSkill(const CWarButai* u, std::uint32_t bit) { return HasOfficer(u) && u->GetBushou()->HasSkill(bit); }
inline bool HasSoubi(const CWarButai* u, unsigned bit) { return HasOfficer(u) && u->GetBushou()->HasSoubi(bit); }
inline int Morale(const CWarButai* u) {
  const CWarManager* w = GetWarManager();
  return w && u ? w->GetSideMorale(u) : 0;
}
inline int Weather() {
  const CWarManager* w = GetWarManager();
  return w && w->GetWeather() ? w->GetWeather()->GetWeather() : 0;
}
inline CWarButai* UnitAt(const CWarMapPos& p) {
  CWarManager* w = GetWarManager();
  return w && p.IsValid() ? w->GetButaiAt(p.x, p.y) : nullptr;
}
// Turns u towards the other unit's cell.
inline void Face(CWarButai* u, const CWarButai* towards) {
  if (u && towards) u->SetFacingFromMove(u->GetPos().x, u->GetPos().y, towards->GetPos().x, towards->GetPos().y);
}
// A crossbow unit holding the repeating crossbow shoots twice.
inline bool ShootsTwice(const CWarButai* u) { return Heika(u) == kCrossbow && HasSoubi(u, kSoubiRenDo); }

// Tells the field's watch (WarServices().fieldWatch->OnAttack) that one of
// these attacks acted.
void NoteFieldAttack(const CWarButai* unit, int kind);

}  // namespace fieldattack
