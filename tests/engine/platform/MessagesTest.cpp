/*
 * Checks text messages passed by name to the components of an object. Listen ties a handler to a
 * component and a name, Send calls matching handlers on the spot, and Post queues a message that
 * the next DeliverPosted hands out. Handlers and queue are static, so the fixture clears them
 * around each test. Mailbox records what it receives, which lets the tests compare both the
 * contents and the order of arrival.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Messages.h"

using engine::Messages;
using engine::Object;
using engine::Ref;

namespace {

// A component that keeps the messages it is handed, under the name it listens for.
class Mailbox : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Mailbox";
  void ListenFor(const std::string& name) {
    // The name is captured by value because the handler outlives this call. It also holds the
    // component's address, so it must not run once the component is destroyed.
    Messages::Listen(*this, name, [this, name](const std::string& text) {
      received.push_back(name + ":" + text);
    });
  }
  // Entries read "name:text" in order of arrival, such as "ExitState:EXIT".
  std::vector<std::string> received;
};

class MessagesTest : public ::testing::Test {
 protected:
  // Clearing on both sides keeps out messages left by earlier tests and drops handlers that point
  // into this test's scene.
  void SetUp() override { Messages::Clear(); }
  void TearDown() override { Messages::Clear(); }

  engine::Scene scene;
};

TEST_F(MessagesTest, APostedMessageReachesOnlyItsObjectsListenersAtTheNextFrame) {
  Object& manager = scene.CreateObject("SDKManager");
  Object& other = scene.CreateObject("Other");
  // Two listeners on one object under different names, and a third on another object under the
  // same name: a message has to match both object and name.
  Mailbox& exits = manager.AddComponent<Mailbox>();
  Mailbox& logs = manager.AddComponent<Mailbox>();
  Mailbox& elsewhere = other.AddComponent<Mailbox>();
  exits.ListenFor("ExitState");
  logs.ListenFor("OutPutLog");
  elsewhere.ListenFor("ExitState");

  // Goes through the queue just as Post does, so nothing arrives until DeliverPosted runs.
  engine::Device::SendMessage(&manager, "ExitState", "EXIT");
  EXPECT_TRUE(exits.received.empty());  // not before the next frame

  // The result counts the messages delivered.
  EXPECT_EQ(Messages::DeliverPosted(), 1);
  EXPECT_EQ(exits.received, std::vector<std::string>{"ExitState:EXIT"});
  EXPECT_TRUE(logs.received.empty());
  EXPECT_TRUE(elsewhere.received.empty());

  EXPECT_EQ(Messages::DeliverPosted(), 0);  // delivered once
  EXPECT_EQ(exits.received.size(), 1u);
}

TEST_F(MessagesTest, SentMessagesArriveAtOnceAndInOrderOfPosting) {
  Object& target = scene.CreateObject("Target");
  Mailbox& box = target.AddComponent<Mailbox>();
  box.ListenFor("A");
  box.ListenFor("B");
  EXPECT_TRUE(Messages::Send(target, "A", "now"));
  EXPECT_EQ(box.received, std::vector<std::string>{"A:now"});

  // "B" is posted first although "A" was listened for first, so the order of arrival follows the
  // posting and not the registration.
  Messages::Post(&target, "B", "1");
  Messages::Post(&target, "A", "2");
  Messages::DeliverPosted();
  EXPECT_EQ(box.received, (std::vector<std::string>{"A:now", "B:1", "A:2"}));
}

TEST_F(MessagesTest, AMessagePostedWhileDeliveringWaitsForTheFrameAfter) {
  Object& target = scene.CreateObject("Target");
  Mailbox& box = target.AddComponent<Mailbox>();
  Messages::Listen(box, "Ping", [&](const std::string& text) {
    box.received.push_back(text);
    // Posts from inside a delivery. The running DeliverPosted must leave this message for the next
    // call, which is why both calls return 1; otherwise a handler that answers itself could keep
    // one frame going for ever.
    if (text == "first") Messages::Post(&target, "Ping", "second");
  });
  Messages::Post(&target, "Ping", "first");
  EXPECT_EQ(Messages::DeliverPosted(), 1);
  EXPECT_EQ(box.received, std::vector<std::string>{"first"});
  EXPECT_EQ(Messages::DeliverPosted(), 1);
  EXPECT_EQ(box.received, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MessagesTest, ListenersAndTargetsThatAreGoneReceiveNothing) {
  Object& target = scene.CreateObject("Target");
  Mailbox& kept = target.AddComponent<Mailbox>();
  Mailbox& removed = target.AddComponent<Mailbox>();
  Mailbox& stopped = target.AddComponent<Mailbox>();
  kept.ListenFor("Hello");
  removed.ListenFor("Hello");
  stopped.ListenFor("Hello");
  Messages::StopListening(stopped, "Hello");
  // Destroys one component while its object lives on, so its handler has to go with it.
  engine::DestroyImmediate(&removed);
  // True because one listener is still left on the object.
  EXPECT_TRUE(Messages::Send(target, "Hello", "x"));
  EXPECT_EQ(kept.received.size(), 1u);
  EXPECT_TRUE(stopped.received.empty());

  engine::LogCapture log;
  Object& doomed = scene.CreateObject("Doomed");
  doomed.AddComponent<Mailbox>().ListenFor("Hello");
  Messages::Post(&doomed, "Hello", "late");
  // The message is already queued for this object, so delivery has to notice that the target is
  // gone. It is dropped with a warning and not counted.
  engine::DestroyImmediate(&doomed);
  EXPECT_EQ(Messages::DeliverPosted(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "MESSAGES: \"Hello\" was posted to an object that is gone"));
}

TEST_F(MessagesTest, AMessageNobodyListensForIsReported) {
  Object& target = scene.CreateObject("Quiet");
  // A listener for another name does not count as a receiver.
  target.AddComponent<Mailbox>().ListenFor("Other");
  engine::LogCapture log;
  EXPECT_FALSE(Messages::Send(target, "ExitState", ""));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "MESSAGES: \"ExitState\" sent to Quiet has no receiver"));
}

// A component has one handler for each name, so the second Listen takes the place of the first and
// the two do not both run.
TEST_F(MessagesTest, ListeningAgainReplacesTheHandler) {
  Object& target = scene.CreateObject("Target");
  Mailbox& box = target.AddComponent<Mailbox>();
  int first = 0, second = 0;
  Messages::Listen(box, "Tick", [&](const std::string&) { ++first; });
  Messages::Listen(box, "Tick", [&](const std::string&) { ++second; });
  Messages::Send(target, "Tick", "");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
