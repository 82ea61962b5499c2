// The game's own root scene played headless with taps delivered through the event system, the
// way a child's fingers reach it: from the start screen through the parental gate into the
// settings and back, then into the road map.
#include <gtest/gtest.h>

#include <string>

#include "app/screens/ParentLock.h"
#include "e2e/RootSceneRun.h"
#include "engine/platform/Device.h"

namespace {

class FlowTest : public e2e::RootSceneRun {};

TEST_F(FlowTest, FromTheStartScreenThroughTheGateToTheSettingsAndOnToTheRoadMap) {
  Frames(1);
  ASSERT_EQ(FlowState(), "startscreen");
  Frames(60);  // the start button grows in

  Tap("Canvas/StartScreen/SettingButton");
  auto* gate = scene->FindObjectOfType<ParentLock>();
  ASSERT_NE(gate, nullptr) << "the settings button opens the parental gate";
  Frames(30);
  const int answer = gate->Result();
  ASSERT_GE(answer, 1);
  ASSERT_LE(answer, 9);
  EXPECT_EQ(FlowState(), "startscreen") << "the settings wait for the adult's answer";

  Tap("Canvas/ParentLock/Panel/Answers/Answer" + std::to_string(answer));
  ASSERT_TRUE(WaitForState("settingscreen")) << FlowState();
  Frames(10);
  EXPECT_FALSE(scene->Find("Canvas/ParentLock")) << "the gate has closed";

  Tap("Canvas/SettingScreen/Panel/BackButton");
  ASSERT_TRUE(WaitForState("startscreen")) << FlowState();
  Frames(60);

  Tap("Canvas/StartScreen/StartButton");
  ASSERT_TRUE(WaitForState("levelscreen")) << FlowState();
}

TEST_F(FlowTest, TheBackKeyClosesTheGateAndLeavesTheSettingsWithoutQuitting) {
  Frames(61);
  ASSERT_EQ(FlowState(), "startscreen");
  Tap("Canvas/StartScreen/SettingButton");
  Frames(30);
  auto* gate = scene->FindObjectOfType<ParentLock>();
  ASSERT_NE(gate, nullptr);
  ASSERT_TRUE(gate->IsOpen());
  PressBack();
  EXPECT_FALSE(gate->IsOpen()) << "back closes the gate";
  EXPECT_FALSE(engine::Device::QuitRequested()) << "and does not quit the game";
  EXPECT_EQ(FlowState(), "startscreen");

  Tap("Canvas/StartScreen/SettingButton");
  Frames(30);
  Tap("Canvas/ParentLock/Panel/Answers/Answer" + std::to_string(gate->Result()));
  ASSERT_TRUE(WaitForState("settingscreen")) << FlowState();
  PressBack();
  EXPECT_EQ(FlowState(), "startscreen") << "back leaves the settings as the arrow does";
  EXPECT_FALSE(engine::Device::QuitRequested());
}

// The press that takes the child from the map to the start screen is not also the start screen's
// press that leaves the game: that takes one more.
TEST_F(FlowTest, TheBackKeyTakesTheMapToTheStartScreenAndOnlyAnotherPressQuits) {
  Frames(61);
  Tap("Canvas/StartScreen/StartButton");
  ASSERT_TRUE(WaitForState("levelscreen", 6)) << FlowState();
  Frames(40);
  PressBack();
  EXPECT_EQ(FlowState(), "startscreen");
  EXPECT_FALSE(engine::Device::QuitRequested()) << "the same press does not leave the game";
  Frames(30);
  PressBack();
  EXPECT_TRUE(engine::Device::QuitRequested()) << "back on the start screen leaves the game";
}

}  // namespace
