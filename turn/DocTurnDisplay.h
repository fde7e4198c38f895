#pragma once
// The turn display of the running program: the game document's return-to-
// title flag, turn officer and focused city, the sound manager's music, and
// the document's speech and message windows, its choice menu, its value-
// change reports and the game's Yes/No box. Its messages, speeches and
// questions are the document's own presenter calls.
#include "turn/TurnDisplay.h"

class CDocTurnDisplay : public CTurnDisplay {
 public:
  bool IsReturnToTitle() override;
  void ChangeBGM(int music, int loop) override;
  void SetActingBushou(CBushou* officer) override;
  CBushou* GetActingBushou() override;
  void SetFocusToshi(CToshi* city) override;
  CToshi* GetFocusToshi() override;
  bool AskYesNo(const char* text) override;
  // The game's OK/Cancel box with Cancel the default button.
  bool AskOkCancel(const char* text) override;
  void ShowBushouSpeech(CBushou* speaker, const char* text) override;
  void ShowNamedSpeech(const char* name, int faceImageId, const char* text) override;
  using CTurnDisplay::ShowMessage;
  void ShowMessage(const char* text, int waitCode, int imageId, int limit) override;
  // The choice menu; without a document the first item.
  int AskChoice(const char* prompt, const std::vector<std::string>& items) override;
  // The merit-and-fame report in the document's message window.
  void ReportBushouPairChange(CBushou* officer, int oldMerit, int oldFame, int waitCode) override;
};

// Installs the program's turn display (the headless one stays for tests).
void InstallDocTurnDisplay();
