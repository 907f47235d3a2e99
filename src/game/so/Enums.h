// The enumerations of the data assets, with the Chinese enumerator names shown to players and
// written in the data files.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tx {

enum class CardType { 兵卒卡 = 0, 建筑卡 = 1, 策略卡 = 2, 奇观卡 = 3, 事件卡 = 4, 英雄卡 = 5 };
enum class CardTier { 铜 = 0, 银 = 1, 金 = 2, 特殊 = 3 };
enum class RangeType {
  己方领土_无建筑或城市 = 0,
  己方领土_无城市 = 1,
  己方所有领土 = 2,
  己方城市 = 3,
  己方单位 = 4,
  己方相邻的中立领土 = 5,
  己方领土_可修建某一建筑 = 6,
  无 = 7
};
enum class DataType {
  金钱_国家 = 0,
  人口_城市 = 1,
  生产力_城市 = 2,
  稳定度_城市 = 3,
  金钱增速_国家 = 4,
  食物_城市 = 5,
  稳定度上限_城市 = 6
};
enum class TerritoryDataType { 食物 = 0, 生产力 = 1, 金钱 = 2, 防御系数 = 3 };
enum class TerritoryType { 平原 = 0, 草原 = 1, 荒地 = 2, 树林 = 3, 丘陵 = 4, 山脉 = 5, 水 = 6 };
enum class UnitType { 步 = 0, 骑 = 1, 远程 = 2 };
enum class BuildingType { 普通 = 0, 军事 = 1, 奇观 = 2 };
enum class CountryType { 大汉帝国 = 0, 大明帝国 = 1, 罗马帝国 = 2, 曹魏 = 3, 蒙古帝国 = 4 };
enum class CountryStageType { 发展 = 0, 崛起 = 1, 繁荣 = 2, 鼎盛 = 3 };
// Declared beside the assets; no rule reads it.
enum class productionType { 无 = 0, 粮食 = 1, 生产力 = 2, 金钱 = 3, 人 = 4 };

// The enumerator names of an enumeration, in value order.
template <class E>
std::span<const std::string_view> EnumNames();

#define TX_ENUM_NAMES(E, ...)                                       \
  template <>                                                       \
  inline std::span<const std::string_view> EnumNames<E>() {         \
    static constexpr std::string_view names[] = {__VA_ARGS__};      \
    return names;                                                   \
  }

TX_ENUM_NAMES(CardType, "兵卒卡", "建筑卡", "策略卡", "奇观卡", "事件卡", "英雄卡")
TX_ENUM_NAMES(CardTier, "铜", "银", "金", "特殊")
TX_ENUM_NAMES(RangeType, "己方领土_无建筑或城市", "己方领土_无城市", "己方所有领土", "己方城市",
              "己方单位", "己方相邻的中立领土", "己方领土_可修建某一建筑", "无")
TX_ENUM_NAMES(DataType, "金钱_国家", "人口_城市", "生产力_城市", "稳定度_城市", "金钱增速_国家",
              "食物_城市", "稳定度上限_城市")
TX_ENUM_NAMES(TerritoryDataType, "食物", "生产力", "金钱", "防御系数")
TX_ENUM_NAMES(TerritoryType, "平原", "草原", "荒地", "树林", "丘陵", "山脉", "水")
TX_ENUM_NAMES(UnitType, "步", "骑", "远程")
TX_ENUM_NAMES(BuildingType, "普通", "军事", "奇观")
TX_ENUM_NAMES(CountryType, "大汉帝国", "大明帝国", "罗马帝国", "曹魏", "蒙古帝国")
TX_ENUM_NAMES(CountryStageType, "发展", "崛起", "繁荣", "鼎盛")
TX_ENUM_NAMES(productionType, "无", "粮食", "生产力", "金钱", "人")

// The enumerator's name; a value outside the enumeration is written as its number.
template <class E>
std::string EnumName(E value) {
  auto names = EnumNames<E>();
  int i = static_cast<int>(value);
  if (i >= 0 && i < static_cast<int>(names.size())) return std::string(names[i]);
  return std::to_string(i);
}

// The value of an enumerator name, or nothing.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  auto names = EnumNames<E>();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

// The value of a stored integer when it names an enumerator, or nothing.
template <class E>
std::optional<E> EnumFromInt(long long value) {
  if (value >= 0 && value < static_cast<long long>(EnumNames<E>().size()))
    return static_cast<E>(value);
  return std::nullopt;
}

}  // namespace tx
