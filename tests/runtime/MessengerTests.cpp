/*
 * Posts messages by name through a static bus and checks who hears them, in what order and with
 * which argument types. The first listener under a name fixes its signature, and a later listener
 * or post with another one throws. The listener table lives with the running application, so each
 * test builds its own GameHarness before touching the bus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "runtime/Messenger.h"
#include "support/GameHarness.h"

using ninefold::Messenger;
using testing_support::GameHarness;

namespace {

TEST(Messenger, CallsListenersInOrderOfAddingWithTheirArguments) {
    GameHarness h;
    std::vector<std::string> heard;
    // Kept in a variable so that the very same callback can be added twice.
    ninefold::Callback<int, std::string> note = [&](int n, std::string s) {
        heard.push_back(s + std::to_string(n));
    };
    Messenger::AddListener<int, std::string>("score", note);
    Messenger::AddListener<int, std::string>(
        "score", [&](int n, std::string) { heard.push_back("second" + std::to_string(n)); });
    Messenger::AddListener<int, std::string>("score", note);
    // One post of (3, "first") makes three entries: note writes first3, the lambda ignores the
    // text and writes second3, and note runs again because duplicates are kept.
    Messenger::Broadcast<int, std::string>("score", 3, "first");
    EXPECT_EQ(heard, (std::vector<std::string>{"first3", "second3", "first3"}));

    int ready = 0;
    Messenger::AddListener<>("ready", [&] { ++ready; });
    Messenger::Broadcast("ready");
    EXPECT_EQ(ready, 1);
    // A text literal posts a std::string.
    std::string got;
    Messenger::AddListener<std::string>("name", [&](std::string s) { got = s; });
    Messenger::Broadcast("name", "Ninefold");
    EXPECT_EQ(got, "Ninefold");
}

TEST(Messenger, PostingANameNobodyHearsDoesNothing) {
    GameHarness h;
    EXPECT_NO_THROW(Messenger::Broadcast("MESSAGE_REWARDED_VIDEO_COMPLETE"));
    EXPECT_NO_THROW(Messenger::Broadcast<bool>("never", true));
}

TEST(Messenger, SignatureErrorsCarryTheirTextsAndChangeNothing) {
    GameHarness h;
    int calls = 0;
    Messenger::AddListener<>("MESSAGE_ADCONFIG_READY", [&] { ++calls; });
    try {
        // The 100 would show in the count if the refused listener had been stored after all.
        Messenger::AddListener<bool>("MESSAGE_ADCONFIG_READY", [&](bool) { calls += 100; });
        FAIL() << "no ListenerException";
    } catch (const Messenger::ListenerException& e) {
        // The whole text is compared, so the type names matter too: a callback without arguments
        // reads Callback, with no empty brackets.
        EXPECT_STREQ(
            e.what(),
            "Attempting to add listener with inconsistent signature for event type MESSAGE_ADCONFIG_READY. "
            "Current listeners have type Callback and listener being added has type Callback<bool>");
    }
    try {
        Messenger::Broadcast<bool>("MESSAGE_ADCONFIG_READY", true);
        FAIL() << "no BroadcastException";
    } catch (const Messenger::BroadcastException& e) {
        EXPECT_STREQ(
            e.what(),
            "Broadcasting message \"MESSAGE_ADCONFIG_READY\" but listeners have a different signature than "
            "the broadcaster.");
    }
    // Neither failed call ran a listener. The plain post below still reaches the first one, so the
    // entry survived both exceptions.
    EXPECT_EQ(calls, 0);
    Messenger::Broadcast("MESSAGE_ADCONFIG_READY");
    EXPECT_EQ(calls, 1);

    Messenger::AddListener<int, std::string>("pair", [](int, std::string) {});
    try {
        Messenger::AddListener<int>("pair", [](int) {});
        FAIL() << "no ListenerException";
    } catch (const Messenger::ListenerException& e) {
        // Only the part naming the types is searched for; with two arguments they are joined by a
        // comma and a space.
        EXPECT_NE(
            std::string(e.what()).find("Current listeners have type Callback<int, std::string> and listener "
                                       "being added has type Callback<int>"),
            std::string::npos);
    }
}

TEST(Messenger, AListenerThrowingStopsTheLaterOnes) {
    GameHarness h;
    std::vector<int> order;
    Messenger::AddListener<>("boom", [&] { order.push_back(1); });
    Messenger::AddListener<>("boom", [&] {
        order.push_back(2);
        throw std::runtime_error("listener failed");
    });
    Messenger::AddListener<>("boom", [&] { order.push_back(3); });
    // The listener's own exception leaves Broadcast unwrapped, and the third listener is not
    // reached.
    EXPECT_THROW(Messenger::Broadcast("boom"), std::runtime_error);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(Messenger, TableBelongsToItsApplicationAndEmptiesAtShutdown) {
    int heard = 0;
    {
        // The inner scope ends this application before the next harness starts; heard is declared
        // outside because the listeners hold a reference to it.
        GameHarness h;
        Messenger::AddListener<>("ping", [&] { ++heard; });
        EXPECT_NE(h.app().scene().FindRoot("MessengerHelper"), nullptr);
        // A listener added while posting is heard from the next post on.
        Messenger::AddListener<>("grow", [&] { Messenger::AddListener<>("grow", [&] { heard += 10; }); });
        Messenger::Broadcast("grow");
        // The inner listener would add 10. It was stored during the post but not called, so the
        // post works on the listeners present when it began.
        EXPECT_EQ(heard, 0);
        Messenger::Broadcast("ping");
        EXPECT_EQ(heard, 1);
        // Counts names, not listeners: ping and grow make two, although grow has two listeners by
        // now.
        EXPECT_EQ(Messenger::NameCount(), 2u);
    }
    GameHarness next;
    Messenger::Broadcast("ping");
    EXPECT_EQ(heard, 1);
    // Posting a name without listeners leaves no entry behind.
    EXPECT_EQ(Messenger::NameCount(), 0u);
    // A different signature under an old name is fine in a new Application.
    EXPECT_NO_THROW(Messenger::AddListener<bool>("ping", [](bool) {}));
    // Switching the bus's object off (as shutdown does) empties the table.
    next.app().scene().FindRoot("MessengerHelper")->SetActive(false);
    EXPECT_EQ(Messenger::NameCount(), 0u);
}

}  // namespace
