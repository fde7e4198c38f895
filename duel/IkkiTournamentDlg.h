#pragma once
// The tournament's bracket: the eight entrants down the left, and for every
// bout fought the winner's line drawn on and the loser's name greyed, up to
// the champion's seal. A click closes it.
#include <array>

#include "ui/VOCtrlDlg.h"

class CBushou;

class CIkkiTournamentDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CIkkiTournamentDlg)
 public:
  static constexpr UINT kTemplate = 502;
  static constexpr int kControlId = 2021;
  static constexpr int kBoard = 8511;
  static constexpr COLORREF kNameColour = 0xF8F8F8;
  static constexpr COLORREF kGreyColour = 0x969696;
  // Flags of the board's objects.
  static constexpr DWORD kName = 0x1, kGreyed = 0x2, kLine = 0x4;

  // results: per bout (four first bouts, two semi-finals, the final) the
  // winner's entrant number, -1 for a bout not fought yet.
  CIkkiTournamentDlg(const std::array<CBushou*, 8>& entrants, const std::array<int, 7>& results, CWnd* parent);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

  // The winner of a bout when its result is one of its two entrants (the
  // first bouts' pairs, the winners before it), else -1: a result that does
  // not fit the bracket counts as a bout not fought.
  static int Winner(const std::array<int, 7>& results, int bout);
  CVisualObjectList* GetList() const;

 private:
  void DrawBracket(CVisualObjectList* list);
  void Name(CVisualObjectList* list, int entrant, bool grey);

  std::array<CBushou*, 8> m_entrants;
  std::array<int, 7> m_results;
  CVOWindowNotify m_notify;
  CVOCtrl* m_pControl = nullptr;
};

// The bracket's window template.
void RegisterIkkiTournamentDialog();
// The bracket shown over the game until a click closes it (the tournament's
// board; nothing without a game window).
void ShowTournamentBracket(const std::array<CBushou*, 8>& slots, const std::array<int, 7>& winners);

// The tournament's bouts fought on the duel: the game's show the bracket
// between the matches; those of a run without windows show nothing.
class CTournamentDuels;
CTournamentDuels& GameTournamentDuels();
CTournamentDuels& HeadlessTournamentDuels();
