// Form encoding on the client and strict form parsing on the server agree, and the server refuses
// what is not a well-formed form; service addresses never leave their base path.

#include <gtest/gtest.h>

#include "engine/web/FormEncoding.h"
#include "engine/web/ServerAddress.h"
#include "server/FormData.h"

namespace servertest {
namespace {

TEST(EncodingTest, ClientFormsParseBackExactly) {
    const engine::FormFields fields = {
        {"Cash", "q8+/Zm9v=="},          // Base64 of a cipher: "+" must not turn into a space
        {"Message", "a b&c=d%e|f\n\t"},  // the separators themselves
        {"Name", "Jos\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\x89"},
        {"Empty", ""},
        {"Odd name & = %", "x"},
    };
    std::string body = engine::EncodeForm(fields);
    // The server reads "+" as a space, so the client has to write both characters as escapes for
    // either to survive.
    EXPECT_EQ(body.find(' '), std::string::npos);
    EXPECT_EQ(body.find('+'), std::string::npos);
    auto parsed = server::FormData::Parse(body);
    ASSERT_TRUE(parsed);
    // The sizes must agree before the loop, which indexes the parsed fields by the count of the
    // sent ones.
    ASSERT_EQ(parsed->Fields().size(), fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(parsed->Fields()[i], fields[i]);
    // Letters, digits and "-", "_", ".", "~" stay as they are; the space, "+" and "/" become %20,
    // %2B and %2F.
    EXPECT_EQ(engine::PercentEncode("A-z_0.9~ +/"), "A-z_0.9~%20%2B%2F");
}

TEST(EncodingTest, ServerReadsPlusAsSpaceAndRefusesBadForms) {
    auto plus = server::FormData::Parse("a=x+y&b=%41%62");
    ASSERT_TRUE(plus);
    EXPECT_EQ(plus->Get("a"), "x y");
    EXPECT_EQ(plus->Get("b"), "Ab");
    EXPECT_FALSE(plus->Get("c"));
    // An empty body is a form without fields, and "a=" is a field with an empty value; a bare "a"
    // is refused below.
    EXPECT_TRUE(server::FormData::Parse(""));
    EXPECT_TRUE(server::FormData::Parse("a="));

    // The last cases are invalid UTF-8: a byte that never occurs, two overlong forms of NUL, a
    // lone surrogate, a code point above U+10FFFF and a lead byte without its continuation.
    for (const char* bad : {"a", "=1", "a=1&", "&a=1", "a=1&&b=2", "a=%", "a=%4", "a=%zz", "a=1&a=2", "a=%00",
                            "a=%FF", "a=%C0%80", "a=%E0%80%80", "a=%ED%B0%80", "a=%F4%90%80%80", "a=%C3"}) {
        EXPECT_FALSE(server::FormData::Parse(bad)) << bad;
    }
    std::string many;
    // The <= makes one field more than the limit. The last "&" is removed afterwards, since it
    // alone would get the form refused.
    for (std::size_t i = 0; i <= server::FormData::kMaxFields; ++i)
        many += "f" + std::to_string(i) + "=1&";
    many.pop_back();
    EXPECT_FALSE(server::FormData::Parse(many));
}

TEST(EncodingTest, ServerAddressesStayBelowTheBasePath) {
    auto local = engine::ServerAddress::Parse("127.0.0.1:8480");
    ASSERT_TRUE(local);
    EXPECT_FALSE(local->https);
    EXPECT_EQ(local->Url("time_get.php"), "http://127.0.0.1:8480/ringside/time_get.php");
    EXPECT_EQ(local->Url("Android/data.manifest"), "http://127.0.0.1:8480/ringside/Android/data.manifest");

    auto store = engine::ServerAddress::Parse("https://cdn.example.com/");
    // The final slash must not be doubled when the base path is added.
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->https);
    EXPECT_EQ(store->Url("iOS/data"), "https://cdn.example.com/ringside/iOS/data");
    EXPECT_TRUE(engine::ServerAddress::Parse(engine::ServerAddress::kDefaultGameServer));

    EXPECT_TRUE(engine::ServerAddress::Parse("http://[::1]:65535"));
    EXPECT_TRUE(engine::ServerAddress::Parse("localhost:1"));
    // Ports run from 1 to 65535, so 0 and 65536 are the nearest refused values.
    for (const char* bad : {"", "ftp://host", "http://", "host/path", "user@host", "ho st", "http://a?b",
                            "127.0.0.1:0", "127.0.0.1:65536", "127.0.0.1:99999999999", "host:", "host:8x",
                            "http://[::1]:70000", "host:-1"}) {
        EXPECT_FALSE(engine::ServerAddress::Parse(bad)) << bad;
    }
    for (const char* bad :
         {"", "/etc/passwd", "../x", "a/../../x", "a//b", "a/", "./a", "a?b=1", "a b", "%2e%2e"}) {
        // A refused path gives an empty address. "%2e%2e" is among them because it decodes to
        // "..".
        EXPECT_EQ(local->Url(bad), "") << bad;
    }
}

}  // namespace
}  // namespace servertest
