// The match HUD: the resource band at the top (money and its growth, the city and unit counts
// that open their lists, influence with its bar towards victory, the country stage), the round
// line with the acting player, the leader heads of all players, the row of lasting effects, the
// panel buttons (skill tree, resident cards, influence log, help, function) and the end-turn
// drum. It shows the person on screen and is refreshed only when the match tells it to.
#pragma once
#include <functional>
#include <vector>

#include "client/hud/HudBoard.h"
#include "client/hud/HudWidgets.h"
#include "client/hud/LeaderHeadView.h"
#include "client/hud/PlayerBuffView.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/RenderCache.h"
#include "ui/Widget.h"

namespace tx::client {

class HUDPanel : public ui::Widget {
 public:
  explicit HUDPanel(hud::HudBoard& board);

  // What the panel buttons open; the match screen's UIManager connects them.
  std::function<void()> onSkillTree, onResidentCards, onInfluenceLog, onFunction, onHelp;
  // A list entry was clicked: the camera glides to the cell.
  std::function<void(V3Int cell)> glideToCell;

  // Once, when the match is set up: the heads, the round line and the person's information.
  void InitHUD();
  void GenerateLeaderHead();
  // The round line with the acting player, then every leader head.
  void UpdateActionPlayerText();
  // Only for the person on screen: closes and empties the lists, then resources and effects.
  void ShowPlayerInfo(int playerID);
  void UpdateResourceText(int playerID);
  void UpdateBuffView();
  void ShowPlayerDieEffect(int playerID);
  // Whether the end-turn drum can be pressed (a person acts and the match runs).
  void UpdateEndTurnButton();

  void ToggleCityList();
  void ToggleUnitList();
  void CloseLists();
  bool CityListOpen() const { return cityList->active; }
  bool UnitListOpen() const { return unitList->active; }

  void ArrangeChildren() override;
  // The width left on either side of the card shop across the top (the whole width without it).
  float SideRoomBesideShop(float canvasWidth);

  std::vector<LeaderHeadView*> leaderHeads;
  std::vector<hud::PlayerBuffView*> buffViews;
  ui::Button* endTurnButton = nullptr;
  ui::Button* skillTreeButton = nullptr;
  ui::Button* permanentCardButton = nullptr;
  ui::Button* influenceLogButton = nullptr;
  ui::Button* functionButton = nullptr;
  ui::Button* helpButton = nullptr;
  ui::Button* cityListButton = nullptr;
  ui::Button* unitListButton = nullptr;
  ui::Label* roundText = nullptr;
  ui::Label* moneyText = nullptr;
  ui::Label* moneySpeedText = nullptr;
  ui::Label* cityCountText = nullptr;
  ui::Label* unitCountText = nullptr;
  ui::Label* influenceText = nullptr;
  ui::Image* influenceBar = nullptr;
  ui::Label* stageText = nullptr;
  ui::Widget* buffRow = nullptr;
  ui::Widget* cityList = nullptr;
  ui::Widget* unitList = nullptr;
  // The cells the list entries glide to, taken when the list was filled.
  std::vector<V3Int> cityListCells, unitListCells;

 private:
  hud::HudBoard* board_;
  void BuildTopBar();
  void BuildRoundPlate();
  void BuildButtons();
  void BuildEndTurn();
  ui::Widget* BuildList(const std::string& name, const std::string& title, hud::ScrollView*& scroll,
                        ui::Label*& titleLabel);
  void FillCityList();
  void FillUnitList();
  void PlaceList(ui::Widget* list, ui::Widget* button, float width, int rows);
  void PlaceStageTicks(int victoryInfluence);
  void ArrangeBuffs();
  void InvalidatePictures();

  // The band, the round plate, the heads and the buttons change only when the match says so:
  // each is drawn once into a picture and shown as that picture until then (or until the
  // pointer changes a button's look).
  ui::RenderCache* topBar_ = nullptr;
  ui::RenderCache* roundPlate_ = nullptr;
  ui::RenderCache* buttonCache_ = nullptr;
  ui::Widget* headMarks_ = nullptr;
  Vec2 lastCanvasSize_{-1, -1};
  ui::HorizontalLayoutGroup* buttonRow_ = nullptr;
  ui::RenderCache* headColumn_ = nullptr;
  ui::GridLayoutGroup* buffGrid_ = nullptr;
  ui::Widget* buffTipLayer_ = nullptr;
  ui::Widget* buffMore_ = nullptr;
  ui::Label* buffMoreText_ = nullptr;
  ui::RenderCache* endTurn_ = nullptr;
  ui::Image* tick20_ = nullptr;
  ui::Image* tick50_ = nullptr;
  hud::ScrollView* cityScroll_ = nullptr;
  hud::ScrollView* unitScroll_ = nullptr;
  ui::Label* cityListTitle_ = nullptr;
  ui::Label* unitListTitle_ = nullptr;
};

}  // namespace tx::client
