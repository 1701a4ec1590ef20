// The request reader: whole requests handed on rewritten for the library, limits answered with the
// right status, whether the bytes come at once or one at a time.

#include <gtest/gtest.h>

#include "server/RequestReader.h"

namespace servertest {
namespace {

using server::RequestReader;
using State = RequestReader::State;

// One input and its expected outcome. `status` is compared only for Failed and `request` only for
// Complete, so a Reading case leaves both at their defaults.
struct ReaderCase {
    const char* what;
    std::string bytes;
    State state;
    // The status of a failure, or the request handed on when complete.
    int status = 0;
    std::string request = "";
};

// kGet is a whole request, blank line included, while kPost stops inside its headers so that each
// case can add its own headers, blank line and body.
const std::string kGet = "GET /ringside/time_get.php HTTP/1.1\r\nHost: x\r\n\r\n";
const std::string kPost = "POST /p HTTP/1.1\r\nHost: x\r\n";

std::vector<ReaderCase> Cases() {
    std::string manyHeaders = "GET / HTTP/1.1\r\n";
    // With the request line left out of the count, 101 is the smallest number refused: LimitTest
    // has 100 headers accepted, Host and Connection among them.
    for (int i = 0; i < 101; ++i)
        manyHeaders += "X: y\r\n";
    // The expected requests show the rewriting. The chunks "ab" and "c" become one body under
    // "Content-Length: 3", with the chunk extension and the trailer gone. The sizes over the limit
    // are one byte past 8 MiB: 8 * 1024 * 1024 = 8388608, so 8388609 fails as a length, and so
    // does the same number in hex, 800001, as a chunk size. The noise gives its length of 4
    // explicitly because its last byte is NUL, where a plain C string would end.
    return {
        {"plain get", kGet, State::Complete, 0, kGet},
        {"empty lines first", "\r\n\r\n" + kGet, State::Complete, 0, kGet},
        {"body by length", kPost + "Content-Length: 3\r\n\r\nabc", State::Complete, 0,
         kPost + "Content-Length: 3\r\n\r\nabc"},
        {"empty body kept as length 0", kPost + "Content-Length: 0\r\n\r\n", State::Complete, 0,
         kPost + "Content-Length: 0\r\n\r\n"},
        {"chunked joined", kPost + "Transfer-Encoding: chunked\r\n\r\n2\r\nab\r\n1;x=y\r\nc\r\n0\r\nT: 1\r\n\r\n",
         State::Complete, 0, kPost + "Content-Length: 3\r\n\r\nabc"},
        {"expect dropped", kPost + "Expect: 100-continue\r\nContent-Length: 1\r\n\r\nz", State::Complete, 0,
         kPost + "Content-Length: 1\r\n\r\nz"},
        {"same length twice", kPost + "Content-Length: 1\r\ncontent-length: 1\r\n\r\nz", State::Complete, 0,
         kPost + "Content-Length: 1\r\n\r\nz"},
        {"body still coming", kPost + "Content-Length: 5\r\n\r\nab", State::Reading},
        {"head still coming", "GET / HTTP/1.1\r\nHost: x\r\n", State::Reading},
        {"binary noise", std::string("\x16\x03\x01\x00", 4), State::Failed, 400},
        {"lower-case method", "get / HTTP/1.1\r\n\r\n", State::Failed, 400},
        {"space before colon", "GET / HTTP/1.1\r\nHost : x\r\n\r\n", State::Failed, 400},
        {"folded line", "GET / HTTP/1.1\r\nHost: x\r\n y\r\n\r\n", State::Failed, 400},
        {"no colon", "GET / HTTP/1.1\r\nHost\r\n\r\n", State::Failed, 400},
        {"length and chunked", kPost + "Content-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n", State::Failed,
         400},
        {"two lengths", kPost + "Content-Length: 1\r\nContent-Length: 2\r\n\r\n", State::Failed, 400},
        {"length not a number", kPost + "Content-Length: 1x\r\n\r\n", State::Failed, 400},
        {"negative length", kPost + "Content-Length: -5\r\n\r\n", State::Failed, 400},
        {"length over the limit", kPost + "Content-Length: 8388609\r\n\r\n", State::Failed, 413},
        {"length past 64 bits", kPost + "Content-Length: 99999999999999999999999\r\n\r\n", State::Failed, 413},
        {"other transfer coding", kPost + "Transfer-Encoding: gzip, chunked\r\n\r\n", State::Failed, 400},
        {"chunk over the limit", kPost + "Transfer-Encoding: chunked\r\n\r\n800001\r\n", State::Failed, 413},
        {"chunk without its end", kPost + "Transfer-Encoding: chunked\r\n\r\n1\r\nabc\r\n", State::Failed, 400},
        {"bad chunk size", kPost + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", State::Failed, 400},
        {"too many headers", manyHeaders + "\r\n", State::Failed, 431},
        {"headers too big", "GET / HTTP/1.1\r\nX: " + std::string(40000, 'h'), State::Failed, 431},
        {"request line too long", "GET /" + std::string(9000, 'p'), State::Failed, 414},
    };
}

TEST(RequestReaderTest, WholeOrByteByByte) {
    for (const auto& test : Cases()) {
        // Feeding single bytes puts a break at every possible place, such as between \r and \n or
        // inside a chunk size, and the outcome must be the same as for one Feed.
        for (bool byByte : {false, true}) {
            RequestReader reader;
            State state = State::Reading;
            if (byByte) {
                for (char c : test.bytes) {
                    state = reader.Feed(std::string_view(&c, 1));
                    // A failure can be decided well before the input ends, as with a request line
                    // that is too long. Feeding on would replace the state to be checked with that
                    // of a later call.
                    if (state != State::Reading)
                        break;
                }
            } else {
                state = reader.Feed(test.bytes);
            }
            std::string how = std::string(test.what) + (byByte ? " (byte by byte)" : "");
            // A wrong state ends the whole test, because the checks below ask for a status or a
            // request that only the expected state provides.
            ASSERT_EQ(state, test.state) << how;
            if (state == State::Failed) {
                EXPECT_EQ(reader.FailureStatus(), test.status) << how;
            }
            if (state == State::Complete) {
                EXPECT_EQ(reader.TakeRequest(), test.request) << how;
            }
        }
    }
}

TEST(RequestReaderTest, PipelinedRequestsComeOneAtATime) {
    RequestReader reader;
    std::string post = kPost + "Content-Length: 2\r\n\r\nhi";
    // One Feed brings two whole requests and the start of a third, yet only the first is handed
    // out; the rest stays in the reader.
    ASSERT_EQ(reader.Feed(post + kGet + "GET /third"), State::Complete);
    EXPECT_EQ(reader.TakeRequest(), post);
    // An empty Feed adds nothing but makes the reader go on with the bytes it kept, which is how
    // the second request is reached without new input.
    ASSERT_EQ(reader.Feed(""), State::Complete);
    EXPECT_EQ(reader.TakeRequest(), kGet);
    // "GET /third" is still held here, so a request counts as started although the last one was
    // taken. After the third is taken nothing is left, and Started() turns false.
    EXPECT_TRUE(reader.Started());
    EXPECT_EQ(reader.Feed(""), State::Reading);
    EXPECT_EQ(reader.Feed(" HTTP/1.1\r\n\r\n"), State::Complete);
    EXPECT_EQ(reader.TakeRequest(), "GET /third HTTP/1.1\r\n\r\n");
    EXPECT_FALSE(reader.Started());
}

TEST(RequestReaderTest, ContinueIsWantedOnlyWhileTheBodyIsAwaited) {
    RequestReader reader;
    // The head is complete but none of its 2 body bytes has come, the one situation here in which
    // a client waits for "100 Continue". Once "ok" completes the body, the wish must be gone.
    EXPECT_EQ(reader.Feed(kPost + "Expect: 100-continue\r\nContent-Length: 2\r\n\r\n"), State::Reading);
    EXPECT_TRUE(reader.WantsContinue());
    EXPECT_EQ(reader.Feed("ok"), State::Complete);
    EXPECT_FALSE(reader.WantsContinue());
}

}  // namespace
}  // namespace servertest
