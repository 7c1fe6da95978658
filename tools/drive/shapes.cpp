// The line `shape FILE SHAPE`: see shapes.h. FILE is save, cloud, backend, earlier, purchase, device-id or data;
// SHAPE is keys, nesting, text, list or entities.

#include "drive/shapes.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/base/files.h"
#include "engine/reflect/json.h"
#include "persistence/save/records.h"
#include "platform/local/home.h"

namespace fs = std::filesystem;

namespace {

const std::string cloudFile = "cloud/ten-cities.saved";
/// The member that a shape takes the place of.
const std::string marker = "shapedMember";

std::string KeyName(std::size_t number) {
    std::string name = "k";
    do {
        name += "0123456789abcdefghijklmnopqrstuvwxyz"[number % 36];
        number /= 36;
    } while (number > 0);
    return name;
}

/// The members that a shape puts into an object, as JSON text of about `bytes`: a member named `marker` but for the
/// keys, which are all of them members. `entity` is the text of one small element, for the entities.
std::string ShapedMembers(FileShape shape, std::size_t bytes, const std::string& entity) {
    std::string text;
    text.reserve(bytes + 64);
    const std::string head = '"' + marker + "\":";
    Require(bytes > head.size() + 2 * entity.size() + 16, "there is no room for the shape");
    switch (shape) {
        case FileShape::Keys:
            for (std::size_t number = 0; text.size() + 12 < bytes; ++number) {
                if (number > 0) text += ',';
                text += '"' + KeyName(number) + "\":0";
            }
            return text;
        case FileShape::Nesting: {
            const std::size_t depth = (bytes - head.size()) / 2;
            return head + std::string(depth, '[') + std::string(depth, ']');
        }
        case FileShape::Text: return head + '"' + std::string(bytes - head.size() - 2, 'x') + '"';
        case FileShape::List:
            text = head + '[';
            while (text.size() + 3 < bytes) text += "0,";
            text += "0]";
            return text;
        case FileShape::Entities:
            text = head + '[';
            while (text.size() + 2 * entity.size() + 2 <= bytes) text += entity + ',';
            text += entity + ']';
            return text;
    }
    return text;
}

/// `object` as JSON text with the shape in place of its last member.
std::string WithShape(Json object, FileShape shape, std::size_t bytes, const std::string& entity = "{}") {
    object[marker] = nullptr;
    std::string text = object.dump();
    const std::string placeholder = '"' + marker + "\":null";
    const std::size_t at = text.rfind(placeholder);
    const std::size_t room = bytes - std::min(bytes, text.size() - placeholder.size());
    return text.replace(at, placeholder.size(), ShapedMembers(shape, room, entity));
}

/// The smallest entity of the save, as its JSON text. The load matches each copy of it with the entity that the
/// presets made, and restores them all into that one.
std::string SmallestEntity(const Json& save) {
    std::string smallest;
    for (const Json& entity : save.at("snapshot").at("world").at("entities")) {
        std::string text = entity.dump();
        if (smallest.empty() || text.size() < smallest.size()) smallest = std::move(text);
    }
    return smallest.empty() ? std::string(R"({"components":[]})") : smallest;
}

/// The save with the shape in it: its list of entities grown by copies of its smallest, or the shape as a member of
/// the save itself.
std::string ShapedSave(const Json& save, FileShape shape, std::size_t bytes) {
    if (shape != FileShape::Entities) return WithShape(save, shape, bytes);
    const std::string entity = SmallestEntity(save);
    Json shorter = save;
    Json& entities = shorter["snapshot"]["world"]["entities"];
    std::string text = shorter.dump();
    const std::size_t room = bytes - std::min(bytes, text.size());
    std::string copies;
    copies.reserve(room);
    while (copies.size() + entity.size() + 1 < room) copies += ',' + entity;
    const std::string list = entities.dump();
    const std::size_t at = text.find(list);
    return text.insert(at + list.size() - 1,
                       entities.empty() ? copies.substr(std::min<std::size_t>(1, copies.size())) : copies);
}

/// Nearly the largest text that `make` gives for a room of bytes and that still fits in `most`: escaping a text in
/// another makes it larger than its room, and the binary form smaller.
std::string Fit(const std::function<std::string(std::size_t)>& make, std::size_t most) {
    std::size_t room = most;
    std::string best;
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string made = make(room);
        const std::size_t size = std::max<std::size_t>(1, made.size());
        if (made.size() <= most && made.size() > best.size()) best = std::move(made);
        if (best.size() + 16 * 1024 > most) break;
        room = room * most / size - 512;
    }
    Require(!best.empty(), "the shape does not fit in {} bytes", most);
    return best;
}

/// Nesting deeper than the game reads cannot be built as a document, so its bytes take the place of the marker's.
std::string NestedCloudBytes(const Json& save, std::size_t most) {
    Json marked = save;
    marked[marker] = nullptr;
    std::string bytes;
    Json::to_cbor(Json::array({std::string(TypeOf<SaveSnapshot>().name), marked}), bytes);
    std::string key;
    Json::to_cbor(Json(marker), key);
    const std::size_t at = bytes.rfind(key + '\xf6');
    const std::size_t depth = most - bytes.size() - 1;
    return bytes.replace(at + key.size(), 1, std::string(depth, '\x81') + '\x80');
}

Json LocalSave(Driver& driver) {
    const std::string text = driver.Platform().store.GetString("save");
    Require(!text.empty(), "there is no local save to build on");
    return ParseJson(text);
}

/// An earlier edition's save: the pair of its elements and the flag that asks for their import.
Json EarlierSave() {
    Json elements = Json::array({7});
    elements.push_back({{"key", "Donate"}, {"jsonString", "120"}});
    elements.push_back({{"key", "City1"}, {"jsonString", R"({"Item1":40,"Item2":0.0,"Item3":0.0})"}});
    return Json{{"Item1", elements}, {"Item2", true}};
}

void PutInStore(Driver& driver, const std::string& key, const std::string& text) {
    driver.Platform().store.SetString(key, text);
    driver.Platform().store.Flush();
}

/// A copy of the data folder in the home, which the next launches read.
fs::path CopyOfData(Driver& driver) {
    const fs::path copy = driver.options.platform.home / "shaped-data";
    if (!fs::exists(copy)) {
        fs::copy(driver.options.data, copy, fs::copy_options::recursive);
    }
    driver.options.data = copy;
    return copy;
}

}  // namespace

std::string_view NameOf(FileShape shape) {
    static constexpr std::string_view names[] = {"keys", "nesting", "text", "list", "entities"};
    return names[static_cast<int>(shape)];
}

std::string_view NameOf(GameFile file) {
    static constexpr std::string_view names[] = {"save",     "cloud",     "backend", "earlier",
                                                 "purchase", "device-id", "data"};
    return names[static_cast<int>(file)];
}

PlantedShape PlantShape(Driver& driver, GameFile file, FileShape shape, std::size_t bytes) {
    Require(!driver.IsRunning(), "a shape is planted while the game is closed");
    const fs::path home = driver.options.platform.home;
    PlantedShape planted;
    switch (file) {
        case GameFile::Save: {
            planted.place = "save";
            planted.bytes = ShapedSave(LocalSave(driver), shape, bytes);
            PutInStore(driver, planted.place, planted.bytes);
            return planted;
        }
        case GameFile::Cloud: {
            const Json save = LocalSave(driver);
            planted.place = (home / cloudFile).string();
            if (shape == FileShape::Nesting) {
                planted.bytes = NestedCloudBytes(save, bytes);
            } else {
                planted.bytes = Fit(
                    [&](std::size_t room) {
                        std::string cbor;
                        Json::to_cbor(Json::array({std::string(TypeOf<SaveSnapshot>().name),
                                                   ParseJson(ShapedSave(save, shape, room))}),
                                      cbor);
                        return cbor;
                    },
                    bytes);
            }
            break;
        }
        case GameFile::Backend: {
            const auto files = ListFiles(home / "backend", ".json");
            Require(files.size() == 1, "there is no backend copy to build on");
            planted.place = files.front().string();
            const Json stored = ParseJson(ReadFile(files.front()));
            const Json save = LocalSave(driver);
            // The save itself in the shape, flagged to win; or, for keys, the file's own object of them.
            planted.bytes = Fit(
                [&](std::size_t room) {
                    if (shape == FileShape::Keys) return WithShape(stored, shape, room);
                    Json shaped = stored;
                    shaped["isMainSave"] = "true";
                    const std::string placeholder = "\"" + marker + "\"";
                    shaped["save"] = marker;
                    std::string text = shaped.dump();
                    std::string inner;
                    AppendJsonString(inner, ShapedSave(save, shape, room));
                    return text.replace(text.find(placeholder), placeholder.size(), inner);
                },
                bytes);
            break;
        }
        case GameFile::Earlier: {
            planted.place = "SavedData";
            planted.bytes = shape == FileShape::Entities
                                ? WithShape(EarlierSave(), shape, bytes, R"({"key":"Donate","jsonString":"1"})")
                                : WithShape(EarlierSave(), shape, bytes);
            PutInStore(driver, planted.place, planted.bytes);
            return planted;
        }
        case GameFile::Purchase:
            planted.place = (home / "transactions" / "shaped.paid").string();
            planted.bytes = WithShape(Json::object(), shape, bytes);
            break;
        case GameFile::DeviceId:
            planted.place = (home / "device-id").string();
            planted.bytes = WithShape(Json::object(), shape, bytes);
            break;
        case GameFile::Data:
            planted.place = (CopyOfData(driver) / "text" / "loading.json").string();
            planted.bytes = WithShape(ParseJson(ReadFile(planted.place)), shape, bytes);
            break;
    }
    fs::create_directories(fs::path(planted.place).parent_path());
    ReplaceFile(planted.place, planted.bytes);
    return planted;
}

namespace {

std::string Shape(Driver& driver, Arguments& arguments) {
    const std::string_view fileName = arguments.Word("FILE");
    const std::string_view shapeName = arguments.Word("SHAPE");
    const auto file = std::ranges::find(gameFiles, fileName, [](GameFile each) { return NameOf(each); });
    const auto shape = std::ranges::find(fileShapes, shapeName, [](FileShape each) { return NameOf(each); });
    Require(file != std::end(gameFiles), "expected save, cloud, backend, earlier, purchase, device-id or data");
    Require(shape != std::end(fileShapes), "expected keys, nesting, text, list or entities");
    if (driver.IsRunning()) driver.Quit();
    const PlantedShape planted = PlantShape(driver, *file, *shape, largestHomeFile);
    return fmt::format("{} bytes\n", planted.bytes.size());
}

}  // namespace

void AddShapeCommand(Driver& driver) {
    driver.commands["shape"] = Shape;
}
