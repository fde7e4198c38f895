/*
 * Holds the set-up of one campaign battle and the handlers by which a script fills it. The base
 * class turns a script into numbered commands and passes each to RunHandler, which picks the
 * handler from the table by its number. A handler checks its argument count and most values, then
 * stores through a shared step and answers false when it changed nothing. Lines run in script
 * order, so a unit must be placed before lines about it can find it. The readers check their index
 * and give a none object or -1 outside the range.
 */
#include "war/SenjutsuMapData.h"

#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

// The method's name becomes the script's command word as well, so renaming a handler changes the
// language the script texts are written in.
#define SENJUTSU_ROW(name) \
  { #name, &CSenjutsuMapData::name }
// A row's position is its opcode, and compiled scripts store that number: SetOffSeikiHenseiToshi
// is 0, SetButai 19, SetButaiShougun 47. Moving or inserting a row would make existing compiled
// files call other handlers. The null row at the end is not a command.
const SenjutsuCommandRow SenjutsuCommandTable[kSenjutsuCommandCount + 1] = {
    SENJUTSU_ROW(SetOffSeikiHenseiToshi),
    SENJUTSU_ROW(SetOffZouenHenseiToshi),
    SENJUTSU_ROW(SetOffKyoudouHenseiToshi),
    SENJUTSU_ROW(SetDefSeikiHenseiToshi),
    SENJUTSU_ROW(SetDefKyuuenHenseiToshi),
    SENJUTSU_ROW(SetDefOuenHenseiToshi),
    SENJUTSU_ROW(SetOffSeikiZouenHenseiKunshuBushou),
    SENJUTSU_ROW(SetOffKyoudouHenseiKunshuBushou),
    SENJUTSU_ROW(SetDefSeikiKyuuenHenseiKunshuBushou),
    SENJUTSU_ROW(SetDefOuenHenseiKunshuBushou),
    SENJUTSU_ROW(SetOffShiki),
    SENJUTSU_ROW(SetDefShiki),
    SENJUTSU_ROW(SetOffSakusen),
    SENJUTSU_ROW(SetDefSakusen),
    SENJUTSU_ROW(SetOffSoudaishou),
    SENJUTSU_ROW(SetDefSoudaishou),
    SENJUTSU_ROW(SetOffSangun),
    SENJUTSU_ROW(SetDefSangun),
    SENJUTSU_ROW(SetUserBushou),
    SENJUTSU_ROW(SetButai),
    SENJUTSU_ROW(SetButaiHeishi),
    SENJUTSU_ROW(SetButaiKunren),
    SENJUTSU_ROW(SetButaiPos),
    SENJUTSU_ROW(SetButaiHeika),
    SENJUTSU_ROW(SetOffZouenTouchakuTurn),
    SENJUTSU_ROW(SetOffKyoudouTouchakuTurn),
    SENJUTSU_ROW(SetDefKyuuenTouchakuTurn),
    SENJUTSU_ROW(SetDefOuenTouchakuTurn),
    SENJUTSU_ROW(SetOffSakuryaku),
    SENJUTSU_ROW(SetDefSakuryaku),
    SENJUTSU_ROW(SetWana),
    SENJUTSU_ROW(SetOffKome),
    SENJUTSU_ROW(SetDefKome),
    SENJUTSU_ROW(SetButaiYumi),
    SENJUTSU_ROW(SetButaiToukou),
    SENJUTSU_ROW(SetButaiKiba),
    SENJUTSU_ROW(SetButaiBagai),
    SENJUTSU_ROW(SetButaiTekkou),
    SENJUTSU_ROW(SetButaiDo),
    SENJUTSU_ROW(SetButaiRendo),
    SENJUTSU_ROW(SetButaiSeiran),
    SENJUTSU_ROW(SetButaiHekirekisha),
    SENJUTSU_ROW(SetButaiKahou),
    SENJUTSU_ROW(SetButaiZou),
    SENJUTSU_ROW(SetButaiMokujuu),
    SENJUTSU_ROW(SetButaiMoushou),
    SENJUTSU_ROW(SetButaiRousen),
    SENJUTSU_ROW(SetButaiShougun),
    {nullptr, nullptr},
};
#undef SENJUTSU_ROW

namespace {
// Arguments are 16 bits, high byte first, read as unsigned.
int Arg(const std::uint8_t* a, int i) { return a[2 * i] << 8 | a[2 * i + 1]; }
// Both ends are included.
bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool IsOfficerId(int v) { return InRange(v, 0, kBushouCount - 1); }
// A map coordinate, column or row, runs from 0 to 19.
bool IsCell(int v) { return InRange(v, 0, 19); }
}  // namespace

// The pointers have no initial value in the class, so each is given a none object here; the
// readers can then hand them out before any script has run.
CSenjutsuMapData::CSenjutsuMapData() {
  for (CToshi*& t : m_armyToshi) t = NoneToshi();
  for (CBushou*& b : m_kunshu) b = NoneBushou();
  m_offSoudaishou = m_defSoudaishou = m_offSangun = m_defSangun = m_userBushou = NoneBushou();
  for (Butai& u : m_butai) {
    u.bushou = NoneBushou();
    u.shougun = NoneShougun();
  }
  // A strategy slot is free while negative. Traps need no step here, as their kind starts at -1.
  for (int& s : m_offSakuryaku) s = -1;
  for (int& s : m_defSakuryaku) s = -1;
}

// The upper bound keeps the null row from being called: its handler pointer is null. An opcode
// outside the table answers false.
bool CSenjutsuMapData::RunHandler(int opcode, int count, const std::uint8_t* args) {
  if (opcode < 0 || opcode >= kSenjutsuCommandCount || !args) return false;
  return (this->*SenjutsuCommandTable[opcode].handler)(count, args);
}

// --- Reading.

CToshi* CSenjutsuMapData::GetArmyToshi(int k) const { return InRange(k, 0, 5) ? m_armyToshi[k] : NoneToshi(); }
CBushou* CSenjutsuMapData::GetKunshuBushou(int s) const { return InRange(s, 0, 3) ? m_kunshu[s] : NoneBushou(); }
CBushou* CSenjutsuMapData::GetArmyKunshuBushou(int k) const {
  // Six army kinds share four rulers: kinds 0 and 1 use slot 0, kinds 3 and 4 slot 2. Kind 5 thus
  // reads m_kunshu[3].
  static constexpr int kSlot[6] = {0, 0, 1, 2, 2, 3};
  return InRange(k, 0, 5) ? m_kunshu[kSlot[k]] : NoneBushou();
}
// Only four armies have an arrival turn, packed without gaps, so the kind cannot index the array:
// kind 4 reads entry 2. Kinds 0 and 3 answer -1 like a kind out of range. The slots must match
// those the arrival handlers write.
int CSenjutsuMapData::GetArrivalTurn(int k) const {
  switch (k) {
    case 1:
      return m_arrivalTurn[0];
    case 2:
      return m_arrivalTurn[1];
    case 4:
      return m_arrivalTurn[2];
    case 5:
      return m_arrivalTurn[3];
    default:
      return -1;
  }
}

// An entry has no flag of its own; a valid officer in it is what marks it as used.
bool CSenjutsuMapData::IsButaiUsed(int i) const {
  return InRange(i, 0, kSenjutsuUnits - 1) && IsValidBushou(m_butai[i].bushou);
}
CBushou* CSenjutsuMapData::GetButaiBushou(int i) const {
  return InRange(i, 0, kSenjutsuUnits - 1) ? m_butai[i].bushou : NoneBushou();
}
CShougun* CSenjutsuMapData::GetButaiShougun(int i) const {
  return InRange(i, 0, kSenjutsuUnits - 1) ? m_butai[i].shougun : NoneShougun();
}
#define SENJUTSU_UNIT_FIELD(Name, field) \
  int CSenjutsuMapData::Name(int i) const { return InRange(i, 0, kSenjutsuUnits - 1) ? m_butai[i].field : -1; }
// These test the index but not whether the entry is used: a free entry answers its starting
// values, such as 50 for kunren and 1 for heishi. The equipment masks are 16 bits unsigned, so -1
// cannot be mistaken for a mask.
SENJUTSU_UNIT_FIELD(GetButaiArmyKind, armyKind)
SENJUTSU_UNIT_FIELD(GetButaiKunren, kunren)
SENJUTSU_UNIT_FIELD(GetButaiHeishi, heishi)
SENJUTSU_UNIT_FIELD(GetButaiHeika, heika)
SENJUTSU_UNIT_FIELD(GetButaiX, x)
SENJUTSU_UNIT_FIELD(GetButaiY, y)
SENJUTSU_UNIT_FIELD(GetButaiAddSoubi, addSoubi)
SENJUTSU_UNIT_FIELD(GetButaiRemoveSoubi, removeSoubi)
#undef SENJUTSU_UNIT_FIELD

int CSenjutsuMapData::FindButai(int officerId) const {
  // The lowest entry wins. If an officer was placed twice, lines naming him reach the first entry
  // only.
  for (int i = 0; i < kSenjutsuUnits; ++i)
    if (IsButaiUsed(i) && m_butai[i].bushou->GetId() == officerId) return i;
  return -1;
}

int CSenjutsuMapData::GetOffSakuryaku(int i) const {
  return InRange(i, 0, kSenjutsuStrategies - 1) ? m_offSakuryaku[i] : -1;
}
int CSenjutsuMapData::GetDefSakuryaku(int i) const {
  return InRange(i, 0, kSenjutsuStrategies - 1) ? m_defSakuryaku[i] : -1;
}
// The kind tells whether a slot holds a trap: a free slot has kind -1, while its x and y read 0.
int CSenjutsuMapData::GetWanaKind(int i) const { return InRange(i, 0, kSenjutsuTraps - 1) ? m_wana[i].kind : -1; }
int CSenjutsuMapData::GetWanaX(int i) const { return InRange(i, 0, kSenjutsuTraps - 1) ? m_wana[i].x : -1; }
int CSenjutsuMapData::GetWanaY(int i) const { return InRange(i, 0, kSenjutsuTraps - 1) ? m_wana[i].y : -1; }

// --- Shared handler steps. Each does nothing on a wrong count or a value
// out of its range.

bool CSenjutsuMapData::SetCity(int k, int n, const std::uint8_t* a) {
  // The count is tested first, because Arg reads the bytes without knowing how many there are. The
  // army kind k is not checked; the handlers pass fixed values from 0 to 5.
  if (n != 1 || !InRange(Arg(a, 0), 0, kToshiCount - 1)) return false;
  m_armyToshi[k] = DocToshi(Arg(a, 0));
  return true;
}

// A number that names no officer stands for nobody: a later line can take
// back a commander, ruler or player officer an earlier line set.
bool CSenjutsuMapData::SetOfficer(CBushou*& field, int n, const std::uint8_t* a) {
  if (n != 1) return false;
  // Only a wrong count is refused here. An id of kBushouCount or more is accepted and puts the
  // none officer in the field.
  field = IsOfficerId(Arg(a, 0)) ? DocBushou(Arg(a, 0)) : NoneBushou();
  return true;
}

bool CSenjutsuMapData::SetRuler(int slot, int n, const std::uint8_t* a) { return SetOfficer(m_kunshu[slot], n, a); }

// The value is stored as it comes, anywhere from 0 to 65535: bytes 0x01 0x2C give 300. A limit, if
// one is needed, has to be applied by the reader of the field.
bool CSenjutsuMapData::SetValue(int& field, int n, const std::uint8_t* a) {
  if (n != 1) return false;
  field = Arg(a, 0);
  return true;
}

bool CSenjutsuMapData::SetArrival(int slot, int n, const std::uint8_t* a) {
  return SetValue(m_arrivalTurn[slot], n, a);
}

// Puts a strategy number from 5 to 31 in the first free slot, so the slots keep script order. The
// same number given twice takes two slots, and once all 30 are taken a further line answers false.
bool CSenjutsuMapData::AddStrategy(int* slots, int n, const std::uint8_t* a) {
  if (n != 1 || !InRange(Arg(a, 0), 5, 31)) return false;
  for (int i = 0; i < kSenjutsuStrategies; ++i)
    if (slots[i] < 0) {
      slots[i] = Arg(a, 0);
      return true;
    }
  return false;
}

// Finds the entry a SetButai line made earlier; an officer not yet placed gives null, and the
// calling handler then changes nothing. Reads the first argument, so callers check the count
// before calling.
CSenjutsuMapData::Butai* CSenjutsuMapData::UnitOf(const std::uint8_t* a) {
  const int at = IsOfficerId(Arg(a, 0)) ? FindButai(Arg(a, 0)) : -1;
  return at < 0 ? nullptr : &m_butai[at];
}

// A second argument other than 0 marks the equipment to be added, 0 to be removed. With
// SetButaiKiba, bit 0x4 goes into addSoubi for 1 and into removeSoubi for 0. Neither case clears
// the other mask, so two opposite lines leave the bit in both.
bool CSenjutsuMapData::SetEquipment(std::uint16_t bit, int n, const std::uint8_t* a) {
  if (n != 2) return false;
  Butai* u = UnitOf(a);
  if (!u) return false;
  if (Arg(a, 1) != 0)
    u->addSoubi = static_cast<std::uint16_t>(u->addSoubi | bit);
  else
    u->removeSoubi = static_cast<std::uint16_t>(u->removeSoubi | bit);
  return true;
}

// --- The handlers.

bool CSenjutsuMapData::SetOffSeikiHenseiToshi(int n, const std::uint8_t* a) { return SetCity(0, n, a); }
// The number passed on is the army kind, the same index GetArmyToshi reads.
bool CSenjutsuMapData::SetOffZouenHenseiToshi(int n, const std::uint8_t* a) { return SetCity(1, n, a); }
bool CSenjutsuMapData::SetOffKyoudouHenseiToshi(int n, const std::uint8_t* a) { return SetCity(2, n, a); }
bool CSenjutsuMapData::SetDefSeikiHenseiToshi(int n, const std::uint8_t* a) { return SetCity(3, n, a); }
bool CSenjutsuMapData::SetDefKyuuenHenseiToshi(int n, const std::uint8_t* a) { return SetCity(4, n, a); }
bool CSenjutsuMapData::SetDefOuenHenseiToshi(int n, const std::uint8_t* a) { return SetCity(5, n, a); }
// The number passed on is a ruler slot, not an army kind: this one line sets the ruler of kinds 0
// and 1.
bool CSenjutsuMapData::SetOffSeikiZouenHenseiKunshuBushou(int n, const std::uint8_t* a) { return SetRuler(0, n, a); }
bool CSenjutsuMapData::SetOffKyoudouHenseiKunshuBushou(int n, const std::uint8_t* a) { return SetRuler(1, n, a); }
bool CSenjutsuMapData::SetDefSeikiKyuuenHenseiKunshuBushou(int n, const std::uint8_t* a) { return SetRuler(2, n, a); }
bool CSenjutsuMapData::SetDefOuenHenseiKunshuBushou(int n, const std::uint8_t* a) { return SetRuler(3, n, a); }
bool CSenjutsuMapData::SetOffShiki(int n, const std::uint8_t* a) { return SetValue(m_offShiki, n, a); }
bool CSenjutsuMapData::SetDefShiki(int n, const std::uint8_t* a) { return SetValue(m_defShiki, n, a); }
bool CSenjutsuMapData::SetOffSakusen(int n, const std::uint8_t* a) { return SetValue(m_offSakusen, n, a); }
bool CSenjutsuMapData::SetDefSakusen(int n, const std::uint8_t* a) { return SetValue(m_defSakusen, n, a); }
bool CSenjutsuMapData::SetOffSoudaishou(int n, const std::uint8_t* a) { return SetOfficer(m_offSoudaishou, n, a); }
bool CSenjutsuMapData::SetDefSoudaishou(int n, const std::uint8_t* a) { return SetOfficer(m_defSoudaishou, n, a); }
bool CSenjutsuMapData::SetOffSangun(int n, const std::uint8_t* a) { return SetOfficer(m_offSangun, n, a); }
bool CSenjutsuMapData::SetDefSangun(int n, const std::uint8_t* a) { return SetOfficer(m_defSangun, n, a); }
bool CSenjutsuMapData::SetUserBushou(int n, const std::uint8_t* a) { return SetOfficer(m_userBushou, n, a); }

// Places an officer's unit in the first free entry with an army kind from 0 to 5. Strength,
// training, position and the rest keep their starting values until later lines change them.
bool CSenjutsuMapData::SetButai(int n, const std::uint8_t* a) {
  if (n != 2 || !IsOfficerId(Arg(a, 0)) || !InRange(Arg(a, 1), 0, 5)) return false;
  // An officer record that holds nobody would leave the entry unused.
  CBushou* officer = DocBushou(Arg(a, 0));
  if (!IsValidBushou(officer)) return false;
  // No handler frees an entry, so units fill the array from 0 upward in script order. After 40
  // units a further line answers false.
  for (int i = 0; i < kSenjutsuUnits; ++i)
    if (!IsButaiUsed(i)) {
      m_butai[i].bushou = officer;
      m_butai[i].armyKind = Arg(a, 1);
      return true;
    }
  return false;
}

// The count is tested before UnitOf reads the arguments. The number itself has no limit but its 16
// bits.
bool CSenjutsuMapData::SetButaiHeishi(int n, const std::uint8_t* a) {
  Butai* u = n == 2 ? UnitOf(a) : nullptr;
  if (!u) return false;
  u->heishi = Arg(a, 1);
  return true;
}

bool CSenjutsuMapData::SetButaiKunren(int n, const std::uint8_t* a) {
  Butai* u = n == 2 ? UnitOf(a) : nullptr;
  if (!u) return false;
  u->kunren = Arg(a, 1);
  return true;
}

bool CSenjutsuMapData::SetButaiPos(int n, const std::uint8_t* a) {
  // Both coordinates are checked before either is written, so a bad one leaves the old position
  // whole. The && order also matters: the second and third arguments are read only once the count
  // is known to be 3.
  Butai* u = n == 3 && IsCell(Arg(a, 1)) && IsCell(Arg(a, 2)) ? UnitOf(a) : nullptr;
  if (!u) return false;
  u->x = Arg(a, 1);
  u->y = Arg(a, 2);
  return true;
}

bool CSenjutsuMapData::SetButaiHeika(int n, const std::uint8_t* a) {
  // Values 0 to 7 are taken; 8 or more leaves the unit as it was.
  Butai* u = n == 2 && InRange(Arg(a, 1), 0, 7) ? UnitOf(a) : nullptr;
  if (!u) return false;
  u->heika = Arg(a, 1);
  return true;
}

// Slots 0 to 3 here are army kinds 1, 2, 4 and 5, as GetArrivalTurn maps them back. Without such a
// line the turn stays 1.
bool CSenjutsuMapData::SetOffZouenTouchakuTurn(int n, const std::uint8_t* a) { return SetArrival(0, n, a); }
bool CSenjutsuMapData::SetOffKyoudouTouchakuTurn(int n, const std::uint8_t* a) { return SetArrival(1, n, a); }
bool CSenjutsuMapData::SetDefKyuuenTouchakuTurn(int n, const std::uint8_t* a) { return SetArrival(2, n, a); }
bool CSenjutsuMapData::SetDefOuenTouchakuTurn(int n, const std::uint8_t* a) { return SetArrival(3, n, a); }
bool CSenjutsuMapData::SetOffSakuryaku(int n, const std::uint8_t* a) { return AddStrategy(m_offSakuryaku, n, a); }
bool CSenjutsuMapData::SetDefSakuryaku(int n, const std::uint8_t* a) { return AddStrategy(m_defSakuryaku, n, a); }

// Fills the first trap slot whose kind is still negative. Kind and both coordinates are checked
// first, so a slot is taken only by a complete trap. Positions are not compared, so two traps may
// share a cell; after 30 traps a line answers false.
bool CSenjutsuMapData::SetWana(int n, const std::uint8_t* a) {
  if (n != 3 || !InRange(Arg(a, 0), 0, 4) || !IsCell(Arg(a, 1)) || !IsCell(Arg(a, 2))) return false;
  for (Wana& w : m_wana)
    if (w.kind < 0) {
      w = {Arg(a, 0), Arg(a, 1), Arg(a, 2)};
      return true;
    }
  return false;
}

bool CSenjutsuMapData::SetOffKome(int n, const std::uint8_t* a) { return SetValue(m_offKome, n, a); }
bool CSenjutsuMapData::SetDefKome(int n, const std::uint8_t* a) { return SetValue(m_defKome, n, a); }
// Each equipment handler owns one bit, from 0x1 up to 0x2000. These 14 bits fit the 16-bit masks;
// two handlers sharing a bit could not be told apart afterwards.
bool CSenjutsuMapData::SetButaiYumi(int n, const std::uint8_t* a) { return SetEquipment(0x1, n, a); }
bool CSenjutsuMapData::SetButaiToukou(int n, const std::uint8_t* a) { return SetEquipment(0x2, n, a); }
bool CSenjutsuMapData::SetButaiKiba(int n, const std::uint8_t* a) { return SetEquipment(0x4, n, a); }
bool CSenjutsuMapData::SetButaiBagai(int n, const std::uint8_t* a) { return SetEquipment(0x8, n, a); }
bool CSenjutsuMapData::SetButaiTekkou(int n, const std::uint8_t* a) { return SetEquipment(0x10, n, a); }
bool CSenjutsuMapData::SetButaiDo(int n, const std::uint8_t* a) { return SetEquipment(0x20, n, a); }
bool CSenjutsuMapData::SetButaiRendo(int n, const std::uint8_t* a) { return SetEquipment(0x40, n, a); }
bool CSenjutsuMapData::SetButaiSeiran(int n, const std::uint8_t* a) { return SetEquipment(0x80, n, a); }
bool CSenjutsuMapData::SetButaiHekirekisha(int n, const std::uint8_t* a) { return SetEquipment(0x100, n, a); }
bool CSenjutsuMapData::SetButaiKahou(int n, const std::uint8_t* a) { return SetEquipment(0x200, n, a); }
bool CSenjutsuMapData::SetButaiZou(int n, const std::uint8_t* a) { return SetEquipment(0x400, n, a); }
bool CSenjutsuMapData::SetButaiMokujuu(int n, const std::uint8_t* a) { return SetEquipment(0x800, n, a); }
bool CSenjutsuMapData::SetButaiMoushou(int n, const std::uint8_t* a) { return SetEquipment(0x1000, n, a); }
bool CSenjutsuMapData::SetButaiRousen(int n, const std::uint8_t* a) { return SetEquipment(0x2000, n, a); }

// A title number out of range is refused and the old title stays, unlike an officer number, which
// would clear its field.
bool CSenjutsuMapData::SetButaiShougun(int n, const std::uint8_t* a) {
  Butai* u = n == 2 && InRange(Arg(a, 1), 0, kShougunCount - 1) ? UnitOf(a) : nullptr;
  if (!u) return false;
  u->shougun = DocShougun(Arg(a, 1));
  return true;
}
