#pragma once
// The movie screen: a black view on which a movie plays at 480 x 360 of
// every 800 x 600 (614 x 460 at 1024 x 768), centred; a key or a click
// skips it unless it is unskippable. CMovieProcess finds the movie file,
// switches to the screen and ends when the movie has.
#include <string>

#include "app/GameProcess.h"
#include "app/TavoView.h"

class CTavoMovieView : public CTavoView {
  DECLARE_DYNCREATE(CTavoMovieView)
 public:
  bool PlayMovieFile(const char* path, bool unskippable);
  // The picture's rectangle for a client of this size.
  static RECT MovieRect(int clientWidth, int clientHeight);

  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnSwitchView(int active) override;
  void OnBeforeLeave() override;

 private:
  SIZE ClientSizeForMovie() const;

  int m_unskippable = 0;
};

class CMovieProcess : public CGameProcess {
 public:
  CMovieProcess(CTask* parent, const char* fileName, bool unskippable)
      : CGameProcess(parent), m_fileName(fileName ? fileName : ""), m_unskippable(unskippable) {}
  bool Start() override;
  void Run() override;

 private:
  std::string m_fileName;
  bool m_unskippable;
};

// The movie's path: "Movie\<name>" in the data, then "<name>", then the
// music disc's "Movie" folder when the disc has a drive letter; names match
// without regard to case. Empty when none opens.
std::string FindMovieFile(const char* fileName);
// The main sequence's opening movie ("opening.avi", skippable).
CTask* MakeOpeningMovie(CTask* parent);
