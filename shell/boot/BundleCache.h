#pragma once
// The download cache of the data bundle: one file per version in a folder, written atomically
// (a temporary file renamed into place) once the download has passed its digest, then mapped on use
// and checked entry by entry as it is read (a copy found damaged is deleted, so the next boot
// downloads it again), and every other version removed once one is in use.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/bundle/Bundle.h"

namespace shell {

class BundleCache {
  public:
    // A cache in that folder (made when missing).
    explicit BundleCache(std::string folder, std::string name = "data");

    // Whether the folder exists (or could be made) and takes files; why not in `why`.
    bool Ready(std::string* why = nullptr);

    // The cached bundle of that version, mapped; none when absent or found damaged on opening. A copy
    // found damaged, now or when an entry is read later, is deleted.
    std::optional<model::Bundle> Load(uint32_t version);
    // Verifies a downloaded bundle against its digest and stores it under its version; none (nothing
    // stored) when the bytes are no valid bundle. The bundle is answered even when the disk refused
    // the copy.
    std::optional<model::Bundle> Store(uint32_t version, std::string_view bytes);
    // Deletes every cached version but this one (and stray temporary files).
    void RemoveOthers(uint32_t keep);
    // The versions now cached.
    std::vector<uint32_t> Versions() const;

    // The file of a version.
    std::string PathOf(uint32_t version) const;

  private:
    std::string folder;
    std::string name;
};

}  // namespace shell
