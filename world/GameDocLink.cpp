/*
 * Gives entity code its way to the game document, to formatted message texts and to profile
 * numbers. The document is looked up through the shell and then cached in world_state::gameDoc,
 * which SetGameDoc replaces or clears. The FormatWorldMessage functions end in the texts object of
 * WorldServices(); its base version here picks a message manager by the id's top bit and pads the
 * arguments to fixed slots. MarkItemCollected packs treasure flags into profile values through
 * that same object.
 */
#include "world/GameDocLink.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/MessageManager.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/Presenter.h"
#include "world/WorldServices.h"
#include "world/WorldShell.h"

namespace world_state {
CGameDocLink* gameDoc = nullptr;
}

namespace {
// Profile values of a run without the application's registry.
std::map<std::string, int> g_profile;
}  // namespace

// A failed search is not cached, so the shell is asked again on the next call until a document
// turns up.
CGameDocLink* FindGameDoc() {
  if (world_state::gameDoc) return world_state::gameDoc;
  if (CGameDocLink* found = WorldServices().shell->FindDocument()) world_state::gameDoc = found;
  return world_state::gameDoc;
}
void SetGameDoc(CGameDocLink* doc) { world_state::gameDoc = doc; }

bool CWorldTexts::GetMessageText(int id, CString& text, std::initializer_list<const CGameObject*> params,
                                 std::initializer_list<const char*> texts, std::initializer_list<LONG> numbers,
                                 std::optional<std::span<const MessageArg>> completion) {
  text.Empty();
  // Read as unsigned to test the top bit: a negative id such as -1 (0xFFFFFFFF) needs the manager
  // of GetBushouMessageManager, other ids that of GetMessageManager.
  const DWORD messageId = static_cast<DWORD>(id);
  if (!((messageId & 0x80000000u) ? GetBushouMessageManager() : GetMessageManager())) return false;
  // The message layer reads five of each; missing ones are empty or 0.
  const char* textSlots[CMessageManager::kSlots] = {};
  LONG numberSlots[CMessageManager::kSlots] = {};
  int n = 0;
  for (const char* t : texts)
    if (n < CMessageManager::kSlots) textSlots[n++] = t;
  n = 0;
  for (LONG v : numbers)
    if (n < CMessageManager::kSlots) numberSlots[n++] = v;
  // Converts the entity pointers to their base type in one contiguous array, which has to live
  // until the formatting call returns.
  std::vector<const CMessageObject*> objects(params.begin(), params.end());
  const int count = static_cast<int>(objects.size());
  text = completion ? GetCompletedMessageTextList(textSlots, numberSlots, messageId, count, objects.data(), *completion)
                    : GetMessageTextExList(textSlots, numberSlots, messageId, count, objects.data());
  return !text.IsEmpty();
}

int CWorldTexts::ReadProfileInt(const char* key, int defaultValue) {
  // A null key is replaced first, since a std::string cannot be built from null.
  auto it = g_profile.find(key ? key : "");
  return it == g_profile.end() ? defaultValue : it->second;
}

void CWorldTexts::WriteProfileInt(const char* key, int value) { g_profile[key ? key : ""] = value; }

void MarkItemCollected(const CItem* item) {
  if (!GetGameDoc() || !IsValidItem(item) || item->GetId() < 0) return;
  char key[16];
  // Id 70 lands in "Item2" at bit 6 (70 / 32 = 2, 70 % 32 = 6). A negative id was turned away
  // above, as it would give a negative shift.
  std::snprintf(key, sizeof key, "Item%d", item->GetId() / 32);
  CWorldTexts& texts = *WorldServices().texts;
  const unsigned bits = static_cast<unsigned>(texts.ReadProfileInt(key, 0)) | (1u << (item->GetId() % 32));
  texts.WriteProfileInt(key, static_cast<int>(bits));
}

CWorldTexts& HeadlessWorldTexts() {
  static CWorldTexts texts;
  return texts;
}

CString FormatWorldMessage(int id, std::initializer_list<const CGameObject*> params) {
  return FormatWorldMessageEx(id, {}, {}, params);
}

CString FormatWorldMessageEx(int id, std::initializer_list<const char*> texts, std::initializer_list<LONG> numbers,
                             std::initializer_list<const CGameObject*> params) {
  CString text;
  if (!WorldServices().texts->GetMessageText(id, text, params, texts, numbers)) text.Empty();
  return text;
}

CString FormatWorldMessageWith(int id, std::initializer_list<const CGameObject*> params,
                               std::span<const MessageArg> args) {
  CString text;
  // Passing args, even an empty span, engages the optional, so the completing formatter is chosen.
  if (!WorldServices().texts->GetMessageText(id, text, params, {}, {}, args)) text.Empty();
  return text;
}

CString FormatWorldMessageWith(int id, std::initializer_list<const CGameObject*> params,
                               std::initializer_list<MessageArg> args) {
  return FormatWorldMessageWith(id, params, std::span<const MessageArg>(args.begin(), args.size()));
}

void ShowPlainMessage(const char* text) {
  if (GetGameDoc()) Services().presenter->ShowMessage(text, 0, -1, 0x7FFFFFFF);
}
