#pragma once
// The picture-button dialogs of a unit's turn: the unit's commands, the
// attacks, the stratagems and the summonings. Each shows only what is
// available now, packed from the top left, and ends with 100 + the row of
// the pressed command in its table, or 2 on cancel.
#include <vector>

#include "war/WarCommandDlg.h"

// One command of a dialog: its button, the dialog's result for it, its
// picture, its help message and the command kind whose stratagem cost the
// help text names (-1 none).
struct WarCommandEntry {
  int id;
  int result;
  int picture;
  int message;
  int costKind;
};

class CWarButtonCommandDlg : public CWarCommandDlg {
  DECLARE_DYNAMIC(CWarButtonCommandDlg)
 public:
  static constexpr int kButtonSize = 48;
  static constexpr int kGridColumns = 7;

  CWarButtonCommandDlg(int titleImage, UINT idd, CWarButai* unit, int fieldMode, CWnd* parent, int cancelAllowed,
                       const WarCommandEntry* entries, int entryCount, bool grid);

  bool IsEntryAvailable(int id) const;
  int GetAvailableCount() const;
  // The client size the available commands take.
  virtual SIZE GetPackedClientSize() const;
  CDIBButton* GetButton(int id);

  const ControlLayout* GetControlLayout() override { return m_layout.data(); }
  BOOL InitControls() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL GetControlHelpText(int id, CString& text) override;
  void OnOK() override {}
  void OnCancel() override { EndDialog(2); }

 protected:
  // Sets the availability flags; field dialogs ask the base's query.
  virtual void FindAvailable();
  // The caption a plain command plate carries.
  virtual CString GetCaption(int index) const;
  // Writes the layout rows: the available commands packed, then the rest.
  virtual void BuildLayout();
  // After the buttons are made (the weather and wind dialogs disable the
  // present value's).
  virtual void AfterButtons() {}
  // Whether a pressed command is confirmed (false ends with cancel).
  virtual bool Confirm(int index) {
    (void)index;
    return true;
  }
  // Availability of a siege command made through the registry; flag is the
  // maker's extra argument (the treasure for a summoning).
  static bool AskSiegeCommand(CWarButai* unit, int kind, int flag = 0);
  int IndexOf(int id) const;

  const WarCommandEntry* m_entries;
  int m_entryCount;
  bool m_grid;
  std::vector<int> m_available;
  std::vector<ControlLayout> m_layout;
  std::vector<CDIBButton> m_buttons;
};

// The unit's commands (field battle).
class CWarButaiMenuDlg : public CWarButtonCommandDlg {
 public:
  CWarButaiMenuDlg(CWarButai* unit, CWnd* parent, int cancelAllowed);

 protected:
  void FindAvailable() override;
};

// The attacks; empty outside the field battle.
class CWarKougekiDlg : public CWarButtonCommandDlg {
 public:
  CWarKougekiDlg(CWarButai* unit, int fieldMode, CWnd* parent);

 protected:
  void FindAvailable() override;
};

// The stratagems; in a siege those the siege commands accept.
class CWarKeibouDlg : public CWarButtonCommandDlg {
 public:
  CWarKeibouDlg(CWarButai* unit, int fieldMode, CWnd* parent);
  // The siege form shows the stratagems its unit turn offers, as their
  // results (101-113); the field form asks each command itself.
  void SetOffered(const int* results, int count) { m_offered.assign(results, results + count); }

 protected:
  void FindAvailable() override;

 private:
  std::vector<int> m_offered;
};

// The summonings, one per summoning treasure.
class CWarShoukanDlg : public CWarButtonCommandDlg {
 public:
  static constexpr int kFirstTreasure = 68;
  // `offered` holds bit b for each beast b the summoning offers.
  CWarShoukanDlg(CWarButai* unit, int fieldMode, int offered, CWnd* parent);

 protected:
  void FindAvailable() override;
  // The treasures' names: a name longer than two characters is written
  // small, so that it stays on its plate.
  CString GetCaption(int index) const override;
  void AfterButtons() override;

 private:
  int m_offered;
  CFont m_smallFont;
};

// The strategies; in a siege those the siege commands accept.
class CWarSakuryakuDlg : public CWarButtonCommandDlg {
 public:
  CWarSakuryakuDlg(CWarButai* unit, int fieldMode, CWnd* parent);

  // Whether the siege form offers the strategy of this kind to the unit;
  // the siege's strategy button asks the same, so it never opens a list
  // with only 取消.
  static bool OffersInSiege(CWarButai* unit, int kind);

 protected:
  void FindAvailable() override;
  BOOL GetControlHelpText(int id, CString& text) override;
};

// The target of a change of weather or of wind: every value is offered but
// the present one, and a choice is confirmed.
class CWarTargetDlg : public CWarButtonCommandDlg {
 public:
  CWarTargetDlg(int titleImage, UINT idd, CWnd* parent, const WarCommandEntry* entries, int entryCount,
                const int* values, const ControlLayout* layout, SIZE client);

 protected:
  void FindAvailable() override;
  CString GetCaption(int index) const override;
  void BuildLayout() override;
  SIZE GetPackedClientSize() const override { return m_client; }
  void AfterButtons() override;
  bool Confirm(int index) override;
  virtual int GetCurrent() const = 0;
  virtual const char* GetValueName(int value) const = 0;
  virtual int GetQuestion() const = 0;

  const int* m_values;
  const ControlLayout* m_fixed;
  SIZE m_client;
};

class CWarHentenDlg : public CWarTargetDlg {
 public:
  explicit CWarHentenDlg(CWnd* parent);

 protected:
  int GetCurrent() const override;
  const char* GetValueName(int value) const override;
  int GetQuestion() const override { return 21053; }
};

class CWarFuukouDlg : public CWarTargetDlg {
 public:
  explicit CWarFuukouDlg(CWnd* parent);

 protected:
  int GetCurrent() const override;
  const char* GetValueName(int value) const override;
  int GetQuestion() const override { return 21062; }
};

// The war's player dialogs as the shown game opens them: the summoning
// asks for its beast, the siege's order phase for its delegation marks, the
// operations phase for the prepared strategies.
class CWarDialogs;
CWarDialogs& GameWarDialogs();
