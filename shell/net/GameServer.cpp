/*
 * Turns endpoint and object names into addresses and starts the requests on the shared web client.
 * A name that gives an empty address still yields a request, which then fails, so callers handle
 * one kind of failure.
 */
#include "shell/net/GameServer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "shell/net/WebGameServerClient.h"

namespace shell {

GameServer::GameServer(std::shared_ptr<engine::WebClient> web, engine::ServerAddress game,
                       engine::ServerAddress objectStore)
    : web_(std::move(web)), game_(std::move(game)), objectStore_(std::move(objectStore)) {}

engine::WebRequestPtr GameServer::Failed(const std::string& url) {
    // An unusable name never reaches the network: curl refuses the empty address at once.
    return web_->Get(url, std::chrono::milliseconds(1000));
}

engine::WebRequestPtr GameServer::Get(std::string_view endpoint) {
    std::string url = game_.Url(endpoint);
    if (url.empty())
        return Failed(url);
    return web_->Get(url, requestTimeout);
}

engine::WebRequestPtr GameServer::Post(std::string_view endpoint, const model::Form& form) {
    std::string url = game_.Url(endpoint);
    if (url.empty())
        return Failed(url);
    return web_->PostForm(url, shell::WebGameServerClient::ToFields(form));
}

engine::WebRequestPtr GameServer::GetObject(std::string_view name, std::chrono::milliseconds timeout) {
    std::string url = objectStore_.Url(name);
    if (url.empty())
        return Failed(url);
    // A default argument cannot name the member requestTimeout, so zero stands in for it; a
    // negative value does the same.
    return web_->Get(url, timeout.count() > 0 ? timeout : requestTimeout);
}

float GameServer::RetryDelay(int failures) {
    if (failures <= 0)
        return 0.f;
    // One failure waits 0.25 s, three wait 1 s and five reach 4 s; capping the exponent at 8 keeps
    // the power small however many tries have failed.
    float delay = 0.25f * std::pow(2.f, static_cast<float>(std::min(failures - 1, 8)));
    return std::min(delay, 4.f);
}

}  // namespace shell
