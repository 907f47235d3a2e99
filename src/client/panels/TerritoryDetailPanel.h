// The panel of the selected cell: terrain and position over the terrain's picture, food,
// production and money per worker, move cost and defence, the city it belongs to, and, when
// the cell holds one, the building's section and the city's section with its stores, its
// output and the turns until its people grow or shrink.
#pragma once
#include <memory>
#include <string>

namespace tx {
class TerritoryData;
class City;
}  // namespace tx
namespace tx::ui {
class Widget;
class Image;
class Label;
}  // namespace tx::ui

namespace tx::client {

class PanelPullAnimation;
class MatchContext;

class TerritoryDetailPanel {
 public:
  TerritoryDetailPanel(ui::Widget& parent, MatchContext& context);
  ~TerritoryDetailPanel();

  void Show(int playerID);
  void Hide();
  // Fills the panel for the selected cell (the argument is not used).
  void UpdatePanel(int playerID);
  void UpdateCityInfo();
  bool Shown() const;
  // Keeps the whole panel inside the canvas (called every frame).
  void Fit();

  // Always the selected cell.
  const TerritoryData* territoryData = nullptr;
  ui::Widget* Root() const { return root_; }
  const std::string& TitleText() const;
  const std::string& OwnerText() const;
  const std::string& DefenseText() const;
  bool BuildingShown() const;
  bool CityShown() const;
  const std::string& CityTitleText() const;
  const std::string& CityPeopleText() const;

 private:
  void Layout();
  std::string CountryName(int playerID) const;

  MatchContext& context_;
  ui::Widget* root_ = nullptr;
  ui::Image* background_ = nullptr;
  ui::Label* title_ = nullptr;
  ui::Label* food_ = nullptr;
  ui::Label* production_ = nullptr;
  ui::Label* money_ = nullptr;
  ui::Label* moveCost_ = nullptr;
  ui::Label* defense_ = nullptr;
  ui::Label* owner_ = nullptr;
  ui::Widget* building_ = nullptr;
  ui::Image* buildingIcon_ = nullptr;
  ui::Label* buildingName_ = nullptr;
  ui::Label* buildingBonus_ = nullptr;
  ui::Label* buildingType_ = nullptr;
  ui::Label* buildingDesc_ = nullptr;
  ui::Widget* city_ = nullptr;
  ui::Label* cityTitle_ = nullptr;
  ui::Label* cityStores_ = nullptr;
  ui::Label* cityOutput_ = nullptr;
  ui::Label* cityPeople_ = nullptr;
  std::unique_ptr<PanelPullAnimation> pull_;
};

}  // namespace tx::client
