// Scenario commands of this subsystem.
#include "game/headless/scenario_commands.h"

namespace tx::headless {

void RegisterBoardCommands(ScenarioCommands& commands) { (void)commands; }

}  // namespace tx::headless
