// Tells the reporting services which device this is, so that support can find a player's reports by it.

#include "core/catalog.h"
#include "engine/base/log.h"
#include "engine/services/device.h"
#include "engine/services/reporting.h"

namespace {

class CrashProtectionSystem final : public IInitSystem {
public:
    void Init() override {
        Log::Info("[Protection] DeviceID: {}", device->uniqueIdentifier);
        crashReports->SetUserMetadata("DeviceId", device->uniqueIdentifier);
    }

private:
    Injected<ICrashReports> crashReports{this};
    Injected<const Device> device{this};
};

namespace Services::TelemetryService {

/// The answer may come on another thread; it only calls the service and logs, and touches no entity.
class TelemetryInitSystem final : public IInitSystem {
public:
    void Init() override {
        telemetry->CheckDependencies([service = &*telemetry, id = device->uniqueIdentifier](int status) {
            if (status == ITelemetry::available) return service->SetUserId(id);
            Log::Error("[Telemetry] The service is not available: status {}", status);
        });
    }

private:
    Injected<ITelemetry> telemetry{this};
    Injected<const Device> device{this};
};

}  // namespace Services::TelemetryService

}  // namespace

void RegisterServiceStartUp(Catalog& catalog) {
    catalog.systems.Add<Services::TelemetryService::TelemetryInitSystem>(GlobalSystemGroupType::Default);
    catalog.systems.Add<CrashProtectionSystem>(GlobalSystemGroupType::Default);
}
