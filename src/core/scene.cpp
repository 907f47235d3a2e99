#include "core/scene.h"

namespace tx {

void SceneObject::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  OnDestroy();
}

Scene::~Scene() { DestroyAll(); }

void Scene::StartObjects() {
  // Objects added while starting are started too.
  for (size_t i = 0; i < objects_.size(); ++i) {
    auto o = objects_[i];
    if (!o->destroyed_ && !o->started_) {
      o->started_ = true;
      o->Start();
    }
  }
}

void Scene::CollectDestroyed() {
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [](const auto& o) { return o->destroyed_; }),
                 objects_.end());
}

void Scene::DestroyAll() {
  for (size_t i = objects_.size(); i-- > 0;) {
    if (i < objects_.size()) objects_[i]->Destroy();
  }
  objects_.clear();
}

namespace {
struct Hub {
  std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
  std::unique_ptr<Scene> current = std::make_unique<Scene>("");
};
Hub& TheHub() {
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

}  // namespace tx
