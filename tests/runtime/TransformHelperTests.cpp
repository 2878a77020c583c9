/*
 * Searches a small object tree by name, where two objects share the name Title at different
 * depths. Direct children are tried before deeper levels, the starting object itself doesn't
 * match, and a null start or an unknown name gives null.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "runtime/TransformHelper.h"
#include "support/GameHarness.h"

using ninefold::TransformHelper;
using testing_support::GameHarness;

namespace {

class Marker : public engine::Component {};

TEST(TransformHelper, ADirectChildWinsOverAnEarlierDeeperOne) {
    GameHarness h;
    engine::GameObject* root = h.app().scene().CreateObject("Root");
    engine::GameObject* panel = engine::GameObject::Create("Panel", root);
    engine::GameObject* deep = engine::GameObject::Create("Title", panel);
    engine::GameObject* direct = engine::GameObject::Create("Title", root);
    engine::GameObject* leaf = engine::GameObject::Create("Leaf", engine::GameObject::Create("Inner", panel));
    deep->AddComponent<Marker>();

    // Panel was created first, so a plain depth-first walk would meet the Title inside it before
    // this one.
    EXPECT_EQ(TransformHelper::FindChild(root, "Title"), direct);
    EXPECT_EQ(TransformHelper::FindChild(root, "Leaf"), leaf);
    EXPECT_EQ(TransformHelper::FindChild(panel, "Title"), deep);
    EXPECT_EQ(TransformHelper::FindChild(root, "Root"), nullptr);
    EXPECT_EQ(TransformHelper::FindChild(root, "Missing"), nullptr);
    EXPECT_EQ(TransformHelper::FindChild(nullptr, "Title"), nullptr);
    EXPECT_EQ(TransformHelper::FindChild<Marker>(panel, "Title"), deep->GetComponent<Marker>());
    // The name decides first: the direct Title is found, has no Marker, and the search doesn't go
    // on to the deeper one that has.
    EXPECT_EQ(TransformHelper::FindChild<Marker>(root, "Title"), nullptr);
}

}  // namespace
