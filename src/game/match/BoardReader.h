// The board as the screens read it: players and their boards, the cells with what stands on
// them, cities, units, whose turn and which round it is, card rows and hands, skill trees and the
// selection of the person at the device. Everything is const: a view reads here and changes the
// board only through PlayerOperations. Get one from Match::Board(); it lives as long as the match.
//
// The records are the rules' own (PlayerBoard, TerritoryData, City, Unit) with public fields;
// their meaning is documented in their headers. A pointer is valid until the event that ends it
// (UnitDied, the match's end).
#pragma once
#include <string>
#include <vector>

#include "core/types.h"
#include "game/match/Selection.h"
#include "game/so/CardPoolConfigSO.h"

namespace tx {

class City;
class Match;
class PlayerBoard;
class TerritoryData;
class TerritoryTable;
class TileLayer;
class Unit;
struct CardDataSO;
struct LeaderSkillSO;
struct MapData;
struct SkillNodeData;

class BoardReader {
 public:
  explicit BoardReader(const Match& match) : match_(match) {}

  // ---- The match
  bool IsSetUp() const;   // the set-up has started the first turn
  bool IsOver() const;    // the match has ended (game time stands still)
  // Why the match ended: "victory" (a player reached the last stage), "max-rounds" (the round
  // limit of the run was reached) or "no-person" (no person is left). Meaningful once IsOver().
  std::string EndReason() const;
  int CurrentRound() const;
  // Whose turn it is (−1 during the set-up).
  int CurrentTurnPlayerID() const;
  // The person at the device: set at the start of every person's turn; a computer player's turn
  // keeps the last person. Only this player's units, cities and cards take orders.
  int ControlPlayerID() const;
  int VictoryInfluence() const;
  // Player ids by influence, highest first (ties keep the id order).
  std::vector<int> InfluenceRanking() const;

  // ---- Players (index = player id)
  int PlayerCount() const;
  const PlayerBoard* Player(int playerID) const;
  // The cell the camera goes to for the player: the capital, else the first unit, else (0,0,0).
  V3Int CapitalCell(int playerID) const;

  // ---- Cells
  const MapData& Map() const;
  // Every cell in the map's tile order, with its territory.
  const TerritoryTable& Cells() const;
  // The territory of the cell, or null off the map.
  const TerritoryData* Cell(V3Int cell) const;
  // The city standing on the cell / whose territory the cell is, the unit on it; or null.
  const City* CityAt(V3Int cell) const;
  const City* BelongCity(V3Int cell) const;
  const Unit* UnitAt(V3Int cell) const;
  // The picture of each cell as the rules set it (terrain, city or building tile).
  const TileLayer& Tiles() const;
  // The world point at the centre of the cell (where its pictures stand).
  Vec3 CellCenter(V3Int cell) const;

  // ---- Cards
  const CardPoolConfig& CardPools() const;
  // The player's hand, roll row and resident cards (empty for an unknown player).
  const std::vector<const CardDataSO*>& Hand(int playerID) const;
  const std::vector<const CardDataSO*>& RollRow(int playerID) const;
  const std::vector<const CardDataSO*>& ResidentCards(int playerID) const;
  // Whether the hand card came from a roll (it goes back to the pools when used).
  bool HandCardFromRoll(int playerID, int handIndex) const;

  // ---- Skill trees
  const LeaderSkillSO* SkillTree(int playerID) const;
  const SkillNodeData* SkillNode(int playerID, int nodeID) const;
  bool IsSkillUnlocked(int playerID, int nodeID) const;

  // ---- The person at the device
  Selection CurrentSelection() const;

 private:
  const Match& match_;
};

}  // namespace tx
