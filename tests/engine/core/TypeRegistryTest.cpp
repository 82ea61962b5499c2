/*
 * Checks how the type registry settles two types that claim one name: an explicit registration
 * reports an error, while a type met on first use with an inherited name gets another name
 * silently. The registry is a single shared instance, so the names used here must not be taken by
 * other types in the same program.
 */
#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

struct FirstBell : engine::Component {};
struct SecondBell : engine::Component {};
struct Chime : engine::Component {
  static constexpr const char* kTypeName = "RegistryTestChime";
};
struct LouderChime : Chime {};  // inherits the name, registers on first use

TEST(TypeRegistryTest, ASecondTypeUnderATakenNameIsAnErrorAndTheFirstKeepsTheName) {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  const engine::TypeInfo& first = registry.Register<FirstBell>("RegistryTestBell");
  // Capturing starts after the first registration, so the counts below cover only the repeated and
  // the conflicting one.
  engine::LogCapture log;
  registry.Register<FirstBell>("RegistryTestBell");  // the same type again: nothing to report
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  registry.Register<SecondBell>("RegistryTestBell");
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1u);
  const std::string& text = log.Entries().back().text;
  EXPECT_NE(text.find("RegistryTestBell"), std::string::npos) << text;
  EXPECT_NE(text.find("FirstBell"), std::string::npos) << text;
  EXPECT_NE(text.find("SecondBell"), std::string::npos) << text;
  EXPECT_EQ(registry.Find("RegistryTestBell"), &first);
}

TEST(TypeRegistryTest, ATypeMetOnFirstUseWithAnInheritedNameKeepsItsOwnQuietly) {
  engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
  const engine::TypeInfo& chime = registry.Of<Chime>();
  engine::LogCapture log;
  const engine::TypeInfo& louder = registry.Of<LouderChime>();
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_NE(louder.name, chime.name);
  EXPECT_EQ(registry.Find("RegistryTestChime"), &chime);
  // Lookup by type still works, although the inherited name leads to Chime.
  EXPECT_EQ(registry.Find(typeid(LouderChime)), &louder);
}

}  // namespace
