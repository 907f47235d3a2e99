// The picture of a city on the board, as the rules refresh it after each change.
#pragma once

namespace tx {

class ICityView {
 public:
  virtual ~ICityView() = default;
  // Food, production, people and the growth countdown.
  virtual void UpdateResources() {}
  // Health and stability bars.
  virtual void UpdateHealthBar() {}
  // Name, owner colour, face, capital mark.
  virtual void UpdateView() {}
  // The border lines around the city's territory.
  virtual void UpdateTerritoryBorder() {}
};

}  // namespace tx
