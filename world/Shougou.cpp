// Texts are written as they read: the build compiles them as Big5.
#include "world/Shougou.h"

#include <cstring>

#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"

namespace {
struct ShougouRow {
  int id;
  const char* format;
  int messageId;
};
const ShougouRow kEmptyRow = {-1, "", -1};
const ShougouRow kShougouTable[12] = {
    {0, "老虎殺手%s", -1}, {1, "神槍將%s", -1}, {2, "常勝將軍%s", -1}, {3, "死神%s", -1},
    {4, "偽善者", -1},     {5, "聖獸使者", -1}, {6, "內訌者", -1},     {7, "混世魔王%s", -1},
    {8, "詩仙", -1},       {9, "鬼神%s", -1},   {10, "詩聖", -1},      {11, "國士無雙", -1},
};

// Only ids 0 to 11 have a row. The other objects of the holder, 12 to 29, and the unset id -1 get
// kEmptyRow, whose format is empty and whose message is -1, none.
const ShougouRow& Row(int id) { return (id >= 0 && id < 12) ? kShougouTable[id] : kEmptyRow; }

// At most `limit` bytes, never cutting a double-byte character in two.
void CutTo(CString& text, int limit) {
  const char* s = text.GetString();
  int n = 0;
  while (s[n]) {
    // A lead byte of 0x81 or above takes the next byte with it, unless that is the terminator.
    // With limit 5 and three double-byte characters n goes 2, 4 and stops, since 6 would pass the
    // limit.
    const int step = (static_cast<unsigned char>(s[n]) >= 0x81 && s[n + 1]) ? 2 : 1;
    if (n + step > limit) break;
    n += step;
  }
  if (n < text.GetLength()) text = CString(s, n);
}

int InputInto(CString& text, const CString& prompt, int bufferSize) {
  CGameDocLink* doc = GetGameDoc();
  if (!doc) return 0;
  CString buffer = text;
  CutTo(buffer, bufferSize);
  if (Services().presenter->InputText(prompt, buffer, bufferSize, bufferSize - 1) != 1) return 0;
  // bufferSize counts the terminator, so the text keeps one byte less. The caller's string changes
  // only after this point, so a cancelled box leaves it as it was.
  CutTo(buffer, bufferSize - 1);
  text = buffer;
  return 1;
}
}  // namespace

const char* CShougou::GetFormat() const { return Row(m_id).format; }
int CShougou::GetMessageId() const { return Row(m_id).messageId; }

int CShougou::GetColumnValue(int column) const {
  switch (column) {
    case 0:
      return m_id;
    case 1:
      return 0x7FFFFFFF;
    case 2:
      return GetMessageId();
    default:
      return -1;
  }
}

int CShougou::GetColumnText(int column, CString& text) const {
  text.Empty();
  if (column == 0) text.Format("%d", m_id);
  if (column == 1) text = GetFormat();
  if (column == 2) text.Format("%d", GetMessageId());
  return text.GetLength();
}

void ApplyBushouShougou(CBushou* b, int index, int force) {
  if (!IsValidBushou(b) || index < 0 || index > 11 || !b->IsPlayer()) return;
  CShougou* t = DocShougou(index);
  if (!IsValidShougou(t)) return;
  CString title;
  title.Format(t->GetFormat(), b->GetName());
  if (t->GetMessageId() != -1) title = FormatWorldMessage(t->GetMessageId(), {b});
  // With 3 stored, template 5 replaces the title, while 3 or 2 does so only when forced.
  if (force != 0 || b->GetShougouIndex() < index) b->SetPlayerTitleFrom(title, index);
}

// 13 bytes leave 12 for the text, which is six double-byte characters.
int InputNameText(CString& text) { return InputInto(text, FormatWorldMessage(17055), 13); }

int InputTitleText(CString& text) {
  CString prompt;
  prompt.Format("請決定稱號，\n最多為%d個全形字。", 8);
  // 17 bytes leave 16, the eight full-width characters the prompt promises.
  return InputInto(text, prompt, 17);
}

int ValidateName(const char* text, CString& message, int size) {
  const int n = text ? static_cast<int>(std::strlen(text)) : 0;
  if (n == 0 || n > size - 1) {
    message = "姓名無效";
    return 0;
  }
  for (int i = 0; i < n; i += 2) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto trail = static_cast<unsigned char>(text[i + 1]);  // the NUL for an odd length
    if (lead < 0x80) {
      message = "不能使用有半形文字的姓名。";
      return 0;
    }
    const bool leadOk = lead >= 0x81 && lead <= 0xFE;
    const bool trailOk = (trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE);
    // An odd length is refused here, because the NUL is in neither trail range.
    if (!leadOk || !trailOk) {
      message = "不能使用有不正確文字的姓名。";
      return 0;
    }
    // Narrows the well-formed pairs to leads 0xA4 to 0xF9, where Big5 keeps its Chinese
    // characters, plus the single pair 0x81 0x5B. The pair 0xA1 0x40 passes the check above and
    // fails here.
    if (!((lead >= 0xA4 && lead <= 0xF9) || (lead == 0x81 && trail == 0x5B))) {
      message = "姓名只能使用中文字。";
      return 0;
    }
  }
  message = "普通的姓名。";
  return 1;
}

int InputKunshuName(CKunshu* k) {
  if (!IsValidKunshu(k)) return 0;
  const CString start = k->HasCustomName() ? k->GetCustomName() : "";
  CString text = start, message;
  // Asks again after each refused name, starting from the original name and not the refused one.
  // The loop ends with an accepted name or when the box is cancelled, which changes nothing.
  while (InputNameText(text) == 1) {
    if (ValidateName(text, message, 13)) {
      k->SetCustomName(text);
      CString done;
      done.Format("勢力名改變為「%s」了。", text.GetString());
      ShowPlainMessage(done);
      return 1;
    }
    ShowPlainMessage(message);
    text = start;
  }
  return 0;
}

int InputPlayerTitle(CBushou* b) {
  if (!IsValidBushou(b) || !b->IsPlayer()) return 0;
  CString text = b->HasPlayerTitle() ? b->GetTitleOrName() : "";
  // Unlike a force name, a title is not passed to ValidateName, so an empty text is accepted and
  // reported as taking the title away.
  if (InputTitleText(text) != 1) return 0;
  b->SetPlayerTitle(text);
  CString done;
  if (text.IsEmpty())
    done = "取消了稱號。";
  else
    done.Format("稱號改變為「%s」了。", text.GetString());
  ShowPlainMessage(done);
  return 1;
}
