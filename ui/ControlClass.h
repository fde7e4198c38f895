#pragma once
// Self-creating window classes for the owner-drawn controls that dialog
// templates name by class: the first message of a new window makes the
// control's object, which then runs the framework's procedure.
#include <new>

#include "platform/mfc/Wnd.h"
#include "platform/win/Window.h"

template <class Exported>
LRESULT Bootstrap(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// `background`: the class's erase brush, none by default.
template <class Exported>
BOOL RegisterBootstrapClass(const char* name, HBRUSH background = nullptr) {
  WNDCLASS existing;
  if (::GetClassInfo(nullptr, name, &existing)) return existing.lpfnWndProc == &Bootstrap<Exported>;
  WNDCLASS wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = &Bootstrap<Exported>;
  wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  return ::RegisterClass(&wc);
}

template <class Exported>
LRESULT Bootstrap(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (CWnd::FromHandlePermanent(hwnd)) return ::DefWindowProc(hwnd, msg, wParam, lParam);
  Exported* object = nullptr;
  try {
    object = new Exported;
  } catch (const std::bad_alloc&) {
    // The window goes on without its object for now: the next message tries
    // again, and a dialog's take-over attaches its own member regardless.
    return ::DefWindowProc(hwnd, msg, wParam, lParam);
  }
  object->Attach(hwnd);
  object->SetSuperWndProc(&::DefWindowProc);
  ::SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
  return AfxWndProc(hwnd, msg, wParam, lParam);
}

