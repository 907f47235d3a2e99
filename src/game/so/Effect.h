// The abstract effect of cards, buildings and skill nodes, and its three lifetime kinds. Effects
// act on the match they are applied in; the classes are in effect/ (EffectBase.h gives them
// their creation, cloning and class name).
#pragma once
#include <memory>
#include <string>

namespace tx {

class Match;

enum class EffectType { Action = 0, OnceEffect = 1, AuraEffect = 2 };

class Effect {
 public:
  virtual ~Effect() = default;

  // Performs the effect for the player.
  virtual void Apply(Match& match, int playerID) = 0;
  // Undoes what the effect keeps up; most effects keep nothing up.
  virtual void Remove(Match& match, int playerID) {}
  // A fresh instance for aura use with the same authored parameters; effects that are never
  // auras have none.
  virtual std::shared_ptr<Effect> Clone() const { return nullptr; }
  // Whether Clone gives an instance (the aura classes); asked without making one.
  virtual bool CanClone() const { return false; }
  // Checks that the assets the effect names by name are loaded; false with a reason otherwise.
  virtual bool ResolveReferences(std::string* error) const { return true; }
  // The class name the effect is registered and authored under.
  virtual const char* ClassName() const = 0;

  // Counts one of the owner's turn starts: true when the aura has run out.
  // -1 and 0 never run out.
  bool UpdateDuration() {
    if (durationRound == -1 || durationRound == 0) return false;
    --durationRound;
    return durationRound < 1;
  }

  EffectType effectType = EffectType::OnceEffect;
  std::string effectName;
  std::string effectDesc;
  int durationRound = 0;
};

using EffectPtr = std::shared_ptr<Effect>;

}  // namespace tx
