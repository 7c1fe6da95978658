#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/answer_queue.h"
#include "engine/services/links.h"

/// Whether a link may leave the game: http or https, with a host, and nothing that a terminal or a parser could take
/// for something else.
bool IsWebLink(std::string_view url);

/// Hands web links to `browser`. Without one, as under the driver, it only remembers them, and says that they opened.
class LocalUrlOpener final : public IUrlOpener {
public:
    explicit LocalUrlOpener(AnswerQueue& answers) : answers(answers) {}

    void OpenURL(const std::string& url) override;

    /// False when the browser could not be started.
    std::function<bool(const std::string& url)> browser;
    /// What was opened, or would have been, in order.
    std::vector<std::string> opened;

private:
    void Answer(bool opened);

    AnswerQueue& answers;
};

/// A desktop has no store to rate the game in, so every request is turned down.
class LocalInAppReview final : public IInAppReviewManager {
public:
    explicit LocalInAppReview(AnswerQueue& answers) : answers(answers) {}

    void RequestReview() override;

    int requests = 0;

private:
    AnswerQueue& answers;
};
