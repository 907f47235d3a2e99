// The board's pictures as the rules see them: the screen gives every new city its view. Null
// headless: the rules always check.
#pragma once

namespace tx {

class City;
class ICityView;

class IBoardView {
 public:
  virtual ~IBoardView() = default;
  // A city was just created on the board; returns the view that draws it (or null).
  virtual ICityView* CreateCityView(City& city) { return nullptr; }
  // A city is gone from the match (the match screen closes).
  virtual void ForgetCityView(City& city) {}
};

}  // namespace tx
