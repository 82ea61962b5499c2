#include "persistence/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Tessel::Base64;

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded) << plain;
    auto decoded = Base64::Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(*decoded, Bytes(plain)) << encoded;
  }
}

TEST(Base64, UsesPlusAndSlashForTheLastTwoDigits) {
  const std::vector<uint8_t> bytes = {0xFB, 0xFF, 0xBF};
  EXPECT_EQ(Base64::Encode(bytes), "+/+/");
  EXPECT_EQ(*Base64::Decode("+/+/"), bytes);
}

TEST(Base64, EveryByteValueSurvivesARoundTrip) {
  std::vector<uint8_t> bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<uint8_t>(i));
  for (size_t length = 0; length <= bytes.size(); length += 37) {
    std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(length));
    std::string text = Base64::Encode(part);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    auto decoded = Base64::Decode(text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, part);
  }
}

TEST(Base64, RejectsEverythingButTheCanonicalForm) {
  const char* cases[] = {
      "Zg=",        // length not a multiple of four
      "Zg",         // padding missing
      "Zm9v\n",     // line break
      "Zm9v Zm9v",  // space inside
      " Zm9v",      // leading space
      "Zm9v====",   // a group made of padding only
      "Z===",       // three padding characters
      "Zg==Zm9v",   // padding in the middle
      "Z=g=",       // padding before a digit
      "Zm-v",       // URL-safe alphabet
      "Zm_v",
      "Zh==",  // unused bits set: not the encoding of any byte string
      "Zm9=",      "Zm9v\x80\x80\x80\x80",
  };
  for (const char* text : cases) EXPECT_FALSE(Base64::Decode(text)) << text;
}

}  // namespace
