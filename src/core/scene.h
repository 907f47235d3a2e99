// Scenes and the objects that live on them, and the three kinds of single instance:
// scene-scoped (MonoSingleton), persistent across screens (MonoSingletonPersistent) and
// self-registering (SelfRegistering). A scene owns its objects; the runtime owns the
// persistent ones. A destroyed object counts as absent everywhere.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace tx {

class Scene;

class SceneObject {
 public:
  virtual ~SceneObject() = default;
  // Called right after the object is placed on its scene (Unity's Awake).
  virtual void Awake() {}
  // Called once before the object's first frame, or by the scene's Start().
  virtual void Start() {}
  // Called when the object is destroyed or its scene closes.
  virtual void OnDestroy() {}

  // Marks the object destroyed; the scene drops it at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return destroyed_; }
  Scene* GetScene() const { return scene_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

 private:
  friend class Scene;
  Scene* scene_ = nullptr;
  std::string name_;
  bool destroyed_ = false;
  bool started_ = false;
};

// Shared handle whose expiry tells that an object is gone.
template <class T>
using ObjectRef = std::weak_ptr<T>;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }

  // Creates an object of T on this scene, named after its class unless named, and runs Awake.
  template <class T, class... Args>
  T* Add(Args&&... args) {
    auto obj = std::make_shared<T>(std::forward<Args>(args)...);
    obj->scene_ = this;
    if (obj->name_.empty()) obj->name_ = typeid(T).name();
    objects_.push_back(obj);
    T* raw = obj.get();
    raw->Awake();
    return raw;
  }

  // The first live object of class T (or derived from it), or null.
  template <class T>
  T* Find() const {
    for (auto& o : objects_)
      if (!o->destroyed_)
        if (auto* t = dynamic_cast<T*>(o.get())) return t;
    return nullptr;
  }

  template <class T>
  std::weak_ptr<T> RefOf(const T* obj) const {
    for (auto& o : objects_)
      if (o.get() == obj) return std::dynamic_pointer_cast<T>(o);
    return {};
  }

  // Runs Start on every object that has not started yet.
  void StartObjects();
  // Drops destroyed objects.
  void CollectDestroyed();
  // Destroys every object (OnDestroy in reverse order of creation).
  void DestroyAll();
  size_t ObjectCount() const { return objects_.size(); }

 private:
  std::string name_;
  std::vector<std::shared_ptr<SceneObject>> objects_;
};

// What lives for the whole process: the persistent scene and the current screen's scene.
class SceneHub {
 public:
  static Scene& Persistent();
  // The current screen; a default scene exists until a screen is loaded.
  static Scene& Current();
  // Replaces the current scene (the old one closes and destroys its objects).
  static Scene& Load(const std::string& name);
  // Closes the current screen's objects and the persistent ones (tests start afresh).
  static void Reset();
};

// Scene-scoped single instance: found or created on the current scene, ends with it.
template <class T>
class MonoSingleton : public SceneObject {
 public:
  static T* Instance() {
    if (auto p = recorded_.lock(); p && !p->IsDestroyed()) return p.get();
    Scene& scene = SceneHub::Current();
    if (T* found = scene.Find<T>()) {
      recorded_ = scene.RefOf<T>(found);
      return found;
    }
    return scene.Add<T>();
  }
  // The recorded live instance or null; never creates one.
  static T* Existing() {
    if (auto p = recorded_.lock(); p && !p->IsDestroyed()) return p.get();
    return nullptr;
  }
  void Awake() override {
    auto self = static_cast<T*>(this);
    if (auto p = recorded_.lock(); p && !p->IsDestroyed() && p.get() != self) {
      Destroy();  // a second instance destroys itself
      return;
    }
    recorded_ = GetScene()->RefOf<T>(self);
  }

 private:
  static inline std::weak_ptr<T> recorded_;
};

// Persistent single instance: lives on the persistent scene and survives screen changes.
template <class T>
class MonoSingletonPersistent : public SceneObject {
 public:
  static T* Instance() {
    if (auto p = recorded_.lock(); p && !p->IsDestroyed()) return p.get();
    Scene& scene = SceneHub::Persistent();
    if (T* found = scene.Find<T>()) {
      recorded_ = scene.RefOf<T>(found);
      return found;
    }
    return scene.Add<T>();
  }
  static T* Existing() {
    if (auto p = recorded_.lock(); p && !p->IsDestroyed()) return p.get();
    return nullptr;
  }
  void Awake() override {
    auto self = static_cast<T*>(this);
    if (auto p = recorded_.lock(); p && !p->IsDestroyed() && p.get() != self) {
      Destroy();
      return;
    }
    recorded_ = GetScene()->RefOf<T>(self);
  }

 private:
  static inline std::weak_ptr<T> recorded_;
};

// Self-registering manager of a screen: the first live one created is the instance;
// later ones destroy themselves. Asking never creates one.
template <class T>
class SelfRegistering : public SceneObject {
 public:
  static T* Instance() {
    if (auto p = recorded_.lock(); p && !p->IsDestroyed()) return p.get();
    return nullptr;
  }
  void Awake() override {
    auto self = static_cast<T*>(this);
    if (auto p = recorded_.lock(); p && !p->IsDestroyed() && p.get() != self) {
      Destroy();
      return;
    }
    recorded_ = GetScene()->RefOf<T>(self);
  }

 private:
  static inline std::weak_ptr<T> recorded_;
};

}  // namespace tx
