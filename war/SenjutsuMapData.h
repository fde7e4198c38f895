#pragma once
// The set-up of one campaign battle as its script describes it: the cities
// and rulers of the six armies, morale, plans, food, commanders, advisors
// and the player's officer, up to 40 units with their starting cells, the
// arrival turns of the four later armies, each side's strategies and the
// traps. Running the script fills it; the campaign builds its war from it.
#include <cstdint>

#include "war/SenjutsuScript.h"

class CBushou;
class CShougun;
class CToshi;

constexpr int kSenjutsuUnits = 40;
constexpr int kSenjutsuStrategies = 30;
constexpr int kSenjutsuTraps = 30;

class CSenjutsuMapData : public CSenjutsuScript {
 public:
  CSenjutsuMapData();

  // Army kinds 0-5; the none city outside.
  CToshi* GetArmyToshi(int armyKind) const;
  // The rulers: 0 of army kinds 0 and 1, 1 of kind 2, 2 of kinds 3 and 4,
  // 3 of kind 5; the none officer outside.
  CBushou* GetKunshuBushou(int slot) const;
  // The ruler of an army kind's force (0-5); the none officer outside.
  CBushou* GetArmyKunshuBushou(int armyKind) const;
  // Army kinds 1, 2, 4, 5; -1 for the others.
  int GetArrivalTurn(int armyKind) const;
  int GetOffShiki() const { return m_offShiki; }
  int GetDefShiki() const { return m_defShiki; }
  int GetOffSakusen() const { return m_offSakusen; }
  int GetDefSakusen() const { return m_defSakusen; }
  int GetOffKome() const { return m_offKome; }
  int GetDefKome() const { return m_defKome; }
  CBushou* GetOffSoudaishou() const { return m_offSoudaishou; }
  CBushou* GetDefSoudaishou() const { return m_defSoudaishou; }
  CBushou* GetOffSangun() const { return m_offSangun; }
  CBushou* GetDefSangun() const { return m_defSangun; }
  CBushou* GetUserBushou() const { return m_userBushou; }

  // Unit entries 0-39; outside, the none officer, the none title or -1.
  bool IsButaiUsed(int i) const;
  CBushou* GetButaiBushou(int i) const;
  CShougun* GetButaiShougun(int i) const;
  int GetButaiArmyKind(int i) const;
  int GetButaiKunren(int i) const;
  int GetButaiHeishi(int i) const;
  int GetButaiHeika(int i) const;
  int GetButaiX(int i) const;
  int GetButaiY(int i) const;
  int GetButaiAddSoubi(int i) const;
  int GetButaiRemoveSoubi(int i) const;
  // The first used entry of the officer id; -1 for none.
  int FindButai(int officerId) const;

  // Slots 0-29; -1 outside or free.
  int GetOffSakuryaku(int i) const;
  int GetDefSakuryaku(int i) const;
  int GetWanaKind(int i) const;
  int GetWanaX(int i) const;
  int GetWanaY(int i) const;

  // The command handlers, opcodes 0-47 in this order.
  bool SetOffSeikiHenseiToshi(int n, const std::uint8_t* a);
  bool SetOffZouenHenseiToshi(int n, const std::uint8_t* a);
  bool SetOffKyoudouHenseiToshi(int n, const std::uint8_t* a);
  bool SetDefSeikiHenseiToshi(int n, const std::uint8_t* a);
  bool SetDefKyuuenHenseiToshi(int n, const std::uint8_t* a);
  bool SetDefOuenHenseiToshi(int n, const std::uint8_t* a);
  bool SetOffSeikiZouenHenseiKunshuBushou(int n, const std::uint8_t* a);
  bool SetOffKyoudouHenseiKunshuBushou(int n, const std::uint8_t* a);
  bool SetDefSeikiKyuuenHenseiKunshuBushou(int n, const std::uint8_t* a);
  bool SetDefOuenHenseiKunshuBushou(int n, const std::uint8_t* a);
  bool SetOffShiki(int n, const std::uint8_t* a);
  bool SetDefShiki(int n, const std::uint8_t* a);
  bool SetOffSakusen(int n, const std::uint8_t* a);
  bool SetDefSakusen(int n, const std::uint8_t* a);
  bool SetOffSoudaishou(int n, const std::uint8_t* a);
  bool SetDefSoudaishou(int n, const std::uint8_t* a);
  bool SetOffSangun(int n, const std::uint8_t* a);
  bool SetDefSangun(int n, const std::uint8_t* a);
  bool SetUserBushou(int n, const std::uint8_t* a);
  bool SetButai(int n, const std::uint8_t* a);
  bool SetButaiHeishi(int n, const std::uint8_t* a);
  bool SetButaiKunren(int n, const std::uint8_t* a);
  bool SetButaiPos(int n, const std::uint8_t* a);
  bool SetButaiHeika(int n, const std::uint8_t* a);
  bool SetOffZouenTouchakuTurn(int n, const std::uint8_t* a);
  bool SetOffKyoudouTouchakuTurn(int n, const std::uint8_t* a);
  bool SetDefKyuuenTouchakuTurn(int n, const std::uint8_t* a);
  bool SetDefOuenTouchakuTurn(int n, const std::uint8_t* a);
  bool SetOffSakuryaku(int n, const std::uint8_t* a);
  bool SetDefSakuryaku(int n, const std::uint8_t* a);
  bool SetWana(int n, const std::uint8_t* a);
  bool SetOffKome(int n, const std::uint8_t* a);
  bool SetDefKome(int n, const std::uint8_t* a);
  bool SetButaiYumi(int n, const std::uint8_t* a);
  bool SetButaiToukou(int n, const std::uint8_t* a);
  bool SetButaiKiba(int n, const std::uint8_t* a);
  bool SetButaiBagai(int n, const std::uint8_t* a);
  bool SetButaiTekkou(int n, const std::uint8_t* a);
  bool SetButaiDo(int n, const std::uint8_t* a);
  bool SetButaiRendo(int n, const std::uint8_t* a);
  bool SetButaiSeiran(int n, const std::uint8_t* a);
  bool SetButaiHekirekisha(int n, const std::uint8_t* a);
  bool SetButaiKahou(int n, const std::uint8_t* a);
  bool SetButaiZou(int n, const std::uint8_t* a);
  bool SetButaiMokujuu(int n, const std::uint8_t* a);
  bool SetButaiMoushou(int n, const std::uint8_t* a);
  bool SetButaiRousen(int n, const std::uint8_t* a);
  bool SetButaiShougun(int n, const std::uint8_t* a);

 protected:
  bool RunHandler(int opcode, int count, const std::uint8_t* args) override;

 private:
  struct Butai {
    CBushou* bushou;
    CShougun* shougun;
    int armyKind = 0;
    int kunren = 50;
    int heishi = 1;
    int heika = 0;
    int x = 0;
    int y = 0;
    std::uint16_t addSoubi = 0;
    std::uint16_t removeSoubi = 0;
  };
  struct Wana {
    int kind = -1;
    int x = 0;
    int y = 0;
  };
  bool SetCity(int armyKind, int n, const std::uint8_t* a);
  bool SetRuler(int slot, int n, const std::uint8_t* a);
  bool SetOfficer(CBushou*& field, int n, const std::uint8_t* a);
  bool SetValue(int& field, int n, const std::uint8_t* a);
  bool SetArrival(int slot, int n, const std::uint8_t* a);
  bool AddStrategy(int* slots, int n, const std::uint8_t* a);
  bool SetEquipment(std::uint16_t bit, int n, const std::uint8_t* a);
  // The unit entry that the first argument's officer id names; null for none.
  Butai* UnitOf(const std::uint8_t* a);

  CToshi* m_armyToshi[6];
  CBushou* m_kunshu[4];
  int m_arrivalTurn[4] = {1, 1, 1, 1};
  int m_offShiki = 0;
  int m_defShiki = 0;
  int m_offSakusen = 0;
  int m_defSakusen = 0;
  int m_offKome = 0;
  int m_defKome = 0;
  CBushou* m_offSoudaishou;
  CBushou* m_defSoudaishou;
  CBushou* m_offSangun;
  CBushou* m_defSangun;
  CBushou* m_userBushou;
  Butai m_butai[kSenjutsuUnits];
  int m_offSakuryaku[kSenjutsuStrategies];
  int m_defSakuryaku[kSenjutsuStrategies];
  Wana m_wana[kSenjutsuTraps];
};
