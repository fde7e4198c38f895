#include "startup/StandInPages.h"

#include "startup/StartupController.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"

namespace {
bool g_answer = true;

struct PageInfo {
  UINT idd;
  int sizeImage;
  const char* label;  // Big5
};
// 選擇劇本 / 選擇君主 / 遊戲設定 / 選擇都市 / 寶物收藏 / 名所收藏
constexpr PageInfo kPages[] = {
    {251, 2932, "\xBF\xEF\xBE\xDC\xBC\x40\xA5\xBB"}, {252, 2934, "\xBF\xEF\xBE\xDC\xA7\x67\xA5\x44"},
    {253, 2923, "\xB9\x43\xC0\xB8\xB3\x5D\xA9\x77"}, {256, 2935, "\xBF\xEF\xBE\xDC\xB3\xA3\xA5\xAB"},
    {277, 2937, "\xC4\x5F\xAA\xAB\xA6\xAC\xC2\xC3"}, {286, 2937, "\xA6\x57\xA9\xD2\xA6\xAC\xC2\xC3"},
};
const PageInfo& Info(StartupPage page) {
  const int i = static_cast<int>(page);
  return kPages[(i >= 0 && i < static_cast<int>(StartupPage::Count)) ? i : 0];
}
}  // namespace

void SetStandInPagesAnswer(bool answer) { g_answer = answer; }
UINT StandInPageIdd(StartupPage page) { return Info(page).idd; }
int StandInPageSizeImage(StartupPage page) { return Info(page).sizeImage; }

CStandInPage::CStandInPage(StartupPage page, const StartupPageArgs& args)
    : CStartupDlg(Info(page).sizeImage, -1, kStyle, Info(page).idd, nullptr), m_page(page), m_args(args) {}

BOOL CStandInPage::OnInitDialog() {
  CStartupDlg::OnInitDialog();
  if (CWnd* label = GetDlgItem(7420)) {
    label->SetWindowText(Info(m_page).label);
    label->MoveWindow(24, 24, 400, 24, FALSE);
  }
  return TRUE;
}

int CStandInPage::OnIdleAnimate() {
  if (!g_answer || m_answered || !IsWindowEnabled()) return 1;
  m_answered = true;
  CGameData* data = GetGameDataOfDoc();
  switch (m_page) {
    case StartupPage::Scenario:
      if (m_args.scenario) {
        const CString file = FormatScenarioFileName(0);
        m_args.scenario->Set(file, "", "", "S1", 0, 0, 0);
      }
      Answer(1);
      break;
    case StartupPage::Ruler: {
      for (int id = 0; data && id < 620; ++id) {
        CBushou* b = data->GetBushou(id);
        if (IsValidBushou(b) && b->GetStatus() == STATUS_KUNSHU) {
          Answer(1, id);
          return 1;
        }
      }
      Answer(0);
      break;
    }
    case StartupPage::City:
      for (int id = 0; data && id < 54; ++id)
        if (IsValidToshi(data->GetToshi(id))) {
          Answer(0, id);
          return 1;
        }
      Answer(1);
      break;
    default:
      Answer(0);
      break;
  }
  return 1;
}
