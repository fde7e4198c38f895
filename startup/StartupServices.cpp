/*
 * Supplies the answers the start-up gets when there is nobody to ask, and bundles them for a run
 * without windows. Each accessor returns a function-local static, built at its first call and
 * shared by every caller, so the references stay good for the rest of the run. The answers are the
 * ordinary cancel, null and nothing-there values, so a step that receives them follows its normal
 * path and needs no test for a missing window.
 */
#include "startup/StartupServices.h"

#include "startup/StartupSteps.h"
#include "startup/StartupView.h"

CStartupCampaign& NoStartupCampaign() {
  class CNone final : public CStartupCampaign {
   public:
    CTask* Make(CTask*) override { return nullptr; }
  };
  static CNone campaign;
  return campaign;
}

CCampaignOfficerChooser& NoCampaignOfficerChooser() {
  class CNone final : public CCampaignOfficerChooser {
   public:
    CBushou* Choose(const CGameObjectList&, CWnd*) override { return nullptr; }
  };
  static CNone chooser;
  return chooser;
}

CExchangeFiles& NoExchangeFiles() {
  class CNone final : public CExchangeFiles {
   public:
    // With 12, CheckRead leaves the game's data as it is; 13 or 14 would report the file and clear
    // what it feeds.
    int Read(CTask*, const char*) override { return 12; }
    int Write(CTask*, const char*) override { return 13; }
  };
  static CNone files;
  return files;
}

CQuickStartDialogs& NoQuickStartDialogs() {
  class CNone final : public CQuickStartDialogs {
   public:
    int Select(const char*, const char* const*, int) override { return -1; }
    bool PickOfficers(const char*, const int*, int, int, int*, int*) override { return false; }
    bool Confirm(const char*) override { return false; }
  };
  static CNone dialogs;
  return dialogs;
}

CEditorQuestions& NoEditorQuestions() {
  class CNone final : public CEditorQuestions {
   public:
    bool Ask(const char*) override { return false; }
    bool Confirm(const char*) override { return false; }
    void Tell(const char*) override {}
    int ChooseHolder() override { return -1; }
    // The output parameters stay unwritten, so a caller may read them only after true.
    bool ChooseFace(int, CWnd*, int*, CBushou**) override { return false; }
    bool EditSkills(const char*, std::uint32_t*, CWnd*) override { return false; }
    bool EditSoubi(const char*, unsigned*, CWnd*) override { return false; }
  };
  static CNone questions;
  return questions;
}

CNewForceDialogs& NoNewForceDialogs() {
  class CNone final : public CNewForceDialogs {
   public:
    int Run(NewForceSetup*, int) override { return 2; }
    bool ChooseOfficers(const CBushouList&, int, CBushouList&) override { return false; }
    bool ChooseCity(const CToshiList&, const char*, int*) override { return false; }
  };
  static CNone dialogs;
  return dialogs;
}

CStartupServices HeadlessStartupServices() {
  // Designated initialisers must follow the declaration order of CStartupServices, so a new
  // service takes the same place here as in the struct.
  return {.campaign = NoStartupCampaign(),
          .officerChooser = NoCampaignOfficerChooser(),
          .exchangeFiles = NoExchangeFiles(),
          .pages = NoStartupPages(),
          .quickStart = NoQuickStartDialogs(),
          .editSteps = NoStartupEditSteps(),
          .editedBushou = NoEditedBushouFiles(),
          .editorQuestions = NoEditorQuestions(),
          .newForce = NoNewForceDialogs()};
}
