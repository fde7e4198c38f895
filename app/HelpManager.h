#pragma once
// CHelpManager: one help book for the main window, opened at a topic by its
// context number or at its contents. The application keeps two of them.
#include "platform/mfc/String.h"
#include "platform/mfc/Wnd.h"

class CHelpManager {
 public:
  // One row of the help table: a help id, its context number and the help
  // window that shows it (0 "main", 1 "2nd").
  struct HelpRow {
    int helpId;
    int context;
    int window;
  };
  // Rows end with a row of -1s.
  static const HelpRow kHelpTable[];

  CHelpManager() = default;

  // TRUE when both are given; otherwise both are cleared.
  BOOL Init(CWnd* owner, const char* helpFile);
  // -1 asks for the default context. The help viewer's result.
  BOOL ShowContext(int context);
  // The book's contents and search.
  BOOL ShowFinder();
  int SetDefaultContext(int context);

  CWnd* GetOwner() const { return m_owner; }
  const CString& GetHelpFile() const { return m_helpFile; }

 private:
  CWnd* m_owner = nullptr;
  int m_defaultContext = -1;
  CString m_helpFile;
};
