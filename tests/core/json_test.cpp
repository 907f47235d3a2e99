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

// One depth limit for every JSON input: nesting past it is refused before any value is built
// (a value that deep overflows the stack when copied), with the line and column where it passes
// the limit; brackets inside strings do not count.
TEST(Json, NestingPastTheLimitIsRefusedWithWhereItHappened) {
  auto nested = [](int depth, const char* open, const char* close, const std::string& inner = "1") {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += inner;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
  };
  EXPECT_TRUE(ParseJson(nested(kJsonMaxDepth, "[", "]")).has_value());
  EXPECT_TRUE(ParseOrderedJson(nested(kJsonMaxDepth - 1, "{\"a\":", "}")).has_value());
  std::string error;
  EXPECT_FALSE(ParseJson(nested(kJsonMaxDepth + 1, "[", "]"), &error).has_value());
  EXPECT_EQ(error, "JSON nested deeper than 100 levels at line 1, column 101");
  error.clear();
  EXPECT_FALSE(ParseOrderedJson("{\n\"unused\": " + nested(1000000, "{\"k\":", "}"), &error).has_value());
  EXPECT_EQ(error, "JSON nested deeper than 100 levels at line 2, column 506");
  // Brackets inside strings, escaped quotes included, are text.
  const std::string text = "{\"a\": \"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"}";
  auto j = ParseJson(text, &error);
  ASSERT_TRUE(j.has_value()) << error;
  EXPECT_EQ((*j)["a"].get<std::string>().size(), 1001u);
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
