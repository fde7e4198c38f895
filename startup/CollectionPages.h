#pragma once
// The two albums of the title menu: the treasures collected over all games,
// eight to a page, and the landmarks visited, two to a page, each with the
// share collected. An entry not yet collected shows its number and "？？？"
// only, without its picture or description.
#include "startup/StartupView.h"
#include "ui/DIBButton.h"

// The share of the entries 0..count-1 that `collected` reports, in whole
// per cent rounded down.
int CollectionPercent(int count, int (*collected)(int index));

class CStartupCollectionDlg : public CStartupDlg {
  DECLARE_DYNAMIC(CStartupCollectionDlg)
 public:
  // What one kind of album shows and where.
  struct Kind {
    UINT idd;
    int previous, next, firstPanel, pageControl, percentControl;
    int entries, perPage;
    int previousImage, nextImage, pageBackground, percentBackground;
    int (*collected)(int index);
    int (*imageId)(int index);
    CString (*name)(int index);
    CString (*description)(int index);
    CDIB* (*panelBackground)(int k);
    POINT picture, number, text;
    int nameX, nameWidth;
    const char* pageFormat;
    POINT pageText;
    int pageTextWidth;
    int (*valid)(int index);  // 0: the none entry, whose panel is hidden
  };
  CStartupCollectionDlg(const Kind& kind, CWnd* parent);
  ~CStartupCollectionDlg() override;

  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;

  int GetPageStart() const { return m_start; }
  int GetPercent() const { return m_percent; }
  int GetEntryCount() const { return m_kind.entries; }
  CDIBButton& GetPrevious() { return m_previous; }
  CDIBButton& GetNext() { return m_next; }
  CDIBButton& GetClose() { return m_close; }
  int GetPanelId(int k) const { return m_kind.firstPanel + k; }
  int GetPageControl() const { return m_kind.pageControl; }
  BOOL IsPanelShown(int k);

 private:
  void ShowPage();
  void ShowEntry(int k, int index);

  const Kind& m_kind;
  CDIBButton m_previous, m_next, m_close;
  int m_start = 0;
  int m_percent = 0;
};

// The 72 historical treasures, eight to a page.
class CStartupItemCollectionDlg : public CStartupCollectionDlg {
  DECLARE_DYNAMIC(CStartupItemCollectionDlg)
 public:
  static constexpr UINT kIDD = 277;
  explicit CStartupItemCollectionDlg(CWnd* parent);
  const ControlLayout* GetControlLayout() override;
};

// The 30 landmarks, two to a page.
class CStartupMeishouCollectionDlg : public CStartupCollectionDlg {
  DECLARE_DYNAMIC(CStartupMeishouCollectionDlg)
 public:
  static constexpr UINT kIDD = 286;
  explicit CStartupMeishouCollectionDlg(CWnd* parent);
  const ControlLayout* GetControlLayout() override;
};

CStartupDlg* MakeItemCollectionPage(const StartupPageArgs& args);
CStartupDlg* MakeMeishouCollectionPage(const StartupPageArgs& args);
