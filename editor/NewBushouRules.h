#pragma once
// The rules the registration dialogs share over the registered officers
// (records 520-619): free slots, parents and bloodlines, the portraits kept
// for them, the growth types' ability ranges and skill chances, and the
// officer-name check.
#include <cstdint>

#include "platform/mfc/String.h"

class CBushou;
class CGameData;

constexpr int kFirstNewBushou = 520;
constexpr int kNewBushouEnd = 620;
constexpr int kNewBushouMax = 100;
constexpr int kNoParent = 0xFFFF;

// A registered officer in use: valid and not dead (a dead record is a free slot).
bool IsNewBushouInUse(const CBushou* b);
int CountNewBushouInUse(CGameData* data);

// The first free slot 520-619, or -1 / the none officer.
int FindFreeNewBushouId();
CBushou* FindFreeNewBushou();
// The child takes the parent's id and bloodline; FALSE for an invalid parent.
BOOL SetNewBushouParent(CBushou* child, CBushou* parent);
// No parent, and a bloodline of his own.
void ClearNewBushouParent(CBushou* b);
// Has a parent, or is the parent of a historical or living registered officer.
BOOL HasParentRelation(const CBushou* b);
// The parent he has (a valid one), or the first officer who has him as parent.
CBushou* FindValidParent(const CBushou* b);

// The portraits the chooser offers registered officers, men's and women's:
// the pool's own, then the spare ones after the tiger's.
struct NewBushouPortraitSpan {
  int first, last;
};
inline constexpr NewBushouPortraitSpan kNewBushouMenPortraits[] = {{4139, 4208}, {4267, 4287}};
inline constexpr NewBushouPortraitSpan kNewBushouWomenPortraits[] = {{4209, 4238}, {4288, 4296}};

// The portraits kept for registered officers: image ids 4139-4208 men's,
// 4209-4238 women's. A new officer is given one of these; the chooser
// also offers the spare ones, which a stored officer keeps.
class NewBushouFacePool {
 public:
  static constexpr int kFirst = 4139, kFemaleFirst = 4209, kEnd = 4239;
  static bool InPool(int image) { return image >= kFirst && image < kEnd; }
  // 0 for a portrait the chooser offers men, 1 for women, -1 for any other
  // image (no portrait a registered officer may be stored with).
  static int GenderOf(int image);
  // Marks the portraits of the registered officers in use.
  void MarkUsedFaces();
  // The first free portrait of the gender from `start` on (from the
  // gender's first when `start` lies outside the pool); -1 when none.
  int PickFreeFace(int gender, int start) const;
  int CountFreeFaces(int gender) const;
  // Takes a portrait for the dialog; gives back the one it held.
  int SetCurrentFace(int image);
  int GetCurrentFace() const { return m_current; }

 private:
  bool m_used[100] = {};
  int m_current = -1;
};

// The growth types' ability ranges and the pool drawn for them.
struct NewBushouAbilities {
  int value[4] = {};  // war, intelligence, politics, charisma
  int lowest[4] = {};
  int highest[4] = {};
  int pool = 0;
  int freePoints = 0;
};
// Whether a growth type is one of the eight of the table (0-7). Outside
// it the ranges and the skill chances are all 0.
bool IsGrowthType(int type);
NewBushouAbilities DrawNewBushouAbilities(int type, bool bonus);
// An officer's own abilities, each held at 40-99; `adjusted` tells whether
// one had to be moved.
NewBushouAbilities FixedNewBushouAbilities(const CBushou* b, bool* adjusted);
// The free points after ability `i` moved to `value`; a move past the pool
// is pulled back, never below the lowest value.
int MoveNewBushouAbility(NewBushouAbilities& a, int i, int value);
int NewBushouSkillChance(int bit, int type);
std::uint32_t DrawNewBushouSkills(int type);

// The officer-name check. The two editors word their messages apart.
struct NameCheckTexts {
  const char* tooLongSei;    // with the name and its length
  const char* tooLongMei;
  const char* halfWidth;
  const char* badCharacter;
  const char* notChinese;
  const char* duplicate;     // with 史實武將 or 登錄武將
};
extern const NameCheckTexts kNewBushouNameTexts;
extern const NameCheckTexts kRegisteredNameTexts;
enum class NameField { kNone, kSei, kMei, kAzana };
// TRUE when the name passes; else the message and the field to look at.
// `self` is the officer edited (-1 for a new one).
BOOL CheckNewBushouName(const NameCheckTexts& texts, const char* sei, const char* mei, const char* azana, int self,
                        CString& message, NameField& field);
