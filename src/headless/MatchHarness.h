// Running a match without a window: building and starting a match, the frames that run the
// routines due now, game time passing, and the match's state as JSON (DUMP, RESULT).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <memory>

#include "core/json.h"
#include "core/types.h"
#include "game/match/Match.h"
#include "game/so/Effect.h"

namespace tx {
struct MapData;
class PlayerBoard;
class City;
class Unit;
struct CardDataSO;
class TerritoryData;
}  // namespace tx

namespace tx::headless {

// Starts the set-up routine and runs it to the first turn.
void StartMatch(Match& match);
// Configures a match of `players` computer players on the map, to the winning influence and
// the last round given, builds it and starts it (the data must be loaded). The computer players
// go on even though no person takes part.
// `options` gives the rest of the match's options (its rounds and the watching are set here).
std::unique_ptr<Match> StartComputerMatch(const MapData& map, int players, int victory, int lastRound,
                                          Match::Options options = {});
// Loads the data files into DataManager; false with the message on a fault.
bool LoadGameData(std::string* error);

// The dump of the state under the code's own field names.
OrderedJson DumpState(const Match& match);
OrderedJson DumpPlayer(const PlayerBoard& board);
OrderedJson DumpCity(const City& city);
OrderedJson DumpUnit(const Unit& unit);
OrderedJson DumpCard(const CardDataSO* card);
OrderedJson DumpCardList(const std::vector<const CardDataSO*>& cards);
OrderedJson DumpEffects(const std::vector<EffectPtr>& effects);
OrderedJson DumpCell(V3Int cell, const TerritoryData& territory);
OrderedJson CellJson(V3Int cell);

// Other parts of the game add their own fields to the dump (called in the order added).
struct DumpHooks {
  std::vector<std::function<void(OrderedJson& root)>> state;
  std::vector<std::function<void(OrderedJson& player, const PlayerBoard&)>> player;
  std::vector<std::function<void(OrderedJson& unit, const Unit&)>> unit;
  std::vector<std::function<void(OrderedJson& city, const City&)>> city;
  static DumpHooks& Get();
};

// The match's outcome: rounds played, why it ended, the winner and every player's standing.
OrderedJson MatchResult(const Match& match, int startRound, const std::string& reason);

}  // namespace tx::headless
