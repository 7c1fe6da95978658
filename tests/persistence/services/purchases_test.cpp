/*
 * Buys a product that pays five diamonds and interrupts the purchase: by a kill, a failed flush, a
 * silent store or a folder that cannot be written. Buy raises the request and presses the confirm
 * button; the tests then compare the diamonds in the wallet with the records left in the
 * transactions folder. A store or a disk of the test's own is handed over in driver.onLaunch,
 * which has to be set before the start that should use it.
 */
#include "drive/hands.h"
#include "engine/base/files.h"
#include "fake_services.h"
#include "persistence/services/components.h"
#include "platform/local/local_mobile_services.h"
#include "progression/rewards/rewards_fixture.h"
#include "ui/framework/store_price.h"

namespace {

/// Loses every flush while `broken`.
struct FailingDisk final : IKeyValueStore {
    std::optional<std::string> Find(std::string_view key) const override { return real->Find(key); }
    void SetString(std::string_view key, std::string text) override {
        // A write is dropped without a word while the disk is broken, and Flush alone tells of the
        // failure, by throwing. Reads and deletions still reach the real store.
        if (!broken) real->SetString(key, text);
    }
    void DeleteKey(std::string_view key) override { real->DeleteKey(key); }
    void DeleteAll() override { real->DeleteAll(); }
    void Flush() override { broken ? throw std::runtime_error("the disk is full") : real->Flush(); }

    IKeyValueStore* real = nullptr;
    bool broken = false;
};

class Purchases : public RewardsTest {
protected:
    Purchases() { Sell("Consumable"); }

    void Sell(std::string_view type) {
        WriteData("products/test.json",
                  R"({ "gems": { "price": "1.50", "title": "reward.diamonds", "icon": "rewards/diamonds" } })");
        AddSavedSource(fmt::format(R"("RewardPresetComponent": {{ "rewardPreset": "reward.diamonds.5" }},
            "ProductIdComponent": {{ "productId": "gems" }}, "ProductTypeComponent": {{ "type": "{}" }})",
                                   type));
    }

    void Start() {
        driver.Start();
        // Whatever the start put into the wallet is dropped, so that the tests can count diamonds
        // from zero.
        Wallet<DiamondsComponent>() = {};
        driver.Away(0);
    }

    void StartWithFake() {
        driver.onLaunch = [this](LocalPlatform& platform) { platform.services.Provide<IStore>(&store); };
        Start();
    }

    /// No frame runs after the confirmation.
    void Buy() {
        Raise<PurchaseRequestEvent>(Find(source));
        Hands hands(driver);
        hands.Press(hands.Find("Store/confirmButton"));
    }

    int Diamonds() { return Wallet<DiamondsComponent>().diamonds; }
    double Money() { return Wallet<MoneyComponent>().money; }
    std::size_t Unfinished() { return ListFiles(driver.options.platform.home / "transactions", ".paid").size(); }

    FakeStore store;
};

TEST_F(Purchases, AKillAtAnyFramePaysExactlyOnce) {
    Start();
    // Each round lets one more frame run between the confirmation and the kill, from none to four,
    // so that the kill falls at different stages of the payment.
    for (int frames = 0; frames < 5; ++frames) {
        Buy();
        for (int frame = 0; frame < frames; ++frame) driver.Frame();
        // The second restart would show a record that is paid again at each launch.
        Script("kill\nstart\nkill\nstart");
        // The wallet carries over between rounds: after the round with frames = 2 it must hold 5 *
        // 3 = 15.
        EXPECT_EQ(Diamonds(), 5 * (frames + 1)) << frames;
        EXPECT_EQ(Unfinished(), 0u);
    }
}

TEST_F(Purchases, ATransactionOutlivesASaveThatFails) {
    FailingDisk disk;
    driver.onLaunch = [&disk](LocalPlatform& platform) {
        disk.real = &platform.store;
        platform.services.Provide<IKeyValueStore>(&disk);
    };
    Start();
    // In the first round the kill follows the failed save directly. In the second the game runs on
    // with a working disk before it. Both must end with five diamonds more, neither none nor ten.
    for (const bool recovers : {false, true}) {
        const int before = Diamonds();
        disk.broken = true;
        Buy();
        driver.Run(1);
        EXPECT_EQ(Unfinished(), 1u);
        disk.broken = false;
        if (recovers) driver.Run(15, 0.25);
        Script("kill\nstart");
        EXPECT_EQ(Diamonds(), before + 5);
    }
    // The platform holds a pointer to the local disk, so the game has to end before this function
    // returns.
    driver.Kill();
}

TEST_F(Purchases, ATransactionThatWasSavedButNotFinishedIsNotPaidAgain) {
    StartWithFake();
    store.purchaseCompleted({"first", "gems"});
    store.purchaseCompleted({"second", "gems"});
    // Nothing here sells "withdrawn", so this transaction is neither paid nor finished, and its id
    // is absent from the list below.
    store.purchaseCompleted({"third", "withdrawn"});
    Script("run 0.1\nkill\nstart");
    // The store reports the first transaction again after the restart. It is finished a second
    // time, but the wallet stays at 5 + 5 = 10.
    store.purchaseCompleted({"first", "gems"});
    driver.Frame();
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_THAT(store.finished, testing::ElementsAre("first", "second", "first"));
}

TEST_F(Purchases, ANonConsumablePaysOnlyOnce) {
    Sell("NonConsumable");
    Start();
    for (int time = 0; time < 2; ++time) {
        Buy();
        driver.Run(0.1);  // The transaction is written down on a worker, and then paid.
    }
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(Unfinished(), 0u);
}

TEST_F(Purchases, CancellingPaysNothingAndLeavesTheProductForSale) {
    Start();
    for (const char* line : {"tap Store/cancelButton", "key back"}) {
        Raise<PurchaseRequestEvent>(Find(source));
        EXPECT_EQ(Script("text Store/priceText"), "$1.50");
        Script(line);
        // ExitModal is checked as well, because the back key must close the store and go no
        // further.
        EXPECT_EQ(Script("state Store\nstate ExitModal\ncount PurchaseProcessingState"), "hidden\nhidden\n0");
        EXPECT_EQ(Diamonds(), 0);
    }
}

TEST_F(Purchases, NoFailureOfTheStoreChargesPaysOrSavesAnything) {
    // The platform keeps a pointer to this store, so it lives outside the lambda that fills it.
    std::optional<TestStore> unconnected;
    const std::filesystem::path records = driver.options.platform.home / "transactions";
    const std::function<void()> failures[] = {
        [&] {  // The store has not been reached.
            driver.onLaunch = [&](LocalPlatform& platform) {
                platform.services.Provide<IStore>(&unconnected.emplace(records, platform.answers));
            };
            Script("kill\nstart");
            Raise<PurchaseRequestEvent>(Find(source));
        },
        [&] {  // Another product's sheet is open, and is then cancelled.
            Raise<PurchaseRequestEvent>(Find("NoAdsPurchaseComponent"));
            Raise<PurchaseRequestEvent>(Find(source));
            Script("run 0.5\ntap Store/cancelButton");
        },
        [&] {  // The transaction cannot be written down.
            // A plain file in the folder's place makes the writing of a record fail.
            ReplaceFile(records, "");
            Buy();
        },
    };
    Start();
    for (std::size_t index = 0; index < std::size(failures); ++index) {
        const double money = Money();
        failures[index]();
        driver.Run(1);
        EXPECT_EQ(Script("count PurchaseProcessingState\nstate Store"), "0\nhidden") << index;
        EXPECT_EQ(Diamonds(), 0) << index;
        EXPECT_EQ(Money(), money) << index;
        // Without this, the restart would launch with the unconnected store of the first case
        // again.
        driver.onLaunch = {};
        Script("quit\nstart");
        EXPECT_EQ(Diamonds(), 0) << index;
        EXPECT_FALSE(Find(source).Has<PurchasedState>()) << index;
        EXPECT_FALSE(Find("NoAdsPurchaseComponent").Has<PurchasedState>()) << index;
    }
    // Once the file is out of the way an ordinary purchase succeeds, which shows that the failures
    // left nothing stuck.
    std::filesystem::remove(records);
    Buy();
    driver.Run(0.1);
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(Unfinished(), 0u);
}

TEST_F(Purchases, ASilentStoreLeavesTheCataloguePriceAndNoTraceAfterARestart) {
    StartWithFake();
    // The fake store finds no listing, so the text is made from the catalogue's price and reads
    // "$1.5".
    EXPECT_EQ(StorePriceText(Find(source)), "$1.5");
    Raise<PurchaseRequestEvent>(Find(source));
    EXPECT_THAT(store.requested, testing::ElementsAre("gems"));
    EXPECT_EQ(Script("count PurchaseProcessingState\nquit\nstart\ncount PurchaseProcessingState"), "1\n0");
}

}  // namespace
