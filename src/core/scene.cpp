#include "core/scene.h"

#include <cxxabi.h>

#include <cstdlib>

#include "core/runtime.h"

namespace tx {

void SceneObject::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  OnDestroy();
}

Scene::~Scene() { DestroyAll(); }

std::string Scene::ClassName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // Drop namespaces (and nothing inside template arguments).
  size_t depth = 0, cut = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<')
      ++depth;
    else if (name[i] == '>' && depth > 0)
      --depth;
    else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
      cut = i + 2;
  }
  return name.substr(cut);
}

void Scene::StartObjects() {
  // Objects added while starting are started too; a snapshot keeps the walk safe when a Start
  // adds, moves or destroys objects.
  for (bool again = true; again;) {
    again = false;
    const auto snapshot = objects_;
    for (const auto& o : snapshot) {
      if (o->destroyed_ || o->started_ || o->scene_ != this) continue;
      o->started_ = true;
      o->Start();
      again = true;
    }
  }
}

void Scene::CollectDestroyed() {
  objects_.erase(
      std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->destroyed_; }),
      objects_.end());
}

void Scene::DestroyAll() {
  // An OnDestroy may create objects (asking for a single instance, say); they are destroyed in
  // the next pass. A few passes end even a chain of such objects.
  for (int pass = 0; pass < 4 && !objects_.empty(); ++pass) {
    auto batch = std::move(objects_);
    objects_.clear();
    for (size_t i = batch.size(); i-- > 0;) batch[i]->Destroy();
  }
  for (auto& o : objects_) o->destroyed_ = true;
  objects_.clear();
}

namespace {
struct Hub {
  std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
  std::unique_ptr<Scene> current = std::make_unique<Scene>("");
};
Hub& TheHub() {
  // The runtime is made first so that it is gone last: objects closed at exit may still stop
  // their routines and tweens.
  Runtime::Get();
  static Hub hub;
  return hub;
}
}  // namespace

Scene& SceneHub::Persistent() { return *TheHub().persistent; }
Scene& SceneHub::Current() { return *TheHub().current; }

Scene& SceneHub::Load(const std::string& name) {
  auto& hub = TheHub();
  hub.current->DestroyAll();
  hub.current = std::make_unique<Scene>(name);
  return *hub.current;
}

void SceneHub::Reset() {
  auto& hub = TheHub();
  hub.current->DestroyAll();
  hub.current = std::make_unique<Scene>("");
  hub.persistent->DestroyAll();
}

void SceneHub::KeepAcrossScreens(SceneObject* object) {
  if (!object) return;
  Scene* from = object->scene_;
  Scene& to = Persistent();
  if (from == &to) return;
  std::shared_ptr<SceneObject> held;
  if (from) {
    auto& list = from->objects_;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == object) {
        held = *it;
        list.erase(it);
        break;
      }
  }
  if (!held) return;  // not owned by a scene: nothing to move
  object->scene_ = &to;
  to.objects_.push_back(std::move(held));
}

}  // namespace tx
