/*
 * Moves gold between an officer's purse and his city's treasury, and trades treasures with the
 * merchant in his city. Each action pairs a Check, which tests amounts, holdings and place, with
 * an Execute that changes the gold and items without repeating those tests, so Check must pass
 * first. The price helpers serve both halves of a trade, and side effects on fame, merit,
 * reputation or title are applied in Execute.
 */
#include "commands/actions/PropertyActions.h"

#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Shougou.h"
#include "world/Toshi.h"

namespace {

// An invalid officer yields the None city, which callers then reject with IsValidToshi.
CToshi* CityOf(const CBushou* b) { return IsValidBushou(b) ? b->GetToshi() : NoneToshi(); }

bool HasMerchantHere(const CBushou* b) {
  CToshi* city = CityOf(b);
  return IsValidToshi(city) && city->HasMerchant();
}

}  // namespace

// ---- donation and withdrawal ----

bool CEnzouAction::Check(int arg) {
  if (!CCommand::Check(arg)) return false;
  CBushou* b = GetBushou();
  CToshi* city = CityOf(b);
  // The treasury needs to be below its cap, but not to have room for the whole amount.
  return IsValidToshi(city) && m_amount >= kDonateMin && m_amount <= kTransferMax && b->GetGold() >= m_amount &&
         city->GetGold() < kGoldCap;
}

void CEnzouAction::GetReasonText(int id, CString& text) {
  if (id == 4025 || id == 4029)
    text = FormatWorldMessage(id);
  else
    CCommand::GetReasonText(id, text);
}

int CEnzouAction::Execute() {
  CBushou* b = GetBushou();
  CToshi* city = CityOf(b);
  // Read before the bonus is added, so the report can compare old and new values.
  const int oldFame = b->GetFame(), oldMerit = b->GetMerit();
  // What the treasury cannot hold is lost; the purse pays in full.
  city->AddGold(m_amount);
  b->SubGold(m_amount);
  if (b->IsStatusIn(0x0E)) {
    // Integer division: a gift of 1259 earns 125 points of fame, merit and Gunshi value.
    const int bonus = m_amount / 10;
    if (bonus > 0) {
      b->AddFame(bonus);
      b->AddMerit(bonus);
      b->AddGunshiValue(bonus);
      if (IsPlayerBushou(b)) ReportBushouPairChange(b, oldMerit, oldFame, 87);
    }
  }
  return 0;
}

bool CRyoushutsuAction::Check(int arg) {
  if (!CCommand::Check(arg)) return false;
  CBushou* b = GetBushou();
  CToshi* city = CityOf(b);
  // As with donation, the receiving side just has to be below the cap, while the paying side must
  // cover the full amount.
  return IsValidToshi(city) && b->GetGold() < kGoldCap && m_amount >= kWithdrawMin && m_amount <= kTransferMax &&
         city->GetGold() >= m_amount;
}

void CRyoushutsuAction::GetReasonText(int id, CString& text) {
  if (id == 4033 || id == 4024)
    text = FormatWorldMessage(id);
  else
    CCommand::GetReasonText(id, text);
}

int CRyoushutsuAction::Execute() {
  CBushou* b = GetBushou();
  CToshi* city = CityOf(b);
  // The people resent a large share of their treasury going to his purse.
  const int r = RandomInt(11);
  // Tested before the gold leaves, so half means half of the full treasury. With r = 3 the limit
  // is 8000: taking 9000 of 15000 costs reputation, but taking 9000 of 20000 does not, as half is
  // 10000.
  if (m_amount > 5000 + 1000 * r && m_amount > city->GetGold() / 2) b->SubToshiReputation(city, 10 + RandomInt(7));
  city->SubGold(m_amount);
  b->AddGold(m_amount);
  return 0;
}

// ---- treasure trade ----

int GetItemBuyPrice(const CItem* item, const CBushou* buyer) { return IsValidItem(item) ? item->GetPriceFor(buyer) : 0; }

// Half the base price, whoever sells: 300 brings 150. The buyer's price adjustment plays no part.
int GetItemSellPrice(const CItem* item) { return IsValidItem(item) ? PercentOfInt(item->GetPrice(), 50) : 0; }

bool IsItemAffordable(const CItem* item, const CBushou* buyer) {
  // A treasure that already has a valid holder cannot be bought, even if it is tradable.
  return IsValidItem(item) && IsValidBushou(buyer) && item->IsTradable() && !IsValidBushou(item->GetHolder()) &&
         GetItemBuyPrice(item, buyer) <= buyer->GetGold();
}

CBuyItemAction::CBuyItemAction(CTask* parent, CBushou* officer, CItem* item)
    : CPersonalAction(parent, CMD_BUY_ITEM, officer), m_item(item ? item : NoneItem()) {}

bool CBuyItemAction::Check(int arg) {
  if (!CCommand::Check(arg)) return false;
  // The purse is measured against the price before he owns the treasure; Execute prices it again
  // afterwards.
  return IsValidItem(m_item) && HasMerchantHere(GetBushou()) && IsItemAffordable(m_item, GetBushou());
}

int CBuyItemAction::Execute() {
  CBushou* b = GetBushou();
  m_item->ClearOnSale();
  b->ReceiveItem(m_item);
  // Priced once it is his: a treasure that brings 商才 is bought at the
  // merchant's lower price.
  b->SubGold(GetItemBuyPrice(m_item, b));
  if (IsPlayerBushou(b)) DoShowMessage(FormatWorldMessage(13099, {m_item}));
  return 0;
}

CSellItemAction::CSellItemAction(CTask* parent, CBushou* officer, CItem* item)
    : CPersonalAction(parent, CMD_SELL_ITEM, officer), m_item(item ? item : NoneItem()) {}

bool CSellItemAction::Check(int arg) {
  if (!CCommand::Check(arg)) return false;
  CBushou* b = GetBushou();
  // He must still hold the item, and a purse at the cap blocks the sale.
  return HasMerchantHere(b) && b->GetGold() < kGoldCap && IsValidItem(m_item) && b->HoldsItem(m_item);
}

int CSellItemAction::Execute() {
  CBushou* b = GetBushou();
  b->AddGold(GetItemSellPrice(m_item));
  b->DropItem(m_item);
  // Giving up this treasure also affects the seller's title, applied once the item has left him.
  if (m_item->IsGyokuji()) ApplyBushouShougou(b, 4, 0);
  if (IsPlayerBushou(b)) DoShowMessage(FormatWorldMessage(13100, {m_item}));
  return 0;
}
