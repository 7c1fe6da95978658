/*
 * Lets only plain web links out of the game, and reports the outcome of link and review requests
 * through the answer queue.
 */
#include "platform/local/local_links.h"

#include <algorithm>

#include "engine/base/log.h"

bool IsWebLink(std::string_view url) {
    // Bytes beyond ASCII fail whether char is signed or not: they are then either negative or
    // above 126.
    const auto printable = [](char letter) { return letter > ' ' && letter < 127; };
    if (url.size() > 2000 || !std::ranges::all_of(url, printable)) return false;
    for (const std::string_view scheme : {"https://", "http://"}) {
        if (!url.starts_with(scheme)) continue;
        const std::string_view rest = url.substr(scheme.size());
        // Ends at the first of these characters or with the text: "host/path?q" gives "host".
        const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
        // Text before an @ is a user name, not the host, and some parsers read a backslash as a
        // slash.
        return !host.empty() && host.find_first_of("@\\") == std::string_view::npos && !host.starts_with('-');
    }
    return false;
}

void LocalUrlOpener::OpenURL(const std::string& url) {
    if (!IsWebLink(url)) {
        Log::Warning("[Links] Refused to open \"{}\": only web links open", url);
        return Answer(false);
    }
    Log::Info("[Links] Opening {}", url);
    opened.push_back(url);
    const bool started = !browser || browser(url);
    if (!started) Log::Warning("[Links] The browser did not open {}", url);
    Answer(started);
}

void LocalUrlOpener::Answer(bool opened) {
    answers.Post([this, opened] { answered(opened); });
}

void LocalInAppReview::RequestReview() {
    ++requests;
    answers.Post([this] {
        Log::Info("[Review] On review flow request error: Unavailable");
        OnReviewRequested(false);
    });
}
