// The panel of the selected unit: its arm in its owner's colour, name, health, attack, range
// and move, and the commands found city, occupy and destroy (each only where the rules allow
// it, and only for the person's own units on their turn) and details.
#pragma once
#include <memory>
#include <string>

namespace tx {
class Unit;
}
namespace tx::ui {
class Widget;
class Image;
class Label;
class Button;
}  // namespace tx::ui

namespace tx::client {

class UnitDetailPanel;
class PanelPullAnimation;
class MatchContext;

class UnitOperationPanel {
 public:
  UnitOperationPanel(ui::Widget& parent, UnitDetailPanel& detail, MatchContext& context);
  ~UnitOperationPanel();

  void Show(int playerID);
  void Hide();
  // Fills the panel for the selected unit (the argument is not used).
  void UpdatePanel(int playerID);
  bool Shown() const;
  // Keeps the whole panel inside the canvas (called every frame).
  void Fit();

  ui::Widget* Root() const { return root_; }
  UnitDetailPanel& Detail() { return detail_; }
  ui::Button* BuildCityButton() const { return buildCity_; }
  ui::Button* OccupyButton() const { return occupy_; }
  ui::Button* DestroyButton() const { return destroy_; }
  ui::Button* DetailButton() const { return detailButton_; }
  const std::string& HealthText() const;
  const std::string& AttackText() const;
  const std::string& RangeText() const;
  const std::string& MoveText() const;

 private:
  // The operation of a button on the selected unit; the selection ends after it.
  void Command(const char* what);

  UnitDetailPanel& detail_;
  MatchContext& context_;
  ui::Widget* root_ = nullptr;
  ui::Image* typeBadge_ = nullptr;
  ui::Image* typeIcon_ = nullptr;
  ui::Label* name_ = nullptr;
  ui::Label* owner_ = nullptr;
  ui::Label* health_ = nullptr;
  ui::Label* attack_ = nullptr;
  ui::Label* range_ = nullptr;
  ui::Label* move_ = nullptr;
  ui::Label* status_ = nullptr;
  ui::Button* buildCity_ = nullptr;
  ui::Button* occupy_ = nullptr;
  ui::Button* destroy_ = nullptr;
  ui::Button* detailButton_ = nullptr;
  std::unique_ptr<PanelPullAnimation> pull_;
};

}  // namespace tx::client
