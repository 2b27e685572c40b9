/*
 * Checks the MD5 helper against known digests in upper-case hex, then its handling of text beyond
 * ASCII.
 */
#include "services/network/NetworkHelpers.h"

#include <gtest/gtest.h>

namespace driftline {
namespace {

TEST(NetworkHelpers, HashesAsciiInUpperCaseHexAndCountsOtherCharactersAsQuestionMarks) {
    // The test suite of the digest's own definition.
    EXPECT_EQ(NetworkHelpers::CalculateMD5Hash(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(NetworkHelpers::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(NetworkHelpers::CalculateMD5Hash("message digest"), "F96B697D7CB7938D525A2F31AAF161D0");
    // Three characters lie outside ASCII. In UTF-8 they take 2, 2 and 3 bytes, yet each counts as
    // one question mark.
    EXPECT_EQ(NetworkHelpers::CalculateMD5Hash("J\u00e9r\u00e9my \u2615"),
              NetworkHelpers::CalculateMD5Hash("J?r?my ?"));
}

}  // namespace
}  // namespace driftline
