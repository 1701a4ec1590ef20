/*
 * Answers the game's requests by method and endpoint name, turning settings, stored players and
 * object files into replies. Handle is the single entry: it serves object files first, then checks
 * the endpoint, method, body size and content type before parsing the form and passing it to one
 * handler. Handlers validate their own fields and answer 400 when these are wrong, but report game
 * outcomes such as "null" or "disconnect" with status 200. State that must outlive a request goes
 * through the store, and the time comes from the injected clock.
 */
#include "server/GameService.h"

#include <charconv>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "server/FormData.h"
#include "server/UploadForm.h"

namespace server {

namespace {
using nlohmann::ordered_json;

HttpReply Text(std::string body) {
    return HttpReply{200, std::move(body)};
}
HttpReply BadRequest(std::string why) {
    return HttpReply{400, "bad request: " + std::move(why) + "\n"};
}
HttpReply Json(const ordered_json& value) {
    return HttpReply{200, value.dump(), "application/json; charset=utf-8"};
}

// The whole text must be a number: from_chars takes no leading space or plus sign, the end check
// refuses "12a", and a value too big for 64 bits sets error. The limits are inclusive.
std::optional<std::int64_t> ParseInt(std::string_view text, std::int64_t min, std::int64_t max) {
    std::int64_t value = 0;
    if (text.empty())
        return std::nullopt;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// A required identifier field: present, not empty, not too long. A device id also has no white space:
// it is the first word of the check reply.
std::optional<std::string> Id(const FormData& form, std::string_view name, bool isDevice = false) {
    auto value = form.Get(name);
    if (!value || value->empty() || value->size() > GameService::kMaxIdBytes)
        return std::nullopt;
    if (isDevice && value->find_first_of(" \t\r\n\v\f") != std::string::npos)
        return std::nullopt;
    return value;
}

// Folds only ASCII letters, so the result doesn't depend on the process locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

enum class Method { Get, Post };

struct Endpoint {
    std::string_view name;
    Method method;
};
}  // namespace

// objects_ is built from the settings_ member because the parameter has already been moved from.
// Members are initialised in declaration order, so settings_ must stay declared before objects_.
GameService::GameService(ServerSettings settings, std::shared_ptr<PlayerStore> store, Clock clock)
    : settings_(std::move(settings)),
      store_(std::move(store)),
      clock_(std::move(clock)),
      objects_(settings_.objectStore) {}

std::int64_t GameService::SystemClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

HttpReply GameService::Handle(std::string_view method, std::string_view name, std::string_view contentType,
                              std::string_view body) {
    // A new endpoint needs a row here and a branch below. With the row alone, a GET would fall
    // through to Inbox and a POST to Redeem, the last case of each group.
    static constexpr Endpoint kEndpoints[] = {
        {"gameclosed.php", Method::Get},     {"gameversion.php", Method::Get},
        {"time_get.php", Method::Get},       {"inbox_get.php", Method::Get},
        {"player_check.php", Method::Post},  {"player_get.php", Method::Post},
        {"player_update.php", Method::Post}, {"player_save.php", Method::Post},
        {"player_shop.php", Method::Post},   {"player_manager.php", Method::Post},
        {"event_token.php", Method::Post},   {"redeem.php", Method::Post},
    };
    // HEAD takes the GET path and gets the same reply, body included.
    bool isGet = method == "GET" || method == "HEAD";
    bool isPost = method == "POST";

    if (ObjectStore::IsObjectName(name)) {
        if (!isGet)
            return HttpReply{405, "method not allowed\n"};
        auto bytes = objects_.Read(name);
        if (!bytes)
            return HttpReply{404, "not found\n"};
        return HttpReply{200, std::move(*bytes), "application/octet-stream"};
    }

    const Endpoint* endpoint = nullptr;
    for (const auto& candidate : kEndpoints) {
        if (candidate.name == name)
            endpoint = &candidate;
    }
    // An unknown name gives 404 before the method is looked at; 405 is left for names that exist.
    if (endpoint == nullptr)
        return HttpReply{404, "not found\n"};
    if ((endpoint->method == Method::Get && !isGet) || (endpoint->method == Method::Post && !isPost))
        return HttpReply{405, "method not allowed\n"};

    if (endpoint->method == Method::Get) {
        if (name == "gameclosed.php")
            return Text(settings_.closed);
        if (name == "gameversion.php")
            return Text(settings_.version);
        if (name == "time_get.php")
            return Text(std::to_string(clock_()));
        return Inbox();
    }

    // Comes before any parsing, so an oversized body costs no decoding work.
    if (body.size() > kMaxBodyBytes)
        return HttpReply{413, "request too large\n"};
    // Drops parameters: "application/x-www-form-urlencoded; charset=UTF-8" is cut at the
    // semicolon. Without one, find returns npos and substr keeps everything. The loop then removes
    // spaces left before the semicolon.
    auto type = contentType.substr(0, contentType.find(';'));
    while (!type.empty() && type.back() == ' ')
        type.remove_suffix(1);
    if (!EqualsIgnoringCase(type, "application/x-www-form-urlencoded"))
        return BadRequest("expected a form");
    auto form = FormData::Parse(body);
    if (!form)
        return BadRequest("malformed form");

    if (name == "player_check.php")
        return PlayerCheck(*form);
    if (name == "player_get.php")
        return PlayerGet(*form);
    if (name == "player_update.php")
        return PlayerUpdate(*form);
    if (name == "player_save.php")
        return Upload(*form, UploadForm::Save);
    if (name == "player_shop.php")
        return Upload(*form, UploadForm::Shop);
    if (name == "player_manager.php")
        return Upload(*form, UploadForm::Manager);
    if (name == "event_token.php")
        return TokenReport(*form);
    return Redeem(*form);
}

HttpReply GameService::Inbox() const {
    // Starts as an explicit array so that an empty inbox is sent as "[]" rather than "null".
    ordered_json list = ordered_json::array();
    for (const auto& message : settings_.inbox) {
        list.push_back({{"ID", message.id},
                        {"Header", message.header},
                        {"Date", message.date},
                        {"Message", message.message},
                        {"Cash", message.cash},
                        {"Token", message.token},
                        {"Gimmick", message.gimmick},
                        {"Cards", message.cards}});
    }
    return Json(list);
}

// The reply is three words split by spaces: owner, card count and last upload time, such as "dev1
// 120 1700000000". An unknown player gets the plain word "null".
HttpReply GameService::PlayerCheck(const FormData& form) {
    auto player = Id(form, "PlayerID");
    if (!player)
        return BadRequest("PlayerID");
    auto summary = store_->Find(*player);
    if (!summary)
        return Text("null");
    return Text(summary->owner + " " + std::to_string(summary->cardsCount) + " " +
                std::to_string(summary->lastUpload));
}

HttpReply GameService::PlayerGet(const FormData& form) {
    auto player = Id(form, "PlayerID");
    auto device = Id(form, "LastDevice", true);
    if (!player || !device)
        return BadRequest("PlayerID and LastDevice");
    auto fields = store_->Fetch(*player, *device);
    if (!fields)
        return Text("null");
    ordered_json record = ordered_json::object();
    // The outer loop follows AllUploadFields, and ordered_json keeps insertion order, so the
    // record's keys come out in that order however the store returns them. A stored field outside
    // the list is left out.
    for (auto name : AllUploadFields()) {
        for (const auto& [stored, value] : *fields) {
            if (stored == name)
                record[std::string(name)] = value;
        }
    }
    // The single record is wrapped in an array, as Redeem's reply is.
    return Json(ordered_json::array({record}));
}

HttpReply GameService::PlayerUpdate(const FormData& form) {
    auto player = Id(form, "PlayerID");
    auto device = Id(form, "LastDevice", true);
    if (!player || !device)
        return BadRequest("PlayerID and LastDevice");
    store_->Claim(*player, *device);
    return Text("ok");
}

// Shared by the three upload endpoints; kind decides which fields are kept. A field missing from
// the form isn't an error here, it just isn't passed to the store.
HttpReply GameService::Upload(const FormData& form, UploadForm kind) {
    auto player = Id(form, "PlayerID");
    auto device = Id(form, "LastDevice", true);
    if (!player || !device)
        return BadRequest("PlayerID and LastDevice");
    auto count = form.Get("CardsCount");
    // An absent count and an unparsable one both end as nullopt, so one test below covers the two.
    // The upper limit is INT32_MAX.
    auto cards = count ? ParseInt(*count, 0, INT32_MAX) : std::nullopt;
    if (!cards)
        return BadRequest("CardsCount");
    SaveFields fields;
    // Fields that this kind of upload doesn't carry are dropped silently, so a shop upload can't
    // write fields that belong only to another kind.
    for (const auto& [name, value] : form.Fields()) {
        if (CarriesField(kind, name))
            fields.emplace_back(name, value);
    }
    // A false from the store becomes "disconnect" with status 200, so the caller must read the
    // body to tell a refused upload from an accepted one.
    if (!store_->Upload(*player, *device, *cards, clock_(), fields))
        return Text("disconnect");
    return Text("ok");
}

HttpReply GameService::TokenReport(const FormData& form) {
    auto support = Id(form, "SupportID");
    auto token = form.Get("Token");
    // The change is signed: "-3" is accepted and reported as it stands. The limits keep it within
    // 32 bits.
    auto change = token ? ParseInt(*token, INT32_MIN, INT32_MAX) : std::nullopt;
    if (!support || !change)
        return BadRequest("SupportID and Token");
    store_->AddTokenReport(*support, *change, clock_());
    return Text("ok");
}

HttpReply GameService::Redeem(const FormData& form) {
    // The code typed by the player arrives in the field named "email". It has its own length
    // limit, kMaxCodeBytes, rather than the one for ids.
    auto typed = form.Get("email");
    if (!typed || typed->empty() || typed->size() > kMaxCodeBytes)
        return BadRequest("email");
    const RedeemCode* code = settings_.FindCode(*typed);
    if (code == nullptr)
        return Text("null");
    ordered_json reply;
    // The order matters: a code already flagged in the settings never reaches MarkRedeemed. For
    // the others the mark is made before the reward is put in the reply, and a false result gives
    // the same empty reward as a used code. It passes code->code rather than the typed text, so
    // the settings' spelling is what gets recorded.
    if (code->redeemed || !store_->MarkRedeemed(code->code, clock_())) {
        reply = {{"Redeemed", "1"}, {"Token", "0"}, {"Cash", "0"}, {"Cards", ""}};
    } else {
        // Amounts are sent as strings, matching the "0" values of the other branch, so both
        // replies have the same shape.
        reply = {{"Redeemed", "0"},
                 {"Token", std::to_string(code->token)},
                 {"Cash", std::to_string(code->cash)},
                 {"Cards", code->cards}};
    }
    return Json(ordered_json::array({reply}));
}

}  // namespace server
