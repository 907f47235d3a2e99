// The building detail panel (opened from building cards and keyword links): name, icon, type,
// food, production and money bonuses, description and the terrains it may stand on.
#pragma once
#include <memory>
#include <string>

namespace tx {
struct BuildingDataSO;
}
namespace tx::ui {
class Widget;
class Image;
class Label;
}  // namespace tx::ui

namespace tx::client {

class PanelPullAnimation;

class BuildingDetailPanel {
 public:
  static constexpr float kCloseWait = 0.25f;

  explicit BuildingDetailPanel(ui::Widget& parent);
  ~BuildingDetailPanel();

  void Show(const BuildingDataSO* building);
  void UpdatePanel(const BuildingDataSO* building);
  void Close();
  void Hide();
  bool Shown() const;
  // Keeps the whole panel inside the canvas (called every frame).
  void Fit();

  ui::Widget* Root() const { return root_; }
  const std::string& NameText() const;
  const std::string& TypeText() const;
  const std::string& TerrainText() const;
  const std::string& BonusText() const;

 private:
  ui::Widget* root_ = nullptr;
  ui::Label* name_ = nullptr;
  ui::Image* icon_ = nullptr;
  ui::Label* type_ = nullptr;
  ui::Label* food_ = nullptr;
  ui::Label* production_ = nullptr;
  ui::Label* money_ = nullptr;
  ui::Label* bonus_ = nullptr;
  ui::Label* desc_ = nullptr;
  ui::Label* terrain_ = nullptr;
  std::unique_ptr<PanelPullAnimation> pull_;
  int closing_ = 0;
};

}  // namespace tx::client
