/*
 * Maps the device's language to a culture from a fixed table, with English as the fallback, and
 * reads the platform's API level.
 */
#include "core/helpers/culture.h"

#include <algorithm>

#include "engine/base/errors.h"

namespace {

constexpr CultureInfo english{"en-US"};
// The search stops at the first entry with the wanted two letters, so a second region of the same
// language would never be found.
constexpr CultureInfo cultures[] = {{"ar-SA"}, {"be-BY"}, {"bg-BG"}, {"cs-CZ"}, {"da-DK"}, {"de-DE"}, {"el-GR"},
                                    english,   {"es-ES"}, {"et-EE"}, {"fi-FI"}, {"fr-FR"}, {"he-IL"}, {"hi-IN"},
                                    {"hu-HU"}, {"id-ID"}, {"it-IT"}, {"ja-JP"}, {"ko-KR"}, {"lt-LT"}, {"lv-LV"},
                                    {"nb-NO"}, {"nl-NL"}, {"pl-PL"}, {"pt-BR"}, {"ro-RO"}, {"ru-RU"}, {"sk-SK"},
                                    {"sl-SI"}, {"sv-SE"}, {"th-TH"}, {"tr-TR"}, {"uk-UA"}, {"vi-VN"}, {"zh-CN"}};

}  // namespace

CultureInfo VelmoraExtensions::GetCurrentCultureInfo(const Device& device) {
    // The match is exact: "de" finds "de-DE", while "DE" falls back to English.
    const auto culture = std::ranges::find(cultures, device.language, &CultureInfo::TwoLetterISOLanguageName);
    return culture == std::end(cultures) ? english : *culture;
}

int VelmoraExtensions::GetSDKInt(const Device& device) {
    Require(device.apiLevel.has_value(), "This platform has no API level");
    return *device.apiLevel;
}
