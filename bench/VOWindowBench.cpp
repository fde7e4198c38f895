/*
 * Measures how a window repaints after many small moves of its objects, on the null backend. The
 * document holds the object list and the background, and the window is registered with it under
 * the same index 0. A notifier set as the list's owner links the objects to the window, whose
 * copied rectangles are counted after each update.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "app/GameDoc.h"
#include "app/VOWindow.h"
#include "engine/Sprite.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/win/Window.h"

namespace {

struct Info16 {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD colors[1]{};
};

template <class T>
T* Solid(int w, int h, COLORREF color) {
  auto* image = new T;
  Info16 info;
  info.bmiHeader.biBitCount = 16;
  // The negative height is the Windows convention for a bitmap stored from the top row down.
  image->CreateFromHeader(reinterpret_cast<BITMAPINFO*>(&info), w, -h, color);
  image->AddRef();
  return image;
}

// A 1024 x 768 window over a background of its size with 50 sprites of
// 48 x 48; each iteration moves every sprite by a few pixels inside one
// update bracket and repaints what changed.
void BM_VOWindowMove50(benchmark::State& state) {
  tavo::backend::null::Install();
  tavo::win::ResetWindowSystem();
  tavo::win::SetScreenMode(1024, 768, false);
  auto* doc = new CGameDoc;
  // The document is deleted by hand at the end, so it must not delete itself.
  doc->m_bAutoDelete = FALSE;
  auto* window = new CVOWindow;
  window->CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1024, 768), nullptr, 0);
  doc->RegisterWindow(window, 0);
  CVOViewNotify notify;
  notify.SetView(window);
  CVisualObjectList* list = doc->GetOrCreateVOList(0);
  list->SetOwner(&notify);
  std::vector<CVisualObject*> objects;
  for (int i = 0; i < 50; ++i) {
    auto* o = new CVisualObject;
    CSprite* s = Solid<CSprite>(48, 48, RGB(i * 5, 255 - i * 5, 128));
    s->m_colorKey = CSprite::kNoKey;
    o->SetImage(s);
    // Ten columns by five rows: sprite 49 stands at 910, 610 and stays inside the window when
    // moved.
    o->SetPosition((i % 10) * 100 + 10, (i / 10) * 150 + 10);
    o->SetZ(i % 4);
    list->Add(o);
    objects.push_back(o);
  }
  doc->SetBackground(Solid<CDIB>(1024, 768, RGB(40, 60, 80)), 0);
  int step = 0;
  std::size_t copies = 0;
  for (auto _ : state) {
    // Steps alternate between +6, +3 and -6, -3, so the sprites return to their places every
    // second iteration and do not drift.
    const int d = (step++ & 1) ? -6 : 6;
    window->RecordCopies();
    window->BeginUpdate();
    for (CVisualObject* o : objects) o->SetPosition(o->GetX() + d, o->GetY() + d / 2);
    window->EndUpdate();
    copies += window->GetCopiedRects().size();
  }
  state.counters["copies"] = benchmark::Counter(static_cast<double>(copies) / static_cast<double>(state.iterations()));
  delete window;
  delete doc;
  tavo::win::ResetWindowSystem();
}
BENCHMARK(BM_VOWindowMove50)->Unit(benchmark::kMicrosecond);

}  // namespace
