// The readers of the cloud copy's records: the card ids, the wrestler stats and the shows. The
// first byte picks the reader; shows are fed both as JSON (packed here) and as the packed text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "model/cards/CardKinds.h"
#include "model/catalogue/DataLoader.h"
#include "model/cloud/CloudRecords.h"
#include "model/codec/StringZipExtensions.h"
#include "model/show/Show.h"

namespace {

// Built on the first call and kept for the life of the process, so each input is read against the
// same four wrestlers. Each stringID is the id in decimal, such as "27".
const model::DataLoader& Catalogue() {
    static const model::DataLoader* catalogue = [] {
        auto* loader = new model::DataLoader();
        for (int32_t id : {2, 8, 27, 34}) {
            auto w = std::make_shared<model::WrestlerBaseCard>();
            w->id = id;
            w->stringID = std::to_string(id);
            w->cardType = model::CardType::WRESTLER;
            loader->wrestlers.Add(id, w);
        }
        return loader;
    }();
    return *catalogue;
}

void Shows(const std::string& packed) {
    const auto shows = model::CloudRecords::ReadShows(packed);
    if (!shows)
        return;
    // What reads must write and read back to the same records.
    const std::string once = model::CloudRecords::ShowsString(*shows);
    const auto again = model::CloudRecords::ReadShows(once);
    // The sizes must agree before the loop, which indexes both lists with one counter.
    if (!again || again->size() != shows->size())
        __builtin_trap();
    for (size_t i = 0; i < shows->size(); ++i) {
        const auto& a = (*shows)[i];
        const auto& b = (*again)[i];
        // A null show has to come back null at the same position. This also lets the next test
        // check only a before it dereferences both.
        if ((a == nullptr) != (b == nullptr))
            __builtin_trap();
        if (a && !(model::CloudRecords::ToCloud(*a) == model::CloudRecords::ToCloud(*b)))
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no selector byte, and size - 1 below would wrap around.
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A first byte of 6 gives 6 % 4 = 2, so the remaining bytes are packed before Shows reads
    // them; 3 or 7 passes them on as they are.
    switch (data[0] % 4) {
        case 0:
            if (auto cards = model::CloudRecords::ReadCards(text, Catalogue())) {
                for (const auto& card : *cards) {
                    if (!card)
                        __builtin_trap();
                }
            }
            break;
        case 1:
            if (auto entries = model::CloudRecords::ReadStats(text)) {
                auto w = std::make_shared<model::WrestlerBaseCard>();
                w->stringID = "34";
                model::CloudRecords::ApplyStats(*entries, {w});
                const std::string written = model::CloudRecords::StatsString({w});
                // Only readability is asked of the written stats here; the entries are not
                // compared, unlike the shows.
                if (!model::CloudRecords::ReadStats(written))
                    __builtin_trap();
            }
            break;
        case 2:
            Shows(model::StringZipExtensions::Compress(text));
            break;
        default:
            Shows(text);
            break;
    }
    return 0;
}
