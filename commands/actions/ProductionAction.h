#pragma once
// 生產: an officer of a city makes a piece of equipment for an officer of
// the city, who can use it from then on; the city pays its price. What can
// be made depends on the city's gold and technology, the specialties of its
// connected territory, the kind of city and, for some kinds, the maker's
// skill. The rules serve the player's command and the computer's plans.
#include "turn/CommandAction.h"

class CSoubi;
class CSoubiList;

// OR of 1 << specialty over the cities of the city's territory group.
unsigned GetTerritoryTokusanMask(const CToshi* city);
// Gold, technology, the kind of city, the maker's skills (when a valid
// maker is given) and the specialties.
bool CanProduceSoubi(const CSoubi* soubi, unsigned specialties, const CToshi* city, const CBushou* producer);
bool CanProduceSoubiInCity(const CSoubi* soubi, const CToshi* city, const CBushou* producer);
// Bits (1 << kind) of what the city can make, skills aside.
unsigned GetCityProducibleMask(const CToshi* city);
unsigned GetBushouProducibleMask(const CBushou* officer, const CToshi* city, unsigned specialties);
unsigned GetListProducibleMask(const CBushouList& officers, const CToshi* city);
// The kinds the officers can make in the city, in kind order; the count.
int SetProducibleSoubi(CSoubiList& list, const CToshi* city, const CBushouList& officers);

class CSeisanAction : public CGroupCommandAction {
 public:
  CSeisanAction(CTask* parent, CBushou* leader, CBushou* producer, CBushou* receiver, CSoubi* soubi);
  CSeisanAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* producer, CBushou* receiver,
                CSoubi* soubi);

  int IsParticipantEligible(CBushou* officer, int arg) override;
  int AskApproval() override;
  int AskParticipantConsent(CBushou* officer) override;
  void OnParticipantRefused(CBushou* officer) override;
  void ExecuteParticipant(CBushou* officer) override;

  // The officer's mission asks for the troop kind this equipment gives.
  bool IsMissionSoubi(const CBushou* officer) const;
  CBushou* GetReceiver() const { return m_receiver; }
  CSoubi* GetSoubi() const { return m_soubi; }

 private:
  const char* SoubiText() const;
  CBushou* m_receiver;
  CSoubi* m_soubi;
};
