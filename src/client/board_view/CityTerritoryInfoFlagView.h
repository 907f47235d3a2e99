// One territory of a city while the city's detail is open: its workers "{0}/{1}" on the worker
// button, and its food, production and money per worker. The button sends a free worker there,
// or brings one back, through the rules' worker operation.
#pragma once
#include <string>

#include "core/types.h"

namespace tx {
class TerritoryData;
}
namespace tx::ui {
class Widget;
class Button;
class Label;
}  // namespace tx::ui

namespace tx::client {

class CityView;

class CityTerritoryInfoFlagView {
 public:
  // Builds the flag's widgets under the parent; the view does not own the parent.
  CityTerritoryInfoFlagView(CityView& city, ui::Widget& parent, V3Int cell);
  ~CityTerritoryInfoFlagView();
  CityTerritoryInfoFlagView(const CityTerritoryInfoFlagView&) = delete;
  CityTerritoryInfoFlagView& operator=(const CityTerritoryInfoFlagView&) = delete;

  void Init(const TerritoryData* territory);
  void UpdateView();
  void UpdateButtonInteractable();
  void OnClickPeopleButton();

  const TerritoryData* territoryData = nullptr;
  V3Int Cell() const { return cell_; }
  ui::Widget* Root() const { return root_; }
  ui::Button* PeopleButton() const { return peopleButton_; }
  // "{0}/{1}": the territory's workers and places.
  std::string PeopleText() const;
  static constexpr float kWidth = 62, kHeight = 34;

 private:
  CityView& city_;
  V3Int cell_;
  ui::Widget* root_ = nullptr;
  ui::Button* peopleButton_ = nullptr;
  ui::Label* peopleLabel_ = nullptr;
  ui::Label* produceLabel_ = nullptr;
};

}  // namespace tx::client
