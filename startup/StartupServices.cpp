#include "startup/StartupServices.h"

#include "startup/StartupSteps.h"
#include "startup/StartupView.h"

CStartupServices& StartupServices() {
  CStartupServices* startup = Services().startup;
  if (!startup) MissingServicePart("startup services");
  return *startup;
}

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
  };
  static CNone dialogs;
  return dialogs;
}

CStartupServices HeadlessStartupServices() {
  return {.campaign = NoStartupCampaign(),
          .officerChooser = NoCampaignOfficerChooser(),
          .exchangeFiles = NoExchangeFiles(),
          .pages = NoStartupPages(),
          .quickStart = NoQuickStartDialogs(),
          .editSteps = NoStartupEditSteps(),
          .editedBushou = NoEditedBushouFiles()};
}
