#pragma once
// The words of the numbered events' scenes: who speaks which numbered
// message on which side, the captions between, and the questions that
// decide a scene's branch and result (0: the offer was taken).
#include <initializer_list>
#include <span>
#include <vector>

#include "app/Scene.h"

class CBushou;
class CGameObject;

class CEventDialogue : public CSceneDialogue {
 public:
  // A spoken line: its code, the member who speaks, the side, the message,
  // up to three members as its parameters, and the condition value it
  // needs (-1 none).
  struct Line {
    int code;
    int who;
    int side;
    int message;
    int p0 = -1, p1 = -1, p2 = -1;
    int need = -1;
  };
  // A caption: a message with up to one member as parameter, or a picture.
  struct Caption {
    int code;
    int message;
    int picture = -1;
    int p0 = -1;
  };
  enum Question { kNone, kAsk, kAskPlayer, kAskValidPlayer };

  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
  int GetCaption(int code, CString& text, int& face) override;
  int SelectBranch(int code) override;

  CGameObject* GetMember(int i) const;
  std::span<const Line> GetLines() const { return m_lines; }
  std::span<const Caption> GetCaptions() const { return m_captions; }

  // One of the document's spare officer records set up as a figure of the
  // scene (messenger, soldier, commoner ...) under its name and portrait.
  static CBushou* Figure(int record, const char* name, int portrait);
  // The spare record with the emperor's name and the emperor's portrait.
  static CBushou* EmperorFigure(int record);

 protected:
  void Members(std::initializer_list<CGameObject*> members) { m_members.assign(members); }
  void Use(std::span<const Line> lines, std::span<const Caption> captions = {}) {
    m_lines = lines;
    m_captions = captions;
  }
  // The question of code 13: message `message` with member `param` (-1
  // none); `x` the member whose player status decides whether it is asked.
  void Ask(Question kind, int message, int x = -1, int param = -1) {
    m_question = kind;
    m_questionMessage = message;
    m_questionX = x;
    m_questionParam = param;
  }
  // Asks the question with its parameter: true for Yes.
  bool AskQuestion(int message, int param);

  std::vector<CGameObject*> m_members;
  int m_conditions[5] = {1, 1, 1, 1, 1};

 private:
  std::span<const Line> m_lines;
  std::span<const Caption> m_captions;
  Question m_question = kNone;
  int m_questionMessage = 0;
  int m_questionX = -1;
  int m_questionParam = -1;
};

#define TAVO_EVENT_DIALOGUE(Name, ...) \
  class Name : public CEventDialogue { \
   public:                             \
    explicit Name(__VA_ARGS__);        \
  }

TAVO_EVENT_DIALOGUE(CEvent00DialogueA);
TAVO_EVENT_DIALOGUE(CEvent00DialogueB);
TAVO_EVENT_DIALOGUE(CEvent01Dialogue);
TAVO_EVENT_DIALOGUE(CEvent02DialogueA);
TAVO_EVENT_DIALOGUE(CEvent02DialogueB);
TAVO_EVENT_DIALOGUE(CEvent03DialogueA);
TAVO_EVENT_DIALOGUE(CEvent04DialogueA);
TAVO_EVENT_DIALOGUE(CEvent04DialogueB);
TAVO_EVENT_DIALOGUE(CEvent05DialogueA);
TAVO_EVENT_DIALOGUE(CEvent05DialogueB);
TAVO_EVENT_DIALOGUE(CEvent06DialogueA);
TAVO_EVENT_DIALOGUE(CEvent06DialogueB);
TAVO_EVENT_DIALOGUE(CEvent07Dialogue);
TAVO_EVENT_DIALOGUE(CEvent09Dialogue);
TAVO_EVENT_DIALOGUE(CEvent10Dialogue);
TAVO_EVENT_DIALOGUE(CEvent11Dialogue);
TAVO_EVENT_DIALOGUE(CEvent52DialogueA);
TAVO_EVENT_DIALOGUE(CEvent52DialogueB);
TAVO_EVENT_DIALOGUE(CEvent52DialogueC);
TAVO_EVENT_DIALOGUE(CEvent53DialogueA, CBushou* a);
TAVO_EVENT_DIALOGUE(CEvent53DialogueB, CBushou* a, CBushou* b);
TAVO_EVENT_DIALOGUE(CEvent54Dialogue, CBushou* a);
TAVO_EVENT_DIALOGUE(CEvent55Dialogue, CBushou* a);
TAVO_EVENT_DIALOGUE(CEvent56Dialogue);
TAVO_EVENT_DIALOGUE(CEvent57DialogueA);
TAVO_EVENT_DIALOGUE(CEvent57DialogueB);
TAVO_EVENT_DIALOGUE(CEvent58DialogueA, int c1, int c2, int c3, int c4, int c5);
TAVO_EVENT_DIALOGUE(CEvent58DialogueB);
TAVO_EVENT_DIALOGUE(CEvent58DialogueC);
TAVO_EVENT_DIALOGUE(CEvent58DialogueD);
TAVO_EVENT_DIALOGUE(CEvent59DialogueA);
TAVO_EVENT_DIALOGUE(CEvent59DialogueB);
TAVO_EVENT_DIALOGUE(CEvent60DialogueA);
TAVO_EVENT_DIALOGUE(CEvent60DialogueB);
TAVO_EVENT_DIALOGUE(CEvent61DialogueA, CBushou* a);
TAVO_EVENT_DIALOGUE(CEvent61DialogueB, CBushou* a);
TAVO_EVENT_DIALOGUE(CEvent62Dialogue);
TAVO_EVENT_DIALOGUE(CEvent63Dialogue, CBushou* a);
TAVO_EVENT_DIALOGUE(CEvent64DialogueA, CBushou* a, CBushou* b);
TAVO_EVENT_DIALOGUE(CEvent64DialogueB, CBushou* a, CBushou* b);
TAVO_EVENT_DIALOGUE(CEvent65Dialogue);
TAVO_EVENT_DIALOGUE(CEvent66Dialogue);
TAVO_EVENT_DIALOGUE(CEvent68Dialogue);
TAVO_EVENT_DIALOGUE(CEvent69Dialogue);
TAVO_EVENT_DIALOGUE(CEvent70DialogueB, CGameObject* city);
TAVO_EVENT_DIALOGUE(CEvent71DialogueA);
TAVO_EVENT_DIALOGUE(CEvent71DialogueB);
TAVO_EVENT_DIALOGUE(CEvent72Dialogue);
TAVO_EVENT_DIALOGUE(CEvent73Dialogue);
TAVO_EVENT_DIALOGUE(CEvent74Dialogue, CBushou* a);

#undef TAVO_EVENT_DIALOGUE

// The coup's scene: its one sound is the clash of the guards' blades.
class CEvent03DialogueB : public CEventDialogue {
 public:
  CEvent03DialogueB();
  int GetSound(int code) override { return code == 140 ? 44 : -1; }
};

// The recluse's advice: asked only of a player ruler (or in the replay),
// and a second chance to take it.
class CEvent67Dialogue : public CEventDialogue {
 public:
  CEvent67Dialogue(CBushou* a, CBushou* b);
  int SelectBranch(int code) override;
};

// The petition: a player officer 438 makes it without being asked.
class CEvent70DialogueA : public CEventDialogue {
 public:
  explicit CEvent70DialogueA(CGameObject* city);
  int SelectBranch(int code) override;
};
