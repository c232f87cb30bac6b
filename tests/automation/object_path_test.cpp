// Object paths: every object of a tree, repeated names included, is found again by its path.
#include "automation/object_path.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/game_object.h"

namespace {

using engine::GameObject;

class ObjectPathTest : public ::testing::Test {
 protected:
  // Root "Canvas" with three rows named "Row", each holding a "Btn"; one row is hidden.
  void SetUp() override {
    GameObject& canvas = root_->AddChild(GameObject::Create("Canvas"));
    for (int i = 0; i < 3; ++i) {
      GameObject& row = canvas.AddChild(GameObject::Create("Row"));
      row.AddChild(GameObject::Create("Btn"));
      row.SetActive(i != 1);
    }
    canvas.AddChild(GameObject::Create("Title.Text"));
  }
  GameObject& Find(const char* path) { return *automation::ObjectAtPath(*root_, path); }
  std::shared_ptr<GameObject> root_ = GameObject::Create("Main");
};

TEST_F(ObjectPathTest, EveryObjectIsFoundByItsPath) {
  std::vector<GameObject*> all;
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    for (auto& child : o.children()) all.push_back(child.get()), walk(*child);
  };
  walk(*root_);
  ASSERT_EQ(all.size(), 8u);
  for (GameObject* o : all) EXPECT_EQ(automation::ObjectAtPath(*root_, automation::ObjectPath(*o)), o);
  const GameObject& canvas = *root_->children()[0];
  EXPECT_EQ(automation::ObjectPath(*canvas.children()[1]->children()[0]), "Canvas/Row[1]/Btn");
  EXPECT_EQ(automation::ObjectPath(*canvas.children()[3]), "Canvas/Title.Text");
}

TEST_F(ObjectPathTest, APathThatLeadsNowhereFindsNothing) {
  for (const char* path :
       {"", "Canvas/Row[3]", "Canvas/Row[x]/Btn", "Canvas/Row[-1]", "Canvas/Btn", "Nothing"})
    EXPECT_EQ(automation::ObjectAtPath(*root_, path), nullptr) << path;
  EXPECT_EQ(&Find("Canvas/Row"), root_->children()[0]->children()[0].get());  // the first of the name
}

}  // namespace
