/*
 * Builds the full main scene without a window for each test, over an empty in-memory store and
 * three venue cards. SetUp creates the store, then the scene on top of it, then the cards, and
 * only then starts the player. The accessors all reach through the scene, so they work only
 * between SetUp and TearDown, and they follow along if a test replaces the scene. Wav makes sound
 * clips in memory, so audio tests need no files.
 */
#pragma once
// A headless app with the whole main scene over an in-memory saved game and a small catalogue.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Routine.h"
#include "engine/test/TestDriver.h"
#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/player/PlayerController.h"
#include "model/session/Session.h"
#include "model/show/Show.h"
#include "model/store/SqliteStore.h"
#include "shell/GameContext.h"
#include "shell/GameController.h"
#include "shell/HUDController.h"
#include "shell/MainScene.h"
#include "shell/SoundController.h"
#include "shell/UIController.h"
#include "shell/UIPopUp.h"
#include "shell/UITutorial.h"

namespace shelltest {

// A short silent-ish 16-bit mono WAV of the given length.
inline std::vector<unsigned char> Wav(float seconds, int rate = 16000) {
    // Wav(0.2f) gives 3200 samples, hence 6400 data bytes and 6444 bytes with the header.
    auto samples = static_cast<uint32_t>(seconds * static_cast<float>(rate));
    uint32_t dataBytes = samples * 2;
    std::vector<unsigned char> out;
    auto put32 = [&](uint32_t v) {
        // WAV numbers are little-endian; shifting writes the low byte first whatever the host's
        // byte order.
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&](uint16_t v) {
        out.push_back(static_cast<unsigned char>(v & 0xFF));
        out.push_back(static_cast<unsigned char>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte chunk header: 4 for "WAVE", 24 for the format chunk
    // and 8 for the data header make 36.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    // Format 1 is uncompressed PCM; the next 1 is the channel count.
    put16(1);
    put16(1);
    put32(static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per sample frame: one channel of two bytes.
    put32(static_cast<uint32_t>(rate) * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i)
        put16(static_cast<uint16_t>(static_cast<int16_t>(200 * std::sin(static_cast<float>(i) * 0.05f))));
    return out;
}

class ShellTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver.Ok());
        // Each test gets a new, empty database that vanishes when closed.
        store = model::SqliteStore::Open(":memory:");
        ASSERT_TRUE(store);
        // The scene receives a raw store pointer, so the store must outlive it.
        scene = std::make_unique<shell::MainScene>(driver.Root(), store.get());
        AddVenue(271, "Civic Hall");
        AddVenue(273, "Armory");
        AddVenue(300, "Garden");
        scene->Player().Start();
    }

    void TearDown() override {
        // The scene goes first, while its store still exists and before the clips are cleared.
        scene.reset();
        engine::Audio::ClearClips();
    }

    // Needs an existing scene, because the catalogue belongs to the scene's context.
    void AddVenue(int32_t id, const std::string& name) {
        auto v = std::make_shared<model::VenueBaseCard>();
        v->id = id;
        v->stringID = std::to_string(id);
        v->name = name;
        v->cardType = model::CardType::VENUE;
        loader().venues.Add(id, v);
    }

    shell::UIController& ui() { return scene->UI(); }
    shell::HUDController& hud() { return scene->HUD(); }
    shell::SoundController& sound() { return scene->Sound(); }
    shell::UIPopUp& popUp() { return scene->PopUp(); }
    model::PlayerController& player() { return scene->Player(); }
    shell::GameContext& context() { return scene->Context(); }
    model::DataLoader& loader() { return scene->Context().catalogue; }

    // Members are destroyed in reverse order: scene, store, then the driver whose root the scene
    // was built on.
    engine::TestDriver driver;
    std::unique_ptr<model::SqliteStore> store;
    std::unique_ptr<shell::MainScene> scene;
};

}  // namespace shelltest
