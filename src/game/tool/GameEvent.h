// An event of the game's event hub: listeners keyed by (owner, handler name), called in the
// order they were added. A listener added during a raise is first called by the next raise. A
// listener removed during a raise is not called again, not even later in that raise: its owner
// (a lasting effect that just ran out) may already be gone.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tx {

template <class... Args>
class GameEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Adds a listener; the same (owner, name) added twice is called twice, like any listener.
  void AddListener(const void* owner, std::string name, Handler handler) {
    listeners_.push_back(std::make_shared<Entry>(Entry{owner, std::move(name), std::move(handler)}));
  }
  // Removes the most recently added listener with that owner and name.
  void RemoveListener(const void* owner, const std::string& name) {
    for (size_t i = listeners_.size(); i-- > 0;)
      if (listeners_[i]->owner == owner && listeners_[i]->name == name) {
        listeners_[i]->removed = true;
        listeners_.erase(listeners_.begin() + static_cast<long>(i));
        return;
      }
  }
  // Removes every listener of the owner.
  void RemoveAllOf(const void* owner) {
    std::erase_if(listeners_, [&](const auto& e) {
      if (e->owner != owner) return false;
      e->removed = true;
      return true;
    });
  }
  void Clear() {
    for (auto& e : listeners_) e->removed = true;
    listeners_.clear();
  }
  bool HasListener(const void* owner, const std::string& name) const {
    for (const auto& e : listeners_)
      if (e->owner == owner && e->name == name) return true;
    return false;
  }
  size_t ListenerCount() const { return listeners_.size(); }
  bool Empty() const { return listeners_.empty(); }

  // Calls the listeners present when the raise began, in order.
  void Raise(Args... args) const {
    if (listeners_.empty()) return;
    auto snapshot = listeners_;
    for (const auto& e : snapshot)
      if (!e->removed) e->handler(args...);
  }

  struct Entry {
    const void* owner;
    std::string name;
    Handler handler;
    bool removed = false;
  };
  using Snapshot = std::vector<std::shared_ptr<Entry>>;
  // The listeners a raise beginning now would call, for a raise that goes through them one by
  // one itself (and may pause between two): call an entry unless it is `removed` by then.
  Snapshot Listeners() const { return listeners_; }

 private:
  std::vector<std::shared_ptr<Entry>> listeners_;
};

}  // namespace tx
