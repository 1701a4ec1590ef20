/*
 * Writes a folder of WAV clips for tracks, effects, factions, cards and shows, and skips the work
 * when a stamp shows that the same inputs were already done. Generate first lists every clip as a
 * job, then lets several threads take jobs from that list through a shared counter. The playlist,
 * index and stamp are written only after all threads have finished without a failure.
 */
#include "data/tools/SoundSet.h"

#include "data/tools/SoundSynth.h"
#include "data/tools/ToolFiles.h"
#include "model/bundle/Md5.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <set>
#include <thread>

namespace datatools {

bool SoundSet::Generate(const CatalogueScan& catalogue, const EditorTablesScan& tables,
                        const std::string& out, int jobs) {
    // Whatever shapes a clip must go into this text, or a change to it will not trigger a rebuild.
    // For cards that is the id, kind and alignment; a change in the synthesis itself needs a new
    // kSoundVersion.
    std::string inputs = "sound " + std::to_string(kSoundVersion) + "\n";
    for (const CardInfo& c : catalogue.cards)
        inputs += std::to_string(c.id) + "|" + c.kind + "|" + c.alignment + "\n";
    for (const FactionInfo& f : catalogue.factions)
        inputs += "faction " + std::to_string(f.id) + "\n";
    inputs += tables.digestInput;
    const std::string digest = model::Md5::Hex(model::Md5::Of(inputs));
    if (ToolFiles::StampMatches(out, digest))
        return true;
    for (const char* sub : {"music", "effects", "factions", "cards", "shows"}) {
        if (!ToolFiles::MakeFolders(out + "/" + sub)) {
            std::fprintf(stderr, "ringside-sound: cannot create %s/%s\n", out.c_str(), sub);
            return false;
        }
    }

    // The clip is made only when make is called, which puts the synthesis on the worker threads.
    // The name is relative to the output folder and is reused in the index.
    struct Job {
        std::string name;
        std::function<Samples()> make;
    };
    std::vector<Job> work;
    std::string playlist;
    const auto& tracks = SoundSynth::TrackNames();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        playlist += tracks[i] + "\n";
        // Captures by value, because the loop variables are gone by the time a worker runs the
        // job.
        work.push_back(
            {"music/" + tracks[i] + ".wav", [i] { return SoundSynth::Track(static_cast<int>(i)); }});
    }
    work.push_back({"music/battle.wav", [] { return SoundSynth::BattleTrack(); }});
    for (const std::string& e : SoundSynth::EffectNames()) {
        work.push_back({"effects/" + e + ".wav", [e] { return SoundSynth::Effect(e); }});
    }
    for (const FactionInfo& f : catalogue.factions) {
        const int id = f.id;
        work.push_back(
            {"factions/" + std::to_string(id) + ".wav", [id] { return SoundSynth::FactionClip(id); }});
    }
    for (const CardInfo& c : catalogue.cards) {
        work.push_back({"cards/" + std::to_string(c.id) + ".wav", [c] { return SoundSynth::CardClip(c); }});
    }

    std::set<std::string> shows;
    for (const ProgrammeArt& p : tables.programmes) {
        // Programmes may share a clip name; the first one supplies the clip. A second job would
        // have two threads writing the same file.
        if (!p.sound.empty() && shows.insert(p.sound).second) {
            work.push_back({"shows/" + p.sound + ".wav", [p] { return SoundSynth::ProgrammeClip(p); }});
        }
    }

    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    auto worker = [&] {
        // The atomic increment hands each index to exactly one thread, and an index past the end
        // stops the loop. After a failure the others finish their current job and take no more.
        for (std::size_t i = next++; i < work.size() && !failed; i = next++) {
            const std::vector<std::uint8_t> wav = SoundSynth::Wav(work[i].make());
            if (!ToolFiles::Write(out + "/" + work[i].name, std::string(wav.begin(), wav.end()))) {
                std::fprintf(stderr, "ringside-sound: cannot write %s/%s\n", out.c_str(),
                             work[i].name.c_str());
                failed = true;
            }
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: 4 jobs mean three extra threads, and 0 or
    // less means none. The job list must be complete by now, as the workers read it without a
    // lock.
    for (int t = 1; t < std::max(1, jobs); ++t)
        pool.emplace_back(worker);
    worker();
    // The workers hold references to locals, so they must end before any return, and failed is
    // final only after this.
    for (std::thread& t : pool)
        t.join();
    if (failed)
        return false;
    if (!ToolFiles::Write(out + "/music/playlist.txt", playlist))
        return false;

    // Follows the job list, not the order in which threads finished, so equal inputs give an equal
    // index.
    std::string index = "music/playlist.txt\n";
    for (const Job& j : work)
        index += j.name + "\n";
    // The stamp comes last and only if the index was written, so an interrupted run does not
    // record its digest and the next run starts over.
    return ToolFiles::Write(out + "/index.txt", index) && ToolFiles::WriteStamp(out, digest);
}

}  // namespace datatools
