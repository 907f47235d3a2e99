// A drop-down choice: shows the chosen item (its picture and text); a click opens the list over
// everything, a click on an item chooses it, a click elsewhere closes the list. Items can be
// replaced without raising a choice.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/Widget.h"

namespace tx::ui {

struct DropdownOption {
  std::string text;
  std::string picture;  // resource path, may be empty
};

class Dropdown : public Widget {
 public:
  Dropdown();
  ~Dropdown() override;

  std::function<void(int)> onValueChanged;
  float fontSize = 22;
  float itemHeight = 40;
  int maxVisibleItems = 7;

  const std::vector<DropdownOption>& Options() const { return options_; }
  // Replaces the items; raises no choice. The chosen index is kept when still valid, else 0.
  void SetOptions(std::vector<DropdownOption> options);
  void AddOptions(const std::vector<DropdownOption>& options);
  void ClearOptions();

  int Value() const { return value_; }
  // Chooses an item (clamped); tells onValueChanged when the choice changed.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  bool IsOpen() const { return bool(list_); }
  void Show();
  void Hide();
  // The open list (its items are its children's children), for tests; null when closed.
  Widget* List() const { return list_.Get(); }

  bool Handles(PointerKind kind) const override;
  void OnPointer(PointerKind kind, PointerEventData& e) override;
  void Update(UpdateContext& ctx) override;
  void Draw(DrawContext& ctx) override;

 private:
  int Clamp(int index) const;
  std::vector<DropdownOption> options_;
  int value_ = 0;
  WidgetRef list_;
  float scroll_ = 0;
};

}  // namespace tx::ui
