#include "startup/StartupInstall.h"

#include "app/GameProcess.h"
#include "platform/mfc/DialogTemplate.h"
#include "resources/StartupDialogTemplates.h"
#include "startup/StartupController.h"
#include "startup/TitleView.h"

void InstallStartup() {
  RegisterDialogTemplates(resources::kStartupDialogTemplates, resources::kStartupDialogTemplateCount);
  RegisterDialogTemplates(resources::kStartupModalTemplates, resources::kStartupModalTemplateCount);
  SetPhaseFactory(SequencePhase::Title, &MakeTitleProcess);
  SetPhaseFactory(SequencePhase::Startup, &MakeStartupController);
}
