/*
 * Tests the review prompt, the review request, the community link and the cross-promotion, by the
 * links that they open and the states that they leave. The tests on ReviewSystems name the systems
 * to run in Use, make their entities by hand and call Pass, while those on Review start the whole
 * game. Opened gives the platform's own list by reference, so a test that runs several cases on
 * one platform clears it before each.
 */
#include "core/lifecycle/components.h"
#include "economy/trading/components.h"
#include "engine/base/files.h"
#include "persistence/services/components.h"
#include "platform/local/local_links.h"
#include "progression/rewards/shop/components.h"
#include "support/systems_fixture.h"
#include "ui/modals/components.h"

namespace {

using Review = GameTest;
using ReviewSystems = SystemsTest;

std::vector<std::string>& Opened(Driver& driver) {
    return driver.Platform().links.opened;
}

TEST_F(ReviewSystems, ThePromptRepeatsEveryFewPlayingDaysUntilThePlayerHasAsked) {
    Use({"ReviewDayRepeatingHandler"});
    // With a period of 3 and a start on day 5, the prompts fall due on days 5 + 3 = 8, 11 and 14.
    const EntityHandle review = Make(RepeatDaysComponent{3}, ReviewDayRepeatingState{5});
    std::vector<int> prompted;
    const auto day = [&](int count) {
        Make(ApplicationPlayingDayCountComponent{count}, NewDayEvent{}, UnSavableEntityComponent{});
        if (Pass<ReviewAppModalShowEvent>()) prompted.push_back(count);
    };
    for (int count = 6; count <= 14; ++count) day(count);
    EXPECT_EQ(prompted, (std::vector{8, 11, 14}));
    // The next prompt would be due on day 14 + 3 = 17, so it is the reviewed state that holds it
    // back.
    review.Set<AppReviewedState>();
    day(17);
    review.Remove<AppReviewedState>();
    // A period of zero means no prompt at all, and not one on every day.
    review.Set(RepeatDaysComponent{0});
    day(20);
    EXPECT_EQ(prompted, (std::vector{8, 11, 14}));
}

TEST_F(Review, OpeningTheCityOfThePromptPromptsOnceAndRemembersTheDay) {
    driver.Start();
    const EntityHandle review = Find("ReviewAppComponent");
    Find("ApplicationPlayingDayCountComponent").Get<ApplicationPlayingDayCountComponent>().count = 4;
    review.Set<ProgressionUnlockedState>();
    driver.Frame();
    // The start day is taken from the current count, so the period until the next prompt runs from
    // the day of this one.
    EXPECT_EQ(review.Get<ReviewDayRepeatingState>().startDay, 4);
    EXPECT_EQ(Script("state ReviewAppModal"), "shown");
    EXPECT_TRUE(review.Has<ReviewProgressionActivatedState>());
}

// The desktop has no review of its own, so a request opens the store page; without a link nothing opens.
TEST_F(ReviewSystems, ARefusedReviewOpensTheStoreLinkOfThisPlatformIfThereIsOne) {
    const URLPlatform android{RuntimePlatform::Android, "https://example.com/a"};
    const URLPlatform desktop{RuntimePlatform::Desktop, "https://example.com/d"};
    const URLPlatform iphone{RuntimePlatform::IPhone, "https://example.com/i"};
    // The game runs as Desktop here. In the first case the desktop link opens although it stands
    // second. The second case has no desktop link, and the iPhone link, which stands first, opens
    // instead. An empty list opens nothing.
    const struct {
        std::vector<URLPlatform> links;
        std::vector<std::string> opened;
    } cases[] = {
        {{android, desktop}, {"https://example.com/d"}}, {{iphone, android}, {"https://example.com/i"}}, {{}, {}}};
    std::vector<EntityHandle> reviews;
    for (const auto& [links, opened] : cases)
        reviews.push_back(Make(ReviewAppComponent{}, URLPlatformVariantsComponent{links}));
    Use({"ReviewAppInitSystem", "ReviewRequestHandler", "ReviewAppRejectedHandler", "OpenURLHandler"});
    for (std::size_t index = 0; index < reviews.size(); ++index) {
        // The first review entity is the one that asks.
        for (std::size_t other = 0; other < index; ++other) reviews[other].Remove<ReviewAppComponent>();
        Opened(driver).clear();
        Make(ReviewRequestEvent{});
        Pass();
        // The review counts as done as soon as it is asked for, before any answer has come, so a
        // refusal does not bring the prompt back.
        EXPECT_TRUE(reviews[index].Has<AppReviewedState>());
        // The refusal waits in the queue until it is delivered; the pass after that turns it into
        // an opened link and clears the rejected state.
        driver.Platform().answers.Deliver();
        Pass();
        EXPECT_EQ(Opened(driver), cases[index].opened) << index;
        EXPECT_FALSE(reviews[index].Has<ReviewRequestRejectedState>());
    }
    // The platform was asked once in each case, also in the one that has no links.
    EXPECT_EQ(driver.Platform().review.requests, 3);
}

TEST_F(ReviewSystems, TheCommunityLinkFollowsTheCultureOfTheDevice) {
    using Channel = CommunityChannelsComponent::CulturesChannel;
    const CommunityChannelsComponent first{
        {Channel{{"en-US"}, "https://example.com/en", true}, Channel{{"de-DE"}, "https://example.com/de", false}}};
    const CommunityChannelsComponent second{{Channel{{"ru-RU", "be-BY"}, "https://example.com/ru", false}}};
    // A device set to "ru" matches the culture "ru-RU" in the second list, so the lists are all
    // searched before a fallback is taken. Nothing matches "fr", and the list in front then
    // decides: with the first it is the English channel, with the second its only channel,
    // although that one is marked false.
    const struct {
        std::string language;
        std::vector<CommunityChannelsComponent> lists;
        std::vector<std::string> opened;
    } cases[] = {
        {"ru", {first, second}, {"https://example.com/ru"}},
        {"de", {first, second}, {"https://example.com/de"}},
        {"fr", {first, second}, {"https://example.com/en"}},
        {"fr", {second, first}, {"https://example.com/ru"}},
        {"fr", {}, {}},
    };
    Use({"Community::Channel::OpenCommunityChannelHandlerRun", "OpenURLHandler"});
    for (const auto& [language, lists, opened] : cases) {
        driver.Platform().device.language = language;
        Opened(driver).clear();
        std::vector<EntityHandle> made;
        for (const auto& list : lists) made.push_back(Make(list));
        Make(OpenCommunityChannelEvent{});
        Pass();
        EXPECT_EQ(Opened(driver), opened) << language;
        // Lists left over from one case would be searched in the next as well.
        for (const EntityHandle entity : made) entity.Destroy();
    }
}

// The promotion takes this platform's own link or none, and with none its button opens nothing, and says so.
TEST_F(Review, ThePromotionOpensOnlyALinkOfThisPlatform) {
    const std::string desktop =
        R"({ "platform": "Desktop", "url": "https://example.com/lighthouse-keeper", "bundleId": "com.example.lighthouse" },)";
    const std::string presets = ReadFile(FindDataFolder() / "presets/region/50-services.json");
    // The exact text, with its comma, must be in the file. Without it, find would give npos and
    // the erase below would throw instead of failing with a clear message.
    ASSERT_NE(presets.find(desktop), std::string::npos);
    for (const bool ownLink : {true, false}) {
        std::string changed = presets;
        if (!ownLink) changed.erase(changed.find(desktop), desktop.size());
        WriteData("presets/region/50-services.json", changed);
        driver.Start();
        Script("tap MainMenuScreen/sideButtons/crossPromoButton\ntap CrossPromoModal/showAppButton");
        EXPECT_EQ(Opened(driver), ownLink ? std::vector<std::string>{"https://example.com/lighthouse-keeper"}
                                          : std::vector<std::string>{});
        EXPECT_EQ(Script("state Notice/box"), ownLink ? "hidden" : "shown");
        // The data for the next round differs, so the game is ended here and started again with
        // it.
        driver.Kill();
    }
}

TEST(Links, OnlyWebLinksWithAHostLeaveTheGame) {
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/community", true},
        {"http://example.com", true},
        {"https://example.com?x=1#top", true},
        {"", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"HTTPS//example.com", false},
        {"https://example.com/a b", false},
        {" https://example.com", false},
        {"https://-oProxyCommand=x", false},
        {"https://user@example.com", false},
        {"https://example.com/\n--new-window", false},
    };
    for (const auto& [url, opens] : cases) {
        AnswerQueue answers;
        LocalUrlOpener opener(answers);
        int started = 0;
        // Counts the call and reports success, since the count is above zero after the increment.
        opener.browser = [&started](const std::string&) { return ++started > 0; };
        opener.OpenURL(url);
        // The check and the opener are held to the same verdict, so an opener that skipped the
        // check would show up in the count of started browsers.
        EXPECT_EQ(IsWebLink(url), opens) << url;
        EXPECT_EQ(started, opens ? 1 : 0) << url;
    }
}

}  // namespace
