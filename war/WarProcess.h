#pragma once
// CWarProcess: the base of every task that runs inside a war (the battles'
// processes, the operations phase, every battle command). It gates every
// message, speech and picture window with the message switch, so that a
// battle can be resolved without display, and keeps a message log. It also
// carries the shared war operations: growth reports, acquaintance, history
// entries at the start of a battle, the campaign's captive speeches, and
// (WarDefeat.cpp) defeat, capture, release, defection and the war's result.
#include <cstdint>
#include <deque>

#include "app/GameProcess.h"
#include "platform/mfc/String.h"

class CBushou;
class CToshi;
class CWarButai;
class CWarManager;
class CWarMapNodeList;
class CGameObjectList;
class CWarChildQueue;
class CWarObjective;
class CWarSakuryaku;

// The notices a war task holds back. A notice from the view or a panel sets
// the state whose step answers it, and the step runs at the next pass of the
// game's tasks; two inputs can come before that pass (a click, then at once
// a button). Taken at once, the second's state would replace the first's
// before its step ran: the first choice lost, or the war holding what the
// screen never shows. So a notice that comes while a step is still to run
// is held, and the held ones are taken in the order they came once the task
// waits for the player again.
class CHeldNotices {
 public:
  void Hold(int code, LPARAM a, LPARAM b) { m_held.push_back({code, a, b}); }
  // Drops the held notices of a code: a click on the map made before the
  // game named what the next click chooses is no answer to that question.
  void Forget(int code) {
    std::erase_if(m_held, [code](const Notice& n) { return n.code == code; });
  }
  // Hands the held notices, oldest first, to `take` while `waiting` holds.
  template <class Waiting, class Take>
  void TakeWhile(Waiting waiting, Take take) {
    while (!m_held.empty() && waiting()) {
      const Notice n = m_held.front();
      m_held.pop_front();
      take(n.code, n.a, n.b);
    }
  }

 private:
  struct Notice {
    int code;
    LPARAM a, b;
  };
  std::deque<Notice> m_held;
};

class CWarProcess : public CGameProcess {
 public:
  static constexpr std::uint8_t kShowMessages = 1;
  static constexpr std::uint8_t kLogMessages = 2;

  explicit CWarProcess(CTask* parent);
  explicit CWarProcess(CGameDoc* document);
  ~CWarProcess() override;

  int GetTypeCode() const override { return -2; }
  // The parameter 34000 (sent by the status menu's button) opens the unit
  // list window, 34001 the stratagem list window; the view's window
  // messages (OnCommand) are left to the base.
  void OnParam(int a) override { OpenWarListWindow(a); }
  int OpenWarListWindow(int id);

  // ---- the gate ----
  int SetShowMessages(bool on);
  bool IsShowingMessages() const { return (m_messageFlags & kShowMessages) != 0; }
  // A battle resolved without display (the switch off) is fought in silence:
  // nobody watches its steps and strikes, so they make no sound either. Every
  // sound of a battle's moves goes through here.
  void PlayBattleSE(int effect) const;
  int SetLogging(bool on);
  bool IsLogging() const { return (m_messageFlags & kLogMessages) != 0; }
  const CString& GetMessageLog() const { return m_log; }
  // Shown through ShowMessage with the log switch on for the call.
  void ShowLoggedMessage(const char* text, int wait);
  void DoShowMessage(const char* text, int sound) override;
  void DoShowMessage2(const char* text, int sound) override;
  void DoShowNamedSpeech(const char* name, int faceImage, const char* text, int sound, int flag) override;
  void DoShowBushouSpeech(CBushou* bushou, const char* text, int sound, int flag) override;
  void DoShowPictureMessage(int picture, const char* text, int sound) override;
  void DoShowPicture(int pictureNumber) override;
  void DoShowWarStatus(CObList* units, int kind) override;

  // ---- questions ----
  // Message 4087 with OK and Cancel: true for OK.
  bool AskConfirm();

  // ---- chances ----
  // The main stream, or a repeatable number keyed by the days left and the
  // selected unit's cell.
  int WarKeyedRandom(int n, int keyed) const;
  // Whether battles draw repeatable numbers (the game record's setting).
  static int IsBattleRandomKeyed();

  // ---- growth ----
  int RaiseBuryoku(CBushou* officer, int exp, int mode);
  int RaiseChiryoku(CBushou* officer, int exp, int mode);
  int RaiseButaiBuryoku(CWarButai* unit, int exp, int mode);
  int RaiseButaiChiryoku(CWarButai* unit, int exp, int mode);

  // ---- acquaintance ----
  void MakeAcquainted(CBushou* officer, const CGameObjectList& officers);
  void MakeAllAcquainted(const CGameObjectList& officers);
  void MakeButaiAcquainted(const CGameObjectList& units);

  // ---- stratagems, history, speeches ----
  int HasUsableStratagem(CWarButai* unit);
  void RecordFieldBattleHistory();
  void RecordSiegeHistory();
  void SpeakCaptured(CBushou* officer);
  void SpeakRetreated(CBushou* officer);
  bool IsPlayerOfficerInShownBattle(const CBushou* officer) const;
  CBushou* GetPlayerSideOfficer() const;

  // ---- defeat, capture and the war's result (WarDefeat.cpp) ----
  void DefeatButai(CWarButai* victor, CWarButai* beaten, CToshi* city, int announce, int divideMerit, int horseEscape,
                   int noMoraleLoss);
  void CaptureOrRetreat(CWarButai* victor, CWarButai* beaten);
  void LoseMoraleByRole(CWarButai* beaten);
  void WithdrawAndLoseMorale(CWarButai* unit);
  int WithdrawButai(CWarButai* unit, CToshi* city, int announce);
  // The withdrawal without freeing the officers the unit holds: the winners
  // going home at the war's end keep their prisoners for the aftermath.
  int LeaveForCity(CWarButai* unit, CToshi* city, int announce);
  int WithdrawToArmyCity(CWarButai* unit, int announce);
  void CaptureButai(CWarButai* unit, CBushou* captor, int announce);
  // Shows at once a unit gone from the battle: its picture off a field the
  // battle has left on the screen, and the counts of the war's panels.
  void ShowButaiGone(CWarButai* unit);
  void CaptureByUnit(CWarButai* unit, CWarButai* captor, int announce);
  int ReleaseCaptives(CWarButai* unit, int announce);
  bool NeedsNewDelegation(const CWarButai* beaten) const;
  CWarButai* FindEntrustedAlly(const CWarButai* beaten) const;
  // Kind 61 in mode 1 for the beaten commander's first entrusted ally: only
  // in a shown field battle in which his side has a player; nothing without
  // the field battle's maker.
  bool StartDelegation(CWarButai* beaten);
  void Defect(CWarButai* unit, int atFieldSetUp);
  int DefectLobbiedUnits(int atFieldSetUp);
  void ConsumeStrategyRecord(int recordKind, CWarButai* unit);
  int DecideSiegeResult();
  int SettleResult();
  void AnnounceResult();
  bool IsNoPlayerLeft() const;
  int SwitchToAutoIfNoPlayer();

  // ---- field fire, traps, plan objectives (WarFieldRules.cpp) ----
  void SpreadFire(int announce);
  void SpreadFireFrom(int x, int y);
  void IgniteCell(int x, int y);
  void BurnOut(int x, int y, int announce);
  void DouseAllFires();
  int CollectBurningTrapCells(CWarMapNodeList& cells);
  bool SpringTrapAt(int x, int y);
  bool PlaceSakuryaku(int kind, int owner, int x, int y);
  static const char* GetSakuryakuKindName(int kind);
  static const char* GetSakuryakuKindName(const CWarSakuryaku* record);
  static int GetSakuryakuKindCost(int kind);
  static int GetSakuryakuKindCost(const CWarSakuryaku* record);
  static std::uint32_t GetSakuryakuKindSkill(int kind);
  int CheckPlanObjectives(int announce);
  void AwardPlanMorale(int plan, int announce);
  static CWarObjective* GetOpenObjective(int index, const CWarButai* unit);
  static CWarObjective* FirstPlanObjective(const CWarButai* unit);
  static CWarObjective* NextPlanObjective(const CWarButai* unit);
  static int GetSurpriseAttackChance();

  // ---- the siege's wall (WarSiegeCombat.cpp) ----
  int DamageCityWall(int amount);

  // ---- children pushed while the step goes on ----
  // A defeat or a sprung trap may push a child task in the middle of a
  // step, after which the step may still switch elsewhere. Such children
  // are made with QueueParent() as their parent and handed to QueueChild:
  // they run one after the other before any switch this task sets later.
  CTask* QueueParent();
  void QueueChild(CTask* child);
  // Hides CTask::SetNext so that a switch set after queued children waits
  // for them.
  CTask* SetNext(CTask* target, int retain);

 private:
  friend class CWarChildQueue;
  void ReportRise(CBushou* officer, const char* word, int value, int mode);
  void RecordBattleHistory(bool siege);
  void CampaignCaptiveSpeech(int soldierMessage);

  std::uint8_t m_messageFlags = kShowMessages;
  CString m_log;
  CWarChildQueue* m_queue = nullptr;
};
