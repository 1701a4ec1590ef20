#pragma once
// What the game model needs of the game server: fire-and-forget form posts. The HTTP implementation
// lives in the front end; tests use a recording fake.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace model {

// One field of a posted form.
struct FormField {
    std::string name;
    std::string value;

    bool operator==(const FormField&) const = default;
};

// A form whose fields go out in this order.
using Form = std::vector<FormField>;

// The game server as the model sees it.
class GameServerClient {
  public:
    // The endpoint of the token report.
    static constexpr const char* kTokenEndpoint = "event_token.php";

    virtual ~GameServerClient() = default;

    // Posts a token report (to kTokenEndpoint). A report still awaited is abandoned: its request is left
    // to finish on its own and nothing waits for it any more. The reply is not read and nothing is retried.
    virtual void PostTokenReport(const Form& form) = 0;
};

}  // namespace model
