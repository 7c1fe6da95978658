/*
 * Checks the component registry and the operations that build, copy, save, log and compare
 * entities from lists of components whose types are known only at run time. Most tests make
 * entities through the fixture, which sends a component list through AddComponents, and then look
 * at the result by typed access or as JSON text. That path differs from a typed Set, because it
 * drops the fields that a save would not hold. The later tests cover presets with an archetype,
 * the typed log, and the rules by which an entity is matched to a wanted list or to a stat
 * modifier.
 */
#include <nlohmann/json.hpp>

#include "core/components.h"
#include "core/lifecycle/components.h"
#include "drive/query.h"
#include "economy/managers/components.h"
#include "economy/trading/components.h"
#include "engine/reflect/data_reader.h"
#include "engine/reflect/walker.h"
#include "entities/identifiers.h"
#include "entities/operations.h"
#include "progression/rewards/components.h"
#include "progression/tutorial/components.h"
#include "support/test_support.h"

namespace {

TEST(Registry, AFullNameMustMatchExactly) {
    EXPECT_TRUE(ComponentTypeRegistry::FindByFullName("Components.View.SPViewComponent"));
    EXPECT_FALSE(ComponentTypeRegistry::FindByFullName("Components.SPViewComponent"));
    EXPECT_FALSE(ComponentTypeRegistry::FindByFullName("SPViewComponent"));
}

// Runs over the whole registry, so a newly registered type is covered without a new test. Its
// default value must give the same text after being saved and loaded, and a type marked as an
// identifier must have fields that HashOf can handle, or it throws.
TEST(Registry, EveryTypeReadsBackWhatItSavesAndEveryIdentifierHashes) {
    for (const ComponentTypeEntry& entry : ComponentTypeRegistry::Entries()) {
        SCOPED_TRACE(entry.Name());
        ComponentValue value(*entry.type);
        const std::string saved = ComponentToJson(value);
        ReadJson(saved, entry.fields(), value.Record(), {.isSave = true});
        EXPECT_EQ(ComponentToJson(value), saved);
        if (entry.type->marks.Has(Marks::IdentifierComponent)) {
            EXPECT_NO_THROW(HashOf(entry.fields(), value.Record()));
        }
    }
}

class Entities : public testing::Test {
protected:
    // Goes through AddComponents and not through a typed Set, so transient fields arrive empty.
    // Tests that need such a field filled have to set it on the entity afterwards.
    EntityHandle Make(const ComponentList& components) {
        const EntityHandle entity = world.CreateEntity();
        AddComponents(entity, components);
        return entity;
    }

    EntityWorld world;
};

TEST_F(Entities, OnlyAssignmentByRunTimeTypeEmptiesTransientFields) {
    const SplineInfoComponent place{.currentDistance = 3, .totalDistance = 50};
    // The empty value in the list is skipped without an error, whereas UnsetComponent rejects one
    // given on its own.
    const EntityHandle entity = Make({ComponentValue(), place});
    EXPECT_EQ(entity.Get<SplineInfoComponent>().currentDistance, 3);
    EXPECT_EQ(entity.Get<SplineInfoComponent>().totalDistance, 0);
    EXPECT_EQ(entity.Set(place).totalDistance, 50);
}

TEST_F(Entities, AnAssignedManagerKeepsWhatItWasDrawnAndLosesWhatIsLookedUpAtStart) {
    const Sprite face;
    const ManagerComponent drawn{.id = 7,
                                 .isMale = true,
                                 .name = "Ann Lee",
                                 .iconColor = {1, 0.5f, 0.25f, 1},
                                 .icon = {VisualPartType::None, "face 3", &face},
                                 .visualParts = {{VisualPartType::Head, "hat", &face}},
                                 .grade = ManagerGrade::Rare,
                                 .bonusResearchValue = 0.25,
                                 .bonusInCityType = ManagerBonusInCityType::Income,
                                 .bonusInCityCaption = "Income",
                                 .bonusInCityValue = 1.5,
                                 .bonusBusinessTripType = ManagerBonusBusinessTripType::AdditionalReward,
                                 .bonusBusinessTripCaption = "More rewards",
                                 .bonusBusinessTripValue = 2,
                                 .bonusBusinessTripTime = 30};
    // The reference points into the world's storage, so it stays good after the temporary handle
    // is gone.
    const auto& stored = Make({drawn}).Get<ManagerComponent>();
    EXPECT_EQ(stored.iconColor, Color{});
    EXPECT_EQ(stored.bonusInCityCaption, "");
    EXPECT_EQ(stored.bonusBusinessTripCaption, "");
    EXPECT_EQ(stored.icon.visualPart, nullptr);
    EXPECT_EQ(stored.visualParts.at(0).visualPart, nullptr);
    // What is left is what a save holds, so a copy and a load agree.
    EXPECT_EQ(ComponentToJson(stored), ComponentToJson(drawn));
    EXPECT_THAT(ComponentToJson(drawn), testing::Not(testing::HasSubstr("Caption")));
}

TEST_F(Entities, TheNullHandleIsIgnoredButAStaleOneIsNot) {
    const EntityHandle entity = Make({IndexComponent{1}});
    AddComponent(EntityHandle::Null, IndexComponent{2});
    // A handle built from index 0 and version 0 counts as null even though it names a world, so
    // this call leaves the entity's component in place.
    UnsetComponent(EntityHandle(&world, 0, 0), IndexComponent{});
    EXPECT_EQ(entity.Get<IndexComponent>().index, 1);
    EXPECT_FAILS_WITH(UnsetComponent(entity, ComponentValue()), "empty");
    // Removal goes by type alone: the entity holds index 1, and a value of 9 still takes it off.
    // That was the last component, which destroys the entity, so the handle is stale on the next
    // line.
    UnsetComponent(entity, IndexComponent{9});
    EXPECT_FAILS_WITH(AddComponent(entity, IndexComponent{}), "destroyed");
}

TEST_F(Entities, ASnapshotIsACopyWithoutUnsavableAndDoomedEntities) {
    Make({IndexComponent{1}, UnSavableEntityComponent{}});
    const EntityHandle freed = Make({IndexComponent{2}});
    NewEventEntity(world).Set(IndexComponent{3});
    const EntityHandle kept = Make({IndexComponent{4}});
    freed.Destroy();
    const std::vector<ComponentList> snapshot = GetEntitiesSnapshot(world);
    // Changes the entity after the snapshot was taken. The text below still has 4, which shows
    // that the snapshot does not share storage with the world.
    kept.Set(IndexComponent{5});
    // Two entries come back for the four entities made, and one of them is empty, so code that
    // reads a snapshot has to accept an entry without components.
    EXPECT_EQ(ToJson(snapshot), R"([{},{"IndexComponent":{"index":4}}])");
}

TEST_F(Entities, ALookupGivesThePresetsOwnValueButTheArchetypesWinsOnTheEntity) {
    EntityPreset archetype;
    archetype.components = {IdComponent{3}, AmountComponent{2}};
    EntityPreset preset;
    // The preset keeps a plain pointer, so the archetype has to outlive it.
    preset.archetype = &archetype;
    preset.components = {AmountComponent{1}, IndexComponent{4}};
    EXPECT_EQ(preset.GetComponent<AmountComponent>().value, 1);
    EXPECT_EQ(preset.GetComponent<IdComponent>().id, 3);
    // Neither the preset nor its archetype has this component; the lookup then gives a default
    // value and does not fail.
    EXPECT_EQ(preset.GetComponent<AmountIntComponent>().value, 0);
    EXPECT_EQ(ToJson(GetComponents(CreateEntity(world, preset))),
              R"({"AmountComponent":{"value":2.0},"IndexComponent":{"index":4},"IdComponent":{"id":3}})");
}

/// Whether every object names its type, and every array is the values of an object that does.
bool IsTypedThroughout(const Json& json) {
    // An array that gets this far is in the wrong place. The one allowed position is the "$values"
    // member, whose elements are checked one by one below without passing the array itself to this
    // function.
    if (json.is_array()) return false;
    if (!json.is_object()) return true;
    if (!json.contains("$type")) return false;
    for (const auto& [name, member] : json.items()) {
        const bool typed =
            name == "$values" ? std::ranges::all_of(member, IsTypedThroughout) : IsTypedThroughout(member);
        // The two sides must agree: "$values" has to be an array and no other member may be one.
        // So {"$type":"T","a":[1]} fails here, and {"$type":"T","$values":[1,[2]]} fails on its
        // inner array.
        if (!typed || (name == "$values") != member.is_array()) return false;
    }
    return true;
}

TEST_F(Entities, TheLogOfAnEntityHasALinePerComponentInWhichEveryObjectNamesItsType) {
    EXPECT_EQ(GetComponentsLog(world.CreateEntity()), "");

    const TargetAddComponent addition{
        .target = CityComponent{}, .identifiers = {IndexComponent{2}}, .addComponent = LockComponent{}};
    const EntityHandle entity =
        Make({IndexComponent{4}, ManagerComponent{.visualParts = {{VisualPartType::Head, "hat"}}},
              VehicleStopPointsComponents{.points = {{VehicleDirectionType::ToCity, 0.5f}}},
              TutorialAddComponentsComponent{.components = {addition}},
              RewardsSequenceReceivedComponent{.receivedRewards = std::vector{true, false}}});
    const std::string log = GetComponentsLog(entity);
    EXPECT_TRUE(log.ends_with('\n'));
    std::vector<std::string> lines;
    std::istringstream stream(log);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    // Stops the test before the indexing below could run past the end. The lines follow the order
    // in which the components were given, so index 2 is the stop points.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], R"({"$type":"Components.IndexComponent","index":4})");
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(IsTypedThroughout(Json::parse(line)));
    }
    EXPECT_THAT(lines[2], testing::HasSubstr(R"("ToCity":0.5)"));
}

TEST_F(Entities, TheThreeKindsOfMatchingDiffer) {
    const ComponentValue kind = ApplicationSessionStartTimeComponent{};
    const ComponentValue sameKind = ApplicationSessionStartTimeComponent{DateTime::UnixEpoch()};
    const ComponentValue seven = IndexComponent{7};
    const ComponentValue zero = IndexComponent{0};
    const ComponentValue id = IdComponent{1};
    const ComponentValue plain = AmountComponent{1};
    const struct {
        const char* about;
        ComponentList entity;
        ComponentList wanted;
        // The expected results of IsEqualIdentifiers, EqualsByMainAndAdditionalIdentifiers and
        // EntityIdentity::Matches, in this order. The rows show that a main identifier is compared
        // by type and not by value, and that zero is a wildcard when wanted but not when held.
        // With unequal lists the first accepts fewer wanted identifiers and the second accepts
        // more. "Aa" and "BB" collide under a hash that multiplies by 31, as 65 * 31 + 97 and 66 *
        // 31 + 66 are both 2112, so the second takes them for equal.
        bool withWildcards, byHash, exactly;
    } cases[] = {
        {"a main identifier's value", {kind, seven, id}, {id, sameKind, seven}, true, true, true},
        {"another kind", {kind, seven}, {GlobalComponent{}, seven}, false, false, false},
        {"no main identifier", {seven}, {seven}, true, false, false},
        {"zero wanted", {kind, seven}, {kind, zero}, true, false, false},
        {"zero held", {kind, zero}, {kind, seven}, false, false, false},
        {"fewer wanted", {kind, seven, id}, {kind, seven}, true, false, false},
        {"more wanted", {kind, seven}, {kind, seven, id}, false, true, false},
        {"no identifier wanted", {kind, plain}, {kind, plain}, false, true, true},
        {"equal hashes", {kind, PresetNameComponent{"Aa"}}, {kind, PresetNameComponent{"BB"}}, false, true, false},
        {"nothing wanted", {kind}, {}, true, false, false}};
    for (const auto& match : cases) {
        SCOPED_TRACE(match.about);
        const EntityHandle entity = Make(match.entity);
        EntityPreset preset;
        preset.components = match.wanted;
        EXPECT_EQ(IsEqualIdentifiers(entity, match.wanted), match.withWildcards);
        EXPECT_EQ(EqualsByMainAndAdditionalIdentifiers(entity, preset), match.byHash);
        EXPECT_EQ(EntityIdentity(entity).Matches(EntityIdentity(match.wanted)), match.exactly);
    }
}

TEST_F(Entities, OnlyTheModifiersStatIdentifiersNarrowItsReach) {
    const EntityHandle tagged = Make({ComponentValue(ComponentTypeNamed("VehicleTypeComponent"))});
    const EntityHandle untagged = Make({IndexComponent{1}});
    // The second argument is the modifier. Without a stat identifier it reaches the tagged entity
    // as well; with one it needs an entity that has it too, which is why swapping the arguments
    // changes the answer.
    EXPECT_TRUE(IsEqualStatTypes(tagged, untagged));
    EXPECT_TRUE(IsEqualStatTypes(tagged, tagged));
    EXPECT_FALSE(IsEqualStatTypes(untagged, tagged));
}

}  // namespace
