// The client side of the server protocol: escapes, outcome rules, request addresses.
#include <gtest/gtest.h>

#include "crossad/cross_ads.h"
#include "crossad/cross_server_connection_controller.h"
#include "crossad/tests/cross_ad_world.h"
#include "crossad/unicode_escapes.h"
#include "platform/core/game_object.h"
#include "platform/testing/world.h"

namespace CrossAd {
namespace {

using Controller = CrossServerConnectionController;

// Follows a server reply from raw text to the result a caller receives, and a request from its
// parts to its address. Pure checks call the decoder, the response rules and the segment encoder
// directly. A fake client then records the addresses asked for, and a development server confirms
// the outcomes end to end. Requests are made inside the callback of FindServer, because the host
// address is settled only by then.
struct EscapeCase {
    const char* name;
    std::string body;
    std::string decoded;
};

TEST(CrossServerConnection, DecodesFourDigitEscapesAndKeepsTheRest) {
    // A pair of surrogates joins into one character: d83d and de00 give U+1F600, four bytes in
    // UTF-8. Half a pair becomes the replacement character. Incomplete or non-hex escapes stay as
    // written, and so do escapes such as \n and \", which are left for the JSON parser.
    const EscapeCase cases[] = {
        {"lower case", R"("caf\u00e9")", "\"caf\xC3\xA9\""},
        {"upper case", R"(\u00C9)", "\xC3\x89"},
        {"three bytes", R"(\u0627)", "\xD8\xA7"},
        {"surrogate pair", R"(\ud83d\ude00)", "\xF0\x9F\x98\x80"},
        {"lone surrogate", R"(\ud83dx)", "\xEF\xBF\xBDx"},
        {"three digits", R"(\u00e)", R"(\u00e)"},
        {"not hex", R"(\u00g9)", R"(\u00g9)"},
        {"at the end", R"(ab\u)", R"(ab\u)"},
        {"other escapes", R"(\n\"\\)", R"(\n\"\\)"},
    };
    for (const EscapeCase& c : cases) {
        EXPECT_EQ(DecodeUnicodeEscapes(c.body), c.decoded) << c.name;
    }
}

TEST(CrossServerConnection, EscapedCharacterReachesTheParserAsItself) {
    const engine::HttpResponse http{true, 200, R"({"game_url": "caf\u00e9"})", ""};
    const ServerResponse response = Controller::MakeResponse(http, ResponseRules::List);
    // Stops the test here on failure, because the next line dereferences the optional data.
    ASSERT_TRUE(response.Success);
    EXPECT_EQ((*response.DataJson)["game_url"], "caf\xC3\xA9");
}

// Expected message and data are separate from success: an event can succeed without any JSON.
struct OutcomeCase {
    const char* name;
    engine::HttpResponse http;
    ResponseRules rules;
    bool success;
    std::string message;
    bool data;
};

TEST(CrossServerConnection, OutcomeRules) {
    // Connection errors of each kind share one message, while an HTTP error keeps its status line.
    // Only the list rules need a JSON body; under the event rules a plain "ok" is a success
    // without data.
    const OutcomeCase cases[] = {
        {"body", {true, 200, R"({"items": []})", ""}, ResponseRules::List, true, "", true},
        {"unreachable",
         {false, 0, "", engine::kHttpErrorCannotConnect},
         ResponseRules::List,
         false,
         kMessageCannotConnect,
         false},
        {"timeout",
         {false, 0, "", engine::kHttpErrorTimeout},
         ResponseRules::List,
         false,
         kMessageCannotConnect,
         false},
        {"404",
         {false, 404, "nope", "HTTP/1.1 404 Not Found"},
         ResponseRules::List,
         false,
         "HTTP/1.1 404 Not Found",
         false},
        // A server that closes without a reply has given no list: a failure, asked again later.
        {"empty reply to the list",
         {false, 0, "", engine::kHttpErrorNoData},
         ResponseRules::List,
         false,
         kMessageCannotConnect,
         false},
        {"empty reply to an event",
         {false, 0, "", engine::kHttpErrorNoData},
         ResponseRules::Event,
         false,
         kMessageCannotConnect,
         false},
        {"event answered without JSON",
         {true, 200, "ok", ""},
         ResponseRules::Event,
         true,
         "",
         false},
    };
    for (const OutcomeCase& c : cases) {
        const ServerResponse response = Controller::MakeResponse(c.http, c.rules);
        EXPECT_EQ(response.Success, c.success) << c.name;
        EXPECT_EQ(response.Message, c.message) << c.name;
        EXPECT_EQ(response.DataJson.has_value(), c.data) << c.name;
    }
}

TEST(CrossServerConnection, MalformedListBodyFailsSoTheListIsAskedAgain) {
    const ServerResponse response =
        Controller::MakeResponse({true, 200, R"({"items": [)", ""}, ResponseRules::List);
    // Status 200 is not enough: the body breaks off inside the array, and reporting success would
    // end the retries without a list.
    EXPECT_FALSE(response.Success);
    EXPECT_NE(response.Message.find("malformed"), std::string::npos);
}

TEST(CrossServerConnection, PathSegmentsCannotLeaveTheirPath) {
    EXPECT_EQ(Controller::EncodePathSegment("icon_1-a.png"), "icon_1-a.png");
    // The slashes are encoded, so the dots can stay: the whole text is one segment. A segment of
    // just ".." has no slash to encode, so its dots are encoded instead.
    EXPECT_EQ(Controller::EncodePathSegment("../../x?y#z"), "..%2F..%2Fx%3Fy%23z");
    EXPECT_EQ(Controller::EncodePathSegment(".."), "%2E%2E");
    EXPECT_EQ(Controller::EncodePathSegment("a b\r\n"), "a%20b%0D%0A");
}

// Requests recorded by the fake client, with the host file served by it.
class FakeServer : public ::testing::Test {
  protected:
    static engine::testing::WorldOptions Options() {
        engine::testing::WorldOptions options;
        options.settings.Set("crossad.host_file_url", "https://files.example/host.txt");
        options.settings.Set("crossad.server_url", "https://default.example");
        // The slash shows in each expected address as %2F, proving that the package is encoded as
        // one segment.
        options.settings.Set("crossad.package", "com.a/b");
        options.settings.Set("crossad.market", "Myket");
        return options;
    }
    // Must stay above the controller, since members are initialised in order and the controller is
    // created inside this world.
    engine::testing::World world{Options()};
    Controller& controller = world.engine().CreateObject("Connection").AddComponent<Controller>();
};

TEST_F(FakeServer, HostFileTextIsTheAddressTrimmedAndRequestsFollowIt) {
    // Blanks, a tab and line ends surround the address, and none of them may end up in the
    // requests.
    world.http().SetBody("https://files.example/host.txt", " \thttps://ads.example\r\n\n");
    controller.FindServer([&] {
        controller.GetAdsJson_v2({});
        controller.GetAdsJson({});
        controller.AdsShowEvent(7, "a b.png", {});
        controller.AdsEvent(-3, "x/../y", {});
    });
    // Lets the host file reply arrive and run the callback, which then sends the four requests.
    world.StepFrames(3);
    // The host file comes first and the rest follow in call order. The negative id is passed on as
    // it is, and "x/../y" stays a single segment.
    const std::vector<std::string> expected = {
        "https://files.example/host.txt",
        "https://ads.example/ads_v2/1/com.a%2Fb",
        "https://ads.example/ads/1/com.a%2Fb",
        "https://ads.example/ads/showevent/7/a%20b.png/com.a%2Fb",
        "https://ads.example/ads/clickevent/-3/x%2F..%2Fy/com.a%2Fb",
    };
    EXPECT_EQ(world.http().RequestedUrls(), expected);
}

TEST_F(FakeServer, FailedHostFileFallsBackToTheDefaultAddress) {
    bool found = false;
    // No body was set for the host file, so the fetch fails, yet the callback must still run or
    // the caller would wait forever.
    controller.FindServer([&] { found = true; });
    world.StepFrames(2);
    EXPECT_TRUE(found);
    EXPECT_EQ(controller.HostUrl, "https://default.example");
}

TEST(CrossServerConnection, LaterControllerRemovesItselfAndTheFirstSurvivesLoads) {
    engine::testing::WorldOptions options;
    options.registerContent = [](engine::Engine& e) {
        e.scenes().Register("A", [](engine::Engine&) {});
    };
    engine::testing::World world(options);
    auto& first = world.engine().CreateObject("First").AddComponent<Controller>();
    world.engine().CreateObject("Second").AddComponent<Controller>();
    // The load checks two things at once: the first controller's object outlives the scene change,
    // and the second is gone by then.
    ASSERT_TRUE(world.LoadScene("A"));
    EXPECT_EQ(Controller::Instance(world.engine()), &first);
    EXPECT_NE(world.Find("First"), nullptr);
    EXPECT_EQ(world.Find("Second"), nullptr);
}

// Against the development server: the outcomes a caller sees end to end.
TEST(CrossServerConnection, OutcomesFromTheDevelopmentServer) {
    struct Case {
        const char* name;
        crossad_server::Misbehaviour misbehaviour;
        bool success;
        std::string message;
    };
    const Case cases[] = {
        {"answer", crossad_server::Misbehaviour::None, true, ""},
        {"404", crossad_server::Misbehaviour::NotFound, false, "HTTP/1.1 404 Not Found"},
        {"close without reply", crossad_server::Misbehaviour::CloseWithoutReply, false,
         kMessageCannotConnect},
    };
    for (const Case& c : cases) {
        // A new world and server for each case, so no misbehaviour carries over to the next.
        crossad_test::CrossAdWorld ads;
        ads.server.SetMisbehaviour(c.misbehaviour);
        auto& controller = ads.engine().CreateObject("Connection").AddComponent<Controller>();
        // Empty until the callback runs, which lets the wait below tell a failed answer from no
        // answer yet.
        std::optional<ServerResponse> answer;
        controller.FindServer(
            [&] { controller.GetAdsJson_v2([&](const ServerResponse& r) { answer = r; }); });
        ASSERT_TRUE(ads.AdvanceUntil([&] { return answer.has_value(); })) << c.name;
        EXPECT_EQ(answer->Success, c.success) << c.name;
        EXPECT_EQ(answer->Message, c.message) << c.name;
        EXPECT_EQ(answer->DataJson.has_value(),
                  c.misbehaviour == crossad_server::Misbehaviour::None)
            << c.name;
    }
    // Here the server cannot be reached at all. The caller gets the same message as when a server
    // closes without a reply, so the two cannot be told apart by the text.
    crossad_test::CrossAdWorld unreachable({}, false);
    auto& controller = unreachable.engine().CreateObject("Connection").AddComponent<Controller>();
    std::optional<ServerResponse> answer;
    controller.FindServer(
        [&] { controller.GetAdsJson_v2([&](const ServerResponse& r) { answer = r; }); });
    ASSERT_TRUE(unreachable.AdvanceUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(answer->Success);
    EXPECT_EQ(answer->Message, kMessageCannotConnect);
}

}  // namespace
}  // namespace CrossAd
