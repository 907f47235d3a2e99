// A reference from an effect to another data asset, authored by name and looked up in the
// loaded assets the first time it is needed (cards may name cards listed after them).
#pragma once
#include <string>

namespace tx {

struct CardDataSO;
struct UnitDataSO;
struct BuildingDataSO;
struct TerritoryDataSO;

// Look-ups in the loaded assets; none when no asset has that name. A terrain is named by its
// TerritoryType ("平原").
const CardDataSO* ResolveAsset(const std::string& name, const CardDataSO*);
const UnitDataSO* ResolveAsset(const std::string& name, const UnitDataSO*);
const BuildingDataSO* ResolveAsset(const std::string& name, const BuildingDataSO*);
const TerritoryDataSO* ResolveAsset(const std::string& name, const TerritoryDataSO*);

template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  AssetRef(const T* asset) : asset_(asset) {}
  AssetRef& operator=(const T* asset) {
    asset_ = asset;
    return *this;
  }

  // The asset, or none when the name is empty or unknown.
  const T* Get() const {
    if (!asset_ && !name.empty()) asset_ = ResolveAsset(name, static_cast<const T*>(nullptr));
    return asset_;
  }
  const T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsSet() const { return asset_ != nullptr || !name.empty(); }

  std::string name;

 private:
  mutable const T* asset_ = nullptr;
};

}  // namespace tx
