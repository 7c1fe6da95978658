#pragma once

// The local adverts and store have no windows of their own. The running game lends them these, through its services.

#include <functional>
#include <string>

class StoreProduct;

/// Called once, when the sheet closes: true for watched to the end, or confirmed.
using SheetAnswer = std::function<void(bool accepted)>;

class IAdvertSheet {
public:
    /// The application is paused for as long as it shows.
    virtual void Present(SheetAnswer answer) = 0;

protected:
    ~IAdvertSheet() = default;
};

class IPurchaseSheet {
public:
    virtual void Present(const StoreProduct& product, const std::string& price, SheetAnswer answer) = 0;

protected:
    ~IPurchaseSheet() = default;
};
