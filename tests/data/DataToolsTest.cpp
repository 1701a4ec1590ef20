/*
 * Runs the data tools from catalogue to finished bundles, in temporary folders. Catalogue() lays
 * out a valid or faulty set of XML files and CatalogueScan reads it. ArtSet and SoundSet turn the
 * scan into pictures and sounds, and BundleBuilder packs all three folders into bundles that are
 * read back with model::Bundle. Art and sound must be generated before a build that is meant to
 * succeed. The last test instead inspects bundles already made by the build, and the whole suite
 * is compiled only when RINGSIDE_HAVE_DATATOOLS is defined.
 */
#ifdef RINGSIDE_HAVE_DATATOOLS

#include "data/tools/ArtPainter.h"
#include "data/tools/ArtSet.h"
#include "data/tools/BundleBuilder.h"
#include "data/tools/CatalogueScan.h"
#include "data/tools/EditorTablesScan.h"
#include "data/tools/SoundSet.h"
#include "data/tools/SoundSynth.h"
#include "data/tools/ToolFiles.h"
#include "model/bundle/Bundle.h"
#include "model/bundle/Manifest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Built from the source folder given at compile time, so the tests do not depend on the directory
// they are started from.
const std::string kFixtures = std::string(RINGSIDE_SOURCE_DIR) + "/tests/fixtures/bundle";
const std::string kFonts = "/usr/share/fonts/truetype/dejavu";

// This process's folder under the system's temporary folder.
fs::path TempRoot() {
    // The process id keeps test programs that run at the same time out of each other's folders.
    return fs::temp_directory_path() / ("ringside-data-tools-" + std::to_string(::getpid()));
}

// Removes this process's folders when the tests end.
class TempCleanup : public ::testing::Environment {
  public:
    // The error code form does not throw, so a folder that cannot be deleted does not turn a
    // passed run into a failed one.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(TempRoot(), ec);
    }
};
// Registration has to happen before the tests start, which initialising a namespace-level variable
// ensures. GoogleTest takes ownership of the object and deletes it.
[[maybe_unused]] const auto* const kTempCleanup = ::testing::AddGlobalTestEnvironment(new TempCleanup);

// A fresh folder, one set per test (suite and name) so tests can run at once.
std::string TempFolder(const std::string& name) {
    // There is no current test outside a running one, for example during suite setup, and the
    // pointer is then null.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string testName = test ? std::string(test->test_suite_name()) + "." + test->name() : "shared";
    fs::path p = TempRoot() / testName / name;
    // Clears leftovers first, so asking twice for the same name within one test wipes what the
    // first call put there. A test that needs to keep its output has to hold on to the path.
    fs::remove_all(p);
    fs::create_directories(p);
    return p.string();
}

// The valid fixture with one fault case laid over it: its files replace the valid ones and the
// files named in its remove.txt are left out.
std::string Catalogue(const std::string& fault) {
    // Starts from an empty folder, which the plain copies below need: copy_file fails when the
    // target already exists.
    const std::string dir = TempFolder("catalogue-" + fault);
    for (const auto& e : fs::directory_iterator(kFixtures + "/valid"))
        fs::copy_file(e.path(), dir / e.path().filename());
    if (fault != "valid") {
        for (const auto& e : fs::directory_iterator(kFixtures + "/" + fault)) {
            // This file is an instruction to the helper and must not end up in the catalogue.
            if (e.path().filename() == "remove.txt")
                continue;
            fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
        }
        // Runs after the overlay, so a file that is both replaced and listed here is gone in the
        // end. Removing a name that does not exist is not an error.
        for (const std::string& gone : datatools::ToolFiles::Lines(kFixtures + "/" + fault + "/remove.txt")) {
            fs::remove(fs::path(dir) / gone);
        }
    }
    return dir;
}

// The game's own tables when they are there, else the defaults.
datatools::EditorTablesScan Tables() {
    return datatools::EditorTablesScan::Read(std::string(RINGSIDE_SOURCE_DIR) + "/data/tables");
}

class DataTools : public ::testing::Test {
  protected:
    // SDL_ttf must be running before any font is opened, so it is started once for the suite. The
    // painters are made inside the tests and are gone before TTF_Quit.
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
    static void TearDownTestSuite() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
};

TEST_F(DataTools, ValidFixtureHasNoProblems) {
    datatools::CatalogueScan scan = datatools::CatalogueScan::Read(Catalogue("valid"));
    EXPECT_TRUE(scan.problems.empty()) << (scan.problems.empty() ? "" : scan.problems.front());
    EXPECT_GT(scan.cards.size(), 50u);
    ASSERT_EQ(scan.factions.size(), 3u);
    // Loading order: the flavour files first, achievements before factions at the end.
    ASSERT_FALSE(scan.files.empty());
    EXPECT_EQ(scan.files.front().first, "teams.xml");
    EXPECT_EQ(scan.files.back().first, "factions.xml");
    const datatools::CardInfo* female = scan.Find(300);
    ASSERT_NE(female, nullptr);
    EXPECT_TRUE(female->female);
    EXPECT_EQ(female->kind, "Wrestler");
}

// Each fixture breaks one rule of the catalogue and the scan has to say which. Reading still
// finishes and returns a scan with its problems listed.
TEST_F(DataTools, EachCatalogueFaultIsNamed) {
    struct Case {
        const char* fixture;
        const char* problem;
    };
    const Case cases[] = {
        {"duplicate-id", "duplicate card id 400 in couples.xml (already in teams.xml)"},
        {"duplicate-across-kinds", "duplicate card id 34"},
        {"missing-file", "missing required file skits.xml"},
        {"missing-id", "missing required card id 226 (Match)"},
        {"dangling-member", "teams.xml: card 400 CardB names wrestler 999"},
        {"dangling-feud-side", "feuds.xml: card 440 CardB names wrestler 998"},
        {"dangling-faction", "females.xml: wrestler 300 belongs to unknown faction \"7\""},
        {"dangling-faction-feud", "feuds with unknown faction 9"},
        {"dangling-maxout", "sponsors.xml: card 421 MaxOut names wrestler 12345"},
        {"faction-numbering", "has id 5, expected 2"},
        {"broken-xml", "nyk.xml: not well-formed XML"},
    };
    for (const Case& c : cases) {
        datatools::CatalogueScan scan = datatools::CatalogueScan::Read(Catalogue(c.fixture));
        // Looks for the expected words anywhere in any problem, because one fault can cause
        // further messages and the text may have more around it.
        bool found = false;
        for (const std::string& p : scan.problems)
            found = found || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.fixture << ": expected \"" << c.problem << "\", got "
                           << (scan.problems.empty() ? std::string("no problem") : scan.problems.front());
    }
}

TEST_F(DataTools, ArtToolPaintsDecodablePicturesOfTheRightSize) {
    datatools::CatalogueScan scan = datatools::CatalogueScan::Read(Catalogue("valid"));
    const std::string out = TempFolder("art");
    ASSERT_TRUE(datatools::ArtSet::Generate(scan, Tables(), kFonts, out, 4));
    const std::vector<std::string> index = datatools::ToolFiles::Lines(out + "/index.txt");
    const std::set<std::string> listed(index.begin(), index.end());
    // A set drops repeats, so equal sizes mean that no name occurs twice in the index.
    EXPECT_EQ(listed.size(), index.size()) << "a picture is listed twice";
    // Checks that a picture is listed, decodes and has the given size. A failed ASSERT here leaves
    // only the lambda, so the remaining pictures are still checked.
    auto size = [&](const std::string& name, int w, int h) {
        ASSERT_TRUE(listed.count(name)) << name;
        SDL_Surface* s = IMG_Load((out + "/" + name).c_str());
        ASSERT_NE(s, nullptr) << name << ": " << IMG_GetError();
        EXPECT_EQ(s->w, w) << name;
        EXPECT_EQ(s->h, h) << name;
        SDL_FreeSurface(s);
    };
    for (const datatools::CardInfo& c : scan.cards) {
        const std::string id = std::to_string(c.id);
        size("cards/" + id + ".png", datatools::kCardWidth, datatools::kCardHeight);
        size("cards/" + id + "_head.png", datatools::kHeadSize, datatools::kHeadSize);
        // Only wrestlers need the battle picture; every card has a front and a head.
        if (c.kind == "Wrestler")
            size("battle/" + id + ".png", datatools::kBattleWidth, datatools::kBattleHeight);
    }
    // Every loading-screen picture exists, from a card or painted for the gap.
    for (int n = 1; n <= datatools::ArtSet::kLoadingPictures; ++n) {
        EXPECT_TRUE(listed.count("cards/" + std::to_string(n) + ".png")) << n;
    }
    for (const char* name : {"belts/world.png", "belts/tag.png", "icons/star.png", "pictures/noname.png",
                             "pictures/femnoname.png"}) {
        EXPECT_TRUE(listed.count(name)) << name;
    }
    // Every picture the editor tables name: federation and commissioner cards and logo layers,
    // programme icons.
    const datatools::EditorTablesScan tables = Tables();
    // Guards against an empty table, with which the loop below would check nothing.
    ASSERT_GE(tables.fedcoms.size(), 4u);
    for (const datatools::FedComArt& f : tables.fedcoms) {
        // An empty name means that this entry has no such picture; the same goes for the layers
        // and icons below.
        if (!f.sprite.empty())
            size("pictures/" + f.sprite + ".png", datatools::kCardWidth, datatools::kCardHeight);
        for (const std::string& layer : {f.spriteA, f.spriteB, f.spriteC}) {
            if (!layer.empty())
                size("pictures/" + layer + ".png", 256, 256);
        }
    }
    for (const datatools::ProgrammeArt& p : tables.programmes) {
        if (!p.icon.empty())
            size("pictures/" + p.icon + ".png", 128, 128);
    }
}

TEST_F(DataTools, ArtIsDeterministicAndVariedPerCard) {
    datatools::ArtPainter painter(kFonts);
    ASSERT_TRUE(painter.Ready());
    datatools::CardInfo a;
    a.id = 34;
    a.kind = "Wrestler";
    a.name = "Test One";
    a.style = "Flyer";
    a.alignment = "Heroic";
    // The two cards differ in nothing but their id, so any difference in the pixels must come from
    // 34 against 35.
    datatools::CardInfo b = a;
    b.id = 35;
    // The pitch is the length of a row in bytes, including any padding, so pitch times height
    // covers the whole surface. The bytes are copied for comparing.
    auto pixels = [](datatools::Canvas& c) {
        const auto* p = static_cast<const std::uint8_t*>(c.Surface()->pixels);
        return std::vector<std::uint8_t>(p, p + c.Surface()->pitch * c.Height());
    };
    auto first = painter.Front(a), again = painter.Front(a), other = painter.Front(b);
    // The same card painted twice must match byte for byte; the cache test below relies on this
    // for its unchanged picture.
    EXPECT_EQ(pixels(*first), pixels(*again));
    EXPECT_NE(pixels(*first), pixels(*other));
}

// Generates twice into the same folder with three changes to tell apart in between: card 34 gets a
// new name, card 2 stays as it is, and the picture of card 8 is deleted.
TEST_F(DataTools, ArtCacheRepaintsOnlyWhatChanged) {
    const std::string catalogue = Catalogue("valid");
    const std::string out = TempFolder("art-cache");
    ASSERT_TRUE(
        datatools::ArtSet::Generate(datatools::CatalogueScan::Read(catalogue), Tables(), kFonts, out, 4));
    std::string before34, before2;
    ASSERT_TRUE(datatools::ToolFiles::Read(out + "/cards/34.png", before34));
    ASSERT_TRUE(datatools::ToolFiles::Read(out + "/cards/2.png", before2));
    // A picture that is unchanged on disk is kept; one that was deleted comes back.
    const auto kept = fs::last_write_time(out + "/cards/2.png");
    fs::remove(out + "/cards/8.png");
    // Rename wrestler 34.
    std::string text;
    ASSERT_TRUE(datatools::ToolFiles::Read(catalogue + "/wrestlers.xml", text));
    const std::size_t at = text.find("<Card>34</Card><Name>");
    // Stops here if the fixture's layout has changed, since adding the length to npos would give a
    // meaningless position.
    ASSERT_NE(at, std::string::npos);
    // The searched text has 21 characters, so the insertion falls right behind the opening Name
    // tag and puts "Renamed " in front of the old name.
    text.insert(at + std::string("<Card>34</Card><Name>").size(), "Renamed ");
    ASSERT_TRUE(datatools::ToolFiles::Write(catalogue + "/wrestlers.xml", text));
    ASSERT_TRUE(
        datatools::ArtSet::Generate(datatools::CatalogueScan::Read(catalogue), Tables(), kFonts, out, 4));
    std::string after34, after2;
    ASSERT_TRUE(datatools::ToolFiles::Read(out + "/cards/34.png", after34));
    ASSERT_TRUE(datatools::ToolFiles::Read(out + "/cards/2.png", after2));
    EXPECT_NE(after34, before34);
    EXPECT_EQ(after2, before2);
    // Equal bytes alone would not prove that the picture was kept, because a repaint gives the
    // same bytes. The unchanged time shows that the file was not written again.
    EXPECT_EQ(fs::last_write_time(out + "/cards/2.png"), kept);
    EXPECT_TRUE(fs::exists(out + "/cards/8.png"));
}

TEST_F(DataTools, SoundsAreValidWavesAndThePlaylistIsLongEnough) {
    EXPECT_GE(datatools::SoundSynth::TrackNames().size(), 17u);
    std::set<std::pair<int, int>> keysAndTempos;
    for (int i = 0; i < static_cast<int>(datatools::SoundSynth::TrackNames().size()); ++i) {
        int key = 0, tempo = 0;
        bool minor = false;
        datatools::SoundSynth::TrackKey(i, key, minor, tempo);
        // Folds key and mode into one number: key 5 gives 10 in major and 11 in minor. Two tracks
        // therefore collide only if key, mode and tempo are all the same.
        keysAndTempos.insert({key * 2 + (minor ? 1 : 0), tempo});
    }
    // As many different combinations as tracks, so no two tracks share one.
    EXPECT_EQ(keysAndTempos.size(), datatools::SoundSynth::TrackNames().size());
    for (const std::string& e : datatools::SoundSynth::EffectNames()) {
        EXPECT_FALSE(datatools::SoundSynth::Effect(e).empty()) << e;
    }

    datatools::CatalogueScan scan = datatools::CatalogueScan::Read(Catalogue("valid"));
    const std::string out = TempFolder("sound");
    ASSERT_TRUE(datatools::SoundSet::Generate(scan, Tables(), out, 4));
    // One sample from each of three folders: effects, music and card sounds.
    for (const std::string& name :
         {std::string("effects/click.wav"), std::string("music/battle.wav"), std::string("cards/34.wav")}) {
        std::string wav;
        ASSERT_TRUE(datatools::ToolFiles::Read(out + "/" + name, wav)) << name;
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        // SDL reads straight from this memory without copying it, so wav must stay alive and
        // unchanged until loading is done. The 1 passed to the loader makes it close the stream,
        // even on failure.
        SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
        ASSERT_NE(SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length), nullptr) << name << ": " << SDL_GetError();
        EXPECT_EQ(spec.freq, datatools::SoundSynth::kRate);
        EXPECT_EQ(spec.channels, 1);
        // The length is in bytes, not samples; the bound rules out a file that has little more
        // than a header.
        EXPECT_GT(length, 1000u);
        SDL_FreeWAV(buffer);
    }
}

TEST_F(DataTools, BuilderPacksBundlesThatReadBack) {
    const std::string catalogue = Catalogue("valid");
    datatools::CatalogueScan scan = datatools::CatalogueScan::Read(catalogue);
    datatools::BundleBuilder::Options o;
    o.catalogue = catalogue;
    o.art = TempFolder("build-art");
    o.sound = TempFolder("build-sound");
    o.out = TempFolder("build-out");
    // The builder packs what lies in these two folders, so both must be filled before it runs.
    ASSERT_TRUE(datatools::ArtSet::Generate(scan, Tables(), kFonts, o.art, 4));
    ASSERT_TRUE(datatools::SoundSet::Generate(scan, Tables(), o.sound, 4));
    std::vector<std::string> problems;
    ASSERT_TRUE(datatools::BundleBuilder::Build(o, problems)) << (problems.empty() ? "" : problems.front());
    std::string manifest;
    for (const char* platform : {"Desktop", "Android", "iOS"}) {
        auto bundle = model::Bundle::ReadFile(o.out + "/" + platform + "/data");
        ASSERT_TRUE(bundle) << platform;
        for (const std::string& file : datatools::CatalogueScan::RequiredFiles()) {
            EXPECT_TRUE(bundle->Contains(file)) << file;
        }
        EXPECT_TRUE(bundle->Contains("achievements.xml"));
        EXPECT_TRUE(bundle->Contains("cards/34_head.png"));
        EXPECT_TRUE(bundle->Contains("battle/34.png"));
        std::string text;
        ASSERT_TRUE(datatools::ToolFiles::Read(o.out + "/" + platform + "/data.manifest", text));
        // Digits only: a strict reader of the manifest must accept it as it is.
        EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
        auto version = model::Manifest::ParseVersion(text);
        ASSERT_TRUE(version);
        EXPECT_EQ(*version, model::Manifest::VersionFromDigest(bundle->DigestHex()));
        // The first platform has nothing to compare with. Each later one is compared with the one
        // before it, so all three manifests must be equal.
        if (!manifest.empty()) {
            EXPECT_EQ(text, manifest);
        }
        manifest = text;
    }
    auto sound = model::Bundle::ReadFile(o.out + "/sound");
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->Contains("cards/34.wav"));
    EXPECT_TRUE(sound->Contains("music/playlist.txt"));
    // One sound for each of the three factions in the valid fixture.
    EXPECT_EQ(sound->NamesUnder("factions/").size(), 3u);
}

TEST_F(DataTools, BuilderRefusesAFaultyCatalogueAndWritesNothing) {
    datatools::BundleBuilder::Options o;
    o.catalogue = Catalogue("dangling-member");
    o.art = TempFolder("refuse-art");
    o.sound = TempFolder("refuse-sound");
    // TempFolder creates its own folder, so the output is set one level below it. That level does
    // not exist yet, and its absence afterwards shows that the builder wrote nothing.
    o.out = TempFolder("refuse-out") + "/bundles";
    std::vector<std::string> problems;
    EXPECT_FALSE(datatools::BundleBuilder::Build(o, problems));
    ASSERT_FALSE(problems.empty());
    // Wrestler 999 is the missing member in this fixture. The catalogue problem has to come first
    // although the art and sound folders are still empty.
    EXPECT_NE(problems.front().find("999"), std::string::npos);
    EXPECT_FALSE(fs::exists(o.out));

    // A sound of the index that is not on disk is a missing file, not a silent gap.
    o.catalogue = Catalogue("valid");
    datatools::CatalogueScan scan = datatools::CatalogueScan::Read(o.catalogue);
    ASSERT_TRUE(datatools::ArtSet::Generate(scan, Tables(), kFonts, o.art, 4));
    ASSERT_TRUE(datatools::SoundSet::Generate(scan, Tables(), o.sound, 4));
    // Deletes only the file; the index written by the generator still lists it.
    fs::remove(o.sound + "/cards/34.wav");
    // Drops the messages of the first attempt, so that front() below belongs to the second.
    problems.clear();
    EXPECT_FALSE(datatools::BundleBuilder::Build(o, problems));
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find("cards/34.wav"), std::string::npos);
    EXPECT_FALSE(fs::exists(o.out));
}

TEST_F(DataTools, BuilderStopsWhenTheGameReaderRefuses) {
    datatools::BundleBuilder::Options o;
    o.catalogue = Catalogue("valid");
    o.art = TempFolder("reader-art");
    o.sound = TempFolder("reader-sound");
    o.out = TempFolder("reader-out") + "/bundles";
    std::vector<std::string> seen;
    // Stands in for the game's own reader: it notes the file names it is given and returns one
    // problem. A list that is not empty must stop the build, even though catalogue, art and sound
    // are all valid.
    o.gameReader = [&](const std::vector<std::pair<std::string, std::string>>& files) {
        for (const auto& f : files)
            seen.push_back(f.first);
        return std::vector<std::string>{"reader says no"};
    };
    std::vector<std::string> problems;
    EXPECT_FALSE(datatools::BundleBuilder::Build(o, problems));
    // Exactly one problem means that the reader's answer is passed on without additions.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front(), "reader says no");
    ASSERT_FALSE(seen.empty());
    // The reader is given the files in loading order, the same order the scan test expects.
    EXPECT_EQ(seen.front(), "teams.xml");
    EXPECT_FALSE(fs::exists(o.out));
}

// The bundles the build made hold a picture and a sound for everything that names one.
TEST_F(DataTools, BuiltBundlesHoldEveryNamedPictureAndSound) {
    const std::string bundles = std::string(RINGSIDE_BINARY_DIR) + "/bundles";
    // These bundles come from a separate build target, so a tree in which it has not run skips the
    // test instead of failing it.
    if (!fs::exists(bundles + "/Desktop/data"))
        GTEST_SKIP() << "the ringside_bundles target has not run";
    const std::string source = std::string(RINGSIDE_SOURCE_DIR) + "/data/catalogue";
    // Takes the full catalogue when it is there and the fixture otherwise. The comparison of texts
    // below can hold only if the bundles were built from the same choice.
    const std::string catalogue = fs::exists(source + "/wrestlers.xml") ? source : kFixtures + "/valid";
    const datatools::CatalogueScan scan = datatools::CatalogueScan::Read(catalogue);
    // The message is evaluated only when the check fails, and then the list has a first element.
    ASSERT_TRUE(scan.problems.empty()) << scan.problems.front();
    auto data = model::Bundle::ReadFile(bundles + "/Desktop/data");
    auto sound = model::Bundle::ReadFile(bundles + "/sound");
    ASSERT_TRUE(data);
    ASSERT_TRUE(sound);
    for (const auto& [name, text] : scan.files) {
        // A missing entry fails here too, because an empty result does not equal any text.
        EXPECT_EQ(data->Text(name), text) << name;
    }
    for (const datatools::CardInfo& c : scan.cards) {
        const std::string id = std::to_string(c.id);
        EXPECT_TRUE(data->Contains("cards/" + id + ".png")) << id;
        EXPECT_TRUE(data->Contains("cards/" + id + "_head.png")) << id;
        EXPECT_TRUE(sound->Contains("cards/" + id + ".wav")) << id;
    }
    const datatools::EditorTablesScan tables = Tables();
    for (const datatools::FedComArt& f : tables.fedcoms) {
        for (const std::string& n : {f.sprite, f.spriteA, f.spriteB, f.spriteC}) {
            if (!n.empty()) {
                EXPECT_TRUE(data->Contains("pictures/" + n + ".png")) << n;
            }
        }
    }
    for (const datatools::ProgrammeArt& p : tables.programmes) {
        EXPECT_TRUE(data->Contains("pictures/" + p.icon + ".png")) << p.icon;
        EXPECT_TRUE(sound->Contains("shows/" + p.sound + ".wav")) << p.sound;
    }
    for (const datatools::FactionInfo& f : scan.factions) {
        EXPECT_TRUE(sound->Contains("factions/" + std::to_string(f.id) + ".wav")) << f.id;
    }
    // A missing playlist becomes an empty text, so each track below fails with its name instead of
    // the test reading a value that is not there.
    std::string playlist(sound->Find("music/playlist.txt").value_or(""));
    for (const std::string& track : datatools::SoundSynth::TrackNames()) {
        // The newline ties the match to the end of a line, so "battle" is not found in a longer
        // entry such as "battle2". It also means that the last line must end with a newline.
        EXPECT_NE(playlist.find(track + "\n"), std::string::npos) << track;
        EXPECT_TRUE(sound->Contains("music/" + track + ".wav")) << track;
    }
}

}  // namespace

#endif
