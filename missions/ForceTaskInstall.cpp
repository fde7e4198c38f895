#include "missions/ForceTaskCodes.h"

namespace {
template <class T>
CMissionOrderProcess* MakeOrder(CBushou* officer, CTask* parent) {
  return new T(officer, parent);
}
template <class T>
CMissionResultProcess* MakeResult(CBushou* officer, CTask* parent) {
  return new T(officer, parent);
}
template <class Order, class Result>
void Register(int code) {
  RegisterMissionCode(code, &MakeOrder<Order>, &MakeResult<Result>);
}
}  // namespace

void InstallForceTaskMissions() {
  Register<CMissionOrderProcess01, CMissionResultProcess01>(1);
  Register<CMissionOrderProcess02, CMissionResultProcess02>(2);
  Register<CMissionOrderProcess03, CMissionResultProcess03>(3);
  Register<CMissionOrderProcess07, CMissionResultProcess07>(7);
  Register<CMissionOrderProcess08, CMissionResultProcess08>(8);
  Register<CMissionOrderProcess10, CMissionResultProcess10>(10);
  Register<CMissionOrderProcess11, CMissionResultProcess11>(11);
  Register<CMissionOrderProcess12, CMissionResultProcess12>(12);
  Register<CMissionOrderProcess22, CMissionResultProcess22>(22);
}
