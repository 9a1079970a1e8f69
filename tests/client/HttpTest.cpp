/*
 * Exercises the HTTP client over real loopback sockets, from single answers to proxies, stalls and
 * cancelling. A scripted server sends a fixed answer and records what it received, so tests
 * compare both directions byte for byte. The fixture starts the HTTP layer before each test and
 * shuts it down afterwards, and a test that needs other settings starts it again with its own. The
 * digest test needs no network and stands outside the fixture.
 */
#include "client/UserSession.h"
#include "client/http/Forms.h"
#include "client/http/HttpConnection.h"
#include "client/http/Md5.h"
#include "client/http/PollableFlag.h"
#include "support/server/LoopbackServers.h"
#include "util/Product.h"

#include <gmock/gmock.h>

namespace {

using namespace std::string_literals;
using Then = ScriptedServer::Then;

class Http : public testing::Test {
protected:
    // Ten minutes without progress are allowed, so a slow machine does not turn an unrelated test
    // into a timeout.
    Http() { HttpStartUp({.stallMilliseconds = 600'000}); }
    ~Http() override { HttpShutdown(); }

    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const std::string chunked = ok + "Transfer-Encoding: chunked\r\n\r\n";
    const std::string userAgent = "User-Agent: Mirelab/88.2 (LIN32; "s +
                                  (product::IsSse2 ? "SSE2" : "NO") + "; M0) TMLPP/88.2.272R.0\r\n";
};

TEST(Md5, MatchesKnownDigests) {
    // Eighty bytes, more than one 64-byte block, so the digest has to carry its state from block
    // to block.
    std::string digits;
    for (int i = 0; i < 8; ++i)
        digits += "1234567890";
    const std::pair<std::string, const char*> cases[] = {
        // RFC 1321's suite.
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {digits, "57edf4a22be3c955ac49da2e2107b67a"},
        // The last length that pads to one block and the first that needs two.
        {std::string(55, '\xFF'), "fd696aa639acaba9ce0e0964028fbe81"},
        {std::string(56, '\xFF'), "74444b7e7b01632f3277365c8ca35ec2"},
    };
    for (const auto& [message, digest] : cases)
        EXPECT_EQ(Md5Hex(message), digest) << message.size();
}

TEST_F(Http, EveryAnswerEndsWithTheRightStatusHoweverItIsSplit) {
    // Status 600 marks an answer that ended too early and 603 one that broke the format, and the
    // body keeps what arrived before the failure. Without a recognised length the body is empty,
    // and the header's name must match in case. Chunked encoding wins over a length. The length
    // 4294967298 is 2^32 + 2, which would pass for 2 if it were cut to 32 bits.
    const struct {
        std::string answer;
        int status;
        std::string body;
    } cases[] = {
        {ok + "Content-Length: \t 3\r\n\r\na\0bIGNORED"s, 200, "a\0b"s},
        {"HTTP/1.1 404 Gone\nContent-Length: 2\n\nno", 404, "no"},
        {ok + "\r\nunannounced", 200, ""},
        {ok + "content-length: 2\r\n\r\nhi", 200, ""},
        {"HTTP/1.1 100 Continue\r\n\r\n" + ok + "Content-Length: 2\r\n\r\nhi", 200, "hi"},
        {chunked + "2;x=y\r\n\r\n\r\nA\r\n0123456789\r\n0\r\nTrailer: 1\r\n\r\n", 200,
         "\r\n0123456789"},
        {ok + "Content-Length: 9\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nhi\r\n0\r\n\r\n", 200,
         "hi"},
        // Cut short.
        {"", 600, ""},
        {ok + "Content-Le", 600, ""},
        {ok + "Content-Length: 2147483647\r\n\r\nhi", 600, "hi"},
        {chunked + "2\r\nhi\r\n", 600, "hi"},
        // Garbage.
        {"\x89PNG\r\n\r\n", 600, ""},
        {"HTTP/1.1\r\n", 603, ""},
        {std::string(70'000, 'x'), 603, ""},
        {ok + "Content-Length: -1\r\n\r\nhi", 603, ""},
        {ok + "Content-Length: 4294967298\r\n\r\nhi", 603, ""},
        {ok + "Content-Length: many\r\n\r\nhi", 603, ""},
        {chunked + "2\r\nhi\r\nzz\r\n\r\n", 603, "hi"},
        {chunked + "-2\r\nhi\r\n", 603, ""},
        {chunked + "100000000\r\n\r\n", 603, ""},
        {chunked + "2\r\nhi there\r\n0\r\n\r\n", 603, "hi"},
    };
    for (const auto& [answer, status, body] : cases) {
        // One answer is 70,000 bytes long, so the trace shows just its beginning.
        SCOPED_TRACE(answer.substr(0, 100));
        const ScriptedServer server(answer);
        EXPECT_THAT(HttpPerform({server.Host()}), testing::FieldsAre(status, body, false));

        // Feeding single bytes puts a split at every possible place, which the socket alone would
        // not guarantee.
        ResponseReader reader;
        for (const char& byte : answer)
            reader.Feed({&byte, 1});
        // The reader cannot see that a connection has closed. An unfinished answer has to be
        // failed from outside, and must then give the same status as the real request.
        if (!reader.IsDone())
            reader.Fail(http::ClientError);
        EXPECT_THAT(reader.TakeResponse(), testing::FieldsAre(status, body, false));
    }
}

TEST_F(Http, AuthenticatedFormIsSentByteForByte) {
    ScriptedServer server(ok + "\r\n");
    UserSession session(7, "ada");
    session.SessionId = "abc";
    // Each character occurs here once, while the second field adds two zeros and a z. The boundary
    // "1" alone occurs in the text, so it grows to "10", which is absent because 1 is followed by
    // 2.
    const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    HttpPerform(HttpFormRequest("http://" + server.Host() + "/up?a=1",
                                {{"Name", alphabet}, {"Data", "z00\0!"s, "save.bin"}}, session));

    // "1" is the first of the rarest characters, and "10" occurs nowhere.
    const std::string body = "--10\r\nContent-transfer-encoding: binary\r\n"
                             "content-disposition: form-data; name=\"Name\"\r\n\r\n" +
                             alphabet +
                             "\r\n--10\r\nContent-transfer-encoding: binary\r\n"
                             "content-disposition: form-data; name=\"Data\"; "
                             "filename=\"save.bin\"\r\n\r\nz00\0!\r\n--10--\r\n"s;
    EXPECT_EQ(server.Received(),
              "POST /up?a=1 HTTP/1.1\r\nHost: " + server.Host() +
                  "\r\nX-Auth-User-Id: 7\r\nX-Auth-Session-Key: abc\r\n"
                  "Content-type: multipart/form-data, boundary=10\r\nContent-Length: " +
                  std::to_string(body.size()) + "\r\n" + userAgent + "\r\n" + body);
}

TEST_F(Http, BodiesLargerThanTheSocketBuffersTravelWholeWithProgress) {
    const std::string large(8'000'000, 'x');
    ScriptedServer server(ok + "Content-Length: 8000000\r\n\r\n" + large);
    HttpProgress last;
    const auto follow = [&](HttpProgress now) {
        // Progress may repeat a count but must not go back.
        EXPECT_GE(now.done, last.done);
        last = now;
    };
    // Comparing inside EXPECT_TRUE keeps a failure from printing eight million characters.
    EXPECT_TRUE(HttpPerform({.url = server.Host(), .body = large}, {.onProgress = follow}).body ==
                large);
    EXPECT_TRUE(server.Received().ends_with("\r\n\r\n" + large));
    EXPECT_GT(last.done, 0);
    EXPECT_EQ(last.total, 8'000'000);
}

TEST_F(Http, ProxyGetsTheWholeAddress) {
    ScriptedServer proxy(ok + "\r\n");
    // Keeps the colon, so the port can be joined to another host name.
    const std::string port = proxy.Host().substr(proxy.Host().find(':'));
    HttpStartUp({.proxy = "localhost" + port, .stallMilliseconds = 600'000});
    // Names under .invalid never resolve, so the request succeeds only if the client leaves the
    // name to the proxy.
    EXPECT_EQ(HttpPerform({"http://saves.invalid:81/a"}).status, http::Ok);
    EXPECT_EQ(proxy.Received(), "GET http://saves.invalid:81/a HTTP/1.1\r\n"
                                "Host: saves.invalid:81\r\n" +
                                    userAgent + "\r\n");
}

TEST_F(Http, RequestsThatCannotBeMadeSayWhy) {
    const DeadServer dead;
    const auto reason = [](const HttpRequest& request) {
        return HttpPerform(request).FailureText();
    };
    // Nothing may be sent for these addresses. Had the client tried the dead server, the reason
    // would be the failed connection. Spaces, line breaks and null characters would alter the
    // request line.
    for (const std::string& url : {"https://" + dead.Host(), "http:///a"s, dead.Host() + "/a b",
                                   dead.Host() + "/a\r\nX:y", dead.Host() + "/\0"s})
        EXPECT_EQ(reason({url}), "Unsupported Protocol") << url;
    // A line break in a value would begin a header of its own.
    EXPECT_EQ(reason({dead.Host(), {{"X-Auth-Session-Key", "a\nX: y"}}}), "Unsupported Protocol");
    EXPECT_EQ(reason({dead.Host()}), "Internal Client Error: could not connect to the save server");
    // Here the connection succeeds but closes without an answer, so the reason has no added
    // explanation.
    const ScriptedServer hangsUp("");
    EXPECT_EQ(reason({hangsUp.Host()}), "Internal Client Error");
    EXPECT_EQ(reason({"127.0.0.1:no-such-service"}), "Server Not Found");

    // An unknown proxy port is reported as a missing network, whereas the same mistake in the
    // address means that the server was not found.
    HttpStartUp({.proxy = "127.0.0.1:no-such-service"});
    EXPECT_EQ(reason({dead.Host()}), "Network Not Available");
    HttpShutdown();
    EXPECT_EQ(reason({dead.Host()}), "Network Not Available");
}

TEST_F(Http, StalledAnswerTimesOut) {
    HttpStartUp({.stallMilliseconds = 30});
    // The first answer stalls before any byte, the second after 2 of its 9 promised bytes.
    for (const std::string& answer : {""s, ok + "Content-Length: 9\r\n\r\nhi"}) {
        const ScriptedServer server(answer, Then::Stall);
        EXPECT_EQ(HttpPerform({server.Host()}).status, http::TimedOut);
    }
}

TEST_F(Http, StalledRequestSleepsUntilAnotherThreadCancelsIt) {
    const ScriptedServer server(ok + "Content-Length: 9\r\n\r\nhi", Then::Stall);
    PollableFlag cancel;
    // Declared after the flag, so it is destroyed and joined first and cannot set a flag that is
    // gone.
    std::jthread canceller;
    int wakeUps = 0;
    const auto cancelOnceStalled = [&](HttpProgress progress) {
        ++wakeUps;
        // Two bytes are all that will come, so the request is stalled from here on. The joinable
        // check keeps later calls from starting a second thread.
        if (progress.done == 2 && !canceller.joinable())
            canceller = std::jthread([&cancel] { cancel.Set(); });
    };
    EXPECT_EQ(HttpPerform({server.Host()}, {&cancel, cancelOnceStalled}).status, http::Cancelled);
    // A loop that polled instead of sleeping would report progress far more often.
    EXPECT_LT(wakeUps, 6);
}

} // namespace
