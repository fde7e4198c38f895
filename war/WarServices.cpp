#include "war/WarServices.h"

#include "war/WarCommand.h"
#include "war/WarDialogs.h"
#include "war/field/FieldDialogs.h"
#include "war/field/FieldHooks.h"
#include "war/field/FieldScreen.h"
#include "war/operations/OperationsScreen.h"
#include "war/road/WarPhaseMakers.h"
#include "war/road/WarRoadDialogs.h"
#include "war/siege/SiegeMakers.h"
#include "war/siege/SiegeScreen.h"
#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeSound.h"

// The field's dialogs shown without a screen answer from the run's script;
// the field's hooks are the game's: the campaign's battles play headless too.
CWarServices HeadlessWarServices() {
  return {.siegeScreen = HeadlessSiegeScreen(),
          .fieldDialogs = GameFieldDialogs(),
          .fieldWatch = UnwatchedField(),
          .fieldScreen = HeadlessFieldScreen(),
          .fieldHooks = GameFieldHooks(),
          .warDialogs = HeadlessWarDialogs(),
          .siegeMakers = SiegeCommandMakers(),
          .siegeSound = GameSiegeSound(),
          .siegeCastle = RunningWarCastle(),
          .operationsScreen = HeadlessOperationsScreen(),
          .roadDialogs = HeadlessWarRoadDialogs(),
          .phaseMakers = WarRoadPhaseMakers(),
          .commandMakers = WarCommandMakers()};
}
