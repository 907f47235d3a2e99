// What every effect class shares, written once: its registered class name, its creation from
// the authored JSON fields (the class reads them in Read), and for auras the clone that each
// player's lasting effect is made from. An effect class then holds only its fields and its rule:
//
//   class AuraEf资源加成 : public AuraOf<AuraEf资源加成, "AuraEf资源加成"> {
//    public:
//     void Apply(Match& match, int playerID) override;
//     void Remove(Match& match, int playerID) override;
//     void Read(EffectFieldReader& fields);
//     int value = 0;
//   };
#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "core/json.h"
#include "core/log.h"
#include "game/so/EffectFieldReader.h"
#include "game/so/Effect.h"

namespace tx {

// A class name as a template argument.
template <size_t N>
struct EffectClassName {
  char text[N];
  constexpr EffectClassName(const char (&name)[N]) { std::copy_n(name, N, text); }
};

// Actions and once effects: applied where they are listed, never cloned.
template <class Self, EffectClassName Name>
class EffectOf : public Effect {
 public:
  static constexpr const char* kClassName = Name.text;
  const char* ClassName() const override { return Name.text; }
  // An effect without authored fields reads none (a class with fields hides this one).
  void Read(EffectFieldReader&) {}
  // Builds the effect from its authored JSON fields (null, with *error set, when they are wrong).
  static EffectPtr Make(const Json& fields, std::string* error) {
    auto e = std::make_shared<Self>();
    EffectFieldReader reader(fields, error);
    e->Read(reader);
    if (!reader.ok()) return nullptr;
    return e;
  }
};

// Lasting effects: each application is a clone of the authored instance, kept in the player's
// list of lasting effects until it runs out or its source goes.
template <class Self, EffectClassName Name>
class AuraOf : public EffectOf<Self, Name> {
 public:
  AuraOf() { this->effectType = EffectType::AuraEffect; }
  bool CanClone() const override { return true; }
  // The authored instance is never applied itself, so a copy carries just what was authored.
  EffectPtr Clone() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }

 protected:
  // The line the two auras that report their cloning write.
  void LogClone() const {
    Log::Info(std::string("克隆效果:") +
              (this->effectType == EffectType::AuraEffect ? "AuraEffect"
               : this->effectType == EffectType::Action   ? "Action"
                                                          : "OnceEffect"));
  }
};

}  // namespace tx
