/*
 * Checks what Assert and ScopeTimeRecorder write to the log, by reading back the entries a
 * LogCapture collects. Each test creates its capture before the calls it checks and then compares
 * the count, level, text and context of the entries.
 */
#include "framework/Assert.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/ScopeTimeRecorder.h"

namespace {

using Tessel::Assert;

class Probe : public engine::Component {};

TEST(AssertTest, AFailedCheckLogsAnErrorAboutItsContext) {
  engine::LogCapture capture;
  engine::Object gate("ParentGate");
  Probe& probe = gate.AddComponent<Probe>();
  Assert::Check(true, "never logged", &gate);
  EXPECT_TRUE(capture.Entries().empty());

  Assert::Check(false, "the sum has no answer", &gate);
  Assert::Check(false, "the probe is lost", &probe);
  Assert::Check(false, "no context");
  ASSERT_EQ(capture.Entries().size(), 3u);
  EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(capture.Entries()[0].text, "the sum has no answer");
  EXPECT_EQ(capture.Entries()[0].context, "ParentGate");
  // The failed check was given the component, yet the context is the name of the object that
  // carries it. With no context at all the field is empty.
  EXPECT_EQ(capture.Entries()[1].context, "ParentGate");
  EXPECT_EQ(capture.Entries()[2].context, "");
}

TEST(AssertTest, TraceLogsAWarning) {
  engine::LogCapture capture;
  Assert::Trace("slow frame");
  ASSERT_EQ(capture.Entries().size(), 1u);
  EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(capture.Entries()[0].text, "slow frame");
}

TEST(ScopeTimeRecorderTest, RecordsNothing) {
  engine::LogCapture capture;
  {
    // The inner scope makes the destructor run before the log is read, so both Dispose and
    // destruction after it are covered.
    Tessel::ScopeTimeRecorder recorder("load");
    recorder.Dispose();
  }
  EXPECT_TRUE(capture.Entries().empty());
}

}  // namespace
