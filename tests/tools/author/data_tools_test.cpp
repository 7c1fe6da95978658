/*
 * Tests the helpers that authoring tools use to read game data, look up types and make or inspect
 * objects. The AuthoredData tests write a small data folder, load it through GameData with a
 * matching catalog, and query the loaded assets. The plain tests work on objects built in the test
 * or on the game's own catalog. The last one needs an engine with a scene, but no frame is run in
 * it.
 */
#include "author/attributes.h"
#include "author/data_containers.h"
#include "author/game_data.h"
#include "author/game_types.h"
#include "author/localization_loader.h"
#include "author/reflection_extensions.h"
#include "core/components.h"
#include "core/config/config.h"
#include "core/handover/components.h"
#include "engine/base/files.h"
#include "support/test_support.h"

namespace {

using testing::ElementsAre;

class AuthoredData : public testing::Test {
protected:
    AuthoredData() {
        Write("text/a.json", R"({ "x": { "en": "x", "ru": "x" }, "y": { "en": "y", "ru": "y" } })");
        // The heir has no name of its own and takes "x" from its base, which is why "x" turns up
        // twice among the names below.
        Write("presets/a.json", R"({
            "base": { "components": { "NameComponent": { "name": "x" } } },
            "heir": { "archetype": "base", "components": {
                "LoadingDescriptionsComponent": { "descriptions": ["y", "x"] } } },
            "other": { "components": { "NameComponent": { "name": "y" } } } })");
        // The plain entry leaves its tag unset, to show what a selector makes of an empty one.
        Write("config/a.json", R"({
            "wheel": { "ComponentDataBase": { "tag": "round" } },
            "plain": { "ScriptableDataBase": {} },
            "cart": { "EntityDataBase": { "tag": "vehicle", "data": ["wheel"] } } })");
        // GameData reads a folder through this catalog, so each class used in the files above has
        // to be added here first.
        catalog.AddAssetFolder<EntityPreset>("presets");
        catalog.AddAsset<ScriptableDataBase>();
        catalog.AddAsset<ComponentDataBase>();
        catalog.AddAsset<EntityDataBase>();
    }

    void Write(const std::string& file, std::string_view text) {
        std::filesystem::create_directories((folder.Path() / file).parent_path());
        ReplaceFile(folder.Path() / file, text);
    }

    TemporaryFolder folder;
    Catalog catalog;
};

TEST_F(AuthoredData, IsCheckedAsTheGameChecksIt) {
    // The check runs while GameData is being built, so the constructor itself throws, and the
    // message leads with the file and the preset.
    catalog.dataChecks.push_back(
        [](const Assets& assets, const Scene&) { assets.Get<EntityPreset>("heir").FailData("too young"); });
    EXPECT_FAILS_WITH(GameData(folder.Path(), catalog), "presets/a.json: heir: too young");
}

TEST_F(AuthoredData, AComponentSelectorOffersTextsAndListsOfThem) {
    const GameData data(folder.Path(), catalog);
    const Assets& assets = data.GetAssets();
    StringEntityComponentSelectorAttribute names(componentType<NameComponent>);
    // One text for each preset in file order, with duplicates kept: base, heir, other.
    EXPECT_THAT(names.GetTypes(assets), ElementsAre("x", "x", "y"));
    EXPECT_EQ(names.GetPresets(assets), assets.All<EntityPreset>());
    names.SelectedPreset = assets.Find<EntityPreset>("other");
    EXPECT_EQ(names.GetPresetValue(), "y");

    StringEntityComponentSelectorAttribute tips(componentType<LoadingDescriptionsComponent>);
    tips.SelectedPreset = assets.Find<EntityPreset>("heir");
    // A component with a list gives its texts in stored order, unsorted. It has no single value to
    // offer, so the presets and the preset value below stay empty.
    EXPECT_THAT(tips.GetTypes(assets), ElementsAre("y", "x"));
    EXPECT_THAT(tips.GetPresets(assets), testing::IsEmpty());
    EXPECT_EQ(tips.GetPresetValue(), "");
}

TEST_F(AuthoredData, AValueSelectorReadsOneFieldOfAClassAndItsHeirs) {
    const GameData data(folder.Path(), catalog);
    // The wheel gives "round" and the plain entry an empty text. The cart's "vehicle" is not in
    // the list.
    EXPECT_THAT(StringValueSelectorAttribute(data, "ScriptableDataBase", "tag").GetTypes(), ElementsAre("round", ""));
    // A field that does not exist gives an empty list, while one that is not a text, as on the
    // next line, makes the constructor throw.
    EXPECT_THAT(StringValueSelectorAttribute(data, "EntityDataBase", "absent").GetTypes(), testing::IsEmpty());
    EXPECT_FAILS_WITH(StringValueSelectorAttribute(data, "EntityPreset", "autoInit"), "holds another type");
}

TEST_F(AuthoredData, AContainerFindsItsElementsAndTakesAStrangerForNull) {
    const GameData data(folder.Path(), catalog);
    const auto* wheel = data.GetAssets().Find<ComponentDataBase>("wheel");
    const auto* plain = data.GetAssets().Find<ScriptableDataBase>("plain");
    const auto& cart = data.GetAssets().Get<EntityDataBase>("cart");
    EXPECT_EQ(cart.GetElementByTag("round"), wheel);

    EntityDataBase parts;
    // The plain entry is not of the element class, so it is stored as null but still takes up a
    // place. That puts the first wheel at index 1.
    for (const auto* element : std::vector<const ScriptableDataBase*>{plain, wheel, wheel}) parts.AddElem(element);
    EXPECT_THAT(parts.DataAsObjects(), ElementsAre(nullptr, wheel, wheel));
    EXPECT_EQ(parts.GetElementIndex(wheel), 1);
    // Tags are compared with regard to case, and the null at the front must not upset the search.
    EXPECT_EQ(parts.GetElementByTag("Round"), nullptr);
    // A stranger counts as null here too, so this removes the null entry. The next call takes out
    // one wheel only: [null, wheel, wheel] becomes [wheel, wheel] and then [wheel].
    parts.RemoveElem(plain);
    parts.RemoveElem(wheel);
    EXPECT_THAT(parts.Data(), ElementsAre(wheel));
    EXPECT_EQ(parts.GetElementIndex(nullptr), -1);

    EntityCreatorOf<EntityDataBase> creator;
    creator.AddElem(&cart);
    EXPECT_THAT(creator.Data(), ElementsAre(&cart));
}

TEST(AssetRegistry, HoldsTheFirstAssetOfEachExactClass) {
    const ComponentDataBase first, second;
    Utils::ScriptableDataBase registry;
    registry.objects = {nullptr, &first, &second};
    // The order of these three lookups matters: this one finds nothing, and the same lookup finds
    // `first` once another has run in between.
    EXPECT_EQ(registry.GetObject<ComponentDataBase>(), nullptr);
    // Only the exact class counts, so the two assets of a derived class do not answer for their
    // base.
    EXPECT_EQ(registry.GetObject(typeid(ScriptableDataBase)), nullptr);
    EXPECT_EQ(registry.GetObject<ComponentDataBase>(), &first);
}

std::vector<std::string_view> Names(const GameTypeList& types) {
    std::vector<std::string_view> names;
    for (const GameType* type : types) names.push_back(type->name);
    return names;
}

TEST(GameTypes, AreFoundByNameAndByBase) {
    const GameTypes types(MakeCatalog());
    // This list includes the base itself and WorldControllerBase. The next one drops both and
    // keeps the two controllers.
    EXPECT_THAT(Names(types.GetTypesFromAssemblyFromBaseType("BaseStartup")),
                ElementsAre("BaseStartup", "WorldControllerBase", "GlobalController", "RegionController"));
    EXPECT_THAT(Names(types.GetTypeFromAssemlyRealizedInterface("BaseStartup")),
                ElementsAre("GlobalController", "RegionController"));
    EXPECT_THAT(Names(types.GetTypeFromAssemlyRealizedInterface("IInitSystem")),
                testing::Contains("AutoGeneratedEcsFilterComponents"));
    EXPECT_EQ(types.GetTypeByString("Nothing"), nullptr);
    // Excluding one component type must shorten the list by exactly one.
    EXPECT_EQ(types.GetUniqueTypesFromAssemblyFromBaseType("IComponent", {types.GetTypeByString("IdComponent")}).size(),
              ComponentTypeRegistry::Entries().size() - 1);
}

TEST(ObjectsCreator, MakesWhatCanStandAlone) {
    const GameTypes types(MakeCatalog());
    // An unknown name gives a null type, as the test above shows, so only names that exist may be
    // passed to this.
    const auto make = [&types](const char* name) { return ObjectsCreator::Instance(*types.GetTypeByString(name)); };
    EXPECT_TRUE(std::any_cast<ComponentValue>(make("IdComponent")).Is<IdComponent>());
    EXPECT_TRUE(std::dynamic_pointer_cast<SaveConfig>(std::any_cast<std::shared_ptr<DataAsset>>(make("SaveConfig"))));
    EXPECT_FAILS_WITH(make("GlobalController"), "cannot be made");

    // Price cannot be made without an argument, and the 5 is overridden by whatever the
    // constructor receives. The expected 0 shows that the default plays no part.
    struct Price {
        explicit Price(int coins) : coins(coins) {}
        int coins = 5;
    };
    EXPECT_EQ(ObjectsCreator::GetInstance<Price>()().coins, 0);
}

class Bell : public DataAsset {
    FIELDS(Bell, DataAsset, weight, TRANSIENT(rung), TRANSIENT(EVENT_CRACKED));

    int weight = 3;
    Signal<> rung;
    Signal<> EVENT_CRACKED;
};

// Has no fields of its own, so each lookup below succeeds only by going on to the base class.
class ChurchBell final : public Bell {
    FIELDS(ChurchBell, Bell);
};

TEST(ReflectionExtensions, ReachInheritedFieldsAndEvents) {
    ChurchBell bell;
    const TypeInfo& type = TypeOf<ChurchBell>();
    EXPECT_EQ(GetFieldValue<int>(type, &bell, "weight"), 3);
    // An absent field gives the type's zero value instead of throwing.
    EXPECT_EQ(GetFieldValue<int>(type, &bell, "absent"), 0);

    std::string heard;
    bell.rung.Subscribe([&heard] { heard += "r"; });
    bell.EVENT_CRACKED.Subscribe([&heard] { heard += "c"; });
    // "weight" is no event and clears nothing, so the first round adds "rc". Clearing "rung"
    // leaves "c" for the second, and "Cracked", which finds EVENT_CRACKED, leaves nothing for the
    // third.
    for (const char* name : {"weight", "rung", "Cracked"}) {
        ClearEventInvocations(type, &bell, name);
        bell.rung();
        bell.EVENT_CRACKED();
    }
    EXPECT_EQ(heard, "rcc");
    EXPECT_EQ(bell.weight, 3);
}

TEST_F(EngineTest, TheLocalizationLoaderEmptiesItsRootAtOnce) {
    SceneObject& root = engine.scene.CreateObject("phrases");
    // The Ref turns false once its object is destroyed, so it tells real destruction from mere
    // removal from the list of children.
    const Ref<SceneObject> first = &root.CreateChild("first");
    root.CreateChild("second");
    auto& loader = root.AddBehaviour<LocalizationLoader>();
    loader.localizationRoot = &root;
    loader.RemoveAllTranslations();
    EXPECT_FALSE(first);
    EXPECT_TRUE(root.Children().empty());
}

}  // namespace
