// Scenario commands of this subsystem.
#include "game/headless/scenario_commands.h"

namespace tx::headless {

void RegisterAICommands(ScenarioCommands& commands) { (void)commands; }

}  // namespace tx::headless
