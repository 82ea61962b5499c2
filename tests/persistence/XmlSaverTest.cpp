/*
 * Drives the saver between objects, XML text, encrypted text and files, with one shared sample in
 * plain and encrypted form as the fixed reference. Serialising and encrypting are separate steps:
 * an object becomes XML first, and CreateXML then writes that text either encrypted or as it is,
 * depending on the switch. LoadXML follows the same switch on the way back, so it has to be set as
 * it was when the file was written. Refused input comes back as an empty result, not as a partly
 * filled object.
 */
#include "persistence/XmlSaver.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/TemporaryDirectory.h"
#include "persistence/SaveSamples.h"
#include "persistence/UserSerializedData.h"

namespace {

using Tessel::XmlSaver;

TEST(XmlSaver, WritesTheSampleBlockByteForByte) {
  XmlSaver saver;
  EXPECT_EQ(saver.SerializeObject(MakeSampleBlock()), kSampleXml);
}

TEST(XmlSaver, EncryptsLikeTheOpensslCommandLine) {
  // Equal text and key give equal output, which is what allows a comparison with a stored cipher
  // text.
  auto encrypted = XmlSaver::Encrypt(kSampleXml, kTestKey);
  ASSERT_TRUE(encrypted);
  EXPECT_EQ(*encrypted, kSampleCipherText);
  auto decrypted = XmlSaver::Decrypt(kSampleCipherText, kTestKey);
  ASSERT_TRUE(decrypted);
  EXPECT_EQ(*decrypted, kSampleXml);
}

TEST(XmlSaver, ReadsTheSampleBack) {
  XmlSaver saver;
  auto block = saver.DeserializeObject<UserSerializedData>(kSampleXml);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->key, kTestDevice);
  ASSERT_EQ(block->GetUserCount(), 1);
  const User& user = *block->GetUser(0);
  const UserSerializedData expected = MakeSampleBlock();
  EXPECT_EQ(user.List(), expected.GetUser(0)->List());
  EXPECT_FALSE(user.GetCulturalRelicPosition(1).has_value());
  EXPECT_EQ(user.GetCulturalRelicPosition(3), glm::vec3(1.5f, -2.0f, 0.1f));
  EXPECT_EQ(user.RoadmapCarLastPosition(), 0.25f);
  // And writes it again unchanged.
  EXPECT_EQ(saver.SerializeObject(*block), kSampleXml);
}

TEST(XmlSaver, AnEmptyBlockHasEmptyElements) {
  UserSerializedData block;
  XmlSaver saver;
  EXPECT_EQ(saver.SerializeObject(block),
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>"
            "<UserSerializedData xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><key /><_users />"
            "</UserSerializedData>");
  block.AddUser();
  block.key = "a<b&c/>\"'";
  // In element text the less-than, greater-than and ampersand signs are escaped while the quotes
  // stay as they are, and an empty list shrinks to a self-closing element.
  std::string text = saver.SerializeObject(block);
  EXPECT_NE(text.find("<key>a&lt;b&amp;c/&gt;\"'</key><_users><User><_list />"
                      "<_roadmapCarLastPosition>-1</_roadmapCarLastPosition></User></_users>"),
            std::string::npos)
      << text;
  auto back = saver.DeserializeObject<UserSerializedData>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->key, "a<b&c/>\"'");
}

TEST(XmlSaver, ReadsWithOrWithoutTheByteOrderMark) {
  XmlSaver saver;
  // The mark is EF BB BF, so dropping three bytes leaves the same text without it.
  EXPECT_TRUE(saver.DeserializeObject<UserSerializedData>(kSampleXml.substr(3)));
}

// A property's element comes after its field's, so it has the last word on reading.
TEST(XmlSaver, ThePropertyElementsAreReadAfterTheFields) {
  std::string text = kSampleXml;
  // The old element is 10 characters long: 4 for the opening tag, 1 for the digit, 5 for the
  // closing tag. The _id element is left alone, so finding relic 7 shows that the later element
  // won.
  text.replace(text.find("<Id>3</Id>"), 10, "<Id>7</Id>");
  XmlSaver saver;
  auto block = saver.DeserializeObject<UserSerializedData>(text);
  ASSERT_TRUE(block);
  EXPECT_TRUE(block->GetUser(0)->IsCulturalRelicUnlocked(7));
  EXPECT_FALSE(block->GetUser(0)->IsCulturalRelicUnlocked(3));
}

// One bad value deep inside a record is enough to refuse the whole document. A decimal comma
// counts as such a value; it is not read as 1 with something left over.
TEST(XmlSaver, RefusesDocumentsThatAreNotSuchABlock) {
  const std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  const std::string cases[] = {
      "",
      "not xml at all",
      head + "<UserSerializedData><key>k</key>",            // truncated
      head + "<OtherData><key>k</key></OtherData>",         // another type
      head + "<UserSerializedData/><UserSerializedData/>",  // two roots
      head +
          "<UserSerializedData><_users><User><_list><Data><_id>x</_id></Data></_list></User>"
          "</_users></UserSerializedData>",  // not a number
      head +
          "<UserSerializedData><_users><User><_roadmapCarLastPosition>1,5"
          "</_roadmapCarLastPosition></User></_users></UserSerializedData>",
      head +
          "<UserSerializedData><_users><User><_list><Data><_position><x>a</x></_position>"
          "</Data></_list></User></_users></UserSerializedData>",
  };
  XmlSaver saver;
  for (const std::string& text : cases) {
    EXPECT_FALSE(saver.DeserializeObject<UserSerializedData>(text)) << text;
  }
}

TEST(XmlSaver, MissingAndUnknownElementsAreTolerated) {
  XmlSaver saver;
  auto block = saver.DeserializeObject<UserSerializedData>(
      "<UserSerializedData><extra>1</extra><_users><User><_list><Data><_id>4</_id></Data>"
      "</_list></User></_users></UserSerializedData>");
  ASSERT_TRUE(block);
  EXPECT_EQ(block->key, "");
  const User& user = *block->GetUser(0);
  ASSERT_EQ(user.List().size(), 1u);
  // Only _id was given; the duration and the car position keep the -1 they have in a new object.
  EXPECT_EQ(user.List()[0].Id(), 4);
  EXPECT_EQ(user.List()[0].Duration(), -1.0f);
  EXPECT_EQ(user.RoadmapCarLastPosition(), -1.0f);
}

TEST(XmlSaver, DecryptRefusesWhatItCannotUndo) {
  auto good = *XmlSaver::Encrypt("hello", kTestKey);
  std::string flipped = good;
  // The branch makes sure the character really changes: an A becomes B, anything else becomes A.
  flipped[2] = flipped[2] == 'A' ? 'B' : 'A';  // garbles the only block, and so its padding
  const std::pair<std::string, std::string> cases[] = {
      {good, "short key"},
      {good, "111122223333444455556666777788889"},  // 33 bytes
      {good, "22222222222222222222222222222222"},   // wrong key: bad padding
      {flipped, kTestKey},
      {good.substr(0, good.size() - 4), kTestKey},  // not a whole block
      {"", kTestKey},
      {"!!!!", kTestKey},
  };
  for (const auto& [text, key] : cases) {
    EXPECT_FALSE(XmlSaver::Decrypt(text, key)) << text << " / " << key;
  }
  EXPECT_FALSE(XmlSaver::Encrypt("hello", "short key"));
  // A 32-character key whose UTF-8 form is longer than 32 bytes does not fit either.
  EXPECT_FALSE(XmlSaver::Encrypt("hello",
                                 "\xC3\xA9"
                                 "1111111111111111111111111111111"));
}

TEST(XmlSaver, CreateAndLoadFollowTheEncryptionSwitch) {
  TemporaryDirectory directory;
  const std::string path = directory.Path() + "/save.dat";
  XmlSaver saver;
  saver.SetEnableEncrypt(true);
  ASSERT_TRUE(saver.CreateXML(path, kSampleXml, kTestKey));
  std::ifstream file(path, std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, kSampleCipherText);  // one line, no line break at the end
  // Decrypting returns the text with its byte-order mark still in front, unlike the plain load
  // further down.
  EXPECT_EQ(saver.LoadXML(path, kTestKey), kSampleXml);

  saver.SetEnableEncrypt(false);
  ASSERT_TRUE(saver.CreateXML(path, kSampleXml, kTestKey));
  std::ifstream plain(path, std::ios::binary);
  std::string plainContent((std::istreambuf_iterator<char>(plain)),
                           std::istreambuf_iterator<char>());
  EXPECT_EQ(plainContent, kSampleXml);
  // Reading skips the file's byte-order mark.
  EXPECT_EQ(saver.LoadXML(path, kTestKey), kSampleXml.substr(3));
  saver.SetEnableEncrypt(true);
  // With the switch back on, the plain file is taken for encrypted text and fails; a file that
  // does not exist gives the same empty result.
  EXPECT_FALSE(saver.LoadXML(path, kTestKey));
  EXPECT_FALSE(saver.LoadXML(directory.Path() + "/none.dat", kTestKey));
}

TEST(XmlSaver, DecodesUtf8LikeAStandardDecoder) {
  auto decode = [](std::string_view bytes) {
    return XmlSaver::UTF8ByteArrayToString(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  };
  const std::string replacement = "\xEF\xBF\xBD";
  // The literals are cut after the escape because a, b and c are hex digits and would otherwise be
  // read as part of it.
  EXPECT_EQ(decode("\xEF\xBB\xBF"
                   "abc"),
            "\xEF\xBB\xBF"
            "abc");  // the mark stays
  EXPECT_EQ(decode("\xE6\x96\x87\xF0\x9F\x98\x80"), "\xE6\x96\x87\xF0\x9F\x98\x80");
  EXPECT_EQ(decode("a\xFF"
                   "b"),
            "a" + replacement + "b");
  // C0 can start no valid sequence and AF is a stray continuation byte, so each gets its own
  // replacement.
  EXPECT_EQ(decode("\xC0\xAF"), replacement + replacement);                    // overlong
  // After ED only 80 to 9F may follow, so A0 does not join it and the three bytes are replaced one
  // by one.
  EXPECT_EQ(decode("\xED\xA0\x80"), replacement + replacement + replacement);  // surrogate
  // E6 96 is a valid beginning that merely ends too soon, so both bytes together give one
  // replacement.
  EXPECT_EQ(decode("\xE6\x96"), replacement);                                  // cut short
  EXPECT_EQ(XmlSaver::StringToUTF8ByteArray("\xEF\xBB\xBF"),
            (std::vector<uint8_t>{0xEF, 0xBB, 0xBF}));
}

}  // namespace
