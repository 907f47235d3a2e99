// The common contract of the match panels that show one player's data: the influence log, the
// function panel, the card-pool and skill-tree panels.
#pragma once

namespace tx::client {

class IBasePanel {
 public:
  virtual ~IBasePanel() = default;
  virtual void Show(int playerID) = 0;
  virtual void Hide() = 0;
  virtual void UpdatePanel(int playerID) = 0;
  virtual bool IsShown() const = 0;
};

}  // namespace tx::client
