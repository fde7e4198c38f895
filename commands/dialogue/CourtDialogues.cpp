#include "commands/dialogue/CourtDialogues.h"

#include "turn/CommandTreeProcess.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/Rank.h"
#include "world/Toshi.h"

namespace {

constexpr int kEmperorFace = 4240;

CBushou* RulerOf(const CBushou* b) {
  CBushou* r = IsValidBushou(b) ? b->GetRuler() : nullptr;
  return IsValidBushou(r) ? r : NoneBushou();
}

}  // namespace

// ---- the audience ----

CString CChouteiDialogue::EmperorName() {
  CGameData* d = CCommandTreeProcess::Data();
  // Missing game data takes the same path as an invalid emperor record and ends in the fallback
  // name.
  CKoutei* k = d ? d->GetKoutei(0) : NoneKoutei();
  return IsValidKoutei(k) ? CString(k->GetName()) : CString("皇帝");
}

// Codes 71 and 73 are the emperor's and need no valid officer; 70, 72 and 74 are the officer's and
// are dropped without one. The code minus 70 picks the message, so 73 gives 35050.
int CChouteiDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  static constexpr int kIds[5] = {15054, 15057, 15065, 35050, 35071};
  if (code < 70 || code > 74) return CCommandDialogue::GetLine(code, name, face, text, style);
  const bool emperor = code == 71 || code == 73;
  if (emperor) {
    name = EmperorName();
    face = kEmperorFace;
  } else {
    if (!IsValidBushou(m_speaker)) return 0;
    SpeakerLine(name, face);
  }
  text = FormatWorldMessage(kIds[code - 70], {m_speaker});
  style = emperor ? SCENE_STYLE_LEFT : SCENE_STYLE_RIGHT;
  return 1;
}

// ---- the requests ----

CCourtRequestDialogue::CCourtRequestDialogue(CBushou* officer, CRank* rank) : CConsultDialogue(officer, rank) {}

// An initializer list has its length fixed where it is written, hence one call per count of
// numbers. At most three numbers are used and further ones are ignored. Entities stop at the first
// gap: without a second only the first is passed, and without either none.
CString CCourtRequestDialogue::Format(const Text& t) {
  LONG n[3] = {0, 0, 0};
  const int count = static_cast<int>(t.numbers.size() < 3 ? t.numbers.size() : 3);
  for (int i = 0; i < count; ++i) n[i] = t.numbers[static_cast<std::size_t>(i)];
  const auto with = [&](std::initializer_list<const CGameObject*> params) {
    switch (count) {
      case 0: return FormatWorldMessageEx(t.message, {}, {}, params);
      case 1: return FormatWorldMessageEx(t.message, {}, {n[0]}, params);
      case 2: return FormatWorldMessageEx(t.message, {}, {n[0], n[1]}, params);
      default: return FormatWorldMessageEx(t.message, {}, {n[0], n[1], n[2]}, params);
    }
  };
  if (t.second) return with({t.first, t.second});
  if (t.first) return with({t.first});
  return with({});
}

int CCourtRequestDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  if (code != 72) return CConsultDialogue::GetLine(code, name, face, text, style);
  MessengerLine(name, face);
  text = Format(m_demand);
  style = SCENE_STYLE_RIGHT;
  return 1;
}

int CCourtRequestDialogue::AskHumanAdviser() {
  // Works on a copy, so asking twice does not append the strategist's value twice. For food,
  // troops and gold it is the third number after amount and stock, which fills the limit of
  // Format. GetGunshi needs no test here, since SelectBranch asks only after finding a valid
  // strategist.
  Text prompt = m_advice;
  prompt.numbers.push_back(GetGunshi()->GetGunshiValue());
  return AskThreeAnswers(Format(prompt));
}

int CCourtRequestDialogue::AskHumanDecider() { return AskDialogueYesNo(Format(m_question)); }

CCourtRankDialogue::CCourtRankDialogue(CBushou* officer, CRank* rank) : CCourtRequestDialogue(officer, rank) {
  CKunshu* k = IsValidBushou(m_speaker) ? m_speaker->GetKunshu() : nullptr;
  m_held = IsValidKunshu(k) ? k->GetRank() : nullptr;
  CBushou* r = RulerOf(m_speaker);
  m_demand = {15066, r, m_held, {}};
  m_advice = {15086, r, nullptr, {}};
  m_question = {35035, m_held, nullptr, {}};
}

int CCourtRankDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  // Replaces the base's message 35073 with 35072 for the same ruler and rank; other codes pass
  // down the chain.
  if (code != 76) return CCourtRequestDialogue::GetLine(code, name, face, text, style);
  MessengerLine(name, face);
  text = FormatWorldMessage(35072, {RulerOf(m_speaker), m_rank});
  style = SCENE_STYLE_RIGHT;
  return 1;
}

CCourtFoodDialogue::CCourtFoodDialogue(CBushou* officer, CRank* rank, int amount)
    : CCourtRequestDialogue(officer, rank) {
  // The base constructor has already set m_speaker, which GetRulerToshi needs. The messenger names
  // only the amount, while both prompts add the stock, which counts as 0 without a valid city: a
  // demand for 500 from a store of 1200 asks with {500, 1200}.
  CToshi* rt = GetRulerToshi();
  const LONG food = IsValidToshi(rt) ? rt->GetFood() : 0;
  m_demand = {15067, rt, nullptr, {amount}};
  m_advice = {15090, rt, nullptr, {amount, food}};
  m_question = {35036, rt, nullptr, {amount, food}};
}

CCourtTroopsDialogue::CCourtTroopsDialogue(CBushou* officer, CRank* rank, int amount)
    : CCourtRequestDialogue(officer, rank) {
  CToshi* rt = GetRulerToshi();
  // Compares the demand with the city's reserve troops, not with its whole strength.
  const LONG troops = IsValidToshi(rt) ? rt->GetReserveTroops() : 0;
  m_demand = {15068, rt, nullptr, {amount}};
  m_advice = {15091, rt, nullptr, {amount, troops}};
  m_question = {35037, rt, nullptr, {amount, troops}};
}

CCourtTreasureDialogue::CCourtTreasureDialogue(CBushou* officer, CRank* rank, CItem* treasure)
    : CCourtRequestDialogue(officer, rank) {
  const CGameObject* t = treasure;
  m_demand = {15069, t, nullptr, {}};
  m_advice = {15092, t, nullptr, {}};
  m_question = {35038, t, nullptr, {}};
}

CCourtBushouDialogue::CCourtBushouDialogue(CBushou* officer, CRank* rank, CBushou* named)
    : CCourtRequestDialogue(officer, rank) {
  // Only the demand tells where the named officer is; the two prompts name him alone.
  CToshi* where = IsValidBushou(named) ? named->GetToshi() : NoneToshi();
  m_demand = {15070, named, where, {}};
  m_advice = {15093, named, nullptr, {}};
  m_question = {35039, named, nullptr, {}};
}

CCourtAllianceDialogue::CCourtAllianceDialogue(CBushou* officer, CRank* rank, CKunshu* force, int months)
    : CCourtRequestDialogue(officer, rank) {
  // The force is named through its ruler, and by the none officer when it is not valid.
  CBushou* r = IsValidKunshu(force) ? force->GetRulerBushou() : NoneBushou();
  m_demand = {15071, r, nullptr, {months}};
  m_advice = {15094, r, nullptr, {months}};
  m_question = {35040, r, nullptr, {months}};
}

CCourtGoldDialogue::CCourtGoldDialogue(CBushou* officer, CRank* rank, int amount)
    : CCourtRequestDialogue(officer, rank) {
  // Follows the food request, with the gold of the ruler's city as the second number.
  CToshi* rt = GetRulerToshi();
  const LONG gold = IsValidToshi(rt) ? rt->GetGold() : 0;
  m_demand = {15072, rt, nullptr, {amount}};
  m_advice = {15095, rt, nullptr, {amount, gold}};
  m_question = {35041, rt, nullptr, {amount, gold}};
}
