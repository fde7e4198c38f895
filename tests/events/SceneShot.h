#pragma once
// The scene dialog as the golden tests of the events' scenes shoot it: a
// quiet map-coloured picture stands for the main view, and a hook sees
// every tick of the scene's timer.
#include <functional>

#include "engine/GraphicFactory.h"
#include "ui/TheaterDlg.h"

class CShotTheater : public CTheaterDlg {
 public:
  using CTheaterDlg::CTheaterDlg;
  void OnTimer(UINT_PTR id) override {
    CTheaterDlg::OnTimer(id);
    if (id == kTimerId && watch && m_hWnd) watch(this);
  }
  CDIB* TakeViewSnapshot(const CRect& client) override {
    CDIB* image = CreateBlankDIB16(client.Width(), client.Height(), RGB(120, 150, 96));
    if (CDIB* river = CreateBlankDIB16(client.Width(), 40, RGB(64, 112, 176))) {
      river->Blit(image, 0, client.Height() / 2, client.Width(), 40, 0, 0, -1);
      river->Release();
    }
    return image;
  }
  bool HasText() { return FindVOByFlags(GetList(), kText) != nullptr; }
  std::function<void(CShotTheater*)> watch;
};

// Remembers the last line asked for.
template <class Base>
class CWatchedDialogue : public Base {
 public:
  using Base::Base;
  int GetLine(int code, CString& name, int& face, CString& text, int& style) override {
    lastLine = code;
    return Base::GetLine(code, name, face, text, style);
  }
  int lastLine = 0;
};
