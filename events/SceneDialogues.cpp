#include "events/SceneDialogues.h"

#include "world/Bushou.h"
#include "world/GameDoc.h"
#include "world/GameObject.h"
#include "world/Toshi.h"

int SpeakSceneLine(CBushou* speaker, int messageId, std::initializer_list<const CGameObject*> params, int side,
                   CString& name, int& face, CString& text, int& style) {
  if (!IsValidBushou(speaker)) return 0;
  name = speaker->GetName();
  face = speaker->GetFaceImageId();
  text = FormatWorldMessage(messageId, params);
  style = side;
  return 1;
}

bool AskSceneQuestion(int messageId, std::initializer_list<const CGameObject*> params) {
  const CString text = FormatWorldMessage(messageId, params);
  CGameDocLink* doc = GetGameDoc();
  return doc ? doc->AskYesNo(text) : true;
}

// ---- leaving service ----

CResignSceneDialogue::CResignSceneDialogue(const CBushouList& first, const CBushouList& second,
                                           const CBushouList& third, CBushou* leaving)
    : m_leaving(leaving ? leaving : NoneBushou()) {
  m_lists[0].Assign(first);
  m_lists[1].Assign(second);
  m_lists[2].Assign(third);
  m_result = 0;
}

int CResignSceneDialogue::GetCandidateList(int i) const {
  if (i < 0) return -1;
  for (int l = 0; l < 3; ++l) {
    if (i < m_lists[l].GetCount()) return l;
    i -= m_lists[l].GetCount();
  }
  return -1;
}

CBushou* CResignSceneDialogue::GetCandidate(int i) const {
  if (i < 0 || i > 4) return NoneBushou();
  for (const CBushouList& list : m_lists) {
    if (i < list.GetCount()) return list.GetAt(i);
    i -= list.GetCount();
  }
  return NoneBushou();
}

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
  if (code == 70) return SpeakSceneLine(GetCandidate(0), 13000, {GetCandidate(0), m_leaving}, SCENE_STYLE_RIGHT, name,
                                        face, text, style);
  if (code >= 71 && code <= 75) {
    const int i = code - 71;
    CBushou* c = GetCandidate(i);
    switch (GetCandidateList(i)) {
      case 0: return SpeakSceneLine(c, 13003, {c, m_leaving, m_leaving->GetRuler()}, SCENE_STYLE_RIGHT, name, face, text, style);
      case 1: return SpeakSceneLine(c, 13010, {c, m_leaving}, SCENE_STYLE_RIGHT, name, face, text, style);
      case 2: return SpeakSceneLine(c, 13013, {c, m_leaving}, SCENE_STYLE_RIGHT, name, face, text, style);
      default: return 0;
    }
  }
  if (code == 76 || code == 77)
    return SpeakSceneLine(m_leaving, code == 76 ? 13007 : 13021, {m_leaving, GetSuccessor(false)}, SCENE_STYLE_LEFT,
                          name, face, text, style);
  if (code == 78) {
    if (m_lists[1].IsEmpty() && m_lists[2].IsEmpty()) return 0;
    return SpeakSceneLine(m_leaving, 13018, {m_leaving, GetSuccessor(true)}, SCENE_STYLE_LEFT, name, face, text,
                          style);
  }
  return 1;
}

int CResignSceneDialogue::SelectBranch(int code) {
  if (code < 13 || code > 17) return 2;
  const int k = code - 13;
  const bool lastOfFirst = IsValidBushou(GetCandidate(k)) && GetCandidateList(k) == 0 &&
                           (k == 4 || !IsValidBushou(GetCandidate(k + 1)) || GetCandidateList(k + 1) != 0);
  if (!lastOfFirst) return 2;
  if (AskSceneQuestion(13022, {m_leaving, GetSuccessor(false)})) return 0;
  m_result = 1;
  return 1;
}

// ---- command scenes ----

int CJoinSceneDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  CSceneDialogue::GetLine(code, name, face, text, style);
  switch (code) {
    case 70: return 0;
    case 71: return SpeakSceneLine(m_b, 9034, {m_b, m_a}, SCENE_STYLE_LEFT, name, face, text, style);
    case 72: return SpeakSceneLine(m_a, 9035, {m_a, m_b}, SCENE_STYLE_RIGHT, name, face, text, style);
    case 73: return SpeakSceneLine(m_b, 9036, {m_b, m_a}, SCENE_STYLE_LEFT, name, face, text, style);
    case 74: return SpeakSceneLine(m_a, 9037, {m_a, m_b}, SCENE_STYLE_RIGHT, name, face, text, style);
    default: return 1;
  }
}

int CStrategistSceneDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  CSceneDialogue::GetLine(code, name, face, text, style);
  switch (code) {
    case 70: return 0;
    case 71: return SpeakSceneLine(m_b, 5009, {m_b, m_a}, SCENE_STYLE_LEFT, name, face, text, style);
    case 72: return SpeakSceneLine(m_a, 5010, {m_a, m_b}, SCENE_STYLE_RIGHT, name, face, text, style);
    case 73: return SpeakSceneLine(m_b, 5011, {m_b, m_a}, SCENE_STYLE_LEFT, name, face, text, style);
    case 74: return SpeakSceneLine(m_a, 5012, {m_a, m_b}, SCENE_STYLE_RIGHT, name, face, text, style);
    default: return 1;
  }
}

int CGovernorSceneDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  CSceneDialogue::GetLine(code, name, face, text, style);
  const CGameObject* city = IsValidBushou(m_a) ? static_cast<const CGameObject*>(m_a->GetToshi()) : nullptr;
  switch (code) {
    case 70: return 0;
    case 71: return SpeakSceneLine(m_b, 5030, {m_b, m_a, city}, SCENE_STYLE_LEFT, name, face, text, style);
    case 72: return SpeakSceneLine(m_a, 5031, {m_a, m_b, city}, SCENE_STYLE_RIGHT, name, face, text, style);
    case 73: return SpeakSceneLine(m_b, 5033, {m_b, m_a, city}, SCENE_STYLE_LEFT, name, face, text, style);
    case 74: return SpeakSceneLine(m_a, 5034, {m_a, m_b, city}, SCENE_STYLE_RIGHT, name, face, text, style);
    default: return 1;
  }
}

int CEnterServiceSceneDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  CSceneDialogue::GetLine(code, name, face, text, style);
  switch (code) {
    case 70:
    case 71: return 0;
    case 72: return SpeakSceneLine(m_a, 13093, {m_a, m_b}, SCENE_STYLE_RIGHT, name, face, text, style);
    case 73: return SpeakSceneLine(m_b, 13094, {m_b, m_a}, SCENE_STYLE_LEFT, name, face, text, style);
    case 74: return SpeakSceneLine(m_a, 13095, {m_a, m_b}, SCENE_STYLE_RIGHT, name, face, text, style);
    default: return 1;
  }
}
