/*
 * Hooks the start-up into the program at two points: its dialog templates go to the template
 * registration, and the title and start-up factories go to the main sequence's phases.
 */
#include "startup/StartupInstall.h"

#include "app/SequencePhases.h"
#include "platform/mfc/DialogTemplate.h"
#include "resources/StartupDialogTemplates.h"
#include "startup/StartupController.h"
#include "startup/TitleView.h"

void InstallStartup() {
  RegisterDialogTemplates(resources::kStartupDialogTemplates, resources::kStartupDialogTemplateCount);
  RegisterDialogTemplates(resources::kStartupModalTemplates, resources::kStartupModalTemplateCount);
}

void AddStartupPhases(CSequencePhases& phases) {
  phases.Add(SequencePhase::Title, &MakeTitleProcess);
  phases.Add(SequencePhase::Startup, &MakeStartupController);
}
