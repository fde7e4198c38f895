#include "tests/support/TestServices.h"

#include <optional>

#include "wiring/EventParts.h"

void UseHeadlessServices() {
  static std::optional<CWarServices> war;
  war.emplace(HeadlessWarServices());
  Services().war = &*war;
  static std::optional<CEventServices> events;
  events.emplace(HeadlessEventServices());
  Services().events = &*events;
  static std::optional<CMainMapServices> mainMap;
  mainMap.emplace(HeadlessMainMapServices());
  Services().mainMap = &*mainMap;
  static std::optional<CDuelServices> duel;
  duel.emplace(HeadlessDuelServices());
  Services().duel = &*duel;
  static std::optional<CStartupServices> startup;
  startup.emplace(HeadlessStartupServices());
  Services().startup = &*startup;
}
