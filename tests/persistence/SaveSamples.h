#pragma once

#include <string>

#include "persistence/UserSerializedData.h"

// A fixed test key (not the game's: that one lives only in the build settings) and a device.
inline constexpr const char* kTestKey = "11112222333344445555666677778888";
inline constexpr const char* kTestDevice = "test-device-0001";

// A block of one user with two restored relics: 3 placed in the museum, 1 never placed.
inline UserSerializedData MakeSampleBlock() {
  UserSerializedData block;
  block.key = kTestDevice;
  User& user = block.AddUser();
  user.CulturalRelicUnlocked(3);
  user.RoadmapCarPositionChanged(3, 0.25f);
  user.CulturalRelicPositionChanged(3, {1.5f, -2.0f, 0.1f});
  user.CulturalRelicUnlocked(1);
  return block;
}

// The sample's saved XML, written out by hand.
inline const std::string kSampleXml =
    "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<UserSerializedData xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
    "<key>test-device-0001</key>"
    "<_users><User><_list>"
    "<Data><_id>3</_id><_position><x>1.5</x><y>-2</y><z>0.1</z></_position>"
    "<_duration>0.25</_duration><Id>3</Id><Position><x>1.5</x><y>-2</y><z>0.1</z></Position>"
    "<Duration>0.25</Duration></Data>"
    "<Data><_id>1</_id><_position xsi:nil=\"true\" /><_duration>-1</_duration><Id>1</Id>"
    "<Position xsi:nil=\"true\" /><Duration>-1</Duration></Data>"
    "</_list><_roadmapCarLastPosition>0.25</_roadmapCarLastPosition></User></_users>"
    "</UserSerializedData>";

// kSampleXml encrypted with kTestKey by the openssl command line:
//   openssl enc -aes-256-ecb -K 3131313132323232333333333434343435353535363636363737373738383838
//       -base64 -A -in sample.xml
inline const std::string kSampleCipherText =
    "R/xuZ4PVv4iiog28jaReXmltZPIZfGBso63bL3IsToBmBL1lnsAs/"
    "Lva4iTirEcuu2u2Fv+KA9U63zrYJI+NPScknZTepPJd"
    "24i+YPmkgGnEwqx7t7MwqGpZTCrRox9PINspwFSHTfPdSdri0VATLqZgp0Ng9/"
    "XYkx59H2Bbg2jOTsUVqlswmqZ0v1hcR9io"
    "vMfnoZpZAm6s3iy3iY2n3lzh9RyKLVGmNdLl4olTFuQOcaRiMv89njQgCFXPNf+"
    "NusQymwCwLSdfXk5UbvvUqWegOEJGrn/8"
    "R58kZ81C2lFv4GRUZbo2PFV3wZwzmmJyMWHBPHGoe/"
    "W3BbeWuRdlLtn3qsZB4krlG1UNoLa9TFHQPjHfOVf9aZEiDuZBdVNq"
    "uzB7P1vqtJptfDhPT1fJ4buGkHxQj3FfID9golfG9Yf9zd5wdagTtgNFScLHaPB1dbuazaRviPO4NKXhArf4JNibfHJPfx"
    "cM"
    "g+E693UwPT1EMPQ4D0gVs5imqsDUqRmZGdDougFMUzbKpSXFzvkmt1UfaGaGrqDEry7+/"
    "kai7YXuZQDMAD28niosyTx9kUuW"
    "X6lzmY7Y2bBqAcTuXFTAL2vOjZ+IEXggsLuNREnyfN7ISH7/UOsEjwcw/"
    "29Mh8jhcV7eYagLGtO2F6yedS7cla3NK4jsGPLv"
    "YucdN2d2QlfmoFCMNCIvL/Z54rokN/SmB7i4+Aty4JA6KQsabU0lhIOzKJIrN8nrqgtPlVSm2tPoG6db6Ov/"
    "iRU8QBbTUFve"
    "ITylvdY5AIG0y5CfnfxlxIOjM62TMbJucf08I6F6c2sHzxqEfqLa2nZbRhlW3e0zU6urx+LO7XnLAQ3328yVEA==";
