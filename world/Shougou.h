#pragma once
// Officer titles: the holder's records carry only their index; what a title
// means belongs to the title rules.
#include "world/GameObject.h"
#include "world/Holder.h"

constexpr int kShougouCount = 30;

class CShougou : public CGameObject {
 public:
  int GetTypeCode() const override { return TYPE_SHOUGOU; }
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override { return column == 0 ? m_id : -1; }
  int GetColumnText(int column, CString& text) const override {
    text.Empty();
    if (column == 0) text.Format("%d", m_id);
    return text.GetLength();
  }

 private:
  int m_id = -1;
};

using CShougouHolder = CEntityHolder<CShougou, kShougouCount, NoneShougou>;
