#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <map>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/Audio.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/gfx/Sprites.h"
#include "engine/platform/Platform.h"
#include "engine/test/TestDriver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// A 16-bit stereo WAV of silence.
std::vector<unsigned char> Wav(float seconds, int rate = 22050) {
    int frames = static_cast<int>(seconds * rate);
    uint32_t data = frames * 4;
    std::vector<unsigned char> out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back((v >> (8 * i)) & 255);
    };
    auto u16 = [&](uint16_t v) {
        out.push_back(v & 255);
        out.push_back(v >> 8);
    };
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    u32(36 + data);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(16);
    u16(1);
    u16(2);
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    u32(data);
    out.resize(out.size() + data, 0);
    return out;
}

// PNG bytes of a w x h picture of one colour.
std::vector<unsigned char> Png(int w, int h, SDL_Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    std::string path = std::string(RINGSIDE_BINARY_DIR) + "/engine_test_picture.png";
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string TempDir(const std::string& name) {
    auto dir = std::filesystem::path(RINGSIDE_BINARY_DIR) / name;
    std::filesystem::remove_all(dir);
    return dir.string();
}

}  // namespace

TEST(EngineAudio, ClipsByNameLengthPlayingAndVolumeFade) {
    TestDriver d;
    ASSERT_TRUE(Audio::IsOpen());  // the dummy driver stands in for a device
    ASSERT_TRUE(Audio::LoadClip("click", Wav(0.5f)));
    EXPECT_FALSE(Audio::LoadClip("bad", {1, 2, 3}));
    EXPECT_EQ(Audio::Clip("missing"), nullptr);
    auto clip = Audio::Clip("click");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);

    auto music = std::make_shared<AudioSource>();
    music->clip = clip;
    music->loop = true;
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    music->SetVolume(1);
    Animate::Volume(music, 0.2f, 0.5f)->SetEase(Ease::Linear);
    d.Advance(0.25f);
    EXPECT_NEAR(music->Volume(), 0.6f, 0.05f);
    d.Advance(0.3f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
    music->Stop();
    EXPECT_FALSE(music->IsPlaying());
    music->PlayOneShot(clip);  // does not count as the source's own clip
    EXPECT_FALSE(music->IsPlaying());
}

// Clips of a source are decoded when first asked for, kept within the cache's bound (what plays stays),
// and music streams from the encoded bytes.
TEST(EngineAudio, SourceClipsDecodeOnFirstUseWithinABoundAndMusicStreams) {
    TestDriver d;
    ASSERT_TRUE(Audio::IsOpen());
    auto encoded = std::make_shared<std::map<std::string, std::vector<unsigned char>>>();
    for (const char* n : {"a", "b", "c"})
        (*encoded)[n] = Wav(0.5f);
    (*encoded)["song"] = Wav(2);
    (*encoded)["noise"] = {1, 2, 3, 4};
    int asked = 0;
    Audio::SetClipSource([encoded, &asked](const std::string& name) -> std::optional<std::span<const unsigned char>> {
        ++asked;
        auto it = encoded->find(name);
        if (it == encoded->end())
            return std::nullopt;
        return std::span<const unsigned char>(it->second);
    });
    EXPECT_EQ(Audio::CachedClips(), 0u);
    EXPECT_EQ(Audio::Clip("missing"), nullptr);
    EXPECT_EQ(Audio::Clip("noise"), nullptr);
    auto a = Audio::Clip("a");
    ASSERT_NE(a, nullptr);
    EXPECT_NEAR(a->Length(), 0.5f, 0.01f);
    EXPECT_EQ(Audio::CachedClips(), 1u);
    const int before = asked;
    EXPECT_EQ(Audio::Clip("a"), a);  // from the cache
    EXPECT_EQ(asked, before);

    // A bound of about one clip: the oldest that nobody holds goes; one still playing stays alive.
    const std::size_t one = a->DecodedBytes();
    Audio::SetCacheBudget(one + one / 2);
    auto source = std::make_shared<AudioSource>();
    source->clip = a;
    source->Play();
    a.reset();
    ASSERT_NE(Audio::Clip("b"), nullptr);
    EXPECT_EQ(Audio::CachedClips(), 2u);  // "a" still plays
    source->Stop();
    source->clip.reset();
    d.Step();  // the channel lets go of "a"
    ASSERT_NE(Audio::Clip("c"), nullptr);
    EXPECT_LE(Audio::CachedBytes(), one + one / 2);
    EXPECT_EQ(Audio::CachedClips(), 1u);
    // A one-shot holds its clip until its channel has finished.
    auto c = Audio::Clip("c");
    source->PlayOneShot(c);
    c.reset();
    ASSERT_NE(Audio::Clip("a"), nullptr);
    EXPECT_EQ(Audio::CachedClips(), 2u);

    // The stream: not decoded into the cache, plays, loops and stops like a clip.
    auto song = Audio::Stream("song");
    ASSERT_NE(song, nullptr);
    EXPECT_TRUE(song->IsStream());
    EXPECT_EQ(song->DecodedBytes(), 0u);
    EXPECT_NEAR(song->Length(), 2.f, 0.05f);
    EXPECT_EQ(Audio::Stream("missing"), nullptr);
    auto music = std::make_shared<AudioSource>();
    music->clip = song;
    music->Play();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_LT(Audio::SecondsUntilMusicEnds(), 2.1);
    // A second source taking the stream stops the first.
    auto other = std::make_shared<AudioSource>();
    other->clip = Audio::Stream("song");
    other->loop = true;
    other->Play();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_TRUE(std::isinf(Audio::SecondsUntilMusicEnds()));
    other->Stop();
    EXPECT_FALSE(other->IsPlaying());
    Audio::SetCacheBudget(Audio::kDefaultCacheBytes);
    Audio::ClearClips();
    EXPECT_EQ(Audio::Clip("a"), nullptr);
}

TEST(EnginePlatform, AddressesDeviceIdAndDialog) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://example.org/ringside", true},
        {"http://example.org", true},
        {"market://details?id=org.ringside.game", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://x", false},
        {"https://", false},
        {"https://a b", false},
        {"", false},
        {"ftp://example.org", false},
    };
    TestDriver d;
    for (const Case& c : cases)
        EXPECT_EQ(Platform::OpenURL(c.url), c.ok) << c.url;
    EXPECT_EQ(Platform::LastOpenedURL(), "HTTPS://EXAMPLE.ORG");

    std::string dir = TempDir("engine_user_data");
    Platform::SetUserDataDir(dir);
    std::string id = Platform::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    Platform::SetUserDataDir(dir);  // as after a restart: read back from the file
    EXPECT_EQ(Platform::DeviceId(), id);
    {
        std::ofstream out(dir + "/device_id", std::ios::trunc);
        out << "not an id";
    }
    Platform::SetUserDataDir(dir);
    std::string fresh = Platform::DeviceId();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(fresh.size(), 32u);

    Platform::headlessAnswer = 2;
    EXPECT_EQ(Platform::ShowDialog("Reconnect", "Use this device?", {"Yes", "No", "Later"}), 2);
    EXPECT_EQ(Platform::ShowDialog("One", "Only one", {"OK"}), 0);
    Platform::headlessAnswer = 0;
    Platform::SetClipboard("SUPPORT-KEY");
    EXPECT_EQ(Platform::GetClipboard(), "SUPPORT-KEY");
    Platform::SetQualityLevel(9);
    EXPECT_EQ(Platform::QualityLevel(), Platform::QualityLevelCount() - 1);
    EXPECT_FALSE(Platform::AppVersion().empty());
}

TEST(EngineSprites, NamedPicturesAtlasesAndLooks) {
    TestDriver d;
    ASSERT_TRUE(Sprites::Load("red", Png(8, 8, {255, 0, 0, 255})));
    EXPECT_FALSE(Sprites::Load("junk", {0, 1, 2, 3}));
    EXPECT_EQ(Sprites::Get("junk"), nullptr);
    EXPECT_EQ(Sprites::Get("nobody"), nullptr);
    ASSERT_TRUE(
        Sprites::LoadAtlas("icons", Png(64, 32, {0, 0, 255, 255}),
                           {{"a", {0, 0, 32, 32}}, {"b", {32, 0, 32, 32}}, {"outside", {100, 0, 8, 8}}}));
    auto b = Sprites::FromAtlas("icons", "b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Region(), (Rect{32, 0, 32, 32}));
    EXPECT_EQ(Sprites::FromAtlas("icons", "outside"), nullptr);
    EXPECT_EQ(Sprites::FromAtlas("nowhere", "a"), nullptr);

    // Three red squares: as they are, grey, dissolved away; and a red-to-blue gradient bar.
    auto square = [&](const char* name, float x) {
        auto* img = d.Root()->Add<Image>(name);
        img->Place({0, 0}, {x, 100}, {200, 200});
        img->sprite = Sprites::Get("red");
        return img;
    };
    square("plain", 100);
    square("grey", 400)->look = Look::Grey;
    Image* gone = square("gone", 700);
    gone->look = Look::Dissolve;
    gone->dissolveAmount = 1;
    auto* bar = d.Root()->Add<Image>("bar");
    bar->Place({0, 0}, {100, 400}, {800, 400});
    bar->SetGradient(true, Color::red, Color(0, 0, 1));
    std::string path = std::string(RINGSIDE_BINARY_DIR) + "/engine_looks.png";
    ASSERT_TRUE(d.Screenshot(path));
    std::ifstream in(path, std::ios::binary);
    auto shot =
        Texture::FromImageBytes({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    ASSERT_NE(shot, nullptr);
    auto plain = shot->PixelAt(100, 100), grey = shot->PixelAt(250, 100), dissolved = shot->PixelAt(400, 100);
    EXPECT_GT(plain[0], 240);
    EXPECT_LT(plain[1], 10);
    EXPECT_NEAR(grey[0], grey[1], 2);
    EXPECT_NEAR(grey[0], 76, 4);    // red's luminance
    EXPECT_EQ(dissolved[0], 0x0E);  // the background shows through
    auto top = shot->PixelAt(250, 205), bottom = shot->PixelAt(250, 395);
    EXPECT_GT(top[0], 200);
    EXPECT_LT(top[2], 60);
    EXPECT_GT(bottom[2], 200);
    EXPECT_LT(bottom[0], 60);
}

TEST(EngineApp, CanvasScalesUniformlyIntoAResizedWindowWithLetterbox) {
    TestDriver d;
    EXPECT_FLOAT_EQ(d.GetApp().CanvasScale(), 0.5f);
    d.GetApp().SetWindowSize(800, 600);
    EXPECT_FLOAT_EQ(d.GetApp().CanvasScale(), 600.f / 1920);
    float s = 600.f / 1920;
    EXPECT_FLOAT_EQ(d.GetApp().CanvasOrigin().x, (800 - 1080 * s) / 2);
    Vec2 c = d.GetApp().WindowToCanvas({400, 300});
    EXPECT_NEAR(c.x, 540, 0.01f);
    EXPECT_NEAR(c.y, 960, 0.01f);
    // Drawing and input still work after the resize.
    auto* b = d.Root()->Add<Button>("B");
    b->Place({0.5f, 0.5f}, {0, 0}, {300, 300});
    int clicks = 0;
    b->AddListener([&] { ++clicks; });
    d.Press(b);
    EXPECT_EQ(clicks, 1);
    std::string path = std::string(RINGSIDE_BINARY_DIR) + "/engine_letterbox.png";
    ASSERT_TRUE(d.Screenshot(path));
}

TEST(EngineSprites, ScrolledPicturesWrapAndTheSheenLightsUp) {
    TestDriver d;
    // Left half red, right half blue.
    std::vector<unsigned char> px(4 * 2 * 4);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            unsigned char* p = &px[(y * 4 + x) * 4];
            p[0] = x < 2 ? 255 : 0;
            p[2] = x < 2 ? 0 : 255;
            p[3] = 255;
        }
    }
    auto halves = std::make_shared<Sprite>("halves", Texture::FromPixels(4, 2, px), Rect{0, 0, 4, 2});
    auto* scrolled = d.Root()->Add<Image>("scrolled");
    scrolled->Place({0, 0}, {0, 0}, {400, 200});
    scrolled->sprite = halves;
    scrolled->uvOffset = {0.5f, 3.0f};  // whole turns vertically change nothing
    auto* plain = d.Root()->Add<Image>("plain");
    plain->Place({0, 0}, {0, 400}, {400, 400});
    plain->color = Color(0.2f, 0.2f, 0.2f);
    auto* shiny = d.Root()->Add<Image>("shiny");
    shiny->Place({0, 0}, {500, 400}, {400, 400});
    shiny->color = Color(0.2f, 0.2f, 0.2f);
    shiny->sheen = Image::Sheen::Still;
    std::string path = std::string(RINGSIDE_BINARY_DIR) + "/engine_wrap.png";
    ASSERT_TRUE(d.Screenshot(path));
    std::ifstream in(path, std::ios::binary);
    auto shot =
        Texture::FromImageBytes({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    ASSERT_NE(shot, nullptr);
    auto left = shot->PixelAt(40, 50), right = shot->PixelAt(160, 50);
    EXPECT_GT(left[2], 200);  // the blue half now comes first
    EXPECT_LT(left[0], 50);
    EXPECT_GT(right[0], 200);
    auto dull = shot->PixelAt(100, 300), lit = shot->PixelAt(350, 300);
    EXPECT_NEAR(dull[0], 51, 3);
    EXPECT_GT(lit[0], dull[0] + 30);
}

namespace {
Routine QuitAfter(App* app, float seconds) {
    co_await WaitForRealSeconds(seconds);
    app->Quit();
}
}  // namespace

TEST(EngineApp, RunsFramesOnTheRealClockUntilQuitAndSleepsWhileNothingMoves) {
    App app;
    AppConfig cfg;
    cfg.headless = true;
    ASSERT_TRUE(app.Init(cfg)) << app.Error();
    EXPECT_EQ(App::Current(), &app);
    // A tween runs: frames follow each other at the frame rate cap.
    auto* box = app.Root()->Add<Widget>("Box");
    Animate::Move(box, {100, 0}, 0.3f);
    uint64_t before = Time::FrameCount();
    double start = Time::RealtimeSinceStartup();
    Routines::Start(&app, QuitAfter(&app, 0.2f));
    app.Run();
    EXPECT_TRUE(app.IsQuitting());
    EXPECT_GE(Time::RealtimeSinceStartup() - start, 0.2);
    EXPECT_GT(Time::FrameCount() - before, 3u);
    EXPECT_LE(Time::FrameCount() - before, 16u);
    Tweens::KillAll();

    // Nothing moves: the loop sleeps until the routine's wait is due instead of drawing frames.
    app.Shutdown();
    ASSERT_TRUE(app.Init(cfg)) << app.Error();
    // The first frame draws, and a frame that drew asks for one more; that one finds nothing new.
    app.Step(1.f / 60);
    app.Step(1.f / 60);
    EXPECT_GT(app.IdleSeconds(), 0);
    EXPECT_LE(app.IdleSeconds(), App::kMaxIdleSeconds);
    before = Time::FrameCount();
    start = Time::RealtimeSinceStartup();
    Routines::Start(&app, QuitAfter(&app, 0.3f));
    app.Run();
    EXPECT_GE(Time::RealtimeSinceStartup() - start, 0.3);
    EXPECT_LE(Time::FrameCount() - before, 4u);
    app.Shutdown();
    EXPECT_EQ(App::Current(), nullptr);
}

TEST(EngineApp, AnIdleWaitEndsWhenAnEventIsQueued) {
    TestDriver d;
    App& app = d.GetApp();
    d.Step();
    EXPECT_FALSE(app.WaitForEvents(0.02));
    // A quit pushed by the game (a signal, another thread) wakes the loop instead of the deadline.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    const Uint64 start = SDL_GetTicks64();
    EXPECT_TRUE(app.WaitForEvents(60));
    EXPECT_LT(SDL_GetTicks64() - start, 30000u);
    d.Step();
    EXPECT_TRUE(app.IsQuitting());
}

TEST(EngineApp, WhatMovesKeepsTheLoopAwake) {
    TestDriver d;
    App& app = d.GetApp();
    // The first frame draws and asks for one more, which finds nothing new.
    d.Step();
    EXPECT_EQ(app.IdleSeconds(), 0);
    d.Step();
    EXPECT_DOUBLE_EQ(app.IdleSeconds(), App::kMaxIdleSeconds);
    // A routine's timed wait is the deadline; a wait for the next frame or a condition keeps it awake.
    struct Owner {
        Routine Wait(float s) { co_await WaitForRealSeconds(s); }
        Routine Frames() {
            for (;;)
                co_await NextFrame();
        }
    } owner;
    Routines::Start(&owner, owner.Wait(0.1f));
    EXPECT_NEAR(app.IdleSeconds(), 0.1, 0.02);
    Routines::Start(&owner, owner.Frames());
    EXPECT_EQ(app.IdleSeconds(), 0);
    Routines::StopAll(&owner);
    d.Step();
    EXPECT_GT(app.IdleSeconds(), 0);
    // A tween, a pressed button and a frame asked for by a widget.
    auto* box = app.Root()->Add<Widget>("Box");
    auto tween = Animate::Fade(box, 0, 0.5f);
    EXPECT_EQ(app.IdleSeconds(), 0);
    tween->Kill();
    d.Step();
    EXPECT_GT(app.IdleSeconds(), 0);
    // An endless pulse keeps it awake only while its widget is shown; a tween that ends does
    // either way (something may wait for it to finish).
    auto* screen = app.Root()->Add<Widget>("Screen");
    auto* pulsing = screen->Add<Widget>("Pulsing");
    auto pulse = Animate::Scale(pulsing, {0.9f, 0.9f}, 1);
    pulse->SetLoops(-1, LoopType::Yoyo);
    EXPECT_EQ(app.IdleSeconds(), 0);
    screen->SetActive(false);
    d.Step();
    EXPECT_GT(app.IdleSeconds(), 0);
    auto fade = Animate::Fade(pulsing, 0, 0.5f);
    EXPECT_EQ(app.IdleSeconds(), 0);
    fade->Kill();
    EXPECT_GT(app.IdleSeconds(), 0);
    screen->SetActive(true);
    EXPECT_EQ(app.IdleSeconds(), 0);
    pulse->Kill();
    d.Step();
    Time::RequestFrame();
    EXPECT_EQ(app.IdleSeconds(), 0);
    EXPECT_GT(app.IdleSeconds(), 0);
    app.Root()->Add<Button>("Button", [](Button& b) { b.Place({0.5f, 0.5f}, {0, 0}, {300, 200}); });
    d.Step();
    d.PointerDown({540, 960});
    d.Step();
    EXPECT_EQ(app.IdleSeconds(), 0);
    d.PointerUp({540, 960});
    d.Advance(1);
    EXPECT_GT(app.IdleSeconds(), 0);
}
