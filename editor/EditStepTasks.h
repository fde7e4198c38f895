#pragma once
// The edit of one officer or treasure in the start-up editor: a child task
// of an editor step that shows one edit dialog on the start-up view, waits
// for its answer and ends with 12 (something was stored) or 13 (nothing
// was). An edit with a chooser keeps the dialog's edit record while the
// chooser runs and shows the dialog again from it, with the choice put in
// when one was made.
#include <optional>
#include <type_traits>

#include "editor/EditRecords.h"
#include "startup/StartupSteps.h"
#include "startup/StartupView.h"

// What an edit without a chooser carries.
struct NoEditRecord {};

// Traits: the record, the page, how the record reaches the page, the
// chooser made from the record and where its answer goes.
template <class Traits>
class CEditStepTask : public CStartupStepTask {
 public:
  using Record = typename Traits::Record;
  static constexpr bool kChooser = !std::is_same_v<Record, NoEditRecord>;
  // The dialog is up; it asked for its chooser; the chooser runs.
  static constexpr int kAwaitEdit = 1001;
  static constexpr int kStartChooser = 1002;
  static constexpr int kChooserRunning = 1003;

  explicit CEditStepTask(CTask* parent, int id = -1) : CStartupStepTask(parent), m_id(id) {}
  void Run() override;
  void OnNotify(int code, LPARAM a, LPARAM b) override;
  int OnEnd() override { return m_result; }
  const Record* GetKeptRecord() const { return m_kept ? &*m_kept : nullptr; }

 private:
  int m_id;
  int m_result = 11;
  std::optional<Record> m_kept;
  int m_chosen = -1;
};

template <class Traits>
void CEditStepTask<Traits>::Run() {
  switch (m_state) {
    case kProcessFirstState: {
      CStartupView* view = GetStartupView();
      StartupPageArgs args;
      args.editId = m_id;
      if constexpr (kChooser) Traits::Put(args, GetKeptRecord());
      // A dialog that cannot be shown can store nothing. Without the
      // start-up view the edit ends too, rather than waiting here for a
      // view that the editor's steps never bring back.
      if (!view || !view->ShowPage(Traits::kPage, args)) {
        m_result = 13;
        m_state = 2;
        break;
      }
      // The dialog has made its own copy.
      m_kept.reset();
      m_state = kAwaitEdit;
      break;
    }
    case kStartChooser:
      if constexpr (kChooser) {
        m_chosen = -1;
        m_state = kChooserRunning;
        SetNext(Traits::MakeChooser(this, *m_kept, &m_chosen), 1);
      }
      break;
    case kChooserRunning:
      if constexpr (kChooser)
        if (GetChildResult() == 12) Traits::TakeChoice(*m_kept, m_chosen);
      m_state = kProcessFirstState;
      break;
    case 0:
    case 1:
    case 2:
      SetNext(GetParent(), 0);
      break;
    default:
      break;
  }
}

template <class Traits>
void CEditStepTask<Traits>::OnNotify(int code, LPARAM a, LPARAM) {
  if (m_state != kAwaitEdit) return;
  if (code == 2 && kChooser && a) {
    // The record lives only for the call: copy it now.
    if constexpr (kChooser) m_kept = *reinterpret_cast<const Record*>(a);
    m_state = kStartChooser;
    return;
  }
  // A chooser asked for without a record cannot keep the edit: nothing is stored.
  if (code == 0 || code == 1 || (code == 2 && kChooser)) {
    m_result = code == 0 ? 12 : 13;
    m_state = 2;
  }
}

struct NewItemEditTraits {
  using Record = NewItemEditRecord;
  static constexpr StartupPage kPage = StartupPage::NewItemEdit;
  static void Put(StartupPageArgs& args, const Record* r) { args.newItemRecord = r; }
  static CTask* MakeChooser(CTask* parent, const Record& r, int* answer);
  static void TakeChoice(Record& r, int value) { r.picture = value; }
};
struct NewBushouEditTraits {
  using Record = NewBushouEditRecord;
  static constexpr StartupPage kPage = StartupPage::NewBushouEdit;
  static void Put(StartupPageArgs& args, const Record* r) { args.newBushouRecord = r; }
  static CTask* MakeChooser(CTask* parent, const Record& r, int* answer);
  static void TakeChoice(Record& r, int value) { r.faceImage = value; }
};
struct RegisteredBushouEditTraits {
  using Record = RegisteredBushouEditRecord;
  static constexpr StartupPage kPage = StartupPage::RegisteredBushouEdit;
  static void Put(StartupPageArgs& args, const Record* r) { args.registeredRecord = r; }
  static CTask* MakeChooser(CTask* parent, const Record& r, int* answer);
  static void TakeChoice(Record& r, int value) { r.faceImage = value; }
};
struct HistoricalBushouEditTraits {
  using Record = NoEditRecord;
  static constexpr StartupPage kPage = StartupPage::HistoricalBushouEdit;
};
struct NewBushouRelationTraits {
  using Record = NoEditRecord;
  static constexpr StartupPage kPage = StartupPage::NewBushouRelation;
};

class CNewItemEditStepTask : public CEditStepTask<NewItemEditTraits> {
  using CEditStepTask::CEditStepTask;
};
class CNewBushouEditStepTask : public CEditStepTask<NewBushouEditTraits> {
  using CEditStepTask::CEditStepTask;
};
class CRegisteredBushouEditStepTask : public CEditStepTask<RegisteredBushouEditTraits> {
  using CEditStepTask::CEditStepTask;
};
class CHistoricalBushouEditStepTask : public CEditStepTask<HistoricalBushouEditTraits> {
  using CEditStepTask::CEditStepTask;
};
class CNewBushouRelationStepTask : public CEditStepTask<NewBushouRelationTraits> {
 public:
  explicit CNewBushouRelationStepTask(CTask* parent) : CEditStepTask(parent) {}
};

// The edits and the event replay the start-up's editor steps make in the
// game.
CStartupEditSteps& GameStartupEditSteps();
