/*
 * Shows the board's selected cell in a panel whose widgets are built once, in the constructor, and
 * afterwards only refilled, moved or switched on and off. Show fills the panel through UpdatePanel
 * before making it visible. UpdatePanel looks up the selection itself, stores the cell in
 * territoryData, writes the terrain lines, switches the building and city sections, has
 * UpdateCityInfo fill the latter, and ends with Layout, which stacks the active sections and sets
 * the height that Fit then scales by.
 */
#include "client/panels/TerritoryDetailPanel.h"

#include <cmath>

#include "client/animation/PanelPullAnimation.h"
#include "client/board_view/CityView.h"
#include "client/panels/PanelKit.h"
#include "game/board/PlayerBoard.h"
#include "game/board/TerritoryData.h"
#include "game/board/building/Building.h"
#include "game/board/city/City.h"
#include "client/screens/MatchContext.h"
#include "game/board/unit/NumberText.h"
#include "game/match/BoardReader.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::client {

namespace {

constexpr float kWidth = 360;
constexpr float kHeaderH = 150;

std::string Signed(int v) { return std::to_string(v); }

}  // namespace

// Gives an empty string when the player has no board or no leader data, so callers can put the
// result between brackets without a check of their own.
std::string TerritoryDetailPanel::CountryName(int playerID) const {
  const PlayerBoard* b = context_.Board().Player(playerID);
  return b && b->leaderBaseDataSO ? EnumName(b->leaderBaseDataSO->countryType) : std::string();
}

// Anchor and pivot sit at the middle of the right edge, so the panel stays vertically centred when
// its height changes. The height of 300 only holds until the first Layout, and the root stays
// inactive until Show.
TerritoryDetailPanel::TerritoryDetailPanel(ui::Widget& parent, MatchContext& context) : context_(context) {
  using namespace ui;
  Image* root = kit::Frame(parent, "TerritoryDetailPanel", true);
  root->anchorMin = root->anchorMax = {1, 0.5f};
  root->pivot = {1, 0.5f};
  root->anchoredPosition = {-16, 0};
  root->sizeDelta = {kWidth, 300};
  root->active = false;
  root_ = root;
  pull_ = std::make_unique<PanelPullAnimation>(root);

  background_ = root->Add<Image>();
  background_->name = "TerritoryDetailPanel/Background";
  background_->raycastTarget = false;
  background_->SetRect(14, 14, kWidth - 28, kHeaderH - 14);
  auto* shade = root->Add<Image>();
  shade->raycastTarget = false;
  shade->color = {0.05f, 0.04f, 0.03f, 0.55f};
  shade->SetRect(14, kHeaderH - 46, kWidth - 28, 46);
  title_ = kit::Text(*root, "TerritoryDetailPanel/Title", 26, kHeaderH - 46, kWidth - 52, 46, 26, kit::kLight);
  title_->bold = true;
  title_->shadow = true;

  // Three columns share 360 - 40 = 320, about 106.7 each, starting at 22 and ending at 342. The
  // rows start at 158, 190 and 222, and the last ends at 252, just above the 254 where Layout
  // places the first section.
  const float y0 = kHeaderH + 8, col = (kWidth - 40) / 3;
  food_ = kit::Text(*root, "TerritoryDetailPanel/Food", 22, y0, col, 30, 19, kit::kLight);
  production_ = kit::Text(*root, "TerritoryDetailPanel/Production", 22 + col, y0, col, 30, 19, kit::kLight);
  money_ = kit::Text(*root, "TerritoryDetailPanel/Money", 22 + 2 * col, y0, col, 30, 19, kit::kLight);
  // Captions never change after this, so their labels are not kept in members.
  auto caption = [&](float x, float y, const char* text) {
    kit::Text(*root, "", x, y, 80, 30, 16, kit::kLightDim)->text = text;
  };
  caption(22, y0 + 32, "移动消耗");
  moveCost_ = kit::Text(*root, "TerritoryDetailPanel/MoveCost", 94, y0 + 32, 70, 30, 18, kit::kLight);
  caption(182, y0 + 32, "防御加成");
  defense_ = kit::Text(*root, "TerritoryDetailPanel/Defense", 254, y0 + 32, 90, 30, 18, kit::kLight);
  caption(22, y0 + 64, "所属城市");
  owner_ = kit::Text(*root, "TerritoryDetailPanel/Owner", 94, y0 + 64, kWidth - 116, 30, 18, kit::kLight);

  // The section is one container: its children are placed relative to it, so Layout moves them all
  // by setting one position and UpdatePanel hides them all with one flag.
  building_ = root->Add<Widget>();
  building_->name = "TerritoryDetailPanel/Building";
  building_->raycastTarget = false;
  building_->SetRect(0, 0, kWidth, 150);
  kit::Rule(*building_, 22, 0, kWidth - 44);
  buildingIcon_ = building_->Add<Image>();
  buildingIcon_->raycastTarget = false;
  buildingIcon_->preserveAspect = true;
  buildingIcon_->SetRect(22, 12, 64, 64);
  buildingName_ = kit::Text(*building_, "TerritoryDetailPanel/BuildingName", 96, 10, kWidth - 118, 30, 21, ui::theme::kGold);
  buildingName_->bold = true;
  buildingBonus_ = kit::Text(*building_, "TerritoryDetailPanel/BuildingBonus", 96, 42, kWidth - 118, 26, 17, kit::kLight);
  buildingType_ = kit::Text(*building_, "TerritoryDetailPanel/BuildingType", 22, 80, 80, 50, 16, kit::kLightDim, true);
  buildingDesc_ = kit::Text(*building_, "TerritoryDetailPanel/BuildingDesc", 96, 74, kWidth - 118, 70, 16, kit::kLight, true);

  city_ = root->Add<Widget>();
  city_->name = "TerritoryDetailPanel/City";
  city_->raycastTarget = false;
  city_->SetRect(0, 0, kWidth, 160);
  kit::Rule(*city_, 22, 0, kWidth - 44);
  cityTitle_ = kit::Text(*city_, "TerritoryDetailPanel/CityTitle", 22, 8, kWidth - 44, 34, 24, ui::theme::kGold);
  cityTitle_->bold = true;
  cityStores_ = kit::Text(*city_, "TerritoryDetailPanel/CityStores", 22, 44, kWidth - 44, 28, 17, kit::kLight);
  cityOutput_ = kit::Text(*city_, "TerritoryDetailPanel/CityOutput", 22, 74, kWidth - 44, 28, 17, kit::kLight);
  cityPeople_ = kit::Text(*city_, "TerritoryDetailPanel/CityPeople", 22, 104, kWidth - 44, 48, 17, kit::kLight, true);
}

TerritoryDetailPanel::~TerritoryDetailPanel() = default;

// The pull-down plays only when the panel was hidden. Selecting another cell while it is open
// changes the contents without replaying the animation.
void TerritoryDetailPanel::Show(int playerID) {
  UpdatePanel(playerID);
  const bool was = root_->active;
  root_->active = true;
  if (!was) pull_->PullDownAnimation();
}

void TerritoryDetailPanel::Hide() { root_->active = false; }
bool TerritoryDetailPanel::Shown() const { return root_->active; }

void TerritoryDetailPanel::UpdatePanel(int) {
  const auto selected = context_.Board().CurrentSelection().cell;
  // Without a selection territoryData becomes null and the function returns below, leaving the
  // earlier texts, sections and height as they were.
  territoryData = selected ? context_.Board().Cell(*selected) : nullptr;
  const TerritoryData* t = territoryData;
  if (!t || !t->territoryDataSO) return;
  // The optional holds a value here, because territoryData would be null without one.
  const V3Int cell = *selected;
  title_->text = EnumName(t->territoryDataSO->territoryType) + "<size=17>(" + std::to_string(cell.x) +
                 ", " + std::to_string(cell.y) + ")</size>";
  food_->text = kit::Icon(0) + " " + Signed(t->food);
  production_->text = kit::Icon(1) + " " + Signed(t->production);
  money_->text = kit::Icon(2) + " " + Signed(t->money);
  const int cost = t->territoryDataSO->terrainMoveCost;
  moveCost_->text = t->territoryDataSO->IsImpassable() ? std::string("不可通行") : std::to_string(cost);
  // defenseAdd is a fraction: 0.25 is written as 25 with the percent sign added.
  defense_->text = NumberText(t->defenseAdd * 100.0f) + "%";
  // belongCity is the city that owns this cell, while city, used further down, is the one standing
  // on it. A cell can therefore name an owner here and still show no city section.
  owner_->text = t->belongCity ? (t->belongCity->cityDataSO ? t->belongCity->cityDataSO->cityName : "") +
                                     "(" + CountryName(t->belongCity->playerID) + ")"
                               : std::string("中立");
  background_->picture = t->territoryDataSO->territoryBackground;
  const Building* b = t->buildingSlot.get();
  // A building without its data counts as no building, since everything in the section is read
  // from the data.
  building_->active = b && b->buildingDataSO;
  if (building_->active) {
    const BuildingDataSO* d = b->buildingDataSO;
    buildingName_->text = d->buildingName;
    buildingIcon_->picture = d->buildingIcon;
    buildingBonus_->text = kit::Icon(0) + "+" + std::to_string(d->foodAdd) + "  " + kit::Icon(1) + "+" +
                           std::to_string(d->productionAdd) + "  " + kit::Icon(2) + "+" +
                           std::to_string(d->moneyAdd);
    buildingDesc_->text = d->buildingDesc;
    buildingType_->text = "类型：\n" + EnumName(d->buildingType);
  }
  // Both section flags have to be settled before Layout, which reads them to stack the sections.
  city_->active = t->city != nullptr;
  if (city_->active) UpdateCityInfo();
  Layout();
}

// Works on the territoryData that UpdatePanel stored last and does nothing when that cell has no
// city. It changes texts only and leaves the section's visibility and the layout to UpdatePanel.
void TerritoryDetailPanel::UpdateCityInfo() {
  const City* c = territoryData ? territoryData->city : nullptr;
  if (!c) return;
  cityTitle_->text = (c->cityDataSO ? c->cityDataSO->cityName : std::string()) + "  <size=70%>(" +
                     CountryName(c->playerID) + ")</size>";
  cityStores_->text = "<color=#C8B48C>储粮</color> " + std::to_string(c->foodNum) +
                      "    <color=#C8B48C>储备生产力</color> " + std::to_string(c->productionNum);
  cityOutput_->text = kit::Icon(0) + " " + std::to_string(c->foodSpeed()) + "/回合  " + kit::Icon(1) +
                      " " + std::to_string(c->productionSpeed()) + "/回合  " + kit::Icon(2) + " " +
                      std::to_string(c->moneySpeed()) + "/回合";
  std::string people = kit::Icon(3) + " 人口 " + std::to_string(c->peopleNum());
  // The sign of the net food picks the forecast: negative announces falling people, positive
  // growing people. At exactly 0 no forecast is added, only the head count stands.
  const int net = c->foodNet();
  if (net < 0) people += "     " + std::to_string(TurnsToFoodThreshold(c->foodNum, net)) + "回合后人口下降";
  else if (net > 0) people += "     " + std::to_string(TurnsToFoodThreshold(c->foodNum, net)) + "回合后人口上升";
  cityPeople_->text = people;
}

void TerritoryDetailPanel::Layout() {
  // The sections start at 150 + 8 + 96 = 254. With both shown the building sits at 254, the city
  // at 404 and the height is 560 + 10 = 570; with neither it is 264. A new section needs its own
  // step here, or it would overlap the others.
  float y = kHeaderH + 8 + 96;
  if (building_->active) {
    building_->anchoredPosition = {0, y};
    y += 150;
  }
  if (city_->active) {
    city_->anchoredPosition = {0, y};
    y += 156;
  }
  root_->sizeDelta.y = y + 10;
}

const std::string& TerritoryDetailPanel::TitleText() const { return title_->text; }
const std::string& TerritoryDetailPanel::OwnerText() const { return owner_->text; }
const std::string& TerritoryDetailPanel::DefenseText() const { return defense_->text; }
bool TerritoryDetailPanel::BuildingShown() const { return building_->active; }
bool TerritoryDetailPanel::CityShown() const { return city_->active; }
// The city texts keep their last value while the section is hidden, so CityShown tells whether
// they belong to the current cell.
const std::string& TerritoryDetailPanel::CityTitleText() const { return cityTitle_->text; }
const std::string& TerritoryDetailPanel::CityPeopleText() const { return cityPeople_->text; }

void TerritoryDetailPanel::Fit() { kit::FitPanel(*root_, *pull_, {0.40f, 0.74f}); }

}  // namespace tx::client
