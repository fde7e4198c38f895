/*
 * Supplies one shared month watch that ignores lines and hands each drawn disaster code back
 * unchanged.
 */
#include "events/EventServices.h"

#include "events/MonthWatch.h"

namespace {

class CUnwatchedMonth final : public CMonthWatch {
 public:
  void OnLine(const std::string&) override {}
  int FixDisasterCode(int drawn) override { return drawn; }
};

}  // namespace

CMonthWatch& UnwatchedMonth() {
  static CUnwatchedMonth watch;
  return watch;
}
