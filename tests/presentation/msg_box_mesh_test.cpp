// The stretchable box meshes and the hand's label box.
#include <gtest/gtest.h>

#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "presentation/msg_box.h"
#include "presentation/msg_box_mesh.h"
#include "presentation/msg_box_mesh1.h"
#include "table/card_set.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::MsgBoxMesh1;

// Builds boxes and label objects by hand in a test world, drives them through Setup, SetSize,
// SetScale and ShowTxt, and reads the outcome back from the mesh vertices, bounds, colours and
// text scales. Setup comes first in each case, because later sizes are measured against the start
// size it leaves behind. The mesh cases check which vertices move and by how much. The label cases
// then check the text shown for an amount, the scales that narrow it, and that a label with a mesh
// passes its name's size on to that mesh.
class BoxMesh : public ::testing::Test {
 protected:
  MsgBoxMesh1* Make(float corner) {
    engine::GameObject* go = world.scene().CreateObject("board");
    // Local z runs along the screen's y.
    go->transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    // The mesh filter, the renderer and the border child are in place before the box component is
    // added, since the test assigns none of them to it: the box finds them itself.
    go->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(MsgBoxMesh1::MakeMesh(corner)));
    go->AddComponent<engine::MeshRenderer>();
    engine::GameObject* border = world.scene().CreateObject("border", &go->transform());
    border->AddComponent<engine::MeshFilter>();
    border->AddComponent<engine::MeshRenderer>();
    return go->AddComponent<MsgBoxMesh1>();
  }
  testing_support::TestWorld world;
};

TEST_F(BoxMesh, CornersKeepTheirSizeAndTheCentreStays) {
  MsgBoxMesh1* box = Make(0.5f);
  // With corners of 0.5 the untouched mesh measures 2 x 2; the factors below are counted from that
  // start size.
  box->Setup();
  ASSERT_NEAR(box->startSize.x, 2.0f, 1e-4);
  ASSERT_NEAR(box->startSize.y, 2.0f, 1e-4);
  auto& mesh = *box->gameObject().GetComponent<engine::MeshFilter>()->sharedMesh;
  // A copy, not a reference: the box rewrites this same mesh in place, so the old positions would
  // be lost after the next SetSize.
  const std::vector<glm::vec3> start = mesh.vertices;
  box->SetSize(box->startSize);  // the start size changes nothing
  EXPECT_EQ(mesh.vertices, start);
  box->SetSize({4.0f, 2.0f, 0.0f});
  // The first index of a group is its anchor. Going from width 2 to 4 gives a factor of 2, so an
  // anchor at x = -1 would go to -2, while the other vertices of the group keep their offset from
  // it. That is what stops the corners from being stretched.
  for (const auto& group : MsgBoxMesh1::vertIndicies) {
    const glm::vec3 a = mesh.vertices[static_cast<size_t>(group[0])];
    EXPECT_NEAR(a.x, start[static_cast<size_t>(group[0])].x * 2.0f, 1e-4);
    for (size_t i = 1; i < group.size(); ++i) {
      const glm::vec3 was = start[static_cast<size_t>(group[i])] - start[static_cast<size_t>(group[0])];
      const glm::vec3 now = mesh.vertices[static_cast<size_t>(group[i])] - a;
      EXPECT_NEAR(glm::distance(was, now), 0.0f, 1e-4);
    }
  }
  // Vertex 6 belongs to the centre and has to stay exactly where it was, so this compares without
  // a tolerance.
  EXPECT_EQ(mesh.vertices[6], start[6]);
  EXPECT_NEAR(mesh.uv2[14].x, 0.0f, 1e-5);
  EXPECT_NEAR(mesh.uv2[19].y, 1.0f, 1e-5);
  EXPECT_EQ(box->border->sharedMesh.get(), &mesh);  // the border draws the same mesh
  // The smallest box is two corners plus 0.1, here 1.1 on both axes; below that the corners would
  // meet.
  EXPECT_NEAR(box->GetMinSize().x, 2 * 0.5f + 0.1f, 1e-4);
  EXPECT_NEAR(box->GetMinSize().y, 2 * 0.5f + 0.1f, 1e-4);
}

TEST_F(BoxMesh, SmallBoxFollowsTheWorldSizeUnderAScaledParent) {
  engine::GameObject* parent = world.scene().CreateObject("parent");
  // The parent doubles everything under it, so a local factor has to be halved to reach a
  // requested world size.
  parent->transform().localScale = glm::vec3(2.0f);
  engine::GameObject* go = world.scene().CreateObject("box", &parent->transform());
  go->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(brassmoor::MsgBoxMesh::MakeMesh(0.25f)));
  auto* box = go->AddComponent<brassmoor::MsgBoxMesh>();
  box->Setup();
  EXPECT_NEAR(box->startSize.x, 1.0f, 1e-5);
  // Start width 1 and request 4 give a factor of 4; divided by the parent's 2 it is stored as 2,
  // and the local mesh becomes 2 wide, which is 4 in the world.
  box->SetSize({4.0f, 1.0f, 0.0f});
  EXPECT_NEAR(box->scale.x, 2.0f, 1e-5);  // half of the factor 4
  // A request is told from the last one asked for, not from the corrected
  // factors: asking for the factors stored just now still stretches.
  auto& mesh = go->GetComponent<engine::MeshFilter>()->mesh();
  ASSERT_NEAR(mesh.bounds().size().x, 2.0f, 1e-4);
  // The stored x factor is already 2, but the last request was 4, so this one counts as new: 2 / 2
  // = 1, and the local width drops from 2 to 1.
  box->SetScale({2.0f, 0.5f, 1.0f});
  EXPECT_NEAR(mesh.bounds().size().x, 1.0f, 1e-4);
  const std::vector<glm::vec3> once = mesh.vertices;
  // The same request a second time is recognised and leaves the vertices exactly as they are, so
  // repeated calls cannot add up.
  box->SetScale({2.0f, 0.5f, 1.0f});
  EXPECT_EQ(mesh.vertices, once);
}

TEST(LabelBox, AmountsNarrowingAndColours) {
  testing_support::TestWorld world;
  engine::GameObject* go;
  {
    engine::Scene::BuildScope scope(world.scene());
    go = world.scene().CreateObject("MsgBox");
    auto band = [&](const char* name) {
      auto* r = world.scene().CreateObject(name, &go->transform())->AddComponent<engine::SpriteRenderer>();
      r->drawMode = engine::SpriteDrawMode::Sliced;
      r->size = {4.0f, 1.0f};
      return r;
    };
    band("typeBg");
    band("typeBorder");
    band("numberBg");
    band("numberBorder");
    world.scene().CreateObject("typeText", &go->transform())->AddComponent<engine::RichTextMesh>()->fontSize = 10;
    world.scene().CreateObject("numberText", &go->transform())->AddComponent<engine::TextMesh>();
  }
  auto* box = go->AddComponent<brassmoor::MsgBox>();
  // Set before Setup. This label has no box mesh, and with a fixed size its band width stays put,
  // so long names have to be narrowed instead.
  box->fixedSize = true;
  box->Setup();
  const int multi = static_cast<int>(brassmoor::CardSet::CardType::MultiCard);
  const int master = static_cast<int>(brassmoor::CardSet::CardType::MasterCard);
  box->ShowTxt("Flush", 999, engine::Color::White(), {1, 0, 0, 1}, multi);
  EXPECT_EQ(box->numberText->text, "999");
  // The number band takes a darkened form of the colour passed in: red 1 comes out as 0.6 and
  // green stays 0.
  EXPECT_NEAR(box->numberBg->color.r, 0.6f, 1e-3);
  EXPECT_NEAR(box->numberBg->color.g, 0.0f, 1e-3);
  box->ShowTxt("Flush", 1000000, engine::Color::White(), {1, 0, 0, 1}, multi);
  EXPECT_EQ(box->numberText->text, "1,000,000");
  // Seven digits narrow the amount to 0.825, and eight digits, just below, to 0.75.
  EXPECT_NEAR(box->numberText->transform().localScale.x, 0.825f, 1e-5);
  box->ShowTxt("Flush", 10000000, engine::Color::White(), {1, 0, 0, 1}, multi);
  EXPECT_NEAR(box->numberText->transform().localScale.x, 0.75f, 1e-5);
  // Back to six digits: the scale returns to 1, so it is worked out afresh on each call and not
  // multiplied onto the previous one.
  box->ShowTxt("Flush", 999999, engine::Color::White(), {1, 0, 0, 1}, multi);
  EXPECT_NEAR(box->numberText->transform().localScale.x, 1.0f, 1e-5);
  box->ShowTxt("Flush", 10000000, engine::Color::White(), {1, 0, 0, 1}, master);
  EXPECT_NEAR(box->numberText->transform().localScale.x, 1.0f, 1e-5);  // the player's box is never narrowed
  // A name wider than the band is narrowed to 90.25 % of it.
  box->ShowTxt("A very long win name that does not fit", 5, engine::Color::White(), {1, 0, 0, 1}, master);
  // Local bounds leave out the object's scale, so they are multiplied by the world scale to get
  // the width as drawn.
  const float width = box->typeText->localBounds().size().x * box->typeText->transform().lossyScale().x;
  EXPECT_NEAR(width, 0.9025f * box->GetWidth(), 0.02f);
}

// A box that is not of fixed size takes its name's size through its mesh.
TEST(LabelBox, AFreeBoxIsSizedToItsName) {
  testing_support::TestWorld world;
  engine::GameObject* parent = world.scene().CreateObject("hand");
  engine::GameObject* go = world.scene().CreateObject("MsgBox", &parent->transform());
  world.scene().CreateObject("typeText", &go->transform())->AddComponent<engine::RichTextMesh>()->fontSize = 10;
  go->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(brassmoor::MsgBoxMesh::MakeMesh(0.1f)));
  auto* mesh = go->AddComponent<brassmoor::MsgBoxMesh>();
  auto* box = go->AddComponent<brassmoor::MsgBox>();
  box->Setup();
  box->ShowTxt("Four of a kind", 5, engine::Color::White(), {1, 0, 0, 1}, 1);
  EXPECT_GT(box->txtSize.x, 0.0f);
  // The name's size must arrive both as the mesh component's size and, below, as real vertex
  // bounds. The parent has no scale of its own, so local and world widths agree.
  EXPECT_EQ(mesh->size, box->txtSize);
  EXPECT_NEAR(go->GetComponent<engine::MeshFilter>()->mesh().bounds().size().x, box->txtSize.x, 1e-3);
}

}  // namespace
