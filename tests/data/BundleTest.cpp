/*
 * Checks that what the bundle writer produces reads back unchanged and that damaged input is
 * refused, along with the version manifest and the MD5 helper. The bundle tests build bytes in
 * memory, mostly through Sample(), and spoil a copy of them. The copy goes either straight to
 * Bundle::Read or through WriteTemp() to Bundle::ReadFile. The two routes catch damage at
 * different moments: Read refuses the bundle as a whole, while ReadFile may open it and refuse a
 * single entry later. PutLE() and Reseal() edit fields in place and then make the digest match
 * again.
 */
#include "model/bundle/Bundle.h"
#include "model/bundle/BundleWriter.h"
#include "model/bundle/Manifest.h"
#include "model/bundle/Md5.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Text, binary with a zero byte inside, and an entry of no bytes. Tests below rely on this order
// and on the 13-letter first name, because they patch the table at fixed offsets.
Bytes Sample() {
    model::BundleWriter w;
    EXPECT_TRUE(w.AddText("wrestlers.xml", "<data-set><card><Card>34</Card></card></data-set>"));
    EXPECT_TRUE(w.Add("cards/34.png", Bytes{0x89, 'P', 'N', 'G', 0, 1, 2, 3}));
    EXPECT_TRUE(w.Add("empty", Bytes{}));
    return w.Finish();
}

// Writes the low n bytes of v, lowest first, over bytes that already exist; the buffer does not
// grow. PutLE(b, 8, 2, 4) leaves 02 00 00 00 at offsets 8 to 11. n must not exceed 8, the width of
// v.
void PutLE(Bytes& b, std::size_t at, std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Recomputes the trailing digest so that a test reaches the checks behind it.
void Reseal(Bytes& b) {
    // The buffer must hold at least 16 bytes, or the unsigned subtraction wraps to a huge length.
    auto d = model::Md5::Of(b.data(), b.size() - 16);
    std::memcpy(b.data() + b.size() - 16, d.data(), 16);
}

TEST(Bundle, RoundTripKeepsOrderAndContent) {
    auto bundle = model::Bundle::Read(Sample());
    ASSERT_TRUE(bundle);
    // The file itself holds a fourth record for the checksums, which the reader keeps out of its
    // entries.
    ASSERT_EQ(bundle->Entries().size(), 3u);
    EXPECT_EQ(bundle->Entries()[0].name, "wrestlers.xml");
    EXPECT_EQ(bundle->Entries()[1].name, "cards/34.png");
    EXPECT_EQ(*bundle->Text("wrestlers.xml"), "<data-set><card><Card>34</Card></card></data-set>");
    EXPECT_EQ(*bundle->Bytes("cards/34.png"), (Bytes{0x89, 'P', 'N', 'G', 0, 1, 2, 3}));
    // An entry of no bytes is present with empty text, which differs from the missing result
    // expected for an unknown name on the next line.
    EXPECT_EQ(bundle->Text("empty"), std::string());
    EXPECT_FALSE(bundle->Find("achievements.xml"));
    EXPECT_EQ(bundle->NamesUnder("cards/"), std::vector<std::string>{"cards/34.png"});
    EXPECT_EQ(bundle->DigestHex().size(), 32u);
    const auto xml = bundle->XmlFiles();
    ASSERT_EQ(xml.size(), 1u);
    EXPECT_EQ(xml.begin()->first, "wrestlers.xml");
}

TEST(Bundle, EmptyBundleIsValid) {
    model::BundleWriter w;
    auto bundle = model::Bundle::Read(w.Finish());
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->Entries().empty());
}

TEST(Bundle, WriterRefusesBadAndRepeatedNames) {
    model::BundleWriter w;
    EXPECT_TRUE(w.AddText("a.xml", "x"));
    EXPECT_FALSE(w.AddText("a.xml", "y"));
    for (const char* bad :
         {"", "/etc/passwd", "../up", "a/../b", "a//b", "a/", "./a", "c:\\x", "back\\slash", "tab\tname"}) {
        // Each of these would leave the target folder, name a folder, have two spellings, or carry
        // a character the format does not allow.
        EXPECT_FALSE(w.AddText(bad, "z")) << bad;
    }
    // Names may have up to 255 bytes: 256 is refused here and 255 is accepted below.
    EXPECT_FALSE(w.AddText(std::string(256, 'n'), "z"));
    EXPECT_FALSE(w.AddText(model::Bundle::kChecksumsName, "z"));
    EXPECT_TRUE(w.AddText(std::string(255, 'n'), "z"));
    // Only "a.xml" and the 255-letter name count; a refused call must leave the writer as it was.
    EXPECT_EQ(w.Count(), 2u);
}

TEST(Bundle, DamagedBundlesAreRefused) {
    const Bytes good = Sample();
    // Offsets in the sample: header 24 bytes, first record starts at 24 with a 13-byte name.
    const std::size_t firstOffset = 24 + 2 + 13;
    // With reseal false the digest is left stale. With reseal true it is recomputed after the
    // damage, so the refusal has to come from a check of the structure itself.
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        bool reseal;
    };
    // Offsets used here: magic at 0, format at 8, record count at 12, payload size at 16, first
    // name length at 24, first name at 26. A record is a 2-byte name length, the name, an 8-byte
    // offset and an 8-byte size.
    const std::vector<Case> cases = {
        {"empty file", [](Bytes& b) { b.clear(); }, false},
        {"header only", [](Bytes& b) { b.resize(24); }, false},
        {"truncated by one", [](Bytes& b) { b.pop_back(); }, false},
        {"truncated in the table", [](Bytes& b) { b.resize(40); }, false},
        {"trailing byte", [](Bytes& b) { b.push_back(0); }, false},
        {"flipped payload byte", [](Bytes& b) { b[b.size() - 20] ^= 1; }, false},
        {"flipped digest byte", [](Bytes& b) { b.back() ^= 0x80; }, false},
        {"wrong magic", [](Bytes& b) { b[0] = 'X'; }, true},
        {"future format", [](Bytes& b) { PutLE(b, 8, 2, 4); }, true},
        {"huge count", [](Bytes& b) { PutLE(b, 12, 0xFFFFFFFFu, 4); }, true},
        // Three entries and the checksum record.
        {"count one too many", [](Bytes& b) { PutLE(b, 12, 5, 4); }, true},
        {"count one too few", [](Bytes& b) { PutLE(b, 12, 3, 4); }, true},
        {"huge payload size", [](Bytes& b) { PutLE(b, 16, ~0ull, 8); }, true},
        {"entry past the end", [&](Bytes& b) { PutLE(b, firstOffset, 1u << 20, 8); }, true},
        {"size past the end", [&](Bytes& b) { PutLE(b, firstOffset + 8, 1u << 20, 8); }, true},
        {"offset plus size wraps",
         [&](Bytes& b) {
             // Offset 8 plus size 2^64 - 5 comes to 3 in 64 bits, so a check that only compares
             // the sum with the payload size would let this entry through.
             PutLE(b, firstOffset, 8, 8);
             PutLE(b, firstOffset + 8, ~0ull - 4, 8);
         },
         true},
        {"zero name length", [](Bytes& b) { PutLE(b, 24, 0, 2); }, true},
        {"name length past the table", [](Bytes& b) { PutLE(b, 24, 0xFFFF, 2); }, true},
        {"dot-dot name", [](Bytes& b) { std::memcpy(b.data() + 26, "../tlers.xml", 12); }, true},
        {"absolute name", [](Bytes& b) { b[26] = '/'; }, true},
        {"repeated name",
         [](Bytes& b) {
             // Two four-letter names; the second's last letter is turned into the first's.
             model::BundleWriter w;
             w.AddText("same", "1");
             w.AddText("samf", "2");
             b = w.Finish();
             // Skips the header (24), the first record (2 + 4 + 16) and the second name length
             // (2), then three letters: byte 51 is the "f" of "samf".
             b[24 + 2 + 4 + 16 + 2 + 3] = 'e';
         },
         true},
    };
    // Without this, a reader that refused everything would pass all the cases below.
    ASSERT_TRUE(model::Bundle::Read(good));
    for (const Case& c : cases) {
        Bytes b = good;
        c.damage(b);
        if (c.reseal && b.size() >= 16)
            Reseal(b);
        EXPECT_FALSE(model::Bundle::Read(b)) << c.what;
    }
}

namespace {

// The unnamed stream is closed at the end of its statement, so the file is complete before the
// caller opens it. A repeated name overwrites the earlier file, so tests use a new name while
// another bundle is still open.
std::string WriteTemp(const std::string& name, const Bytes& b) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("ringside-bundle-test-" + std::to_string(::getpid()) + "-" + name))
                                 .string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                static_cast<std::streamsize>(b.size()));
    return path;
}

// Where an entry's bytes lie in the file.
std::size_t FileOffsetOf(const Bytes& file, const std::string& name) {
    // The name must exist and its content must not occur earlier in the file, since the search
    // returns the first match.
    auto bundle = model::Bundle::Read(file);
    auto view = bundle->Find(name);
    // The payload of a bundle read from memory lies in its own copy: find the same bytes in the file.
    const auto* first = reinterpret_cast<const std::uint8_t*>(view->data());
    auto at = std::search(file.begin(), file.end(), first, first + view->size());
    EXPECT_NE(at, file.end()) << name;
    return static_cast<std::size_t>(at - file.begin());
}

}  // namespace

// A bundle file is opened without its digest; each entry is checked against its checksum when first
// read, so damage on disk after the download is still found before the bytes are used.
TEST(Bundle, FileDamagedAfterItsDownloadIsCaughtOnFirstRead) {
    const Bytes good = Sample();
    {
        auto mapped = model::Bundle::ReadFile(WriteTemp("good", good));
        ASSERT_TRUE(mapped);
        EXPECT_FALSE(mapped->Damaged());
        EXPECT_EQ(*mapped->Bytes("cards/34.png"), (Bytes{0x89, 'P', 'N', 'G', 0, 1, 2, 3}));
        EXPECT_EQ(mapped->XmlFiles().size(), 1u);
        EXPECT_EQ(mapped->Entries().size(), 3u);
    }
    // One flipped byte in the picture: the bundle opens, the picture is refused, the text still reads.
    Bytes b = good;
    // Turns the picture's sixth byte from 0x01 into 0x11; its length and the table stay as they
    // were.
    b[FileOffsetOf(good, "cards/34.png") + 5] ^= 0x10;
    auto mapped = model::Bundle::ReadFile(WriteTemp("entry", b));
    ASSERT_TRUE(mapped);
    int calls = 0;
    mapped->OnDamage([&calls] { ++calls; });
    // Reads the sound entry first, to show that the damage flag stays down until the bad entry
    // itself is touched.
    EXPECT_TRUE(mapped->Text("wrestlers.xml"));
    EXPECT_FALSE(mapped->Damaged());
    EXPECT_FALSE(mapped->Find("cards/34.png"));
    EXPECT_FALSE(mapped->Bytes("cards/34.png"));
    EXPECT_TRUE(mapped->Damaged());
    // Two refused reads of the same entry, by Find and by Bytes, report the damage once.
    EXPECT_EQ(calls, 1);
    // A damaged catalogue file is left out of the XML files and marks the bundle.
    Bytes x = good;
    x[FileOffsetOf(good, "wrestlers.xml") + 3] ^= 0x01;
    auto xml = model::Bundle::ReadFile(WriteTemp("xml", x));
    ASSERT_TRUE(xml);
    EXPECT_TRUE(xml->XmlFiles().empty());
    EXPECT_TRUE(xml->Damaged());
}

TEST(Bundle, FileWithDamagedTableOrChecksumsIsRefusedOnOpening) {
    const Bytes good = Sample();
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    // The first case turns "wrestlers.xml" into "wRestlers.xml", still a valid name, so only a
    // checksum over the table can notice it. The second hits the checksum entry, whose payload
    // lies last, just before the 16-byte digest.
    const std::vector<Case> cases = {
        // A name letter: the table's own checksum no longer holds.
        {"table byte", [](Bytes& b) { b[27] ^= 0x20; }},
        {"checksum entry byte", [](Bytes& b) { b[b.size() - 16 - 3] ^= 0x01; }},
        {"truncated", [](Bytes& b) { b.pop_back(); }},
        {"trailing byte", [](Bytes& b) { b.push_back(0); }},
        {"wrong magic", [](Bytes& b) { b[1] = 'X'; }},
    };
    for (const Case& c : cases) {
        Bytes b = good;
        c.damage(b);
        EXPECT_FALSE(model::Bundle::ReadFile(WriteTemp("table", b))) << c.what;
    }
    EXPECT_FALSE(model::Bundle::ReadFile("/nonexistent/ringside/bundle"));
}

// A bundle written without the checksum entry (an older build) is checked against its digest instead.
TEST(Bundle, FileWithoutChecksumsIsCheckedAgainstItsDigest) {
    // Three records: the same layout the writer made before it added the checksum entry.
    Bytes b;
    auto put = [&b](std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const std::string name = "a.xml", text = "<data-set/>";
    // Builds the file by hand: magic, format 1, one record, payload size 11, name length 5, the
    // name, then offset 0 and size 11. Entry offsets count from the start of the payload, so the
    // first one is 0.
    b.insert(b.end(), model::Bundle::kMagic, model::Bundle::kMagic + 8);
    put(1, 4);
    put(1, 4);
    put(text.size(), 8);
    put(name.size(), 2);
    b.insert(b.end(), name.begin(), name.end());
    put(0, 8);
    put(text.size(), 8);
    b.insert(b.end(), text.begin(), text.end());
    // Makes room for the digest, which Reseal() writes over the last 16 bytes.
    b.resize(b.size() + 16);
    Reseal(b);
    auto old = model::Bundle::ReadFile(WriteTemp("old", b));
    ASSERT_TRUE(old);
    EXPECT_EQ(*old->Text("a.xml"), text);
    // Lands four bytes before the digest, on the "e" of "set" in the text.
    b[b.size() - 20] ^= 1;
    EXPECT_FALSE(model::Bundle::ReadFile(WriteTemp("old-damaged", b)));
}

TEST(Bundle, EveryTruncationIsRefused) {
    const Bytes good = Sample();
    // Covers every shorter length, from no bytes at all to one byte missing.
    for (std::size_t n = 0; n < good.size(); ++n) {
        Bytes b(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(model::Bundle::Read(b)) << n;
    }
}

TEST(Manifest, ParsesOnlyUnsigned32BitDecimals) {
    // An empty version means the text must be refused. Whitespace around the number is allowed,
    // but signs, inner spaces and values above 4294967295 are not.
    struct Case {
        const char* text;
        std::optional<std::uint32_t> version;
    };
    const Case cases[] = {
        {"0", 0u},
        {"17\n", 17u},
        {" 42 \r\n", 42u},
        {"4294967295", 4294967295u},
        {"4294967296", {}},
        {"-1", {}},
        {"+1", {}},
        {"12a", {}},
        {"", {}},
        {"  ", {}},
        {"1 2", {}},
        {"0x10", {}},
        {"99999999999999999999999", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(model::Manifest::ParseVersion(c.text), c.version) << c.text;
    }
    EXPECT_EQ(model::Manifest::ParseVersion(model::Manifest::Format(123456789)), 123456789u);
    // Only the first eight hex digits make the version, so the trailing "00" changes nothing;
    // "0000002a" gives 2 * 16 + 10 = 42.
    EXPECT_EQ(model::Manifest::VersionFromDigest("ffffffff00"), 0xFFFFFFFFu);
    EXPECT_EQ(model::Manifest::VersionFromDigest("0000002a"), 42u);
}

TEST(Md5, KnownDigest) {
    EXPECT_EQ(model::Md5::Hex(model::Md5::Of("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(model::Md5::Hex(model::Md5::Of("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
