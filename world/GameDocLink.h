#pragma once
// How entity code reaches the game document, and the world's texts and
// profile values. The world library sits below the application: the
// application's document derives CGameDocLink and the world's shell finds it
// (world/WorldShell.h); tests install a recording twin. The texts are the
// world's part of the services (world/WorldServices.h).
#include <initializer_list>
#include <optional>
#include <span>

#include "engine/MessageFormat.h"
#include "platform/mfc/String.h"
#include "world/GameObject.h"

class CGameData;
class CBushouList;

class CKunshuSuccession;

// What the world needs of the game document. The application's document
// derives from it; a document without windows (headless runs, tools, tests)
// derives from its recording twin (world/RecordingDocLink.h). Its messages,
// speeches and questions are the presenter's (world/Presenter.h), not the
// document's.
class CGameDocLink {
 public:
  virtual ~CGameDocLink() = default;
  virtual CGameData* GetGameData() = 0;
  // The officer whose turn it is, and the document's second officer
  // reference that serves when the first is not valid; null for none.
  virtual CBushou* GetCurrentBushou() = 0;
  virtual CBushou* GetSecondBushou() = 0;
  // Full redraw of every view after the present step.
  virtual void SetAllDirty() = 0;
  // A single-choice officer list with extra columns; none for Cancel.
  virtual CBushou* ChooseBushou(const char* caption, const CBushouList& list, const int* columns, int columnCount) = 0;
  // Changes the music and answers the piece that played before.
  virtual int ChangeBGM(int piece) = 0;
  // The officer's chronology, shown when a player's officer dies.
  virtual void ShowChronology(CBushou* b) = 0;
  // An officer died or changed sides: whatever the document or a running
  // action holds of a dead one must be let go.
  virtual void OnBushouLeft(CBushou* b) = 0;
  // Document flag 0: the game returns to the title after this step.
  virtual void SetGameOver() = 0;
  virtual bool IsGameOver() const = 0;
  // The council scene of a succession, which decides the heir.
  virtual void PlayCouncilScene(CKunshuSuccession& council) = 0;
};

// The game document: the cached one, else the one the world's shell finds
// open in the application; null before the document exists. Inline: every
// entity reaches the world through it.
namespace world_state {
extern CGameDocLink* gameDoc;
}
CGameDocLink* FindGameDoc();
inline CGameDocLink* GetGameDoc() { return world_state::gameDoc ? world_state::gameDoc : FindGameDoc(); }
// Sets (or with null, forgets) the cached document directly.
void SetGameDoc(CGameDocLink* doc);
// The document's container; null without a document.
inline CGameData* GetGameDataOfDoc() {
  CGameDocLink* doc = GetGameDoc();
  return doc ? doc->GetGameData() : nullptr;
}

// A scene's music: its piece plays while this lives, then the piece that
// played before comes back.
class CSceneMusic {
 public:
  explicit CSceneMusic(int piece) : m_doc(GetGameDoc()), m_previous(m_doc ? m_doc->ChangeBGM(piece) : -1) {}
  ~CSceneMusic() {
    if (m_doc) m_doc->ChangeBGM(m_previous);
  }
  CSceneMusic(const CSceneMusic&) = delete;
  CSceneMusic& operator=(const CSceneMusic&) = delete;

 private:
  CGameDocLink* m_doc;
  int m_previous;
};

// The message texts and profile values the world reads (the world's part of
// the services holds them, world/WorldServices.h). This base is the twin of
// a run without windows: texts come from the installed message managers and
// profile values stay in memory.
class CWorldTexts {
 public:
  virtual ~CWorldTexts() = default;
  // Formats numbered message `id` with entity parameters and up to five
  // texts and numbers; false when there is no text (no message manager, or
  // the message is empty). With `completion` the conversions of the
  // message's own text (%s, %d) are completed from it; a name never is.
  virtual bool GetMessageText(int id, CString& text, std::initializer_list<const CGameObject*> params,
                              std::initializer_list<const char*> texts = {}, std::initializer_list<LONG> numbers = {},
                              std::optional<std::span<const MessageArg>> completion = std::nullopt);
  virtual int ReadProfileInt(const char* key, int defaultValue);
  virtual void WriteProfileInt(const char* key, int value);
};
// The texts of a run without windows (profile values in memory).
CWorldTexts& HeadlessWorldTexts();

// Sets the treasure's bit among the profile's collected treasures ("Item%d",
// 32 a value); nothing without a document or for an invalid treasure.
void MarkItemCollected(const CItem* item);

// A message window that waits for the player, without a picture.
void ShowPlainMessage(const char* text);

// Formats a message through the services; empty when unknown.
CString FormatWorldMessage(int id, std::initializer_list<const CGameObject*> params = {});
CString FormatWorldMessageEx(int id, std::initializer_list<const char*> texts, std::initializer_list<LONG> numbers,
                             std::initializer_list<const CGameObject*> params = {});
// A message whose own text is a format (its %s, %d): filled with params,
// then completed from args. Names come from scenario and save files as they
// stand, so only the message's own conversions are read, never a '%' that a
// name puts in.
CString FormatWorldMessageWith(int id, std::initializer_list<const CGameObject*> params,
                               std::initializer_list<MessageArg> args);
CString FormatWorldMessageWith(int id, std::initializer_list<const CGameObject*> params,
                               std::span<const MessageArg> args);
