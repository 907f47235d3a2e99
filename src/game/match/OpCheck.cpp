#include "game/match/OpCheck.h"

namespace tx {

const char* RefusalTip(Refusal refusal) {
  switch (refusal) {
    case Refusal::None: return "";
    case Refusal::NoMatch: return "对局尚未开始或已结束";
    case Refusal::NoPlayer: return "没有这位玩家";
    case Refusal::OffMap: return "不在地图上";
    case Refusal::Impassable: return "此地形无法进入";
    case Refusal::NoUnit: return "这里没有单位";
    case Refusal::NotOwn: return "不是你的";
    case Refusal::Busy: return "单位正在行动";
    case Refusal::AlreadyMoved: return "本回合已移动";
    case Refusal::AlreadyAttacked: return "本回合已攻击";
    case Refusal::OutOfRange: return "超出范围";
    case Refusal::NotPioneer: return "只有开拓者能建城";
    case Refusal::CannotFoundHere: return "此处不能建城";
    case Refusal::NoCityKindLeft: return "没有可修建的城市了";
    case Refusal::CellTaken: return "此处已被占用";
    case Refusal::NotNeutral: return "不是中立领土";
    case Refusal::NoCity: return "这里没有城市";
    case Refusal::AlreadyBusy: return "单位已在执行";
    case Refusal::NothingToDestroy: return "没有可破坏的敌方建筑";
    case Refusal::EnemyNear: return "附近有敌方单位";
    case Refusal::NoSuchThing: return "没有这一项";
    case Refusal::CannotBuildHere: return "此处不能修建";
    case Refusal::NotEnoughMoney: return "金钱不足";
    case Refusal::CityLacks: return "城市资源不足";
    case Refusal::Locked: return "尚未满足解锁条件";
    case Refusal::AlreadyUnlocked: return "已解锁";
    case Refusal::NotYourTurn: return "不是你的回合";
  }
  return "";
}

std::string OpCheck::Tip() const { return RefusalTip(refusal); }

}  // namespace tx
