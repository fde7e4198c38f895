/*
 * Supplies do-nothing implementations of two services, each a function-local static that is built
 * on the first call and returned by reference, so callers share it and must not delete it.
 */
#include "ui/UiServices.h"

#include "ui/Desktop.h"
#include "ui/UnitOfficers.h"

namespace {

class CNoUnitOfficers : public CUnitOfficers {
 public:
  CBushou* OfficerOf(CGameObject*) override { return nullptr; }
  int MobilityOf(CGameObject*) override { return 0; }
};

class CNoDesktop : public CDesktop {
 public:
  void SwitchInputMethod(bool) override {}
  int OpenLink(const char*) override { return 2; }  // "file not found"
};

}  // namespace

CUnitOfficers& NoUnitOfficers() {
  static CNoUnitOfficers officers;
  return officers;
}

CDesktop& NoDesktop() {
  static CNoDesktop desktop;
  return desktop;
}
