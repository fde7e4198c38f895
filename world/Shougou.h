#pragma once
// Officer titles: the twelve templates the game confers on a player's
// officer for his deeds, the titles and force names a player types, and the
// rule a typed name must pass.
#include "platform/mfc/String.h"
#include "world/GameObject.h"
#include "world/Holder.h"

constexpr int kShougouCount = 30;

class CShougou : public CGameObject {
 public:
  int GetTypeCode() const override { return TYPE_SHOUGOU; }
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;

  // The template's row: a format filled with the officer's name, and a
  // message that replaces it (-1 none). Empty outside rows 0-29.
  const char* GetFormat() const;
  int GetMessageId() const;

 private:
  int m_id = -1;
};

using CShougouHolder = CEntityHolder<CShougou, kShougouCount, NoneShougou>;

// Confers template `index` (0-11) on a player's officer; it replaces his
// title only when its index is higher than the stored one, or when forced.
void ApplyBushouShougou(CBushou* b, int index, int force);
// The player names his force / types his officer's title: 1 when changed.
int InputKunshuName(CKunshu* k);
int InputPlayerTitle(CBushou* b);
// A typed name must be 1 to size-1 bytes of Chinese characters; the message
// always tells why (or that it is an ordinary name).
int ValidateName(const char* text, CString& message, int size);
int InputNameText(CString& text);
int InputTitleText(CString& text);
