/*
 * Wraps each panel dialog in the interface the field view drives, so the view needs no dialog
 * class itself. The factory picks the dialog and its frame size by panel kind; showing and moving
 * then do nothing until Create has made the window.
 */
#include "war/fieldview/FieldPlayInstall.h"

#include <memory>

#include "war/WarYasenMap.h"
#include "war/fieldview/FieldInfoLists.h"
#include "war/fieldview/FieldPanels.h"
#include "war/fieldview/WarYasenView.h"

namespace {

// One of the field panels as the view sees it.
template <class Dlg>
class CPanelOf : public CWarYasenPanel {
 public:
  template <class... Args>
  CPanelOf(SIZE size, Args... args) : m_dlg(args...), m_size(size) {}
  ~CPanelOf() override { Destroy(); }
  bool Create(CWnd* parent) override {
    return m_dlg.Create(Dlg::kIDD, parent) != FALSE;
  }
  void Destroy() override {
    // The view calls Destroy and then deletes the panel, so this runs twice; the second pass finds
    // the handle already null.
    if (m_dlg.m_hWnd) m_dlg.DestroyWindow();
  }
  void Show(bool show) override {
    // SW_SHOWNA does not activate the panel: if the view lost the focus, its OnKillFocus would
    // hide the hover panels again.
    if (m_dlg.m_hWnd) m_dlg.ShowWindow(show ? SW_SHOWNA : SW_HIDE);
  }
  bool IsShown() const override { return m_dlg.m_hWnd && m_dlg.IsWindowVisible(); }
  void MoveTo(int x, int y) override {
    // The panel takes its frame's size wherever it goes.
    if (m_dlg.m_hWnd) m_dlg.SetWindowPos(nullptr, x, y, m_size.cx, m_size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  SIZE GetFrameSize() const override { return m_size; }
  void FillCell(int x, int y) override {
    // Decided at compile time: for a dialog without a matching SetCell the call does nothing.
    if constexpr (requires(Dlg d) { d.SetCell(nullptr); }) {
      const CWarYasenMap* map = GetWarYasenMap();
      if (!map || !CWarMapPos(x, y).IsValid()) return;
      m_dlg.SetCell(map->GetCell(x, y));
      m_dlg.Fill();
    }
  }
  void FillButai(CWarButai* unit) override {
    if constexpr (requires(Dlg d) { d.SetButai(nullptr); }) {
      m_dlg.SetButai(unit);
      m_dlg.Fill();
    }
  }

 private:
  Dlg m_dlg;
  SIZE m_size;
};

}  // namespace

// The caller owns the returned panel and must still call Create on it.
CWarYasenPanel* MakeFieldViewPanel(CWarYasenView*, int kind) {
  switch (kind) {
    case CWarYasenView::kPanelButai:
      return new CPanelOf<CWarYasenButaiPanelDlg>(FieldPanelSize(CWarYasenButaiPanelDlg::kIDD), nullptr);
    case CWarYasenView::kPanelCity:
      return new CPanelOf<CWarYasenToshiPanelDlg>(FieldPanelSize(CWarYasenToshiPanelDlg::kIDD), nullptr);
    case CWarYasenView::kPanelTerrain:
      return new CPanelOf<CWarYasenChikeiPanelDlg>(FieldPanelSize(CWarYasenChikeiPanelDlg::kIDD), nullptr);
    case CWarYasenView::kPanelSelect:
      // Both button panels use one dialog class, told apart by the first argument: 1 here, 0 for
      // kPanelDelegate.
      return new CPanelOf<CWarYasenButtonPanelDlg>(FieldPanelSize(CWarYasenButtonPanelDlg::kIDD), 1, nullptr);
    case CWarYasenView::kPanelDelegate:
      return new CPanelOf<CWarYasenButtonPanelDlg>(FieldPanelSize(CWarYasenButtonPanelDlg::kIDD), 0, nullptr);
    default:
      return nullptr;
  }
}

void RegisterFieldViewPanelsAndLists() {
  RegisterFieldInfoLists();
  RegisterFieldPanelTemplates();
}
