#include "missions/MissionDlg.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/MessageManager.h"
#include "missions/ChronologyDlg.h"
#include "missions/MissionProcess.h"
#include "world/Bushou.h"
#include "world/GameDoc.h"
#include "world/GameObjectList.h"
#include "world/Kunshu.h"
#include "world/NameTables.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CBushouMissionDlg, CTavoDlg)

namespace {

// The message naming each code's mission.
constexpr int kNameMessage[kMissionCodeCount] = {49000, 49003, 49005, 49014, 49040, 49044, 49048, 49017, 49022,
                                                 49025, 49029, 49034, 49037, 49051, 49054, 49054, 49061, 49064,
                                                 49067, 49070, 49058, 49073, 49075, 49078, 49080, 49082};

// "甲‧乙‧丙": the province's cities, without those of `skip`.
std::string ProvinceCities(CShuu* p, const CKunshu* skip) {
  std::string out;
  CToshiList cities;
  if (IsValidShuu(p)) p->CollectToshi(cities);
  for (int i = 0; i < cities.GetCount(); ++i) {
    CToshi* c = cities.GetAt(i);
    if (skip && IsValidKunshu(skip) && c->GetKunshu() == skip) continue;
    if (!out.empty()) out += "\xA1\x45";  // ‧
    out += c->GetName();
  }
  return out;
}

CString Fill(int id, std::initializer_list<const CGameObject*> params, std::initializer_list<int> values,
             const std::string& text = {}) {
  return FillFormat(FormatWorldMessage(id, params), values, text.c_str());
}

}  // namespace

CString WrapMissionText(const CString& text) {
  std::string pending = text.str(), out;
  while (!pending.empty()) {
    if (!out.empty()) out += '\n';
    out += CutChronologyLine(pending);
  }
  return CString(out);
}

CString MissionNameText(CBushou* officer) {
  const int code = officer->GetMissionCode();
  if (code == kMissionNone || code == kMissionRefused) return FormatWorldMessage(49084);
  if (code < 0 || code >= kMissionCodeCount) return CString();
  switch (code) {
    case 0: return FormatWorldMessage(49000, {officer->GetMissionShuu()});
    case 1:
    case 22: return FormatWorldMessage(kNameMessage[code], {officer->GetMissionToshi()});
    case 3: {
      CBushou* target = officer->GetMissionBushou();
      CKunshu* force = officer->GetMissionKunshu();
      if (!IsValidBushou(target) && IsValidKunshu(force)) target = force->GetRulerBushou();
      return FormatWorldMessage(49014, {target});
    }
    case 6: return Fill(49048, {}, {}, GradeName(officer->GetMissionGrade()));
    case 20: return Fill(49058, {}, {}, SkillName(officer->GetMissionSkill()));
    default: return FormatWorldMessage(kNameMessage[code]);
  }
}

CString MissionDescriptionText(CBushou* officer) {
  switch (officer->GetMissionCode()) {
    case 0: {
      CShuu* p = officer->GetMissionShuu();
      return Fill(49001, {p}, {}, ProvinceCities(p, nullptr));
    }
    case 4: return FormatWorldMessage(49041);
    case 5: return FormatWorldMessage(49045);
    default: return CString();
  }
}

CString MissionDueText(CBushou* officer) {
  const int code = officer->GetMissionCode();
  if (code < 0 || code >= kMissionCodeCount) return CString();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d\xA6~%2d\xA4\xEB", officer->GetMissionDueYear(), officer->GetMissionDueMonth());
  return CString(buf);
}

CString MissionProgressText(CBushou* officer) {
  const int code = officer->GetMissionCode();
  if (code < 0 || code >= kMissionCodeCount) return CString();
  int verdict = 0;
  if (std::unique_ptr<CMissionResultProcess> p{CreateMissionResultProcess(officer, nullptr)}) verdict = p->Judge();
  if (verdict == 1) return FormatWorldMessage(49085);
  if (verdict == 2) return FormatWorldMessage(49086);
  if (verdict != 0) return CString();
  switch (code) {
    case 0: return Fill(49002, {}, {}, ProvinceCities(officer->GetMissionShuu(), officer->GetKunshu()));
    case 5: {
      CKunshu* force = officer->GetKunshu();
      CBushou* s = IsValidKunshu(force) ? force->GetGunshi() : nullptr;
      if (IsValidBushou(s)) return FormatWorldMessage(49046, {s, officer});
      return FormatWorldMessage(49047, {officer});
    }
    default: return CString();
  }
}

CBushouMissionDlg::CBushouMissionDlg(CBushou* officer, CWnd* parent)
    : CTavoDlg(68, 111, 0x1003, kIDD, parent), m_bushou(officer) {}

CBushouMissionDlg::~CBushouMissionDlg() = default;

const ControlLayout* CBushouMissionDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {{kName, 56, 20, 128, 16},      {kDescription, 12, 60, 288, 80},
                                          {kDue, 224, 164, 72, 16},      {kProgress, 12, 204, 288, 80},
                                          {IDOK, 232, 304, 72, 32},      {-1, 0, 0, 0, 0}};
  return kLayout;
}

BOOL CBushouMissionDlg::GetControlHelpText(int id, CString& text) {
  if (id != IDOK) return FALSE;
  text = GetMessageText(37001u, 0);
  return TRUE;
}

BOOL CBushouMissionDlg::OnInitDialog() {
  m_name.SubclassDlgItem(kName, this);
  m_description.SubclassDlgItem(kDescription, this);
  m_due.SubclassDlgItem(kDue, this);
  m_progress.SubclassDlgItem(kProgress, this);
  m_ok.SubclassDlgItem(IDOK, this);
  CTavoDlg::OnInitDialog();
  m_ok.SetImage(3558, FALSE);
  const bool valid = IsValidBushou(m_bushou);
  for (CColorStatic* s : {&m_name, &m_description, &m_due, &m_progress}) {
    s->SetBkMode(1, FALSE);
    s->SetTextColor(RGB(24, 16, 8), FALSE);
  }
  m_name.SetText(valid ? MissionNameText(m_bushou).GetString() : "");
  m_description.SetText(valid ? WrapMissionText(MissionDescriptionText(m_bushou)).GetString() : "");
  m_due.SetText(valid ? MissionDueText(m_bushou).GetString() : "");
  m_progress.SetText(valid ? WrapMissionText(MissionProgressText(m_bushou)).GetString() : "");
  return TRUE;
}

void ShowBushouMissionDialog(CTavoDoc& doc, CBushou* officer, CWnd* parent) {
  (void)doc;
  CBushouMissionDlg dialog(officer, parent);
  dialog.DoModal();
}
