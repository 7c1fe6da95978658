/*
 * Turns records into bytes and back through their JSON form, with parsing kept apart from reading
 * so that one parsed document can serve several reads.
 */
#include "persistence/save/binary_form.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/data_reader.h"
#include "engine/reflect/walker.h"

std::string VelmoraExtensions::Serialize(const TypeInfo& type, const void* value) {
    std::string json;
    AppendJson(json, type, value);
    std::string bytes;
    // `to_cbor` encodes a document, not text, so the JSON just written is parsed again first.
    Json::to_cbor(Json::array({type.name, ParseJson(json)}), bytes);
    return bytes;
}

bool VelmoraExtensions::TryDeserialize(std::string_view bytes, const TypeInfo& type, void* value) {
    // The temporary pointer keeps the document alive until the call returns.
    return TryDeserialize(Parse(bytes).get(), type, value);
}

std::shared_ptr<const Json> VelmoraExtensions::Parse(std::string_view bytes) {
    try {
        return std::make_shared<const Json>(ParseCbor(bytes));
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool VelmoraExtensions::TryDeserialize(const Json* document, const TypeInfo& type, void* value) {
    if (!document) return false;
    try {
        const DataSource source{.isSave = true};
        const DataReader pair(*document, source);
        // Compared before `value` is touched, so a document of another type leaves it unchanged.
        if (pair.Element(0).Text() != type.name) return false;
        pair.Element(1).Read(type, value);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
