#pragma once
// A game-server client that records what would be posted, for tests.

#include <vector>

#include "model/net/GameServerClient.h"

namespace model::testing {

class RecordingGameServerClient : public GameServerClient {
  public:
    // Every token report, in the order posted.
    std::vector<Form> tokenReports;
    // How many earlier reports were still awaited when a new one arrived (and so were abandoned).
    int abandoned = 0;
    // Whether the latest report is still awaited (tests finish it with Finish()).
    bool awaiting = false;

    void PostTokenReport(const Form& form) override {
        if (awaiting)
            ++abandoned;
        tokenReports.push_back(form);
        awaiting = true;
    }

    // The awaited request completes.
    void Finish() { awaiting = false; }

    // The "Token" field of report i.
    std::string TokenOf(size_t i) const {
        for (const auto& field : tokenReports.at(i)) {
            if (field.name == "Token")
                return field.value;
        }
        return "<none>";
    }
};

}  // namespace model::testing
