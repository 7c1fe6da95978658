// The line `mutate COUNT WHAT`: starts the game COUNT times on damaged input, each time damaged anew, and checks that
// it neither crashes nor hangs, and that a damaged save is never lost. WHAT is one of
//   save   the local save, as the game left it when the line began; its bytes, or the names in its type table
//   values the same save, still sound as text, with numbers that the game never makes: below zero, huge, levels
//          beyond the last, playing times that could not have been played. The game must bring each back into range:
//          the save that it writes holds only finite numbers and no currency below zero, and the next start finds it
//          sound
//   cloud  the bytes of the saved game in the cloud folder
//   old    the earlier edition's save, under its own store key
//   data   one of the game's data files, in a copy of the data folder
// With a FILE, the hash of each input is added to it as a line, so that long runs over many seeds can count how many
// of their inputs differ.
// An input that takes too long ends the process; the input is then in the home, under "mutated-input".
//
// The line `mutate sweep PART/PARTS [SCRIPT...]` goes through every number of the save as the line began, field by
// field: the first of each field of each component of each kind of entity, set in turn to each of -1, 0, 2147483647,
// -2147483648, 1e300 and -1e300 (integers only to the first four), and every list made empty. Each such save starts,
// plays the lines of each SCRIPT in turn (a refused tap, key or expectation is the save's state, not a fault; a fault
// that the game throws is one), plays 30 s with `play`, and starts again. It fails on a start that is refused, on
// anything that the game throws, on a hang, and on money, bought cities or built buildings that fell without the
// damaged save being kept aside, either at the restore or from the quit to the next start. The variants stand in one
// order; PART of PARTS plays every PARTS-th of them, from the PART-th, so that shards run side by side.

#include <fmt/ranges.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>
#include <unordered_set>

#include "core/lifecycle/components.h"
#include "drive/driver.h"
#include "drive/hands.h"
#include "economy/citybuilder/components.h"
#include "economy/trading/components.h"
#include "economy/trading/wallet.h"
#include "engine/base/files.h"
#include "engine/controls/controls.h"
#include "engine/reflect/json.h"
#include "engine/time/date_time.h"
#include "entities/registry.h"
#include "persistence/save/binary_form.h"
#include "persistence/save/records.h"
#include "ui/framework/ui_system.h"

namespace fs = std::filesystem;

namespace {

/// Far more than any start takes, even under the sanitizers.
constexpr auto patience = std::chrono::seconds(120);
/// After the start, the game runs this long, so that what the loading left behind meets the systems.
constexpr double playSeconds = 1;
/// A line of a long run, at a few inputs a second: about half an hour.
constexpr int mostInputs = 10000;
const std::string cloudFile = "ten-cities.saved";

/// Ends the process when one input takes longer than `patience`.
class Watchdog {
public:
    explicit Watchdog(std::string input) : watcher([this, input = std::move(input)] { Watch(input); }) {}
    Watchdog(const Watchdog&) = delete;
    ~Watchdog() {
        {
            const std::scoped_lock lock(mutex);
            done = true;
        }
        woken.notify_one();
        watcher.join();
    }

private:
    void Watch(const std::string& input) {
        std::unique_lock lock(mutex);
        if (woken.wait_for(lock, patience, [this] { return done; })) return;
        std::fprintf(stderr, "mutate: the game hangs on %s\n", input.c_str());
        std::_Exit(3);
    }

    std::mutex mutex;
    std::condition_variable woken;
    bool done = false;
    std::thread watcher;
};

/// Damage as it happens to files: flipped bits, lost and repeated pieces, a cut end, and numbers out of range.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    std::string Damage(std::string text) {
        const int blows = random.Value() < 0.7 ? 1 : random.Range(2, 6);
        for (int blow = 0; blow < blows; ++blow) Strike(text);
        return text;
    }

    /// A save whose type table is damaged, or written by a release that renamed or removed types: the bytes stay a
    /// save, and what it loses is told by the names alone. The identifiers' names matter most.
    std::string DamageTypes(const std::string& text) {
        SaveSnapshot save = FromSaveText(text);
        if (!save.snapshot.types.types || save.snapshot.types.types->empty()) return text;
        std::vector<std::string>& names = *save.snapshot.types.types;
        std::vector<std::size_t> identifiers;
        for (std::size_t index = 0; index < names.size(); ++index) {
            const ComponentTypeEntry* entry = ComponentTypeRegistry::FindByFullName(names[index]);
            if (entry && entry->type->marks.Has(Marks::IdentifierMainComponent | Marks::IdentifierComponent)) {
                identifiers.push_back(index);
            }
        }
        const int blows = random.Range(1, 4);
        for (int blow = 0; blow < blows; ++blow) {
            const bool identifier = !identifiers.empty() && random.Value() < 0.6;
            const std::size_t at = identifier ? identifiers[Index(identifiers.size())] : Index(names.size());
            std::string& name = names[at];
            switch (random.Range(0, 5)) {
                case 0: name.clear(); break;
                case 1: name.insert(name.rfind('.') + 1, "Retired"); break;
                case 2: std::swap(name, names[Index(names.size())]); break;
                case 3: name = names[Index(names.size())]; break;
                default: name[Index(name.size())] = "\0 .{\"\\"[random.Range(0, 6)];
            }
        }
        return ToSaveText(save, {});
    }

private:
    std::size_t Index(std::size_t size) {
        return size == 0 ? 0 : static_cast<std::size_t>(random.Range(0, static_cast<int>(size)));
    }

    std::size_t Place(const std::string& text) {
        return static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size())));
    }

    void Strike(std::string& text) {
        static constexpr std::string_view bytes("\0\xff\"{}[],:-9\\e.\n", 15);
        static const std::string_view hostile[] = {"-1",         "0",           "-0",
                                                   "1e308",      "-1e308",      "1e999",
                                                   "2147483648", "-2147483649", "9223372036854775808",
                                                   "1e-320",     "NaN",         "null",
                                                   "true",       "\"\"",        "[]",
                                                   "{}",         "0.5",         "99999999999999999999999"};
        if (text.empty()) {
            text = std::string(hostile[random.Range(0, static_cast<int>(std::size(hostile)))]);
            return;
        }
        const std::size_t at = Place(text);
        const std::size_t length = std::min<std::size_t>(random.Range(1, 65), text.size() - at);
        switch (random.Range(0, 8)) {
            case 0: text[at] = static_cast<char>(text[at] ^ (1 << random.Range(0, 8))); break;
            case 1: text[at] = bytes[random.Range(0, static_cast<int>(bytes.size()))]; break;
            case 2: text.erase(at, length); break;
            case 3: text.insert(at, text.substr(Place(text), length)); break;
            case 4: text.resize(at); break;
            case 5: text.insert(at, 1, static_cast<char>(random.Range(0, 256))); break;
            default: ReplaceANumber(text, at, hostile[random.Range(0, static_cast<int>(std::size(hostile)))]);
        }
    }

    static void ReplaceANumber(std::string& text, std::size_t from, std::string_view with) {
        const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        std::size_t begin = from;
        while (begin < text.size() && !isDigit(text[begin])) ++begin;
        if (begin == text.size()) return;
        if (begin > 0 && text[begin - 1] == '-') --begin;
        std::size_t end = begin + 1;
        while (end < text.size() &&
               (isDigit(text[end]) || std::string_view(".eE+-").find(text[end]) != std::string_view::npos)) {
            ++end;
        }
        text.replace(begin, end - begin, with);
    }

    Random random;
};

/// Puts finite numbers that the game never makes where numbers stand in a sound save: in a component's value, as a
/// time span, or as the playing time. The text stays a save that reads.
class OddValues {
public:
    explicit OddValues(std::uint64_t seed) : random(seed) {}

    std::string Put(const std::string& text) {
        Json save = ParseJson(text);
        const int blows = random.Range(1, 5);
        for (int blow = 0; blow < blows; ++blow) Strike(save);
        return save.dump();
    }

private:
    double Odd() {
        static constexpr double odd[] = {-1,          -5,   -1e300,  1e300,        1e308,         2147483647,
                                         -2147483648, 1e15, -1e-300, 922337203685, -922337203370, 3155760000.5,
                                         0.5};
        return odd[random.Range(0, static_cast<int>(std::size(odd)))];
    }

    static void Collect(Json& value, std::vector<Json*>& places) {
        if ((value.is_number() && !value.is_boolean()) ||
            (value.is_string() && value.get<std::string>().find(':') != std::string::npos &&
             TimeSpan::Parse(value.get<std::string>()))) {
            places.push_back(&value);
        }
        if (value.is_structured()) {
            for (Json& part : value) Collect(part, places);
        }
    }

    void Strike(Json& save) {
        Json& entities = save["snapshot"]["world"]["entities"];
        if (random.Value() < 0.1 || !entities.is_array() || entities.empty()) {
            save["playingTime"] = Odd();
            return;
        }
        for (int attempt = 0; attempt < 50; ++attempt) {
            Json& components =
                entities[static_cast<std::size_t>(random.Range(0, static_cast<int>(entities.size())))]["components"];
            if (!components.is_array() || components.empty()) continue;
            Json& component =
                components[static_cast<std::size_t>(random.Range(0, static_cast<int>(components.size())))];
            Json value = ParseJson(component["value"].get<std::string>());
            std::vector<Json*> places;
            Collect(value, places);
            if (places.empty()) continue;
            *places[static_cast<std::size_t>(random.Range(0, static_cast<int>(places.size())))] = Odd();
            component["value"] = value.dump();
            return;
        }
    }

    Random random;
};

/// A save of the earlier edition with a little of everything that the import reads.
std::string EarlierEditionSave() {
    const auto tuple = [](std::initializer_list<Json> items) {
        Json json;
        int number = 0;
        for (const Json& item : items) json["Item" + std::to_string(++number)] = item;
        return json.dump();
    };
    const auto building = [&](const char* tag, int a, int b, const char* expansion) {
        return tuple({tag, true, tuple({a, b, expansion})});
    };
    const std::pair<const char*, std::string> elements[] = {
        {"Donate", "120"},
        {"PlayerCity", R"({"Item1":{"value":637000000000000000},"Item2":5000.5,"Item3":0.5,"Item4":3})"},
        {"SpecialProject", R"({"amount":10,"upgradeAmount":3,"totalUpgradesNumber":5})"},
        {"City1", tuple({40, 0.0, 0.0})},
        {"City2", tuple({30, 0.0, 0.0})},
        {"BuildingsSkins", tuple({Json::array({tuple({0, 4, 2}), tuple({0, 3, 0})}), true})},
        {"CityBuilder",
         tuple({true, Json::array({building("cottage", 2, 1, "Square"), building("postOffice", 0, 0, "Town/Mill")})})}};
    Json list = Json::array({7});
    for (const auto& [key, text] : elements) list.push_back({{"key", key}, {"jsonString", text}});
    return tuple({list, true});
}

class MutationRun {
public:
    MutationRun(Driver& driver, std::string_view what)
        : driver(driver), what(what), mutator(Seed(driver, what)), oddValues(Seed(driver, what) + 2) {
        Require(what == "save" || what == "values" || what == "cloud" || what == "old" || what == "data",
                "expected save, values, cloud, old or data, not \"{}\"", what);
        if (driver.IsRunning()) driver.Quit();
        if (what == "save" || what == "values") sound = Store().GetString("save");
        if (what == "cloud") sound = ReadFile(driver.options.platform.home / "cloud" / cloudFile);
        if (what == "old") sound = EarlierEditionSave();
        if (what == "data") CopyData();
        Require(what == "data" || !sound.empty(), "there is no {} to damage", what);
    }

    void Once() {
        ++inputs;
        fs::path file;
        if (what == "data") {
            file = dataFiles[static_cast<std::size_t>(random.Range(0, static_cast<int>(dataFiles.size())))];
            sound = ReadFile(file);
        }
        const std::string damaged = what == "values"                         ? oddValues.Put(sound)
                                    : what == "save" && random.Value() < 0.3 ? mutator.DamageTypes(sound)
                                                                             : mutator.Damage(sound);
        Record(damaged, file);
        ReplaceFile(driver.options.platform.home / "mutated-input", damaged);
        Plant(damaged, file);
        {
            const Watchdog watchdog(what == "data" ? file.string() : what);
            if (!Start()) {
                ReplaceFile(file, sound);
                return;
            }
            if (what == "values") {
                // Long enough for a number out of range to spread through the economy, and to be saved.
                driver.Run(10, 0.1);
                driver.Quit();
                CheckInRange(damaged);
                return;
            }
            driver.Run(playSeconds, 0.1);
            what == "cloud" ? driver.Quit() : driver.Kill();
        }
        if (what == "data") ReplaceFile(file, sound);
        CheckKept(damaged);
    }

    std::string Summary() const {
        return fmt::format("{} inputs ({} distinct): {} started, {} refused with a message, {} kept as damaged\n",
                           inputs, seen.size(), started, refused, keptAside);
    }

    void RecordIn(const fs::path& file) {
        record.open(file, std::ios::app);
        Require(record.good(), "cannot write to {}", file.string());
    }

    ~MutationRun() {
        if (!copy) return;
        driver.options.data = original;
    }

private:
    static std::uint64_t Seed(const Driver& driver, std::string_view what) {
        // Mixed, so that neighbouring seeds do not draw the same sequence one step apart.
        return Random(driver.options.platform.seed ^ (std::hash<std::string_view>()(what) << 16)).Next();
    }

    IKeyValueStore& Store() { return driver.Platform().store; }

    void Record(const std::string& input, const fs::path& file) {
        // The kind is part of the hash: the same bytes as a save and as a data file are two inputs.
        const std::string place = copy ? fs::relative(file, copy->Path()).string() : std::string();
        const std::uint64_t hash = std::hash<std::string>()(input) ^ std::hash<std::string>()(what + place);
        seen.insert(hash);
        if (record.is_open()) record << fmt::format("{:016x}\n", hash);
    }

    void CopyData() {
        original = driver.options.data;
        copy.emplace();
        fs::copy(original, copy->Path(), fs::copy_options::recursive);
        driver.options.data = copy->Path();
        for (const auto& entry : fs::recursive_directory_iterator(copy->Path())) {
            if (entry.is_regular_file()) dataFiles.push_back(entry.path());
        }
        std::ranges::sort(dataFiles);
        Require(!dataFiles.empty(), "the data folder is empty");
    }

    /// Leaves the damaged input as the only thing of its kind in a home that holds no other save.
    void Plant(const std::string& damaged, const fs::path& file) {
        const fs::path home = driver.options.platform.home;
        driver.Platform().gameServices.DeleteSavedGames();
        driver.Platform().Settle();
        std::error_code ignored;
        fs::remove_all(home / "backend", ignored);
        Store().DeleteAll();
        if (what == "save" || what == "values") Store().SetString("save", damaged);
        if (what == "old") Store().SetString("SavedData", damaged);
        Store().Flush();
        if (what == "cloud") {
            fs::create_directories(home / "cloud");
            ReplaceFile(home / "cloud" / cloudFile, damaged);
        }
        if (what == "data") ReplaceFile(file, damaged);
    }

    /// Damaged data may stop the start, but only with a message. Nothing else may.
    bool Start() {
        try {
            driver.Start();
        } catch (const std::exception& error) {
            if (driver.IsRunning()) driver.Kill();
            const std::string_view message = error.what();
            Require(what == "data" && message.find("still loading") == std::string_view::npos,
                    "the game does not start: {}", message);
            Require(!message.empty(), "the game does not start, and does not say why");
            ++refused;
            return false;
        }
        ++started;
        return true;
    }

    /// The save that the game wrote holds only numbers that it could have made, and the next start takes it for sound.
    void CheckInRange(const std::string& input) {
        const std::string written = Store().GetString("save");
        const SaveSnapshot save = FromSaveText(written);
        Require(IsPossiblePlayingTime(save.playingTime), "the game saved a playing time of {} s", save.playingTime);
        const std::vector<std::string>& names = save.snapshot.types.types.value_or(std::vector<std::string>{});
        for (const SaveEntity& entity : save.snapshot.world.entities) {
            for (const SaveComponent& component : entity.components) {
                Require(component.typeIndex >= 0 && component.typeIndex < std::ssize(names),
                        "the game saved a component of no type");
                const std::string& name = names[static_cast<std::size_t>(component.typeIndex)];
                const ComponentTypeEntry* entry = ComponentTypeRegistry::FindByFullName(name);
                const bool currency = entry && entry->type->marks.Has(Marks::Currency);
                RequireInRange(ParseJson(component.value), currency, name);
            }
        }
        int copies = 0;
        for (; Store().HasKey(fmt::format("save.damaged-{}", copies + 1)); ++copies) {
            if (Store().GetString(fmt::format("save.damaged-{}", copies + 1)) == input) ++keptAside;
        }
        driver.Start();
        driver.Run(playSeconds, 0.1);
        driver.Quit();
        Require(!Store().HasKey(fmt::format("save.damaged-{}", copies + 1)), "the game took its own save for damaged");
    }

    static void RequireInRange(const Json& value, bool currency, const std::string& type) {
        if (value.is_string()) {
            const std::string& text = value.get_ref<const std::string&>();
            Require(text != "NaN" && text != "Infinity" && text != "-Infinity", "the game saved {} in {}", text, type);
        }
        if (value.is_number() && !value.is_boolean()) {
            Require(!currency || value.get<double>() >= 0, "the game saved {} below zero: {}", type, value.dump());
        }
        if (value.is_structured()) {
            for (const Json& part : value) RequireInRange(part, currency, type);
        }
    }

    /// A text that the game replaced must have been a sound save, or be kept aside.
    void CheckKept(const std::string& damaged) {
        if (what == "save") {
            bool copied = false;
            for (int number = 1; Store().HasKey(fmt::format("save.damaged-{}", number)); ++number) {
                copied = copied || Store().GetString(fmt::format("save.damaged-{}", number)) == damaged;
            }
            keptAside += copied ? 1 : 0;
            Require(copied || Store().GetString("save") == damaged || IsSaveText(damaged),
                    "the damaged save is neither kept aside nor left in place");
            Require(copied || !NamesAnUnknownType(damaged),
                    "a save whose type table names a type that this version does not have is not kept aside");
        }
        if (what == "cloud") {
            const std::string now = ReadFile(driver.options.platform.home / "cloud" / cloudFile);
            Require(now == damaged || IsWholeCloudSave(damaged), "damaged bytes in the cloud were replaced");
        }
        if (what == "old") {
            const std::string now = Store().GetString("SavedData");
            Require(now == damaged || IsJson(damaged), "the earlier edition's damaged save was replaced");
        }
    }

    static bool IsSaveText(const std::string& text) {
        try {
            FromSaveText(text);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    /// Whether a component of the save is of a type whose name this version does not know: a load leaves it out.
    static bool NamesAnUnknownType(const std::string& text) {
        SaveSnapshot save;
        try {
            save = FromSaveText(text);
        } catch (const std::exception&) {
            return false;
        }
        const std::vector<std::string>& names = save.snapshot.types.types.value_or(std::vector<std::string>());
        for (const SaveEntity& entity : save.snapshot.world.entities) {
            for (const SaveComponent& component : entity.components) {
                const bool inTable = component.typeIndex >= 0 && component.typeIndex < std::ssize(names);
                if (inTable && !ComponentTypeRegistry::FindByFullName(names[component.typeIndex])) return true;
            }
        }
        return false;
    }

    /// Such a copy is read, and written over even when its playing time is not possible: it is not played then.
    static bool IsWholeCloudSave(const std::string& bytes) {
        const auto save = VelmoraExtensions::Deserialize<SaveSnapshot>(bytes);
        return save.snapshot.types.types && !save.snapshot.world.entities.empty();
    }

    static bool IsJson(const std::string& text) {
        try {
            ParseJson(text);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    Driver& driver;
    std::string what;
    Mutator mutator;
    OddValues oddValues;
    Random random{Seed(driver, what) + 1};
    std::string sound;
    std::optional<TemporaryFolder> copy;
    fs::path original;
    std::vector<fs::path> dataFiles;
    std::unordered_set<std::uint64_t> seen;
    std::ofstream record;
    int inputs = 0;
    int started = 0;
    int refused = 0;
    int keptAside = 0;
};

/// What a player would miss first: the money, the cities bought and the buildings built.
struct Holdings {
    double money = 0;
    int cities = 0;
    int buildings = 0;

    bool FellFrom(const Holdings& before) const {
        return money < before.money * (1 - 1e-9) || cities < before.cities || buildings < before.buildings;
    }
    std::string Text() const { return fmt::format("money {}, {} cities, {} buildings", money, cities, buildings); }
};

class FieldSweep {
public:
    FieldSweep(Driver& driver, int part, int parts, std::vector<std::string> script)
        : driver(driver), part(part), parts(parts), script(std::move(script)) {
        if (driver.IsRunning()) driver.Quit();
        sound = driver.Platform().store.GetString("save");
        Require(!sound.empty(), "there is no save to sweep");
        Enumerate();
        Plant(sound);
        driver.Start();
        baseline = Measure();
        driver.Kill();
    }

    void Run() {
        for (std::size_t index = static_cast<std::size_t>(part - 1); index < variants.size();
             index += static_cast<std::size_t>(parts)) {
            try {
                Once(variants[index]);
            } catch (const std::exception& error) {
                // The others still run, so that one sweep finds every fault.
                faults.push_back(fmt::format("variant {} ({}): {}", index, variants[index].name, error.what()));
                std::fprintf(stderr, "mutate sweep: FAULT %s\n", faults.back().c_str());
                if (driver.IsRunning()) driver.Kill();
            }
        }
        if (!faults.empty()) Fail("{} of {} variants failed:\n{}", faults.size(), played, fmt::join(faults, "\n"));
    }

    std::string Summary() const {
        return fmt::format("{} of {} variants: {} kept as damaged, {} lines refused by their state\n", played,
                           variants.size(), keptAside, refusedLines);
    }

private:
    struct Variant {
        std::size_t entity = 0;
        std::size_t component = 0;
        Json::json_pointer place;
        Json value;
        std::string name;
    };

    void Enumerate() {
        const Json save = ParseJson(sound);
        const Json& names = save["snapshot"]["types"]["types"];
        const Json& entities = save["snapshot"]["world"]["entities"];
        std::set<std::string> seen;
        for (std::size_t entity = 0; entity < entities.size(); ++entity) {
            const Json& components = entities[entity]["components"];
            std::string kind;
            for (const Json& component : components) {
                const std::string& name =
                    names[component["typeIndex"].get<std::size_t>()].get_ref<const std::string&>();
                const ComponentTypeEntry* entry = ComponentTypeRegistry::FindByFullName(name);
                if (kind.empty() || (entry && entry->type->marks.Has(Marks::IdentifierMainComponent))) kind = name;
            }
            for (std::size_t component = 0; component < components.size(); ++component) {
                const std::string& type =
                    names[components[component]["typeIndex"].get<std::size_t>()].get_ref<const std::string&>();
                const Json value = ParseJson(components[component]["value"].get<std::string>());
                Places(value, Json::json_pointer(), [&](const Json::json_pointer& place, const Json& number) {
                    std::string field = place.to_string();
                    // One element stands for all of a list's: the first is as good as any.
                    for (std::size_t at = 0; (at = field.find("/0", at)) != std::string::npos; at += 2) {
                        if (at + 2 == field.size() || field[at + 2] == '/') field.replace(at, 2, "/[]");
                    }
                    if (!seen.insert(kind + " " + type + field).second) return;
                    const std::vector<Json> odd =
                        number.is_array() ? std::vector<Json>{Json::array()}
                        : number.is_number_integer()
                            ? std::vector<Json>{-1, 0, 2147483647, -2147483648}
                            : std::vector<Json>{-1.0, 0.0, 2147483647.0, -2147483648.0, 1e300, -1e300};
                    for (const Json& each : odd) {
                        variants.push_back({entity, component, place, each,
                                            fmt::format("{} {}{} = {}", kind, type, place.to_string(), each.dump())});
                    }
                });
            }
        }
    }

    /// Every number and every list that is not empty, with its place in `value`.
    template <class Visit>
    static void Places(const Json& value, const Json::json_pointer& place, const Visit& visit) {
        if (value.is_number() && !value.is_boolean()) visit(place, value);
        if (value.is_array() && !value.empty()) visit(place, value);
        if (value.is_object()) {
            for (const auto& [key, part] : value.items()) Places(part, place / key, visit);
        }
        if (value.is_array()) {
            for (std::size_t index = 0; index < value.size(); ++index) Places(value[index], place / index, visit);
        }
    }

    std::string Damaged(const Variant& variant) const {
        Json save = ParseJson(sound);
        Json& component = save["snapshot"]["world"]["entities"][variant.entity]["components"][variant.component];
        Json value = ParseJson(component["value"].get<std::string>());
        value[variant.place] = variant.value;
        component["value"] = value.dump();
        return save.dump();
    }

    void Plant(const std::string& text) {
        driver.Platform().gameServices.DeleteSavedGames();
        std::error_code ignored;
        fs::remove_all(driver.options.platform.home / "backend", ignored);
        IKeyValueStore& store = driver.Platform().store;
        store.DeleteAll();
        store.SetString("save", text);
        store.Flush();
    }

    Holdings Measure() const {
        Holdings holdings;
        EntityWorld& region = driver.Region();
        for (auto [global, money] : EntityFilter<MoneyComponent, With<GlobalComponent>>(region)) {
            holdings.money = money.money;
        }
        holdings.cities = EntityFilter<With<TradingCityComponent, FactoryBoughtState>>(region).EntityCount();
        holdings.buildings = EntityFilter<With<BuildedState>>(region).EntityCount();
        return holdings;
    }

    bool Kept(const std::string& damaged) {
        IKeyValueStore& store = driver.Platform().store;
        for (int number = 1; store.HasKey(fmt::format("save.damaged-{}", number)); ++number) {
            if (store.GetString(fmt::format("save.damaged-{}", number)) == damaged) return true;
        }
        return false;
    }

    /// What a start opens over the map (what was earned away, a request for a review) is closed, as a player would
    /// before going to a screen; the lines then find the map as they expect to.
    void BackToMap() {
        const auto open = [this] {
            const UISystem& interface = *driver.GetGame().Region().uiSystem;
            return interface.HasActiveScreen() || interface.HasActiveModal();
        };
        for (int press = 0; press < 10 && open(); ++press) {
            Hands(driver).PressBack();
            driver.Run(0.5);
        }
        const SceneObject* exit = driver.GetGame().Region().uiSystem->object.Find("ExitModal");
        if (exit && IsVisible(*exit)) {
            Hands(driver).PressBack();
            driver.Run(0.5);
        }
    }

    /// Lines that only a state can refuse: a control that this save does not show, or shows otherwise.
    static bool MayBeRefused(std::string_view line) {
        for (const std::string_view word : {"tap ", "hold ", "key ", "expect ", "text ", "state ", "set "}) {
            if (line.starts_with(word)) return true;
        }
        return false;
    }

    void Once(const Variant& variant) {
        ++played;
        const std::string damaged = Damaged(variant);
        ReplaceFile(driver.options.platform.home / "mutated-input", damaged);
        std::fprintf(stderr, "mutate sweep: %s\n", variant.name.c_str());
        Plant(damaged);
        const Watchdog watchdog(variant.name);
        driver.gameFault.reset();
        driver.Start();
        const bool kept = Kept(damaged);
        keptAside += kept ? 1 : 0;
        Holdings restored = Measure();
        // Money that the save itself holds less of is no loss of the restore's.
        if (variant.name.find("MoneyComponent/money") != std::string::npos) restored.money = baseline.money;
        Require(kept || !restored.FellFrom(baseline), "the restore left {} of {}, and kept no copy", restored.Text(),
                baseline.Text());
        BackToMap();
        for (const std::string& line : script) {
            driver.gameFault.reset();
            try {
                driver.Execute(line);
            } catch (const std::exception& error) {
                if (driver.gameFault || !MayBeRefused(line)) throw;
                std::fprintf(stderr, "mutate sweep: refused: %s: %s\n", line.c_str(), error.what());
                ++refusedLines;
            }
        }
        if (driver.IsRunning()) driver.Quit();
        driver.Execute("developer off");
        driver.Execute("tutorial off");
        driver.Start();
        driver.Execute("play 30");
        const Holdings left = Measure();
        driver.Quit();
        driver.Start();
        const Holdings found = Measure();
        Require(!found.FellFrom(left), "the game was left with {}, and started again with {}", left.Text(),
                found.Text());
        driver.Kill();
    }

    Driver& driver;
    int part;
    int parts;
    std::vector<std::string> script;
    std::string sound;
    std::vector<Variant> variants;
    Holdings baseline;
    int played = 0;
    int keptAside = 0;
    int refusedLines = 0;
    std::vector<std::string> faults;
};

std::vector<std::string> ScriptLines(const fs::path& file) {
    std::ifstream in(file);
    Require(in.good(), "cannot read {}", file.string());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        const std::size_t begin = line.find_first_not_of(" \t");
        if (begin == std::string::npos || line[begin] == '#') continue;
        lines.push_back(line.substr(begin));
    }
    return lines;
}

std::string Sweep(Driver& driver, Arguments& arguments) {
    const std::string_view share = arguments.Word("PART/PARTS");
    int part = 0;
    int parts = 0;
    const int read = std::sscanf(std::string(share).c_str(), "%d/%d", &part, &parts);
    Require(read == 2 && parts >= 1 && parts <= mostInputs && part >= 1 && part <= parts,
            "expected PART/PARTS with 1 <= PART <= PARTS <= {}, not \"{}\"", mostInputs, share);
    std::vector<std::string> script;
    while (!arguments.AtEnd())
        std::ranges::move(ScriptLines(std::string(arguments.Word("SCRIPT"))), std::back_inserter(script));
    FieldSweep sweep(driver, part, parts, std::move(script));
    sweep.Run();
    return sweep.Summary();
}

std::string Mutate(Driver& driver, Arguments& arguments) {
    if (Arguments ahead = arguments; !ahead.AtEnd() && ahead.Word("WHAT") == "sweep") {
        arguments = ahead;
        return Sweep(driver, arguments);
    }
    const int count = arguments.Count("COUNT", mostInputs);
    MutationRun run(driver, arguments.Word("WHAT"));
    if (!arguments.AtEnd()) run.RecordIn(std::string(arguments.Word("FILE")));
    for (int input = 0; input < count; ++input) {
        try {
            run.Once();
        } catch (const std::exception& error) {
            Fail("input {} (seed {}, in {}): {}", input, driver.options.platform.seed,
                 (driver.options.platform.home / "mutated-input").string(), error.what());
        }
    }
    return run.Summary();
}

}  // namespace

void AddMutateCommand(Driver& driver) {
    driver.commands["mutate"] = Mutate;
}
