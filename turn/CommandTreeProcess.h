#pragma once
// The base of every task of the command phase: the phase, strategies,
// commands, plans and actions. The display services come through the turn
// display; the game data through the world's document seam.
#include "app/GameProcess.h"
#include <cstdint>

#include "app/Task.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/String.h"
#include "turn/TurnDisplay.h"
#include "world/GameObjectList.h"
#include "world/Kunshu.h"

class CGameData;
class CGameRecord;

// The command phase's processes are main-map processes; their speeches,
// messages and questions go through the turn display, which the program
// fills from the document's display services (and tests with a headless one).
class CTurnProcessBase : public CMainMapProcess {
 public:
  using CMainMapProcess::CMainMapProcess;
  void ShowBushouSpeech(CBushou* speaker, const char* text) { Services().presenter->ShowBushouSpeech(speaker, text); }
  void ShowNamedSpeech(const char* name, int face, const char* text) {
    Services().presenter->ShowNamedSpeech(name, face, text);
  }
  using CGameProcess::DoShowMessage;
  // A notice of the command phase: no sound (-1) and the whole text on one
  // page, as the game process's own message window shows it.
  void DoShowMessage(const char* text) { Services().presenter->ShowMessage(text, -1, -1, 0x7FFFFFFF); }
  int AskYesNoBox(const char* text) { return Services().presenter->AskYesNo(text); }
  int AskOkCancelBox(const char* text) { return Services().presenter->AskOkCancel(text, true); }
  void ReportBushouPairChange(CBushou* officer, int oldMerit, int oldFame, int waitCode) {
    TurnDisplay().ReportBushouPairChange(officer, oldMerit, oldFame, waitCode);
  }
};

class CCommandTreeProcess : public CTurnProcessBase {
 public:
  explicit CCommandTreeProcess(CTask* parent) : CTurnProcessBase(parent) {}
  explicit CCommandTreeProcess(CGameDoc* document) : CTurnProcessBase(document) {}

  static CGameData* Data();
  // The document's game record; the none record without a document.
  static CGameRecord* Record();
  static int GetSeasonBGM();
  static int IsValuesHidden();
  static int IsValuesShown() { return !IsValuesHidden(); }
  static int GetYear();
  static int GetMonth();
  static int GetElapsedMonths();
  static int CompareDate(int year, int month, int mode);
  static int IsMonthDue(int first, int every);
};

int AppendBushouNames(CStringList& names, const CBushouList& list);
int AppendKunshuNames(CStringList& names, const CKunshuList& list);
int AppendToshiNames(CStringList& names, const CToshiList& list);
int FormatBushouNameList(CString& out, const CBushouList& list);
int FormatKunshuNameList(CString& out, const CKunshuList& list);
int FormatToshiNameList(CString& out, const CToshiList& list);

// Planning words kept in the records. Fields not named are left alone. The
// force's word (ForcePlanWord) is the force record's own, in world/Kunshu.h.
namespace CityPlanWord {
int GetShare(std::int32_t word);
std::int32_t SetShare(std::int32_t word, int share);
int IsGoldShort(std::int32_t word);
int IsFoodShort(std::int32_t word);
std::int32_t SetShortages(std::int32_t word, int goldShort, int foodShort);
}  // namespace CityPlanWord

namespace BushouOrderWord {
int HasBefriendOrder(std::uint32_t word);
int GetBefriendSlot(std::uint32_t word);
}  // namespace BushouOrderWord
