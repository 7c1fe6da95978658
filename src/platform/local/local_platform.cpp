#include "platform/local/local_platform.h"

#include <random>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace {

/// In a file of its own, so that it outlives a reset of the store. Anything there that is not a file of an identifier
/// is replaced by a new one. Throws a `Refusal` when that cannot be done.
std::string DeviceIdentifier(const std::filesystem::path& file) {
    constexpr std::size_t digits = 32;
    std::string identifier;
    try {
        identifier = ReadFile(file, digits);
    } catch (const std::system_error&) {  // Missing, too long, or a FIFO, a device or a folder.
    }
    if (identifier.size() == digits && identifier.find_first_not_of("0123456789abcdef") == std::string::npos) {
        return identifier;
    }
    std::random_device entropy;
    identifier = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    try {
        ReplaceFile(file, identifier);
    } catch (const std::system_error& error) {
        throw Refusal("refusal.fileUnusable", {{file.string()}, Reason(error.code())});
    }
    return identifier;
}

}  // namespace

LocalPlatform::LocalPlatform(const PlatformOptions& options, IClock& clock)
    : home(options.home),
      store(options.home / "store.sqlite", [this] { home.Keep(); }),
      device{DeviceIdentifier(options.home / "device-id"), options.language, TENCITIES_VERSION, options.developerMode},
      random(options.seed),
      backend(options.home / "backend", clock, answers, [this] { home.Keep(); }),
      reporting(options.home / "analytics", clock, answers) {
    // A game killed between writing the identifier and putting it in place leaves the draft. Each service removes
    // those of its own folder on its worker.
    RemoveAbandonedDrafts(home.Folder(), [](std::string_view name) { return name == "device-id"; });
    services.Provide(&clock);
    services.Provide<IKeyValueStore>(&store);
    services.Provide<const Device>(&device);
    services.Provide(&random);
    services.Provide(&answers);
    services.Provide<IMobileServices>(&mobile);
    services.Provide<IAdvertService>(&mobile.adverts);
    services.Provide<IStore>(&mobile.store);
    services.Provide<IGameServices>(&gameServices);
    services.Provide<IBackend>(&backend);
    services.Provide<IGameStatistics>(&reporting);
    services.Provide<IAppMetrics>(&reporting);
    services.Provide<IAttribution>(&reporting);
    services.Provide<ITelemetry>(&reporting);
    services.Provide<ICrashReports>(&reporting);
    services.Provide(&clipboard);
    services.Provide(&audio);
    services.Provide<IUrlOpener>(&links);
    services.Provide<IInAppReviewManager>(&review);
}

LocalPlatform::~LocalPlatform() {
    // Together, so that the end waits for no more than one worker's patience however many folders are slow.
    const FileWorker::Clock::time_point until = FileWorker::Clock::now() + FileWorker::patience;
    for (FileWorker* worker : Workers()) worker->Settle(until);
}

bool LocalPlatform::Settle() {
    bool settled = true;
    for (FileWorker* worker : Workers()) settled = worker->AwaitAnswers() && settled;
    return settled;
}

std::array<FileWorker*, 4> LocalPlatform::Workers() {
    return {&gameServices.worker, &backend.worker, &mobile.store.worker, &reporting.worker};
}
