#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/store/ECheckExitResult.h"
#include "app/store/JavaBridge.h"
#include "app/store/SDKManager.h"
#include "engine/core/App.h"
#include "engine/core/Routines.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Messages.h"

// A scene with a frame loop that hands over posted messages at the start of each frame, as
// the program does, and build settings that name the store kit.
class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    _savedSettings = engine::BuildSettings::Current();
    engine::Messages::Clear();
    engine::Routines::Clear();
    engine::Time::Reset();
    engine::Device::CancelQuit();
    engine::Device::ClearOpenedUrls();
    app.AddHook(engine::FramePhase::Input, [] { engine::Messages::DeliverPosted(); });
  }

  void TearDown() override {
    while (!scene.Roots().empty()) engine::DestroyImmediate(scene.Roots().front().get());
    engine::Routines::Clear();
    engine::Messages::Clear();
    engine::Time::Reset();
    engine::Device::CancelQuit();
    engine::Device::ClearOpenedUrls();
    JavaBridge::Install(nullptr);
    engine::BuildSettings::Install(_savedSettings);
  }

  void UseKit(const std::string& storeKit) {
    engine::BuildSettings settings = engine::BuildSettings::Current();
    settings.storeKit = storeKit;
    engine::BuildSettings::Install(settings);
  }

  // The manager as the root scene makes it: on its own object, choosing its kit on creation.
  SDKManager& CreateManager() {
    return scene.CreateObject("SDKManager").AddComponent<SDKManager>();
  }

  // A callback that writes down every answer it gets.
  Tessel::Function<ECheckExitResult> Recording(std::vector<ECheckExitResult>& answers) {
    return [&answers](ECheckExitResult result) { answers.push_back(result); };
  }

  void Frames(int count, float seconds = engine::Time::kHeadlessDeltaTime) {
    for (int i = 0; i < count; ++i) app.Step(seconds);
  }

  engine::Scene scene;
  engine::App app{scene};

 private:
  engine::BuildSettings _savedSettings;
};
