// Which classes of the other subsystems this build has. The board and the match flow call into
// units, player actions, card pools, effect dispatch and the computer player; each call is
// compiled once its class exists in the tree.
#pragma once

#if __has_include("game/board/unit/Unit.h")
#include "game/board/unit/Unit.h"
#define TX_HAVE_UNIT 1
#else
#define TX_HAVE_UNIT 0
#endif

#if __has_include("game/manager/PlayerActionManager.h")
#include "game/manager/PlayerActionManager.h"
#define TX_HAVE_PLAYER_ACTIONS 1
#else
#define TX_HAVE_PLAYER_ACTIONS 0
#endif

#if __has_include("game/manager/UnitActionManager.h")
#include "game/manager/UnitActionManager.h"
#define TX_HAVE_UNIT_ACTIONS 1
#else
#define TX_HAVE_UNIT_ACTIONS 0
#endif

#if __has_include("game/manager/CardPoolManager.h")
#include "game/manager/CardPoolManager.h"
#define TX_HAVE_CARD_POOL 1
#else
#define TX_HAVE_CARD_POOL 0
#endif

#if __has_include("game/tool/EffectApplyAndRemoveMethod.h")
#include "game/tool/EffectApplyAndRemoveMethod.h"
#define TX_HAVE_EFFECT_DISPATCH 1
#else
#define TX_HAVE_EFFECT_DISPATCH 0
#endif

#if __has_include("game/ai/PlayerAIBehaviorTree.h") && __has_include("game/ai/AISupMethods.h")
#include "game/ai/AISupMethods.h"
#include "game/ai/PlayerAIBehaviorTree.h"
#define TX_HAVE_AI 1
#else
#define TX_HAVE_AI 0
#endif
