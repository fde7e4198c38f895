#pragma once
// The new-treasure editor of the start-up's editor menu: the list of the
// player's own treasures (slots 72-121), the edit dialog of one treasure,
// the picture chooser it passes through, and the list of seen events the
// player may watch again. All are modeless pages of the start-up view that
// answer the running editor step through the document.
#include <array>
#include <cstdint>

#include "editor/EditRecords.h"
#include "editor/ExchangeFiles.h"
#include "startup/StartupView.h"
#include "ui/CustomSlider.h"
#include "ui/DIBButton.h"
#include "ui/GameListCtrl.h"
#include "ui/TextInputDlg.h"

class CBushou;
class CItem;

namespace newitem {

constexpr int kFirst = 72;
constexpr int kCount = 50;
constexpr int kNoHolder = 620;
constexpr int kDescriptionLines = exchange::kDescriptionLines;

// The kinds the editor offers, in the order of their buttons.
constexpr int kKinds[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10};

// Whether a kind's effect raises an ability (otherwise it stays 0).
bool KindHasEffect(int kind);
// The category picture of a kind.
int KindCategoryImage(int kind);
// Whether the kind may be bought and sold.
bool KindIsTraded(int kind);
// Whether an officer may hold a new treasure: every historical officer, and
// every registered one still in use.
bool IsHolderCandidate(const CBushou* b);

// The description's layout is the exchange files' own.
using exchange::Reflow;
using exchange::ReflowDescription;

// Empty when the name may be stored for treasure `self` (-1 a new one),
// else the reason to show.
CString CheckName(const char* name, int self);
// Empty when the description may be stored, else the reason.
CString CheckDescription(const char* typed);

// Slots in use, and the first free one (-1 none).
int CountInUse();
int FirstFreeSlot();

}  // namespace newitem

class CNewItemListDlg : public CStartupDlg {
 public:
  static constexpr UINT kIDD = 605;
  static constexpr int kFrameImage = 2938;
  static constexpr int kNew = 7073, kEdit = 7074, kDelete = 7075, kOk = 7076, kCancel = 7077;
  static constexpr int kCounter = 7078, kList = 7079;

  CNewItemListDlg(int* changed, CWnd* parent);
  ~CNewItemListDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  CItemListCtrl& GetList() { return m_list; }
  CDIBButton& GetButton(int id);
  // The treasure chosen in the list, null when none or several.
  CItem* GetChosen();
  void Refill();
  void UpdateButtons();

 private:
  void Delete();

  CItemListCtrl m_list;
  CDIBButton m_new, m_edit, m_delete, m_ok, m_cancel;
  int* m_changed;
};

class CNewItemEditDlg : public CStartupDlg {
 public:
  static constexpr UINT kIDD = 604;
  static constexpr int kFrameImage = 2922;
  static constexpr int kName = 7025, kPictureButton = 7026, kPicture = 7027, kLoyalty = 7028, kEffect = 7029;
  static constexpr int kHolderButton = 7032, kNoHolderButton = 7033, kOk = 7034, kCancel = 7035;
  static constexpr int kFirstSkill = 7036, kHolderName = 7068, kCategory = 7070, kKindText = 7071;
  static constexpr int kDescription = 7072, kFirstKind = 7395;

  // `item`: the treasure edited (-1 a new one); `record`: the edit kept
  // across the picture chooser (null the first time).
  CNewItemEditDlg(int item, const NewItemEditRecord* record, CWnd* parent);
  ~CNewItemEditDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;

  CImeEdit& GetNameEdit() { return m_name; }
  CImeEdit& GetDescriptionEdit() { return m_description; }
  CCustomSlider& GetSlider(int id) { return id == kEffect ? m_effect : m_loyalty; }
  CDIBButton& GetButton(int id);

  int GetKind() const { return m_kind; }
  int GetPictureNumber() const { return m_picture; }
  int GetHolder() const { return m_holder; }
  std::uint32_t GetSkillBits();
  void SelectKind(int kind, bool force = false);
  void SetHolder(int officer);
  // OK: checks, asks and stores; answers 0, or 1 when nothing changed.
  void Store();

 private:
  void UpdateOk();
  void ToggleSkill(int bit);
  void Refuse(CImeEdit& box, const CString& reason);
  bool IsUnchanged(const CString& name, const CString& description);
  void FillRecord();

  CItem* m_item = nullptr;  // null for a new treasure
  NewItemEditRecord m_start;
  NewItemEditRecord m_record;
  int m_kind = -1;
  int m_picture = 0;
  int m_holder = newitem::kNoHolder;

  CImeEdit m_name, m_description;
  CCustomSlider m_loyalty, m_effect;
  std::array<CDIBRadioButton, 10> m_kinds;
  std::array<CDIBRadioButton, 32> m_skills;
  CDIBButton m_pictureButton, m_holderButton, m_noHolderButton, m_ok, m_cancel;
  CDIBStatic m_pictureStatic, m_category;
};

class CNewItemPictureDlg : public CStartupDlg {
 public:
  static constexpr UINT kIDD = 606;
  static constexpr int kFrameImage = 2937;
  static constexpr int kArea = 7080, kPrev = 7081, kNext = 7082, kOk = 7083, kCancel = 7084, kCounter = 7085;
  static constexpr int kLabel = 7086;
  static constexpr int kPerPage = 15;
  static constexpr int kPictureFlag = 4;

  CNewItemPictureDlg(int kind, int current, CWnd* parent);
  ~CNewItemPictureDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  int GetCount() const { return m_count; }
  int GetFirst() const { return m_first; }
  int GetChosen() const { return m_chosen; }
  // The picture at `index` of the table, -1 past the kind's pictures.
  int GetEntry(int index) const { return index >= 0 && index < 72 ? m_table[index] : -1; }
  CString GetCounterText() const;
  CDIBButton& GetButton(int id);
  // A picture pressed (or double-clicked) at a point of the picture area.
  void PressAt(int x, int y, bool doubleClick);
  // Where picture place k sits in the picture area.
  static POINT PlaceOf(int k) { return POINT{k % 5 * 136 + 8, k / 5 * 136 + 8}; }
  void NextPage();
  void PrevPage();

 private:
  void DrawPage();
  bool IsChosenShown() const;

  std::array<int, 72> m_table{};
  [[maybe_unused]] int m_kind;
  int m_count = 0;
  int m_chosen = -1;
  int m_first = 0;
  CDIBButton m_prev, m_next, m_ok, m_cancel;
  CDIBStatic m_label;
};

class CEventReplayDlg : public CStartupDlg {
 public:
  static constexpr UINT kIDD = 611;
  static constexpr int kFrameImage = 2927;
  static constexpr int kReplay = 7319, kCancel = 7320, kList = 7321;

  CEventReplayDlg(int preselect, CWnd* parent);
  ~CEventReplayDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;

  CListBox& GetList() { return m_list; }
  CDIBButton& GetButton(int id) { return id == kReplay ? m_replay : m_cancel; }

 private:
  int m_preselect;
  CListBox m_list;
  CDIBButton m_replay, m_cancel;
};

// Puts the new-treasure pages and the event replay list into the start-up pages.
void AddNewItemPages(CStartupPages& pages);
