#pragma once

#include <fmt/core.h>

#include "economy/modifiers/components.h"
#include "economy/trading/components.h"
#include "support/test_support.h"

/// The real game, just started. Cities are named by their number, from 1.
class TradingTest : public GameTest {
protected:
    static constexpr double fortune = 1e50;

    TradingTest() { driver.Start(); }

    static std::string InCity(int city, std::string_view query) {
        return fmt::format(R"({}+TradingCityTypeIdentifierComponent{{"type":"City{}"}})", query, city);
    }

    EntityHandle TradingCity(int city) { return Find(InCity(city, "TradingCityComponent")); }
    EntityHandle Factory(int city) { return Find(InCity(city, "FactoryComponent")); }
    EntityHandle Town(int city) { return Find(InCity(city, "CityComponent")); }
    EntityHandle Line(int city, std::string_view kind) {
        return Find(InCity(city, OfKind("TransportComponent", kind)));
    }
    EntityHandle Vehicle(int city, std::string_view kind, std::string_view role) {
        const std::string query = fmt::format(R"(VehicleComponent+VehicleTypeComponent{{"vehicleType":"{}"}})", role);
        return Find(InCity(city, OfKind(query, kind)));
    }

    EntityHandle Global() { return Find("GlobalComponent"); }
    double& Money() { return Global().Get<MoneyComponent>().money; }

    /// A pass in which no time goes by.
    void Pass() { driver.Frame(0); }

    template <class Event>
    void Raise(EntityHandle entity, Event event = {}) {
        entity.Set(event);
        Pass();
    }

    /// Leaves a fortune in the wallet.
    void Open(int city) {
        Money() = fortune;
        Raise<BuyFactoryEvent>(TradingCity(city));
    }

    /// Buys that level, as the player sees it, skipping those before it.
    void UpgradeTo(EntityHandle part, int level) {
        part.Get<LevelComponent>().levelIndex = level - 2;
        Raise<UpgradeEvent>(part);
    }

    void Restart() { Script("quit\nstart"); }

private:
    static std::string OfKind(std::string_view query, std::string_view kind) {
        return fmt::format(R"({}+TransportTypeComponent{{"transportType":"{}"}})", query, kind);
    }
};
