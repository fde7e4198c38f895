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
    {251, 2932, "選擇劇本"},
    {252, 2934, "選擇君主"},
    {253, 2923, "遊戲設定"},
    {256, 2935, "選擇都市"},
    {277, 2937, "寶物收藏"},
    {286, 2937, "名所收藏"},
    // 新武將登錄 / 新武將編輯 / 親子關係 / 選擇肖像
    {259, 2929, "新武將登錄"},
    {260, 2929, "新武將編輯"},
    {261, 2937, "親子關係"},
    {262, 2937, "選擇肖像"},
    // 新寶物一覽 / 新寶物編輯 / 選擇寶物圖
    {605, 2929, "新寶物一覽"},
    {604, 2922, "新寶物編輯"},
    {606, 2937, "選擇寶物圖"},
    // 史實武將一覽 / 史實武將編輯 / 登錄武將編輯 / 事件回顧
    {607, 2938, "史實武將一覽"},
    {610, 2921, "史實武將編輯"},
    {608, 2930, "登錄武將編輯"},
    {611, 2927, "事件回顧"},
    {616, 2931, "戰術模式"},
};
static_assert(sizeof kPages / sizeof kPages[0] == static_cast<std::size_t>(StartupPage::Count));
const PageInfo& Info(StartupPage page) {
  const int i = static_cast<int>(page);
  return kPages[(i >= 0 && i < static_cast<int>(StartupPage::Count)) ? i : 0];
}
}  // namespace

void SetStandInPagesAnswer(bool answer) { g_answer = answer; }
UINT StandInPageIdd(StartupPage page) { return Info(page).idd; }
bool IsEditorPage(StartupPage page) { return page >= StartupPage::NewBushouRegist && page < StartupPage::Count; }
int StandInPageSizeImage(StartupPage page) { return Info(page).sizeImage; }

CStandInPage::CStandInPage(StartupPage page, const StartupPageArgs& args)
    : CStartupDlg(Info(page).sizeImage, -1, kStyle, Info(page).idd, nullptr), m_page(page), m_args(args) {}

BOOL CStandInPage::OnInitDialog() {
  CStartupDlg::OnInitDialog();
  // An editor's page puts its name and button in the middle, which shows
  // at 800 x 600 too.
  const bool editor = IsEditorPage(m_page);
  if (CWnd* label = GetDlgItem(7420)) {
    label->SetWindowText(Info(m_page).label);
    label->MoveWindow(editor ? 432 : 24, editor ? 340 : 24, editor ? 160 : 400, 24, FALSE);
  }
  if (CWnd* back = GetDlgItem(kBackButton)) back->MoveWindow(464, 380, 96, 32, FALSE);
  return TRUE;
}

BOOL CStandInPage::OnCmdMsg(UINT id, int code) {
  // Every editor page takes code 1 as leaving it without a change.
  if (static_cast<int>(id) == kBackButton && code == BN_CLICKED && IsEditorPage(m_page)) {
    if (IsWindowEnabled()) Answer(1);
    return TRUE;
  }
  return CStartupDlg::OnCmdMsg(id, code);
}

int CStandInPage::OnIdleAnimate() {
  // An editor's page has no default choice to make: it waits for its back
  // button, so the player sees which screen is still to come.
  if (!g_answer || m_answered || !IsWindowEnabled() || IsEditorPage(m_page)) return 1;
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
