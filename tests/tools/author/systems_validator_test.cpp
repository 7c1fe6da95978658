/*
 * Feeds hand-made system orders to the validator, then sends lines through the logger, and
 * compares what each reports. Both tests go through the logger's static log, so the first one
 * clears it before any count of its lines can be trusted.
 */
#include "author/systems_validator.h"

#include "author/ecs_logger.h"
#include "support/test_support.h"

namespace {

struct Idle : IRunSystem {
    void Run() override {}
};
struct A : Idle {};
struct B : Idle {};
struct Before : Idle {};
struct First : IInitSystem {
    void Init() override {}
};

TEST(SystemsValidator, ReportsEverySystemWhoseChainLoops) {
    SystemRegistry systems;
    systems.Add<A>(SystemsGroupsType::Default).UpdateAfter("B");
    SystemType& b = systems.Add<B>(SystemsGroupsType::Default);
    systems.Add<Before>(SystemsGroupsType::Default).UpdateBefore("Before");
    systems.Add<First>(SystemsGroupsType::Default).UpdateAfter("A");
    EcsLogger::Clear();
    EXPECT_TRUE(SystemsValidator::ValidateSystems(systems));

    // Closes the loop: A already runs after B, and now B runs after A. First is not part of the
    // loop, but its chain leads into it, so it gets a report as well. Each printed chain ends at
    // the first name met twice, as in First, A, B, A.
    b.UpdateAfter("A");
    EXPECT_FALSE(SystemsValidator::ValidateSystems(systems));
    std::vector<std::string> reports;
    for (const LogCell& cell : EcsLogger::Logs()) reports.push_back(cell.Log);
    const std::string head = "Infinity execution order detected\n";
    EXPECT_THAT(reports,
                testing::ElementsAre(head + "First->\nA->\nB->\nA->", head + "A->\nB->\nA->", head + "B->\nA->\nB->"));
}

TEST(EcsLogger, TellsItsSubscribersAndPassesOnlyErrorsOn) {
    const CapturedLog log;
    const Object view;
    std::string shown;
    EcsLogger::OnLogChanged.Subscribe(view, [&shown](const std::string& line) { shown += line; });
    // Writes the size of the log at the moment of the call; the expected 0 means that the log is
    // emptied before its subscribers are told.
    EcsLogger::OnLogClear.Subscribe(view, [&shown] { shown += std::to_string(EcsLogger::Logs().size()); });
    EcsLogger::Log("mild ", LogType::Warning);
    EcsLogger::Log("grave ", LogType::Error);
    EcsLogger::Clear();
    EXPECT_EQ(shown, "mild grave 0");
    EXPECT_THAT(log.Text(), testing::AllOf(testing::HasSubstr("grave"), testing::Not(testing::HasSubstr("mild"))));
}

}  // namespace
