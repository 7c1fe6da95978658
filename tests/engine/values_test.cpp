// Values as text: JSON by field tables, times, and formatting.

#include <nlohmann/json.hpp>

#include "engine/reflect/data_reader.h"
#include "engine/reflect/walker.h"
#include "engine/text/format.h"
#include "support/test_support.h"

using testing::ElementsAre;

namespace {

enum class Side { None, Left, Right };

struct Sample {
    int count = 0;
    double amount = 0;
    std::string text;
    Side side = Side::None;
    std::optional<float> share;
    std::vector<int> levels;
    Dictionary<Side, TimeSpan> waits;
    DateTime when;
    int cache = 0;
};

}  // namespace

ENUM(Side, None, Left, Right);
// ToJson writes the fields in this order and the round trip below compares whole texts, so moving
// a field changes the expected string. The TRANSIENT one is neither written nor accepted from
// authored text.
RECORD(Sample, count, amount, text, side, share, levels, waits, when, TRANSIENT(cache));

namespace {

// Reads without marking the text as a save, so an unknown field throws here, where FromJson passes
// over it.
Sample Authored(std::string_view json) {
    Sample sample;
    ReadJson(json, TypeOf<Sample>(), &sample, {.file = "sample.json"});
    return sample;
}

TEST(FieldTables, TheSavedFormReadsBackExactly) {
    // Numbers take the shortest text that reads back to the same value, so the double needs 17
    // digits and the float stays 0.1. An enum is saved by number as a value but by name as a
    // dictionary key.
    const std::string saved = R"({"count":-3,"amount":0.30000000000000004,"text":"\"й\\\u000a","side":2,"share":0.1,)"
                              R"("levels":[1,2],"waits":{"Left":"-1.02:03:04.5000000"},"when":"2032-02-29T23:59:59"})";
    Sample sample = FromJson<Sample>(saved);
    sample.cache = 5;
    EXPECT_EQ(sample.amount, 0.1 + 0.2);
    EXPECT_EQ(ToJson(sample), saved);
    EXPECT_EQ(FromJson<double>(ToJson(-INFINITY)), -INFINITY);
}

TEST(FieldTables, ASaveOfAnotherVersionStillReads) {
    const auto sample = FromJson<Sample>(R"({"dropped":[1],"side":7,"count":4})");
    EXPECT_EQ(sample.count, 4);
    EXPECT_EQ(sample.side, Side{7});
}

TEST(FieldTables, ASeriesExpandsWithItsMilestones) {
    // The milestone multiplies the value at zero-based index 2, and later values grow from the
    // result: 10, 20, 20 * 2 * 3 = 120, 120 * 2 = 240.
    EXPECT_THAT(Authored(R"({"levels":{"first":10,"growth":2,"count":4,"milestones":{"2":3}}})").levels,
                ElementsAre(10, 20, 120, 240));
}

TEST(FieldTables, AuthoredFaultsNameTheirPlace) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"count":1.5})", "sample.json: count: expected a whole number"},
        {R"({"levels":[1,3000000000]})", "levels/1: the number is out of range"},
        {R"({"levels":{"first":1,"growth":10,"count":400}})", "levels: the series overflows"},
        {R"({"side":"Up"})", "side: Side has no value \"Up\""},
        {R"({"cache":1})", "no field \"cache\""},
        {R"({"waits":{"Left":"00:61:00"}})", "waits/Left: expected seconds"},
        {R"({"when":"2031-02-29T00:00:00"})", "when: expected a date"},
        {R"({"waits":{"Left":1,"Left":2}})", "waits: \"Left\" stands twice"},
        {std::string(100'000, '['), "nested too deeply"}};
    for (const auto& fault : cases) EXPECT_FAILS_WITH(Authored(fault.first), fault.second);
}

/// Each key of an object is checked against the others. Done by comparing it with every earlier one, an object of a
/// few hundred thousand keys, which fits in a file of two megabytes, took minutes, and this test its time-out.
TEST(FieldTables, AnObjectOfManyKeysReadsAtOnceInEitherForm) {
    constexpr int keys = 390'000;
    Json::object_t members;
    members.reserve(keys);
    std::string text = "{";
    for (int key = 0; key < keys; ++key) {
        // Appends without looking for an equal key, so that building the input stays linear too.
        members.emplace_back(fmt::format("{:x}", key), key);
        text += fmt::format("\"{:x}\":{},", key, key);
    }
    std::string cbor;
    Json::to_cbor(Json(std::move(members)), cbor);
    const Json read = ParseCbor(cbor);
    ASSERT_EQ(read.size(), keys);
    EXPECT_EQ(read.back(), keys - 1);

    // Hexadecimal 12345 is 74565, below the number of keys, so this last member repeats one
    // written long before. It also completes the object after the loop's trailing comma.
    text += "\"12345\":1}";
    EXPECT_FAILS_WITH(ParseJson(text, "many.json"), "many.json: \"12345\" stands twice");
}

TEST(Times, SecondsRoundToMilliseconds) {
    const std::pair<double, int> cases[] = {{0.0166, 17}, {0.015625, 16}, {0.0004, 0}, {-0.0166, -17}, {NAN, 0}};
    for (const auto& [seconds, milliseconds] : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(seconds).ticks, milliseconds * TimeSpan::ticksPerMillisecond) << seconds;
    }
}

TEST(Times, ArithmeticSaturates) {
    const TimeSpan longest = TimeSpan::FromSeconds(1e300);
    // A sum that wrapped around would turn negative and fail here.
    EXPECT_GE(longest + longest, longest);
    EXPECT_LE(TimeSpan{} - longest - longest, TimeSpan{} - longest);
    EXPECT_EQ((DateTime::UnixEpoch() + longest).ToString(), "9999-12-31T23:59:59.9999999");
    EXPECT_TRUE((DateTime::UnixEpoch() + (TimeSpan{} - longest)).IsNever());
}

TEST(Formatting, FillsPlaceholdersAndSurvivesBadPatterns) {
    // 2.25 gives 2.3 under F1, so a half rounds away from zero and not to the even digit. 3725
    // seconds are 1 h 2 min 5 s. A placeholder with no such argument, no number or no closing
    // brace stays in the text as it stands.
    const std::pair<const char*, const char*> cases[] = {{"{1} of {0}", "2.25 of 7"},
                                                         {"{1:F1} {1:F0} {0:D3} {0:00} {1:0.###}", "2.3 2 007 07 2.25"},
                                                         {"{2:hh\\:mm\\:ss} {2:m}", "01:02:05 2"},
                                                         {"{{0}} {3} {x} {0", "{0} {3} {x} {0"}};
    for (const auto& [pattern, text] : cases) EXPECT_EQ(Format(pattern, 7, 2.25, TimeSpan::FromSeconds(3725)), text);
}

}  // namespace
