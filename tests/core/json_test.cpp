#include "core/json.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace tx {
namespace {

TEST(Json, ParseReportsBadInputInsteadOfThrowing) {
  const char* bad[] = {"",           "{",         "[1,2",     "{\"a\":}",        "nul",
                       "{\"a\":1}}", "\"\\u12\"", "1e999999", "{\"a\":\"\xff\"}"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_NO_THROW({
      EXPECT_FALSE(ParseJson(text, &error).has_value()) << text;
      EXPECT_FALSE(ParseOrderedJson(text).has_value()) << text;
    });
    EXPECT_FALSE(error.empty()) << text;
  }
  // Very deep nesting neither throws nor overflows the stack.
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  EXPECT_NO_THROW(ParseJson(deep));
  auto ordered = ParseOrderedJson(R"({"b":1,"a":2})");
  ASSERT_TRUE(ordered.has_value());
  EXPECT_EQ(ordered->begin().key(), "b") << "ordered JSON keeps the written order";
}

TEST(Json, TypedReadsFallBackOnMissingOrWrongFields) {
  Json j = *ParseJson(R"({"i": 7, "f": 2.75, "neg": -3.9, "big": 1e20, "small": -1e20,
                          "huge": 18446744073709551615, "b": true, "s": "天下", "n": null,
                          "arr": [1], "fl": 1e300})");
  EXPECT_EQ(JsonInt(j, "i"), 7);
  EXPECT_EQ(JsonInt(j, "f"), 2);
  EXPECT_EQ(JsonInt(j, "neg"), -3);
  EXPECT_EQ(JsonInt(j, "big"), INT_MAX) << "out of range is held at the end";
  EXPECT_EQ(JsonInt(j, "small"), INT_MIN);
  EXPECT_EQ(JsonInt(j, "huge"), INT_MAX);
  EXPECT_EQ(JsonInt(j, "s", -1), -1);
  EXPECT_EQ(JsonInt(j, "missing", 9), 9);
  EXPECT_FLOAT_EQ(JsonFloat(j, "f"), 2.75f);
  EXPECT_FLOAT_EQ(JsonFloat(j, "i"), 7.f);
  EXPECT_TRUE(std::isfinite(JsonFloat(j, "fl")));
  EXPECT_FLOAT_EQ(JsonFloat(j, "b", 0.5f), 0.5f);
  EXPECT_TRUE(JsonBool(j, "b"));
  EXPECT_TRUE(JsonBool(j, "i", true)) << "a number is no bool";
  EXPECT_EQ(JsonString(j, "s"), "天下");
  EXPECT_EQ(JsonString(j, "n", "none"), "none");
  // Reads on something that is not an object give the fallback.
  for (const Json& notObject : {Json(), Json(3), Json::array({1, 2}), Json("x")}) {
    EXPECT_EQ(JsonInt(notObject, "i", 4), 4);
    EXPECT_EQ(JsonString(notObject, "s", "d"), "d");
    EXPECT_FALSE(JsonBool(notObject, "b"));
    EXPECT_FLOAT_EQ(JsonFloat(notObject, "f", 1.5f), 1.5f);
  }
}

}  // namespace
}  // namespace tx
