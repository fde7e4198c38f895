// The game program. The subsystems above the shell fill its seams here.
#include "app/GameProcess.h"
#include "app/MovieView.h"
#include "app/TavoApp.h"
#include "turn/CommandPhase.h"
#include "turn/DocTurnDisplay.h"
#include "ui/AppServices.h"

CTavoApp theApp;

namespace {
CTask* MakeCommandPhase(CTask* parent) { return new CCommandPhase(parent); }
}  // namespace

int main(int argc, char** argv) {
  SetPhaseFactory(SequencePhase::Movie, &MakeOpeningMovie);
  SetPhaseFactory(SequencePhase::CommandPhase, &MakeCommandPhase);
  // The dialog framework's message box, windows, host and control classes.
  InstallDialogServices();
  // The command phase speaks and asks through the document.
  InstallDocTurnDisplay();
  return AfxWinMain(argc, argv);
}
