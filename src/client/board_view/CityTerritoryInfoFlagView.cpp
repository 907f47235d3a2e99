/*
 * Builds and refreshes a small panel laid over one territory cell: a worker button with its count,
 * and a row of food, production and money figures. Init stores a borrowed territory pointer and
 * fills the texts; UpdateView rereads that territory and then decides whether the button can be
 * pressed. A click goes to the match's operations and then back to the city view, which refreshes
 * its flags together, because one move changes the free workers that the other flags depend on.
 * The widgets hang in the parent's tree, and this view keeps plain pointers to them.
 */
#include "client/board_view/CityTerritoryInfoFlagView.h"

#include "client/board_view/CityView.h"
#include "core/log.h"
#include "game/board/TerritoryData.h"
#include "game/board/city/City.h"
#include "client/board_view/BoardViewManager.h"
#include "game/match/BoardReader.h"
#include "game/match/PlayerOperations.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::client {

namespace {
std::string CellName(V3Int c) { return std::to_string(c.x) + "_" + std::to_string(c.y); }
}  // namespace

CityTerritoryInfoFlagView::CityTerritoryInfoFlagView(CityView& city, ui::Widget& parent, V3Int cell)
    : city_(city), cell_(cell) {
  using namespace ui;
  // Small enough that the flags of neighbouring cells never cover each other; the screen
  // scales them with the cells.
  auto* root = parent.Add<Image>("images/ui/panel_dark");
  root->name = "TerritoryFlag/" + CellName(cell);
  root->sliceBorder = 24;
  root->sliceScale = 0.25f;
  root->missingColor = theme::kPanel;
  root->color = {1, 1, 1, 0.92f};
  root->anchorMin = root->anchorMax = {0, 0};
  root->pivot = {0.5f, 0.5f};
  root->sizeDelta = {kWidth, kHeight};
  root_ = root;
  peopleButton_ = root->Add<Button>();
  peopleButton_->name = "TerritoryFlag/" + CellName(cell) + "/PeopleButton";
  peopleButton_->picture = "images/ui/button_jade_normal";
  peopleButton_->hoverPicture = "images/ui/button_jade_hover";
  peopleButton_->pressedPicture = "images/ui/button_jade_pressed";
  peopleButton_->disabledPicture = "images/ui/button_jade_disabled";
  peopleButton_->outline = false;
  // The button spans y 2 to 19 and the figures 19 to 33, which uses up the flag's height of 34.
  peopleButton_->SetRect(2, 2, kWidth - 4, 17);
  peopleButton_->tooltip = "派出或收回一名工人";
  peopleLabel_ = peopleButton_->SetText("", 13);
  peopleLabel_->Stretch(0, 0, 0, 0);
  peopleButton_->AddListener([this] { OnClickPeopleButton(); });
  produceLabel_ = root->Add<Label>();
  produceLabel_->raycastTarget = false;
  produceLabel_->SetRect(0, 19, kWidth, 14);
  produceLabel_->align = platform::TextAlign::Center;
  produceLabel_->verticalAlign = VerticalAlign::Middle;
  produceLabel_->wrap = false;
  produceLabel_->fontSize = 11;
  produceLabel_->color = theme::kText;
}

// Reads root_, so a flag has to be destroyed while its widgets still exist. CityView clears its
// flags before it removes the widget they hang on.
CityTerritoryInfoFlagView::~CityTerritoryInfoFlagView() {
  if (root_ && root_->Parent()) root_->Parent()->RemoveChild(root_);
}

std::string CityTerritoryInfoFlagView::PeopleText() const {
  if (!territoryData) return "";
  return std::to_string(territoryData->people) + "/" + std::to_string(territoryData->peopleMax);
}

void CityTerritoryInfoFlagView::Init(const TerritoryData* territory) {
  territoryData = territory;
  UpdateView();
}

void CityTerritoryInfoFlagView::UpdateView() {
  if (!territoryData) return;
  const TerritoryData& t = *territoryData;
  peopleLabel_->text = "<sprite=\"资源图标精灵图集\" index=3>" + PeopleText();
  produceLabel_->text = "<sprite=\"资源图标精灵图集\" index=0>" + std::to_string(t.food) +
                        "<sprite=\"资源图标精灵图集\" index=1>" + std::to_string(t.production) +
                        "<sprite=\"资源图标精灵图集\" index=2>" + std::to_string(t.money);
  root_->tooltip = "工人 " + PeopleText() + "\n每名工人产出：粮食 " + std::to_string(t.food) +
                   "，生产力 " + std::to_string(t.production) + "，金钱 " + std::to_string(t.money);
  UpdateButtonInteractable();
}

// The button works when there is a worker to bring back, or a free worker and a vacant place. With
// 2/3 and nobody free it can be pressed; with 0/3 and nobody free it cannot. A territory without a
// city keeps the button's last state.
void CityTerritoryInfoFlagView::UpdateButtonInteractable() {
  if (!territoryData || !territoryData->belongCity) return;
  const TerritoryData& t = *territoryData;
  peopleButton_->interactable =
      t.people > 0 || (t.belongCity->freePeopleNum > 0 && t.people < t.peopleMax);
}

void CityTerritoryInfoFlagView::OnClickPeopleButton() {
  if (!territoryData) return;
  // Only the person whose turn it is moves workers, and only in their own cities.
  BoardViewManager& owner = city_.Owner();
  const int player = owner.Reader().ControlPlayerID();
  if (owner.Reader().CurrentTurnPlayerID() != player) return;
  if (owner.Operations().AssignWorker(player, cell_)) SoundPlayer::Play(AudioPathConst::SFX_Button_1);
  // Every flag is refreshed, not just this one: taking the last free worker also disables the
  // buttons of empty territories elsewhere in the city.
  city_.UpdateAllCityTerritoryInfoFlagButton();
  city_.CityDetailUpdate();
}

}  // namespace tx::client
