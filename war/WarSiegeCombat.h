#pragma once
// The siege view as the wall operations see it. The siege installs it;
// without it no panel is refreshed.
class CWarSiegeViewSeam {
 public:
  virtual ~CWarSiegeViewSeam() = default;
  // True while the siege view is the document's current view.
  virtual bool IsCurrent() const = 0;
  // Redraws the panel that shows the wall.
  virtual void RefreshPanel() = 0;
};
void SetWarSiegeViewSeam(CWarSiegeViewSeam* view);
CWarSiegeViewSeam* GetWarSiegeViewSeam();
