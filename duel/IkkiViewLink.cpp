#include "duel/IkkiViewLink.h"

#include "duel/IkkiBushou.h"
#include "world/Bushou.h"

namespace {

// "A" or "B", or "-" for a duelist the screen does not show.
std::string Side(const CIkkiBushou* d) {
  if (!IsValidIkkiBushou(d)) return "-";
  return d->GetSide() == 1 ? "B" : "A";
}

// The recording keeps the start of a long run; nothing needs more.
constexpr std::size_t kMaxCalls = 20000;

}  // namespace

void CIkkiNullView::Note(std::string line) {
  if (calls.size() < kMaxCalls) calls.push_back(std::move(line));
}

void CIkkiNullView::Open(int mode, CIkkiBushou* a, CIkkiBushou* b) {
  Note("open mode " + std::to_string(mode) + " " + Side(a) + " " + Side(b));
}

void CIkkiNullView::Say(CIkkiBushou* speaker, int message, CBushou* self, CBushou* other) {
  Note("say " + Side(speaker) + " " + std::to_string(message) + " (" +
       std::to_string(IsValidBushou(self) ? self->GetId() : -1) + ", " +
       std::to_string(IsValidBushou(other) ? other->GetId() : -1) + ")");
}

void CIkkiNullView::PlayAction(int action, CIkkiBushou* actor, CIkkiBushou* reactor) {
  Note("action " + std::to_string(action) + " " + Side(actor) + " on " + Side(reactor));
}

void CIkkiNullView::MeetingPoint(int side, int& x, int& y) {
  // Close enough to cross blades in the middle of the screen.
  x = side == 0 ? 432 : 560;
  y = side == 0 ? 300 : 268;
}

void CIkkiNullView::RefreshWar(CIkkiBushou* d) { Note("war " + Side(d)); }

void CIkkiNullView::Fall(CIkkiBushou* loser) { Note("fall " + Side(loser)); }

CDuelScreens& HeadlessDuelScreens() {
  class CRecorded final : public CDuelScreens {
   public:
    std::unique_ptr<CIkkiViewLink> Make() override { return std::make_unique<CIkkiNullView>(); }
  };
  static CRecorded screens;
  return screens;
}
