/*
 * Tests the generators that rewrite marked regions of source files from a list of component types,
 * and the stored order of the system groups. The Generators fixture builds a job on a temporary
 * root with two types, and the tests write a file, run a generator and compare the whole text. The
 * ExecutionOrderData tests load JSON through Load and ask for the order of single groups.
 */
#include <nlohmann/json.hpp>

#include "author/execution_order_data.h"
#include "engine/base/files.h"
#include "engine/reflect/data_reader.h"
#include "support/test_support.h"

namespace {

using OrderData = SystemsGroupsExecutionOrderData;

class Generators : public testing::Test {
protected:
    // The generators look for their files under this path below the job's root, so the folder must
    // exist before a test writes one.
    Generators() { std::filesystem::create_directories(folder); }

    TemporaryFolder root;
    const std::filesystem::path folder = root.Path() / "src/app/generated";
    /// Only the second is marked `AutoInitFilter`.
    const std::vector<ComponentTypeEntry> types{*ComponentTypeRegistry::FindByName("IdComponent"),
                                                *ComponentTypeRegistry::FindByName("SPBuffComponent")};
    GeneratorJob job{.root = root.Path(), .types = types};
    CapturedLog log;
};

TEST_F(Generators, RenewEveryRegionAndDropEmptyLines) {
    const auto file = folder / "one_frame_components.cpp";
    // Carriage returns and empty lines go, but the line of two spaces stays. A marker counts
    // inside any kind of comment, and "by hand;" is replaced.
    ReplaceFile(file,
                "head\r\n\n  \n  // Generated methods\nby hand;\n// End generation\n\n"
                "/* Generated methods */\nEnd generation\ntail");
    const std::string block = "system.RegisterOneFrame<IdComponent>();\nsystem.RegisterOneFrame<SPBuffComponent>();\n";
    // The second run starts from the first one's output and must give the same text, with no block
    // added twice.
    for (int run = 0; run < 2; ++run) {
        OrderData::GenerateOneFramesComponents(job);
        EXPECT_EQ(ReadFile(file), "head\n  \n  // Generated methods\n" + block +
                                      "// End generation\n/* Generated methods */\n" + block +
                                      "End generation\ntail\n");
    }
    EXPECT_THAT(log.Text(), testing::HasSubstr("[ECS_AOT] OneFrame components updated"));
}

TEST_F(Generators, FiltersAreForMarkedTypesAndACheckSeesAChange) {
    const auto file = folder / "ecs_filter_components.cpp";
    ReplaceFile(file, "//Generated calls\n//End generation calls\n//Generated filters\n//End generation filters\n");
    OrderData::GenerateEcsFilterComponents(job);
    const std::string fresh = ReadFile(file);
    // IdComponent is unmarked and gets no line. The variable is the type's name with its first
    // letter in lower case.
    EXPECT_EQ(fresh,
              "//Generated calls\nsPBuffComponent.Empty();\n//End generation calls\n"
              "//Generated filters\nEntityFilter<SPBuffComponent> sPBuffComponent{this};\n//End generation filters\n");

    job.checkOnly = true;
    EXPECT_NO_THROW(OrderData::GenerateEcsFilterComponents(job));
    // Only the unmarked IdComponent is left, so fresh output would have no filter lines and differ
    // from the file. The check reports that and writes nothing.
    job.types = job.types.first(1);
    EXPECT_FAILS_WITH(OrderData::GenerateEcsFilterComponents(job), "ecs_filter_components.cpp is stale");
    EXPECT_EQ(ReadFile(file), fresh);
}

TEST_F(Generators, AFailureSavesNothingAndLogsNothing) {
    const auto file = folder / "ecs_filter_components.cpp";
    // The filters region is sound and the calls region lacks its end. Even the blank line in the
    // sound one must survive, so nothing may be saved until all regions are done.
    const std::string text = "//Generated filters\n\n//End generation filters\n//Generated calls\nkeep me\n";
    ReplaceFile(file, text);
    EXPECT_FAILS_WITH(OrderData::GenerateEcsFilterComponents(job), "no \"//End generation calls\" follows");
    EXPECT_EQ(ReadFile(file), text);
    EXPECT_FAILS_WITH(OrderData::GenerateAddComponents(job), "cannot open");
    EXPECT_THAT(log.Text(), testing::Not(testing::HasSubstr("[ECS_AOT]")));
}

void Load(OrderData& data, const Json& groups) {
    const Json fields = {{"systemsGroupsExecutionOrder", groups}};
    ReadJson(fields.dump(), TypeOf<OrderData>(), &data, {.isSave = true});
    // Link comes after reading because the lists are expected in their final form once Load
    // returns.
    data.Link(Assets());
}

TEST(ExecutionOrderData, IsMadeOrMendedToMatchTheGroups) {
    OrderData data;
    data.UpdateInfo();
    EXPECT_EQ(data.GetExecutionOrderByType(SystemsGroupsType::View), 22);

    // Type 99 is dropped, and 22 and 2 keep their sequence and get 0 and 1 in place of the stored
    // 7. Missing groups follow from 2, up to 23 in all.
    Load(data, Json::parse(R"([{"type": 99}, {"type": 22, "executionOrder": 7}, {"type": 2}])"));
    EXPECT_EQ(data.SystemsGroupsExecutionOrder().size(), 23);
    EXPECT_EQ(data.GetExecutionOrderByType(SystemsGroupsType::View), 0);
    EXPECT_EQ(data.GetExecutionOrderByType(SystemsGroupsType::Offline), 1);
    EXPECT_EQ(data.GetExecutionOrderByType(SystemsGroupsType::Default), 2);
}

TEST(ExecutionOrderData, AListOfTheRightLengthStaysAsStored) {
    Json groups;
    // Orders 50 to 72 make 23 entries, the full number, so nothing is mended although all have
    // type 1. The first match gives 50, and the absent View gives 0.
    for (int order = 50; order < 73; ++order) groups.push_back({{"type", 1}, {"executionOrder", order}});
    OrderData data;
    Load(data, groups);
    EXPECT_EQ(data.GetExecutionOrderByType(SystemsGroupsType::Tutorial), 50);
    EXPECT_EQ(data.GetExecutionOrderByType(SystemsGroupsType::View), 0);
}

}  // namespace
