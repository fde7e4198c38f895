// The officer's ties: compatibility and intimacy, family, dislike, his
// treasures, skills, equipment and troop kinds, and the players' monthly
// marks.
#include <bit>
#include <cstdlib>

#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Item.h"

namespace {
// Equipment a troop kind needs, by troop kind 0-7.
constexpr unsigned kHeikaRequirement[8] = {0x0000, 0x0002, 0x0004, 0x001C, 0x0020, 0x0080, 0x0100, 0x0400};

// History lines of the three treasures whose gain and loss a player's
// officer remembers: {treasure, gained, lost}. The lines name the treasure
// too, so they are formatted with it after him.
struct ItemHistory {
  int item;
  int gained;
  int lost;
};
constexpr ItemHistory kItemHistory[] = {{54, 47020, 47021}, {55, 47044, 47045}, {56, 47011, 47012}};
}  // namespace

// Compatibility lies on a circle of 150, so the longer way round is folded back: values 10 and 140
// differ by 130, which becomes 20. A null or none partner counts as 75, the greatest distance the
// circle allows.
int CBushou::AishouDistance(const CBushou* other) const {
  if (!other || other == NoneBushou()) return 75;
  const int d = std::abs(GetAishou() - other->GetAishou());
  return d <= 75 ? d : 150 - d;
}

// Only players store intimacy. This officer's own player record answers first, then the other's;
// between two non-players the value is worked out from compatibility. Two players each answer from
// their own record.
int CBushou::GetIntimacyRaw(const CBushou* other) const {
  if (CPlayer* p = ValidPlayer()) return p->GetIntimacy(other);
  if (!IsValidBushou(other)) return 0;
  if (CPlayer* q = other->ValidPlayer()) return q->GetIntimacy(this);
  return ComputedIntimacy(other);
}

// Distance 0 gives 75 * 2 / 3 = 50, distance 30 gives 30, and distance 75 gives 0.
int CBushou::ComputedIntimacy(const CBushou* other) const {
  return MulDivInt(MaxInt(75 - AishouDistance(other), 0), 2, 3);
}

// Between two officers who are not players the value is dropped, because their intimacy is
// computed and has no storage.
void CBushou::SetIntimacy(CBushou* other, int value) {
  if (CPlayer* p = ValidPlayer()) {
    p->SetIntimacy(other, value);
  } else if (IsValidBushou(other)) {
    if (CPlayer* q = other->ValidPlayer()) q->SetIntimacy(this, value);
  }
}

// The cap of 100 applies only to the returned number. A result of 1 with no player on either side
// means that nothing was stored.
int CBushou::AddIntimacy(CBushou* other, int n) {
  if (CPlayer* p = ValidPlayer()) return MinInt(p->AddIntimacy(other, n), 100);
  if (IsValidBushou(other))
    if (CPlayer* q = other->ValidPlayer()) return MinInt(q->AddIntimacy(this, n), 100);
  return 1;
}

int CBushou::SubIntimacy(CBushou* other, int n) {
  if (CPlayer* p = ValidPlayer()) return MinInt(p->SubIntimacy(other, n), 100);
  if (IsValidBushou(other))
    if (CPlayer* q = other->ValidPlayer()) return MinInt(q->SubIntimacy(this, n), 100);
  return 1;
}

// 0xFFFF marks an officer without a parent. Ids from kBushouCount up are refused too, so an extra
// officer is not found as a parent.
CBushou* CBushou::GetParent() const {
  if (m_parentId == 0xFFFF || m_parentId < 0 || m_parentId >= kBushouCount) return NoneBushou();
  return DocBushou(m_parentId);
}

BOOL CBushou::IsChildOf(const CBushou* other) const {
  return other && other != NoneBushou() && m_parentId == other->GetId();
}

BOOL CBushou::IsParentOrChildOf(const CBushou* other) const {
  return other && other != NoneBushou() && (IsChildOf(other) || other->IsChildOf(this));
}

// The 0xFFFF test keeps two officers without a recorded parent from matching as siblings.
BOOL CBushou::IsSiblingOf(const CBushou* other) const {
  if (!other || other == NoneBushou() || other == this) return FALSE;
  return m_parentId != 0xFFFF && m_parentId == other->m_parentId;
}

// An officer counts as his own relative, and this is tested before the none check. A shared
// bloodline is enough when no closer tie is found, but 0xFFFF matches nobody.
BOOL CBushou::IsRelativeOf(const CBushou* other) const {
  if (other == this) return TRUE;
  if (!other || other == NoneBushou()) return FALSE;
  if (IsParentOrChildOf(other) || IsSiblingOf(other)) return TRUE;
  return m_bloodline != 0xFFFF && m_bloodline == other->m_bloodline;
}

void CBushou::ClearDislike() {
  m_disliked = NoneBushou();
  m_dislikeMonths = 0;
}

// One officer is disliked at a time. Naming the same one again extends the months; naming another
// replaces him and clears the old count first.
void CBushou::Dislike(CBushou* other, int months) {
  if (other == m_disliked) {
    AddDislikeMonths(months);
    return;
  }
  SetDislikedBushou(other);
  m_dislikeMonths = 0;
  SetDislikeMonths(months);
}

BOOL CBushou::HasItems() const { return IsValidItem(m_items.GetHead()); }

int CBushou::CountItems() const { return m_items.GetCount(); }

// CopyTo empties its target, so the items pass through a scratch list and the caller's list keeps
// what it already had. The result counts only this officer's items.
int CBushou::CollectItems(CItemList& list) const {
  CItemList mine(10);
  m_items.CopyTo(&mine);
  for (CGameObject* e : mine) list.AddTail(e);
  return mine.GetCount();
}

BOOL CBushou::HasItemKind(int kind) const {
  int n = 0;
  for (CItem* it = m_items.GetHead(); IsValidItem(it) && n < kChainWalkLimit; it = it->GetNextItem(), ++n)
    if (it->GetKind() == kind) return TRUE;
  return FALSE;
}

// This goes by the item's holder, not by a walk of the chain, so the two must be changed together,
// as AddItem and RemoveItem do.
BOOL CBushou::HoldsItem(const CItem* item) const { return IsValidItem(item) && item->GetHolder() == this; }

// The item must already be out of any other officer's chain, since it has a single next link.
// Abilities are not refreshed here; that is left to the callers.
void CBushou::AddItem(CItem* item) {
  if (!IsValidItem(item)) return;
  m_items.Insert(item);
  item->SetHolder(this);
  if (!IsPlayer()) return;
  MarkItemCollected(item);
  for (const ItemHistory& h : kItemHistory)
    if (item->GetId() == h.item) AddHistory(FormatWorldMessage(h.gained, {this, item}), 0, kStatusMaskActive, -1, -1);
}

void CBushou::RemoveItem(CItem* item) {
  if (!IsValidItem(item)) return;
  m_items.Remove(item);
  item->SetHolder(NoneBushou());
  if (!IsPlayer()) return;
  for (const ItemHistory& h : kItemHistory)
    if (item->GetId() == h.item) AddHistory(FormatWorldMessage(h.lost, {this, item}), 0, kStatusMaskActive, -1, -1);
}

// The old holder gives the item up before it is added here, because linking it into a second chain
// would break the first. Both officers are then refreshed.
void CBushou::ReceiveItem(CItem* item) {
  if (!IsValidItem(item)) return;
  CBushou* holder = item->GetHolder();
  if (IsValidBushou(holder)) {
    holder->RemoveItem(item);
    holder->RefreshAbilities();
  }
  AddItem(item);
  RefreshAbilities();
}

void CBushou::DropItem(CItem* item) {
  if (!IsValidItem(item)) return;
  RemoveItem(item);
  RefreshAbilities();
}

// Without a valid receiver the item ends up with no holder. Abilities stay as they were, so that
// PassAllItems can refresh once after the whole batch.
void CBushou::PassItem(CItem* item, CBushou* to) {
  if (!HoldsItem(item)) return;
  RemoveItem(item);
  if (IsValidBushou(to)) to->AddItem(item);
}

void CBushou::PassItemAndRefresh(CItem* item, CBushou* to) {
  if (!IsValidItem(item)) return;
  PassItem(item, to);
  RefreshAbilities();
  if (IsValidBushou(to)) to->RefreshAbilities();
}

void CBushou::PassAllItems(CBushou* to) {
  CItemList items(10);
  // The walk needs a copy: RemoveItem cuts each item's next link, so a walk along the live chain
  // would end after the first item.
  m_items.CopyTo(&items);
  for (CGameObject* e : items) PassItem(static_cast<CItem*>(e), to);
  RefreshAbilities();
  if (IsValidBushou(to)) to->RefreshAbilities();
}

// The two sets are merged before counting, so a skill he has both himself and through an item
// counts once: 0b0110 with 0b0011 gives 3.
int CBushou::CountSkills() const { return std::popcount(m_skills | m_itemSkills); }
int CBushou::CountOwnSkills() const { return std::popcount(m_skills); }

void CBushou::AddSoubi(unsigned bits) {
  SetEquipment(m_equipment | bits);
  RecomputeHeikaFlags();
}

void CBushou::RemoveSoubi(unsigned bits) {
  SetEquipment(m_equipment & ~bits);
  RecomputeHeikaFlags();
}

int CBushou::CountSoubi() const { return std::popcount(m_equipment & 0x3FFFu); }

// A troop kind is open only when every bit it needs is present; kind 0 needs none and is always
// open. Equipment 0x0006 opens kinds 0, 1 and 2, giving flags 0x07, while kind 3 needs all of
// 0x001C.
void CBushou::RecomputeHeikaFlags() {
  unsigned flags = 0;
  for (unsigned k = 0; k < 8; ++k)
    if ((m_equipment & kHeikaRequirement[k]) == kHeikaRequirement[k]) flags |= 1u << k;
  SetHeikaFlags(flags);
}

// Each player slot owns one bit of the byte, so slot 3 uses 0x08. Officers who are not players
// leave the marks unchanged.
void CBushou::SetSlotMark(std::uint8_t& marks, const CBushou* b, bool on) {
  if (!IsValidBushou(b) || !b->IsPlayer()) return;
  const unsigned bit = 1u << b->GetPlayerIndex();
  marks = static_cast<std::uint8_t>(on ? (marks | bit) : (marks & ~bit));
}

BOOL CBushou::TestSlotMark(std::uint8_t marks, const CBushou* b) {
  return IsValidBushou(b) && b->IsPlayer() && ((marks >> b->GetPlayerIndex()) & 1) != 0;
}
