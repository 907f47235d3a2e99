// What the rules announce to the screens: one fact record per kind of happening, and the hub of
// the match that raises them. A view subscribes with an owner and a name and reads the rest of
// the board through BoardReader. No event asks anything back, and a listener never changes the
// board: the rules are in the middle of the step that raised it (a screen that wants to act on
// an event calls PlayerOperations later, from its own frame).
//
// Pointers in a fact (unit, city, effect) are valid while the event is raised; a view that keeps
// one drops it on UnitDied / CityTaken. Events of one step come in the order the rules did it;
// every event is raised synchronously, headless as on screen. Sounds are not events: the rules
// ask the process-wide sound player (SoundPlayer) for them.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "game/tool/GameEvent.h"
#include "game/so/Enums.h"

namespace tx {

class City;
class Effect;
class Unit;
struct BuildingDataSO;
struct CardDataSO;

// ---- The match and its turns --------------------------------------------------------------

// The set-up is done (players, map, pioneers, pools): the screen builds its HUD.
struct MatchSetUp {};
// A turn begins for the player, after its upkeep (roll, effects, units, growth). The screen
// moves the camera to a person's capital and shows that person's hand.
struct TurnBegan {
  int playerID = -1;
  bool isAI = false;
  int round = 0;
};
// The turn banner: shown with the text at the start of every turn; a person's banner is taken
// down 2 s of game time later (TurnAnnouncementEnded). A computer player's stays until the next.
struct TurnAnnounced {
  int playerID = -1;
  bool isAI = false;
  std::string text;
};
struct TurnAnnouncementEnded {
  int playerID = -1;
};
// The turn of the player is over: open selections were dropped; the screen closes the panels
// the turn left open.
struct TurnEnded {
  int playerID = -1;
};
struct RoundChanged {
  int round = 0;
};
// The player lost the last city; every unit of the player died just before.
struct PlayerDefeated {
  int playerID = -1;
};
// The match is over: game time stands still. ranking: player ids by influence, highest first.
struct MatchEnded {
  std::vector<int> ranking;
  // "victory" (a country reached 鼎盛), "max-rounds" (the round limit) or "no-person".
  std::string reason;
};

// ---- Players ------------------------------------------------------------------------------

// Money or money speed of the player changed (the HUD's resource line).
struct PlayerResourcesChanged {
  int playerID = -1;
};
// Anything of the player's information changed (cities, units, influence, stage).
struct PlayerInfoChanged {
  int playerID = -1;
};
// Influence awarded; `description` is the award's line as the score list shows it.
struct InfluenceAwarded {
  int playerID = -1;
  int points = 0;
  std::string description;
  int influence = 0;  // the player's influence after the award
};
struct StageChanged {
  int playerID = -1;
  CountryStageType from = CountryStageType::发展;
  CountryStageType to = CountryStageType::发展;
};

// ---- Units --------------------------------------------------------------------------------

struct UnitSummoned {
  const Unit* unit = nullptr;
  int playerID = -1;
  V3Int cell;
};
// The board moved the unit to its destination at once; when `walks`, its picture walks the path
// step by step (UnitStepped), otherwise it jumps there.
struct UnitMoved {
  const Unit* unit = nullptr;
  V3Int from, to;
  std::vector<V3Int> path;  // first step first, destination last
  bool walks = false;
};
// One step of a person's unit walking: the picture glides from `from` to `to` in `seconds` of
// game time, facing `direction` (1 right, −1 left). The unit's picture position while it walks
// is Unit::unitMovement->picturePosition.
struct UnitStepped {
  const Unit* unit = nullptr;
  V3Int from, to;
  int direction = 1;
  double seconds = 0;
  bool last = false;
};
// The unit turned to face a cell (1 right, −1 left).
struct UnitFaced {
  const Unit* unit = nullptr;
  int direction = 1;
};
// A person's strike plays out over 0.9 s of game time: it begins, the attack line is drawn
// (StrikeAimed), then the blow lands (Strike). A computer player's blow lands at once.
struct StrikeBegan {
  const Unit* attacker = nullptr;
  V3Int from, target;
  bool counter = false;
};
struct StrikeAimed {
  const Unit* attacker = nullptr;
  V3Int from, target;
  bool counter = false;
};
// The blow landed: damage is what the defender lost (after its defences); `defender` or `city`
// is what was struck. A counter-strike is the struck unit hitting back.
struct Strike {
  const Unit* attacker = nullptr;
  int attackerPlayerID = -1;
  V3Int from, target;
  bool counter = false;
  const Unit* defender = nullptr;
  const City* city = nullptr;
  int damage = 0;
  bool killed = false;  // the defender died / the city fell
};
// A unit took damage (the floating number and the hit flash).
struct UnitDamaged {
  const Unit* unit = nullptr;
  int damage = 0;
};
// Health, countdowns, occupy/destroy marks or the moved/attacked state of the unit changed.
struct UnitChanged {
  const Unit* unit = nullptr;
};
// The unit died and left the board; the pointer is valid during the raise only.
struct UnitDied {
  const Unit* unit = nullptr;
  int playerID = -1;
  V3Int cell;
};
// An effect strengthened the unit: the buff picture on its cell.
struct UnitBuffed {
  const Unit* unit = nullptr;
  V3Int cell;
};

// ---- Cities, territory, buildings ---------------------------------------------------------

struct CityFounded {
  const City* city = nullptr;
  int playerID = -1;
  V3Int cell;
};
// The city changed hands (conquest or a transfer).
struct CityTaken {
  const City* city = nullptr;
  int fromPlayerID = -1;
  int toPlayerID = -1;
  V3Int cell;
};
enum class CityChange {
  Resources,  // food, production, people, growth countdown
  Bars,       // health and stability
  Look,       // name, owner colour, face, capital mark
  Border,     // the border around its territory
};
struct CityChanged {
  const City* city = nullptr;
  CityChange what = CityChange::Resources;
};
// A city took a neutral cell into its territory (occupation or expansion).
struct TerritoryGained {
  int playerID = -1;
  const City* city = nullptr;
  V3Int cell;
};
// The cell's terrain changed (a card or a skill).
struct TerrainChanged {
  V3Int cell;
};
struct BuildingBuilt {
  int playerID = -1;
  V3Int cell;
  const BuildingDataSO* building = nullptr;
};
struct BuildingDestroyed {
  int ownerID = -1;
  V3Int cell;
  const BuildingDataSO* building = nullptr;
};

// ---- Cards, effects, skills ---------------------------------------------------------------

// The player's roll row was drawn anew or lost a card.
struct RollRowChanged {
  int playerID = -1;
};
struct CardAddedToHand {
  int playerID = -1;
  const CardDataSO* card = nullptr;
  int handIndex = -1;
  bool fromRoll = false;
};
struct CardBought {
  int playerID = -1;
  const CardDataSO* card = nullptr;
  int price = 0;
  bool resident = false;  // from the resident pool rather than the roll row
};
// The card was played and left the hand (its effects have been applied).
struct CardUsed {
  int playerID = -1;
  const CardDataSO* card = nullptr;
  int handIndex = -1;
  std::optional<V3Int> cell;
};
// A card could not be played: the short message the screen pops up (1.5 s), in rich text.
struct CardCostWarning {
  int playerID = -1;
  std::string text;
};
// A lasting effect joined the player's list, or left it once it ran out.
struct EffectApplied {
  int playerID = -1;
  const Effect* effect = nullptr;
};
struct EffectExpired {
  int playerID = -1;
  std::string effectName;
};
struct SkillUnlocked {
  int playerID = -1;
  int nodeID = -1;
};

// ---- The person at the device -------------------------------------------------------------

// The selection (cell, unit, city detail, range, targets or path) changed; read it with
// BoardReader::CurrentSelection().
struct SelectionChanged {};

// The hub. Every member is an event of GameEvent: AddListener(owner, name, handler),
// RemoveListener(owner, name), RemoveAllOf(owner).
struct MatchEvents {
  GameEvent<const MatchSetUp&> matchSetUp;
  GameEvent<const TurnBegan&> turnBegan;
  GameEvent<const TurnAnnounced&> turnAnnounced;
  GameEvent<const TurnAnnouncementEnded&> turnAnnouncementEnded;
  GameEvent<const TurnEnded&> turnEnded;
  GameEvent<const RoundChanged&> roundChanged;
  GameEvent<const PlayerDefeated&> playerDefeated;
  GameEvent<const MatchEnded&> matchEnded;

  GameEvent<const PlayerResourcesChanged&> playerResourcesChanged;
  GameEvent<const PlayerInfoChanged&> playerInfoChanged;
  GameEvent<const InfluenceAwarded&> influenceAwarded;
  GameEvent<const StageChanged&> stageChanged;

  GameEvent<const UnitSummoned&> unitSummoned;
  GameEvent<const UnitMoved&> unitMoved;
  GameEvent<const UnitStepped&> unitStepped;
  GameEvent<const UnitFaced&> unitFaced;
  GameEvent<const StrikeBegan&> strikeBegan;
  GameEvent<const StrikeAimed&> strikeAimed;
  GameEvent<const Strike&> strike;
  GameEvent<const UnitDamaged&> unitDamaged;
  GameEvent<const UnitChanged&> unitChanged;
  GameEvent<const UnitDied&> unitDied;
  GameEvent<const UnitBuffed&> unitBuffed;

  GameEvent<const CityFounded&> cityFounded;
  GameEvent<const CityTaken&> cityTaken;
  GameEvent<const CityChanged&> cityChanged;
  GameEvent<const TerritoryGained&> territoryGained;
  GameEvent<const TerrainChanged&> terrainChanged;
  GameEvent<const BuildingBuilt&> buildingBuilt;
  GameEvent<const BuildingDestroyed&> buildingDestroyed;

  GameEvent<const RollRowChanged&> rollRowChanged;
  GameEvent<const CardAddedToHand&> cardAddedToHand;
  GameEvent<const CardBought&> cardBought;
  GameEvent<const CardUsed&> cardUsed;
  GameEvent<const CardCostWarning&> cardCostWarning;
  GameEvent<const EffectApplied&> effectApplied;
  GameEvent<const EffectExpired&> effectExpired;
  GameEvent<const SkillUnlocked&> skillUnlocked;

  GameEvent<const SelectionChanged&> selectionChanged;

  // Drops every listener of the owner from every event (a view that goes away).
  void RemoveAllOf(const void* owner);
};

}  // namespace tx
