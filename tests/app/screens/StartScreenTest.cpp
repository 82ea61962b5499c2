// The title screen: the start button's grow-in, jump and shrink, the slide that uncovers the
// map, the title art per device language and the buttons that lead to the parental gate.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/tween/TweenAnimation.h"

namespace screenstest {
namespace {

class StartScreenTest : public ScreensFixture {
 protected:
  // Enters the start screen as the flow does, counting the callbacks it hands over.
  void Enter(engine::SystemLanguage language = engine::SystemLanguage::English) {
    Load(language);
    UIManager::Instance()->ActiveController("StartScreen");
    start->SetClickCallback([this] { ++clicks; });
    start->SetStartCallback([this] {
      ++starts;
      // The flow hides the screen when it switches to the map.
      UIManager::Instance()->DeactiveController("StartScreen");
    });
    start->SetSettingButtonCallback([this] { ++settingPresses; });
    start->ReadyEnterGame();
  }

  float ButtonScale() {
    return Object("Canvas/StartScreen/StartButton").GetTransform().LocalScale().x;
  }
  float ScreenY() { return start->GetTransform().LocalPosition().y; }
  float BackgroundY() { return Object("Canvas/TitleBackground").GetTransform().LocalPosition().y; }
  engine::TweenAnimation& Idle() {
    return Get<engine::TweenAnimation>("Canvas/StartScreen/StartButton");
  }

  int clicks = 0;
  int starts = 0;
  int settingPresses = 0;
};

TEST_F(StartScreenTest, ButtonGrowsInAfterAPauseAndThenRestartsItsIdleAnimation) {
  Enter();
  EXPECT_FLOAT_EQ(ButtonScale(), 0.0f);
  EXPECT_FLOAT_EQ(BackgroundY(), -1080.0f) << "the background waits below the screen";
  Seconds(0.45f);
  EXPECT_FLOAT_EQ(ButtonScale(), 0.0f) << "still in the pause before the grow-in";
  Seconds(0.2f);
  EXPECT_GT(ButtonScale(), 0.0f);
  EXPECT_LT(ButtonScale(), 1.0f);
  EXPECT_TRUE(start->ButtonGrowIn().IsPlaying());
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(ButtonScale(), 1.0f);
  EXPECT_FALSE(start->ButtonGrowIn().IsActive()) << "forgotten once complete";
  // The attention animation was restarted from its beginning: it pulses the button's face.
  ASSERT_TRUE(Idle().GetTween().IsPlaying());
  EXPECT_LT(Idle().GetTween().Elapsed(false), 0.1f);
  Seconds(0.3f);
  EXPECT_GT(Object("Canvas/StartScreen/StartButton/Face").GetTransform().LocalScale().x, 1.02f);
}

TEST_F(StartScreenTest, PressingStartDuringTheGrowInCompletesItAndThenJumps) {
  Enter();
  Seconds(0.6f);  // 0.1 s into the grow-in
  ASSERT_GT(ButtonScale(), 0.0f);
  ASSERT_LT(ButtonScale(), 1.0f);
  Tap("Canvas/StartScreen/StartButton");
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(start->ButtonGrowIn().IsActive()) << "the grow-in was completed at the press";
  // The idle animation was rewound to its start and stands still.
  EXPECT_FALSE(Idle().GetTween().IsPlaying());
  EXPECT_FLOAT_EQ(Object("Canvas/StartScreen/StartButton/Face").GetTransform().LocalScale().x,
                  1.0f);
  // The jump grows from the full size, not from where the grow-in was.
  float biggest = 0;
  for (int frame = 0; frame < 6; ++frame) {
    Frame();
    biggest = std::max(biggest, ButtonScale());
  }
  EXPECT_NEAR(biggest, 1.3f, 0.01f);
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(ButtonScale(), 0.0f) << "shrunk away after the jump";
}

TEST_F(StartScreenTest, ASecondPressDuringTheLeavingAnimationDoesNothing) {
  Enter();
  Seconds(1.0f);
  Tap("Canvas/StartScreen/StartButton");
  ASSERT_EQ(clicks, 1);
  EXPECT_FALSE(Get<engine::Button>("Canvas/StartScreen/StartButton").IsInteractable());
  Seconds(0.1f);  // jumping
  Tap("Canvas/StartScreen/StartButton");
  Seconds(1.0f);  // sliding
  ASSERT_LT(ScreenY(), 1080.0f);
  Tap("Canvas/StartScreen/StartButton");
  Seconds(3.0f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(starts, 1);
}

TEST_F(StartScreenTest, StartCallbackComesOnlyAfterTheSlideAndTheScreenIsPutBack) {
  Enter();
  Seconds(1.0f);
  Tap("Canvas/StartScreen/StartButton");
  Seconds(0.35f);  // jump and shrink are over, the slide has begun
  ASSERT_TRUE(start->ScreenSlide().IsPlaying());
  for (int frame = 0; frame < 170; ++frame) {
    Frame();
    ASSERT_EQ(starts, 0) << "frame " << frame << " of the slide";
    // The background rises right below the screen, moving with it.
    ASSERT_NEAR(ScreenY() - BackgroundY(), 1080.0f, 0.5f);
  }
  EXPECT_GT(ScreenY(), 540.0f);
  Seconds(0.3f);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(UIManager::Instance()->IsActive("StartScreen"));
  // Put back for the next entry: screen and background at rest, button whole and pressable.
  EXPECT_FLOAT_EQ(ScreenY(), 0.0f);
  EXPECT_FLOAT_EQ(BackgroundY(), 0.0f);
  EXPECT_FLOAT_EQ(ButtonScale(), 1.0f);
  EXPECT_TRUE(Get<engine::Button>("Canvas/StartScreen/StartButton").Enabled());
  EXPECT_FALSE(start->ScreenSlide().IsActive());
  EXPECT_FALSE(start->BackgroundSlide().IsActive());

  // Entering again puts the background below once more and grows the button in again.
  UIManager::Instance()->ActiveController("StartScreen");
  start->ReadyEnterGame();
  EXPECT_FLOAT_EQ(BackgroundY(), -1080.0f);
  EXPECT_FLOAT_EQ(ButtonScale(), 0.0f);
}

// A visit to the settings page enters the start screen again without a slide in between.
TEST_F(StartScreenTest, EveryEntryPutsTheBackgroundRightBelowTheScreen) {
  Enter();
  for (int entry = 2; entry <= 4; ++entry) {
    start->ReadyEnterGame();
    ASSERT_FLOAT_EQ(BackgroundY(), -1080.0f) << "entry " << entry;
  }
  Seconds(1.0f);
  Tap("Canvas/StartScreen/StartButton");
  Seconds(0.35f);
  for (int frame = 0; frame < 170; ++frame) {
    Frame();
    ASSERT_NEAR(ScreenY() - BackgroundY(), 1080.0f, 0.5f) << "frame " << frame << " of the slide";
  }
}

TEST_F(StartScreenTest, WithoutABackgroundTheScreenNeverLeaves) {
  Load();
  Field<engine::Ref<engine::Object>>(*start, "_background") = nullptr;
  UIManager::Instance()->ActiveController("StartScreen");
  start->SetStartCallback([this] { ++starts; });
  start->ReadyEnterGame();
  Seconds(1.0f);
  Tap("Canvas/StartScreen/StartButton");
  Seconds(5.0f);
  EXPECT_FLOAT_EQ(ButtonScale(), 0.0f);
  EXPECT_FLOAT_EQ(ScreenY(), 0.0f);
  EXPECT_EQ(starts, 0);
}

TEST_F(StartScreenTest, TitleArtFollowsTheDeviceLanguage) {
  struct Case {
    engine::SystemLanguage language;
    const char* art;  // the object whose picture the title shows; null: as authored
  };
  const Case cases[] = {
      {engine::SystemLanguage::ChineseSimplified, nullptr},
      {engine::SystemLanguage::Chinese, nullptr},
      {engine::SystemLanguage::ChineseTraditional, "Title_CNT"},
      {engine::SystemLanguage::English, "Title_EN"},
      {engine::SystemLanguage::Japanese, "Title_EN"},
  };
  for (const Case& c : cases) {
    Load(c.language);
    SCOPED_TRACE(std::string(engine::SystemLanguageName(c.language)));
    auto& title = Get<engine::Image>("Canvas/StartScreen/Title");
    ASSERT_TRUE(title.GetSprite());
    const std::string expected =
        c.art ? "art/start/title_banner_" +
                    std::string(c.art == std::string("Title_CNT") ? "cnt" : "en") + ".svg"
              : "art/start/title_banner_cn.svg";
    EXPECT_NE(title.GetSprite()->name.find(expected), std::string::npos) << title.GetSprite()->name;
    if (c.art) {
      EXPECT_EQ(title.GetSprite(),
                Get<engine::Image>("Canvas/StartScreen/" + std::string(c.art)).GetSprite());
    }
    EXPECT_EQ(title.GetRectTransform()->SizeDelta(), title.GetSprite()->NativeSize());
  }
}

TEST_F(StartScreenTest, SettingButtonCallsTheFlowsCallback) {
  Enter();
  Seconds(1.0f);
  Tap("Canvas/StartScreen/SettingButton");
  EXPECT_EQ(settingPresses, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(StartScreenTest, CrossPromotionOpensOnlyAfterARightAnswerAtTheGate) {
  Enter();
  EXPECT_FALSE(Object("Canvas/StartScreen/CrossPromotionButton").ActiveSelf()) << "hidden at start";
  start->ShowCrossPromotionButton();
  ASSERT_TRUE(Object("Canvas/StartScreen/CrossPromotionButton").ActiveInHierarchy());
  Seconds(1.0f);
  const std::string url = engine::BuildSettings::Current().crossPromotionUrl;

  Tap("Canvas/StartScreen/CrossPromotionButton");
  EXPECT_TRUE(UIManager::Instance()->IsActive("ParentLock")) << "the gate opened";
  ASSERT_EQ(gate->Stage(), ParentLock::EStage::Wait);
  EXPECT_TRUE(engine::Device::OpenedUrls().empty());
  // A wrong answer closes the gate and opens nothing.
  int wrong = gate->Result() == 1 ? 2 : 1;
  Tap("Canvas/ParentLock/Panel/Answers/Answer" + std::to_string(wrong));
  Seconds(0.6f);  // the shake is seen first
  EXPECT_FALSE(UIManager::Instance()->IsActive("ParentLock"));
  EXPECT_TRUE(engine::Device::OpenedUrls().empty());

  // The exit button neither.
  Tap("Canvas/StartScreen/CrossPromotionButton");
  Tap("Canvas/ParentLock/Panel/ExitButton");
  Frames(2);
  EXPECT_FALSE(UIManager::Instance()->IsActive("ParentLock"));
  EXPECT_TRUE(engine::Device::OpenedUrls().empty());

  Tap("Canvas/StartScreen/CrossPromotionButton");
  Tap("Canvas/ParentLock/Panel/Answers/Answer" + std::to_string(gate->Result()));
  ASSERT_EQ(engine::Device::OpenedUrls().size(), 1u);
  EXPECT_EQ(engine::Device::OpenedUrls()[0], url);

  start->HideCrossPromotionButton();
  EXPECT_FALSE(Object("Canvas/StartScreen/CrossPromotionButton").ActiveSelf());
}

}  // namespace
}  // namespace screenstest
