#include "economy/trading/components.h"
#include "persistence/save/save_fixture.h"
#include "progression/trips/components.h"

using testing::HasSubstr;

namespace {

/// Type names with value texts.
using Saved = std::vector<std::pair<std::string, std::string>>;

std::string SaveText(const std::vector<Saved>& entities) {
    std::vector<std::string> names;
    std::vector<SaveEntity> saved;
    for (const Saved& components : entities) {
        saved.emplace_back();
        for (const auto& [name, value] : components) {
            const ComponentTypeEntry* entry = ComponentTypeRegistry::FindByName(name);
            saved.back().components.push_back({static_cast<int>(names.size()), value});
            names.push_back(entry ? entry->FullName() : "Components." + name);
        }
    }
    return ToSaveText({.snapshot = {{names}, {saved}}}, {});
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

class Restore : public SaveTest {
protected:
    void StartFrom(const std::string& text) {
        if (driver.IsRunning()) driver.Kill();
        PlantSave(text);
        driver.Start();
    }

    /// Adds a locked start entity that a load knows as `probe`, with `more` components.
    void AddProbe(std::string_view more = "") {
        WriteData("presets/region/probe.json", fmt::format(R"({{ "probe": {{ "autoInit": true, "components": {{
            "AnalyticsComponent": {{}}, "IdComponent": {{ "id": -7 }}, "LockComponent": {{}}, "EnabledState": {{}},
            "CostComponent": {{ "value": 3 }}, "AmountComponent": {{ "value": 1 }} {} }} }} }})",
                                                           more));
    }

    static Saved Probe(Saved others, int id = -7) {
        others.insert(others.begin(),
                      {{"AnalyticsComponent", "{}"}, {"IdComponent", fmt::format("{{\"id\":{}}}", id)}});
        return others;
    }

    const std::string probe = R"(IdComponent{"id":-7})";
    const Saved dayNine = {{"GlobalComponent", "{}"}, {"TimeComponent", "{}"}, {"DayComponent", R"({"day":9})"}};
};

// A second saved entity of the same identity is a twin that the game never saves: it is left out, not written over the
// first one's values.
TEST_F(Restore, MergesIntoTheEntityWithTheSameIdentityAndLeavesOutItsTwin) {
    AddProbe();
    const std::string text =
        SaveText({Probe({{"AmountIntComponent", R"({"value":5})"},
                         {"RetiredComponent", "{}"},
                         {"CostComponent", R"({"value":99})"},
                         {"DestroyEntityEvent", "{}"},
                         {"UnSavableEntityComponent", "{}"},
                         {"AmountComponent", R"({"value":6,"retired":true})"}}),
                  Probe({{"AmountComponent", R"({"value":4})"}, {"AmountIntComponent", R"({"value":7})"}})});
    const CapturedLog log;
    StartFrom(text);
    EXPECT_THAT(log.Text(), HasSubstr("is a second one of an entity that the save holds already"));
    const EntityHandle entity = Find(probe);
    EXPECT_EQ(entity.Get<AmountComponent>().value, 6);
    EXPECT_EQ(entity.Get<AmountIntComponent>().value, 5);
    EXPECT_EQ(entity.Get<CostComponent>().value, 3);
    EXPECT_TRUE(entity.Has<EnabledState>());
    EXPECT_FALSE(entity.Has<LockComponent>());
    EXPECT_FALSE(entity.Has<UnSavableEntityComponent>());
    EXPECT_EQ(Store().GetString("save.damaged-1"), text) << "the retired component can still be had back";
    EXPECT_EQ(Script("count SaveDataComponent"), "0");
}

// An entity that matches none that the presets made is one that the game made in play, and comes back only as a whole
// of such a kind: of a preset that the game makes in play, or with a part that only the systems add. A half one, or a
// stray part of the presets' entities, is left out, and the text is kept aside once.
TEST_F(Restore, MakesAnewOnlyWholeEntitiesOfKindsThatTheGameMakes) {
    AddProbe();
    WriteData("presets/region/probe-made.json", R"({ "probeMade": { "components": {
        "AnalyticsComponent": {}, "IdComponent": { "id": 0 }, "CostComponent": {} } } })");
    const Saved marks = {{"AmountIntComponent", R"({"value":-71})"}, {"CostComponent", "{}"}};
    Saved moreIdentifiers = Probe(marks);
    moreIdentifiers.emplace_back("IndexComponent", "{}");
    const Saved madeBySystems = {{"AmountIntComponent", R"({"value":-71})"}, {"CellPositionComponent", "{}"}};
    const Saved half = Probe({{"AmountIntComponent", R"({"value":-71})"}}, -8);
    const Saved strayWallet = {{"DiamondsComponent", R"({"diamonds":5})"}};
    const std::string text =
        SaveText({Probe(marks, -8), Probe(marks, -8), moreIdentifiers, madeBySystems, half, marks, strayWallet});
    const CapturedLog log;
    StartFrom(text);
    EXPECT_EQ(Script(R"(count AmountIntComponent{"value":-71})"), "4");
    EXPECT_EQ(Script(R"(count AmountIntComponent{"value":-71}+CostComponent)"), "0")
        << "shared data stays the presets'";
    EXPECT_EQ(Script(R"(count DiamondsComponent)"), "1");
    EXPECT_TRUE(Find(probe + "+EnabledState").Has<LockComponent>());
    EXPECT_EQ(Store().GetString("save.damaged-1"), text);
    EXPECT_THAT(log.Text(), HasSubstr("A saved AnalyticsComponent matches no entity of the presets"));
    EXPECT_THAT(log.Text(), HasSubstr("A saved entity of DiamondsComponent matches no entity of the presets"));
    EXPECT_THAT(log.Text(), HasSubstr("A saved entity of AmountIntComponent+CostComponent matches no entity"));
}

TEST_F(Restore, NumbersComeBackExactly) {
    AddProbe();
    driver.Start();
    for (const double number : {0.1 + 0.2, 1e57 / 3, 5e-324, -1e308}) {
        Find(probe).Set(AmountComponent{number});
        Script("quit\nstart");
        EXPECT_EQ(fmt::format("{:a}", Find(probe).Get<AmountComponent>().value), fmt::format("{:a}", number));
    }
    // The game makes no number that is not finite, so one in a save is damage, and the presets' value stands.
    for (const double number : {-std::numeric_limits<double>::infinity(), std::nan("")}) {
        Find(probe).Set(AmountComponent{number});
        Script("quit\nstart");
        EXPECT_EQ(Find(probe).Get<AmountComponent>().value, 1);
    }
}

TEST_F(Restore, ATextThatIsNoSaveIsKeptAndTheGameStartsAnew) {
    const std::string sound = SaveText({dayNine});
    for (const std::string& text : {sound.substr(0, sound.size() - 1), Replaced(sound, "entities", "entitles"),
                                    std::string("{}"), std::string("null"), std::string(100'000, '[')}) {
        const CapturedLog log;
        StartFrom(text);
        EXPECT_EQ(Day(), 1);
        EXPECT_THAT(log.Text(), HasSubstr("save.damaged-1"));
        Script("kill\nstart\nquit");
        EXPECT_EQ(Store().GetString("save.damaged-1"), text);
        EXPECT_FALSE(Store().HasKey("save.damaged-2"));
    }

    Script("store set save second\nstart");
    EXPECT_EQ(Store().GetString("save.damaged-2"), "second");
}

// A save that is damaged anew at every start must never fill the store; one damaged in the same way is kept once.
TEST_F(Restore, OnlyTheNewestDamagedCopiesAreKeptAndEachTextOnce) {
    for (int number = 1; number <= 5; ++number) {
        Store().SetString(fmt::format("save.damaged-{}", number), fmt::format("kept by an earlier version {}", number));
    }
    Store().Flush();
    for (const char* text : {"first", "second", "second", "third"})
        Script(fmt::format("store set save {}\nstart\nkill", text));
    const std::vector<std::string> kept = {"first", "second", "third"};
    for (std::size_t index = 0; index < kept.size(); ++index) {
        EXPECT_EQ(Store().GetString(fmt::format("save.damaged-{}", index + 1)), kept[index]);
    }
    EXPECT_FALSE(Store().HasKey("save.damaged-4"));
}

TEST_F(Restore, ADamagedComponentIsSkippedAndTheTextKept) {
    const auto withValue = [this](const char* type, const char* value) {
        Saved global = dayNine;
        global.insert(global.begin() + 1, {type, value});
        return SaveText({global});
    };
    const std::string sound = SaveText({dayNine});
    for (const std::string& text :
         {Replaced(sound, R"("typeIndex":1)", R"("typeIndex":3)"),
          Replaced(sound, R"("typeIndex":1)", R"("typeIndex":-1)"),
          Replaced(sound, R"("typeIndex":1)", R"("typeIndex":1e30)"),
          Replaced(sound, R"("value":"{}")", R"("value":"{")"),
          withValue("AmountIntComponent", R"({"value":99999999999})"), withValue("AmountIntComponent", "[]")}) {
        SCOPED_TRACE(text);
        StartFrom(text);
        EXPECT_EQ(Day(), 10) << "nine saved days, and the one that this start begins";
        EXPECT_FALSE(Find("GlobalComponent").Has<AmountIntComponent>());
        EXPECT_EQ(Store().GetString("save.damaged-1"), text);
    }
}

// An entity that only the save makes is left out whole when a part of it is lost, to damage or to a damaged type name:
// the systems would find it without a component that its kind always has (a running trip without its timer stopped
// every start).
TEST_F(Restore, AnEntityOfTheSaveAloneIsLeftOutWhenAComponentIsLost) {
    // The cell is a part that only the systems add, which makes it an entity of a kind that the game makes in play.
    const Saved sound = {{"AmountIntComponent", R"({"value":-71})"},
                         {"CellPositionComponent", "{}"},
                         {"AmountComponent", R"({"value":5})"}};
    const std::string text = SaveText({dayNine, sound});
    for (const std::string& damaged :
         {Replaced(text, R"({\"value\":5})", R"({\"value\":)"), Replaced(text, R"("typeIndex":5)", R"("typeIndex":40)"),
          Replaced(text, "Components.AmountComponent", "Compon{nts.AmountComponent")}) {
        SCOPED_TRACE(damaged);
        StartFrom(damaged);
        EXPECT_EQ(Day(), 10);
        EXPECT_EQ(Script(R"(count AmountIntComponent{"value":-71})"), "0");
        EXPECT_EQ(Store().GetString("save.damaged-1"), damaged);
    }
    StartFrom(text);
    EXPECT_EQ(Script(R"(count AmountIntComponent{"value":-71}+AmountComponent)"), "1");
}

// One that the presets made takes back only what they gave it once a part is lost, here a running trip's timer: to a
// damaged text, or to an index that names a type the entity holds already or a type without a value (which stopped
// every start).
TEST_F(Restore, AStartEntityThatLostAPartTakesBackOnlyWhatItsPresetsGaveIt) {
    Saved global = dayNine;
    global.insert(global.end(), {{"BusinessTripActiveState", "{}"},
                                 {"ProcessingComponent", R"({"processingTime":3600.0,"currentTime":57.75})"}});
    const std::string text = SaveText({global, {{"EnabledState", "{}"}}});
    for (const std::string& damaged :
         {Replaced(text, R"("typeIndex":4)", R"("typeIndex":0)"),
          Replaced(text, R"("typeIndex":4)", R"("typeIndex":5)"), Replaced(text, R"(:57.75})", R"(:57.75)"),
          Replaced(text, "Components.ProcessingComponent", ""),
          Replaced(text, "Components.ProcessingComponent", "Components."),
          Replaced(text, "Components.ProcessingComponent", "Components.9ProcessingComponent")}) {
        SCOPED_TRACE(damaged);
        StartFrom(damaged);
        Script("run 1");
        EXPECT_EQ(Day(), 10);
        EXPECT_FALSE(Find("GlobalComponent").Has<BusinessTripActiveState>());
        EXPECT_EQ(Store().GetString("save.damaged-1"), damaged);
    }
    StartFrom(text);
    EXPECT_TRUE(Find("GlobalComponent").Has<BusinessTripActiveState>());
}

TEST_F(Restore, AnEntityWithADamagedIdentifierIsLeftOut) {
    for (const char* value : {R"({"type":4096})", R"({"type":)"}) {
        StartFrom(
            SaveText({{{"AmountIntComponent", R"({"value":-71})"}, {"TradingCityTypeIdentifierComponent", value}}}));
        EXPECT_EQ(Script(R"(count AmountIntComponent{"value":-71})"), "0");
        EXPECT_TRUE(Store().HasKey("save.damaged-1"));
    }
}

// A purchase whose source type became the global entity's tag would be merged into the global entity, and take it
// along when the purchase is done with.
TEST_F(Restore, AnEntityWithTwoMainIdentifiersIsLeftOut) {
    const std::string text = SaveText(
        {dayNine,
         {{"NoAdsPurchaseComponent", "{}"}, {"GlobalComponent", "{}"}, {"AmountIntComponent", R"({"value":-71})"}}});
    StartFrom(text);
    EXPECT_EQ(Day(), 10);
    EXPECT_EQ(Script(R"(count AmountIntComponent{"value":-71})"), "0");
    EXPECT_EQ(Script("count GlobalComponent+MoneyComponent"), "1");
    EXPECT_EQ(Store().GetString("save.damaged-1"), text);
}

/// Keeps the error events of the statistics service.
class ErrorEvents final : public IGameStatistics {
public:
    void Initialize() override {}
    void ErrorEvent(std::string_view message) override { errors.emplace_back(message); }
    void DesignEvent(std::string_view, std::optional<int>) override {}
    void PurchaseEvent(const BusinessEvent&) override {}

    std::vector<std::string> errors;
};

// No arithmetic gets rid of a NaN, money that is infinite is never spent, and a saved price near the largest double
// made it so at the first sale. A save damaged on the disk or written by a faulty version brings such amounts.
TEST_F(Restore, AmountsComeBackFiniteAndCurrenciesNotBelowZero) {
    ErrorEvents statistics;
    driver.onLaunch = [&statistics](LocalPlatform& platform) {
        platform.services.Provide<IGameStatistics>(&statistics);
    };
    const std::string largest = fmt::format("{}", std::numeric_limits<double>::max());
    const struct {
        const char* type;
        std::string saved;
        std::string restored;
        int faults;
    } cases[] = {
        {"MoneyComponent", R"({"money":"NaN"})", R"({"money":0.0})", 1},
        {"MoneyComponent", R"({"money":"Infinity"})", R"({"money":)" + largest + "}", 1},
        {"MoneyComponent", R"({"money":"-Infinity"})", R"({"money":0.0})", 1},
        {"MoneyComponent", R"({"money":-5})", R"({"money":0.0})", 1},
        {"DiamondsComponent", R"({"diamonds":-5})", R"({"diamonds":0})", 1},
        {"ResearchPointComponent", R"({"researchPoint":"Infinity"})", R"({"researchPoint":)" + largest + "}", 1},
        {"ResearchPointBankComponent", R"({"researchPoint":-0.5})", R"({"researchPoint":0.0})", 1},
        {"SPCurrencyComponent", R"({"amount":-5})", R"({"amount":0})", 1},
        {"CapacityComponent", R"({"maxCapacity":"Infinity","amount":"NaN"})",
         R"({"maxCapacity":)" + largest + R"(,"amount":0.0})", 2},
        {"CollectComponent", R"({"amount":"-Infinity"})", R"({"amount":0.0})", 1},
        {"OfflineIncomeState", R"({"offlineIncome":"NaN"})", R"({"offlineIncome":0.0})", 1},
        {"UpgradeCostComponent", R"({"Value":"NaN","CurrentValue":"-Infinity"})", R"({"Value":0.0,"CurrentValue":0.0})",
         2},
        {"SpeedModifierComponent", R"({"MultiplicativeValue":"NaN","AdditiveValue":"Infinity","AdditionalValue":-2.5})",
         R"({"MultiplicativeValue":null,"AdditiveValue":null,"AdditionalValue":-2.5})", 2},
    };
    for (const auto& [type, saved, restored, faults] : cases) {
        SCOPED_TRACE(saved);
        statistics.errors.clear();
        // Of a kind that the game makes in play, by its cell.
        const std::string text = SaveText(
            {dayNine, {{"AmountIntComponent", R"({"value":-71})"}, {"CellPositionComponent", "{}"}, {type, saved}}});
        StartFrom(text);
        const std::string query = fmt::format(R"(get AmountIntComponent{{"value":-71}} {})", type);
        EXPECT_EQ(Script(query), restored);
        EXPECT_EQ(Day(), 10);
        EXPECT_EQ(Store().GetString("save.damaged-1"), text);
        EXPECT_EQ(std::ranges::count_if(statistics.errors,
                                        [&](const std::string& error) {
                                            return error.find(fmt::format("{}.", type)) != std::string::npos;
                                        }),
                  faults);

        Script("quit\nstart");
        EXPECT_EQ(Script(query), restored);
        EXPECT_EQ(std::ranges::count_if(statistics.errors,
                                        [&](const std::string& error) {
                                            return error.find(fmt::format("{}.", type)) != std::string::npos;
                                        }),
                  faults)
            << "reported again from the save that the game wrote itself";
    }

    statistics.errors.clear();
    StartFrom(SaveText({{{"AmountIntComponent", R"({"value":-71})"},
                         {"CellPositionComponent", "{}"},
                         {"MoneyComponent", R"({"money":)" + largest + "}"}}}));
    EXPECT_EQ(Script(R"(get AmountIntComponent{"value":-71} MoneyComponent)"), R"({"money":)" + largest + "}");
    EXPECT_FALSE(Store().HasKey("save.damaged-1"));
    EXPECT_THAT(statistics.errors, testing::IsEmpty());
}

// Numbers of fields that are not amounts spread too: a cycle of no length made 37 stocks no number within 5 s, and a
// price below zero took the money below zero. Each comes back as the presets made it, and a level as the nearest.
TEST_F(Restore, EveryNumberComesBackAsOneThatTheGameCouldHaveMade) {
    AddProbe(R"(, "ProcessingComponent": { "processingTime": 3, "currentTime": 0.5 },
        "CargoCostComponent": { "Value": 4, "CurrentValue": 4 }, "CapacityComponent": { "maxCapacity": 50, "amount": 10 },
        "LevelComponent": { "levelIndex": 2, "maxLevel": 5 }, "SpeedModifierComponent": { "MultiplicativeValue": 1.5 })");
    const struct {
        const char* type;
        const char* saved;
        const char* restored;
    } cases[] = {
        {"ProcessingComponent", R"({"processingTime":"NaN","currentTime":0.25})",
         R"({"processingTime":3.0,"currentTime":0.25})"},
        {"ProcessingComponent", R"({"processingTime":-5.0,"currentTime":"-Infinity"})",
         R"({"processingTime":3.0,"currentTime":0.5})"},
        {"CargoCostComponent", R"({"Value":-1.0,"CurrentValue":-1.0})", R"({"Value":4.0,"CurrentValue":4.0})"},
        {"CapacityComponent", R"({"maxCapacity":-3.0,"amount":-1e300})", R"({"maxCapacity":50.0,"amount":10.0})"},
        {"LevelComponent", R"({"levelIndex":2147483647,"implementationLevelIndex":0,"maxLevel":5})",
         R"({"levelIndex":5,"implementationLevelIndex":0,"maxLevel":5})"},
        {"LevelComponent", R"({"levelIndex":-9,"implementationLevelIndex":0,"maxLevel":-3})",
         R"({"levelIndex":-1,"implementationLevelIndex":0,"maxLevel":5})"},
        {"SpeedModifierComponent", R"({"MultiplicativeValue":-1.0,"AdditiveValue":null,"AdditionalValue":null})",
         R"({"MultiplicativeValue":1.5,"AdditiveValue":null,"AdditionalValue":null})"},
    };
    for (const auto& [type, saved, restored] : cases) {
        SCOPED_TRACE(saved);
        const std::string text = SaveText({dayNine, Probe({{type, saved}})});
        StartFrom(text);
        const std::string query = fmt::format("get {} {}", probe, type);
        EXPECT_EQ(Script(query), restored);
        EXPECT_EQ(Day(), 10);
        EXPECT_EQ(Store().GetString("save.damaged-1"), text);
        Script("run 5\nquit\nstart");
        EXPECT_EQ(Script(query), restored);
        EXPECT_FALSE(Store().HasKey("save.damaged-2")) << "the game's own save taken for damaged";
    }
}

// A playing time below zero was written to every copy, and one beyond any that could have been played won every start.
TEST_F(Restore, APlayingTimeThatCouldNotHaveBeenPlayedIsDamage) {
    const auto played = [](const char* gameTime) {
        return SaveText({{{"GlobalComponent", "{}"}, {"TimeComponent", gameTime}, {"DayComponent", R"({"day":9})"}}});
    };
    const std::string sound = played(R"({"gameTime":"00:30:00"})");
    for (const std::string& text : {Replaced(sound, R"("playingTime":0.0)", R"("playingTime":-5)"),
                                    Replaced(sound, R"("playingTime":0.0)", R"("playingTime":922337203685)"),
                                    Replaced(sound, R"("playingTime":0.0)", R"("playingTime":"NaN")"),
                                    played(R"({"gameTime":-922337203370})"), played(R"({"gameTime":922337203685})")}) {
        SCOPED_TRACE(text);
        StartFrom(text);
        EXPECT_EQ(Day(), 10);
        EXPECT_EQ(Store().GetString("save.damaged-1"), text);
        Script("quit");
        const double seconds = FromSaveText(Store().GetString("save")).playingTime;
        EXPECT_TRUE(seconds >= 0 && seconds < 3600) << seconds;
    }
}

TEST_F(Restore, AnImpossiblePlayingTimeDoesNotCostTheSave) {
    for (const char* time : {R"("playingTime":-5)", R"("playingTime":"NaN")"}) {
        StartFrom(Replaced(SaveText({dayNine}), R"("playingTime":0.0)", time));
        EXPECT_EQ(Day(), 10);
    }
}

TEST_F(Restore, ADamagedSaveIsNotReplacedWithoutItsCopy) {
    UseFailingStore();
    failing.visible = failing.durable = {{"save", "damaged"}};
    failing.diskIsFull = true;
    driver.Start();
    failing.diskIsFull = false;
    driver.Quit();
    EXPECT_EQ(failing.durable["save.damaged-1"], "damaged");
    EXPECT_NO_THROW(FromSaveText(failing.durable["save"]));
}

}  // namespace
