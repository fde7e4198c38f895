#pragma once
// The scenes that close a story: the 35 scenes of the ending, each a caption
// still and a few lines of the officers it names; the closing scenes of the
// campaign battles 4, 9, 14 and 19; and the succession council's words on
// the stage. The ending and campaign scenes play over the view without a
// stage and without dimming it.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/Scene.h"

class CBushou;
class CKunshuSuccession;
class CTavoDoc;

// ---- scripts ----

// A script whose table is built once per class from its op sequence.
class CTableSceneScript : public CSceneScript {
 public:
  explicit CTableSceneScript(std::span<const SceneStep> table) { m_table = table; }
};

// The ending scripts 1-35: a caption, a pause of two seconds, the lines,
// clear all, end.
std::span<const SceneStep> EndingSceneTable(int number);
// The closing scripts of the campaign battles 4, 9, 14 and 19 (empty for
// any other battle).
std::span<const SceneStep> CampaignEndSceneTable(int battle);
// Reads an op sequence written "56, P(2000), 70-76, 69, 1" into table rows
// (header and closing row added). Empty on a malformed sequence.
std::vector<SceneStep> BuildSceneTable(const char* sequence);

class CEndingSceneScript : public CTableSceneScript {
 public:
  explicit CEndingSceneScript(int number) : CTableSceneScript(EndingSceneTable(number)), m_number(number) {}
  int GetNumber() const { return m_number; }

 private:
  int m_number;
};

class CCampaignEndSceneScript : public CTableSceneScript {
 public:
  explicit CCampaignEndSceneScript(int battle) : CTableSceneScript(CampaignEndSceneTable(battle)), m_battle(battle) {}
  int GetBattle() const { return m_battle; }

 private:
  int m_battle;
};

// ---- dialogues ----

// An ending scene's words: the officers A-E in the order the ending names
// them (missing ones are the none officer), one line per code of its table
// and the scene's still as caption 56. The result stays 1.
class CEndingDialogue : public CSceneDialogue {
 public:
  CEndingDialogue(int number, const std::vector<CBushou*>& cast);
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
  int GetCaption(int code, CString& text, int& face) override;
  // The still of the scene's caption.
  int GetStill() const;
  CBushou* GetOfficer(int i) const;

 private:
  int m_number;
  CBushou* m_cast[5];
};

// A campaign battle's closing words: fixed officers, looked up at every
// line, two figures without a record, captions of text or a picture.
class CCampaignEndDialogue : public CSceneDialogue {
 public:
  explicit CCampaignEndDialogue(int battle) : m_battle(battle) {}
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
  int GetCaption(int code, CString& text, int& face) override;

 private:
  int m_battle;
};

// The succession council on the stage: lines, seat hooks and tests come
// from the council; without one every line is the neutral one and every
// branch runs on (-1).
class CSuccessionSceneDialogue : public CSceneDialogue {
 public:
  explicit CSuccessionSceneDialogue(CKunshuSuccession* council) : m_council(council) {}
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override;
  int SelectBranch(int code) override;

 private:
  CKunshuSuccession* m_council;
};

// The named classes of the scenes, one per script and provider.
#define TAVO_ENDING_SCENE(NN, n)                                                   \
  class CEndingSceneScript##NN : public CEndingSceneScript {                       \
   public:                                                                         \
    CEndingSceneScript##NN() : CEndingSceneScript(n) {}                            \
  };                                                                               \
  class CEndingDialogue##NN : public CEndingDialogue {                             \
   public:                                                                         \
    explicit CEndingDialogue##NN(const std::vector<CBushou*>& cast) : CEndingDialogue(n, cast) {} \
  };
TAVO_ENDING_SCENE(01, 1)
TAVO_ENDING_SCENE(02, 2)
TAVO_ENDING_SCENE(03, 3)
TAVO_ENDING_SCENE(04, 4)
TAVO_ENDING_SCENE(05, 5)
TAVO_ENDING_SCENE(06, 6)
TAVO_ENDING_SCENE(07, 7)
TAVO_ENDING_SCENE(08, 8)
TAVO_ENDING_SCENE(09, 9)
TAVO_ENDING_SCENE(10, 10)
TAVO_ENDING_SCENE(11, 11)
TAVO_ENDING_SCENE(12, 12)
TAVO_ENDING_SCENE(13, 13)
TAVO_ENDING_SCENE(14, 14)
TAVO_ENDING_SCENE(15, 15)
TAVO_ENDING_SCENE(16, 16)
TAVO_ENDING_SCENE(17, 17)
TAVO_ENDING_SCENE(18, 18)
TAVO_ENDING_SCENE(19, 19)
TAVO_ENDING_SCENE(20, 20)
TAVO_ENDING_SCENE(21, 21)
TAVO_ENDING_SCENE(22, 22)
TAVO_ENDING_SCENE(23, 23)
TAVO_ENDING_SCENE(24, 24)
TAVO_ENDING_SCENE(25, 25)
TAVO_ENDING_SCENE(26, 26)
TAVO_ENDING_SCENE(27, 27)
TAVO_ENDING_SCENE(28, 28)
TAVO_ENDING_SCENE(29, 29)
TAVO_ENDING_SCENE(30, 30)
TAVO_ENDING_SCENE(31, 31)
TAVO_ENDING_SCENE(32, 32)
TAVO_ENDING_SCENE(33, 33)
TAVO_ENDING_SCENE(34, 34)
TAVO_ENDING_SCENE(35, 35)
#undef TAVO_ENDING_SCENE

#define TAVO_CAMPAIGN_END_SCENE(NN, n)                                        \
  class CCampaignEndSceneScript##NN : public CCampaignEndSceneScript {        \
   public:                                                                    \
    CCampaignEndSceneScript##NN() : CCampaignEndSceneScript(n) {}             \
  };                                                                          \
  class CCampaignEndDialogue##NN : public CCampaignEndDialogue {              \
   public:                                                                    \
    CCampaignEndDialogue##NN() : CCampaignEndDialogue(n) {}                   \
  };
TAVO_CAMPAIGN_END_SCENE(04, 4)
TAVO_CAMPAIGN_END_SCENE(09, 9)
TAVO_CAMPAIGN_END_SCENE(14, 14)
TAVO_CAMPAIGN_END_SCENE(19, 19)
#undef TAVO_CAMPAIGN_END_SCENE

// ---- playing them ----

// Plays ending scene 1-35 with its cast over the view (headless: on the
// clock, recorded by the document's display). The provider's result.
int PlayEndingScene(int number, const std::vector<CBushou*>& cast);
// Plays the closing scene of campaign battle 4, 9, 14 or 19 under its
// music; 0 for any other battle.
int PlayCampaignEndScene(int battle);
// The succession council on the stage; where no scene can be shown the
// council runs its hooks in the scene's order and speaks its lines.
void PlayCouncilOnStage(CTavoDoc& doc, CKunshuSuccession& council);
// ... as the application's council scene.
class CCouncilScene;
CCouncilScene& StagedCouncilScene();
