// The unit detail panel: the unit's picture, arm and name, hero mark, and three tabs: details
// (health, attack, range, move), badges (a grid with the badge tip) and skills (what the unit's
// badges do). It shows a unit on the board or a unit kind (cards preview their units with it).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/panels/BadgeView.h"
#include "game/so/EquippedBadge.h"
#include "core/types.h"
#include "game/so/Enums.h"

namespace tx {
class Unit;
struct UnitDataSO;
struct UnitAttr;
}  // namespace tx
namespace tx::ui {
class Widget;
class Image;
class Label;
class Button;
class GridLayoutGroup;
}  // namespace tx::ui

namespace tx::client {

class PanelPullAnimation;

class UnitDetailPanel {
 public:
  enum class Tab { Detail, Badge, Skill };
  static constexpr float kCloseWait = 0.25f;

  UnitDetailPanel(ui::Widget& parent, const std::string& name, bool isPreview);
  ~UnitDetailPanel();

  void Show(const Unit& unit);
  void Show(const UnitDataSO* unit);
  void UpdatePanel(const Unit& unit);
  void UpdatePanel(const UnitDataSO* unit);
  void ShowBadges(const std::vector<EquippedBadge>& badges);
  void OnDetailButtonClick();
  void OnBadgeButtonClick();
  void OnSkillButtonClick();
  // Hide animation, a short wait, then hidden.
  void Close();
  void Hide();
  bool Shown() const;
  // Keeps the whole panel inside the canvas (called every frame).
  void Fit();

  const bool isPreview;
  // The colour a player's arm badge is drawn in (set by the screen).
  std::function<RGBA(int playerID)> ownerColor;
  ui::Widget* Root() const { return root_; }
  Tab CurrentTab() const { return tab_; }
  BadgeTipPop& Tip() { return *tip_; }
  const BadgeTipPop& Tip() const { return *tip_; }
  const std::vector<std::unique_ptr<BadgeView>>& Badges() const { return badges_; }
  // The texts as shown.
  const std::string& NameText() const;
  const std::string& HealthText() const;
  const std::string& AttackText() const;
  const std::string& RangeText() const;
  const std::string& MoveText() const;
  const std::string& SkillText() const;
  bool HeroShown() const;

 private:
  void Fill(const UnitDataSO* kind, const UnitAttr& attr, int hp,
            const std::vector<EquippedBadge>& badges, RGBA typeColor);
  void SetTab(Tab tab);

  std::string name_;
  ui::Widget* root_ = nullptr;
  ui::Image* typeBadge_ = nullptr;
  ui::Image* typeIcon_ = nullptr;
  ui::Image* picture_ = nullptr;
  ui::Image* hero_ = nullptr;
  ui::Label* typeName_ = nullptr;
  ui::Widget* detailBox_ = nullptr;
  ui::Label* health_ = nullptr;
  ui::Label* attack_ = nullptr;
  ui::Label* range_ = nullptr;
  ui::Label* move_ = nullptr;
  ui::Widget* badgeBox_ = nullptr;
  ui::GridLayoutGroup* grid_ = nullptr;
  ui::Label* noBadges_ = nullptr;
  ui::Label* skill_ = nullptr;
  ui::Button* detailTab_ = nullptr;
  ui::Button* badgeTab_ = nullptr;
  ui::Button* skillTab_ = nullptr;
  std::unique_ptr<BadgeTipPop> tip_;
  std::vector<std::unique_ptr<BadgeView>> badges_;
  std::unique_ptr<PanelPullAnimation> pull_;
  Tab tab_ = Tab::Detail;
  int closing_ = 0;
};

// The infantry, cavalry or ranged icon of an arm, and its name as the panels write it.
const char* UnitTypeIcon(UnitType type);

}  // namespace tx::client
