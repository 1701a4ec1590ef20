#pragma once
// The model's view of the game server, carried by a WebClient: form posts to the server's endpoints.

#include <memory>

#include "engine/web/ServerAddress.h"
#include "engine/web/WebClient.h"
#include "model/net/GameServerClient.h"

namespace shell {

class WebGameServerClient : public model::GameServerClient {
  public:
    WebGameServerClient(std::shared_ptr<engine::WebClient> client, engine::ServerAddress server);

    // Posts the token report. The report before it, if still under way, is no longer awaited: its
    // callback is dropped and its transfer left to finish on its own.
    void PostTokenReport(const model::Form& form) override;

    // The report most recently posted (null before the first).
    engine::WebRequestPtr LastTokenReport() const { return lastReport_; }

    // The model's form as the web client's fields, in the same order.
    static engine::FormFields ToFields(const model::Form& form);

  private:
    std::shared_ptr<engine::WebClient> client_;
    engine::ServerAddress server_;
    engine::WebRequestPtr lastReport_;
};

}  // namespace shell
