// The fall of a force and its absorption by another: the record returns to
// a free slot and every tie other forces, officers and players have to it
// is cut.
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Toshi.h"

void CKunshu::Destroy() {
  for (int i = 0; i < kPlayerCount; ++i) {
    CPlayer* p = DocPlayer(i);
    if (!IsValidPlayer(p) || p->GetMissionKunshu() != this) continue;
    p->SetFlags(0x0100);
    if (!IsValidBushou(p->GetMissionBushou())) p->SetMissionBushou(m_ruler);
  }
  if (IsValidKunshu(this) && IsValidBushou(m_ruler))
    if (GetGameDoc())
      Services().presenter->ShowPictureMessage(3304, FormatWorldMessage(25039, {m_ruler}), 87);
  Dissolve();
}

void CKunshu::ReleaseToshis() {
  CToshiList cities(10);
  GetToshiList(cities);
  for (CGameObject* e : cities) static_cast<CToshi*>(e)->MakeUnowned();
  m_toshi.SetHead(NoneToshi());
}

void CKunshu::ReleaseAgents() {
  CGameData* data = GetGameDataOfDoc();
  if (!data) return;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = data->GetBushou(i);
    if (!IsValidBushou(b)) continue;
    if (b->GetSleeperKunshu() == this) b->ClearSleeper();
    if (b->GetLobbyKunshu() == this) b->ClearLobby();
  }
}

void CKunshu::Dissolve() {
  // Officers still serving the record (away in another force's city, out
  // of the succession's reach) go free where they are rather than serve a
  // force that no longer exists.
  if (CGameData* data = GetGameDataOfDoc()) {
    for (int i = 0; i < kBushouCount; ++i) {
      CBushou* b = data->GetBushou(i);
      if (!IsValidBushou(b) || b == m_ruler || !b->IsServing() || b->GetKunshu() != this) continue;
      if (IsValidToshi(b->GetToshi()))
        b->BecomeZaiyaIn(b->GetToshi());
      else
        b->SetStatusZaiya(), b->SetKunshu(NoneKunshu());
    }
  }
  ReleaseToshis();
  ReleaseAgents();
  ClearJoint();
  if (CGameData* data = GetGameDataOfDoc()) {
    for (int i = 0; i < kKunshuCount; ++i) {
      CKunshu* f = data->GetKunshu(i);
      if (f == this || !IsValidKunshu(f) || f->HasNoRuler()) continue;
      if (f->GetJointKunshu() == this || f->GetAttackTargetKunshu() == this) f->ClearJoint();
      // Both sides of the tables go: this record may be founded again.
      f->SetAllianceEntry(m_id, 0);
      f->SetFriendshipEntry(m_id, 0);
      SetAllianceEntry(i, 0);
      SetFriendshipEntry(i, 0);
      if (f->GetHostileKunshu() == this) f->SetHostileKunshu(NoneKunshu());
    }
  }
  m_gunshi = NoneBushou();
  m_flags = 0;
  m_customName.Clear();
  m_ruler = NoneBushou();
  Clear();
  SetHostileKunshu(NoneKunshu());
  SetRank(DocRank(kNoRankId));
}

void CKunshu::NotifyMissionsOfAbsorption(CKunshu* absorber) {
  if (!IsValidKunshu(absorber)) return;
  for (int i = 0; i < kPlayerCount; ++i) {
    CPlayer* p = DocPlayer(i);
    if (!IsValidPlayer(p) || p->GetMissionCode() != 3 || p->TestFlags(0x0100)) continue;
    CKunshu* target = p->GetMissionKunshu();
    if (!IsValidKunshu(target) || target != this) continue;
    CKunshu* own = p->TestFlags(0x0800) ? NoneKunshu() : p->GetBushou()->GetKunshu();
    if (own == absorber) p->SetFlags(0x0400);
    p->SetMissionBushou2(absorber->GetRuler());
  }
}

void CKunshu::AbsorbToshis(CKunshu* other) {
  CToshi* home = other->GetHomeToshi();
  CToshiList cities(10);
  other->GetToshiList(cities);
  for (CGameObject* e : cities)
    if (e != home) static_cast<CToshi*>(e)->SetKunshu(this);
  // The ruler's city passes only when it is his force's own: a ruler who
  // stays in another force's city does not hand that city over.
  if (IsValidToshi(home) && home->GetKunshu() == other) home->SetKunshu(this);
}

void CKunshu::AbsorbBushou(CKunshu* other) {
  CGameData* data = GetGameDataOfDoc();
  if (!data) return;
  CBushou* ruler = other->GetRuler();
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = data->GetBushou(i);
    if (!IsValidBushou(b) || !b->IsServing() || b->GetKunshu() != other || b == ruler) continue;
    if (!IsValidToshi(b->GetToshi()))
      b->Die(NoneBushou());
    else
      b->JoinKunshu(this, b->GetToshi(), 5);
  }
  if (!IsValidBushou(ruler) || ruler->GetKunshu() != other) return;
  if (!IsValidToshi(ruler->GetToshi()))
    ruler->Die(NoneBushou());
  else
    ruler->JoinKunshu(this, ruler->GetToshi(), 5);
}

void CKunshu::Absorb(CKunshu* other) {
  if (!IsValidKunshu(other) || other == this) return;
  other->NotifyMissionsOfAbsorption(this);
  AbsorbToshis(other);
  AbsorbBushou(other);
  other->Destroy();
}

void CKunshu::MarkMissionOfficer(CBushou* b) {
  if (!IsValidBushou(b) || !b->IsPlayer() || b->GetMissionCode() != 3 || b->HasMissionBushou()) return;
  CKunshu* target = b->GetMissionKunshu();
  if (IsValidKunshu(target) && target == this) b->SetPlayerFlag200();
}

void CKunshu::MarkMissionOfficers(const CBushouList& list) {
  for (CGameObject* e : list) MarkMissionOfficer(static_cast<CBushou*>(e));
}
