#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/base/errors.h"
#include "engine/services/answer.h"
#include "engine/services/answer_queue.h"

/// What the services that keep their records in a folder have in common.
class FileService {
protected:
    /// `keepHome` is called before the folder is made for writing; it may refuse by throwing.
    FileService(std::filesystem::path folder, AnswerQueue& answers, std::function<void()> keepHome)
        : folder(std::move(folder)), answers(answers), keepHome(std::move(keepHome)) {}

    /// Does `work` at once and answers later, with what it returned or threw.
    template <class T>
    void Serve(Reply<T> reply, const auto& work) const {
        Answer<T> answer;
        try {
            answer.value = work();
        } catch (const std::exception& error) {
            answer.error = error.what();
        }
        answers.Post([reply = std::move(reply), answer = std::move(answer)] { reply(answer); });
    }

    /// Throws for a name that could lead anywhere but to a file in the folder.
    std::filesystem::path FileOf(std::string_view name, std::string_view extension) const {
        constexpr std::string_view allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
        Require(!name.empty() && name.find_first_not_of(allowed) == name.npos, "\"{}\" is not a valid name", name);
        return folder / fmt::format("{}{}", name, extension);
    }

    /// Makes the folder, again if it has gone while the game runs.
    void MakeFolder() const {
        keepHome();
        std::filesystem::create_directories(folder);
    }

    std::filesystem::path folder;
    AnswerQueue& answers;
    std::function<void()> keepHome;
};
