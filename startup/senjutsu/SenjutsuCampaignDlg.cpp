/*
 * Runs the campaign's selection page, from the choice of a chain and a battle to the officer and
 * battle handed back to the caller. Opening the page loads the record of each battle. A click on a
 * tab goes to ShowChain, which clears the choice, and a click on a battle goes to ShowBattle,
 * which fills in the texts and, through ShowOfficer, the portrait, role and army. Choosing another
 * officer takes a detour: the page answers with a scenario number and resumes in ChooseOfficer
 * through RefreshAfterLoad once that scenario is loaded. m_battle and m_bushou carry the choice
 * between these steps, and -1 in m_battle means that no battle is chosen.
 */
#include "startup/senjutsu/SenjutsuCampaignDlg.h"

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "platform/mfc/DialogTemplate.h"
#include "resources/StartupDialogTemplates.h"
#include "startup/StartupServices.h"
#include "startup/senjutsu/SenjutsuCampaign.h"
#include "war/WarButaiList.h"
#include "war/WarListDlg.h"
#include "war/WarManager.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Spot.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CSenjutsuCampaignDlg, CStartupDlg)

namespace {

constexpr COLORREF kTextColor = RGB(0xF8, 0xF8, 0xF8);
// The description box is 448 pixels wide: 56 bytes of the page's font.
constexpr int kDescriptionBytes = 56;

constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP;
// The positions here are all 0, 0; GetControlLayout holds the real ones. An id or size changed
// here has to be changed there too.
const DialogControlTemplate kControls[] = {
    {7345, "Button", 0, 0, 124, 40, kButton, "", 0},     {7346, "Button", 0, 0, 124, 40, kButton, "", 0},
    {7347, "Button", 0, 0, 124, 40, kButton, "", 0},     {7348, "Button", 0, 0, 124, 40, kButton, "", 0},
    {7349, "Button", 0, 0, 256, 72, kButton, "", 0},     {7350, "Button", 0, 0, 256, 72, kButton, "", 0},
    {7351, "Button", 0, 0, 256, 72, kButton, "", 0},     {7352, "Button", 0, 0, 256, 72, kButton, "", 0},
    {7353, "Button", 0, 0, 256, 72, kButton, "", 0},     {7354, "Static", 0, 0, 64, 80, WS_VISIBLE, "", 0},
    {7355, "Static", 0, 0, 64, 16, WS_VISIBLE, "", 0},   {7356, "Static", 0, 0, 160, 16, WS_VISIBLE, "", 0},
    {7357, "Static", 0, 0, 160, 16, WS_VISIBLE, "", 0},  {7358, "Static", 0, 0, 64, 16, WS_VISIBLE, "", 0},
    {7359, "Static", 0, 0, 200, 16, WS_VISIBLE, "", 0},  {7360, "Static", 0, 0, 448, 168, WS_VISIBLE, "", 0},
    {7361, "Button", 0, 0, 120, 36, kButton, "", 0},     {7362, "Button", 0, 0, 76, 36, kButton, "", 0},
    {7363, "Button", 0, 0, 76, 36, kButton, "", 0},
};
const DialogTemplate kTemplate[] = {
    {616, 0, 0, 1024, 768, WS_CHILD, resources::kStartupDialogFace, 16, "", kControls,
     static_cast<int>(sizeof kControls / sizeof kControls[0])},
};

// Null without game data or for a number out of range, so callers test the result instead of the
// number.
CSenjutsuBattle* CampaignBattle(int b) {
  CGameData* data = GetGameDataOfDoc();
  return data && b >= 0 && b < kSenjutsuBattleCount ? data->GetSenjutsuBattle(b) : nullptr;
}

// A number out of range counts as not cleared and never reaches the document.
bool IsCleared(int b) { return b >= 0 && b < kSenjutsuBattleCount && CTavoDoc::IsSenjutsuCleared(b); }

}  // namespace

CCampaignOfficerChooser& GameCampaignOfficerChooser() {
  // The war's unit list, one unit chosen.
  class CListChooser final : public CCampaignOfficerChooser {
   public:
    // Returns null when the list closes with any result but 1, when the selected object is not a
    // unit, or when the unit has no officer.
    CBushou* Choose(const CGameObjectList& units, CWnd* parent) override {
      CSenjutsuWarButaiListDlg dialog(&units, 1, parent);
      if (dialog.DoModal() != 1) return nullptr;
      auto* unit = dynamic_cast<CWarButai*>(dialog.GetSelectedObject());
      return unit && unit->HasBushou() ? unit->GetBushou() : nullptr;
    }
  };
  // One chooser serves every call and lives until the program ends, so callers keep a reference
  // and never delete it.
  static CListChooser chooser;
  return chooser;
}

// Both out pointers may be null, and the page then opens on battle 0. They are written again only
// by the start and back buttons, so what they point to must outlive the page. Every record is
// created here, which lets GetRecord dereference one even if its battle fails to load.
CSenjutsuCampaignDlg::CSenjutsuCampaignDlg(int* battle, CBushou** officer, CWnd* parent)
    : CStartupDlg(kBackground, -1, kStyle, kIDD, parent),
      m_battleOut(battle),
      m_officerOut(officer),
      m_battle(battle ? *battle : 0),
      m_bushou(NoneBushou()) {
  for (auto& r : m_records) r = std::make_unique<CSenjutsuMapData>();
}

CSenjutsuCampaignDlg::~CSenjutsuCampaignDlg() = default;

// The table is static because the caller receives a bare pointer without a count; the row with id
// -1 marks its end.
const ControlLayout* CSenjutsuCampaignDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {
      {7345, 136, 116, 124, 40},    {7346, 268, 116, 124, 40},    {7347, 400, 116, 124, 40},
      {7348, 532, 116, 124, 40},    {7349, 140, 180, 256, 72},    {7350, 140, 264, 256, 72},
      {7351, 140, 348, 256, 72},    {7352, 140, 432, 256, 72},    {7353, 140, 516, 256, 72},
      {kPortrait, 436, 412, 64, 80}, {kRole, 576, 416, 64, 16},   {kArmy, 576, 444, 160, 16},
      {kName, 576, 472, 160, 16},   {kYear, 496, 188, 64, 16},    {kBattleName, 648, 188, 200, 16},
      {kDescription, 436, 224, 448, 168}, {kChooseOfficer, 756, 452, 120, 36},
      {kStart, 724, 616, 76, 36},   {kBack, 808, 616, 76, 36},    {-1, 0, 0, 0, 0}};
  return kLayout;
}

// An id that is not listed gets the description box, so a new text control needs its own case
// here.
CColorStatic& CSenjutsuCampaignDlg::GetText(int id) {
  switch (id) {
    case kRole: return m_role;
    case kArmy: return m_army;
    case kName: return m_name;
    case kYear: return m_year;
    case kBattleName: return m_battleName;
    default: return m_description;
  }
}

bool CSenjutsuCampaignDlg::HasDocument() const { return GetActiveTavoDoc() != nullptr; }

BOOL CSenjutsuCampaignDlg::OnInitDialog() {
  for (int k = 0; k < kChains; ++k) m_tabs[k].SubclassDlgItem(kFirstTab + k, this);
  for (int s = 0; s < kSlots; ++s) m_battles[s].SubclassDlgItem(kFirstBattle + s, this);
  m_portrait.SubclassDlgItem(kPortrait, this);
  for (int id : {kRole, kArmy, kName, kYear, kBattleName, kDescription}) GetText(id).SubclassDlgItem(id, this);
  m_chooseOfficer.SubclassDlgItem(kChooseOfficer, this);
  m_start.SubclassDlgItem(kStart, this);
  m_back.SubclassDlgItem(kBack, this);
  CStartupDlg::OnInitDialog();

  // Each battle's text compiled into its compiled file, which is loaded.
  for (int b = 0; b < kSenjutsuBattleCount; ++b)
    m_loaded[static_cast<std::size_t>(b)] = CompileAndLoadSenjutsuBattle(*m_records[static_cast<std::size_t>(b)], b);

  for (int k = 0; k < kChains; ++k) {
    m_tabs[k].SetImage(kTabImages[k], FALSE);
    m_tabs[k].SetRegionMode(1, FALSE);
  }
  // Battles 4, 9 and 14 are the last ones of the first three chains (chain * 5 + 4).
  const bool fourth = IsCleared(4) && IsCleared(9) && IsCleared(14);
  m_tabs[3].ShowWindow(fourth ? SW_SHOW : SW_HIDE);
  for (int id : {kRole, kArmy, kName, kYear, kBattleName, kDescription}) {
    GetText(id).SetTextColor(kTextColor, FALSE);
    GetText(id).SetBkMode(TRANSPARENT, FALSE);
  }
  m_portrait.SetDrawMode(1, FALSE);
  m_chooseOfficer.SetImage(kChooseOfficerImage, FALSE);
  m_chooseOfficer.SetRegionMode(1, FALSE);
  m_start.SetImage(kStartImage, FALSE);
  m_start.SetRegionMode(1, FALSE);
  m_back.SetImage(kBackImage, FALSE);
  m_back.SetRegionMode(1, FALSE);

  // A number outside the battles, such as kSenjutsuNoBattle left by an earlier visit, keeps chain
  // 0 and slot 0.
  int chain = 0, slot = 0;
  const int chosen = m_battle;
  if (chosen >= 0 && chosen < kSenjutsuBattleCount) GetSenjutsuBattleCell(chosen, &chain, &slot);
  // ShowChain has to come first: it resets m_battle to -1, clears the texts and disables the start
  // button, which would undo what ShowBattle sets.
  ShowChain(chain);
  ShowBattle(chain * kSlots + slot, slot);
  return TRUE;
}

// Leaves the page with no battle chosen. m_bushou keeps its old value, so the -1 in m_battle is
// what stops the start button's handler from handing that officer out.
void CSenjutsuCampaignDlg::ShowChain(int chain) {
  if (chain < 0 || chain >= kChains) return;
  m_chain = chain;
  for (int k = 0; k < kChains; ++k) m_tabs[k].SetCheck(k == chain ? 1 : 0);
  for (int s = 0; s < kSlots; ++s) {
    const int b = chain * kSlots + s;
    CSenjutsuBattle* battle = CampaignBattle(b);
    // A battle without a prerequisite is shown from the beginning; one with a prerequisite stays
    // hidden until that battle is cleared.
    const int before = battle ? battle->GetPrerequisite() : kSenjutsuNoBattle;
    if (!battle || (before != kSenjutsuNoBattle && !IsCleared(before))) {
      m_battles[s].ShowWindow(SW_HIDE);
    } else {
      m_battles[s].SetImage(battle->GetImageId(), FALSE);
      m_battles[s].SetRegionMode(1, FALSE);
      m_battles[s].ShowWindow(SW_SHOW);
    }
    m_battles[s].SetCheck(0);
  }
  for (int id : {kName, kRole, kArmy, kYear, kBattleName, kDescription}) GetText(id).SetText("");
  m_portrait.ShowWindow(SW_HIDE);
  // The chain's last battle decides: for chain 1 that is 1 * 5 + 4 = 9.
  m_chooseOfficer.ShowWindow(IsCleared(chain * kSlots + kSlots - 1) ? SW_SHOW : SW_HIDE);
  m_battle = -1;
  m_start.EnableWindow(FALSE);
  m_chooseOfficer.EnableWindow(FALSE);
}

// The caller must pass a matching pair, battle = chain * kSlots + slot, as only the slot's range
// and the battle's existence are checked. If either check fails the page stays as it was.
void CSenjutsuCampaignDlg::ShowBattle(int battle, int slot) {
  CSenjutsuBattle* b = CampaignBattle(battle);
  if (!b || slot < 0 || slot >= kSlots) return;
  for (int s = 0; s < kSlots; ++s) m_battles[s].SetCheck(s == slot ? 1 : 0);
  m_battle = battle;
  m_year.SetText(FormatMessageText("%d年", {b->GetYear()}));
  m_battleName.SetText(b->GetBattleName());
  CString description;
  b->GetDescription(description);
  // The box is exactly kDescriptionBytes wide: a mark standing past its edge
  // would make the box break that line again.
  m_description.SetText(WrapToBoxText(description, kDescriptionBytes));
  const std::size_t i = static_cast<std::size_t>(battle);
  // Showing a battle returns to the officer named in its record, so an officer picked in
  // ChooseOfficer is dropped even when the same battle is clicked again.
  m_bushou = m_loaded[i] ? m_records[i]->GetUserBushou() : NoneBushou();
  ShowOfficer();
  // A battle whose set-up did not load, or that gives the officer no unit
  // to lead, cannot be started.
  const bool startable = m_loaded[i] && CanStartSenjutsuBattle(*m_records[i], m_bushou);
  m_start.EnableWindow(startable ? TRUE : FALSE);
  // This needs only a loaded record, not a startable one: another officer may have a unit where
  // the preset one has none, and ChooseOfficer repeats the start check for him.
  m_chooseOfficer.EnableWindow(m_loaded[i] ? TRUE : FALSE);
}

// Draws from m_bushou and m_battle, so both must be set before the call. Without a valid officer
// or battle the portrait and his three texts are blanked.
void CSenjutsuCampaignDlg::ShowOfficer() {
  if (!IsValidBushou(m_bushou) || m_battle < 0 || m_battle >= kSenjutsuBattleCount) {
    m_portrait.ShowWindow(SW_HIDE);
    for (int id : {kName, kRole, kArmy}) GetText(id).SetText("");
    return;
  }
  const CSenjutsuMapData& r = *m_records[static_cast<std::size_t>(m_battle)];
  m_portrait.SetImageId(m_bushou->GetFaceImageId());
  m_portrait.ShowWindow(SW_SHOW);
  m_portrait.Invalidate();
  m_name.SetText(m_bushou->GetName());
  static const char* const kRoles[3] = {"主帥", "參軍", "部隊長"};
  // Anyone who is neither commander nor advisor on either side is a unit leader. Commander is
  // tested first and wins if the record names one officer for both posts.
  int role = 2;
  if (m_bushou == r.GetOffSoudaishou() || m_bushou == r.GetDefSoudaishou())
    role = 0;
  else if (m_bushou == r.GetOffSangun() || m_bushou == r.GetDefSangun())
    role = 1;
  m_role.SetText(kRoles[role]);
  // A negative entry means the officer leads no unit in this record, and the army text is left
  // empty.
  const int entry = r.FindButai(m_bushou->GetId());
  m_army.SetText(entry >= 0 ? CWarManager::GetArmyKindLongName(r.GetButaiArmyKind(entry)) : "");
}

// Works on the world as the scenario load left it and changes it: officers may join a force and
// get new soldiers, grades and equipment, and the war's unit slots are refilled.
void CSenjutsuCampaignDlg::ChooseOfficer() {
  // Comes before the early returns so that the page takes clicks again whichever way this method
  // ends.
  EnableWindow(TRUE);
  if (m_battle < 0 || m_battle >= kSenjutsuBattleCount || !m_loaded[static_cast<std::size_t>(m_battle)]) return;
  const CSenjutsuMapData& r = *m_records[static_cast<std::size_t>(m_battle)];
  CGameData* data = GetGameDataOfDoc();
  CWarManager* war = GetWarManager() ? GetWarManager() : CreateWarManager();
  if (!data || !war) return;
  ApplySenjutsuBattleAdjustments(m_battle);
  // The list below takes in every slot that holds an officer, so units left from an earlier choice
  // would be offered again without this reset.
  for (int i = 0; i < kWarButaiSlots; ++i) war->GetButai(i)->Reset();

  // The first force of the world and its ruler's city take in the officers
  // who serve no one, so that each shows as he will fight.
  CKunshu* force = NoneKunshu();
  for (int k = 0; k < kKunshuCount && !IsValidKunshu(force); ++k)
    if (IsValidKunshu(data->GetKunshu(k))) force = data->GetKunshu(k);
  // Without a valid force or ruler there is no city, and the free officers below then stay without
  // a force.
  CToshi* city = IsValidKunshu(force) && IsValidBushou(force->GetRuler()) ? force->GetRuler()->GetToshi() : NoneToshi();

  // Stays true if the loop never meets the record's own officer. Otherwise his army kind decides:
  // 0 to 2 is the attacking side, anything else the defending one.
  bool attacker = true;
  for (int j = 0; j < kSenjutsuUnits; ++j) {
    if (!r.IsButaiUsed(j)) continue;
    CBushou* x = r.GetButaiBushou(j);
    if (!IsValidBushou(x)) continue;
    const int k = r.GetButaiArmyKind(j);
    if (x == r.GetUserBushou()) attacker = k >= 0 && k <= 2;
    // Officers who already serve a ruler keep him. The others are first set free, and only those
    // who end up as STATUS_ZAIYA are moved to the ruler's city, if they are elsewhere, and then
    // join there.
    if (!IsValidKunshu(x->GetKunshu())) {
      FreeSenjutsuBushou(x);
      if (IsValidKunshu(force) && IsValidToshi(city) && x->GetStatus() == STATUS_ZAIYA) {
        if (x->GetToshi() != city) x->MoveZaiyaTo(city);
        x->JoinKunshu(force, city, 0);
      }
    }
    // Rulers keep their own merit and grade.
    if (!x->IsKunshu()) {
      x->SetMerit(60000);
      x->SetGrade(4);
    }
    x->SetSoldiers(r.GetButaiHeishi(j));
    x->SetTraining(r.GetButaiKunren(j));
    x->AddSoubi(static_cast<unsigned>(r.GetButaiAddSoubi(j)));
    x->RemoveSoubi(static_cast<unsigned>(r.GetButaiRemoveSoubi(j)));
    x->SetHeika(r.GetButaiHeika(j));
    // Record entry j fills war slot j, so the two can be matched by index.
    CWarButai* u = war->GetButai(j);
    u->SetBushou(x);
    u->SetArmyKind(k);
    const bool commander = x == r.GetOffSoudaishou() || x == r.GetDefSoudaishou();
    const bool advisor = x == r.GetOffSangun() || x == r.GetDefSangun();
    u->SetRole(commander ? kRoleSoudaishou : advisor ? kRoleSangun : kRoleButaichou);
  }

  CWarButaiList units;
  // Only the main army of the player's side is offered, kind 0 or 3. If the record's officer
  // stands in kind 2, for instance, the list still shows the units of kind 0.
  const int kind = attacker ? 0 : 3;
  for (int i = 0; i < kWarButaiSlots; ++i)
    if (CWarButai* u = war->GetButai(i); u->HasBushou() && u->GetArmyKind() == kind) units.AddTail(u);
  const int battle = m_battle;
  CBushou* chosen = StartupServices().officerChooser->Choose(units, this);
  // A click that reached the page as the list closed may have chosen
  // another battle: the officer belongs to the battle he was chosen for.
  if (IsValidBushou(chosen) && m_battle == battle) {
    m_bushou = chosen;
    ShowOfficer();
    const std::size_t i = static_cast<std::size_t>(m_battle);
    m_start.EnableWindow(CanStartSenjutsuBattle(*m_records[i], m_bushou) ? TRUE : FALSE);
  }
}

// The page's own buttons return TRUE even when the click is ignored, so such a click goes no
// further. Clicks are ignored without a document or while the page is disabled.
BOOL CSenjutsuCampaignDlg::OnCmdMsg(UINT id, int code) {
  const int cid = static_cast<int>(id);
  if (code != BN_CLICKED) return CStartupDlg::OnCmdMsg(id, code);
  if (cid >= kFirstTab && cid < kFirstTab + kChains) {
    if (HasDocument() && IsWindowEnabled()) ShowChain(cid - kFirstTab);
    return TRUE;
  }
  if (cid >= kFirstBattle && cid < kFirstBattle + kSlots) {
    // The button gives the slot and the open chain the rest: button 7351 in chain 2 is slot 2,
    // battle 2 * 5 + 2 = 12.
    if (HasDocument() && IsWindowEnabled()) ShowBattle(m_chain * kSlots + cid - kFirstBattle, cid - kFirstBattle);
    return TRUE;
  }
  if (cid == kChooseOfficer) {
    if (!HasDocument() || !IsWindowEnabled() || m_battle < 0) return TRUE;
    CSenjutsuBattle* b = CampaignBattle(m_battle);
    // Answer 2 asks for the battle's scenario to be loaded; the out values are left alone because
    // the choice is not final yet.
    Answer(2, b ? b->GetScenarioNumber() : 0);
    return TRUE;
  }
  if (cid == kStart) {
    if (!HasDocument() || !IsWindowEnabled() || m_battle < 0) return TRUE;
    // Both results are stored before Answer, so they are in place by the time the caller hears of
    // it.
    if (m_officerOut) *m_officerOut = m_bushou;
    if (m_battleOut) *m_battleOut = m_battle;
    Answer(0);
    return TRUE;
  }
  if (cid == kBack) {
    if (!HasDocument() || !IsWindowEnabled()) return TRUE;
    // Going back overwrites both results, so no earlier choice can be taken for a new one.
    if (m_officerOut) *m_officerOut = NoneBushou();
    if (m_battleOut) *m_battleOut = kSenjutsuNoBattle;
    Answer(1);
    return TRUE;
  }
  return CStartupDlg::OnCmdMsg(id, code);
}

// The template is registered before the dialog is constructed, since the page is built from its
// id. The two pointers in args are passed on as they are and must stay valid while the page is
// open.
CStartupDlg* MakeSenjutsuCampaignPage(const StartupPageArgs& args) {
  // The page's own template.
  RegisterDialogTemplates(kTemplate, 1);
  return new CSenjutsuCampaignDlg(args.campaignBattle, args.campaignOfficer, nullptr);
}
