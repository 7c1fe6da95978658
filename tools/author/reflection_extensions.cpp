/*
 * Finds the field behind an event by its name and can reset it to drop the subscribers. For an
 * event "Closed" the fallback name is "EVENT_CLOSED".
 */
#include "author/reflection_extensions.h"

#include <locale>
#include <span>

const FieldInfo* ReflectionExtensions::GetEventField(const TypeInfo& type, std::string_view eventName) {
    std::string otherName = "EVENT_";
    for (const char letter : eventName) otherName += std::toupper(letter, std::locale::classic());

    const FieldInfo* other = nullptr;
    // A table starts with the fields of its base, so these are skipped and left to the recursive
    // call.
    for (const FieldInfo& field : std::span(type.fields).subspan(type.base ? type.base->fields.size() : 0)) {
        if (field.name == eventName && field.type().name.starts_with("Signal<")) return &field;
        // Remembered but not returned yet, because a signal further on in the same class takes
        // precedence.
        if (field.name == otherName) other = &field;
    }
    return other || !type.base ? other : GetEventField(*type.base, eventName);
}

void ReflectionExtensions::ClearEventInvocations(const TypeInfo& type, void* object, std::string_view eventName) {
    if (const FieldInfo* field = GetEventField(type, eventName)) field->type().reset(FieldOf(object, *field));
}
