#pragma once
// The stratagem list of a field unit's turn (計謀, kind 13): the player
// picks a stratagem in the stratagem dialog and its front-end runs; the
// computer walks a fixed try list until one is carried out. Also the two
// shapes every targeted stratagem takes: the player's pick of a
// highlighted cell (Select) and the computer's choice among candidate
// cells (computer variant); both end in the same field command.
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarIdouGrid.h"
#include "war/WarManager.h"
#include "war/WarMapNode.h"
#include "war/field/FieldCommandView.h"

constexpr int kFieldStratagem = 13;
constexpr int kTryListLength = 16;
constexpr int kTryListEnd = 0;

// The range of every stratagem of the field: 2, 1 in rain, heavy rain or
// snow without 偵察, one more on a mountain or inside a castle.
int GetStratagemRange(const CWarButai* unit);
// Every cell within `range` of the unit that passes the target filter
// (kTargetEnemy, kTargetAlly, kTargetGround, kTargetEnemyOnWater).
int ComputeStratagemCells(const CWarButai* unit, int range, int filter, CWarMapNodeList& out);
// The unit's move set and its ordinary attack highlight, redrawn: what a
// cancelled stratagem leaves behind.
void RestoreOrdinarySets(CWarButai* unit);

// The computer's four try lists, [defender][cautious]; each entry a
// stratagem kind or the end mark.
const int* GetStratagemTryList(bool defender, bool cautious);

class CWarYasenKeibouCommand : public CWarCommand {
 public:
  CWarYasenKeibouCommand(CTask* parent, CWarButai* unit);
  bool Check(int arg) override;
  void Run() override;
  // The stratagem kind of a dialog result; 0 for cancel and 修復.
  static int KindOfResult(int result);

  // The stratagem dialog is asked; the chosen stratagem's front-end runs
  // (one state each from kFirstFrontEnd) and the unit's turn goes on after.
  static constexpr int kStart = 1000;
  static constexpr int kAsked = 1001;
  static constexpr int kFirstFrontEnd = 1002;
  static constexpr int kLastFrontEnd = 1016;
  static constexpr int kAfterFrontEnd = 1017;

 private:
  int m_state = kStart;
  int m_kind = 0;
};

class CWarYasenAutoKeibouCommand : public CWarCommand {
 public:
  CWarYasenAutoKeibouCommand(CTask* parent, CWarButai* unit);
  bool Check(int arg) override;
  void Run() override;
  // The next entry of the try list (a kind or the end mark).
  int ChooseNext();
  int GetPosition() const { return m_position; }

  // Entry after entry of the try list is made and tried (kAfterTry) until
  // the unit acts or can plot no more.
  static constexpr int kStart = 1000;
  static constexpr int kChooseNext = 1001;
  static constexpr int kAfterTry = 1015;

 private:
  int m_position = 0;
  int m_tried = 0;
  int m_state = kStart;
};

// The player's pick of a target cell for the field command `Command`.
// The narrowed target set becomes the unit's highlight only once the pick
// starts: a probe for the dialog leaves the unit's sets as they are.
template <class Command>
class CWarYasenSelect : public Command {
 public:
  CWarYasenSelect(CTask* parent, CWarButai* unit, bool setsOpponent)
      : Command(parent, unit), m_setsOpponent(setsOpponent) {}

  bool Check(int) override {
    return this->m_unit && Command::Check(-1) && Narrow(m_cells) > 0;
  }
  bool Start() override {
    if (!CWarCommand::Start()) return false;
    this->m_unit->SetTargetSet(m_cells);
    return true;
  }
  void Run() override {
    switch (m_pick) {
      case kPickStart:
      case kPickShow:
        fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, this->m_unit);
        fieldview::ShowSelectPanel(true);
        m_pick = kPickWait;
        return;
      case kPickWait:
        return;
      case kPicked:
        m_pick = kPickDone;
        this->SetNext(new Command(this, this->m_unit), 1);
        return;
      default:
        this->SetNext(this->GetParent(), 0);
    }
  }
  void OnNotify(int code, LPARAM a, LPARAM b) override {
    if (m_pick != kPickWait) return;
    if (code == 0) {
      const int x = static_cast<int>(a), y = static_cast<int>(b);
      if (!this->m_unit->GetTargetSet().ContainsPos(x, y)) return;
      this->m_unit->SetTargetPos(x, y);
      if (m_setsOpponent) this->m_unit->SetOpponent(GetWarManager()->GetButaiAt(x, y));
      fieldview::ShowSelectPanel(false);
      m_pick = kPicked;
    } else if (code == 2) {
      fieldview::ShowSelectPanel(false);
      RestoreOrdinarySets(this->m_unit);
      m_pick = 2;
    }
  }

  // The select panel shows and the pick waits for a cell of the target
  // set; the command runs on the picked cell.
  static constexpr int kPickStart = 1000;
  static constexpr int kPickShow = 1001;
  static constexpr int kPickWait = 1002;
  static constexpr int kPicked = 1003;
  static constexpr int kPickDone = 1004;

 protected:
  // The cells the player may pick now.
  virtual int Narrow(CWarMapNodeList& out) = 0;

 private:
  CWarMapNodeList m_cells{50};
  bool m_setsOpponent;
  int m_pick = kPickStart;
};

// The computer's choice of a target cell for `Command`: the candidates
// are found when it starts (none drops it); a cell is picked, the unit's
// target cell, target set and (for the kinds aimed at a unit) opponent
// are set, and the field command runs.
template <class Command>
class CWarYasenAutoVariant : public Command {
 public:
  CWarYasenAutoVariant(CTask* parent, CWarButai* unit, bool setsOpponent)
      : Command(parent, unit), m_setsOpponent(setsOpponent) {}

  bool Start() override {
    if (!CWarCommand::Start()) return false;
    m_candidates.RemoveAll();
    return Collect(m_candidates) > 0;
  }
  void Run() override {
    if (m_variant == kVariantStart) {
      m_variant = 2;
      this->SetNext(new Command(this, this->m_unit), 1);
      const CWarMapPos p = Pick(m_candidates);
      this->m_unit->SetTargetPos(p.x, p.y);
      this->m_unit->SetTargetSet(m_candidates);
      if (m_setsOpponent) this->m_unit->SetOpponent(GetWarManager()->GetButaiAt(p.x, p.y));
      return;
    }
    this->SetNext(this->GetParent(), 0);
  }

 protected:
  virtual int Collect(CWarMapNodeList& out) = 0;
  virtual CWarMapPos Pick(const CWarMapNodeList& cells) { return cells.GetRandomPos(); }

 private:
  CWarMapNodeList m_candidates{50};
  static constexpr int kVariantStart = 1000;

  bool m_setsOpponent;
  int m_variant = kVariantStart;
};

// Puts every stratagem's front-ends in the war's table of makers (the
// computer's forms for kYasenAutoForm).
void AddFieldStratagemMakers(CWarCommandMakers& makers);
