// Cargo on its way: stocks, loads and the vehicles' round.

#include "economy/trading/trading_fixture.h"

namespace {

using Cargo = TradingTest;

// Returns a reference, so the tests can also set an amount through it.
CapacityComponent& Stock(EntityHandle entity) {
    return entity.Get<CapacityComponent>();
}

/// The cargo per second that a vehicle carries when it never has to wait.
double Throughput(EntityHandle vehicle) {
    const double driving = vehicle.Get<SplineInfoComponent>().totalDistance / vehicle.Get<SpeedComponent>().Value;
    // The processing time counts twice, once for loading and once for unloading.
    return Stock(vehicle).maxCapacity / (driving + 2 * vehicle.Get<ProcessingComponent>().processingTime);
}

TEST_F(Cargo, ACycleDropsItsOvershootAndAFullWarehouseItsOverflow) {
    const EntityHandle factory = Spawn(CargoGeneratorComponent{{.Value = 20}}, CapacityComponent{100, 65},
                                       ProcessingComponent{.processingTime = 0.5f});
    Pass();
    // Three frames of 0.3. The second reaches 0.6 and passes the cycle of 0.5: 65 + 20 = 85, and
    // the extra 0.1 is dropped, so the third frame leaves the timer at 0.3 and not 0.4.
    driver.Run(0.9, 0.3);
    EXPECT_EQ(Stock(factory).amount, 85);
    EXPECT_FLOAT_EQ(factory.Get<ProcessingComponent>().currentTime, 0.3f);
    // Completes another cycle, and 85 + 20 is cut to the capacity of 100.
    driver.Frame(0.3);
    EXPECT_EQ(Stock(factory).amount, 100);

    // Removes more than there is, and the stock stops at 0.
    Raise(factory, CargoRemovedEvent{140});
    EXPECT_EQ(Stock(factory).amount, 0);
    factory.Set<LockComponent>();
    driver.Run(2, 0.25);
    EXPECT_EQ(Stock(factory).amount, 0);
}

TEST_F(Cargo, ATownSellsWhatItHasAtBothPrices) {
    // The two prices multiply, so one unit of cargo earns 2 * 1.5 = 3.
    const EntityHandle prices = Spawn(CargoCostComponent{{.Value = 2}}, CargoCostTempComponent{{.Value = 1.5}});
    const EntityHandle town = Spawn(CargoConsumerComponent{{.Value = 50}}, CapacityComponent{100, 80},
                                    ProcessingComponent{.processingTime = 1}, TradingCityRefComponent{prices});
    driver.Run(1, 0.25);
    // The first cycle sells 50 of the 80 for 150. The second sells the remaining 30 for 90, which
    // makes the 240 collected below.
    EXPECT_EQ(town.Get<CollectComponent>().amount, 150);
    driver.Run(1, 0.25);
    // Cleared so that the balance shows the collected sum alone.
    Money() = 0;
    Raise<CollectEvent>(town);
    EXPECT_EQ(Money(), 240);
    driver.Run(1, 0.25);
    EXPECT_FALSE(town.Has<CollectComponent>()) << "an empty store earns nothing";
}

TEST_F(Cargo, VehiclesThatComeIntoServiceShareTheirLinesProductivityAtOnce) {
    Open(2);
    const EntityHandle line = Line(2, "Train"), one = Vehicle(2, "Train", "One"), two = Vehicle(2, "Train", "Two");
    const double& productivity = line.Get<ProductivityComponent>().productivity;
    // Doubles the current speed before the vehicles enter service. Throughput reads the base
    // value, so the sharing must not be thrown off by the bonus.
    Raise<SpeedChangedEvent>(Spawn(SpeedModifierComponent{{.MultiplicativeValue = 2}}));

    Raise<UpgradeEvent>(line);
    EXPECT_FALSE(one.Has<LockComponent>());
    EXPECT_DOUBLE_EQ(Throughput(one), productivity);
    EXPECT_GE(Stock(Factory(2)).maxCapacity, 2 * Stock(one).maxCapacity);
    EXPECT_GE(Stock(Town(2)).maxCapacity, 2 * Stock(one).maxCapacity);

    // One level below this the second vehicle is still locked.
    const int needed = two.Get<TransportLevelLockComponent>().levelIndex + 1;
    UpgradeTo(line, needed - 1);
    EXPECT_TRUE(two.Has<LockComponent>());
    UpgradeTo(line, needed);
    EXPECT_FALSE(two.Has<LockComponent>());
    // productivity is a reference and shows the line's value after the upgrades. Two vehicles
    // carry half of it each, so the line's total still matches.
    EXPECT_DOUBLE_EQ(Throughput(one), productivity / 2);
    EXPECT_DOUBLE_EQ(Throughput(two), productivity / 2);
}

TEST_F(Cargo, VehiclesLoadOneAtATimeAndOnlyFullLoads) {
    // Emptied before the city opens, so that no vehicle can load ahead of the checks.
    Stock(Factory(2)).amount = 0;
    Open(2);
    Raise<UpgradeEvent>(Line(2, "Train"));
    // A cycle this long keeps the factory from adding cargo during the test, so the amounts below
    // change only through loading.
    Factory(2).Get<ProcessingComponent>().processingTime = 1000;
    const EntityHandle car = Vehicle(2, "Car", "One"), train = Vehicle(2, "Train", "One");
    const double bothLoads = Stock(car).maxCapacity + Stock(train).maxCapacity;

    // Just under one load of the car, so both vehicles must keep waiting instead of leaving with a
    // part load.
    Stock(Factory(2)).amount = Stock(car).maxCapacity - 0.01;
    driver.Run(1, 0.25);
    EXPECT_EQ(Script("count VehicleComponent+WaitLoadingState"), "2");

    // There is enough for both at once, so a single vehicle in the loading state shows that they
    // take turns.
    Stock(Factory(2)).amount = bothLoads + 1;
    Pass();
    EXPECT_EQ(Script("count VehicleComponent+LoadingState"), "1");
    driver.Run(4, 0.25);
    EXPECT_EQ(Script("count VehicleComponent+MovementState"), "2");
    EXPECT_EQ(Stock(car).amount + Stock(train).amount, bothLoads);
    EXPECT_NEAR(Stock(Factory(2)).amount, 1, 1e-9);
}

TEST_F(Cargo, AVehicleWaitsAtTheTownUntilThereIsRoomForAFullLoad) {
    Open(1);
    const EntityHandle car = Vehicle(1, "Car", "One");
    CapacityComponent& store = Stock(Town(1));
    // Keeps the town from selling, so room appears only when the test makes it.
    Town(1).Get<ProcessingComponent>().processingTime = 1000;
    // Leaves room for the car's load less 0.5, just too little.
    store.amount = store.maxCapacity - Stock(car).maxCapacity + 0.5;
    driver.Run(30, 0.25);
    EXPECT_TRUE(car.Has<WaitUnloadingState>());

    // The room is now the load plus 0.5, so the car unloads completely and the store ends 0.5
    // below its maximum.
    store.amount -= 1;
    driver.Run(3, 0.25);
    EXPECT_TRUE(car.Has<MovementState>());
    EXPECT_EQ(Stock(car).amount, 0);
    EXPECT_NEAR(store.amount, store.maxCapacity - 0.5, 1e-9);
}

}  // namespace
