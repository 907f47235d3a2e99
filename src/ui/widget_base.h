// Base of the retained widget tree.
#pragma once

namespace tx::ui {

class WidgetBase {
 public:
  virtual ~WidgetBase() = default;
};

}  // namespace tx::ui
