// The operator's settings file and the command line.

#include <gtest/gtest.h>

#include <fstream>

#include "ServerFixture.h"
#include "server/CommandLine.h"

namespace servertest {
namespace {

TEST(SettingsTest, ReadsEveryPartAndResolvesTheStoreFolder) {
    // The second argument is the folder that a relative objectStore is resolved against, so
    // "bundles" becomes /srv/ringside/bundles.
    auto settings = server::ServerSettings::Parse(R"({
        "closed": "Closed for the night", "version": "2.1", "objectStore": "bundles",
        "inbox": [{"id": 3, "header": "H", "date": "D", "message": "M", "cash": -5, "token": 2,
                   "gimmick": 1, "cards": "34,252"}],
        "codes": [{"code": "X1", "cash": 10, "token": 1, "cards": "7", "redeemed": true}]})",
                                                  "/srv/ringside");
    EXPECT_EQ(settings.closed, "Closed for the night");
    EXPECT_EQ(settings.version, "2.1");
    EXPECT_EQ(settings.objectStore, std::filesystem::path("/srv/ringside/bundles"));
    ASSERT_EQ(settings.inbox.size(), 1u);
    EXPECT_EQ(settings.inbox[0].id, 3);
    EXPECT_EQ(settings.inbox[0].cash, -5);
    EXPECT_EQ(settings.inbox[0].cards, "34,252");
    // FindCode() returns null for an unknown code, hence the ASSERT before the pointer is used.
    // Codes are compared with case: "X1" is found, "x1" is not.
    ASSERT_NE(settings.FindCode("X1"), nullptr);
    EXPECT_TRUE(settings.FindCode("X1")->redeemed);
    EXPECT_EQ(settings.FindCode("x1"), nullptr);

    auto defaults = server::ServerSettings::Parse("{}", "/");
    EXPECT_EQ(defaults.closed, "");
    EXPECT_EQ(defaults.version, "1.0.0");
    // A missing objectStore stays empty and is not resolved to the base folder, which would be "/"
    // here.
    EXPECT_TRUE(defaults.objectStore.empty());
    // An absolute path is kept as it is, whatever the base folder.
    EXPECT_EQ(server::ServerSettings::Parse(R"({"objectStore": "/abs"})", "/x").objectStore, "/abs");
}

TEST(SettingsTest, RefusesBadFilesWithTheReason) {
    // Each file text is paired with a word that the error message must contain, so a refusal for
    // some other reason fails too. 3000000000 is a valid JSON number but lies past 2147483647, the
    // largest signed 32-bit value, and "34,," and "34," each leave an empty card entry.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"{", "JSON"},
        {"[]", "object"},
        {R"({"version": ""})", "version"},
        {R"({"version": 2})", "version"},
        {R"({"inbox": {}})", "inbox"},
        {R"({"inbox": [{"header": "no id"}]})", "id"},
        {R"({"inbox": [{"id": 1}, {"id": 1}]})", "repeats"},
        {R"({"inbox": [{"id": 1, "cash": "5"}]})", "cash"},
        {R"({"inbox": [{"id": 1, "cash": 3000000000}]})", "range"},
        {R"({"inbox": [{"id": 1, "cards": "34,,35"}]})", "cards"},
        {R"({"inbox": [{"id": 1, "cards": "34,"}]})", "cards"},
        {R"({"inbox": [{"id": 1, "cards": "a"}]})", "cards"},
        {R"({"codes": [{"cash": 1}]})", "code"},
        {R"({"codes": [{"code": "A"}, {"code": "A"}]})", "repeats"},
        {R"({"codes": [{"code": "A", "redeemed": 1}]})", "redeemed"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            server::ServerSettings::Parse(text, "/");
            // Reached only if Parse() did not throw. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << text << ": " << e.what();
        }
    }
    EXPECT_THROW(server::ServerSettings::Load("/nonexistent/settings.json"), std::runtime_error);
}

TEST(SettingsTest, LoadsFromAFile) {
    TempDir dir;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load() reads it.
    std::ofstream(dir.Path() / "settings.json") << R"({"version": "3.0", "objectStore": "store"})";
    auto settings = server::ServerSettings::Load(dir.Path() / "settings.json");
    EXPECT_EQ(settings.version, "3.0");
    // Load() resolves the relative folder against the settings file's own folder, not against the
    // working directory.
    EXPECT_EQ(settings.objectStore, dir.Path() / "store");
}

TEST(SettingsTest, CommandLineOptions) {
    std::string error;
    auto defaults = server::CommandLine::Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->host, "127.0.0.1");
    EXPECT_EQ(defaults->port, server::CommandLine::kDefaultPort);

    auto all = server::CommandLine::Parse(
        {"--host", "0.0.0.0", "--allow-remote", "--port", "0", "--data", "/tmp/d", "--settings", "s.json"}, error);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->host, "0.0.0.0");
    EXPECT_TRUE(all->allowRemote);
    EXPECT_EQ(all->port, 0);
    EXPECT_EQ(all->data, "/tmp/d");
    EXPECT_EQ(all->settings, "s.json");

    // The ports cover a missing value, text, both sides of the valid range (65535 is the highest
    // port) and digits with a tail: "80x" must not pass as 80.
    const std::vector<std::vector<std::string>> bad = {
        {"--port"},        {"--port", "x"}, {"--port", "65536"}, {"--port", "-1"},
        {"--port", "80x"}, {"--verbose"},   {"--data", ""},      {"extra"}};
    for (const auto& args : bad)
        EXPECT_FALSE(server::CommandLine::Parse(args, error)) << args[0];

    // Only loopback addresses without the explicit flag: the server trusts the account id alone.
    for (const char* host : {"127.0.0.1", "127.8.0.1", "::1", "localhost"}) {
        auto line = server::CommandLine::Parse({"--host", host}, error);
        ASSERT_TRUE(line) << host;
        EXPECT_FALSE(line->allowRemote);
    }
    for (const char* host : {"0.0.0.0", "192.168.1.4", "::", "example.org", "128.0.0.1"}) {
        EXPECT_FALSE(server::CommandLine::Parse({"--host", host}, error)) << host;
        // The refusal has to name the flag that would permit the address, so the operator learns
        // how to go on.
        EXPECT_NE(error.find("--allow-remote"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace servertest
