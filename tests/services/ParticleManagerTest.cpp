// Particle copies: made, moved, stopped and removed by the manager.
#include "services/ParticleManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "services/ServicesScene.h"

namespace {

// The touch tracker's record as the manager reads it.
enum class FingerStatus { Start = 0, Down = 1, Up = 2 };
// Plays effects through the manager and checks the copies it makes from its templates: where they
// sit, whose children they are and when they leave the active list. The fixture builds a canvas
// with a manager, three templates and two full-screen pieces that act as parents. Frames then
// drives the scene, the manager's update and the destroy queue in that order, and most checks on
// ended or stopped copies need at least one such frame. Effects are started at a position or from
// a list of touches like the one declared here.
struct Finger {
  FingerStatus _status = FingerStatus::Start;
  glm::vec3 _position{0.0f};
};
using Fingers = std::vector<std::shared_ptr<Finger>>;

Fingers Touch(FingerStatus status, glm::vec2 screen) {
  auto finger = std::make_shared<Finger>();
  finger->_status = status;
  finger->_position = glm::vec3(screen, 0.0f);
  return {finger};
}

class ParticleManagerTest : public ::testing::Test {
 protected:
  // The templates are put under the manager before Init, so they are in place when it sets itself
  // up. They cover three kinds: a one-shot, a loop that follows the finger, and a loop that does
  // not.
  void SetUp() override {
    engine::Canvas::SetScreenSize({1920, 1080});
    canvas = &world.scene->CreateObject("Canvas", engine::TransformKind::Rect);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    engine::Object& object = canvas->CreateChild("ParticleManager", engine::TransformKind::Rect);
    manager = &object.AddComponent<ParticleManager>();
    Template(object, EParticleType::FX_Digg, false, false);
    Template(object, EParticleType::FX_CleanBubble, true, true);
    Template(object, EParticleType::FX_Smok, true, false);
    manager->Init();
    pieceA = &Element("PieceA");
    pieceB = &Element("PieceB");
  }

  static void Template(engine::Object& under, EParticleType type, bool loop, bool dragable) {
    engine::Object& child =
        under.CreateChild(std::string(EParticleTypeName(type)), engine::TransformKind::Rect);
    auto& system = child.AddComponent<engine::ParticleSystem>();
    system._loop = loop;
    system._duration = 0.2f;
    system._startLifetime = {0.2f, 0.2f};
    // Three particles at time 0 give a fresh copy a known count, which the replay test relies on.
    // The 0.2 s duration and lifetime let a one-shot end within a short run of frames.
    system._bursts = {{0, 3}};
    auto& controller = child.AddComponent<ParticleController>();
    *engine::TypeRegistry::Instance().Of<ParticleController>().FieldValue<EParticleType>(
        controller, "_particleType") = type;
    *engine::TypeRegistry::Instance().Of<ParticleController>().FieldValue<bool>(
        controller, "_isDragable") = dragable;
  }

  engine::Object& Element(const std::string& name) {
    engine::Object& element = canvas->CreateChild(name, engine::TransformKind::Rect);
    auto& rect = static_cast<engine::RectTransform&>(element.GetTransform());
    // Stretched over the whole canvas, so the piece's centre is the screen's centre and a local
    // position reads as the offset from there.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return element;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The scene moves on first, so the manager sees particles that died in this frame. Flushing
      // last removes destroyed objects at once, which keeps the child counts in the tests exact.
      world.Frame();
      manager->OnUpdate();
      engine::FlushDestroyQueue();
    }
  }

  // Owns the scene that the pointers below lead into. SetUp fills them anew for each test.
  ServicesScene world;
  engine::Object* canvas = nullptr;
  ParticleManager* manager = nullptr;
  engine::Object* pieceA = nullptr;
  engine::Object* pieceB = nullptr;
};

TEST_F(ParticleManagerTest, AnEffectThatDoesNotLoopGetsACopyEachTimeAndGoesWhenItEnds) {
  manager->Play(glm::vec3(10, 20, 0), EParticleType::FX_Digg, pieceA);
  manager->Play(glm::vec3(30, 40, 0), EParticleType::FX_Digg, pieceA);
  ASSERT_EQ(manager->ActiveCopies().size(), 2u);
  EXPECT_EQ(pieceA->ChildCount(), 2u);
  EXPECT_EQ(manager->ActiveCopies()[1]->GetTransform().Position(), glm::vec3(30, 40, 0));
  EXPECT_EQ(manager->ActiveCopies()[1]->GetTransform().LocalScale(), glm::vec3(1.0f));
  Frames(40);  // emission over and the particles have died
  EXPECT_TRUE(manager->ActiveCopies().empty());
  EXPECT_EQ(pieceA->ChildCount(), 0u);
  // The template is just the source of the copies and does not play itself.
  EXPECT_FALSE(manager->Template(EParticleType::FX_Digg)->System()->IsEmitting());
}

TEST_F(ParticleManagerTest, ACopyThatEndedIsPlayedAgainAsAFreshOneWouldBe) {
  manager->Play(glm::vec3(10, 20, 0), EParticleType::FX_Digg, pieceA);
  ParticleController* first = manager->ActiveCopies()[0];
  // Counted while the one-shot's copy is out under the piece. Ended copies wait under the manager,
  // so the number must come back to this once both have been taken out again.
  const size_t managerChildren = manager->GetObject().ChildCount();
  // A stopped loop ends with its particles still flying: they must not come back with it.
  manager->Play(glm::vec3(0), EParticleType::FX_Smok, pieceA);
  Frames(2);
  ParticleController* loop = manager->ActiveCopies()[1];
  // Makes sure there are live particles when the loop is stopped; otherwise finding none
  // afterwards would prove nothing.
  ASSERT_GT(loop->System()->Particles().size(), 0u);
  manager->Stop(EParticleType::FX_Smok);
  Frames(1);
  // The pointer is still good after the copy has ended because the manager keeps the object for
  // reuse instead of destroying it.
  EXPECT_FALSE(loop->GetObject().ActiveSelf()) << "put away once stopped";
  EXPECT_TRUE(loop->System()->Particles().empty()) << "its particles went with it";
  Frames(40);
  ASSERT_TRUE(manager->ActiveCopies().empty());

  // Another parent, another place: the same objects, nothing cloned.
  manager->Play(glm::vec3(70, 80, 0), EParticleType::FX_Digg, pieceB);
  manager->Play(glm::vec3(5, 6, 0), EParticleType::FX_Smok, pieceB);
  ASSERT_EQ(manager->ActiveCopies().size(), 2u);
  // Compared by address: the active list holds the same two objects, in the order they were played
  // this time.
  EXPECT_EQ(manager->ActiveCopies()[0], first);
  EXPECT_EQ(manager->ActiveCopies()[1], loop);
  EXPECT_EQ(manager->GetObject().ChildCount(), managerChildren) << "none left waiting";
  EXPECT_EQ(pieceA->ChildCount(), 0u);
  EXPECT_EQ(pieceB->ChildCount(), 2u);
  EXPECT_TRUE(first->GetObject().ActiveInHierarchy());
  EXPECT_EQ(first->GetTransform().Position(), glm::vec3(70, 80, 0));
  EXPECT_EQ(first->GetTransform().LocalScale(), glm::vec3(1.0f));
  EXPECT_TRUE(first->System()->IsEmitting());
  // Three rather than more: the replay restarts the system with its burst and brings back no
  // particles from the first run.
  EXPECT_EQ(first->System()->Particles().size(), 3u) << "its start burst, as a new copy's";
  EXPECT_EQ(loop->System()->Particles().size(), 3u);
}

TEST_F(ParticleManagerTest, ALoopingEffectPlayedAgainMovesItsCopyUnderTheSameParentOnly) {
  // Two candles lit one after the other: each keeps a flame of its own.
  manager->Play(glm::vec3(0, 0, 0), EParticleType::FX_Smok, pieceB);
  manager->Play(glm::vec3(50, 60, 0), EParticleType::FX_Smok, pieceA);
  ASSERT_EQ(manager->ActiveCopies().size(), 2u);
  ASSERT_EQ(pieceB->ChildCount(), 1u);
  EXPECT_EQ(pieceB->Child(0).GetTransform().Position(), glm::vec3(0, 0, 0))
      << "B's flame stays where it was lit";
  ASSERT_EQ(pieceA->ChildCount(), 1u);
  // Played again under the same parent (a finger moving), its copy follows.
  manager->Play(glm::vec3(70, 80, 0), EParticleType::FX_Smok, pieceA);
  ASSERT_EQ(pieceA->ChildCount(), 1u);
  EXPECT_EQ(pieceA->Child(0).GetTransform().Position(), glm::vec3(70, 80, 0));
  // Putting out A's leaves B's burning.
  manager->Stop(EParticleType::FX_Smok, pieceA);
  // Far longer than the 0.2 s duration, so B's copy is still there because it loops and not
  // because it has yet to end.
  Frames(60);
  ASSERT_EQ(manager->ActiveCopies().size(), 1u) << "a loop runs until stopped";
  EXPECT_EQ(manager->ActiveCopies()[0]->GetObject().Parent(), pieceB);
  EXPECT_TRUE(manager->ActiveCopies()[0]->IsPlaying());
}

TEST_F(ParticleManagerTest, StoppingByTypeReachesEveryParentAndByParentOnlyItsOwn) {
  manager->Play(glm::vec3(0), EParticleType::FX_Digg, pieceA);
  manager->Play(glm::vec3(0), EParticleType::FX_Digg, pieceB);
  manager->Stop(EParticleType::FX_Digg, pieceA);
  // Stop only marks the copies; the update in the next frame takes them off the active list.
  Frames(1);
  ASSERT_EQ(manager->ActiveCopies().size(), 1u);
  EXPECT_EQ(manager->ActiveCopies()[0]->GetObject().Parent(), pieceB);
  manager->Play(glm::vec3(0), EParticleType::FX_Digg, pieceA);
  // Without a parent the stop covers the type everywhere: the copy just played under A and the
  // older one under B.
  manager->Stop(EParticleType::FX_Digg);
  Frames(1);
  EXPECT_TRUE(manager->ActiveCopies().empty());
  // A stopped loop is no longer moved: the next play makes a new copy.
  manager->Play(glm::vec3(0), EParticleType::FX_Smok, pieceA);
  manager->Stop(EParticleType::FX_Smok, pieceA);
  manager->Play(glm::vec3(5, 5, 0), EParticleType::FX_Smok, pieceB);
  EXPECT_EQ(pieceB->ChildCount(), 1u);
}

TEST_F(ParticleManagerTest, DestroyingAParentTakesItsCopiesOutOfTheListAtOnce) {
  manager->Play(glm::vec3(0), EParticleType::FX_Smok, pieceA);
  manager->Play(glm::vec3(0), EParticleType::FX_Digg, pieceA);
  // No frame runs before the check. The list holds plain pointers, so an entry left in it would
  // point to a destroyed controller at the next update.
  engine::DestroyImmediate(pieceA);
  EXPECT_TRUE(manager->ActiveCopies().empty());
}

TEST_F(ParticleManagerTest, AFingerStartsAnEffectOnlyWhenItLandsUnlessTheEffectFollowsIt) {
  // The screen point 100 right of and 50 above the centre is that far from the piece's pivot.
  glm::vec2 point(960 + 100, 540 + 50);
  // A held finger reports Down on every frame, so a one-shot that reacted to it would spawn a new
  // copy each time.
  manager->Play(Touch(FingerStatus::Down, point), EParticleType::FX_Digg, pieceA);
  EXPECT_TRUE(manager->ActiveCopies().empty()) << "a held finger does not start it";
  manager->Play(Touch(FingerStatus::Start, point), EParticleType::FX_Digg, pieceA);
  ASSERT_EQ(manager->ActiveCopies().size(), 1u);
  glm::vec3 local = manager->ActiveCopies()[0]->GetTransform().LocalPosition();
  EXPECT_NEAR(local.x, 100, 0.5f);
  EXPECT_NEAR(local.y, 50, 0.5f);

  // The bubbles follow a held finger: one copy, moved every frame, gone the frame after Stop.
  for (int frame = 0; frame < 3; ++frame) {
    // Lands once and is then held, moving 10 pixels a frame. The last touch is 20 to the right of
    // the first, which gives the 100 + 20 = 120 expected below.
    manager->Play(Touch(frame == 0 ? FingerStatus::Start : FingerStatus::Down,
                        point + glm::vec2(frame * 10, 0)),
                  EParticleType::FX_CleanBubble, pieceB);
    Frames(1);
  }
  std::vector<ParticleController*> bubbles;
  // Picked out by type, since the one-shot started above may still be in the list after so few
  // frames.
  for (ParticleController* copy : manager->ActiveCopies()) {
    if (copy->GetParticleType() == EParticleType::FX_CleanBubble) bubbles.push_back(copy);
  }
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_NEAR(bubbles[0]->GetTransform().LocalPosition().x, 120, 0.5f);
  manager->Stop(EParticleType::FX_CleanBubble, pieceB);
  Frames(1);
  EXPECT_EQ(pieceB->ChildCount(), 0u);
  manager->Play(Fingers{}, EParticleType::FX_Digg, pieceA);  // no touch: nothing
}

}  // namespace
