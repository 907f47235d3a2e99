// A unit's badges as the detail panel shows them: each badge's emblem and outline in its tier's
// colour with its name, and the tip that a press on a badge opens or closes ("{0}-{1}" and the
// badge's effect with its value).
#pragma once
#include <string>

#include "core/types.h"
#include "game/so/EquippedBadge.h"
#include "platform/Renderer.h"

namespace tx::ui {
class Widget;
class Image;
class Label;
}  // namespace tx::ui

namespace tx::client {

// The tier colours, fixed for the process.
RGBA BadgeTierColor(BadgeTier tier);

class BadgeTipPop {
 public:
  // Builds the (hidden) tip under the parent.
  BadgeTipPop(ui::Widget& parent, const std::string& name);

  // Shows the tip for the badge over the badge's rectangle on screen (window pixels).
  void Show(const EquippedBadge& badge, platform::RectF badgePosition);
  void Hide();
  bool Shown() const;
  // The badge the tip shows (valid while shown).
  const EquippedBadge& Badge() const { return badge_; }
  const std::string& Title() const;
  const std::string& Description() const;
  ui::Widget* Root() const { return root_; }

 private:
  ui::Widget* root_ = nullptr;
  ui::Label* title_ = nullptr;
  ui::Label* desc_ = nullptr;
  EquippedBadge badge_;
};

class BadgeView {
 public:
  // Builds the badge's widgets under the grid; a press toggles the tip given.
  BadgeView(ui::Widget& grid, BadgeTipPop& tip, const std::string& name);

  void Init(const EquippedBadge& badge, bool isPreview);
  void OnPointerDown();

  EquippedBadge equippedBadge;
  bool isPreview = false;
  ui::Widget* Root() const { return root_; }
  RGBA OutlineColor() const;

 private:
  BadgeTipPop& tip_;
  ui::Widget* root_ = nullptr;
  ui::Image* image_ = nullptr;
  ui::Image* outline_ = nullptr;
  ui::Label* name_ = nullptr;
};

}  // namespace tx::client
