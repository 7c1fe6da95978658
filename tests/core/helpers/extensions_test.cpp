/*
 * Checks the small helpers by their exact results: number and name formatting, culture and
 * weighted draws, stored records and collections, packed dates, delayed calls and rectangle edits.
 * Most cases need only plain values. The stored record goes through a driver that is launched
 * again, and the scene helpers run on an engine whose frames the test advances itself.
 */
#include "core/helpers/array_extensions.h"
#include "core/helpers/collections.h"
#include "core/helpers/culture.h"
#include "core/helpers/idle_number.h"
#include "core/helpers/image_extensions.h"
#include "core/helpers/json_date_time.h"
#include "core/helpers/reactive_property.h"
#include "core/helpers/scene_extensions.h"
#include "core/helpers/stored_data.h"
#include "core/helpers/text_extensions.h"
#include "support/test_support.h"

namespace {

using testing::ElementsAre;

// The key belongs to the type, so saving needs no key and loading may leave it out. The default
// level of 0 is what a load gives when the key is absent.
struct StoredVolume {
    static constexpr KeyValueStoreDataAttribute keyValueStoreData{"volume"};
    int level = 0;
};

}  // namespace

RECORD(StoredVolume, level);

namespace {

// The tier changes only above 1000 and is chosen before rounding, so 999999 stays in k as 1000k.
// Small multiples are cut to one decimal (1990 gives 1.9k), while large ones are rounded (150700
// gives 151k). Negative amounts get no tier.
TEST(Extensions, SinglePrecisionAmountsRoundAndChangeTierAboveTheThreshold) {
    const std::pair<float, const char*> cases[] = {{7.25f, "7.2"},   {1000, "1000"},   {1001, "1k"},
                                                   {1990, "1.9k"},   {150700, "151k"}, {999999, "1000k"},
                                                   {2.5e9f, "2.5b"}, {3e18f, "3000q"}, {-5000, "-5000"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(SinglePrecision::ToIdleNumber(amount), text);
}

// The value is divided while it is above 1000, with one k for each division. 1'000'000 becomes
// exactly 1000 after one and stops there; 2'500'000'000 needs three.
TEST(Extensions, WholeNumbersGetOneKPerThousand) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5000, "-5000"}, {1000, "1000"}, {1299, "1.2k"}, {1'000'000, "1000.0k"}, {2'500'000'000, "2.5kkk"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberToStringKKK(value), text);
}

// In a run of capitals the last one starts the next word, hence XML and File. The Russian case
// fails if letters are judged byte by byte.
TEST(Extensions, SplitsCamelCaseInAnyScript) {
    EXPECT_EQ(SplitCamelCase("parseXMLFile2"), "parse XML File 2");
    EXPECT_EQ(SplitCamelCase("ДесятьГородов"), "Десять Городов");
    EXPECT_EQ(SplitCamelCase(""), "");
}

TEST(Extensions, CultureFallsBackToEnglishAndTheApiLevelMayBeMissing) {
    EXPECT_EQ(GetCurrentCultureInfo({.language = "ru"}).Name, "ru-RU");
    EXPECT_EQ(GetCurrentCultureInfo({.language = "zz"}).Name, "en-US");
    EXPECT_EQ(GetSDKInt({.apiLevel = 30}), 30);
    EXPECT_FAILS_WITH(GetSDKInt({}), "no API level");
}

// The weights add up to 4, so 4000 rounds should give the last item about 3000 draws, and the
// fixed seed keeps the count the same in each run. A weight of 0 is never drawn. The list may not
// be shorter than the weights.
TEST(Extensions, DrawsInProportionToTheWeights) {
    Random random(1);
    const std::vector list{0, 1, 2};
    const float weights[] = {0, 1, 3};
    int draws[3] = {};
    for (int round = 0; round < 4000; ++round) ++draws[GetRandomObjByWeight(list, weights, random)];
    EXPECT_EQ(draws[0], 0);
    EXPECT_NEAR(draws[2], 3000, 100);
    EXPECT_FAILS_WITH(GetRandomObjByWeight(std::vector{0}, weights, random), "shorter");
    EXPECT_FAILS_WITH(GetRandomObj(std::vector<int>(), random), "empty");
}

TEST(Extensions, AStoredRecordSurvivesARestart) {
    Driver driver;
    SaveKeyValueStoreData(driver.Platform().store, StoredVolume{7});
    driver.Launch();
    // Asked for again after the launch, so that the record is read from the store of the new run.
    IKeyValueStore& store = driver.Platform().store;
    StoredVolume volume;
    LoadKeyValueStoreData(store, volume, "volume");
    EXPECT_EQ(volume.level, 7);

    // Broken JSON throws and leaves the record as it was, whereas an absent key is no error and
    // resets it to its defaults.
    store.SetString("volume", "{");
    EXPECT_THROW(LoadKeyValueStoreData(store, volume), DataError);
    EXPECT_EQ(volume.level, 7);
    LoadKeyValueStoreData(store, volume, "absent");
    EXPECT_EQ(volume.level, 0);
}

// Past either end the cursor gives a default value, here 0. The third step has nowhere to go and
// leaves it on 7.
TEST(Collections, TheCursorStopsAtTheLastItem) {
    ArrayPrCuNe<int> cursor({5, 6, 7});
    const auto view = [&cursor] { return std::vector{cursor.PrevItem(), cursor.CurrentItem(), cursor.NextItem()}; };
    EXPECT_THAT(view(), ElementsAre(0, 5, 6));
    for (int step = 0; step < 3; ++step) cursor.MoveNext();
    EXPECT_THAT(view(), ElementsAre(6, 7, 0));
}

TEST(Collections, RaggedRowsAreWalkedInOrder) {
    // The spelling of "collomn" is part of the stored format. The first index is the row, so (2,
    // 0) is the 3, and the empty row adds nothing to the walk.
    auto grid = FromJson<Array2D<int>>(R"({"rows": [{"collomn": [1, 2]}, {"collomn": []}, {"collomn": [3]}]})");
    grid(2, 0) = 9;
    std::vector<int> elements;
    for (const int element : grid.Elements()) elements.push_back(element);
    EXPECT_THAT(elements, ElementsAre(1, 2, 9));
    EXPECT_EQ(std::pair(grid.RowLength(), grid.ColomnLength()), std::pair(3, 2));
}

TEST(Collections, AStoredDictionaryKeepsTheLastValueOfAKeyAndDropsTheUnmatchedTail) {
    using Prices = SerializedDictionary<std::string, int>;
    // Keys and values are paired by position: a=1, b=2, then a=3 replaces the first, and c has no
    // value to go with it.
    const auto prices = FromJson<Prices>(R"({"keyData": ["a", "b", "a", "c"], "valueData": [1, 2, 3]})");
    EXPECT_EQ(prices, Prices({{"a", 3}, {"b", 2}}));
    EXPECT_EQ(FromJson<Prices>(ToJson(prices)), prices);
}

// Writing the same value again still notifies. Each entry is 2 + 2 because the property already
// holds the new value when its subscribers run; notified earlier, the first would be 2.
TEST(ReactiveProperty, TellsOfEveryWrite) {
    ReactiveProperty<int> property;
    std::vector<int> seen;
    property.OnChanged.Subscribe([&](int value) { seen.push_back(value + property.Value()); });
    property.SetValue(2);
    property.SetValue(2);
    EXPECT_THAT(seen, ElementsAre(4, 4));
}

// The kind sits in the top two bits. Universal adds 2^62 to the epoch's 621355968000000000 ticks;
// Local sets the sign bit, so the number turns negative. Local time is first brought back by the
// offset, so both packed values hold the same ticks.
TEST(JsonDateTime, PacksTheKindAboveUniversalTicks) {
    const TimeSpan offset = TimeSpan::FromHours(3);
    const DateTime epoch = DateTime::UnixEpoch();
    EXPECT_EQ(ToJson(JsonDateTime::FromDate(epoch, DateTimeKind::Universal)), R"({"value":5233041986427387904})");
    EXPECT_EQ(JsonDateTime::FromDate(epoch + offset, DateTimeKind::Local, offset).value, -8602016068854775808);
    for (const DateTime date : {DateTime(), epoch}) {
        for (const DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Universal, DateTimeKind::Local}) {
            const JsonDateTime packed = JsonDateTime::FromDate(date, kind, offset);
            EXPECT_EQ(packed.Kind(), kind);
            EXPECT_EQ(packed.ToDate(offset), date);
        }
    }
}

using SceneExtensions = EngineTest;

// A delay of 0 frames calls at once, in frame 0. One second at 0.25 s a frame falls in frame 4,
// after the call registered later for frame 2.
TEST_F(SceneExtensions, DelayedCallsComeInTheirFrame) {
    auto& host = engine.scene.CreateObject("host").AddBehaviour<CanvasGroup>();
    std::vector<std::int64_t> frames;
    const auto note = [&] { frames.push_back(engine.time.frameCount); };
    InvokeAfterTime(host, note, 1);
    InvokeAfterFrames(host, note, 2);
    InvokeAfterFrames(host, note, 0);
    Frames(6, 0.25f);
    EXPECT_THAT(frames, ElementsAre(0, 2, 4));
}

TEST_F(SceneExtensions, LooksOneLevelUpAtMost) {
    SceneObject& top = engine.scene.CreateObject("top");
    SceneObject& middle = top.CreateChild("middle");
    Image& image = GetOrAddComponent<Image>(top);
    EXPECT_EQ(GetComponentOrInDirectParent<Image>(image), &image);
    EXPECT_EQ(GetComponentOrInDirectParent<Image>(middle), &image);
    // The image is two levels up from here, one more than the search goes.
    EXPECT_EQ(GetComponentOrInDirectParent<Image>(middle.CreateChild("bottom")), nullptr);
}

// The edges give offsets (1, 2) and (-3, -4), a size of -4 by -6. Width 4 adds 8, of which the
// pivot puts a quarter on the left: 1 - 2 = -1 and -3 + 6 = 3. Height 10 adds 16, all of it at the
// bottom, since the pivot is at the top.
TEST_F(SceneExtensions, ARectangleIsResizedAroundItsPivot) {
    auto& rect = engine.scene.CreateObject("panel").AddBehaviour<LayoutRect>();
    rect.pivot = {0.25f, 1};
    SetLeft(rect, 1);
    SetBottom(rect, 2);
    SetRight(rect, 3);
    SetTop(rect, 4);
    SetWidth(rect, 4);
    SetHeight(rect, 10);
    EXPECT_EQ(rect.offsetMin, Vector2(-1, -14));
    EXPECT_EQ(rect.offsetMax, Vector2(3, -4));
}

}  // namespace
