#pragma once
// The tactics campaign's selection page: four chains of five battles, each
// battle's button shown once the battle before it is cleared, the fourth
// chain's tab once the first three are complete. A chosen battle shows its
// year, name and description and the officer the player leads; after a
// chain is complete the player may lead another officer of the battle.
#include <array>
#include <memory>

#include "startup/StartupView.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "war/SenjutsuMapData.h"

class CBushou;

class CSenjutsuCampaignDlg : public CStartupDlg {
  DECLARE_DYNAMIC(CSenjutsuCampaignDlg)
 public:
  static constexpr UINT kIDD = 616;
  static constexpr int kBackground = 2931;
  static constexpr int kFirstTab = 7345, kFirstBattle = 7349, kPortrait = 7354, kRole = 7355, kArmy = 7356,
                       kName = 7357, kYear = 7358, kBattleName = 7359, kDescription = 7360, kChooseOfficer = 7361,
                       kStart = 7362, kBack = 7363;
  static constexpr int kChains = 4, kSlots = 5;
  static constexpr int kTabImages[kChains] = {2998, 3004, 3016, 3010};
  static constexpr int kChooseOfficerImage = 2980, kStartImage = 3041, kBackImage = 2981;

  CSenjutsuCampaignDlg(int* battle, CBushou** officer, CWnd* parent);
  ~CSenjutsuCampaignDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;

  void ShowChain(int chain);
  void ShowBattle(int battle, int slot);
  void ShowOfficer();
  // After the step has loaded the chosen battle's scenario: the battle's
  // units are built and the player picks the one he leads.
  void ChooseOfficer();
  void RefreshAfterLoad() override { ChooseOfficer(); }

  int GetChain() const { return m_chain; }
  int GetChosenBattle() const { return m_battle; }
  CBushou* GetChosenBushou() const { return m_bushou; }
  const CSenjutsuMapData& GetRecord(int battle) const { return *m_records[static_cast<std::size_t>(battle)]; }
  CDIBRadioButton& GetTab(int chain) { return m_tabs[chain]; }
  CDIBRadioButton& GetBattleButton(int slot) { return m_battles[slot]; }
  CDIBButton& GetStart() { return m_start; }
  CDIBButton& GetChooseOfficerButton() { return m_chooseOfficer; }
  CColorStatic& GetText(int id);
  CDIBStatic& GetPortrait() { return m_portrait; }

 private:
  bool HasDocument() const;

  std::array<CDIBRadioButton, kChains> m_tabs;
  std::array<CDIBRadioButton, kSlots> m_battles;
  CDIBStatic m_portrait;
  CColorStatic m_role, m_army, m_name, m_year, m_battleName, m_description;
  CDIBButton m_chooseOfficer, m_start, m_back;
  std::array<std::unique_ptr<CSenjutsuMapData>, 20> m_records;
  std::array<bool, 20> m_loaded{};
  int* m_battleOut;
  CBushou** m_officerOut;
  int m_battle;
  int m_chain = 0;
  CBushou* m_bushou;
};

// The campaign page's officer list in the game: the war's unit list.
class CCampaignOfficerChooser;
CCampaignOfficerChooser& GameCampaignOfficerChooser();

CStartupDlg* MakeSenjutsuCampaignPage(const StartupPageArgs& args);
