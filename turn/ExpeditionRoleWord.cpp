/*
 * Carries the small role word inside the officer's user data pointer itself, so nothing is
 * allocated or freed.
 */
#include "turn/ExpeditionRoleWord.h"

#include "world/Bushou.h"

ExpeditionRoleWord ExpeditionRoleWord::Of(const CGameObject* officer) {
  if (!officer) return ExpeditionRoleWord();
  // The pointer value is narrowed to 32 bits; a null slot reads as no role and troop kind 0.
  return ExpeditionRoleWord(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(officer->GetUserData())));
}

void ExpeditionRoleWord::StoreIn(CGameObject* officer) const {
  if (officer) officer->SetUserData(reinterpret_cast<void*>(static_cast<std::uintptr_t>(m_word)));
}

// Reads the officer's live war state, not his slot; an invalid officer gives the zero word.
ExpeditionRoleWord ExpeditionRoleWord::FromBushou(const CBushou* officer) {
  ExpeditionRoleWord w;
  if (!IsValidBushou(officer)) return w;
  w.SetRole(officer->IsWarCommander() ? kCommander : officer->IsWarAdvisor() ? kAdvisor : kNoRole);
  w.SetHeika(officer->GetHeika());
  return w;
}

int IsKunshuOrTaishu(ListArg* block) {
  const CBushou* b = ListElement<CBushou>(block);
  return b->IsKunshu() || b->IsTaishu() ? 1 : 0;
}

int HasCommanderRole(ListArg* block) {
  return ExpeditionRoleWord::Of(ListElement<CBushou>(block)).IsCommander() ? 1 : 0;
}
