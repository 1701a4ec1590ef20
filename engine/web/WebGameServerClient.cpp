/*
 * Posts a form to the game server without waiting for the reply; the request moves on only while
 * the shared client is polled.
 */
#include "engine/web/WebGameServerClient.h"

#include <utility>

namespace engine {

WebGameServerClient::WebGameServerClient(std::shared_ptr<WebClient> client, ServerAddress server)
    : client_(std::move(client)), server_(std::move(server)) {}

FormFields WebGameServerClient::ToFields(const model::Form& form) {
    FormFields fields;
    fields.reserve(form.size());
    for (const auto& field : form)
        fields.emplace_back(field.name, field.value);
    return fields;
}

void WebGameServerClient::PostTokenReport(const model::Form& form) {
    // Replacing lastReport_ does not stop a running report, which the client still holds; only its
    // callback is dropped.
    if (lastReport_ && !lastReport_->Done())
        lastReport_->OnComplete(nullptr);
    std::string url = server_.Url(kTokenEndpoint);
    if (url.empty())
        return;
    lastReport_ = client_->PostForm(url, ToFields(form));
}

}  // namespace engine
