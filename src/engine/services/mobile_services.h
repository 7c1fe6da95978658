#pragma once

/// The package that the adverts and the store come in. Neither works before it has been initialised.
class IMobileServices {
public:
    virtual ~IMobileServices() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void SetAdapterDebugLogging(bool enabled) = 0;
};
