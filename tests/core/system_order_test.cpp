// The registry's order: every system has its place, and every place its system.

#include "core/worlds/groups.h"
#include "core/worlds/system_registry.h"
#include "support/test_support.h"

namespace {

struct Idle : IRunSystem {
    void Run() override {}
};
struct A : Idle {};
struct B : Idle {};

TEST(SystemOrder, EveryNameInTheOrderNeedsARegisteredSystemAndEverySystemAPlace) {
    const struct {
        std::vector<std::string_view> order;
        bool bMarked = false;
        bool aTwice = false;
        std::string message;
    } cases[] = {
        {{"A", "Gone", "B"}, false, false, "Gone stands in the order of systems, but no such system is registered"},
        {{"A"}, false, false, "B has no place in the order of systems"},
        {{"A", "B"}, true, false, "Elsewhere has no place in the order of systems"},
        {{"A", "B"}, false, true, "A is registered twice"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.message);
        SystemRegistry systems;
        // B is registered before A, so the arranged list can start with A only if Arrange reorders
        // it. The reference is used again after further calls of Add, so the registry has to keep
        // its entries at fixed addresses.
        SystemType& b = systems.Add<B>(SystemsGroupsType::Default);
        systems.Add<A>(SystemsGroupsType::Default);
        // A mark may name a system that is not registered, but the name still needs a place in the
        // order. Here the order covers A and B, and the mark alone makes Arrange fail.
        if (test.bMarked) b.UpdateAfter("Elsewhere");
        if (test.aTwice) systems.Add<A>(SystemsGroupsType::Default);
        EXPECT_FAILS_WITH(systems.Arrange(test.order), test.message);
    }

    SystemRegistry systems;
    systems.Add<B>(SystemsGroupsType::Default);
    systems.Add<A>(SystemsGroupsType::Default);
    const std::string_view order[] = {"A", "B"};
    systems.Arrange(order);
    EXPECT_EQ(systems.Types().front().name, "A");
}

}  // namespace
