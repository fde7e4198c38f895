#pragma once
// The people and birds of the town on the main map. Walkers follow fixed
// paths of points and draw the frames of the direction they go; standing
// people loop a gesture. A clicked person says a line about the town.
#include "engine/AnimationVO.h"
#include "platform/mfc/String.h"

struct PeoplePathPoint {
  int x, y;
  int depth;     // -1 hides the walker on this segment
  int duration;  // the segment takes duration x columns steps
  int row;       // grid row drawn (direction); -1 ends the path
};

class CPeopleVO : public CAnimationVO {
  DECLARE_DYNCREATE(CPeopleVO)
 public:
  CPeopleVO() : CAnimationVO(0, -1) {}
  virtual bool GetSpeech(CString* speaker, int* portrait, CString* text) {
    (void)speaker, (void)portrait, (void)text;
    return false;
  }
  // Shows the person's line in the document's speech window.
  void Speak();
  // The reaction to a click.
  virtual void OnClick() { Speak(); }
};

class CPeopleAnimationVO : public CPeopleVO {
  DECLARE_DYNCREATE(CPeopleAnimationVO)
 public:
  virtual const PeoplePathPoint* GetPathPoint(int i) {
    (void)i;
    return nullptr;
  }
  virtual int GetImageId() { return -1; }
  // True starts the path again.
  virtual bool OnPathEnd() { return true; }

  bool Start(int depthOffset);
  // The walk without the picture (the grid must be set).
  void Begin(int depthOffset);
  bool Advance(int* phase, POINT* position, int* depth, int frames) override;

  int GetPoint() const { return m_point; }
  int GetStep() const { return m_stepCount; }

 protected:
  // Position and depth at the current point and step.
  void Place(const PeoplePathPoint& p, int* phase, POINT* position, int* depth);

  int m_point = 0;
  int m_stepCount = 0;
  int m_depthOffset = -1;
  int m_gridRows = 4;
  int m_gridColumns = 10;
  int m_frameOffset = 0;
};

// Walkers that know several paths keep the one they walk.
class CPeoplePathWalkerVO : public CPeopleAnimationVO {
 public:
  CPeoplePathWalkerVO(int pathCount, int path, int imageId);
  const PeoplePathPoint* GetPathPoint(int i) override;
  int GetImageId() override { return m_imageId; }
  bool OnPathEnd() override;
  int GetPath() const { return m_path; }

 protected:
  virtual const PeoplePathPoint* PathTable(int path, int& count) const = 0;
  int m_pathCount;
  int m_path;
  int m_imageId;
  bool m_newPathAtEnd = true;
};

class CPeopleAnimationBigBirdVO : public CPeoplePathWalkerVO {
 public:
  explicit CPeopleAnimationBigBirdVO(int path) : CPeoplePathWalkerVO(2, path, 629) {}
 protected:
  const PeoplePathPoint* PathTable(int path, int& count) const override;
};
class CPeopleAnimationFarBirdVO : public CPeoplePathWalkerVO {
 public:
  explicit CPeopleAnimationFarBirdVO(int path);
  bool OnPathEnd() override { return false; }
 protected:
  const PeoplePathPoint* PathTable(int path, int& count) const override;
};
class CPeopleAnimationMiddleBirdVO : public CPeoplePathWalkerVO {
 public:
  explicit CPeopleAnimationMiddleBirdVO(int path) : CPeoplePathWalkerVO(7, path, 628) {}
 protected:
  const PeoplePathPoint* PathTable(int path, int& count) const override;
};
class CPeopleAnimationSmallBirdVO : public CPeoplePathWalkerVO {
 public:
  explicit CPeopleAnimationSmallBirdVO(int path) : CPeoplePathWalkerVO(8, path, 627) {}
 protected:
  const PeoplePathPoint* PathTable(int path, int& count) const override;
};
class CPeopleAnimationTenbinVO : public CPeoplePathWalkerVO {
 public:
  explicit CPeopleAnimationTenbinVO(int path) : CPeoplePathWalkerVO(2, path, 609) {}
  bool GetSpeech(CString* speaker, int* portrait, CString* text) override;
 protected:
  const PeoplePathPoint* PathTable(int path, int& count) const override;
};
// The one-path walkers: they start their path again at its end.
class CPeopleAnimationGroupVO : public CPeoplePathWalkerVO {
 public:
  CPeopleAnimationGroupVO() : CPeoplePathWalkerVO(1, 0, 610) { m_newPathAtEnd = false; }
  bool GetSpeech(CString* speaker, int* portrait, CString* text) override;
 protected:
  const PeoplePathPoint* PathTable(int path, int& count) const override;
};
class CPeopleAnimationNormalVO : public CPeoplePathWalkerVO {
 public:
  CPeopleAnimationNormalVO() : CPeoplePathWalkerVO(1, 0, 607) { m_newPathAtEnd = false; }
  bool GetSpeech(CString* speaker, int* portrait, CString* text) override;
 protected:
  const PeoplePathPoint* PathTable(int path, int& count) const override;
};
class CPeopleAnimationOkeVO : public CPeoplePathWalkerVO {
 public:
  CPeopleAnimationOkeVO() : CPeoplePathWalkerVO(1, 0, 608) { m_newPathAtEnd = false; }
  bool GetSpeech(CString* speaker, int* portrait, CString* text) override;
 protected:
  const PeoplePathPoint* PathTable(int path, int& count) const override;
};
class CPeopleAnimationPolicemanVO : public CPeoplePathWalkerVO {
 public:
  CPeopleAnimationPolicemanVO() : CPeoplePathWalkerVO(1, 0, 617) { m_newPathAtEnd = false; }
  bool GetSpeech(CString* speaker, int* portrait, CString* text) override;
 protected:
  const PeoplePathPoint* PathTable(int path, int& count) const override;
};

// Standing people loop their frames in one place.
class CPeopleStandingVO : public CPeopleVO {
 public:
  CPeopleStandingVO(int imageId, int rows, int columns) : m_imageId(imageId), m_gridRows(rows), m_gridColumns(columns) {}
  bool StartAt(int x, int y, int depth);

 protected:
  int m_imageId;
  int m_gridRows;
  int m_gridColumns;
};

class CPeopleFamilyVO : public CPeopleStandingVO {
 public:
  CPeopleFamilyVO() : CPeopleStandingVO(622, 1, 4) {}
  bool GetSpeech(CString* speaker, int* portrait, CString* text) override;
};
class CPeopleFarmerVO : public CPeopleStandingVO {
 public:
  CPeopleFarmerVO() : CPeopleStandingVO(-1, 1, 17) {}
  // kind 0-3 picks the picture; any other kind fails.
  bool StartAt(int x, int y, int depth, int kind);
  bool GetSpeech(CString* speaker, int* portrait, CString* text) override;
};
class CPeopleFishermanVO : public CPeopleStandingVO {
 public:
  CPeopleFishermanVO() : CPeopleStandingVO(616, 2, 17) {}
  bool Advance(int* phase, POINT* position, int* depth, int frames) override;
  bool GetSpeech(CString* speaker, int* portrait, CString* text) override;
  int m_catches = 0;
};
class CPeoplePeddlerVO : public CPeopleStandingVO {
 public:
  CPeoplePeddlerVO() : CPeopleStandingVO(620, 1, 10) {}
  bool GetSpeech(CString* speaker, int* portrait, CString* text) override;
};
class CPeopleShopkeeperVO : public CPeopleStandingVO {
 public:
  CPeopleShopkeeperVO() : CPeopleStandingVO(615, 1, 15) {}
  bool GetSpeech(CString* speaker, int* portrait, CString* text) override;
};
class CPeopleTrainerVO : public CPeopleStandingVO {
 public:
  CPeopleTrainerVO() : CPeopleStandingVO(619, 1, 10) {}
  bool GetSpeech(CString* speaker, int* portrait, CString* text) override;
};
