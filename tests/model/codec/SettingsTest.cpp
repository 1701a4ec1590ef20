/*
 * Exercises model::Settings, which holds named values read from JSON text or a file and overridden
 * by command line pairs. Loading accepts a value of the wrong type; the typed getters then answer
 * their default, and Validate reports the setting by name. The cipher key and IV have built-in
 * defaults that stand until a source sets them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "model/core/Settings.h"

namespace {

using model::Settings;

TEST(Settings, TypedGettersAnswerDefaultsForMissingOrMistypedValues) {
    Settings s;
    ASSERT_TRUE(s.LoadText(R"({"gameServer":"http://10.0.0.2:8480","serverPort":8480,"big":1e40,
        "flag":true,"text":"x","list":[1],"neg":-5,"huge":18446744073709551615})"));
    EXPECT_EQ(s.GetString("gameServer"), "http://10.0.0.2:8480");
    EXPECT_EQ(s.GetInt("serverPort", 1), 8480);
    // A number can be read as text, but text that is no number is not read as an integer: "x"
    // below gives the default 3.
    EXPECT_EQ(s.GetString("serverPort"), "8480");
    EXPECT_EQ(s.GetInt("text", 3), 3);
    // 1e40 and 18446744073709551615 (2^64 - 1) are beyond the integer range, so the default comes
    // back instead of a wrapped or clamped value.
    EXPECT_EQ(s.GetInt("big", 3), 3);
    EXPECT_EQ(s.GetInt("huge", 3), 3);
    EXPECT_EQ(s.GetInt("neg"), -5);
    EXPECT_TRUE(s.GetBool("flag"));
    EXPECT_TRUE(s.GetBool("text", true));
    EXPECT_EQ(s.GetString("list", "d"), "d");
    EXPECT_EQ(s.GetString("missing", "d"), "d");
    EXPECT_FALSE(s.Has("missing"));
}

TEST(Settings, WrongTypesAreRefusedNamingTheSetting) {
    const std::vector<std::pair<const char*, const char*>> bad = {
        {R"({"serverPort":"abc"})", "serverPort"}, {R"({"serverPort":65536})", "serverPort"},
        {R"({"serverPort":-1})", "serverPort"},    {R"({"serverPort":8480.5})", "serverPort"},
        {R"({"accountId":5})", "accountId"},       {R"({"gameServer":["x"]})", "gameServer"},
        {R"({"cipherKey":null})", "cipherKey"},    {R"({"headless":"maybe"})", "headless"},
        {R"({"storePath":{}})", "storePath"},      {R"({"cache":false})", "cache"},
    };
    for (const auto& [text, key] : bad) {
        Settings s;
        // The text is well-formed JSON, so it loads; the type rules apply only in Validate.
        ASSERT_TRUE(s.LoadText(text));
        std::string error;
        EXPECT_FALSE(s.Validate(&error)) << text;
        // The name is searched with its quotes, so the message must quote the setting exactly.
        EXPECT_NE(error.find(std::string("\"") + key + "\""), std::string::npos) << error;
    }
    Settings good;
    // 0 and 65535 are the ends of the port range, and 65536 and -1 above fall just outside it. A
    // setting with no type rule, like "unknown", passes with any value used here.
    ASSERT_TRUE(good.LoadText(R"({"serverPort":0,"accountId":"a","headless":true,"unknown":5})"));
    // Command line values arrive as text, so Validate has to accept "65535" as a port and "1" as a
    // switch.
    ASSERT_TRUE(good.ApplyArguments({"--serverPort", "65535", "--headless", "1"}));
    EXPECT_TRUE(good.Validate());
    // ApplyArguments takes the bad value without complaint and replaces the 65535; only Validate
    // notices.
    ASSERT_TRUE(good.ApplyArguments({"--serverPort", "x"}));
    EXPECT_FALSE(good.Validate());
}

TEST(Settings, CommandLinePairsOverrideTheFile) {
    Settings s;
    ASSERT_TRUE(s.LoadText(R"({"serverPort":8480,"accountId":"a"})"));
    ASSERT_TRUE(s.ApplyArguments({"--serverPort", "9000", "--verbose", "true"}));
    EXPECT_EQ(s.GetInt("serverPort"), 9000);
    EXPECT_TRUE(s.GetBool("verbose"));
    EXPECT_EQ(s.GetString("accountId"), "a");
    std::string error;
    // "--odd" has no value, which refuses the whole list, including the complete pair before it.
    // The next list fails because its name lacks the leading dashes.
    EXPECT_FALSE(s.ApplyArguments({"--accountId", "b", "--odd"}, &error));
    EXPECT_FALSE(s.ApplyArguments({"accountId", "b"}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(s.GetString("accountId"), "a");  // nothing of a bad list applied
}

TEST(Settings, CipherDefaultsAreValidAndErrorsQuoteNoSecrets) {
    Settings s;
    EXPECT_EQ(s.CipherKey(), Settings::kDefaultCipherKey);
    EXPECT_EQ(s.CipherIV(), Settings::kDefaultCipherIV);
    EXPECT_EQ(s.CipherKey().size(), 44u);
    EXPECT_NE(s.CipherKey(), s.CipherIV());
    std::string error;
    // The syntax error comes right after the secret, where a parser message that quotes nearby
    // input would leak it. Searching for the shorter "SECRET" also catches a partial quote.
    EXPECT_FALSE(s.LoadText(R"({"cipherKey":"SECRETVALUE" oops)", &error));
    EXPECT_EQ(error.find("SECRET"), std::string::npos);
    // Valid JSON is not enough: the top level must be an object.
    EXPECT_FALSE(s.LoadText("[1,2]", &error));
}

TEST(Settings, FilesLoadOverDefaultsAndAMissingFileIsNoError) {
    // The process id keeps test processes running at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("ringside_settings_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Settings s;
    EXPECT_TRUE(s.LoadFile(dir / "absent.json"));
    { std::ofstream(dir / "s.json") << R"({"cipherKey":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="})"; }
    // The temporary ofstream is destroyed at the end of its statement, so the file is flushed and
    // closed before it is read here.
    EXPECT_TRUE(s.LoadFile(dir / "s.json"));
    EXPECT_EQ(s.CipherKey(), "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    // The file sets only the key, so the IV keeps its default.
    EXPECT_EQ(s.CipherIV(), Settings::kDefaultCipherIV);
    { std::ofstream(dir / "bad.json") << "{"; }
    std::string error;
    EXPECT_FALSE(s.LoadFile(dir / "bad.json", &error));
    EXPECT_NE(error.find("bad.json"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
