/*
 * Runs the page that sets the options of a new game. One table of choice groups drives it:
 * creating the buttons, checking one of a group and turning the checks into option bits all rest
 * on that table. Music and sound clicks take effect at once and are undone by Back; the other
 * choices live only in the buttons until OK writes them into the option objects handed to the
 * constructor. The initial checks come from the table, with music and sound then corrected from
 * the player's record.
 */
#include "startup/SettingsPage.h"

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/SoundManager.h"
#include "platform/sys/System.h"
#include "startup/NewGameOptions.h"
#include "startup/ScenarioPage.h"
#include "startup/StartupController.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CStartupConfigDlg, CStartupDlg)

namespace {
// A pair or triple of choices: the buttons, their pictures and the one
// checked when the page opens.
struct ChoiceGroup {
  int ids[3];
  int pictures[3];
  int count;
  // An index into ids, not a control id: 1 in the speed row checks 4087.
  int initial;
};
// The order must match the rows of kGroups, which the option tables index by these values.
enum Group { kFamily, kAishou, kPersonality, kHiddenPlaces, kLoyalty, kSpeed, kNewBushou, kMusic, kSound,
             kToshiChooser, kKunshuChooser, kBattle, kHiddenAbility, kStrict, kEdited, kKeepItems, kGroupCount };
// Fifteen pairs and one triple make 33 buttons. The unused third slot of a pair is zero, so loops
// must stop at count.
constexpr ChoiceGroup kGroups[kGroupCount] = {
    {{4097, 4098}, {3066, 3023}, 2, 0}, {{4099, 4100}, {3066, 3023}, 2, 0},
    {{4101, 4102}, {3066, 3023}, 2, 0}, {{4103, 4104}, {3066, 3023}, 2, 0},
    {{4084, 4085}, {2984, 2990}, 2, 0}, {{4086, 4087, 4088}, {3071, 3039, 3036}, 3, 1},
    {{4089, 4090}, {3080, 3081}, 2, 0}, {{4091, 4092}, {3042, 3040}, 2, 0},
    {{4093, 4094}, {3042, 3040}, 2, 0}, {{4107, 4108}, {3032, 3027}, 2, 0},
    {{4105, 4106}, {3032, 3027}, 2, 0}, {{7375, 7376}, {3042, 3040}, 2, 0},
    {{7377, 7378}, {3062, 3022}, 2, 1}, {{7379, 7380}, {3062, 3022}, 2, 1},
    {{7371, 7372}, {2988, 2989}, 2, 1}, {{7373, 7374}, {3080, 3081}, 2, 1},
};
// The first-word bit each two-way group sets with its first button.
constexpr struct {
  Group group;
  std::uint16_t bit;
} kOptionBits[] = {
    {kLoyalty, CNewGameOptions::kLoyaltyVisible}, {kNewBushou, CNewGameOptions::kNewBushou},
    {kMusic, CNewGameOptions::kMusic},             {kSound, CNewGameOptions::kSound},
    {kToshiChooser, CNewGameOptions::kToshiChooser}, {kKunshuChooser, CNewGameOptions::kKunshuChooser},
    {kBattle, CNewGameOptions::kBattle},           {kHiddenAbility, CNewGameOptions::kHiddenAbility},
    {kStrict, CNewGameOptions::kStrictTurns},      {kEdited, CNewGameOptions::kEditedBushou},
    {kKeepItems, CNewGameOptions::kKeepNewItems},
};
constexpr struct {
  Group group;
  std::uint16_t bit;
} kHistoricalBits[] = {{kFamily, CHistoricalDataOptions::kFamily},
                       {kAishou, CHistoricalDataOptions::kAishou},
                       {kPersonality, CHistoricalDataOptions::kPersonality},
                       {kHiddenPlaces, CHistoricalDataOptions::kHiddenPlaces}};

const ChoiceGroup* GroupOf(int id, int* index) {
  for (const ChoiceGroup& g : kGroups)
    for (int i = 0; i < g.count; ++i)
      if (g.ids[i] == id) {
        if (index) *index = i;
        return &g;
      }
  return nullptr;
}

// The sample a player hears on switching sound effects on: a rare call now
// and then. Its own generator, so the game's random streams stay untouched.
int SampleEffect() {
  std::uint32_t state = ::GetTickCount();
  const auto draw = [&state] {
    state = state * 1103515245u + 12345u;
    // Joins 15 bits from the upper half with the 16 lower bits into 31, so the result is never
    // negative and the remainders below give chances of about one in 65000 and one in 20000.
    return static_cast<int>((state >> 16) & 0x7FFF) | static_cast<int>((state & 0xFFFF) << 15);
  };
  if (draw() % 65000 == 0) return 52;
  if (draw() % 20000 == 0) return 66;
  return 0;
}
}  // namespace

// The pointers are kept, not copied: the choice, options and historical objects must live as long
// as the page uses them.
CStartupConfigDlg::CStartupConfigDlg(ScenarioChoice* choice, int scenarioNumber, int officer, int city,
                                     CNewGameOptions* options, CHistoricalDataOptions* historical, CWnd* parent)
    : CStartupDlg(2923, -1, 0x2000, kIDD, parent),
      m_choice(choice),
      m_scenarioNumber(scenarioNumber),
      m_officer(officer),
      m_city(city),
      m_options(options),
      m_historical(historical) {}

CStartupConfigDlg::~CStartupConfigDlg() = default;

const ControlLayout* CStartupConfigDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {
      {4080, 328, 108, 496, 16}, {4081, 328, 156, 496, 16},
      {4097, 272, 236, 76, 32},  {4098, 360, 236, 76, 32},  {4099, 272, 280, 76, 32},  {4100, 360, 280, 76, 32},
      {4101, 272, 324, 76, 32},  {4102, 360, 324, 76, 32},  {4103, 272, 368, 76, 32},  {4104, 360, 368, 76, 32},
      {4084, 272, 440, 76, 32},  {4085, 360, 440, 76, 32},  {4089, 272, 484, 76, 32},  {4090, 360, 484, 76, 32},
      {7371, 272, 528, 76, 32},  {7372, 360, 528, 76, 32},  {7373, 272, 572, 76, 32},  {7374, 360, 572, 76, 32},
      {4105, 632, 236, 76, 32},  {4106, 792, 236, 76, 32},  {4107, 632, 280, 76, 32},  {4108, 792, 280, 76, 32},
      {4086, 632, 324, 76, 32},  {4087, 712, 324, 76, 32},  {4088, 792, 324, 76, 32},  {4091, 632, 368, 76, 32},
      {4092, 792, 368, 76, 32},  {4093, 632, 412, 76, 32},  {4094, 792, 412, 76, 32},  {7375, 632, 456, 76, 32},
      {7376, 792, 456, 76, 32},  {7377, 632, 528, 76, 32},  {7378, 792, 528, 76, 32},  {7379, 632, 572, 76, 32},
      {7380, 792, 572, 76, 32},  {kOk, 728, 636, 76, 38},   {kBack, 808, 636, 76, 38}, {-1, 0, 0, 0, 0}};
  return kLayout;
}

// Counts through kGroups in the order in which OnInitDialog fills m_choices, so the position is
// the array index: 4100 is the second button of the second group and gives 3. Changing either walk
// alone would pair ids with the wrong buttons.
CDIBRadioButton* CStartupConfigDlg::GetChoice(int id) {
  int n = 0;
  for (const ChoiceGroup& g : kGroups)
    for (int i = 0; i < g.count; ++i, ++n)
      if (g.ids[i] == id) return &m_choices[n];
  return nullptr;
}

bool CStartupConfigDlg::IsChecked(int id) {
  CDIBRadioButton* b = GetChoice(id);
  return b && b->GetCheck();
}

// Keeps one button checked per group by setting the given one and clearing the rest; an unknown id
// changes nothing.
void CStartupConfigDlg::Check(int id) {
  int index = 0;
  const ChoiceGroup* g = GroupOf(id, &index);
  if (!g) return;
  for (int i = 0; i < g->count; ++i) GetChoice(g->ids[i])->SetCheck(i == index ? 1 : 0);
}

BOOL CStartupConfigDlg::OnInitDialog() {
  m_scenarioLine.SubclassDlgItem(kScenarioLine, this);
  m_officerLine.SubclassDlgItem(kOfficerLine, this);
  int n = 0;
  for (const ChoiceGroup& g : kGroups)
    for (int i = 0; i < g.count; ++i) m_choices[n++].SubclassDlgItem(g.ids[i], this);
  m_ok.SubclassDlgItem(kOk, this);
  m_back.SubclassDlgItem(kBack, this);
  CStartupDlg::OnInitDialog();
  for (const ChoiceGroup& g : kGroups)
    for (int i = 0; i < g.count; ++i) GetChoice(g.ids[i])->SetImage(g.pictures[i], FALSE);
  m_ok.SetImage(3041, FALSE);
  m_ok.SetRegionMode(1, FALSE);
  m_back.SetImage(2981, FALSE);
  m_back.SetRegionMode(1, FALSE);
  m_scenarioLine.SetBkMode(TRANSPARENT, FALSE);
  m_officerLine.SetBkMode(TRANSPARENT, FALSE);

  if (GetActiveTavoDoc() && m_choice) {
    // EX numbers 100 to 104 show as EXS1 to EXS5; other scenarios show one above their number, so
    // 0 shows as S1.
    const ScenarioChoice& c = *m_choice;
    // S%d　%3d年%2d月　%s / EXS%d　%3d年%2d月　%s
    m_scenarioLine.SetText(
        IsExScenarioNumber(c.number)
            ? FormatMessageText("EXS%d　%3d年%2d月　%s", {c.number - 99, c.startYear, c.startMonth, c.title})
            : FormatMessageText("S%d　%3d年%2d月　%s", {c.number + 1, c.startYear, c.startMonth, c.title}));
  }
  CGameData* data = GetActiveTavoDoc() ? GetGameDataOfDoc() : nullptr;
  CBushou* officer = data ? data->GetBushou(m_officer) : nullptr;
  if (IsValidBushou(officer)) {
    CString status;
    officer->GetColumnText(130, status);
    CToshi* own = officer->GetToshi();
    if (IsValidToshi(own)) {
      m_officerLine.SetText(FormatMessageText("%s　%s　身份：%s　所在：%s",
                                              {officer->GetName(), officer->GetAzana(), status, own->GetName()}));
    } else {
      // A waiting officer stays in no city: the city given to the page.
      CToshi* given = data->GetToshi(m_city);
      m_officerLine.SetText(FormatMessageText(
          "%s　%s　身份：%s　所在: %s",
          {officer->GetName(), officer->GetAzana(), status, IsValidToshi(given) ? given->GetName() : ""}));
    }
  }
  // The starting checks are fixed; only music and sound follow the profile.
  for (const ChoiceGroup& g : kGroups) Check(g.ids[g.initial]);
  // Remembered for Back, which restores these values: 1 unless a valid record has the setting off.
  m_music = m_sound = 1;
  CGameRecord* record = DocGameRecord();
  if (IsValidGameRecord(record)) {
    if (!record->IsBGMEnabled()) {
      Check(4092);
      m_music = 0;
    }
    if (!record->IsSEEnabled()) {
      Check(4094);
      m_sound = 0;
    }
  }
  return TRUE;
}

// Each two-way group is read through its first button alone; Check keeps the second its opposite.
// If either target is null, nothing is written to the other.
void CStartupConfigDlg::WriteOptions(CNewGameOptions* options, CHistoricalDataOptions* historical) {
  if (!options || !historical) return;
  bool allKept = true;
  for (const auto& h : kHistoricalBits) {
    const bool keep = IsChecked(kGroups[h.group].ids[0]);
    keep ? historical->Set(h.bit) : historical->Clear(h.bit);
    allKept = allKept && keep;
  }
  // The overall bit needs all four groups kept: with only kPersonality switched to its second
  // button, that bit and kHistorical are cleared while the other three stay set.
  options->Put(CNewGameOptions::kHistorical, allKept);
  for (const auto& o : kOptionBits) options->Put(o.bit, IsChecked(kGroups[o.group].ids[0]));
  if (IsChecked(4086)) options->SetSpeedShort();
  if (IsChecked(4087)) options->SetSpeedNormal();
  if (IsChecked(4088)) options->SetSpeedUnlimited();
}

BOOL CStartupConfigDlg::OnCmdMsg(UINT id, int code) {
  const int cid = static_cast<int>(id);
  if (code == BN_CLICKED && GroupOf(cid, nullptr)) {
    if (!IsWindowEnabled()) return TRUE;
    Check(cid);
    // Music and effects are switched on the click itself, not at OK, so the player can judge the
    // change while still on the page.
    if (cid == 4091) EnableBGM(TRUE);
    if (cid == 4092) EnableBGM(FALSE);
    if (cid == 4093) {
      EnableSE(TRUE);
      // Effects are switched on first, so the sample is requested while they are enabled.
      PlaySE(SampleEffect(), 0);
    }
    if (cid == 4094) EnableSE(FALSE);
    return TRUE;
  }
  if (cid == kOk && code == BN_CLICKED) {
    if (!IsWindowEnabled()) return TRUE;
    // Disabling the page first makes a second OK click return at the test above, so the options
    // are written once.
    EnableWindow(FALSE);
    if (GetActiveTavoDoc()) {
      WriteOptions(m_options, m_historical);
      // OK answers 0 here and Back 1, the reverse of the scenario page.
      Answer(0);
    }
    return TRUE;
  }
  if (cid == kBack && code == BN_CLICKED) {
    if (!IsWindowEnabled()) return TRUE;
    // Undoes any music or sound switching done on the page. OK skips this, so there the switches
    // stay as clicked.
    EnableBGM(m_music);
    EnableSE(m_sound);
    Answer(1);
    return TRUE;
  }
  return CStartupDlg::OnCmdMsg(id, code);
}

// Only pointers to the options pass through here, so OK changes the caller's own objects.
CStartupDlg* MakeSettingsPage(const StartupPageArgs& args) {
  return new CStartupConfigDlg(args.scenario, args.scenarioNumber, args.officer, args.city, args.options,
                               args.historical, nullptr);
}
