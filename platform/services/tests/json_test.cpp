/*
 * Checks that parsing reports bad JSON through an empty result and an error text instead of an
 * exception, that typed member reads fall back to a default, and that one-line output copes with
 * invalid text. The parser hands back an optional value, and the reading helpers then take that
 * value and a member name. A missing name, a type that does not fit or a value that is not an
 * object leads to the default.
 */
#include "platform/services/json.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Json, ParsesOrExplainsWithoutThrowing) {
    struct Case {
        std::string text;
        bool ok;
    };
    // Nesting is accepted up to 64 levels, so 65 opening brackets fail. An escaped quote does not
    // end a string, so brackets after it still do not count.
    const Case cases[] = {
        {R"({"items":[{"id":1}]})", true},
        {"[]", true},
        {"42", true},
        {"", false},
        {"{", false},
        {R"({"a":1,})", false},
        {"{\"a\":\"\xff\xfe\"}", false},  // invalid UTF-8
        {std::string(64, '[') + std::string(64, ']'), true},
        {std::string(65, '[') + std::string(65, ']'), false},
        {std::string(1000000, '['), false},  // hostile nesting never reaches the parser
        {R"({"text":")" + std::string(1000, '[') + R"("})",
         true},  // brackets in strings do not nest
        {R"({"q":"\"[[[["})", true},
    };
    for (const Case& c : cases) {
        // The trace is cut to 40 characters because one input is a million long.
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        const std::optional<Json> parsed = ParseJson(c.text, &error);
        EXPECT_EQ(parsed.has_value(), c.ok);
        EXPECT_EQ(error.empty(), c.ok);
    }
}

TEST(Json, TypedMembersFallBackToTheDefault) {
    const Json object = *ParseJson(R"({
        "int": 7, "negative": -3, "float": 2.75, "huge": 1e20, "big": 9999999999,
        "text": "hello", "flag": true, "list": [1, 2, 3], "child": {"a": 1}, "null": null
    })");
    EXPECT_EQ(JsonInt(object, "int"), 7);
    EXPECT_EQ(JsonInt(object, "negative"), -3);
    EXPECT_EQ(JsonInt(object, "float"), 2);  // taken as an integer
    // 1e20 and 9999999999 both exceed 2147483647 and are clamped to it rather than wrapped.
    EXPECT_EQ(JsonInt(object, "huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(JsonInt(object, "big"), std::numeric_limits<int>::max());
    EXPECT_EQ(JsonInt(object, "text", -1), -1);
    EXPECT_EQ(JsonInt(object, "missing", -1), -1);
    EXPECT_EQ(JsonFloat(object, "float"), 2.75f);
    EXPECT_EQ(JsonFloat(object, "int"), 7.0f);
    EXPECT_EQ(JsonFloat(object, "flag", -1.0f), -1.0f);
    EXPECT_EQ(JsonString(object, "text"), "hello");
    EXPECT_EQ(JsonString(object, "int", "def"), "def");
    EXPECT_EQ(JsonString(object, "null", "def"), "def");
    EXPECT_TRUE(JsonBool(object, "flag"));
    EXPECT_TRUE(JsonBool(object, "int", true));
    EXPECT_EQ(JsonMemberCount(JsonArray(object, "list")), 3u);
    EXPECT_EQ(JsonMemberCount(JsonArray(object, "child")), 0u);
    EXPECT_EQ(JsonMemberCount(JsonObject(object, "child")), 1u);
    EXPECT_EQ(JsonMemberCount(object), 10u);
    EXPECT_EQ(JsonMemberCount(Json(5)), 0u);
    // Reads of a value that is not an object give defaults too.
    EXPECT_EQ(JsonInt(Json::array({1}), "0", -1), -1);
}

TEST(Json, LineOutputNeverThrowsOnBadText) {
    // The byte 0xFF cannot occur in UTF-8.
    const Json value = {{"name", std::string("bad \xff byte")}};
    EXPECT_NO_THROW(JsonToLine(value));
    EXPECT_EQ(JsonToLine(Json{{"a", 1}}), R"({"a":1})");
}

}  // namespace
}  // namespace engine
