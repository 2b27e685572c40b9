/*
 * Checks when the client hands over its answers and how it reads malformed ones. The client tests
 * gather answers in one string, which shows both their order and the frame they came in. One runs
 * in lockstep against the embedded service, the other against a bare socket that the test
 * controls. The last test feeds the decoders directly, without a client.
 */
#include "backend/client/Client.h"

#include "Listener.h"
#include "ServiceFixture.h"

namespace driftline::backend {
namespace {

using namespace std::chrono_literals;

class ClientTest : public BackendTest {
protected:
    void Send(Client& client, const std::string& name) {
        client.Send(
            CreatePlayer{}, [=, this](const NewPlayer&) { heard += name; },
            [=, this](const Error& error) { heard += name + ":" + NameOf(error.code); });
    }

    std::string Frame(Client& client) {
        client.Deliver();
        // Empties the record, so each call shows just the answers of its own frame.
        return std::exchange(heard, "");
    }

    std::string heard;
};

TEST_F(ClientTest, InLockstepAnswersComeExactlyOneFrameLaterUnlessDelayed) {
    Client client(MakeEmbeddedTransport(settings));
    client.gameToken = kGameToken;
    client.lockstep = true;
    client.injectFault = [](const Request&) { return Fault{ErrorCode{7001}, false, 2}; };
    Send(client, "late");
    // The fault was taken when "late" was sent, so clearing it here spares only the requests that
    // follow.
    client.injectFault = nullptr;
    Send(client, "a");
    // Sends and flushes from inside a delivery: even with that flush, "chained" has to wait for
    // the next frame.
    client.Send(
        CreatePlayer{}, [&](const NewPlayer&) { Send(client, "chained"), client.Flush(10s); }, nullptr);
    Send(client, "b");

    EXPECT_EQ(Frame(client), "ab");
    EXPECT_EQ(Frame(client), "chained");
    EXPECT_EQ(Frame(client), "late:7001");

    Send(client, "dropped");
    client.Reset();
    EXPECT_EQ(Frame(client), "");
}

TEST_F(ClientTest, ASilentServerHoldsNoFrameAndItsDeathIsNoConnection) {
    Listener server;
    Client client(MakeHttpTransport("http://" + server.host));
    Send(client, "a");
    server.Accept();
    // Reads up to the end of the empty JSON body, so the server has the whole request and stays
    // silent.
    server.ReadUntil("{}");
    EXPECT_EQ(Frame(client), "");
    EXPECT_FALSE(client.Flush(1ms));

    server.HangUp();
    ASSERT_TRUE(client.Flush(10s));
    EXPECT_EQ(Frame(client), "a:NoConnection");
}

TEST(WireTest, ForeignAnswersReadAsErrorsAndBadRanksAsNone) {
    const auto codeOf = [](WireAnswer answer) { return std::get<Error>(DecodeAnswer(GetInventory{}, answer)).code; };
    EXPECT_EQ(codeOf({502, "<h1>Bad Gateway</h1>"}), ErrorCode::TemporaryServiceError);
    EXPECT_EQ(codeOf({200, R"({"Items": 3})"}), ErrorCode::UnexpectedError);

    for (const char* text : {"", "{", "[]", "null"}) EXPECT_FALSE(DecodeRankTable(text)) << text;
    // "x" holds no list and is left out. The entry 7 is no object but keeps its place, so the
    // ranks after it wouldn't shift; its rank reads as -1, like the score that isn't a number.
    const RankTable table = DecodeRankTable(R"({"x": 1, "jbay": [{"rank": 3, "score": "high"}, 7]})").value();
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at("jbay").at(0).rank, 3);
    EXPECT_EQ(table.at("jbay").at(0).score, -1);
    EXPECT_EQ(table.at("jbay").at(1).rank, -1);
}

}  // namespace
}  // namespace driftline::backend
