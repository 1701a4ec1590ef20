/*
 * Adapts the model's token report to the web client: the form becomes web fields, goes to the
 * token endpoint, and the request is kept as the latest report.
 */
#include "shell/net/WebGameServerClient.h"

#include <utility>

namespace shell {

WebGameServerClient::WebGameServerClient(std::shared_ptr<engine::WebClient> client, engine::ServerAddress server)
    : client_(std::move(client)), server_(std::move(server)) {}

engine::FormFields WebGameServerClient::ToFields(const model::Form& form) {
    engine::FormFields fields;
    fields.reserve(form.size());
    for (const auto& field : form)
        fields.emplace_back(field.name, field.value);
    return fields;
}

void WebGameServerClient::PostTokenReport(const model::Form& form) {
    // Runs before the address is checked, so the earlier report loses its callback even when there
    // is no URL and nothing new is posted.
    if (lastReport_ && !lastReport_->Done())
        lastReport_->OnComplete(nullptr);
    std::string url = server_.Url(kTokenEndpoint);
    if (url.empty())
        return;
    lastReport_ = client_->PostForm(url, ToFields(form));
}

}  // namespace shell
