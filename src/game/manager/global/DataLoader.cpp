/*
 * Turns the JSON texts of the game data into DataManager entries, or reports the first fault and
 * clears the assets again. LoadAll reads the folder into a map of texts, and LoadTexts runs a
 * Loader over that map, file by file. The section methods read their entries through EntryReader
 * and share one error string with it: while it is empty the load goes on, and once it is set the
 * loops stop. When all files are in, two further checks look at the positions and counts the game
 * relies on and at the assets that effects name.
 */
#include "game/manager/global/DataLoader.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "core/files.h"
#include "core/json.h"
#include "core/log.h"
#include "game/so/BadgeDatabase.h"
#include "game/so/EffectFactory.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"

namespace tx {

// The order is the load order and it matters: leaders look up their skill tree by name, and card
// pools look up their cards, so skill_trees.json and cards.json must come before them. The closing
// nullptr ends the loops over this list.
const char* const DataLoader::kFiles[] = {"terrains.json", "units.json",  "buildings.json",
                                          "skill_trees.json", "leaders.json", "game_init.json",
                                          "cards.json",    "card_pools.json", "ai.json", nullptr};

// A missing file from this set ends the load, while any other missing file is skipped with a
// warning. A file that is present must parse in either case.
bool DataLoader::IsRequired(const std::string& file) {
  static const std::set<std::string> required{"terrains.json", "units.json", "buildings.json",
                                              "leaders.json", "game_init.json"};
  return required.count(file) > 0;
}

namespace {

// Reads the fields of one entry; the first fault is kept with the file and entry it names.
class EntryReader {
 public:
  // The JSON and the error string are held by reference and must outlive the reader. Readers that
  // share one error string also share its state: a fault found by a nested reader makes Ok() false
  // for the outer one too.
  EntryReader(const Json& j, std::string file, std::string entry, std::string& error)
      : j_(j), file_(std::move(file)), entry_(std::move(entry)), error_(error) {}

  bool Ok() const { return error_.empty(); }
  const std::string& Entry() const { return entry_; }
  void SetEntry(std::string e) { entry_ = std::move(e); }

  // Only the first message is kept, and it carries the entry name known at that moment. That is
  // why the loaders call SetEntry as soon as they have read a name.
  void Fail(const std::string& why) {
    if (error_.empty()) error_ = "数据文件 " + file_ + "：" + entry_ + "：" + why;
  }

  // A member set to null counts as absent: it takes the fallback, or is a fault where the field is
  // required.
  const Json* Find(const char* key) const {
    auto it = j_.find(key);
    return it == j_.end() || it->is_null() ? nullptr : &*it;
  }

  // A whole number within [lo, hi] (the ranges are listed in assets/data/README.md); a number
  // outside it is a fault naming the field, its bounds and the value.
  int Int(const char* key, long long lo, long long hi, int fallback = 0, bool required = false) {
    const Json* v = Find(key);
    if (!v) {
      if (required) Fail(std::string("缺少字段 \"") + key + "\"");
      return fallback;
    }
    return IntValue(*v, key, lo, hi, fallback);
  }

  int IntValue(const Json& v, const std::string& field, long long lo, long long hi, int fallback) {
    // A number written as 5.0 is a float to the parser and is refused here, although its value is
    // whole.
    if (!v.is_number_integer()) {
      Fail("字段 \"" + field + "\" 应为整数");
      return fallback;
    }
    // A value above the signed 64-bit range would turn negative when read as long long, so
    // unsigned numbers are compared unsigned first. With bounds −100 to 100, 18446744073709551615
    // would otherwise read as −1 and pass. The max() keeps a negative hi from becoming a huge
    // unsigned bound.
    const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(std::max(hi, 0LL))
                                             : v.get<long long>() >= lo;
    if (!fits || v.get<long long>() < lo || v.get<long long>() > hi) {
      Fail("字段 \"" + field + "\" 超出范围（" + std::to_string(lo) + " 到 " + std::to_string(hi) +
           "），实际为 " + v.dump());
      return fallback;
    }
    // The cast loses nothing as long as callers keep lo and hi within the range of int.
    return static_cast<int>(v.get<long long>());
  }

  bool Bool(const char* key, bool fallback = false) {
    const Json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
      Fail(std::string("字段 \"") + key + "\" 应为 true 或 false");
      return fallback;
    }
    return v->get<bool>();
  }

  // A required string only has to be present; an empty one passes.
  std::string Str(const char* key, const std::string& fallback = "", bool required = false) {
    const Json* v = Find(key);
    if (!v) {
      if (required) Fail(std::string("缺少字段 \"") + key + "\"");
      return fallback;
    }
    if (!v->is_string()) {
      Fail(std::string("字段 \"") + key + "\" 应为字符串");
      return fallback;
    }
    return v->get<std::string>();
  }

  // Takes an enumerator by name or by number. A value that matches neither way ends in the fault,
  // and the fallback returned then only lets the caller carry on until its next Ok() test.
  template <class E>
  E EnumValue(const Json& v, const std::string& what, E fallback) {
    if (v.is_string()) {
      if (auto e = EnumFromName<E>(v.get<std::string>())) return *e;
    } else if (v.is_number_integer()) {
      if (auto e = EnumFromInt<E>(v.get<long long>())) return *e;
    }
    Fail(what + " 的值 " + v.dump() + " 不是有效的枚举值");
    return fallback;
  }

  template <class E>
  E Enum(const char* key, E fallback, bool required = false) {
    const Json* v = Find(key);
    if (!v) {
      if (required) Fail(std::string("缺少字段 \"") + key + "\"");
      return fallback;
    }
    return EnumValue<E>(*v, std::string("字段 \"") + key + "\"", fallback);
  }

  // An absent key gives an empty list, and so does a fault that already stands. The assets the
  // effects name are not looked up here, as some may not be loaded yet; CheckEffectReferences does
  // that at the end.
  std::vector<EffectPtr> Effects(const char* key) {
    std::vector<EffectPtr> out;
    const Json* v = Find(key);
    if (!v || !Ok()) return out;
    std::string why;
    if (!EffectFactory::Get().CreateList(*v, "", key, out, &why)) Fail(why);
    return out;
  }

  const Json& json() const { return j_; }

 private:
  const Json& j_;
  std::string file_;
  std::string entry_;
  std::string& error_;
};

// The entries of a file: a top-level array, or an object holding the array under listKey.
const Json* EntryList(const Json& doc, const char* listKey) {
  if (doc.is_array()) return &doc;
  if (doc.is_object()) {
    auto it = doc.find(listKey);
    if (it != doc.end() && it->is_array()) return &*it;
  }
  // Neither shape fits; NeedList turns this null into the error message.
  return nullptr;
}

// Counts from 0, as the array does: index 2 with the name X gives "第 2 项（X）", and without a name
// just "第 2 项".
std::string EntryName(size_t index, const std::string& name) {
  std::string e = "第 " + std::to_string(index) + " 项";
  if (!name.empty()) e += "（" + name + "）";
  return e;
}

// The ranges of the numbers of the data files, as assets/data/README.md lists them.
namespace range {
constexpr long long kId = 9999;            // unitID, cardID, nodeID
constexpr long long kLeaderId = 999;
// Used as 0 to 100 for what a terrain yields, but as −100 to 100 for buildings and cities, which
// may also lower an output. Both ends are allowed.
constexpr long long kOutput = 100;         // outputs per worker, and what a building or city adds
constexpr long long kPlaces = 100;         // worker places a building or city adds
constexpr long long kAttack = 10000;
constexpr long long kAttackRange = 50;     // more than the largest map is wide
constexpr long long kMoveDist = 50;
constexpr long long kHealth = 100000;      // a unit's or a city's maximum health
constexpr long long kMoney = 1000000;      // starting money, store prices
constexpr long long kPrice = 100000;       // card prices, skill node prices
constexpr long long kCityCost = 10000;     // what a card takes from its city
constexpr long long kBellicosity = 100;
constexpr long long kNodePosition = 100;
}  // namespace range

UnitAttr ReadUnitAttr(EntryReader& r, const char* key) {
  UnitAttr a;
  const Json* v = r.Find(key);
  if (!v) {
    r.Fail(std::string("缺少字段 \"") + key + "\"（至少要有 maxHP）");
    return a;
  }
  if (!v->is_object()) {
    r.Fail(std::string("字段 \"") + key + "\" 应为对象 {minAtk, maxAtk, atkRange, maxHP, moveDist}");
    return a;
  }
  // The lower bound doubles as the mark for a required member: maxHP starts at 1 and must be
  // given, while the other four may be left out. The lookup does not go through Find, so a member
  // set to null is a fault here and not an absent one.
  auto field = [&](const char* f, long long lo, long long hi) {
    auto it = v->find(f);
    if (it != v->end()) return r.IntValue(*it, std::string(key) + "." + f, lo, hi, 0);
    // An absent member is 0, where 0 is allowed.
    if (lo > 0) r.Fail(std::string("缺少字段 \"") + key + "." + f + "\"");
    return 0;
  };
  // C++ does not fix the order in which these arguments are evaluated, so with several faulty
  // members it is open which one gets reported.
  a = UnitAttr(field("minAtk", 0, range::kAttack), field("maxAtk", 0, range::kAttack),
               field("atkRange", 0, range::kAttackRange), field("maxHP", 1, range::kHealth),
               field("moveDist", 0, range::kMoveDist));
  // Damage is drawn from minAtk up to but not including maxAtk (minAtk itself when equal).
  if (r.Ok() && a.minAtk > a.maxAtk)
    r.Fail(std::string("字段 \"") + key + ".minAtk\"（" + std::to_string(a.minAtk) + "）大于 \"" + key +
           ".maxAtk\"（" + std::to_string(a.maxAtk) + "）");
  return a;
}

// Carries out a single load. The data manager, the texts and the error string belong to the
// caller, and the error string must be empty at the start, since the loops over entries run only
// while it is.
class Loader {
 public:
  Loader(DataManager& dm, const std::map<std::string, std::string>& files, std::string& error)
      : dm_(dm), files_(files), error_(error) {}

  bool Run() {
    for (int i = 0; DataLoader::kFiles[i]; ++i) {
      const std::string file = DataLoader::kFiles[i];
      auto it = files_.find(file);
      if (it == files_.end()) {
        if (DataLoader::IsRequired(file)) {
          error_ = "数据文件 " + file + " 不存在";
          return false;
        }
        Log::Warning("数据文件 " + file + " 不存在，跳过");
        continue;
      }
      std::string why;
      auto doc = ParseJson(it->second, &why);
      if (!doc) {
        error_ = "数据文件 " + file + " 无法解析：" + why;
        return false;
      }
      // Lets later checks tell an optional file that was left out from one that was read but lacks
      // the wanted entry.
      present_.insert(file);
      if (file == "terrains.json") Terrains(*doc);
      else if (file == "units.json") Units(*doc);
      else if (file == "buildings.json") Buildings(*doc);
      else if (file == "skill_trees.json") SkillTrees(*doc);
      else if (file == "leaders.json") Leaders(*doc);
      else if (file == "game_init.json") GameInit(*doc);
      else if (file == "cards.json") Cards(*doc);
      else if (file == "card_pools.json") CardPools(*doc);
      else if (file == "ai.json") dm_.aiConfig = *doc;
      // The sections return nothing and report through error_, so this one test covers the whole
      // chain above. The contents of ai.json are stored as parsed, without a check of their
      // fields.
      if (!error_.empty()) return false;
    }
    // References come last because an effect in skill_trees.json may name a card, and cards.json
    // is read later. The second check runs only if the first one passes.
    return CheckPositions() && CheckEffectReferences();
  }

  // With every asset loaded: each effect finds the card, unit, building or terrain it names.
  bool CheckEffectReferences() {
    for (const CardDataSO* c : dm_.cardDataSOs)
      if (!EffectFactory::CheckReferences(c->cardEffects, "cards.json", c->cardName, &error_)) return false;
    for (const BuildingDataSO* b : dm_.buildingDataSOs)
      if (!EffectFactory::CheckReferences(b->buildingEffect, "buildings.json", b->buildingName, &error_))
        return false;
    for (const LeaderSkillSO* t : dm_.leaderSkillSOs)
      for (const SkillNodeData& n : t->skillNodes)
        if (!EffectFactory::CheckReferences(n.skillEffects, "skill_trees.json", t->name + " " + n.nodeName, &error_))
          return false;
    return true;
  }

 private:
  // Writes error_ directly, without looking for an earlier message: Run stops at the first fault,
  // so a section always starts with an empty string.
  bool NeedList(const Json& doc, const char* file, const char* key, const Json*& list) {
    list = EntryList(doc, key);
    if (!list) error_ = std::string("数据文件 ") + file + "：应为数组（或含数组 \"" + key + "\" 的对象）";
    return list != nullptr;
  }

  void Terrains(const Json& doc) {
    const Json* list;
    if (!NeedList(doc, "terrains.json", "territoryDataSOs", list)) return;
    // The second condition stops the loop after the first faulty entry, so the entries behind it
    // are not read.
    for (size_t i = 0; i < list->size() && error_.empty(); ++i) {
      const Json& e = (*list)[i];
      EntryReader r(e, "terrains.json", EntryName(i, ""), error_);
      if (!e.is_object()) {
        r.Fail("应为对象");
        return;
      }
      TerritoryDataSO t;
      // The type is read first because the name and both image paths fall back on it: 平原 without a
      // territoryTile gets "images/terrain/平原".
      t.territoryType = r.Enum<TerritoryType>("territoryType", TerritoryType::平原, true);
      t.name = r.Str("name", EnumName(t.territoryType));
      r.SetEntry(EntryName(i, t.name));
      t.territoryBackground = r.Str("territoryBackground", "images/terrain_bg/" + EnumName(t.territoryType));
      t.territoryTile = r.Str("territoryTile", "images/terrain/" + EnumName(t.territoryType));
      // A cost of 0 is refused, so entering a terrain always has a price; the upper bound is the
      // impassable cost itself.
      t.terrainMoveCost = r.Int("terrainMoveCost", 1, kImpassableMoveCost, 1, true);
      t.foodProduce = r.Int("foodProduce", 0, range::kOutput);
      t.productionProduce = r.Int("productionProduce", 0, range::kOutput);
      t.moneyProduce = r.Int("moneyProduce", 0, range::kOutput);
      if (r.Ok()) dm_.AddTerritory(std::move(t));
    }
  }

  void Units(const Json& doc) {
    const Json* list;
    if (!NeedList(doc, "units.json", "unitDataSOs", list)) return;
    // The computer player recognises kinds by their id: two kinds may not share one.
    std::map<int, size_t> ids;
    for (size_t i = 0; i < list->size() && error_.empty(); ++i) {
      const Json& e = (*list)[i];
      EntryReader r(e, "units.json", EntryName(i, ""), error_);
      if (!e.is_object()) {
        r.Fail("应为对象");
        return;
      }
      UnitDataSO u;
      u.unitName = r.Str("unitName", "", true);
      r.SetEntry(EntryName(i, u.unitName));
      u.unitID = r.Int("unitID", 0, range::kId, 0, true);
      if (r.Ok()) {
        // emplace leaves an ID that is already there in place, so it->second is the index of the
        // earlier entry. If entries 3 and 5 both have unitID 3, the fault is reported for entry 5
        // and names entry 3.
        auto [it, fresh] = ids.emplace(u.unitID, i);
        if (!fresh) r.Fail("unitID " + std::to_string(u.unitID) + " 与第 " + std::to_string(it->second) + " 项重复");
      }
      u.unitImageRight = r.Str("unitImageRight", "images/unit/" + u.unitName + "_R");
      u.unitImageLeft = r.Str("unitImageLeft", "images/unit/" + u.unitName + "_L");
      u.unitType = r.Enum<UnitType>("unitType", UnitType::步);
      u.isHero = r.Bool("isHero");
      u.baseUnitAttr = ReadUnitAttr(r, "baseUnitAttr");
      if (const Json* badges = r.Find("equippedBadges")) {
        if (!badges->is_array()) r.Fail("字段 \"equippedBadges\" 应为数组");
        else
          for (const Json& b : *badges) {
            // The tests for an object and for the key must come before b["badgeName"]: on a const
            // Json the operator must not be given a missing key.
            if (!b.is_object() || !b.contains("badgeName") || !b["badgeName"].is_string()) {
              r.Fail("徽章应为 {\"badgeName\": \"…\", \"tier\": \"铜|银|金|特殊\"}");
              break;
            }
            EquippedBadge badge;
            badge.badgeName = b["badgeName"].get<std::string>();
            // The data names a badge only by its name and the ID is looked up from it; 无 means
            // that no badge has this name.
            badge.id = BadgeDatabase::IdOf(badge.badgeName);
            if (badge.id == BadgeID::无) {
              r.Fail("没有名为 \"" + badge.badgeName + "\" 的徽章");
              break;
            }
            // Without a tier the badge keeps the default of EquippedBadge.
            if (b.contains("tier"))
              badge.tier = r.EnumValue<BadgeTier>(b["tier"], "徽章等级", BadgeTier::铜);
            // The special tier has no value: a starting badge of that tier would do nothing.
            if (r.Ok() && badge.tier == BadgeTier::特殊) {
              r.Fail("徽章 \"" + badge.badgeName + "\" 的等级应为 铜、银 或 金");
              break;
            }
            // A badge whose tier could not be read still gets here with 铜, but the Ok() test below
            // then drops the whole unit.
            u.equippedBadges.push_back(badge);
          }
      }
      if (r.Ok()) dm_.AddUnit(std::move(u));
    }
  }

  void Buildings(const Json& doc) {
    const Json* list;
    if (!NeedList(doc, "buildings.json", "buildingDataSOs", list)) return;
    for (size_t i = 0; i < list->size() && error_.empty(); ++i) {
      const Json& e = (*list)[i];
      EntryReader r(e, "buildings.json", EntryName(i, ""), error_);
      if (!e.is_object()) {
        r.Fail("应为对象");
        return;
      }
      BuildingDataSO b;
      b.buildingName = r.Str("buildingName", "", true);
      r.SetEntry(EntryName(i, b.buildingName));
      b.buildingIcon = r.Str("buildingIcon", "images/building_icon/" + b.buildingName);
      b.buildingTile = r.Str("buildingTile", "images/building/" + b.buildingName);
      b.buildingDesc = r.Str("buildingDesc");
      b.buildingType = r.Enum<BuildingType>("buildingType", BuildingType::普通);
      b.foodAdd = r.Int("foodAdd", -range::kOutput, range::kOutput);
      b.productionAdd = r.Int("productionAdd", -range::kOutput, range::kOutput);
      b.moneyAdd = r.Int("moneyAdd", -range::kOutput, range::kOutput);
      b.workPeopleMaxAdd = r.Int("workPeopleMaxAdd", 0, range::kPlaces);
      // Without this field the list stays empty. A bad element adds the fallback 平原, which does no
      // harm because the faulty building is not added.
      if (const Json* terr = r.Find("canBuildTerritory")) {
        if (!terr->is_array()) r.Fail("字段 \"canBuildTerritory\" 应为数组");
        else
          for (const Json& t : *terr)
            b.canBuildTerritory.push_back(r.EnumValue<TerritoryType>(t, "canBuildTerritory", TerritoryType::平原));
      }
      b.buildingEffect = r.Effects("buildingEffect");
      if (r.Ok()) dm_.AddBuilding(std::move(b));
    }
  }

  void SkillTrees(const Json& doc) {
    const Json* list;
    if (!NeedList(doc, "skill_trees.json", "leaderSkillSOs", list)) return;
    for (size_t i = 0; i < list->size() && error_.empty(); ++i) {
      const Json& e = (*list)[i];
      EntryReader r(e, "skill_trees.json", EntryName(i, ""), error_);
      if (!e.is_object()) {
        r.Fail("应为对象");
        return;
      }
      LeaderSkillSO tree;
      tree.name = r.Str("name", "", true);
      // The nodes are optional: a tree without them is added empty. If the field is there, it must
      // be an array.
      const Json* nodes = r.Find("skillNodes");
      if (nodes && !nodes->is_array()) r.Fail("字段 \"skillNodes\" 应为数组");
      if (nodes && nodes->is_array())
        for (size_t n = 0; n < nodes->size() && r.Ok(); ++n) {
          const Json& ne = (*nodes)[n];
          // The node reader writes to the same error string as r, so a fault in a node also ends
          // this loop through r.Ok() and keeps the tree from being added.
          EntryReader nr(ne, "skill_trees.json", EntryName(i, tree.name) + " 节点 " + std::to_string(n), error_);
          if (!ne.is_object()) {
            nr.Fail("应为对象");
            break;
          }
          SkillNodeData node;
          node.nodeID = nr.Int("nodeID", 0, range::kId, 0, true);
          node.nodeName = nr.Str("nodeName");
          nr.SetEntry(EntryName(i, tree.name) + " 节点 " + std::to_string(n) +
                      (node.nodeName.empty() ? "" : "（" + node.nodeName + "）"));
          node.nodeDesc = nr.Str("nodeDesc");
          if (const Json* p = nr.Find("nodePosition")) {
            // The size is tested before the two elements are read, so a shorter array ends in the
            // fault below instead of an access past its end.
            if (p->is_array() && p->size() == 2 && (*p)[0].is_number_integer() && (*p)[1].is_number_integer())
              node.nodePosition = {nr.IntValue((*p)[0], "nodePosition", -range::kNodePosition, range::kNodePosition, 0),
                                   nr.IntValue((*p)[1], "nodePosition", -range::kNodePosition, range::kNodePosition, 0)};
            else
              nr.Fail("字段 \"nodePosition\" 应为 [x, y]");
          }
          node.nodePoint = nr.Int("nodePoint", 0, range::kPrice);
          // The IDs are only collected here. A node may need one that stands later in the array,
          // so whether they exist is checked when the tree is complete.
          if (const Json* c = nr.Find("unlockConditions")) {
            if (!c->is_array()) nr.Fail("字段 \"unlockConditions\" 应为整数数组");
            else
              for (const Json& id : *c) {
                if (!id.is_number_integer()) {
                  nr.Fail("字段 \"unlockConditions\" 应为整数数组");
                  break;
                }
                node.unlockConditions.push_back(nr.IntValue(id, "unlockConditions", 0, range::kId, 0));
              }
          }
          node.countryStageType = nr.Enum<CountryStageType>("countryStageType", CountryStageType::发展);
          node.skillEffects = nr.Effects("skillEffects");
          tree.skillNodes.push_back(std::move(node));
        }
      // CheckSkillNodes reports only through the error string, hence the second Ok() before the
      // tree is added.
      if (r.Ok()) CheckSkillNodes(tree, i);
      if (r.Ok()) dm_.AddSkillTree(std::move(tree));
    }
  }

  // A tree's nodes have distinct ids, and every node a node needs is another node of the same
  // tree, none of them needing (through others) the node itself: a node in such a ring could
  // never be unlocked.
  void CheckSkillNodes(const LeaderSkillSO& tree, size_t treeIndex) {
    // The readers in this method only put the message together and read no field, but they need a
    // Json to refer to.
    static const Json kNoFields = Json::object();
    auto nodeEntry = [&](size_t n) {
      const std::string& name = tree.skillNodes[n].nodeName;
      return EntryName(treeIndex, tree.name) + " 节点 " + std::to_string(n) + (name.empty() ? "" : "（" + name + "）");
    };
    // Maps each nodeID to its index. The map is completed before any condition is checked, so the
    // order of the nodes in the file does not matter.
    std::map<int, size_t> byID;
    for (size_t n = 0; n < tree.skillNodes.size(); ++n) {
      auto [it, fresh] = byID.emplace(tree.skillNodes[n].nodeID, n);
      if (!fresh) {
        EntryReader(kNoFields, "skill_trees.json", nodeEntry(n), error_)
            .Fail("nodeID " + std::to_string(tree.skillNodes[n].nodeID) + " 与节点 " + std::to_string(it->second) + " 重复");
        return;
      }
    }
    for (size_t n = 0; n < tree.skillNodes.size(); ++n)
      for (int need : tree.skillNodes[n].unlockConditions) {
        EntryReader nr(kNoFields, "skill_trees.json", nodeEntry(n), error_);
        if (need == tree.skillNodes[n].nodeID) {
          nr.Fail("字段 \"unlockConditions\" 中的节点 " + std::to_string(need) + " 是此节点自己");
          return;
        }
        if (!byID.count(need)) {
          nr.Fail("字段 \"unlockConditions\" 中的节点 " + std::to_string(need) + " 不在此技能树中");
          return;
        }
      }
    // Rings of conditions: a walk along the conditions that comes back to a node on its path.
    std::map<int, int> state;  // 1: on the current path, 2: done
    std::vector<int> path;
    // Walks depth first from a node to the nodes it needs. If 1 needs 2, 2 needs 3 and 3 needs 2,
    // the path is 1, 2, 3 when 2 turns up again with state 1. The message starts at the first 2 on
    // the path and reads "2 → 3 → 2", leaving out node 1, which only leads into the ring.
    std::function<bool(int)> walk = [&](int id) {
      state[id] = 1;
      path.push_back(id);
      // byID[id] finds an entry for every node reached, because the pass above has refused
      // conditions that name an unknown ID; otherwise the lookup would quietly insert index 0.
      for (int need : tree.skillNodes[byID[id]].unlockConditions) {
        if (state[need] == 1) {
          std::string ring;
          for (auto it = std::find(path.begin(), path.end(), need); it != path.end(); ++it)
            ring += std::to_string(*it) + " → ";
          EntryReader(kNoFields, "skill_trees.json", EntryName(treeIndex, tree.name), error_)
              .Fail("节点 " + ring + std::to_string(need) + " 的前置条件构成循环，无法解锁");
          return false;
        }
        if (state[need] == 0 && !walk(need)) return false;
      }
      path.pop_back();
      // A finished node is not walked again, so two nodes that need the same third one do not
      // count as a ring.
      state[id] = 2;
      return true;
    };
    // The walk starts from every node not yet visited, because a tree may have parts that no
    // condition connects.
    for (const SkillNodeData& node : tree.skillNodes)
      if (state[node.nodeID] == 0 && !walk(node.nodeID)) return;
  }

  void Leaders(const Json& doc) {
    const Json* list;
    if (!NeedList(doc, "leaders.json", "leaderBaseDataSOs", list)) return;
    std::set<int> ids;
    for (size_t i = 0; i < list->size() && error_.empty(); ++i) {
      const Json& e = (*list)[i];
      EntryReader r(e, "leaders.json", EntryName(i, ""), error_);
      if (!e.is_object()) {
        r.Fail("应为对象");
        return;
      }
      LeaderBaseDataSO l;
      l.leaderName = r.Str("leaderName", "", true);
      r.SetEntry(EntryName(i, l.leaderName));
      l.leaderID = r.Int("leaderID", 0, range::kLeaderId, 0, true);
      // insert() reports false in .second when the ID is already in the set.
      if (r.Ok() && !ids.insert(l.leaderID).second) r.Fail("leaderID " + std::to_string(l.leaderID) + " 重复");
      l.leader_Art = r.Str("leader_Art", "images/leader/" + l.leaderName + "_Art");
      l.leader_Face = r.Str("leader_Face", "images/leader/" + l.leaderName + "_Face");
      l.countryType = r.Enum<CountryType>("countryType", CountryType::大汉帝国, true);
      l.shopUnlockCost = r.Int("shopUnlockCost", 0, range::kMoney);
      l.bellicosity = r.Int("bellicosity", 0, range::kBellicosity);
      std::string tree = r.Str("leaderSkillSO");
      if (!tree.empty()) {
        // If skill_trees.json was left out, the leader is loaded with a null tree; a name that is
        // not found is a fault only when that file was read.
        l.leaderSkillSO = dm_.FindSkillTreeByName(tree);
        if (!l.leaderSkillSO && present_.count("skill_trees.json"))
          r.Fail("技能树 \"" + tree + "\" 不在 skill_trees.json 中");
      }
      const Json* cities = r.Find("cityDataSOs");
      // Every leader needs at least one city, so an absent, null or empty list is a fault.
      if (!cities || !cities->is_array() || cities->empty()) r.Fail("字段 \"cityDataSOs\" 应为非空数组");
      else
        for (size_t c = 0; c < cities->size() && r.Ok(); ++c) {
          const Json& ce = (*cities)[c];
          EntryReader cr(ce, "leaders.json", EntryName(i, l.leaderName) + " 城市 " + std::to_string(c), error_);
          if (!ce.is_object()) {
            cr.Fail("应为对象");
            break;
          }
          CityDataSO k;
          k.cityName = cr.Str("cityName", "", true);
          // The default tile depends on the leader's countryType, which therefore has to be read
          // before the cities.
          k.cityTile = cr.Str("cityTile", "images/city/" + EnumName(l.countryType));
          k.maxHP = cr.Int("maxHP", 1, range::kHealth, 0, true);
          k.foodAdd = cr.Int("foodAdd", -range::kOutput, range::kOutput);
          k.productionAdd = cr.Int("productionAdd", -range::kOutput, range::kOutput);
          k.moneyAdd = cr.Int("moneyAdd", -range::kOutput, range::kOutput);
          k.workPeopleMaxAdd = cr.Int("workPeopleMaxAdd", 0, range::kPlaces);
          l.cityDataSOs.push_back(std::move(k));
        }
      if (r.Ok()) dm_.AddLeader(std::move(l));
    }
  }

  // Unlike the list files this is one object. Its value goes straight into the data manager, and
  // on a fault Run fails and the result is not used.
  void GameInit(const Json& doc) {
    EntryReader r(doc, "game_init.json", "GameInitDataSO", error_);
    if (!doc.is_object()) {
      r.Fail("应为对象 {\"initMoneyNum\": N}");
      return;
    }
    dm_.GameInit().initMoneyNum = r.Int("initMoneyNum", 0, range::kMoney, 0, true);
  }

  // The order of the entries carries meaning: card_pools.json may name a card by its position, and
  // entry 0 has a role of its own (see CheckPositions).
  void Cards(const Json& doc) {
    const Json* list;
    if (!NeedList(doc, "cards.json", "cardDataSOs", list)) return;
    for (size_t i = 0; i < list->size() && error_.empty(); ++i) {
      const Json& e = (*list)[i];
      EntryReader r(e, "cards.json", EntryName(i, ""), error_);
      if (!e.is_object()) {
        r.Fail("应为对象");
        return;
      }
      CardDataSO c;
      c.cardName = r.Str("cardName", "", true);
      r.SetEntry(EntryName(i, c.cardName));
      c.cardID = r.Int("cardID", 0, range::kId, 0, true);
      c.cardType = r.Enum<CardType>("cardType", CardType::策略卡);
      c.cardTier = r.Enum<CardTier>("cardTier", CardTier::铜);
      c.cardDesc = r.Str("cardDesc");
      c.costMoney = r.Int("costMoney", 0, range::kPrice);
      c.isPointer = r.Bool("isPointer");
      c.rangeType = r.Enum<RangeType>("rangeType", RangeType::无);
      c.costCityPeople = r.Int("costCityPeople", 0, range::kCityCost);
      c.costCityFood = r.Int("costCityFood", 0, range::kCityCost);
      c.costCityProduction = r.Int("costCityProduction", 0, range::kCityCost);
      c.costCityStability = r.Int("costCityStability", 0, range::kCityCost);
      c.soundPath = r.Str("soundPath");
      c.cardEffects = r.Effects("cardEffects");
      if (r.Ok()) dm_.AddCard(std::move(c));
    }
  }

  void CardPools(const Json& doc) {
    EntryReader r(doc, "card_pools.json", "CardPoolConfig", error_);
    if (!doc.is_object()) {
      r.Fail("应为对象 {\"cardPoolDatas0\": [...], \"cardPoolDatas1\": [...], \"cardPoolDatas2\": [...]}");
      return;
    }
    CardPoolConfig& pools = dm_.CardPools().cardPoolConfig;
    const char* keys[] = {"cardPoolDatas0", "cardPoolDatas1", "cardPoolDatas2"};
    // Runs parallel to keys: index p stands for the field, the list and the value of the card tier
    // that belongs there.
    std::vector<const CardDataSO*>* lists[] = {&pools.cardPoolDatas0, &pools.cardPoolDatas1,
                                               &pools.cardPoolDatas2};
    for (int p = 0; p < 3 && r.Ok(); ++p) {
      const Json* names = r.Find(keys[p]);
      // A pool that is not given simply stays empty.
      if (!names) continue;
      if (!names->is_array()) {
        r.Fail(std::string("字段 \"") + keys[p] + "\" 应为卡牌名数组");
        break;
      }
      for (const Json& n : *names) {
        const CardDataSO* card = nullptr;
        // A string is a card name and a number is a position in cards.json, not a cardID. With 30
        // cards, 0 to 29 are valid; 30 or −1 leaves card null and ends in the fault below.
        if (n.is_string()) card = dm_.FindCardByName(n.get<std::string>());
        else if (n.is_number_integer() && n.get<long long>() >= 0 &&
                 n.get<long long>() < static_cast<long long>(dm_.cardDataSOs.size()))
          card = dm_.cardDataSOs[n.get<size_t>()];
        if (!card) {
          r.Fail(std::string(keys[p]) + " 中的卡牌 " + n.dump() + " 不在 cards.json 中");
          break;
        }
        // A pool takes back the cards of its own tier only.
        if (static_cast<int>(card->cardTier) != p) {
          r.Fail(std::string(keys[p]) + " 中的卡牌 \"" + card->cardName + "\" 等级为 " +
                 EnumName(card->cardTier) + "，不属于此卡池");
          break;
        }
        // Pools hold pointers to the loaded cards, not copies. A card listed twice goes in twice.
        lists[p]->push_back(card);
      }
    }
  }

  bool CheckPositions() {
    auto fail = [&](const std::string& m) {
      error_ = m;
      return false;
    };
    const auto& t = dm_.territoryDataSOs;
    // Exactly seven: drawn terrains come from entries 0 … count − 3, which must stop before 山脉.
    if (t.size() != 7)
      return fail("数据文件 terrains.json：需要按 TerritoryType 顺序列出 7 种地形（第 5 项山脉、第 6 项水），实际 " +
                  std::to_string(t.size()) + " 种");
    // The position of a terrain must equal its enum number, so that an index and a TerritoryType
    // can stand for each other.
    for (size_t i = 0; i < 7; ++i)
      if (static_cast<size_t>(t[i]->territoryType) != i)
        return fail("数据文件 terrains.json：第 " + std::to_string(i) + " 项应为 " +
                    EnumName(static_cast<TerritoryType>(i)) + "，实际为 " + EnumName(t[i]->territoryType));
    // Indexing 5 and 6 relies on the size test above, so it has to stay behind it.
    if (!t[5]->IsImpassable() || !t[6]->IsImpassable())
      return fail("数据文件 terrains.json：山脉与水的 terrainMoveCost 应为 255");
    if (dm_.unitDataSOs.size() < 4)
      return fail("数据文件 units.json：需要至少 4 种单位（第 0 项开拓者，第 1–3 项电脑玩家的赠送单位），实际 " +
                  std::to_string(dm_.unitDataSOs.size()) + " 种");
    // Only the kind with unitID 0 may found a city, and every player starts with entry 0.
    if (dm_.unitDataSOs[0]->unitID != 0)
      return fail("数据文件 units.json：第 0 项应为开拓者（unitID 0），实际 unitID 为 " +
                  std::to_string(dm_.unitDataSOs[0]->unitID));
    if (dm_.leaderBaseDataSOs.empty()) return fail("数据文件 leaders.json：没有领袖");
    // Leaders are found by ID, so unlike the terrains they may stand in any order and further ones
    // may be added.
    for (int id = 0; id < 4; ++id)
      if (!dm_.FindLeaderByID(id))
        return fail("数据文件 leaders.json：缺少 leaderID " + std::to_string(id) + " 的领袖（每位玩家都拥有领袖 0–3）");
    // A missing cards.json passes; one that is present but has no cards does not.
    if (present_.count("cards.json") && dm_.cardDataSOs.empty())
      return fail("数据文件 cards.json：第 0 项应为国家阶段改变时获得的卡牌，列表为空");
    return true;
  }

  DataManager& dm_;
  const std::map<std::string, std::string>& files_;
  std::string& error_;
  std::set<std::string> present_;
};

}  // namespace

bool DataLoader::LoadTexts(DataManager& data, const std::map<std::string, std::string>& files,
                           std::string* error) {
  // Clearing first keeps a repeated load from adding to the entries of the one before.
  data.ClearAssets();
  std::string why;
  Loader loader(data, files, why);
  bool ok = loader.Run();
  if (!ok) {
    // The run may have stopped halfway, so what was already added goes too, and the caller gets
    // either the full set or none.
    data.ClearAssets();
    if (error) *error = why;
    return false;
  }
  // Handed over only after a run without faults, so the game manager does not receive pools from a
  // failed load.
  GameManager::Instance()->cardPoolConfigs = data.cardPoolConfigSO;
  return true;
}

// An empty folder means the "data" folder under the assets path.
bool DataLoader::LoadAll(DataManager& data, std::string* error, const std::string& folder) {
  const std::string dir = folder.empty() ? Files::Join(Files::AssetsPath(), "data") : folder;
  std::map<std::string, std::string> files;
  for (int i = 0; kFiles[i]; ++i) {
    std::string path = Files::Join(dir, kFiles[i]);
    // A missing file is not judged here: it stays out of the map, and Run decides whether it was
    // required.
    if (!Files::Exists(path)) continue;
    auto text = Files::ReadText(path);
    // A file that exists but cannot be read ends the load even if it is optional, as skipping it
    // would hide the problem.
    if (!text) {
      if (error) *error = std::string("数据文件 ") + kFiles[i] + " 无法读取";
      // LoadTexts has not run yet at this point, so the assets are cleared here to leave the same
      // state as its own failures do.
      data.ClearAssets();
      return false;
    }
    files[kFiles[i]] = std::move(*text);
  }
  return LoadTexts(data, files, error);
}

}  // namespace tx
