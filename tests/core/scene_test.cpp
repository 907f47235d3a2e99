/*
 * Checks how scene objects live and die, and how three kinds of singleton manager behave when
 * screens change. Objects are added to the current scene, are started and freed by Runtime frames,
 * and are destroyed when SceneHub::Load replaces the screen. The managers differ in whether asking
 * creates one and whether it outlives its screen, but in each kind a second live instance destroys
 * itself while being added. The fixture resets the hub and the runtime before each test because
 * both are global state.
 */
#include "core/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"

namespace tx {
namespace {

// A function-local static exists from its first use and belongs to no scene, so objects can still
// record their end while a scene is being torn down.
std::vector<std::string>& Events() {
  static std::vector<std::string> e;
  return e;
}

struct Probe : SceneObject {
  explicit Probe(std::string n) { SetName(std::move(n)); }
  void Start() override { Events().push_back("start " + Name()); }
  void OnDestroy() override { Events().push_back("destroy " + Name()); }
};

class SceneTest : public ::testing::Test {
 protected:
  // The log is cleared last, because resetting the hub can destroy leftover objects whose
  // OnDestroy writes to it.
  void SetUp() override {
    SceneHub::Reset();
    Runtime::Reset();
    Events().clear();
  }
  void TearDown() override { SceneHub::Reset(); }
};

TEST_F(SceneTest, ObjectsStartOnTheNextFrameAndAreFreedAtTheEndOfTheFrameTheyDie) {
  Scene& scene = SceneHub::Current();
  Probe* a = scene.Add<Probe>("a");
  scene.Add<Probe>("b");
  // Add does not call Start; that waits for the next frame, in which objects start in the order
  // they were added.
  EXPECT_TRUE(Events().empty());
  Runtime::Get().Frame(0.01);
  EXPECT_EQ(Events(), (std::vector<std::string>{"start a", "start b"}));
  Runtime::Get().Frame(0.01);
  EXPECT_EQ(Events().size(), 2u) << "Start runs once";

  // OnDestroy runs inside the first call, not at the end of the frame; the second call has no
  // effect.
  a->Destroy();
  a->Destroy();
  EXPECT_EQ(Events().back(), "destroy a");
  EXPECT_EQ(Events().size(), 3u) << "OnDestroy runs once";
  EXPECT_TRUE(a->IsDestroyed());
  EXPECT_EQ(scene.Find<Probe>()->Name(), "b") << "a destroyed object is not found";
  // The destroyed object is still held until the frame ends, so the count stays at 2 and reading
  // it through the pointer is valid. After the next Frame the pointer must not be used.
  EXPECT_EQ(scene.ObjectCount(), 2u);
  Runtime::Get().Frame(0.01);
  EXPECT_EQ(scene.ObjectCount(), 1u);

  SceneHub::Load("MatchScene");
  EXPECT_EQ(Events().back(), "destroy b") << "closing a screen destroys its objects";
  EXPECT_EQ(SceneHub::Current().Name(), "MatchScene");
  EXPECT_EQ(SceneHub::Current().ObjectCount(), 0u);
}

// Passing the class itself as the template argument lets Instance() return its own type without a
// cast.
struct GridMapManager : MonoSingleton<GridMapManager> {
  int cells = 0;
};

TEST_F(SceneTest, SceneScopedInstanceIsFoundOrCreatedAndASecondOneDestroysItself) {
  GridMapManager* first = GridMapManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "GridMapManager") << "created and named after its class";
  EXPECT_EQ(GridMapManager::Instance(), first);

  // The duplicate is found during Add, before any frame runs. The returned pointer is still
  // readable, and the first instance keeps its place.
  GridMapManager* second = SceneHub::Current().Add<GridMapManager>();
  EXPECT_TRUE(second->IsDestroyed()) << "a second instance destroys itself";
  EXPECT_EQ(GridMapManager::Instance(), first);

  // A new screen: the old instance went with its scene; one placed on the new screen is found.
  SceneHub::Load("MatchScene");
  // Existing() looks without creating. Instance() here would make a new object and hide whether
  // the old one was gone.
  EXPECT_EQ(GridMapManager::Existing(), nullptr);
  first = GridMapManager::Instance();
  EXPECT_NE(first, nullptr);
  first->Destroy();
  EXPECT_EQ(GridMapManager::Existing(), nullptr) << "a destroyed instance counts as absent";
  // No frame has run since the destroy, yet the new object must not take the dying one for a rival
  // and destroy itself.
  GridMapManager* third = SceneHub::Current().Add<GridMapManager>();
  EXPECT_FALSE(third->IsDestroyed());
  EXPECT_EQ(GridMapManager::Instance(), third);
}

// An object placed on the scene before anyone asks: it is the one found.
struct CameraController : MonoSingleton<CameraController> {
  void Awake() override {
    // The base Awake does the duplicate check and may destroy this object, so it comes first.
    // Set-up is skipped for a destroyed copy.
    MonoSingleton::Awake();
    if (IsDestroyed()) return;
    awoken = true;
  }
  bool awoken = false;
};

TEST_F(SceneTest, SceneScopedInstanceFindsAnObjectAlreadyOnTheScene) {
  CameraController* placed = SceneHub::Current().Add<CameraController>();
  // True without any frame, since Awake runs within Add while Start waits for the next frame.
  EXPECT_TRUE(placed->awoken);
  EXPECT_EQ(CameraController::Instance(), placed);
  EXPECT_EQ(SceneHub::Current().ObjectCount(), 1u) << "nothing new was made";
}

struct DataManager : MonoSingletonPersistent<DataManager> {
  int loads = 0;
};

TEST_F(SceneTest, PersistentInstanceSurvivesScreenChangesHoweverItWasMade) {
  DataManager* viaInstance = DataManager::Instance();
  // A marker value: an instance rebuilt after a screen change would show 0 again.
  viaInstance->loads = 3;
  SceneHub::Load("MainMenu");
  SceneHub::Load("MatchScene");
  EXPECT_EQ(DataManager::Instance(), viaInstance);
  EXPECT_EQ(DataManager::Instance()->loads, 3);

  // A copy placed on the new screen destroys itself.
  DataManager* copy = SceneHub::Current().Add<DataManager>();
  EXPECT_TRUE(copy->IsDestroyed());

  // Once destroyed, the record is cleared; one placed on a screen becomes the instance and
  // moves to the persistent scene.
  viaInstance->Destroy();
  // Frees the destroyed manager, so viaInstance must not be used from here on.
  Runtime::Get().Frame(0.01);
  EXPECT_EQ(DataManager::Existing(), nullptr);
  DataManager* placed = SceneHub::Current().Add<DataManager>();
  EXPECT_FALSE(placed->IsDestroyed());
  // It was added to the current screen but now belongs to the persistent scene; otherwise the next
  // Load would destroy it along with that screen.
  EXPECT_EQ(placed->GetScene(), &SceneHub::Persistent());
  SceneHub::Load("MainMenu");
  EXPECT_EQ(DataManager::Instance(), placed);
  EXPECT_FALSE(placed->IsDestroyed());
}

struct TurnManager : SelfRegistering<TurnManager> {};

TEST_F(SceneTest, SelfRegisteringManagerRegistersOnceAndAnewAfterItsScreen) {
  EXPECT_EQ(TurnManager::Instance(), nullptr) << "asking never creates one";
  EXPECT_EQ(SceneHub::Current().ObjectCount(), 0u);
  TurnManager* first = SceneHub::Current().Add<TurnManager>();
  EXPECT_EQ(TurnManager::Instance(), first);
  TurnManager* second = SceneHub::Current().Add<TurnManager>();
  EXPECT_TRUE(second->IsDestroyed());
  EXPECT_EQ(TurnManager::Instance(), first);

  // Closing the screen must also clear the registration, or the next manager would be treated as a
  // duplicate and destroy itself.
  SceneHub::Load("MatchScene");
  EXPECT_EQ(TurnManager::Instance(), nullptr);
  TurnManager* next = SceneHub::Current().Add<TurnManager>();
  EXPECT_FALSE(next->IsDestroyed());
  EXPECT_EQ(TurnManager::Instance(), next);
}

// OnDestroy that asks for a scene-scoped instance while its screen closes: the closing
// screen ends cleanly.
struct AsksOnDestroy : SceneObject {
  // The result is used without a null check, so Instance() has to return an object even while the
  // screen is closing.
  void OnDestroy() override { GridMapManager::Instance()->cells = 1; }
};

TEST_F(SceneTest, AskingForAnInstanceWhileAScreenClosesEndsCleanly) {
  SceneHub::Current().Add<AsksOnDestroy>();
  SceneHub::Load("MainMenu");
  // The manager made during the close must not end up on the new screen or stay behind as the
  // current instance.
  EXPECT_EQ(SceneHub::Current().ObjectCount(), 0u);
  EXPECT_EQ(GridMapManager::Existing(), nullptr);
}

TEST(SceneClassName, DropsNamespaces) {
  EXPECT_EQ(Scene::ClassName(typeid(GridMapManager)), "GridMapManager");
  // rfind with position 0 can match only at the start, so this is a prefix test. Cutting at the
  // last "::" would fail it, because the template arguments contain "std::" as well.
  EXPECT_EQ(Scene::ClassName(typeid(std::string)).rfind("basic_string<", 0), 0u)
      << "namespaces inside template arguments stay";
}

}  // namespace
}  // namespace tx
