/*
 * Joins the six plan lists into one table, built on the first call and shared by reference for the
 * rest of the run.
 */
#include "commands/plans/ComputerPlans.h"

#include "commands/plans/CityPlans.h"
#include "commands/plans/OfficerPlans.h"
#include "commands/plans/PeoplePlans.h"
#include "commands/plans/RulerAppointPlans.h"
#include "commands/plans/RulerPlans.h"

const CPlanMakers& ComputerPlanMakers() {
  static const CPlanTable plans{RulerPlans(), RulerAppointPlans(), ExpeditionPlans(),
                                CityPlans(),  PeoplePlans(),       OfficerPlans()};
  return plans;
}
