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
  // Called right after the object is placed on its scene.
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
  friend class SceneHub;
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
    if (obj->name_.empty()) obj->name_ = ClassName(typeid(T));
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

  // Runs Start on every object that has not started yet (the frame loop calls it each frame).
  void StartObjects();
  // Drops destroyed objects.
  void CollectDestroyed();
  // Destroys every object (OnDestroy in reverse order of creation).
  void DestroyAll();
  size_t ObjectCount() const { return objects_.size(); }
  // The class name without namespaces ("GridMapManager").
  static std::string ClassName(const std::type_info& type);

 private:
  friend class SceneHub;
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
  // Moves the object from its scene to the persistent one, so that it outlives screen changes.
  static void KeepAcrossScreens(SceneObject* object);
};

// What the three kinds of single instance share: the recorded instance of T, which counts as
// absent once destroyed (or freed).
template <class T>
class SingleInstanceRecord {
 public:
  static T* Live() {
    if (auto p = recorded_.lock(); p && !p->IsDestroyed()) return p.get();
    return nullptr;
  }
  // Records obj unless another live instance is recorded; false when obj must destroy itself.
  static bool Claim(T* obj) {
    T* live = Live();
    if (live && live != obj) return false;
    if (!live) recorded_ = obj->GetScene() ? obj->GetScene()->RefOf(obj) : std::weak_ptr<T>();
    return true;
  }
  static void Record(Scene& scene, T* obj) { recorded_ = scene.RefOf(obj); }

 private:
  static inline std::weak_ptr<T> recorded_;
};

// Scene-scoped single instance: the recorded one, else one found on the current scene, else a
// new object named after the class on the current scene. A second instance destroys itself
// when it wakes. It ends with its scene.
template <class T>
class MonoSingleton : public SceneObject {
 public:
  static T* Instance() {
    if (T* live = SingleInstanceRecord<T>::Live()) return live;
    Scene& scene = SceneHub::Current();
    if (T* found = scene.Find<T>()) {
      SingleInstanceRecord<T>::Record(scene, found);
      return found;
    }
    return scene.Add<T>();
  }
  // The recorded live instance or null; never creates one.
  static T* Existing() { return SingleInstanceRecord<T>::Live(); }
  // A derived class that overrides Awake calls this first and stops when IsDestroyed().
  void Awake() override {
    if (!SingleInstanceRecord<T>::Claim(static_cast<T*>(this))) Destroy();
  }
};

// Persistent single instance: the same rules, and the recorded instance — whether it was made
// by Instance() or placed on a screen — moves to the persistent scene and survives screen
// changes. Once destroyed, the record is cleared.
template <class T>
class MonoSingletonPersistent : public SceneObject {
 public:
  static T* Instance() {
    if (T* live = SingleInstanceRecord<T>::Live()) return live;
    Scene& persistent = SceneHub::Persistent();
    T* found = persistent.Find<T>();
    if (!found) found = SceneHub::Current().Find<T>();
    if (found) {
      SceneHub::KeepAcrossScreens(found);
      SingleInstanceRecord<T>::Record(persistent, found);
      return found;
    }
    return persistent.Add<T>();
  }
  static T* Existing() { return SingleInstanceRecord<T>::Live(); }
  void Awake() override {
    if (!SingleInstanceRecord<T>::Claim(static_cast<T*>(this))) {
      Destroy();
      return;
    }
    SceneHub::KeepAcrossScreens(this);
  }
};

// Self-registering manager of a screen: keeps a process-wide reference to the first live one
// created; later ones destroy themselves while it lives. Asking never creates one, and a
// destroyed instance counts as absent, so the next screen's manager registers anew.
template <class T>
class SelfRegistering : public SceneObject {
 public:
  static T* Instance() { return SingleInstanceRecord<T>::Live(); }
  void Awake() override {
    if (!SingleInstanceRecord<T>::Claim(static_cast<T*>(this))) Destroy();
  }
};

}  // namespace tx
