// The two-tap back button: its one-second window, the back key and the single-tap setting.
#include "modes/BackButton.h"

#include <gtest/gtest.h>

#include "modes/StageWorld.h"
#include "support/AuthoredFields.h"

namespace modes_test {
namespace {

// The fixture puts a BackButton on an object with an image and a button, and counts how often the
// UI's back callback runs. Tests tap it directly or press the back key through Frame, and step
// frames in between to move its time window. The frame at the end of the setup has to come before
// the first tap.
class BackButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.ui->SetOnBackCallback([this] { ++backs; });
    engine::Object& object = world.scene->CreateObject("Back", engine::TransformKind::Rect);
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>();
    button = &object.AddComponent<BackButton>();
    world.Frame();  // the button starts
  }

  // Adding a half before the cast rounds to the nearest frame: 0.95 s becomes 57 frames even if
  // the product comes out just under 57.
  void Wait(float seconds) { world.Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  StageWorld world;
  BackButton* button = nullptr;
  int backs = 0;
};

TEST_F(BackButtonTest, ASecondTapWithinASecondGoesBackAndALaterOneOnlyRearms) {
  struct Case {
    float gap;
    int expectedBacks;
  };
  for (Case c : {Case{0.5f, 1}, Case{0.95f, 1}, Case{1.2f, 0}}) {
    SCOPED_TRACE(c.gap);
    backs = 0;
    button->OnTap();
    EXPECT_TRUE(button->IsArmed());
    EXPECT_NEAR(button->GetTransform().LocalEulerAngles().z, -90.0f, 0.01f) << "turned clockwise";
    Wait(c.gap);
    button->OnTap();
    EXPECT_EQ(backs, c.expectedBacks);
    EXPECT_EQ(button->IsArmed(), c.expectedBacks == 0) << "a late tap arms again";
    // The cases share one button, so this wait also makes the next one start disarmed.
    Wait(1.5f);  // disarmed, turned back
    EXPECT_FALSE(button->IsArmed());
    EXPECT_NEAR(button->GetTransform().LocalEulerAngles().z, 0.0f, 0.01f);
  }
}

TEST_F(BackButtonTest, TheBackKeyIsATap) {
  world.Frame({}, true);
  EXPECT_TRUE(button->IsArmed());
  world.Frames(10);
  world.Frame({}, true);
  EXPECT_EQ(backs, 1);
}

TEST_F(BackButtonTest, WithoutDoubleClickOneTapGoesBack) {
  testsupport::SetField(*button, "_doubleClick", false);
  button->OnTap();
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(button->IsArmed());
}

}  // namespace
}  // namespace modes_test
