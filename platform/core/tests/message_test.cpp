/*
 * Checks calls made by name: immediate ones through SendMessage and delayed ones through Invoke.
 * Receiver maps names to its methods in a MessageTable and records each call as text, so the tests
 * can compare what arrived and with which argument. Failed calls are checked through captured log
 * lines, and delays by running frames of fixed length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::SendMessageOptions;

constexpr float kFrame = 1.0f / 60.0f;

class Receiver : public engine::Component {
  public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    void Name(const std::string& s) { calls.push_back("Name " + s); }
    void Tick() { calls.push_back("Tick"); }
    // The table is static, so it is built on the first call and shared by all Receivers. A new
    // handler must be added here under its name, or it can't be reached by messages.
    const engine::MessageTable& Messages() const override {
        static const auto table = engine::MessageTable()
                                      .On("Ping", &Receiver::Ping)
                                      .On("Count", &Receiver::Count)
                                      .On("Name", &Receiver::Name)
                                      .On("Tick", &Receiver::Tick);
        return table;
    }
};

TEST(Messages, DeliveredToEveryComponentThatAnswers) {
    Engine engine;
    GameObject& object = engine.CreateObject("O");
    auto& a = object.AddComponent<Receiver>();
    auto& b = object.AddComponent<Receiver>();
    EXPECT_TRUE(object.SendMessage("Ping"));
    EXPECT_TRUE(object.SendMessage("Count", 3));
    // Conversion to int drops the fraction, so 2.9 is recorded as "Count 2", not 3.
    EXPECT_TRUE(object.SendMessage("Count", 2.9f));  // numbers convert
    EXPECT_TRUE(object.SendMessage("Name", std::string("Cup")));
    const std::vector<std::string> expected{"Ping", "Count 3", "Count 2", "Name Cup"};
    EXPECT_EQ(a.calls, expected);
    EXPECT_EQ(b.calls, expected);
}

TEST(Messages, MissingReceiverLogsUnlessOptional) {
    Engine engine;
    GameObject& object = engine.CreateObject("Lonely");
    engine::Log::Capture log;
    // The option silences only the log line; the result is still false.
    EXPECT_FALSE(object.SendMessage("TaskCompleted", SendMessageOptions::DontRequireReceiver));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(object.SendMessage("TaskCompleted"));
    EXPECT_TRUE(log.Contains("SendMessage TaskCompleted has no receiver!"));
    object.AddComponent<Receiver>();
    // Clears the earlier missing-receiver line. Now the name is known but text can't become an
    // int, so the call fails with a different message.
    log.Clear();
    EXPECT_FALSE(object.SendMessage("Count", std::string("three")));
    EXPECT_TRUE(log.Contains("needs a number"));
}

TEST(Invoke, DelayedRepeatingAndCancelledCalls) {
    Engine engine;
    auto& receiver = engine.CreateObject("O").AddComponent<Receiver>();
    receiver.Invoke("Ping", 0.5f);
    receiver.InvokeRepeating("Tick", 0.1f, 0.1f);
    receiver.Invoke("Count", 0.2f);
    EXPECT_TRUE(receiver.IsInvoking("Count"));
    receiver.CancelInvoke("Count");
    EXPECT_FALSE(receiver.IsInvoking("Count"));
    // 60 frames are one second: Ping is due once at 0.5 s, and Tick about ten times at 0.1 s
    // intervals. Tick gets a tolerance of 1 because frame times don't land exactly on its due
    // times.
    for (int i = 0; i < 60; ++i) {
        engine.Frame(kFrame);
    }
    const auto ticks = std::count(receiver.calls.begin(), receiver.calls.end(), "Tick");
    EXPECT_NEAR(ticks, 10, 1);
    EXPECT_EQ(std::count(receiver.calls.begin(), receiver.calls.end(), "Ping"), 1);
    EXPECT_EQ(std::count(receiver.calls.begin(), receiver.calls.end(), "Count 0"), 0);
    // Without a name it cancels everything, including the repeating Tick, which would otherwise
    // fire about five times in the next 30 frames.
    receiver.CancelInvoke();
    receiver.calls.clear();
    for (int i = 0; i < 30; ++i) {
        engine.Frame(kFrame);
    }
    EXPECT_TRUE(receiver.calls.empty());

    engine::Log::Capture log;
    receiver.Invoke("NoSuchOperation", 0.1f);
    // No frame runs after Invoke, so an unknown name must be reported at once and not when the
    // delay ends.
    EXPECT_TRUE(log.Contains("couldn't be called"));
}

TEST(Invoke, DiesWithItsComponent) {
    Engine engine;
    GameObject& object = engine.CreateObject("O");
    object.AddComponent<Receiver>().Invoke("Ping", 0.1f);
    engine.Destroy(&object);
    // 30 frames are half a second, well past the 0.1 s delay, so a call that outlived its
    // component would have come due. The test passes by reaching its end.
    for (int i = 0; i < 30; ++i) {
        engine.Frame(kFrame);  // must not call into the destroyed component
    }
    SUCCEED();
}

}  // namespace
