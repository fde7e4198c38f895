#pragma once
// The start-up's part of the game's services (platform/Service.h tells the
// pattern): the tactics campaign run from the editor menu and the
// campaign page's officer list, the exchange files the data editors read
// and write, the start-up pages' dialogs, the quick start's menus and the
// editors' edits, most from libraries above the start-up. WireGame builds
// it; tests take it from tests/support/TestServices.h.
#include <cstdint>
#include <string>

#include "world/Services.h"

class CBushou;
class CBushouList;
class CEditedBushouFiles;
class CGameObjectList;
class CStartupEditSteps;
class CStartupPages;
class CTask;
class CToshiList;
class NewForceSetup;
class CWnd;

// The tactics campaign: the task pushed below the start-up for it, or null
// to return to the menu.
class CStartupCampaign {
 public:
  virtual ~CStartupCampaign() = default;
  virtual CTask* Make(CTask* parent) = 0;
};
// A run without windows has no campaign to play: the entry returns to the
// menu.
CStartupCampaign& NoStartupCampaign();

// The campaign page's choice of the officer the player leads among the
// units of his side: the chosen unit's officer, or null when the player
// cancels.
class CCampaignOfficerChooser {
 public:
  virtual ~CCampaignOfficerChooser() = default;
  virtual CBushou* Choose(const CGameObjectList& units, CWnd* parent) = 0;
};
// A run without windows has no list to choose from: nobody is chosen.
CCampaignOfficerChooser& NoCampaignOfficerChooser();

// The exchange files of registered officers and treasures, read and written
// by the data editors. A read ends with 11 (read) or 12 (nothing there), or
// 13/14 (unusable); a write with 11 (written), 12 or 13 (not written).
class CExchangeFiles {
 public:
  virtual ~CExchangeFiles() = default;
  virtual int Read(CTask* parent, const char* fileName) = 0;
  virtual int Write(CTask* parent, const char* fileName) = 0;
  // After a read: the message telling what became of the player's copy it
  // could not use (kept aside, left as it is), the path it names in `path`;
  // 0 when there is nothing to tell.
  virtual int KeptNote(const char* fileName, std::string& path) {
    (void)fileName;
    path.clear();
    return 0;
  }
};
// Without the editors no file is read (every read finds nothing there, 12)
// and none can be written (13).
CExchangeFiles& NoExchangeFiles();

// How a quick start asks for its scenario and message speed, and the
// officers it lets the player pick.
class CQuickStartDialogs {
 public:
  virtual ~CQuickStartDialogs() = default;
  // Index of the chosen entry (-1 cancelled).
  virtual int Select(const char* caption, const char* const* entries, int count) = 0;
  // Officer ids picked from `ids` (at most `max`); false on cancel.
  virtual bool PickOfficers(const char* caption, const int* ids, int count, int max, int* picked, int* pickedCount) = 0;
  // The question before the one officer chosen is taken: true for Yes.
  virtual bool Confirm(const char* text) = 0;
};
// A run without windows cancels every quick start.
CQuickStartDialogs& NoQuickStartDialogs();

// The questions the editors put to the player: a Yes/No question, a note,
// and the choosers their buttons open.
class CEditorQuestions {
 public:
  virtual ~CEditorQuestions() = default;
  // True for Yes.
  virtual bool Ask(const char* text) = 0;
  // True for OK, where the question is put with OK and Cancel.
  virtual bool Confirm(const char* text) = 0;
  // A note closed with OK.
  virtual void Tell(const char* text) = 0;
  // A new treasure's holder: an officer id, or -1 when nobody was chosen.
  virtual int ChooseHolder() = 0;
  // An officer's portrait, starting at `face`: true after OK, with the face
  // chosen and the officer who has it (null when nobody).
  virtual bool ChooseFace(int face, CWnd* parent, int* chosen, CBushou** holder) = 0;
  // An officer's skills and equipment: true after OK, with the bits set.
  virtual bool EditSkills(const char* name, std::uint32_t* bits, CWnd* parent) = 0;
  virtual bool EditSoubi(const char* name, unsigned* bits, CWnd* parent) = 0;
};
// A run without windows answers No, tells nobody and chooses nothing.
CEditorQuestions& NoEditorQuestions();

// The ruler page's new-force dialog and the choosers behind its buttons.
class CNewForceDialogs {
 public:
  virtual ~CNewForceDialogs() = default;
  // The dialog for force 0-2 of the set-up: 1 after OK or clear, 2 after
  // cancel.
  virtual int Run(NewForceSetup* forces, int force) = 0;
  // Officers from `candidates` (at most `max`), or a city: false when the
  // player cancelled.
  virtual bool ChooseOfficers(const CBushouList& candidates, int max, CBushouList& chosen) = 0;
  virtual bool ChooseCity(const CToshiList& candidates, const char* prompt, int* city) = 0;
};
// A run without windows cancels the dialog and every chooser.
CNewForceDialogs& NoNewForceDialogs();

struct CStartupServices {
  static constexpr const char* kPartName = "startup services";
  // The tactics campaign behind the editor menu.
  Service<CStartupCampaign> campaign;
  // The campaign page's officer list.
  Service<CCampaignOfficerChooser> officerChooser;
  // The exchange files a new game and the editors read and write.
  Service<CExchangeFiles> exchangeFiles;
  // The dialog of each start-up page (startup/StartupView.h).
  Service<const CStartupPages> pages;
  // The quick start's menus and officer lists.
  Service<CQuickStartDialogs> quickStart;
  // The editors' edits and event replay, and the edited-officer file
  // (startup/StartupSteps.h).
  Service<CStartupEditSteps> editSteps;
  Service<CEditedBushouFiles> editedBushou;
  // The editors' questions and choosers.
  Service<CEditorQuestions> editorQuestions;
  // The ruler page's new-force dialog.
  Service<CNewForceDialogs> newForce;
};

// The start-up's part as wired; a run that never wired it ends here, named.
inline CStartupServices& StartupServices() { return ServicePart<CStartupServices>(); }

// The start-up's services of a run without windows.
CStartupServices HeadlessStartupServices();
