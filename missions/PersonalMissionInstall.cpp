/*
 * Ties each personal mission code to two factories, one that makes its order and one that makes
 * its result.
 */
#include "missions/PersonalMissionCodes.h"

namespace {
// The lambdas capture nothing, and each call of one makes a fresh object. The compiler accepts an
// Order with another mission's Result, so the pairing rests on the calls below.
template <class Order, class Result>
void Register(int code) {
  RegisterMissionCode(
      code, [](CBushou* officer, CTask* parent) -> CMissionOrderProcess* { return new Order(officer, parent); },
      [](CBushou* officer, CTask* parent) -> CMissionResultProcess* { return new Result(officer, parent); });
}
}  // namespace

void InstallPersonalMissions() {
  // A new mission needs a line here besides its two classes, with the number its order constructor
  // hands to the base.
  Register<CMissionOrderProcess04, CMissionResultProcess04>(4);
  Register<CMissionOrderProcess06, CMissionResultProcess06>(6);
  Register<CMissionOrderProcess09, CMissionResultProcess09>(9);
  Register<CMissionOrderProcess13, CMissionResultProcess13>(13);
  Register<CMissionOrderProcess14, CMissionResultProcess14>(14);
  Register<CMissionOrderProcess15, CMissionResultProcess15>(15);
  Register<CMissionOrderProcess16, CMissionResultProcess16>(16);
  Register<CMissionOrderProcess17, CMissionResultProcess17>(17);
  Register<CMissionOrderProcess18, CMissionResultProcess18>(18);
  Register<CMissionOrderProcess19, CMissionResultProcess19>(19);
  Register<CMissionOrderProcess20, CMissionResultProcess20>(20);
  Register<CMissionOrderProcess21, CMissionResultProcess21>(21);
  Register<CMissionOrderProcess23, CMissionResultProcess23>(23);
  Register<CMissionOrderProcess24, CMissionResultProcess24>(24);
  Register<CMissionOrderProcess25, CMissionResultProcess25>(25);
}
