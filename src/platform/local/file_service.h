#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/services/answer.h"
#include "engine/services/answer_queue.h"
#include "engine/text/refusal.h"
#include "platform/local/file_worker.h"

/// What the services that keep their records in a folder have in common. Their file work is done on a worker of
/// their own, so that a folder that does not answer freezes no frame.
class FileService {
public:
    /// Tests stall it to stand for a folder that does not answer.
    FileWorker worker;

protected:
    /// `keepHome` is called before the folder is made for writing; it may refuse by throwing.
    FileService(std::filesystem::path folder, AnswerQueue& answers, std::function<void()> keepHome)
        : worker(answers), folder(std::move(folder)), keepHome(std::move(keepHome)) {}

    /// Does `work` on the worker and answers with what it returned or threw, or with an error when the folder has not
    /// answered in time. `work` must own all that it touches but `keepHome`.
    template <class T, class Work>
    void Serve(Reply<T> reply, Work work) {
        auto late = [reply, folder = folder, seconds = worker.Deadline().count()] {
            reply({.error = fmt::format("{} has not answered for {} s", folder.string(), seconds)});
        };
        worker.Run(
            [reply = std::move(reply), work = std::move(work)]() mutable -> std::function<void()> {
                Answer<T> answer;
                std::optional<Refusal> refusal;
                try {
                    answer.value = work();
                } catch (const Refusal& refused) {
                    refusal = refused;
                } catch (const std::exception& error) {
                    answer.error = error.what();
                }
                // A refusal is put into words on the game's thread, which has them.
                return [reply = std::move(reply), answer = std::move(answer), refusal = std::move(refusal)]() mutable {
                    if (refusal) answer.error = Engine::Explain(*refusal);
                    reply(answer);
                };
            },
            std::move(late));
    }

    /// Throws for a name that could lead anywhere but to a file in the folder.
    std::filesystem::path FileOf(std::string_view name, std::string_view extension) const {
        return FileIn(folder, name, extension);
    }

    static std::filesystem::path FileIn(const std::filesystem::path& folder, std::string_view name,
                                        std::string_view extension) {
        Require(IsValidName(name), "\"{}\" is not a valid name", name);
        return folder / fmt::format("{}{}", name, extension);
    }

    static bool IsValidName(std::string_view name) {
        constexpr std::string_view allowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
        return !name.empty() && name.find_first_not_of(allowed) == name.npos;
    }

    /// Accepts the names that `FileIn` gives files with that extension, and no other: only those files are the
    /// service's, whatever else the folder holds.
    static NameTest FilesNamed(std::string_view extension) {
        return [extension = std::string(extension)](std::string_view file) {
            return file.ends_with(extension) && IsValidName(file.substr(0, file.size() - extension.size()));
        };
    }

    /// On the worker, before writing: makes the folder, again if it has gone while the game runs. Throws when the
    /// answer has gone out as late or the game has ended, so that a folder that answers again gets nothing stale.
    static void MakeFolder(const std::filesystem::path& folder, const std::function<void()>& keepHome) {
        Require(FileWorker::StillWanted(), "{} answered too late, so nothing was written there", folder.string());
        keepHome();
        std::filesystem::create_directories(folder);
    }

    std::filesystem::path folder;
    std::function<void()> keepHome;
};
