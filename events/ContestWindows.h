#pragma once
// The windows of the yearly contests: the Dippers' board of the ten most
// famous officers, on which the two star deities comment the result in
// balloons, and the poetry contest's board, on which the contestants'
// score columns rise and the winner's lights up.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "events/MonthlyPhases.h"
#include "ui/VOCtrlDlg.h"

class CRankingDlg : public CVOCtrlDlg {
  DECLARE_DYNAMIC(CRankingDlg)
 public:
  // The balloon state: the balloons are made, then shown one by one from
  // kFirstBalloon on.
  static constexpr int kMakeBalloons = 1000;
  static constexpr int kFirstBalloon = 1003;

  static constexpr int kControlId = 5000;
  // Flags of the window's objects.
  static constexpr DWORD kDeity = 0x8;
  static constexpr DWORD kRowText = 0x10;
  static constexpr DWORD kBalloon = 0x20;
  // The balloons' room between the two deities.
  static constexpr RECT kBalloonArea{136, 332, 376, 452};

  CRankingDlg(const std::array<RankingRow, 10>& rows, CBushou* leader, CBushou* blessed, CBushou* riser,
              CBushou* playerRiser, CWnd* parent);

  BOOL BuildContent(CVisualObjectList* list) override;
  // Shows the next balloon: 1 while one was shown, 0 at the end.
  virtual int Step();
  void OnTick() override;
  // Escape, like a click, only hurries the balloon on show: the board stays
  // until the deities have finished.
  void OnCancel() override;

  // The row texts of row i: rank, name, status, city, fame, arrow, previous.
  static std::array<CString, 7> RowTexts(const RankingRow& row);
  int GetBalloonState() const { return m_balloonState; }
  // The balloon on show: its side (0 南斗, 1 北斗), -1 for none.
  int GetBalloonSide() const { return m_side; }

 private:
  void ShowBalloon(int side, const CString& text);

  std::array<RankingRow, 10> m_rows;
  CBushou* m_leader;
  CBushou* m_blessed;
  CBushou* m_riser;
  CBushou* m_playerRiser;
  CVisualObjectList* m_pList = nullptr;
  int m_balloonState = kMakeBalloons;
  int m_side = -1;
  std::vector<std::pair<int, CString>> m_balloons;
};

class CPoetryContestDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CPoetryContestDlg)
 public:
  // The board's timer states: the columns rise to their totals, the winner's
  // lights up, and only then may the board close.
  static constexpr int kOpening = 1000;
  static constexpr int kStartRise = 1001;
  static constexpr int kRaiseColumns = 1002;
  static constexpr int kColumnsStopped = 1003;
  static constexpr int kLightWinner = 1004;
  static constexpr int kWinnerLit = 1005;
  static constexpr int kMayClose = 1006;

  static constexpr UINT kTemplate = 502;
  static constexpr UINT_PTR kTimerId = 66038;
  static constexpr int kTick = 50;
  static constexpr int kControlId = 2021;
  // The rise of the columns: a total of 84 reaches the top.
  static constexpr int kFullScore = 84;
  static constexpr int kColumnFoot = 288;
  static constexpr int kColumnRise = 196;

  CPoetryContestDlg(const std::array<CBushou*, 5>& contestants, const std::array<int, 5>& totals, int winner,
                    CWnd* parent);

  BOOL OnInitDialog() override;
  void OnTimer(UINT_PTR id) override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

  // Where column i stands when k points have risen.
  static int ColumnTop(int total, int k);
  int GetState() const { return m_state; }
  int GetRise() const { return m_rise; }
  bool IsFinished(int i) const { return m_finished[static_cast<std::size_t>(i)]; }
  CVOCtrl* GetControl() const { return m_pControl; }
  CVisualObjectList* GetList() const;

 private:
  void BuildContent(CVisualObjectList* list);
  void RaiseColumns();
  void LightWinner();
  CVisualObject* Column(int i) const;
  void ReplaceColumn(int i, CDIB* image, int y);
  void Close(int result);

  std::array<CBushou*, 5> m_contestants;
  std::array<int, 5> m_totals;
  int m_winner;
  int m_state = kOpening;
  int m_rise = 0;
  int m_winnerStep = 0;
  std::array<bool, 5> m_finished{};
  CVOWindowNotify m_notify;
  CVOCtrl* m_pControl = nullptr;
};

// Registers both windows' dialog templates.
void InstallContestWindows();

// The game's boards of the monthly contests: they open over the game's own
// windows, and where those are not installed the contests speak and record
// through the document's display instead.
class CContestBoards;
CContestBoards& GameContestBoards();
