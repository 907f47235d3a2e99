// The card elements and the skill tree panel on the match screen: made by the screen's panel
// factory, registered with the screen (the roll row shown from the start; the resident pool and
// the skill tree opened by the HUD's buttons), hooked to the screen's cells, target markers and
// unit and building detail panels, and reported in the screen's state for end-to-end tests.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/json.h"

#include "ui/Widget.h"

namespace tx::client {

class CardLayer;
class CardRules;
class MatchContext;
class SkillTreeUIPanel;

class CardPanels : public ui::Widget {
 public:
  // The names the panels are registered under with the screen.
  static constexpr const char* kCardHud = "CardHUDPanel";
  static constexpr const char* kResidentCards = "ResidentCardPoolPanel";
  static constexpr const char* kSkillTree = "SkillTreePanel";

  // Builds everything on the screen's panel layer: the hand and the roll row under the HUD, the
  // resident pool and the skill tree over it, the detail views and the arrow over all of it in
  // the canvas overlay. The screen's canvas owns the result.
  static CardPanels* Attach(MatchContext& context);

  explicit CardPanels(MatchContext& context);
  ~CardPanels() override;

  CardLayer& Layer() { return *layer_; }
  SkillTreeUIPanel* skillTree = nullptr;

 private:
  struct Adapters;
  void Build();
  void Describe(Json& out);
  void SetUpForTest(const std::string& command, const std::vector<std::string>& args, Json& reply);

  MatchContext& context_;
  std::unique_ptr<CardRules> rules_;
  std::unique_ptr<CardLayer> layer_;
  std::unique_ptr<Adapters> adapters_;
  std::vector<ui::WidgetRef> elsewhere_;  // widgets of ours outside this one (the overlay)
};

}  // namespace tx::client
