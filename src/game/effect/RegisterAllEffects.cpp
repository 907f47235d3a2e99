// The list of every effect class the data files may name, each under its class name.
#include "game/so/EffectFactory.h"

#include "game/effect/Action占领领土.h"
#include "game/effect/Action建造建筑.h"
#include "game/effect/Action改变领土地形.h"
#include "game/effect/Action放置单位.h"
#include "game/effect/OnceEf单位加成.h"
#include "game/effect/OnceEf在首都旁边空位召唤某个单位.h"
#include "game/effect/OnceEf影响力增加.h"
#include "game/effect/OnceEf往常驻卡池添加卡牌.h"
#include "game/effect/OnceEf指定获得一张手牌.h"
#include "game/effect/OnceEf获得领土对应倍数产出的资源.h"
#include "game/effect/OnceEf资源加成.h"
#include "game/effect/OnceEf领土数据加成.h"
#include "game/effect/AuraEf单位加成.h"
#include "game/effect/AuraEf对九宫格范围内领土施加防御加成.h"
#include "game/effect/AuraEf庆功宴.h"
#include "game/effect/AuraEf每x个回合获得一张卡.h"
#include "game/effect/AuraEf穷兵黩武.h"
#include "game/effect/AuraEf资源加成.h"
#include "game/effect/AuroEf和平主义.h"
#include "game/effect/奇观/AuraEf寺庙.h"
#include "game/effect/奇观/AuraEf斗兽场.h"
#include "game/effect/奇观/AuraEf都江堰.h"
#include "game/effect/奇观/OnceEf长城.h"
#include "game/effect/技能/凯撒/AuraEf凯撒_公民权扩授效果.h"
#include "game/effect/技能/凯撒/AuraEf凯撒_军团效果.h"
#include "game/effect/技能/凯撒/AuraEf凯撒_我来我见我征服效果.h"
#include "game/effect/技能/凯撒/AuraEf凯撒_高卢战记.h"
#include "game/effect/技能/刘邦/AuraEf刘邦_赤帝子.h"
#include "game/effect/技能/刘邦/OnceEf刘邦_关中平原.h"
#include "game/effect/技能/成吉思汗/AuraEf成吉思汗_以战养战.h"
#include "game/effect/技能/成吉思汗/AuraEf成吉思汗_扫荡.h"
#include "game/effect/技能/成吉思汗/AuraEf成吉思汗_铁蹄.h"
#include "game/effect/技能/成吉思汗/AuraEf成吉思汗_长生天.h"
#include "game/effect/技能/曹操/AuraEf曹操_唯才是举.h"
#include "game/effect/技能/曹操/AuraEf曹操_屯田效果.h"
#include "game/effect/技能/曹操/AuraEf曹操_挟天子.h"
#include "game/effect/技能/曹操/OnceEf曹操_魏武之强效果.h"

namespace tx {

// Fills the factory by explicit calls, so the classes become available when this runs and not
// through static objects before main. It therefore has to run before data that names an effect is
// turned into objects. Each call pairs a name with the address of a Make function and creates no
// effect by itself. A new effect needs both its include above and a line here; without the line
// the program still compiles, but the factory is not told the name.
void RegisterAllEffects(EffectFactory& factory) {
  factory.Register("Action占领领土", &Action占领领土::Make);
  factory.Register("Action建造建筑", &Action建造建筑::Make);
  factory.Register("Action改变领土地形", &Action改变领土地形::Make);
  factory.Register("Action放置单位", &Action放置单位::Make);
  // Classes such as this one get Make through EffectOf, whose template argument repeats the same
  // name. A rename has to change both strings, and the data files that use the name.
  factory.Register("OnceEf单位加成", &OnceEf单位加成::Make);
  factory.Register("OnceEf在首都旁边空位召唤某个单位", &OnceEf在首都旁边空位召唤某个单位::Make);
  factory.Register("OnceEf影响力增加", &OnceEf影响力增加::Make);
  factory.Register("OnceEf往常驻卡池添加卡牌", &OnceEf往常驻卡池添加卡牌::Make);
  factory.Register("OnceEf指定获得一张手牌", &OnceEf指定获得一张手牌::Make);
  factory.Register("OnceEf获得领土对应倍数产出的资源", &OnceEf获得领土对应倍数产出的资源::Make);
  factory.Register("OnceEf资源加成", &OnceEf资源加成::Make);
  factory.Register("OnceEf领土数据加成", &OnceEf领土数据加成::Make);
  factory.Register("AuraEf单位加成", &AuraEf单位加成::Make);
  factory.Register("AuraEf对九宫格范围内领土施加防御加成", &AuraEf对九宫格范围内领土施加防御加成::Make);
  factory.Register("AuraEf庆功宴", &AuraEf庆功宴::Make);
  factory.Register("AuraEf每x个回合获得一张卡", &AuraEf每x个回合获得一张卡::Make);
  factory.Register("AuraEf穷兵黩武", &AuraEf穷兵黩武::Make);
  factory.Register("AuraEf资源加成", &AuraEf资源加成::Make);
  // The prefix here is AuroEf, as in the class name. Spelling matters: the compiler checks the
  // class but not the string, so a typing error in the string goes unnoticed at build time.
  factory.Register("AuroEf和平主义", &AuroEf和平主义::Make);
  // AuraEf寺庙, AuraEf斗兽场 and AuraEf都江堰 derive from AuraOf and override Remove as well as Apply;
  // they are registered in the same form as the one-time effects.
  factory.Register("AuraEf寺庙", &AuraEf寺庙::Make);
  factory.Register("AuraEf斗兽场", &AuraEf斗兽场::Make);
  factory.Register("AuraEf都江堰", &AuraEf都江堰::Make);
  // Folders play no part in the names: this class lives under 奇观, yet its string is the class name
  // alone, so names must differ across all folders.
  factory.Register("OnceEf长城", &OnceEf长城::Make);
  factory.Register("AuraEf凯撒_公民权扩授效果", &AuraEf凯撒_公民权扩授效果::Make);
  factory.Register("AuraEf凯撒_军团效果", &AuraEf凯撒_军团效果::Make);
  factory.Register("AuraEf凯撒_我来我见我征服效果", &AuraEf凯撒_我来我见我征服效果::Make);
  factory.Register("AuraEf凯撒_高卢战记", &AuraEf凯撒_高卢战记::Make);
  factory.Register("AuraEf刘邦_赤帝子", &AuraEf刘邦_赤帝子::Make);
  factory.Register("OnceEf刘邦_关中平原", &OnceEf刘邦_关中平原::Make);
  factory.Register("AuraEf成吉思汗_以战养战", &AuraEf成吉思汗_以战养战::Make);
  factory.Register("AuraEf成吉思汗_扫荡", &AuraEf成吉思汗_扫荡::Make);
  factory.Register("AuraEf成吉思汗_铁蹄", &AuraEf成吉思汗_铁蹄::Make);
  factory.Register("AuraEf成吉思汗_长生天", &AuraEf成吉思汗_长生天::Make);
  factory.Register("AuraEf曹操_唯才是举", &AuraEf曹操_唯才是举::Make);
  factory.Register("AuraEf曹操_屯田效果", &AuraEf曹操_屯田效果::Make);
  factory.Register("AuraEf曹操_挟天子", &AuraEf曹操_挟天子::Make);
  factory.Register("OnceEf曹操_魏武之强效果", &OnceEf曹操_魏武之强效果::Make);
}

}  // namespace tx
