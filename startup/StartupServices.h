#pragma once
// The start-up's part of the game's services (world/Services.h tells the
// pattern): the tactics campaign run from the editor menu and the
// campaign page's officer list, the exchange files the data editors read
// and write, the start-up pages' dialogs, the quick start's menus and the
// editors' edits, most from libraries above the start-up. WireGame builds
// it; tests take it from tests/support/TestServices.h.
#include "world/Services.h"

class CBushou;
class CEditedBushouFiles;
class CGameObjectList;
class CStartupEditSteps;
class CStartupPages;
class CTask;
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
// by the data editors. Each ends with 12 (read, or nothing there) or 13/14
// (unusable) on a read, and 12 (written) or 13 (not written) on a write.
class CExchangeFiles {
 public:
  virtual ~CExchangeFiles() = default;
  virtual int Read(CTask* parent, const char* fileName) = 0;
  virtual int Write(CTask* parent, const char* fileName) = 0;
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
};
// A run without windows cancels every quick start.
CQuickStartDialogs& NoQuickStartDialogs();

struct CStartupServices {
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
};

// The start-up's part as wired; a run that never wired it ends here, named.
CStartupServices& StartupServices();

// The start-up's services of a run without windows.
CStartupServices HeadlessStartupServices();
