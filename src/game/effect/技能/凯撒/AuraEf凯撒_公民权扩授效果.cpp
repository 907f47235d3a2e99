/*
 * Raises the capital's stability maximum by 2 on Apply, then adds 2 food and 2 production to it
 * whenever an action start falls in the owner's turn. Apply stores the owner's id for the handler,
 * and Remove unhooks the handler.
 */
#include "game/effect/技能/凯撒/AuraEf凯撒_公民权扩授效果.h"

#include "core/log.h"
#include "game/board/PlayerBoard.h"
#include "game/board/city/City.h"
#include "game/effect/EffectEvents.h"
#include "game/effect/EffectSupMethods.h"
#include "game/match/Match.h"

namespace tx {

void AuraEf凯撒_公民权扩授效果::Apply(Match& match, int playerID) {
  targetPlayerID = playerID;
  PlayerBoard* board = match.Player(playerID);
  EffectSupMethods::ResourceChangeHandle(match, playerID, 2, DataType::稳定度上限_城市,
                                         board ? board->GetCapital() : nullptr);
  EffectEvents::OnActionStart(match, this, [this, &match] { 公民权扩授(match); });
}

void AuraEf凯撒_公民权扩授效果::Remove(Match& match, int playerID) {
  // The raised stability maximum stays.
  EffectEvents::OffActionStart(match, this);
}

void AuraEf凯撒_公民权扩授效果::公民权扩授(Match& match) {
  // The event carries no player, so the turn's player is compared with the stored owner.
  if (match.CurrentTurnPlayerID() != targetPlayerID) return;
  PlayerBoard* board = match.Player(targetPlayerID);
  if (!board || board->cities.empty()) return;
  // Only the front of the list is looked at: a capital standing further back is not paid.
  City* first = board->cities.front();
  if (!first || !first->isCapital) return;
  EffectSupMethods::ResourceChangeHandle(match, targetPlayerID, 2, DataType::食物_城市, first);
  EffectSupMethods::ResourceChangeHandle(match, targetPlayerID, 2, DataType::生产力_城市, first);
  Log::Info("凯撒触发公民权扩授");
}

}  // namespace tx
