// The numbered events by number: the month builds each with its
// one-argument form; the replay builds the officer events with the none
// officers.
#include <array>

#include "events/HistoricalEvents.h"

namespace {

template <class T>
CEvent* Make(CTask* parent, int) {
  return new T(parent);
}

struct Maker {
  int number;
  EventMaker make;
};

constexpr Maker kMakers[] = {
    {0, &Make<CEvent00>},  {1, &Make<CEvent01>},  {2, &Make<CEvent02>},  {3, &Make<CEvent03>},  {4, &Make<CEvent04>},
    {5, &Make<CEvent05>},  {6, &Make<CEvent06>},  {7, &Make<CEvent07>},  {9, &Make<CEvent09>},  {10, &Make<CEvent10>},
    {11, &Make<CEvent11>}, {52, &Make<CEvent52>}, {53, &Make<CEvent53>}, {54, &Make<CEvent54>}, {55, &Make<CEvent55>},
    {56, &Make<CEvent56>}, {57, &Make<CEvent57>}, {58, &Make<CEvent58>}, {59, &Make<CEvent59>}, {60, &Make<CEvent60>},
    {61, &Make<CEvent61>}, {62, &Make<CEvent62>}, {63, &Make<CEvent63>}, {64, &Make<CEvent64>}, {65, &Make<CEvent65>},
    {66, &Make<CEvent66>}, {67, &Make<CEvent67>}, {68, &Make<CEvent68>}, {69, &Make<CEvent69>}, {70, &Make<CEvent70>},
    {71, &Make<CEvent71>}, {72, &Make<CEvent72>}, {73, &Make<CEvent73>}, {74, &Make<CEvent74>},
};

// The events that exist only with the officers of a visit, a letter or a
// patrol: the month never builds them.
constexpr bool OnlyWithOfficers(int n) {
  return n == 7 || n == 9 || n == 10 || n == 11 || n == 59 || n == 60 || n == 68 || n == 71;
}

CEvent* MakeNothing(CTask*, int) { return nullptr; }

// Stands for a number without an event of its own: it never fires.
class CStandInEvent : public CHistoricalEvent {
 public:
  using CHistoricalEvent::CHistoricalEvent;
  bool Check(int arg) override { return CheckCommon(arg) == 1; }
  CTask* Execute() override { return nullptr; }
};

CEvent* MakeStandIn(CTask* parent, int number) { return new CStandInEvent(parent, number); }

struct Makers {
  EventMaker monthly = &MakeStandIn;
  EventMaker replay = &MakeStandIn;
};

constexpr std::array<Makers, kEventCount> kByNumber = [] {
  std::array<Makers, kEventCount> byNumber{};
  for (const Maker& m : kMakers)
    byNumber[static_cast<std::size_t>(m.number)] = {OnlyWithOfficers(m.number) ? &MakeNothing : m.make, m.make};
  return byNumber;
}();

}  // namespace

CEvent* MakeMonthlyEvent(CTask* parent, int number) {
  return IsEventNumber(number) ? kByNumber[static_cast<std::size_t>(number)].monthly(parent, number) : nullptr;
}

CEvent* MakeReplayEvent(CTask* parent, int number) {
  return IsEventNumber(number) ? kByNumber[static_cast<std::size_t>(number)].replay(parent, number) : nullptr;
}
