/*
 * Opens the Windows help viewer on one book, owned by the window given to Init, either at a
 * numbered topic or at its search window.
 */
#include "app/HelpManager.h"

#include "platform/sys/Shell.h"

const CHelpManager::HelpRow CHelpManager::kHelpTable[] = {{128, 1, 0}, {-1, -1, -1}};

BOOL CHelpManager::Init(CWnd* owner, const char* helpFile) {
  if (!owner || !helpFile || !*helpFile) {
    m_owner = nullptr;
    m_helpFile.Empty();
    return FALSE;
  }
  m_owner = owner;
  m_helpFile = helpFile;
  return TRUE;
}

BOOL CHelpManager::ShowContext(int context) {
  if (context == -1) context = m_defaultContext;
  CString path = m_helpFile;
  // The search stops at the row whose helpId is -1. Context 1 matches the first row, window 0, so
  // " >main" is added to the copied path; unlisted contexts use the plain file name.
  for (const HelpRow* row = kHelpTable; row->helpId != -1; ++row)
    if (row->context == context) {
      if (row->window == 0) path += " >main";
      if (row->window == 1) path += " >2nd";
      break;
    }
  return ::WinHelp(m_owner ? m_owner->m_hWnd : nullptr, path, HELP_CONTEXT, static_cast<ULONG_PTR>(context));
}

BOOL CHelpManager::ShowFinder() {
  return ::WinHelp(m_owner ? m_owner->m_hWnd : nullptr, m_helpFile, HELP_FINDER, 0);
}

int CHelpManager::SetDefaultContext(int context) {
  const int old = m_defaultContext;
  m_defaultContext = context;
  return old;
}
