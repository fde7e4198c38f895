// The unit dialogs on the sample world: who is chosen and leads, troop
// kinds, the food line, the questions before marching, what a cancel
// leaves behind, and how the main-army and allied-army dialogs look.
#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "resources/CommandDialogTemplates.h"
#include "tests/support/DialogLayoutAudit.h"
#include "tests/support/TestServices.h"
#include "tests/support/TextFit.h"
#include "tests/ui/ListTestSupport.h"
#include "turn/ExpeditionRoleWord.h"
#include "ui/ButaiCommandDlg.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// The null backend's answers: the index of the box's button.
constexpr int kOk = 0, kCancel = 1;

// A unit dialog whose officer choosers answer from a script.
template <class Base>
class CScripted : public Base {
 public:
  using Base::Base;
  // Stands in for the officer chooser: it notes the mode and maximum it was called with, then
  // hands out the next scripted list. With no script left it returns FALSE and leaves result as it
  // was. The candidates are ignored, so a script must itself name officers that fit the dialog.
  BOOL ChooseOfficers(CBushouList& result, const CBushouList&, int maximum, const char*, const BYTE*, int,
                      int mode) override {
    modes.push_back(mode);
    maxima.push_back(maximum);
    if (answers.empty()) return FALSE;
    // The scripted officers replace what the list held before; without this they would be added to
    // an earlier choice.
    result.RemoveAll();
    for (CBushou* b : answers.front()) result.AddTail(b);
    answers.pop_front();
    return TRUE;
  }
  // Stands in for the city chooser: it records the prompt, type and number of cities offered, and
  // answers with the scripted city, or the none city when no city was set. A null prompt is stored
  // as an empty text, since a std::string may not be built from a null pointer.
  CToshi* SelectToshi(const CToshiList& candidates, const char* prompt, int type) override {
    cityPrompts.push_back(prompt ? prompt : "");
    cityTypes.push_back(type);
    offeredCities = candidates.GetCount();
    return city ? city : NoneToshi();
  }
  // One list of officers for each expected call of the chooser, used up from the front. A step may
  // push the next list just before it triggers the call.
  std::deque<std::vector<CBushou*>> answers;
  std::vector<int> modes, maxima;
  CToshi* city = nullptr;
  std::vector<std::string> cityPrompts;
  std::vector<int> cityTypes;
  // Stays -1 until the city chooser has been called, so an uncalled chooser differs from one that
  // was offered no cities.
  int offeredCities = -1;
};
using CTestMainArmyDlg = CScripted<CMainArmyDlg>;
using CTestAlliedArmyDlg = CScripted<CAlliedArmyDlg>;

// What a dialog handed over when it was confirmed. The role words are copied as numbers at that
// moment, so later changes to the officers do not alter the record; words[i] belongs to
// officers[i].
struct Applied {
  std::vector<CBushou*> officers;
  std::vector<int> words;
  int mainArmy = -1;
};
// Global because RecordApply is a free function without access to the fixture. It outlives each
// test, so SetUp empties it.
std::vector<Applied> g_applied;
void RecordApply(const CBushouList& officers, int mainArmy) {
  Applied a;
  for (int i = 0; i < officers.GetCount(); ++i) {
    a.officers.push_back(officers.GetAt(i));
    a.words.push_back(static_cast<int>(ExpeditionRoleWord::Of(officers.GetAt(i)).GetWord()));
  }
  a.mainArmy = mainArmy;
  g_applied.push_back(a);
}

// Gives each test three officers of one city and force with known figures, and swaps the step that
// applies a confirmed dialog for RecordApply. Tests address the officers by index and rely on
// their order: officer 0 is the wisest and weakest in war, officer 2 the strongest and least wise.
class ButaiCommandDlgTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    RegisterDialogTemplates(resources::kCommandDialogTemplates, resources::kCommandDialogTemplateCount);
    SetGameDoc(world_.get());
    g_applied.clear();
    choices_.apply = &RecordApply;
    // A city with at least `n` serving officers of its owner, none a ruler.
    for (int i = 0; i < kBushouCount && army_.GetCount() < 3; ++i) {
      // Officer b only proposes a city and a force; the inner loop then gathers up to three
      // serving officers who share both with him.
      CBushou* b = world_->Data().GetBushou(i);
      if (!IsValidBushou(b) || !b->IsServing() || !IsValidToshi(b->GetToshi())) continue;
      // An earlier proposal may have found only one or two officers, and those must not mix with
      // the officers of the next city.
      army_.RemoveAll();
      for (int j = 0; j < kBushouCount && army_.GetCount() < 3; ++j) {
        CBushou* o = world_->Data().GetBushou(j);
        if (IsValidBushou(o) && o->IsServing() && o->GetToshi() == b->GetToshi() && o->GetKunshu() == b->GetKunshu())
          army_.AddTail(o);
      }
    }
    // A fatal failure here keeps the test body from running, so the bodies may use indexes 0 to 2
    // unchecked.
    ASSERT_EQ(army_.GetCount(), 3);
    // Ordinary generals with soldiers, distinct abilities and troop kind 2.
    for (int i = 0; i < 3; ++i) {
      CBushou* b = army_.GetAt(i);
      // With equal status the abilities decide who leads. The governor's test below changes one
      // officer to status 1 to see rank win over ability.
      b->SetStatusRaw(3);
      b->SetSoldiersRaw(1000 + 100 * i);
      for (int raw : {0, 1}) {
        // The two abilities run against each other: war is 60, 70, 80 and intelligence 90, 80, 70
        // for officers 0, 1 and 2. The base values are set alike, so current and base ability give
        // the same ranking.
        b->SetAbilityRaw(raw, raw == 0 ? 60 + 10 * i : 90 - 10 * i);  // war, intelligence
        b->SetBaseAbilityRaw(raw, raw == 0 ? 60 + 10 * i : 90 - 10 * i);
      }
      // Bit k of the flags makes troop kind k usable, so 0xFF allows all eight kinds and 0x03 only
      // kinds 0 and 1.
      b->SetHeikaFlags(0xFF);
      b->SetTroopKindRaw(2);
      // A dialog keeps its choice for an officer, his role and troop kind, in the user data; each
      // test starts with none left there.
      b->SetUserData(nullptr);
    }
    city_ = army_.GetHead()->GetToshi();
  }
  static int Role(CBushou* b) { return ExpeditionRoleWord::Of(b).GetRole(); }
  static int Heika(CBushou* b) { return ExpeditionRoleWord::Of(b).GetHeika(); }
  // Copies the window's text into a string that can still be compared after the dialog has closed.
  static std::string TextOf(CWnd& w) {
    CString t;
    w.GetWindowText(t);
    return std::string(static_cast<const char*>(t));
  }
  // The help line shows the dialog's own help, wherever the mouse was left.
  std::function<void()> Capture(tavo::test::RgbImage& picture, CTavoDlg& dlg) {
    // Both are captured by reference, so the caller's picture and dialog must live until DoModal
    // has run this step.
    return [&picture, &dlg] { picture = DialogPicture(dlg); };
  }
  // The first officer's army of the given kind from the same city, and the
  // other two as this dialog's candidates.
  void LeadArmy(OtherArmy& army, int kind) {
    // Officer 0 alone makes up the other army, so its summary shows one officer and 1000 soldiers.
    army.armyKind = kind;
    army.city = city_;
    army.officers.AddTail(army_.GetAt(0));
  }
  CBushouList TheOtherTwo() {
    CBushouList two(10);
    two.AddTail(army_.GetAt(1));
    two.AddTail(army_.GetAt(2));
    return two;
  }
  CBushouList army_{10};
  CToshi* city_ = nullptr;
  // A confirmed dialog's choices are recorded, not applied.
  CUnitChoicesTwin choices_;
  // Declared after choices_, so it is built later and destroyed earlier than the object it refers
  // to.
  CUseTwin<CUnitChoices> useChoices_{TurnServices().unitChoices, choices_};
};

// The steps given to WhenIdle run while DoModal is open. The first reads the dialog and clicks
// execute; if that click did not close it, the last step ends it with IDCANCEL, and the test fails
// on the result instead of waiting forever.
TEST_F(ButaiCommandDlgTest, OneCandidateIsChosenLeadsAloneAndMarchesAfterOneQuestion) {
  CBushouList one(10);
  one.AddTail(army_.GetAt(1));
  CTestMainArmyDlg dlg(army_.GetAt(1), city_, one, 0, TRUE, nullptr);
  // The starting values are the opposite of what is expected, so a step that never ran shows up as
  // a failure.
  BOOL chooseEnabled = TRUE, executeEnabled = FALSE;
  CBushou *commander = nullptr, *advisor = nullptr;
  int boxes = -1;
  std::string rowName, commanderName;
  WhenIdle({[&] {
              chooseEnabled = dlg.GetChooseUnitsButton().IsWindowEnabled();
              executeEnabled = dlg.GetExecuteButton().IsWindowEnabled();
              commander = dlg.GetCommanderChoice();
              advisor = dlg.GetAdvisorChoice();
              rowName = TextOf(*dlg.GetDlgItem(CButaiCommandDlg::kFirstNameId));
              commanderName = TextOf(*dlg.GetDlgItem(CMainArmyDlg::kCommanderNameId));
              boxes = backend_->MessageBoxCount();
              // The answer must be set before the click, because the question is asked while the
              // click is being handled.
              backend_->SetMessageBoxAnswer(kOk);
              ClickOn(dlg.GetExecuteButton().m_hWnd);
            },
            [&] { dlg.EndDialog(IDCANCEL); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetChosen().GetCount(), 1);
  EXPECT_FALSE(chooseEnabled);
  EXPECT_TRUE(executeEnabled);
  EXPECT_EQ(commander, army_.GetAt(1));
  EXPECT_EQ(advisor, NoneBushou());
  EXPECT_EQ(rowName, army_.GetAt(1)->GetName());
  EXPECT_EQ(commanderName, army_.GetAt(1)->GetName());
  EXPECT_EQ(backend_->MessageBoxCount() - boxes, 1) << "one officer: no question about the advisor";
  ASSERT_EQ(g_applied.size(), 1u);
  EXPECT_EQ(g_applied[0].mainArmy, 1);
  EXPECT_EQ(g_applied[0].officers, std::vector<CBushou*>{army_.GetAt(1)});
  // The low four bits hold the troop kind and the next four the role: commander is 2, so 2 * 16 +
  // 2 = 0x22.
  EXPECT_EQ(g_applied[0].words, std::vector<int>{0x22}) << "commander with troop kind 2";
}

// An officer's name comes from the scenario or save file as it stands: the
// help line over his troop-kind button shows it whole, '%' and all, and
// completes only the message's own slot with his usable kinds.
TEST_F(ButaiCommandDlgTest, HelpLineShowsAnOfficerNamedWithPercentSignsAsItStands) {
  // The two parts of the name join to "%s%n%%". Used as a format it would change or take up
  // arguments, so finding it unaltered in the line shows that it was inserted as plain text.
  CBushou* b = army_.GetAt(0);
  ASSERT_TRUE(b->SetSei("%s"));
  ASSERT_TRUE(b->SetMei("%n%%"));
  b->SetHeikaFlags(0x03);
  b->SetTroopKindRaw(0);
  CBushouList one(10);
  one.AddTail(b);
  CTestMainArmyDlg dlg(b, city_, one, 0, FALSE, nullptr);
  std::string line;
  WhenIdle({[&] {
              const CRect button = WindowRectOf(dlg.GetDlgItem(CButaiCommandDlg::kFirstHeikaId)->m_hWnd);
              // The move only places the mouse; the help line is read in a later step, after the
              // dialog has had time to react.
              backend_->MouseMove(button.left + 2, button.top + 2);
            },
            [&] { line = TextOf(dlg.GetHelpLine()); }, [&] { dlg.EndDialog(IDCANCEL); }});
  dlg.DoModal();
  EXPECT_EQ(line,
            Big5("變更") + b->GetName() + Big5("的兵種。可用兵種：") + HeikaName(0) + Big5("‧") + HeikaName(1));
  EXPECT_NE(line.find("%s%n%%"), std::string::npos);
}

// A row no officer fills has no help of its own: over its troop-kind
// button the help line keeps the dialog's own text, before any officer is
// chosen and beside a row that has one, at both screen sizes.
TEST_F(ButaiCommandDlgTest, TroopKindButtonOfAnEmptyRowHasNoHelpOfItsOwn) {
  CBushou* b = army_.GetAt(0);
  b->SetHeikaFlags(0x03);
  b->SetTroopKindRaw(0);
  // The line expected over a filled row: the officer's name, then his two usable kinds from flags
  // 0x03, joined by a dot.
  const std::string own = Big5("變更") + b->GetName() + Big5("的兵種。可用兵種：") + HeikaName(0) + Big5("‧") + HeikaName(1);
  for (int width : {800, 1024}) {
    SCOPED_TRACE(width);
    tavo::win::SetScreenMode(width, width == 800 ? 600 : 768, false);
    for (int candidates : {1, 3}) {
      SCOPED_TRACE(candidates);
      CBushouList list(10);
      for (int i = 0; i < candidates; ++i) list.AddTail(army_.GetAt(i));
      CTestMainArmyDlg dlg(b, city_, list, 0, FALSE, nullptr);
      std::string dialogLine;
      std::vector<std::string> lines;
      auto hover = [&](int row) {
        // The row is captured by value because the returned step runs long after this call has
        // ended and its parameter is gone; the dialog and the backend are still there and may be
        // held by reference.
        return [&, row] {
          const CRect button = WindowRectOf(dlg.GetDlgItem(CButaiCommandDlg::kFirstHeikaId + row)->m_hWnd);
          backend_->MouseMove(button.left + 2, button.top + 2);
        };
      };
      auto read = [&] { lines.push_back(TextOf(dlg.GetHelpLine())); };
      WhenIdle({[&] { dialogLine = static_cast<const char*>(dlg.HelpLineFor(CMainArmyDlg::kIDD)); }, hover(0), read,
                hover(1), read, [&] { dlg.EndDialog(IDCANCEL); }});
      dlg.DoModal();
      ASSERT_EQ(lines.size(), 2u);
      ASSERT_FALSE(dialogLine.empty());
      // One candidate is chosen at once and fills the first row; three wait
      // for the player's choice and leave every row empty.
      EXPECT_EQ(lines[0], candidates == 1 ? own : dialogLine);
      EXPECT_EQ(lines[1], dialogLine);
      for (const std::string& line : lines) EXPECT_EQ(line.find("ErrorCode"), std::string::npos) << line;
    }
  }
  // The loop ends at 1024 x 768; this puts the smaller screen back so that the wide one does not
  // stay set.
  tavo::win::SetScreenMode(800, 600, false);
}

// Checks the button in an open dialog first, with an officer who has a single usable kind, and
// then the stepping rule by itself on a table of flags, masks and starting kinds.
TEST_F(ButaiCommandDlgTest, TroopKindButtonsStepThroughUsableKindsOnly) {
  CBushou* footOnly = army_.GetAt(0);
  footOnly->SetHeikaFlags(0x01);
  footOnly->SetTroopKindRaw(0);
  CBushouList one(10);
  one.AddTail(footOnly);
  CTestMainArmyDlg dlg(footOnly, city_, one, 0, FALSE, nullptr);
  BOOL enabled = TRUE;
  int kindAfter = -1;
  CString help;
  WhenIdle({[&] {
    enabled = dlg.GetDlgItem(CButaiCommandDlg::kFirstHeikaId)->IsWindowEnabled();
    // The command is sent straight to the dialog although the button is disabled, so the handler
    // itself has to leave the kind at 0.
    dlg.OnCmdMsg(CButaiCommandDlg::kFirstHeikaId, BN_CLICKED);
    kindAfter = Heika(footOnly);
    dlg.GetControlHelpText(CButaiCommandDlg::kFirstHeikaId, help);
    dlg.EndDialog(IDCANCEL);
  }});
  dlg.DoModal();
  EXPECT_FALSE(enabled);
  EXPECT_EQ(kindAfter, 0);
  EXPECT_NE(std::string(static_cast<const char*>(help)).find(HeikaName(0)), std::string::npos);
  // The dot stands only between two kinds, so a help text with one usable kind has none.
  EXPECT_EQ(std::string(static_cast<const char*>(help)).find(Big5("‧")), std::string::npos);

  CBushou* b = army_.GetAt(1);
  struct Case {
    unsigned flags;
    int mask, from, next;
  };
  // A step goes to the next higher kind allowed by both flags and mask and wraps after 7. Mask -1
  // allows every kind; 83 is 64 + 16 + 2 + 1, kinds 0, 1, 4 and 6, so 1 steps to 4 and 6 wraps to
  // 0. With no usable kind, or a start outside 0 to 7 such as 9 or -1, the kind comes back
  // unchanged.
  const Case cases[] = {
      {0xFF, -1, 0, 1}, {0xFF, -1, 7, 0}, {0x05, -1, 0, 2}, {0x05, -1, 2, 0}, {0xFF, 83, 1, 4},
      {0xFF, 83, 6, 0}, {0x01, -1, 0, 0}, {0x00, -1, 3, 3}, {0xFF, -1, 9, 9}, {0xFF, -1, -1, -1},
  };
  for (const Case& c : cases) {
    b->SetHeikaFlags(c.flags);
    EXPECT_EQ(NextUsableHeika(b, c.from, c.mask), c.next) << c.flags << " " << c.mask << " " << c.from;
  }
  EXPECT_EQ(NextUsableHeika(NoneBushou(), 2, -1), 2);
}

// The picture a button drew last, cut as it cut it.
struct DrawnSprite : CDIBButton {
  // Naming the member through the derived class satisfies the rule for protected access, while the
  // pointer to member has the base class's type and so can be applied to a plain CDIBButton.
  static CPhasedSprite* Of(CDIBButton& button) { return button.*(&DrawnSprite::m_pSprite); }
};

// The troop-kind picture is a sheet of eight kinds by four states: a button
// shows its officer's kind in its row, and a row without an officer the
// first kind, greyed.
TEST_F(ButaiCommandDlgTest, TroopKindButtonsCutTheSheetIntoEightKinds) {
  CBushou* b = army_.GetAt(0);
  b->SetTroopKindRaw(5);
  CBushouList one(10);
  one.AddTail(b);
  CTestMainArmyDlg dlg(b, city_, one, 0, FALSE, nullptr);
  SIZE sheet{0, 0};
  GetImageSize(&sheet, 3362);
  // The cell sizes below are fractions of this size, so an image that was not found must stop the
  // test here.
  ASSERT_GT(sheet.cy, 0);
  struct Drawn {
    int phases = -1, width = -1, height = -1, phase = -1;
    BOOL enabled = TRUE;
  };
  Drawn drawn[2];
  WhenIdle({[&] {
    // The sprite keeps the cut of the last drawing, so the buttons have to be drawn before it is
    // read.
    DialogPicture(dlg);  // every button drawn as the player sees it
    for (int i = 0; i < 2; ++i) {
      CDIBButton& button = dlg.GetRow(i)->m_heika;
      const CPhasedSprite* sprite = DrawnSprite::Of(button);
      ASSERT_NE(sprite, nullptr);
      drawn[i] = {sprite->GetPhaseCount(), sprite->GetWidth(), sprite->GetHeight(), sprite->GetPhase(),
                  button.IsWindowEnabled()};
    }
    dlg.EndDialog(IDCANCEL);
  }});
  dlg.DoModal();
  for (const Drawn& d : drawn) {
    // The phases number the cells row by row, four states to a kind. Phase / 4 is therefore the
    // kind and phase % 4 the state.
    EXPECT_EQ(d.phases, 8 * 4);
    EXPECT_EQ(d.width, sheet.cx / 4);
    EXPECT_EQ(d.height, sheet.cy / 8);
  }
  EXPECT_TRUE(drawn[0].enabled);
  EXPECT_EQ(drawn[0].phase / 4, 5);
  EXPECT_FALSE(drawn[1].enabled);
  // Row 0 and the fourth column, the greyed state: 0 * 4 + 3 = 3.
  EXPECT_EQ(drawn[1].phase, 0 * 4 + 3);
}

// Follows one dialog through four steps: choosing three units, making the advisor commander first
// with Cancel and then with OK, and marching. Each step relies on what the step before it left in
// the dialog.
TEST_F(ButaiCommandDlgTest, TheAdvisorMadeCommanderAfterTheQuestionAndTwoQuestionsBeforeMarching) {
  CTestMainArmyDlg dlg(army_.GetAt(0), city_, army_, 0, TRUE, nullptr);
  // Used by the click on the choose button; the lists for the two commander choices are pushed
  // later, right before each is needed.
  dlg.answers.push_back({army_.GetAt(0), army_.GetAt(1), army_.GetAt(2)});
  CBushou *firstCommander = nullptr, *firstAdvisor = nullptr, *afterRefusal = nullptr;
  CBushou *commander = nullptr, *advisor = nullptr;
  int asked = -1, marchQuestions = -1, formerRole = -1, newRole = -1;
  BOOL chooseEnabled = FALSE;
  WhenIdle({[&] {
              chooseEnabled = dlg.GetChooseUnitsButton().IsWindowEnabled();
              ClickOn(dlg.GetChooseUnitsButton().m_hWnd);
            },
            [&] {
              firstCommander = dlg.GetCommanderChoice();
              firstAdvisor = dlg.GetAdvisorChoice();
              // The advisor chosen as commander: Cancel keeps things as they were.
              asked = backend_->MessageBoxCount();
              // Officer 0, the present advisor, is picked as commander, which makes the dialog ask
              // before it takes the advisor away from his post.
              dlg.answers.push_back({firstAdvisor});
              backend_->SetMessageBoxAnswer(kCancel);
              dlg.OnCmdMsg(CMainArmyDlg::kCommanderButtonId, BN_CLICKED);
              afterRefusal = dlg.GetCommanderChoice();
              dlg.answers.push_back({firstAdvisor});
              backend_->SetMessageBoxAnswer(kOk);
              dlg.OnCmdMsg(CMainArmyDlg::kCommanderButtonId, BN_CLICKED);
              // The variable first holds the count before both attempts and now the difference:
              // one question for the refusal and one for the consent.
              asked = backend_->MessageBoxCount() - asked;
              commander = dlg.GetCommanderChoice();
              advisor = dlg.GetAdvisorChoice();
              // The roles are read while the dialog is open, straight from the officers' words, so
              // they show that the change reached the officers and not only the dialog's own
              // fields.
              formerRole = Role(firstCommander);
              newRole = Role(firstAdvisor);
            },
            [&] {
              marchQuestions = backend_->MessageBoxCount();
              ClickOn(dlg.GetExecuteButton().m_hWnd);
            },
            [&] { dlg.EndDialog(IDCANCEL); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Only the march's questions remain in the difference, since the starting count was taken just
  // before the click on execute.
  marchQuestions = backend_->MessageBoxCount() - marchQuestions;
  EXPECT_TRUE(chooseEnabled);
  // Generals only: the strongest leads, the wisest of the rest advises.
  EXPECT_EQ(firstCommander, army_.GetAt(2));
  // Officer 2 leads with war 80; of the remaining two, officer 0 with intelligence 90 comes before
  // officer 1 with 80.
  EXPECT_EQ(firstAdvisor, army_.GetAt(0));
  EXPECT_EQ(afterRefusal, firstCommander);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(commander, firstAdvisor);
  // The former advisor now leads and nobody is put in his place; the former commander drops to
  // role 0 and does not become advisor.
  EXPECT_EQ(advisor, NoneBushou());
  EXPECT_EQ(formerRole, 0);
  EXPECT_EQ(newRole, 2);
  EXPECT_EQ(marchQuestions, 2) << "three officers and no advisor: asked twice";
  // The first entry is the choice of units with mode 4, the other two are the choices of a
  // commander with mode 5.
  EXPECT_EQ(dlg.modes, (std::vector<int>{4, 5, 5})) << "the regular attackers' units are limited by points";
  ASSERT_EQ(g_applied.size(), 1u);
  EXPECT_EQ(g_applied[0].officers.size(), 3u);
}

// Status outranks ability: officer 0 has the lowest war value, 60, but as governor he is the only
// candidate for commander.
TEST_F(ButaiCommandDlgTest, AGovernorAmongTheUnitsLeadsAndIsNoAdvisorCandidate) {
  army_.GetAt(0)->SetStatusRaw(1);  // the weakest in war, but the governor
  CTestMainArmyDlg dlg(army_.GetAt(0), city_, army_, 3, FALSE, nullptr);
  // The governor stands in the middle of the list, so his leading cannot come from being first or
  // last in it.
  dlg.answers.push_back({army_.GetAt(2), army_.GetAt(0), army_.GetAt(1)});
  BOOL commanderButton = TRUE, advisorButton = FALSE;
  WhenIdle({[&] { dlg.OnCmdMsg(CButaiCommandDlg::kChooseUnitsId, BN_CLICKED); },
            [&] {
              commanderButton = dlg.GetDlgItem(CMainArmyDlg::kCommanderButtonId)->IsWindowEnabled();
              advisorButton = dlg.GetDlgItem(CMainArmyDlg::kAdvisorButtonId)->IsWindowEnabled();
              // Ending the dialog directly bypasses OnCancel, which would clear the choices; they
              // can still be read after DoModal.
              dlg.EndDialog(IDCANCEL);
            }});
  dlg.DoModal();
  EXPECT_EQ(dlg.GetCommanderChoice(), army_.GetAt(0));
  // Intelligence decides between the two left: 80 for officer 1 against 70 for officer 2.
  EXPECT_EQ(dlg.GetAdvisorChoice(), army_.GetAt(1)) << "the wiser of the other two";
  EXPECT_EQ(dlg.GetCommanderCandidates().GetCount(), 1);
  EXPECT_FALSE(dlg.GetAdvisorCandidates().Contains(army_.GetAt(0)));
  // With a single candidate there is nothing to choose and the button is disabled; two possible
  // advisors keep the other one enabled.
  EXPECT_FALSE(commanderButton);
  EXPECT_TRUE(advisorButton);
}

// The only candidate is chosen as the dialog opens, so the missing destination is all that holds
// the execute button back. Choosing a city must enable it without any other action.
TEST_F(ButaiCommandDlgTest, TheDestinationIsChosenFromSeveralBeforeTheArmyMayMarch) {
  CToshiList targets(10);
  for (int i = 0; i < kToshiCount && targets.GetCount() < 2; ++i)
    if (CToshi* t = world_->Data().GetToshi(i); IsValidToshi(t) && t != city_) targets.AddTail(t);
  ASSERT_EQ(targets.GetCount(), 2);
  CBushouList one(10);
  one.AddTail(army_.GetAt(0));
  CTestMainArmyDlg dlg(army_.GetAt(0), city_, one, targets, 0, FALSE, nullptr);
  // The second city is scripted, so a dialog that simply took the first target would be noticed.
  dlg.city = targets.GetAt(1);
  BOOL before = TRUE, after = FALSE, buttonEnabled = FALSE;
  std::string name;
  CString destinationHelp, unitsHelp;
  WhenIdle({[&] {
              before = dlg.GetExecuteButton().IsWindowEnabled();
              buttonEnabled = dlg.GetDlgItem(CMainArmyDlg::kDestinationButtonId)->IsWindowEnabled();
              dlg.GetControlHelpText(CMainArmyDlg::kDestinationButtonId, destinationHelp);
              dlg.GetControlHelpText(CButaiCommandDlg::kChooseUnitsId, unitsHelp);
              dlg.OnCmdMsg(CMainArmyDlg::kDestinationButtonId, BN_CLICKED);
            },
            [&] {
              after = dlg.GetExecuteButton().IsWindowEnabled();
              name = TextOf(*dlg.GetDlgItem(CMainArmyDlg::kDestinationNameId));
              dlg.EndDialog(IDCANCEL);
            }});
  dlg.DoModal();
  EXPECT_FALSE(before) << "no destination yet";
  EXPECT_TRUE(buttonEnabled);
  EXPECT_TRUE(after);
  EXPECT_EQ(dlg.GetDestination(), targets.GetAt(1));
  EXPECT_EQ(name, targets.GetAt(1)->GetName());
  EXPECT_EQ(dlg.cityTypes, std::vector<int>{6});
  EXPECT_EQ(dlg.offeredCities, 2);
  // The help for the destination names how many cities there are to choose from, here 2.
  EXPECT_NE(std::string(static_cast<const char*>(destinationHelp)).find("2"), std::string::npos);
  EXPECT_NE(std::string(static_cast<const char*>(unitsHelp)).find("10"), std::string::npos);
}

// Each line shows the food the army takes, the city's stock and the days it lasts. The figures fit
// one unit a day for every 300 soldiers, rounded up, and a march of at most 30 days. So 301
// soldiers eat 2 a day and 25 lasts 12 days, while 3000 eat 10 a day and take 300 of the 500 for
// 30 days.
TEST_F(ButaiCommandDlgTest, TheFoodLineCountsDaysOfTheHomeCitysFood) {
  const std::string day = Big5("日");
  struct Case {
    int soldiers, food;
    std::string line;
  };
  // 301 soldiers eat 2 a day; an army too large for 32 bits still counts.
  const Case cases[] = {{301, 25, "      25/      25  (12" + day + ")"},
                        {0, 25, "       0/      25  (--" + day + ")"},
                        {2000000000, 25, "      25/      25  ( 0" + day + ")"},
                        {3000, 500, "     300/     500  (30" + day + ")"}};
  // Kept so that the city's own stock can be put back after the cases have overwritten it.
  const int food = city_->GetFood();
  for (const Case& c : cases) {
    CBushouList all(10);
    for (int i = 0; i < 3; ++i) {
      army_.GetAt(i)->SetSoldiersRaw(c.soldiers);
      all.AddTail(army_.GetAt(i));
    }
    city_->SetFood(c.food);
    // One officer for the first cases, all three (6e9 soldiers) for the large one.
    CBushouList one(10);
    one.AddTail(army_.GetAt(0));
    // An army past what the game allows shows figures wider than their
    // boxes: the sum is what this case holds, not the layout.
    std::optional<tavo::test::CLayoutAuditPause> pastTheMaximum;
    if (c.soldiers == 2000000000) pastTheMaximum.emplace();
    CTestMainArmyDlg dlg(army_.GetAt(0), city_, c.soldiers == 2000000000 ? all : one, 3, FALSE, nullptr);
    // In mode 2 the officers passed in count as chosen from the start, so the food line is
    // complete without a call of the chooser.
    dlg.SetMode(2);
    std::string line, home;
    WhenIdle({[&] {
      line = TextOf(dlg.GetFoodLine());
      home = TextOf(*dlg.GetDlgItem(CButaiCommandDlg::kHomeNameId));
      dlg.EndDialog(IDCANCEL);
    }});
    dlg.DoModal();
    EXPECT_EQ(line, c.line) << c.soldiers;
    EXPECT_EQ(home, city_->GetName());
    // The days go to the box's second line rather than past its edge.
    EXPECT_EQ(tavo::test::TextsCut(tavo::test::BoxesOf(dlg.GetControlLayout()),
                                   {{CButaiCommandDlg::kFoodId, line, true}}),
              std::vector<std::string>{});
  }
  city_->SetFood(food);
}

// Reads the candidates' words while the dialog is open and their user data after it was cancelled,
// to show that opening stores something for every candidate and cancelling takes all of it away
// again.
TEST_F(ButaiCommandDlgTest, CancelClearsEveryCandidatesChoice) {
  CTestMainArmyDlg dlg(army_.GetAt(0), city_, army_, 3, TRUE, nullptr);
  std::vector<int> during;
  WhenIdle({[&] {
    // The words exist before any unit has been chosen: opening the dialog already gave each
    // candidate his own troop kind, 2.
    for (int i = 0; i < 3; ++i) during.push_back(Heika(army_.GetAt(i)));
    dlg.OnCancel();
  }});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(during, (std::vector<int>{2, 2, 2}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(army_.GetAt(i)->GetUserData(), nullptr) << i;
  EXPECT_EQ(dlg.GetDestination(), NoneToshi());
  EXPECT_TRUE(dlg.GetChosen().IsEmpty());
  // A cancelled dialog must not reach the apply step at all.
  EXPECT_TRUE(g_applied.empty());
}

// Mode 2 takes the army as given: all twelve officers are chosen, the roles come from their stored
// words, the buttons that would change them are disabled, and OnOK goes straight to applying.
TEST_F(ButaiCommandDlgTest, ReviewModeShowsAnArmyLargerThanItsRowsAndMarchesWithoutQuestions) {
  CBushouList many = Officers(12);
  // Every officer gets an empty word first, so that exactly one of them carries the commander's
  // role.
  for (int i = 0; i < 12; ++i) ExpeditionRoleWord().StoreIn(many.GetAt(i));
  ExpeditionRoleWord lead;
  lead.SetRole(ExpeditionRoleWord::kCommander);
  // The commander is the last of the twelve, so he must be found by his stored role and not by his
  // place in the list.
  lead.StoreIn(many.GetAt(11));
  CTestMainArmyDlg dlg(army_.GetAt(0), city_, many, 0, TRUE, nullptr);
  dlg.SetMode(2);
  CBushou* commander = nullptr;
  BOOL commanderButton = TRUE, rowButton = TRUE;
  int boxes = -1;
  WhenIdle({[&] {
    commander = dlg.GetCommanderChoice();
    commanderButton = dlg.GetDlgItem(CMainArmyDlg::kCommanderButtonId)->IsWindowEnabled();
    rowButton = dlg.GetDlgItem(CButaiCommandDlg::kFirstHeikaId)->IsWindowEnabled();
    boxes = backend_->MessageBoxCount();
    dlg.OnOK();
    // Taking the count on both sides of OnOK leaves only the questions it asked itself, and none
    // are expected.
    boxes = backend_->MessageBoxCount() - boxes;
  }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetChosen().GetCount(), 12);
  EXPECT_EQ(commander, many.GetAt(11));
  EXPECT_FALSE(commanderButton);
  EXPECT_FALSE(rowButton);
  EXPECT_EQ(boxes, 0);
  ASSERT_EQ(g_applied.size(), 1u);
  EXPECT_EQ(g_applied[0].officers.size(), 12u);
}

// Holds the rules for values at the edge: army kinds outside the table give a row with an empty
// name and image -1, and the setters of the role word clamp what does not fit into their bits.
TEST_F(ButaiCommandDlgTest, ArmyKindsOutsideTheTableReadAsTheEmptyRow) {
  for (int kind : {-1, 6, 7, 100}) {
    EXPECT_STREQ(GetArmyKindDef(kind).name, "") << kind;
    EXPECT_EQ(GetArmyKindDef(kind).image, -1) << kind;
  }
  EXPECT_EQ(GetArmyKindDef(0).limitedChoice, 1);
  EXPECT_EQ(GetArmyKindDef(3).mainArmy, 1);
  EXPECT_EQ(GetArmyKindDef(4).mainArmy, 0);
  // Kind 20 is clamped to 15, the most four bits hold, and role -3 to 0, so the low byte becomes
  // 0x0F. The upper 24 bits start as ones to show that neither setter touches them.
  ExpeditionRoleWord w(0xFFFFFF00u);
  w.SetHeika(20);
  w.SetRole(-3);
  EXPECT_EQ(w.GetWord(), 0xFFFFFF0Fu) << "setters clamp and keep the other bits";
  army_.GetAt(0)->SetWarAdvisor();
  army_.GetAt(1)->SetWarCommander();
  // Officer 1 now holds both war posts, which makes the order in which the two are looked at
  // visible in his word.
  army_.GetAt(1)->SetWarAdvisor();
  // Advisor is role 1 and the troop kind is 2: 1 * 16 + 2 = 0x12. An officer without a post keeps
  // role 0 and gives 0x02, and the none officer gives 0.
  EXPECT_EQ(ExpeditionRoleWord::FromBushou(army_.GetAt(0)).GetWord(), 0x12u);
  EXPECT_EQ(ExpeditionRoleWord::FromBushou(army_.GetAt(1)).GetWord(), 0x22u) << "the commander's role wins";
  EXPECT_EQ(ExpeditionRoleWord::FromBushou(army_.GetAt(2)).GetWord(), 0x02u);
  EXPECT_EQ(ExpeditionRoleWord::FromBushou(NoneBushou()).GetWord(), 0u);
}

// The dialog sums up an army that is already formed while the player picks units for a second one.
// Cancelling asks first as well, so the steps answer one question with Cancel and the next with
// OK.
TEST_F(ButaiCommandDlgTest, AlliedArmySummarisesTheOthersAndAsksBeforeGoingOrGivingUp) {
  OtherArmy main;
  LeadArmy(main, 3);
  CBushouList mine = TheOtherTwo();
  CTestAlliedArmyDlg dlg(army_.GetAt(1), city_, mine, city_, 4, TRUE, &main, nullptr, nullptr);
  std::string kind, count, soldiers, second;
  BOOL executeBefore = TRUE, executeAfter = FALSE, openAfterCancel = FALSE;
  int questions = -1;
  WhenIdle({[&] {
              kind = TextOf(*dlg.GetDlgItem(CAlliedArmyDlg::kFirstSummaryId));
              count = TextOf(*dlg.GetDlgItem(CAlliedArmyDlg::kFirstSummaryId + 2));
              soldiers = TextOf(*dlg.GetDlgItem(CAlliedArmyDlg::kFirstSummaryId + 3));
              // Only one other army is passed in, so the second summary has nothing to show.
              second = TextOf(*dlg.GetDlgItem(CAlliedArmyDlg::kSecondSummaryId));
              // Two candidates are not chosen automatically as a single one would be; until the
              // player picks, the execute button stays disabled.
              executeBefore = dlg.GetExecuteButton().IsWindowEnabled();
              dlg.answers.push_back({army_.GetAt(1)});
              dlg.OnCmdMsg(CButaiCommandDlg::kChooseUnitsId, BN_CLICKED);
            },
            [&] {
              executeAfter = dlg.GetExecuteButton().IsWindowEnabled();
              questions = backend_->MessageBoxCount();
              backend_->SetMessageBoxAnswer(kCancel);
              dlg.OnCancel();
              // Cancel was the answer to the question about giving up, so the window must still
              // exist and can go on to OnOK below.
              openAfterCancel = ::IsWindow(dlg.m_hWnd);
              backend_->SetMessageBoxAnswer(kOk);
              dlg.OnOK();
              questions = backend_->MessageBoxCount() - questions;
            },
            [&] { dlg.EndDialog(IDCANCEL); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(kind, GetArmyKindDef(3).name);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(soldiers, "1000");
  EXPECT_EQ(second, "");
  EXPECT_FALSE(executeBefore);
  EXPECT_TRUE(executeAfter);
  EXPECT_TRUE(openAfterCancel);
  // One question came from OnCancel and one from OnOK.
  EXPECT_EQ(questions, 2);
  EXPECT_EQ(dlg.modes, std::vector<int>{5});
  EXPECT_EQ(dlg.maxima, std::vector<int>{5});
  // The total counts both armies: 1000 soldiers of officer 0, already in the main army, and 1100
  // of officer 1, chosen here.
  EXPECT_EQ(dlg.GetTotalSoldiers(), 1000 + 1100);
  ASSERT_EQ(g_applied.size(), 1u);
  EXPECT_EQ(g_applied[0].mainArmy, 0);
}

TEST_F(ButaiCommandDlgTest, TheWarOpeningsArmiesMayNotAllStayHome) {
  // A siege limits the defenders' troop kinds; whether they may refuse
  // depends on hostile neighbours.
  CScripted<CDefenceArmyDlg> defence(army_.GetAt(0), city_, army_, 1, nullptr);
  CString prompt;
  int mask = 0;
  BOOL cancelEnabled = TRUE;
  WhenIdle({[&] {
              defence.GetChooserPrompt(prompt);
              mask = defence.GetHeikaMask(army_.GetAt(0));
              cancelEnabled = defence.GetCancelButton().IsWindowEnabled();
              // OnCancel is called even when its button is disabled, so the refusal has to come
              // from the handler. A dialog that stays open is then ended with IDABORT, a result
              // that cannot be mistaken for a cancel.
              defence.OnCancel();
            },
            [&] { defence.EndDialog(IDABORT); }});
  const INT_PTR result = defence.DoModal();
  // 83 is 64 + 16 + 2 + 1, so under siege only troop kinds 0, 1, 4 and 6 remain.
  EXPECT_EQ(mask, 83);
  EXPECT_NE(std::string(static_cast<const char*>(prompt)).find(GetArmyKindDef(3).name), std::string::npos);
  CToshiList hostile(10);
  // Which neighbours the sample city has is not fixed here, so the expected result is worked out
  // from the city itself.
  const bool refusable = city_->GetHostileNeighbours(hostile) > 0;
  EXPECT_EQ(!!cancelEnabled, refusable);
  EXPECT_EQ(result, refusable ? IDCANCEL : IDABORT);

  OtherArmy main;
  LeadArmy(main, 0);
  CScripted<CJointArmyDlg> joint(army_.GetAt(1), city_, TheOtherTwo(), city_, &main, nullptr, nullptr);
  WhenIdle({[&] {
              cancelEnabled = joint.GetCancelButton().IsWindowEnabled();
              joint.OnCancel();
            },
            [&] { joint.EndDialog(IDABORT); }});
  // The joint army has no way to refuse: its cancel button is disabled and OnCancel leaves the
  // dialog open until the last step ends it.
  EXPECT_EQ(joint.DoModal(), IDABORT);
  EXPECT_FALSE(cancelEnabled);
  EXPECT_EQ(joint.GetArmyKind().image, 3234);
}

// The defenders may stay home only beside a hostile neighbour: an unowned
// city or a force without an alliance, not an ally nor their own force.
TEST_F(ButaiCommandDlgTest, TheDefenceMayBeRefusedOnlyBesideAHostileNeighbour) {
  // The cases need a second force, whichever valid one comes first, to own a neighbouring city as
  // ally or as enemy.
  CKunshu* own = city_->GetKunshu();
  CKunshu* other = nullptr;
  for (int i = 0; i < kKunshuCount && !other; ++i)
    if (CKunshu* k = world_->Data().GetKunshu(i); IsValidKunshu(k) && k != own) other = k;
  ASSERT_NE(other, nullptr);
  CToshiList neighbours(10);
  ASSERT_GT(city_->GetNeighbours(neighbours), 0);
  CToshi* first = neighbours.GetAt(0);
  struct Case {
    const char* name;
    CKunshu* owner;
    int alliance;
    bool refusable;
  } cases[] = {
      {"own force all round", own, 0, false},
      {"an unowned neighbour", NoneKunshu(), 0, true},
      {"an allied neighbour", other, 12, false},
      {"an enemy neighbour", other, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All neighbours return to the city's own force before one is changed, so only the first can
    // decide the case and nothing remains from the case before.
    for (int i = 0; i < neighbours.GetCount(); ++i) neighbours.GetAt(i)->SetOwner(own);
    first->SetOwner(c.owner);
    // The alliance is set from both sides, so it does not matter which force is asked about the
    // other. A period of 12 makes them allies and 0 makes them enemies.
    own->SetAlliancePeriod(other, c.alliance);
    other->SetAlliancePeriod(own, c.alliance);
    CScripted<CDefenceArmyDlg> defence(army_.GetAt(0), city_, army_, 0, nullptr);
    BOOL cancelEnabled = !c.refusable;
    WhenIdle({[&] {
                cancelEnabled = defence.GetCancelButton().IsWindowEnabled();
                // Sends the command a click on cancel would send, so the message passes through
                // the dialog's normal handling and not straight into OnCancel.
                defence.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
              },
              [&] { defence.EndDialog(IDABORT); }});
    EXPECT_EQ(defence.DoModal(), c.refusable ? IDCANCEL : IDABORT);
    EXPECT_EQ(!!cancelEnabled, c.refusable);
  }
}

TEST_F(ButaiCommandDlgTest, GoldenMainArmyAndAlliedArmy) {
  tavo::test::RgbImage mainPicture, alliedPicture;
  {
    CTestMainArmyDlg dlg(army_.GetAt(0), city_, army_, 0, FALSE, nullptr);
    dlg.answers.push_back({army_.GetAt(0), army_.GetAt(1), army_.GetAt(2)});
    // The second row's troop kind is moved on from kind 2 before the picture is taken, so the
    // picture shows a changed row beside unchanged ones.
    WhenIdle({[&] { dlg.OnCmdMsg(CButaiCommandDlg::kChooseUnitsId, BN_CLICKED); },
              [&] { dlg.OnCmdMsg(CButaiCommandDlg::kFirstHeikaId + 1, BN_CLICKED); }, Capture(mainPicture, dlg),
              [&] { dlg.EndDialog(IDCANCEL); }});
    dlg.DoModal();
  }
  {
    OtherArmy main;
    LeadArmy(main, 0);
    CBushouList mine = TheOtherTwo();
    // Officer 0 already forms the main army, so only the other two are candidates and are chosen
    // here.
    CTestAlliedArmyDlg dlg(army_.GetAt(1), city_, mine, city_, 1, FALSE, &main, nullptr, nullptr);
    dlg.answers.push_back({army_.GetAt(1), army_.GetAt(2)});
    WhenIdle({[&] { dlg.OnCmdMsg(CButaiCommandDlg::kChooseUnitsId, BN_CLICKED); }, Capture(alliedPicture, dlg),
              [&] { dlg.EndDialog(IDCANCEL); }});
    dlg.DoModal();
  }
  EXPECT_EQ(tavo::test::CompareGolden("ui_main_army_dialog", mainPicture), "");
  EXPECT_EQ(tavo::test::CompareGolden("ui_allied_army_dialog", alliedPicture), "");
}

// The roles and kinds are stored in the officers before the dialog is built, and it has to show
// them as they are: no chooser is scripted, and the buttons that could alter the proposal must be
// disabled.
TEST_F(ButaiCommandDlgTest, ExpeditionReviewShowsTheProposalAsItStands) {
  // The proposal: the second officer commands, the third advises.
  for (int i = 0; i < 3; ++i) {
    ExpeditionRoleWord w;
    // Role 2 is the commander, 1 the advisor and 0 neither. The proposal differs from what the
    // dialog would pick by ability, where officer 2 would lead.
    w.SetRole(i == 1 ? 2 : i == 2 ? 1 : 0);
    // The commander gets kind 3 although his own troop kind is 2, so the stored word and the
    // officer's own value can be told apart.
    w.SetHeika(i == 1 ? 3 : 2);
    w.StoreIn(army_.GetAt(i));
  }
  CToshiList targets(10);
  targets.AddTail(city_);
  using CTestReviewDlg = CScripted<CExpeditionCommandDlg>;
  CTestReviewDlg dlg(army_.GetAt(0), city_, army_, targets, nullptr);
  BOOL chooseEnabled = TRUE, commanderEnabled = TRUE, heikaEnabled = TRUE;
  int chosen = -1;
  CBushou* commander = nullptr;
  CString help;
  tavo::test::RgbImage picture;
  WhenIdle({[&] {
              chooseEnabled = dlg.GetChooseUnitsButton().IsWindowEnabled();
              commanderEnabled = dlg.GetDlgItem(CMainArmyDlg::kCommanderButtonId)->IsWindowEnabled();
              heikaEnabled = dlg.GetDlgItem(CButaiCommandDlg::kFirstHeikaId)->IsWindowEnabled();
              chosen = dlg.GetChosen().GetCount();
              commander = dlg.GetCommanderChoice();
              dlg.GetControlHelpText(CMainArmyDlg::kIDD, help);
            },
            Capture(picture, dlg), [&] { dlg.EndDialog(IDOK); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Nobody called SetMode here; the review dialog enters mode 2 by itself.
  EXPECT_EQ(dlg.GetMode(), 2);
  EXPECT_FALSE(chooseEnabled);
  EXPECT_FALSE(commanderEnabled);
  EXPECT_FALSE(heikaEnabled) << "nothing of the proposal changes";
  EXPECT_EQ(chosen, 3);
  EXPECT_EQ(commander, army_.GetAt(1));
  EXPECT_NE(std::string(static_cast<const char*>(help)).find(GetArmyKindDef(0).name), std::string::npos);
  EXPECT_TRUE(g_applied.empty()) << "the review applies nothing";
  EXPECT_EQ(tavo::test::CompareGolden("ui_expedition_review_dialog", picture), "");
}

// Runs the whole way by clicks and commands: choose the units, read the help, take the picture and
// execute. The result stays in the dialog for the caller to read, and nothing is applied.
TEST_F(ButaiCommandDlgTest, ExpeditionSupportPicksTheSupportingArmy) {
  OtherArmy main;
  LeadArmy(main, 0);
  CBushouList mine = TheOtherTwo();
  using CTestSupportDlg = CScripted<CExpeditionSupportDlg>;
  CTestSupportDlg dlg(army_.GetAt(1), city_, mine, city_, &main, nullptr);
  // The second candidate is scripted, so the result must follow the choice and not the order of
  // the list.
  dlg.answers.push_back({army_.GetAt(2)});
  CString help;
  tavo::test::RgbImage picture;
  WhenIdle({[&] { dlg.OnCmdMsg(CButaiCommandDlg::kChooseUnitsId, BN_CLICKED); },
            [&] { dlg.GetControlHelpText(CAlliedArmyDlg::kIDD, help); }, Capture(picture, dlg),
            [&] { ClickOn(dlg.GetExecuteButton().m_hWnd); }, [&] { dlg.EndDialog(IDCANCEL); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  ASSERT_EQ(dlg.GetChosen().GetCount(), 1);
  EXPECT_EQ(dlg.GetChosen().GetAt(0), army_.GetAt(2));
  EXPECT_EQ(dlg.GetArmyKind().image, 3236) << "the attacker's supporting army";
  EXPECT_NE(std::string(static_cast<const char*>(help)).find(GetArmyKindDef(1).name), std::string::npos);
  EXPECT_TRUE(g_applied.empty());
  EXPECT_EQ(tavo::test::CompareGolden("ui_expedition_support_dialog", picture), "");
}

// The ruler may order a march from a city he does not stand in, or the
// defence of the city he is in: the question names where the army goes and
// never the ruler's own city as where it leaves from.
TEST_F(ButaiCommandDlgTest, TheMarchQuestionNamesWhereTheArmyGoes) {
  CBushou* elsewhere = nullptr;
  for (int i = 0; i < kBushouCount && !elsewhere; ++i) {
    CBushou* b = world_->Data().GetBushou(i);
    // Any valid officer in another city will do; what matters is that the one giving the order
    // does not stand in the army's home city.
    if (IsValidBushou(b) && IsValidToshi(b->GetToshi()) && b->GetToshi() != city_) elsewhere = b;
  }
  ASSERT_NE(elsewhere, nullptr);
  // Despite its name this is the city the ordering officer stands in, not where the army goes; its
  // name must be absent from the question.
  CToshi* target = elsewhere->GetToshi();
  CBushouList one(10);
  one.AddTail(army_.GetAt(1));
  CTestMainArmyDlg dlg(elsewhere, city_, one, 0, FALSE, nullptr);
  std::string question;
  WhenIdle({[&] {
              dlg.SetDestination(city_);
              // Cancel answers the question, so the army does not march and the last step can
              // close the dialog.
              backend_->SetMessageBoxAnswer(kCancel);
              dlg.OnOK();
              question = backend_->LastMessageBoxText();
            },
            [&] { dlg.EndDialog(IDCANCEL); }});
  dlg.DoModal();
  // The city's name is stored in Big5 and the question is read back as UTF-8, so the name is
  // converted before the search.
  EXPECT_NE(question.find("前往" + text::Big5ToUtf8(city_->GetName())), std::string::npos) << question;
  EXPECT_EQ(question.find(text::Big5ToUtf8(target->GetName())), std::string::npos) << question;
}

// The expedition's plate shows what the chosen units will cost the officer
// before he marches (10 each, 50 for himself); the war's defending army
// costs nothing and keeps its plate at 0.
TEST_F(ButaiCommandDlgTest, TheExpeditionsPlateShowsWhatTheChosenUnitsCost) {
  CBushou* leader = army_.GetAt(0);
  // A fixed stock of 200 points gives the second figure of every plate below.
  leader->SetActionPointsRaw(200);
  struct Case {
    int kind;
    std::vector<CBushou*> units;
    const char* plate;
  };
  // Two officers cost 2 * 10 = 20, and the leader's own part adds 50 for 70 in all. The third case
  // repeats the units of the first with kind 3, so only the kind of army can bring the cost down
  // to 0.
  const Case cases[] = {
      {0, {army_.GetAt(1), army_.GetAt(2)}, " 20/200"},
      {0, {leader, army_.GetAt(1), army_.GetAt(2)}, " 70/200"},
      {3, {army_.GetAt(1), army_.GetAt(2)}, "  0/200"},
  };
  for (const Case& c : cases) {
    // The list of targets stays empty, since the cost depends on the units and not on a
    // destination.
    CToshiList targets(10);
    CTestMainArmyDlg dlg(leader, city_, army_, targets, c.kind, FALSE, nullptr);
    dlg.answers.push_back(c.units);
    std::string before, after;
    WhenIdle({[&] {
                // Three candidates wait for the player's choice, so the plate starts at 0 in every
                // case and changes only once the units are chosen.
                before = TextOf(*dlg.GetDlgItem(CCityCommandDlg::kCostId));
                dlg.OnCmdMsg(CButaiCommandDlg::kChooseUnitsId, BN_CLICKED);
              },
              [&] {
                after = TextOf(*dlg.GetDlgItem(CCityCommandDlg::kCostId));
                dlg.EndDialog(IDCANCEL);
              }});
    dlg.DoModal();
    EXPECT_EQ(before, "  0/200") << "kind " << c.kind << ": nothing chosen yet";
    EXPECT_EQ(after, c.plate) << "kind " << c.kind << ", " << c.units.size() << " units";
  }
}

}  // namespace
