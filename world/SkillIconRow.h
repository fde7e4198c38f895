#pragma once
// The row of small skill icons that dialogs show for a treasure: six places,
// one icon per skill the treasure grants, each with its help text.
#include "platform/mfc/String.h"
#include "platform/win/Types.h"

class CItem;

// The icon and help message of skill bit 0-31; -1 outside.
int GetSkillIconImage(int bit);
int GetSkillIconMessage(int bit);

// One place of the row. The dialog binds its picture statics through this
// interface; the default place only keeps its state, which is all a row
// without a dialog (and a test) needs.
class CSkillIconPlace {
 public:
  virtual ~CSkillIconPlace() = default;
  // Shows the image; FALSE when it could not be set.
  virtual BOOL SetImageId(int imageId, int sprite, int drawMode);
  virtual void ClearImage(int drawMode);
  virtual void Enable(BOOL on) { enabled = on != 0; }
  virtual void Show(BOOL on) { visible = on != 0; }
  virtual void SetNotify(BOOL on) { notify = on != 0; }
  virtual int GetControlId() const { return controlId; }

  int imageId = -1;
  int drawMode = 0;
  bool enabled = false;
  bool visible = false;
  bool notify = false;
  int controlId = -1;  // not bound to a dialog control
};

class CSkillIconRow {
 public:
  static constexpr int kPlaces = 6;
  static constexpr int kDrawMode = 5;
  static constexpr int kSprite = 2;

  CSkillIconRow();
  // Puts a dialog's static in place `index` (null restores the default).
  void Bind(int index, CSkillIconPlace* place);
  CSkillIconPlace* GetPlace(int index) const;

  void Clear();
  // Returns the number of skills the treasure grants, also beyond six.
  int SetItem(const CItem* item);
  void AddIcon(int bit);
  void SetNotify(BOOL on);
  BOOL GetTipText(int controlId, CString& text) const;
  int GetCount() const { return m_count; }
  int GetMessageId(int index) const { return (index >= 0 && index < kPlaces) ? m_messageIds[index] : -1; }

 private:
  CSkillIconPlace m_own[kPlaces];
  CSkillIconPlace* m_places[kPlaces];
  int m_count = 0;
  int m_messageIds[kPlaces];
};
