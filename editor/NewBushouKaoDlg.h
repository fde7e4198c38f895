#pragma once
// The portrait chooser of a registered officer: the portraits kept for his
// gender, 21 to a page; those other registered officers hold are veiled
// with their names and cannot be chosen.
#include <vector>

#include "startup/StartupView.h"
#include "ui/DIBButton.h"

class CNewBushouKaoDlg : public CStartupDlg {
 public:
  static constexpr UINT kIDD = 262;
  static constexpr int kFrameImage = 2937;
  static constexpr int kGrid = 4190, kPrev = 4191, kNext = 4192, kOk = 4193, kCancel = 4194;
  static constexpr int kCaption = 4198, kCounter = 4197;
  static constexpr int kPerPage = 21;

  struct Entry {
    int image;
    CString holder;
  };

  // kind: 1 men's portraits, 2 women's; current: the portrait he has now.
  CNewBushouKaoDlg(int kind, int officer, int current, const char* name, CWnd* parent);
  ~CNewBushouKaoDlg() override;
  // Whether the portraits' palette could be read (without it there is no
  // chooser).
  bool IsUsable() const { return m_usable; }

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  const std::vector<Entry>& GetEntries() const { return m_entries; }
  int GetFirst() const { return m_first; }
  int GetChosen() const { return m_chosen; }
  bool IsTaken(int image) const;
  // A portrait pressed (code 1) or double-clicked (code 5) at a point of the grid.
  void PressAt(int x, int y, int code);
  // The image in a slot of the page shown (-1 for none).
  int SlotImage(int slot) const;
  void NextPage();
  void PrevPage();
  bool IsOkEnabled();

 private:
  void BuildEntries();
  void DrawPage();
  void Choose(int image, bool finish);

  int m_kind, m_officer, m_current;
  CString m_name;
  bool m_usable = false;
  std::vector<Entry> m_entries;
  int m_first = 0;
  int m_chosen = -1;
  CDIBButton m_prev, m_next, m_ok, m_cancel;
  CDIBStatic m_caption;
};

// Puts the chooser into the start-up pages.
void AddNewBushouKaoPage(CStartupPages& pages);
