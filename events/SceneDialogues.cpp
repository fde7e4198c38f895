/*
 * Supplies the words of a scene while its step table runs: a line code yields speaker name, face,
 * text and side, and a branch code yields the label to follow. The providers first let the base
 * GetLine fill the outputs, then replace them for the codes they know, mostly through
 * SpeakSceneLine. A return of 0 means the line is not spoken. Codes must agree with the step
 * tables in StageScripts.cpp, where lines start at 70 and branches at 13. The resignation and
 * accession providers also record a result for whoever played the scene.
 */
#include "events/SceneDialogues.h"

#include "engine/MessageFormat.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/GameObject.h"
#include "world/Presenter.h"
#include "world/Toshi.h"

int SpeakSceneLine(CBushou* speaker, int messageId, std::initializer_list<const CGameObject*> params, int side,
                   CString& name, int& face, CString& text, int& style, std::initializer_list<MessageArg> args) {
  // Checked before any output is written, so on 0 the caller keeps what the base GetLine put
  // there.
  if (!IsValidBushou(speaker)) return 0;
  name = speaker->GetName();
  face = speaker->GetFaceImageId();
  text = args.size() ? FormatWorldMessageWith(messageId, params, args) : FormatWorldMessage(messageId, params);
  style = side;
  return 1;
}

bool AskSceneQuestion(int messageId, std::initializer_list<const CGameObject*> params) {
  const CString text = FormatWorldMessage(messageId, params);
  CGameDocLink* doc = GetGameDoc();
  // With no document open nobody is asked and the answer counts as yes.
  return doc ? Services().presenter->AskYesNo(text) : true;
}

// ---- leaving service ----

CResignSceneDialogue::CResignSceneDialogue(const CBushouList& first, const CBushouList& second,
                                           const CBushouList& third, CBushou* leaving)
    : m_leaving(leaving ? leaving : NoneBushou()) {
  m_lists[0].Assign(first);
  m_lists[1].Assign(second);
  m_lists[2].Assign(third);
  // Stays 0 unless the player turns the successor down in SelectBranch.
  m_result = 0;
}

// Walks the lists, taking each count off the index. With lists of 2, 1 and 4, index 3 becomes 1,
// then 0, and falls in list 2. Unlike GetCandidate it sets no upper limit of 4, so callers keep
// within it.
int CResignSceneDialogue::GetCandidateList(int i) const {
  if (i < 0) return -1;
  for (int l = 0; l < 3; ++l) {
    if (i < m_lists[l].GetCount()) return l;
    i -= m_lists[l].GetCount();
  }
  return -1;
}

CBushou* CResignSceneDialogue::GetCandidate(int i) const {
  // The stage has five places for colleagues, so later list entries never speak, though
  // GetSuccessor still considers them.
  if (i < 0 || i > 4) return NoneBushou();
  for (const CBushouList& list : m_lists) {
    if (i < list.GetCount()) return list.GetAt(i);
    i -= list.GetCount();
  }
  return NoneBushou();
}

// The order of the tests is the ranking. A relative is caught before the strategist and governor
// tests, so he competes on grade and merit alone, without the higher-grade bonus. Grade 3 with
// merit 1200 gives 181200; if that outranks the leaving officer and no earlier case applies, the
// bonus makes it 541200.
int CResignSceneDialogue::SuccessorKey(const CBushou* c, const CBushou* leaving) {
  const int plain = c->GetGrade() * 60000 + c->GetMerit();
  if (c->IsKunshu()) return 0x7FFFFFFF;
  if (c->IsRelativeOf(leaving)) return plain;
  if (c->IsGunshi()) return 0x7FFFFFFE;
  if (leaving->IsIppan() && c->IsTaishu()) return 0x7FFFFFFD;
  if (c->GetGrade() > leaving->GetGrade()) return plain + 360000;
  return plain;
}

CBushou* CResignSceneDialogue::GetSuccessor(bool allLists) const {
  // Of equal keys the earliest in list order wins.
  CBushou* best = NoneBushou();
  // Starting below zero lets a candidate whose key is 0 still beat the none officer.
  long long bestKey = -1;
  for (int l = 0; l < (allLists ? 3 : 1); ++l)
    for (CGameObject* o : m_lists[l]) {
      auto* c = static_cast<CBushou*>(o);
      if (!IsValidBushou(c)) continue;
      const long long key = SuccessorKey(c, m_leaving);
      if (key > bestKey) {
        best = c;
        bestKey = key;
      }
    }
  return best;
}

int CResignSceneDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  CSceneDialogue::GetLine(code, name, face, text, style);
  if (code == 70)
    return SpeakSceneLine(GetCandidate(0), 13000, {GetCandidate(0), m_leaving}, SCENE_STYLE_RIGHT, name, face, text,
                          style);
  // Codes 71 to 75 stand for candidates 0 to 4, and the list each comes from picks his message.
  // With lists of 2, 1 and 4, code 73 is candidate 2, from list 1, and uses 13010.
  if (code >= 71 && code <= 75) {
    const int i = code - 71;
    CBushou* c = GetCandidate(i);
    switch (GetCandidateList(i)) {
      case 0:
        return SpeakSceneLine(c, 13003, {c, m_leaving, m_leaving->GetRuler()}, SCENE_STYLE_RIGHT, name, face, text,
                              style);
      case 1:
        return SpeakSceneLine(c, 13010, {c, m_leaving}, SCENE_STYLE_RIGHT, name, face, text, style);
      case 2:
        return SpeakSceneLine(c, 13013, {c, m_leaving}, SCENE_STYLE_RIGHT, name, face, text, style);
      default:
        return 0;
    }
  }
  if (code == 76 || code == 77)
    return SpeakSceneLine(m_leaving, code == 76 ? 13007 : 13021, {m_leaving, GetSuccessor(false)}, SCENE_STYLE_LEFT,
                          name, face, text, style);
  if (code == 78) {
    // This line is for the second and third lists; with both empty it is dropped.
    if (m_lists[1].IsEmpty() && m_lists[2].IsEmpty()) return 0;
    return SpeakSceneLine(m_leaving, 13018, {m_leaving, GetSuccessor(true)}, SCENE_STYLE_LEFT, name, face, text, style);
  }
  return 1;
}

int CResignSceneDialogue::SelectBranch(int code) {
  // Branch 13 + k follows the speech of candidate k. Returning 2 moves on to the next candidate
  // without a question.
  if (code < 13 || code > 17) return 2;
  const int k = code - 13;
  // The question comes once, after the last speaker of the first list. If that list holds two,
  // code 13 returns 2 and code 14 asks. If it is empty nothing is asked and the result stays 0.
  const bool lastOfFirst = IsValidBushou(GetCandidate(k)) && GetCandidateList(k) == 0 &&
                           (k == 4 || !IsValidBushou(GetCandidate(k + 1)) || GetCandidateList(k + 1) != 0);
  if (!lastOfFirst) return 2;
  if (AskSceneQuestion(13022, {m_leaving, GetSuccessor(false)})) return 0;
  m_result = 1;
  return 1;
}

// ---- command scenes ----

int CCommandSceneDialogue::Speak(int code, std::span<const CommandLine> lines, bool withCity, CString& name, int& face,
                                 CString& text, int& style) {
  CSceneDialogue::GetLine(code, name, face, text, style);
  // The city is the officer's even when the lord is speaking.
  const CGameObject* city = withCity && IsValidBushou(m_a) ? m_a->GetToshi() : nullptr;
  for (const CommandLine& line : lines) {
    if (line.code != code) continue;
    // A listed code with message 0 is silent and gives 0, whereas a code absent from the table
    // falls through to 1.
    if (line.message == 0) return 0;
    // The lord speaks from the left, the officer answers from the right.
    CBushou* speaker = line.byLord ? m_b : m_a;
    CBushou* listener = line.byLord ? m_a : m_b;
    const int side = line.byLord ? SCENE_STYLE_LEFT : SCENE_STYLE_RIGHT;
    if (withCity)
      return SpeakSceneLine(speaker, line.message, {speaker, listener, city}, side, name, face, text, style);
    return SpeakSceneLine(speaker, line.message, {speaker, listener}, side, name, face, text, style);
  }
  return 1;
}

int CJoinSceneDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  static constexpr CommandLine kLines[] = {
      {70, false, 0}, {71, true, 9034}, {72, false, 9035}, {73, true, 9036}, {74, false, 9037}};
  return Speak(code, kLines, false, name, face, text, style);
}

int CStrategistSceneDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  static constexpr CommandLine kLines[] = {
      {70, false, 0}, {71, true, 5009}, {72, false, 5010}, {73, true, 5011}, {74, false, 5012}};
  return Speak(code, kLines, false, name, face, text, style);
}

int CGovernorSceneDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  static constexpr CommandLine kLines[] = {
      {70, false, 0}, {71, true, 5030}, {72, false, 5031}, {73, true, 5033}, {74, false, 5034}};
  // The governor lines pass the city as a third message parameter, after speaker and listener.
  return Speak(code, kLines, true, name, face, text, style);
}

int CEnterServiceSceneDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  // Two silent codes open this scene, so the officer speaks first, at 72.
  static constexpr CommandLine kLines[] = {
      {70, false, 0}, {71, false, 0}, {72, false, 13093}, {73, true, 13094}, {74, false, 13095}};
  return Speak(code, kLines, false, name, face, text, style);
}

int CPromotionSceneDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  static constexpr CommandLine kLines[] = {
      {70, false, 17125}, {71, true, 17126}, {72, false, 17130}, {73, true, 17131}, {74, false, 17133}};
  // The lord names the new office in his line.
  if (code == 71 && IsValidBushou(m_a)) {
    // This path bypasses Speak, so the base call has to be made here. The table's entry for 71
    // serves only when the officer is invalid.
    CSceneDialogue::GetLine(code, name, face, text, style);
    return SpeakSceneLine(m_b, 17126, {m_b, m_a}, SCENE_STYLE_LEFT, name, face, text, style, {m_a->GetGradeName()});
  }
  return Speak(code, kLines, false, name, face, text, style);
}

// ---- the accession ----

int CAccessionSceneDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  // Codes outside the scene's lines get the neutral answer, as from every provider.
  const int neutral = CSceneDialogue::GetLine(code, name, face, text, style);
  if (code < 70 || code > 76) return neutral;
  // Every line here names the ruler, so without a valid one the emperor, people and soldiers fall
  // silent too.
  if (!IsValidBushou(m_a)) return 0;
  CKunshu* force = m_a->GetKunshu();
  CGameData* d = GetGameDataOfDoc();
  CKoutei* emperor = d ? d->GetKoutei(0) : nullptr;
  // For speakers who are not officers: name and portrait are given directly, with no validity
  // check, so the line is always spoken.
  auto named = [&](const char* who, int portrait, int message, std::initializer_list<const CGameObject*> params,
                   int side) {
    name = who;
    face = portrait;
    text = FormatWorldMessage(message, params);
    style = side;
    return 1;
  };
  switch (code) {
    case 70:
      return named(emperor ? emperor->GetName() : "", 4240, 17059, {m_a, force}, SCENE_STYLE_LEFT);
    case 71:
      return SpeakSceneLine(m_a, 17060, {m_a}, SCENE_STYLE_RIGHT, name, face, text, style);
    case 72:
      return named(emperor ? emperor->GetName() : "", 4240, m_grant ? 17061 : 17062, {m_a, force, m_rank},
                   SCENE_STYLE_LEFT);
    case 73:
      return SpeakSceneLine(m_a, 17064, {m_a}, SCENE_STYLE_RIGHT, name, face, text, style);
    case 74:
      // Kinds 0 to 5 map to 17065 to 17070. A kind of 6 would run into 17071, the people's line.
      return SpeakSceneLine(m_a, 17065 + m_kind, {m_a, force}, SCENE_STYLE_RIGHT, name, face, text, style);
    case 75:
      return named("百姓", 4244, 17071, {m_a}, SCENE_STYLE_LEFT);
    case 76:
      return named("兵卒", 4247, 17072, {m_a, force, m_rank}, SCENE_STYLE_RIGHT);
    default:
      return neutral;
  }
}

// Granted or abdicated titles go through the court; proclaimed ones not.
int CAccessionSceneDialogue::SelectBranch(int code) {
  if (code != 13) return CSceneDialogue::SelectBranch(code);
  const bool court = m_kind == 0 || m_kind == 1 || m_kind == 3;
  SetResult(court ? 0 : 1);
  return court ? 0 : 1;
}

// ---- the prize ----

int CPrizeSceneDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  const int neutral = CSceneDialogue::GetLine(code, name, face, text, style);
  const bool gift = m_amount != 0 || IsValidItem(m_treasure);
  switch (code) {
    case 70:
      return 0;
    case 71:
      return SpeakSceneLine(m_b, gift ? 17088 : 17090, {m_b, m_a}, SCENE_STYLE_LEFT, name, face, text, style);
    case 72:
      return SpeakSceneLine(m_a, 17091, {m_a, m_b}, SCENE_STYLE_RIGHT, name, face, text, style);
    case 73:
      // Salary comes before treasure: when both are set, only the amount is announced.
      if (m_amount >= 1) {
        return SpeakSceneLine(m_b, 17092, {m_b, m_a}, SCENE_STYLE_LEFT, name, face, text, style, {m_amount});
      }
      if (IsValidItem(m_treasure))
        return SpeakSceneLine(m_b, 17093, {m_b, m_a, m_treasure}, SCENE_STYLE_LEFT, name, face, text, style);
      return 0;
    case 74:
      return SpeakSceneLine(m_a, 17094, {m_a, m_b}, SCENE_STYLE_RIGHT, name, face, text, style);
    default:
      return neutral;
  }
}

int CPrizeSceneDialogue::SelectBranch(int code) {
  if (code != 13) return CSceneDialogue::SelectBranch(code);
  return m_amount == 0 && !IsValidItem(m_treasure) ? 1 : 0;
}
