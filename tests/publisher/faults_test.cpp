/*
 * Makes a StandIn misbehave on purpose, with canned errors, cut connections, redirects and held
 * requests, and checks what a client sees. Rules match a part of the request's path. A held
 * request blocks its caller, so heldRequest sends it from another thread and hands back a future
 * for the body.
 */
#include "client.h"

#include <gtest/gtest.h>

#include <future>

namespace corvena::publisher {
namespace {

using namespace std::chrono_literals;

// Contains both checkDB and version.php, so rules given for either part meet at this path.
constexpr auto version = "/apps/v40/php/checkDBversion.php";

// A missing response reads as "failed", which no answer expected here resembles.
std::string bodyOf(const httplib::Result& result) {
    return result ? result->body : "failed";
}

std::future<std::string> heldRequest(StandIn& standIn) {
    standIn.hold("checkDB");
    auto body = std::async(std::launch::async,
                           [client = clientOf(standIn)]() mutable { return bodyOf(client.Get(version)); });
    // Ends once the server holds the request, or once the request finishes early, so a rule that
    // fails to hold cannot hang the test. The wait of 1 ms also paces the loop.
    while (standIn.held() == 0 && body.wait_for(1ms) == std::future_status::timeout) {
    }
    return body;
}

TEST(PublisherFaults, TheLatestRuleWinsUntilItIsUsedUp) {
    StandIn standIn;
    auto client = clientOf(standIn);
    standIn.answer("checkDB", "busy", 503);
    standIn.cut("version.php", 1);

    // A cut transfer returns an error without a response, so the status has to be caught as the
    // headers arrive.
    int statusBeforeTheCut = 0;
    const auto noteStatus = [&](const httplib::Response& response) {
        return (statusBeforeTheCut = response.status) != 0;
    };
    EXPECT_FALSE(client.Get(version, noteStatus, [](const char*, size_t) { return true; }));
    EXPECT_EQ(statusBeforeTheCut, 200);

    const auto refused = client.Get(version, {{"Cookie", "visited=1"}});
    ASSERT_EQ(bodyOf(refused), "busy");
    EXPECT_EQ(refused->status, 503);
    EXPECT_EQ(standIn.requests().last().cookie, "visited=1");

    standIn.clearFaults();
    standIn.setCatalogueVersion(7);
    standIn.redirect("moved", version);
    client.set_follow_location(true);
    EXPECT_EQ(bodyOf(client.Get("/moved")), R"([["7"]])");
    // The cut request, the refused one and the redirected one.
    EXPECT_EQ(standIn.count("checkDB"), 3);
}

TEST(PublisherFaults, AHeldRequestIsAnsweredOnRelease) {
    StandIn standIn;
    auto body = heldRequest(standIn);
    EXPECT_EQ(standIn.held(), 1);

    standIn.release();
    EXPECT_EQ(standIn.held(), 0);
    EXPECT_EQ(body.get(), R"([["1"]])");
    EXPECT_EQ(bodyOf(clientOf(standIn).Get(version)), R"([["1"]])");
}

TEST(PublisherFaults, StoppingWaitsForNeitherHeldNorIdleConnections) {
    std::optional<StandIn> standIn(std::in_place);
    // Its connection stays open after the answer, which gives the server an idle one to close.
    auto idle = clientOf(*standIn);
    ASSERT_TRUE(idle.Get(version));
    const auto body = heldRequest(*standIn);

    const auto start = std::chrono::steady_clock::now();
    standIn.reset();
    body.wait();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST(PublisherFaults, ABusyPortIsAnError) {
    const StandIn first;
    // Split at its colons, the root has the port third, followed by a slash that chopped removes.
    EXPECT_THROW(StandIn(first.root().section(':', 2).chopped(1).toInt()), std::runtime_error);
}

} // namespace
} // namespace corvena::publisher
