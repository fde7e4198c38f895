/*
 * Supplies the spoken lines of command scenes and turns their two decision points into branches. A
 * scene asks for a line by code and gets name, face, text and style filled in, or 0 when nobody
 * can say it. SelectBranch stores the strategist's advice at one decision code and the ruler's
 * answer at the other, both in m_result, so the adviser point has to come before the decider
 * point, which reads the advice back. Missing officers are held as the none officer, so callers
 * test with IsValidBushou rather than for null.
 */
#include "commands/dialogue/CommandDialogue.h"

#include <string>
#include <vector>

#include "engine/Random.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Rank.h"
#include "world/Toshi.h"

namespace {

constexpr int kMessengerFace = 4249;
const char kMessengerName[] = "使者";

// Puts the none officer in place of an invalid one; CNegotiationDialogue::SelectBranch relies on
// this when it calls m_targetRuler without a test.
CBushou* Valid(CBushou* b) { return IsValidBushou(b) ? b : NoneBushou(); }

}  // namespace

int AskDialogueYesNo(const char* text) { return Services().presenter->AskYesNo(text) == 1 ? 1 : 0; }

// ---- CCommandDialogue ----

CCommandDialogue::CCommandDialogue(CBushou* speaker) : m_speaker(Valid(speaker)) {}

// For an invalid officer name and face keep what the caller had in them, so a caller can preset a
// fallback.
void CCommandDialogue::OfficerLine(const CBushou* b, CString& name, int& face) {
  if (!IsValidBushou(b)) return;
  name = b->GetName();
  face = b->GetFaceImageId();
}

void CCommandDialogue::SpeakerLine(CString& name, int& face) const { OfficerLine(m_speaker, name, face); }

void CCommandDialogue::RulerLine(CString& name, int& face) const {
  OfficerLine(IsValidBushou(m_speaker) ? m_speaker->GetRuler() : nullptr, name, face);
}

CBushou* CCommandDialogue::GetGunshi() const {
  CKunshu* k = IsValidBushou(m_speaker) ? m_speaker->GetKunshu() : nullptr;
  return IsValidKunshu(k) ? Valid(k->GetGunshi()) : NoneBushou();
}

void CCommandDialogue::GunshiLine(CString& name, int& face) const { OfficerLine(GetGunshi(), name, face); }

CToshi* CCommandDialogue::GetRulerToshi() const {
  CBushou* r = IsValidBushou(m_speaker) ? m_speaker->GetRuler() : nullptr;
  return IsValidBushou(r) ? r->GetToshi() : NoneToshi();
}

// Replaces only the low half, so a decision already stored survives. With m_result 0x10000 and
// advice 7, v becomes 2 and the word 0x10002.
int CCommandDialogue::StoreAdvice(int advice) {
  const int v = (advice == 0 || advice == 1) ? advice : 2;
  m_result = MakeAnswerWord(AnswerDecision(m_result), v);
  return v;
}

// The stored value and the returned branch run opposite ways: with advice 1 in the word, decision
// 5 is kept as 1, giving 0x10001, and the branch is 0.
int CCommandDialogue::StoreDecision(int decision) {
  m_result = MakeAnswerWord(decision ? 1 : 0, AnswerAdvice(m_result));
  return decision ? 0 : 1;
}

int CCommandDialogue::Say(CBushou* speaker, int side, int message, std::initializer_list<const CGameObject*> params,
                          std::initializer_list<LONG> numbers, CString& name, int& face, CString& text, int& style) {
  // Leaves before any output is written, so a dropped line changes nothing for the caller.
  if (!IsValidBushou(speaker)) return 0;
  OfficerLine(speaker, name, face);
  text = FormatWorldMessageEx(message, {}, numbers, params);
  style = side;
  return 1;
}

// ---- CNegotiationDialogue ----

CNegotiationDialogue::CNegotiationDialogue(CBushou* speaker, CBushou* ruler, CBushou* gunshi)
    : CCommandDialogue(speaker), m_targetRuler(Valid(ruler)), m_targetGunshi(Valid(gunshi)) {}

CNegotiationDialogue::CNegotiationDialogue(CBushou* speaker, CKunshu* target)
    : CNegotiationDialogue(speaker, IsValidKunshu(target) ? target->GetRulerBushou() : nullptr,
                           IsValidKunshu(target) ? target->GetGunshi() : nullptr) {}

void CNegotiationDialogue::TargetRulerLine(CString& name, int& face) const { OfficerLine(m_targetRuler, name, face); }

void CNegotiationDialogue::TargetGunshiLine(CString& name, int& face) const {
  OfficerLine(m_targetGunshi, name, face);
}

// A computer ruler's answer is the advice flipped, because 0 means accept as advice but refuse as
// decision: advice 0 stores decision 1 and takes branch 0. A human ruler, a missing strategist or
// a stored 2 goes to GetDecision instead. Other codes take branch 0 and leave the word alone.
int CNegotiationDialogue::SelectBranch(int code) {
  if (code == kSceneDecisionAdviser) return StoreAdvice(IsValidBushou(m_targetGunshi) ? GetAdvice() : 2);
  if (code == kSceneDecisionDecider) {
    const int advice = GetStoredAdvice();
    // A computer ruler follows his strategist's word.
    if (!m_targetRuler->IsPlayer() && IsValidBushou(m_targetGunshi) && advice <= 1)
      return StoreDecision(advice == 0 ? 1 : 0);
    return StoreDecision(GetDecision());
  }
  return 0;
}

// ---- CConsultDialogue ----

CConsultDialogue::CConsultDialogue(CBushou* speaker, CRank* rank) : CCommandDialogue(speaker), m_rank(rank) {}

void CConsultDialogue::MessengerLine(CString& name, int& face) {
  name = kMessengerName;
  face = kMessengerFace;
}

int CConsultDialogue::AskThreeAnswers(const char* prompt) {
  const CString a = FormatWorldMessageEx(15087, {}, {100});
  const CString b = FormatWorldMessageEx(15088, {}, {100});
  const CString c = FormatWorldMessage(15089);
  // The position of the chosen answer is used directly as the advice value, so the order of the
  // three texts must not change.
  const int v = Services().presenter->AskChoice(prompt, {a.GetString(), b.GetString(), c.GetString()});
  return (v == 0 || v == 1) ? v : 2;
}

int CConsultDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  CBushou* r = IsValidBushou(m_speaker) ? Valid(m_speaker->GetRuler()) : NoneBushou();
  CBushou* s = GetGunshi();
  CKunshu* f = IsValidBushou(m_speaker) ? m_speaker->GetKunshu() : NoneKunshu();
  const auto messenger = [&](int id, std::initializer_list<const CGameObject*> params) {
    MessengerLine(name, face);
    text = FormatWorldMessage(id, params);
    style = SCENE_STYLE_RIGHT;
    return 1;
  };
  switch (code) {
    case 70: return messenger(15055, {r});
    case 71: return Say(r, SCENE_STYLE_LEFT, 15058, {r}, {}, name, face, text, style);
    // Reports a line without filling any output; CCourtRequestDialogue answers this code itself
    // with its demand.
    case 72: return 1;
    case 73: return Say(s, SCENE_STYLE_LEFT, 35026, {s, r}, {}, name, face, text, style);
    case 74: return Say(s, SCENE_STYLE_LEFT, 35031, {s, r, f}, {}, name, face, text, style);
    case 75: return Say(r, SCENE_STYLE_LEFT, 35051, {r}, {}, name, face, text, style);
    case 76: return messenger(35073, {r, m_rank});
    case 77: return Say(r, SCENE_STYLE_LEFT, 35060, {r}, {}, name, face, text, style);
    case 78: return messenger(35083, {r});
    case 79: return Say(r, SCENE_STYLE_LEFT, 35074, {r}, {}, name, face, text, style);
    default: return CSceneDialogue::GetLine(code, name, face, text, style);
  }
}

int CConsultDialogue::SelectBranch(int code) {
  CBushou* s = GetGunshi();
  if (code == kSceneDecisionAdviser) {
    // A strategist valued below 100 gives no advice, even a human one, who is then not asked.
    if (!IsValidBushou(s) || s->GetGunshiValue() < 100) return StoreAdvice(2);
    return StoreAdvice(s->IsPlayer() ? AskHumanAdviser() : (RandomPercent(50) ? 1 : 0));
  }
  if (code == kSceneDecisionDecider) {
    CBushou* r = IsValidBushou(m_speaker) ? m_speaker->GetRuler() : nullptr;
    // The coin stands only when nothing below replaces it: a human ruler's own answer, or a stored
    // advice of 0 or 1. After advice 2 the computer ruler therefore decides at even odds.
    int a = RandomPercent(50) ? 1 : 0;
    if (IsValidBushou(r) && r->IsPlayer()) {
      a = AskHumanDecider();
    } else if (IsValidBushou(s)) {
      const int advice = GetStoredAdvice();
      if (advice == 0) a = 1;
      else if (advice == 1) a = 0;
    }
    return StoreDecision(a);
  }
  return 0;
}
