/*
 * Checks how remote values are converted, when requests for them are answered, and that a bad
 * value or a failed fetch leaves the defaults in force. The value tests need no game.
 * RemoteConfigTest restarts the game on a JSON text given in the test, and RemoteServerTest on a
 * local HTTP server with one path for each kind of answer. Both judge the outcome largely by the
 * coins a new wallet starts with.
 */
#include <httplib.h>

#include <future>

#include "engine/platform/remote_values.h"
#include "game/model/definitions/prestige_system_settings.h"
#include "game/model/remote/remote_config_fetcher.h"
#include "support/model_test.h"

namespace test {
namespace {

using testing::ElementsAre;

TEST(RemoteConfigValueTest, ReadsBooleans) {
    for (const char* text : {"yes", "ON", "T", "1"}) EXPECT_TRUE(RemoteConfigValue(text).BooleanValue()) << text;
    // An empty text counts as false, but any other unknown word throws, as "2" does below.
    for (const char* text : {"no", "Off", "0", ""}) EXPECT_FALSE(RemoteConfigValue(text).BooleanValue()) << text;
    EXPECT_THAT([] { RemoteConfigValue("2").BooleanValue(); },
                testing::ThrowsMessage<std::invalid_argument>("ConfigValue '2' is not a boolean value"));
}

TEST(RemoteConfigValueTest, ReadsNumbersInEveryInvariantStyle) {
    // Besides a plain number these have an exponent, parentheses for a negative, spaces with a
    // thousands separator, a trailing sign, and the general currency sign. "12.0" is fine as an
    // int because its fraction is zero.
    const std::pair<const char*, int> numbers[] = {{"1.5e3", 1500}, {"(5)", -5},  {" 1,234 ", 1234}, {"7-", -7},
                                                   {"+8", 8},       {"12.0", 12}, {"-\u00a43", -3}};
    for (const auto& [text, number] : numbers) {
        EXPECT_EQ(RemoteConfigValue(text).IntValue(), number) << text;
        EXPECT_EQ(RemoteConfigValue(text).FloatValue(), number) << text;
    }
    // This is 2^53 + 1, which a double cannot hold; reading it by way of a double would give a
    // neighbouring number.
    EXPECT_EQ(RemoteConfigValue("9007199254740993").LongValue(), 9007199254740993);

    // Each breaks the number format itself: "(-1)" is negated twice, and "1.5,0" has a separator
    // after the decimal point.
    for (const char* text : {"", "five", "1 2", "--1", "(-1)", "0x10", "inf", "NaN", "1.5,0", "."}) {
        EXPECT_THROW(RemoteConfigValue(text).DoubleValue(), std::invalid_argument) << text;
    }
    // These are proper numbers that an int cannot hold, hence out_of_range and not
    // invalid_argument; 2147483648 is one too many.
    for (const char* text : {"1.5", "2147483648", "3e9"}) {
        EXPECT_THROW(RemoteConfigValue(text).IntValue(), std::out_of_range) << text;
    }
    EXPECT_THROW(RemoteConfigValue("1e39").FloatValue(), std::out_of_range);
}

TEST(RemoteConfigValueTest, UnreadableJsonGivesTheRecordsDefaults) {
    EXPECT_TRUE(RemoteConfigValue(R"({"android": true, "ios": false})").TypedValue<PlatformDependentBool>().Value());
    // The last text has a readable "android", but the wrong type of "ios" discards the whole
    // record, so the result is false.
    for (const char* text : {"", "null", "[1]", "{", R"({"android": true, "ios": []})"}) {
        EXPECT_FALSE(RemoteConfigValue(text).TypedValue<PlatformDependentBool>().Value()) << text;
    }
}

// Starting coins come from the remote key "start_coins".
class RemoteConfigTest : public ModelTest {
protected:
    static constexpr double DefaultCoins = 40;

    RemoteConfigTest() {
        // The DefaultValue in this text has to equal DefaultCoins, which the tests compare with.
        _services = R"({base: model/services, children: {Wallet: {components: {TavrinCurrency: {Definitions: {List: [
            {ID: Coins, DefaultValue: 40, OverrideFromRemoteConfig: true, RemoteConfigID: start_coins}]}}}}}})";
    }
};

TEST_F(RemoteConfigTest, RequestsWaitForTheFrameAfterTheFetchAndRunInOrder) {
    RestartWithRemote(R"({"text": "a", "object": {"b": [1]}, "number": 2.5, "none": null})");
    // Restarts once more, stopping before the fetch, so that the first request is made while no
    // values are there.
    RestartUnloaded();
    std::vector<std::string> answers;
    const RemoteConfigFetcher::ValueCallback note{
        this, [&](const RemoteConfigValue& value) { answers.push_back(value.StringValue()); }};

    // False means that the answer comes later, through the callback.
    EXPECT_FALSE(RemoteConfigFetcher::GetValue("text", note));
    RunFrames();
    EXPECT_EQ(RemoteConfigFetcher::CurrentState(), FetchState::Fetching);
    for (const char* key : {"object", "number", "none"}) EXPECT_FALSE(RemoteConfigFetcher::GetValue(key, note));
    // A request without a callback is accepted and must not upset the ones queued around it.
    RemoteConfigFetcher::GetValue("text", nullptr);
    EXPECT_EQ(RemoteConfigFetcher::GetValueNow<std::string>("text"), std::nullopt);
    EXPECT_TRUE(answers.empty());

    RunFrames();
    EXPECT_EQ(RemoteConfigFetcher::CurrentState(), FetchState::Successful);
    // Once the fetch has succeeded, the callback runs within the call and the result is true; this
    // is the second "a". An object arrives as compact JSON and null as an empty text.
    EXPECT_TRUE(RemoteConfigFetcher::GetValue("text", note));
    EXPECT_THAT(answers, ElementsAre("a", R"({"b":[1]})", "2.5", "", "a"));
}

TEST_F(RemoteConfigTest, AMalformedValueCostsOnlyItsOwnReader) {
    RestartWithRemote(R"({"bad": "soon", "good": "7", "start_coins": "lots"})");
    RestartUnloaded();
    int bad = 1;
    int good = 1;
    // The fetcher writes to these locals later, so the start-up must finish before they go out of
    // scope.
    RemoteConfigFetcher::Override("bad", this, bad);
    RemoteConfigFetcher::Override("good", this, good);
    FinishStartUp();
    // Asks again after the fetch, as a request answered at once must also survive the bad value.
    RemoteConfigFetcher::Override("bad", this, bad);

    EXPECT_EQ(bad, 1);
    EXPECT_EQ(good, 7);
    EXPECT_EQ(Wallet().Coins(), DefaultCoins);
    EXPECT_TRUE(HasWarning("'bad' is ignored"));
}

TEST_F(RemoteConfigTest, ImpossibleAmountsAreIgnored) {
    // 3e38 still fits in a float, whose limit is about 3.4e38, so it is turned down as an amount
    // and not for overflowing.
    for (const char* bad : {"-1", "\"NaN\"", "3e38"}) {
        RestartWithRemote(fmt::format(R"({{"rate": {0}, "prestige": {{"_townButtonUnlockLevel": 77,
            "_prestigeRewardPerCarMultiplicator": {0}}}}})",
                                      bad));
        float rate = 1;
        auto prestige = std::make_shared<PrestigeSystemSettings>();
        RemoteConfigFetcher::OverrideAmount("rate", this, rate);
        RemoteConfigFetcher::Override("prestige", this, prestige);

        EXPECT_EQ(rate, 1) << bad;
        // The level of 77 is fine by itself, but one impossible amount has the whole record
        // refused.
        EXPECT_NE(prestige->TownButtonUnlockLevel(), 77) << bad;
    }
}

class RemoteServerTest : public RemoteConfigTest {
protected:
    RemoteServerTest() {
        Serve("/good", 200, GoodAnswer);
        Serve("/garbage", 200, "<html>");
        Serve("/list", 200, "[1]");
        // The body is good, so only the status can make this answer fail.
        Serve("/error", 503, GoodAnswer);
        // Trailing spaces keep this valid JSON, so only its size is at fault.
        Serve("/huge", 200, GoodAnswer + std::string(RemoteValues::MaxBytes, ' '));
        // Nested 100,000 lists deep, which would exhaust the stack of a parser that recurses
        // without a limit.
        Serve("/deep", 200, R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}");
        // Holds the request until the test ends. The future is shared because the handler must be
        // copyable.
        _server.Get("/silent", [over = _testOver.get_future().share()](const auto&, auto&) { over.wait(); });
        // Binding before the thread starts makes the port known here; the loop below then waits
        // until the server is running.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }

    ~RemoteServerTest() override { StopServer(); }

    void StopServer() {
        // set_value throws when called twice, and the destructor calls this again after a test
        // that has already stopped the server.
        if (!_thread.joinable()) return;
        // Has to come before the join: a "/silent" request still waiting would keep the server
        // thread from ending.
        _testOver.set_value();
        _server.stop();
        _thread.join();
    }

    void RestartAt(const std::string& path) {
        _options.Remote = "http://127.0.0.1:" + std::to_string(_port) + path;
        Restart();
    }

    void ExpectAWorkingWalletOnDefaults() {
        EXPECT_EQ(RemoteConfigFetcher::CurrentState(), FetchState::Failed);
        // Shows that the wallet is built and takes changes. The coins are not saved, so the next
        // path starts from 40 again.
        Wallet().AddCoins(2);
        EXPECT_EQ(Wallet().Coins(), DefaultCoins + 2);
    }

private:
    static constexpr const char* GoodAnswer = R"({"start_coins": "25"})";

    void Serve(const std::string& path, int status, const std::string& body) {
        _server.Get(path, [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
    }

    httplib::Server _server;
    std::promise<void> _testOver;
    int _port = 0;
    std::jthread _thread;
};

TEST_F(RemoteServerTest, AGoodAnswerOverridesTheDefaultsOfANewPlayerOnly) {
    RestartAt("/good");
    EXPECT_EQ(Wallet().Coins(), 25);
    // Saves 26 coins. If the remote value applied to existing players too, the restart would give
    // 25.
    Wallet().AddCoins(1, true);
    RestartAt("/good");
    EXPECT_EQ(Wallet().Coins(), 26);
}

TEST_F(RemoteServerTest, AnyFailureLeavesAWorkingWalletOnDefaults) {
    for (const char* path : {"/garbage", "/list", "/error", "/huge", "/deep", "/silent"}) {
        SCOPED_TRACE(path);
        RestartAt(path);
        ExpectAWorkingWalletOnDefaults();
    }

    // Now nothing listens on the port, so the connection itself fails.
    StopServer();
    RestartAt("/good");
    ExpectAWorkingWalletOnDefaults();

    _options.Remote = SaveDirectory() / "missing.json";
    Restart();
    ExpectAWorkingWalletOnDefaults();
}

}  // namespace
}  // namespace test
