/*
 * Runs the engine's object model in headless frames and checks which component hooks fire, in what
 * order and in which frame, and how the object tree is ordered, searched and rearranged. Recorder
 * components turn hook calls into strings and append them to the vector that gEvents points at.
 * The Lifecycle fixture lends its own vector for this, and Take() drains it, so an expectation
 * sees just what happened since the previous drain. GameObject::Create is given no scene, so each
 * test has an Application in place before it creates objects.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/GameHarness.h"

using namespace engine;

namespace {

// Null outside Lifecycle tests, in which case Record drops the event instead of writing to a
// vector that may be gone.
std::vector<std::string>* gEvents = nullptr;

void Record(const std::string& e) {
    if (gEvents) gEvents->push_back(e);
}

class Recorder : public Component {
  public:
    std::string id;
    explicit Recorder(std::string name = "r") : id(std::move(name)) {}

  protected:
    void Awake() override { Record(id + ".Awake"); }
    void OnEnable() override { Record(id + ".OnEnable"); }
    void Start() override { Record(id + ".Start"); }
    void Update() override { Record(id + ".Update"); }
    void LateUpdate() override { Record(id + ".LateUpdate"); }
    void OnDisable() override { Record(id + ".OnDisable"); }
    void OnDestroy() override { Record(id + ".OnDestroy"); }
};

class Lifecycle : public ::testing::Test {
  protected:
    void SetUp() override { gEvents = &events; }
    // gtest calls TearDown before it destroys the fixture, so hooks that run while app is being
    // destroyed record nothing.
    void TearDown() override { gEvents = nullptr; }
    std::vector<std::string> Take() {
        auto out = events;
        events.clear();
        return out;
    }
    std::vector<std::string> events;
    Application app{testing_support::HeadlessConfig()};
};

using V = std::vector<std::string>;

TEST_F(Lifecycle, HooksRunInOrderAcrossFramesAndDestruction) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Recorder>("a");
    // Awake and OnEnable run inside AddComponent, before any frame; Start waits for the first
    // Step.
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
    app.Step(0.016f);
    EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "a.LateUpdate"}));
    app.Step(0.016f);
    EXPECT_EQ(Take(), (V{"a.Update", "a.LateUpdate"}));

    // Without a delay, Destroy only marks the object. The next frame still gives it Update and
    // LateUpdate before OnDisable and OnDestroy.
    GameObject::Destroy(go);
    EXPECT_TRUE(go->IsDestroying());
    Ref<GameObject> ref = go;
    EXPECT_TRUE(ref);  // gone only at the end of the frame
    app.Step(0.016f);
    EXPECT_EQ(Take(), (V{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, InactiveObjectsDeferAwakeAndSkipUpdate) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent);
    child->AddComponent<Recorder>("c");
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    app.Step(0.016f);
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    // The deferred Awake runs inside SetActive itself, not at the next Step, and Start still waits
    // for that Step.
    EXPECT_EQ(Take(), (V{"c.Awake", "c.OnEnable"}));
    app.Step(0.016f);
    EXPECT_EQ(Take(), (V{"c.Start", "c.Update", "c.LateUpdate"}));

    parent->SetActive(false);
    EXPECT_EQ(Take(), (V{"c.OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(Take(), (V{"c.OnEnable"}));  // Awake and Start only once
    app.Step(0.016f);
    EXPECT_EQ(Take(), (V{"c.Update", "c.LateUpdate"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdateAndNeverStartsUntilEnabled) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    r->SetEnabled(false);
    // The result is dropped on purpose: it discards the hooks of the set-up so that the next check
    // covers the Step alone.
    Take();
    app.Step(0.016f);
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    app.Step(0.016f);
    EXPECT_EQ(Take(), (V{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyAfterDelayUsesScaledTime) {
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> ref = go;
    GameObject::Destroy(go, 0.5f);
    // The scale is set after Destroy, yet it counts: 0.9 s at half speed is 0.45 s, short of the
    // 0.5 s delay, and 0.2 s more makes 0.55 s.
    app.SetTimeScale(0.5f);
    app.StepSeconds(0.9f);
    EXPECT_TRUE(ref);
    app.StepSeconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    Ref<Component> ref = r;
    app.Step(0.016f);
    Take();
    GameObject::Destroy(r);
    app.Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Take(), (V{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Hierarchy, SiblingOrderFindAndReparent) {
    Application app(testing_support::HeadlessConfig());
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    GameObject* c = GameObject::Create("C", root);
    GameObject* deep = GameObject::Create("Leaf", b);

    EXPECT_EQ(b->SiblingIndex(), 1);
    // The order goes from A, B, C to B, C, A here, and to C, B, A once C is moved to index 0.
    a->SetAsLastSibling();
    EXPECT_EQ(root->Child(0), b);
    EXPECT_EQ(root->Child(2), a);
    c->SetSiblingIndex(0);
    EXPECT_EQ(root->Child(0), c);

    // FindChild looks at direct children only. Find follows a path below the object, while the
    // scene's Find expects the path to begin with the root's name.
    EXPECT_EQ(root->FindChild("B"), b);
    EXPECT_EQ(root->FindChild("Leaf"), nullptr);
    EXPECT_EQ(root->Find("B/Leaf"), deep);
    EXPECT_EQ(app.scene().Find("Root/B/Leaf"), deep);
    EXPECT_EQ(app.scene().Find("Root/X"), nullptr);

    // Reparenting keeps the world position unless asked not to.
    root->transform().SetLocalPosition({10, 0});
    a->transform().SetLocalPosition({1, 2});
    a->SetParent(nullptr);
    EXPECT_EQ(a->transform().Position(), Vec3(11, 2));
    // With false the local position (11, 2) is kept, and the world position follows from the new
    // parent instead.
    a->SetParent(b, false);
    EXPECT_EQ(a->transform().LocalPosition(), Vec3(11, 2));
    EXPECT_TRUE(a->IsChildOf(root));
    // A cycle is refused.
    root->SetParent(deep);
    // Leaf lies under B, which lies under Root, so the refused call must leave Root without a
    // parent.
    EXPECT_EQ(root->parent(), nullptr);
}

struct Marker : Component {};
struct Other : Component {};

TEST(Hierarchy, FindsComponentsByTypeHonouringActiveFlags) {
    Application app(testing_support::HeadlessConfig());
    GameObject* root = GameObject::Create("Root");
    GameObject* on = GameObject::Create("On", root);
    GameObject* off = GameObject::Create("Off", root);
    on->AddComponent<Marker>();
    off->AddComponent<Marker>();
    off->AddComponent<Other>();
    off->SetActive(false);

    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(app.scene().FindObjectOfType<Other>(), nullptr);
    EXPECT_NE(app.scene().FindObjectOfType<Other>(true), nullptr);
    EXPECT_EQ(app.scene().FindObjectsOfType<Marker>().size(), 1u);
    // The upward search begins at the object itself and finds its component even though the object
    // is inactive.
    EXPECT_EQ(off->GetComponentInParent<Marker>(), off->GetComponent<Marker>());
}

// Removing objects from inside hooks must be safe in every phase.
class SelfDestroyer : public Component {
  public:
    // A Ref instead of a raw pointer: it reads as false once the victim is gone, so the second
    // Update skips the destroy call.
    Ref<GameObject> victim;

  protected:
    void Update() override {
        if (victim) GameObject::DestroyImmediate(victim.Get());
        GameObject::Create("Spawned");
    }
};

TEST(Hierarchy, ObjectsCreatedAndDestroyedDuringUpdateAreSafe) {
    Application app(testing_support::HeadlessConfig());
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    b->AddComponent<Marker>();
    a->AddComponent<SelfDestroyer>()->victim = b;
    // The first Step destroys B and adds an object while updates are running; the second repeats
    // Update with the victim already gone.
    app.Step(0.016f);
    app.Step(0.016f);
    EXPECT_EQ(app.scene().FindRoot("B"), nullptr);
    EXPECT_NE(app.scene().FindRoot("Spawned"), nullptr);
}

}  // namespace
