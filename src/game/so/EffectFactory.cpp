/*
 * Turns authored JSON into effect objects through a map from class name to maker function. Create
 * picks the maker by "class", lets it build the effect from its own fields, then lays the common
 * fields over the result and checks the combination. CreateList does this for a whole list, and
 * CheckReferences is a separate later pass, since an effect may name an asset that is not loaded
 * while its list is being built.
 */
#include "game/so/EffectFactory.h"

#include "game/so/EffectFieldReader.h"

namespace tx {

EffectFactory& EffectFactory::Get() {
  // Registration fills the local f, passed by reference; a registering function that called Get()
  // here would re-enter this unfinished static initialisation, which is undefined behaviour.
  static EffectFactory factory = [] {
    EffectFactory f;
    RegisterAllEffects(f);
    return f;
  }();
  return factory;
}

void EffectFactory::Register(const std::string& className, Maker maker) {
  // Registering a name again replaces its earlier maker.
  makers_[className] = std::move(maker);
}

std::vector<std::string> EffectFactory::ClassNames() const {
  std::vector<std::string> names;
  for (const auto& [name, maker] : makers_) names.push_back(name);
  return names;
}

bool EffectFactory::Has(const std::string& className) const { return makers_.count(className) > 0; }

EffectPtr EffectFactory::Create(const Json& json, std::string* error) const {
  if (!json.is_object()) {
    if (error) *error = "an effect must be an object with a \"class\"";
    return nullptr;
  }
  auto cls = json.find("class");
  if (cls == json.end() || !cls->is_string()) {
    if (error) *error = "an effect lacks its \"class\"";
    return nullptr;
  }
  const std::string name = cls->get<std::string>();
  auto it = makers_.find(name);
  if (it == makers_.end()) {
    if (error) *error = "unknown effect class \"" + name + "\"";
    return nullptr;
  }
  // The maker's reason is collected locally, so it can be prefixed with the class name and the
  // caller may pass a null error.
  std::string why;
  EffectPtr e = it->second(json, &why);
  if (!e) {
    if (error) *error = "effect \"" + name + "\": " + (why.empty() ? "bad fields" : why);
    return nullptr;
  }
  // Common fields.
  if (auto t = json.find("effectType"); t != json.end()) {
    // -1 marks a bad value, so any other JSON type or an unknown word fails the range check below.
    // Without the field, the type the maker left stays.
    int v = -1;
    if (t->is_number_integer()) v = t->get<int>();
    else if (t->is_string()) {
      const std::string s = t->get<std::string>();
      v = s == "Action" ? 0 : s == "OnceEffect" ? 1 : s == "AuraEffect" ? 2 : -1;
    }
    if (v < 0 || v > 2) {
      if (error) *error = "effect \"" + name + "\": bad \"effectType\"";
      return nullptr;
    }
    e->effectType = EffectType(v);
  }
  e->effectName = JsonString(json, "effectName", e->effectName);
  e->effectDesc = JsonString(json, "effectDesc", e->effectDesc);
  if (auto d = json.find("durationRound"); d != json.end() && !d->is_null()) {
    // -1 or 0: the rest of the match; otherwise the owner's turn starts the effect lasts.
    std::string why;
    EffectFieldReader r(json, &why);
    if (!r.InRange(*d, "durationRound", EffectFieldReader::RangeOf("durationRound"), e->durationRound)) {
      if (error) *error = "effect \"" + name + "\": " + why;
      return nullptr;
    }
  }
  // Checked after "effectType" is read, because the JSON may have just changed the type to
  // AuraEffect.
  if (e->effectType == EffectType::AuraEffect && !e->CanClone()) {
    if (error) *error = "effect \"" + name + "\" is tagged AuraEffect but cannot be cloned";
    return nullptr;
  }
  return e;
}

bool EffectFactory::CreateList(const Json& list, const std::string& file, const std::string& entry,
                               std::vector<EffectPtr>& out, std::string* error) const {
  // "file: entry: " with the parts the caller named (a caller that names them itself passes none).
  std::string where;
  for (const std::string* part : {&file, &entry})
    if (!part->empty()) where += *part + ": ";
  out.clear();
  // A null list is valid and means no effects; out has already been emptied.
  if (list.is_null()) return true;
  if (!list.is_array()) {
    if (error) *error = where + "the effect list must be an array";
    return false;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    std::string why;
    EffectPtr e = Create(list[i], &why);
    // One bad effect rejects the whole list. The index counts from 0, so a failure in the third
    // effect reads "file: entry: effect 2: reason".
    if (!e) {
      out.clear();
      if (error) *error = where + "effect " + std::to_string(i) + ": " + why;
      return false;
    }
    out.push_back(std::move(e));
  }
  return true;
}

bool EffectFactory::CheckReferences(const std::vector<EffectPtr>& list, const std::string& file,
                                    const std::string& entry, std::string* error) {
  for (size_t i = 0; i < list.size(); ++i) {
    std::string why;
    // Null entries are skipped, and the first unresolved effect ends the check.
    if (list[i] && !list[i]->ResolveReferences(&why)) {
      if (error)
        *error = file + ": " + entry + ": effect " + std::to_string(i) + " (" +
                 list[i]->ClassName() + "): " + why;
      return false;
    }
  }
  return true;
}

}  // namespace tx
