// A city's picture on the board: the information flag in the owner's colour (leader face,
// capital flag, name, people), the health and stability bars with their texts, food,
// production and money with the growth or loss countdown, the attack marker, the territory
// border, and the detail mode: one territory flag with a worker button per territory of the
// city and the city's free workers.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "client/board_view/ProvinceBorderRenderer.h"
#include "core/types.h"

namespace tx {
class City;
}
namespace tx::ui {
class Widget;
class Label;
}  // namespace tx::ui
namespace tx::platform {
class Texture;
}

namespace tx::client {

class BoardViewManager;
class CityTerritoryInfoFlagView;
struct BoardPaint;

// The turns until a city's food stock reaches +10 (net food above 0) or −10 (below 0): the
// division is single-precision and rounded up, as the city's flag and panel count them; 0 when
// the net food is 0.
int TurnsToFoodThreshold(int foodNum, int net);

class CityView {
 public:
  CityView(BoardViewManager& owner, const City& city);
  ~CityView();
  CityView(const CityView&) = delete;
  CityView& operator=(const CityView&) = delete;

  // Name, colours, resources and bars (a new city, a city that changed hands).
  void UpdateView();
  // People, growth or loss countdown, food, production and money.
  void UpdateResources();
  // Health and stability bars.
  void UpdateHealthBar();
  // The border around the city's territory.
  void UpdateTerritoryBorder();
  // The flag: owner's colour, leader face, name, capital mark.
  void UpdateInfo();

  // Opens the detail mode: a territory flag on every territory and the free workers;
  // CityDetailHide closes it again.
  void CityDetailShow();
  void CityDetailUpdate();
  void CityDetailHide();
  bool DetailShown() const { return detailShown_; }
  void UpdateAllCityTerritoryInfoFlagButton();
  void ShowAttackMarker(bool shown) { attackMarker_ = shown; }

  const City* GetCity() const { return city_; }
  BoardViewManager& Owner() { return owner_; }
  // The match is closing: the view lets go of its city.
  void Detach();

  void Draw(const BoardPaint& paint) const;
  // Room the stack of flag, bars and produce takes, in interface units (its bottom centre is
  // where it stands).
  static constexpr float kStackWidth = 230, kStackHeight = 100;
  // The flag stack's size against the board's other marks.
  static constexpr float kFlagSize = 1.25f;
  // Places the detail mode's widgets over their cells (every frame while shown).
  void PlaceDetailWidgets(const BoardPaint& paint);

  // What the view shows (tests and the screen's state).
  const std::string& NameText() const { return name_; }
  RGBA FlagColor() const { return flagColor_; }
  const std::string& FaceImage() const { return face_; }
  bool CapitalShown() const { return capital_; }
  const std::string& PeopleText() const { return peopleText_; }
  const std::string& GrowthText() const { return growthText_; }  // "{0}↑" or empty
  const std::string& LossText() const { return lossText_; }      // "{0}↓" or empty
  const std::string& FoodText() const { return foodText_; }
  const std::string& ProductionText() const { return productionText_; }
  const std::string& MoneyText() const { return moneyText_; }
  const std::string& HealthText() const { return healthText_; }
  const std::string& StabilityText() const { return stabilityText_; }
  const std::string& FreeWorkerText() const { return freeWorkerText_; }
  float HealthFill() const { return healthFill_; }
  float StabilityFill() const { return stabilityFill_; }
  bool AttackMarkerShown() const { return attackMarker_; }
  const ProvinceBorderRenderer& Border() const { return border_; }
  const std::vector<std::unique_ptr<CityTerritoryInfoFlagView>>& TerritoryFlags() const {
    return flags_;
  }

 private:
  BoardViewManager& owner_;
  const City* city_ = nullptr;
  ProvinceBorderRenderer border_;
  std::string name_, face_;
  RGBA flagColor_{1, 1, 1, 1};
  bool capital_ = false;
  std::string peopleText_, growthText_, lossText_, foodText_, productionText_, moneyText_;
  std::string healthText_, stabilityText_, freeWorkerText_;
  float healthFill_ = 1, stabilityFill_ = 1;
  bool attackMarker_ = false;
  bool detailShown_ = false;
  std::vector<std::unique_ptr<CityTerritoryInfoFlagView>> flags_;
  void DrawStack(const BoardPaint& paint, float centreX, float bottom) const;
  ui::Widget* detailRoot_ = nullptr;
  mutable std::unique_ptr<platform::Texture> stack_;
  mutable std::string stackKey_;
  ui::Label* freeWorkerLabel_ = nullptr;
};

}  // namespace tx::client
