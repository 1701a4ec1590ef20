/*
 * Turns cards into document values and back, widens floats for printing, and measures nesting on
 * raw text. A card is written as the fields of its concrete kind, and its "cardType" member later
 * picks the class to build. ReadWrapperDocument runs the nesting scan before it parses, so text
 * that is too deep never becomes a document.
 */
#include "model/codec/JsonArchive.h"

#include "model/cards/CardKinds.h"

namespace model::json_archive {

// Goes through decimal text because a plain cast keeps the float's binary error: 0.1f would print
// as 0.10000000149011612, while the text "0.1" gives the double 0.1.
double FloatToDouble(float f) {
    if (!std::isfinite(f))
        return static_cast<double>(f);
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, f);
    if (ec != std::errc())
        return static_cast<double>(f);
    double d = 0;
    std::from_chars(buffer, end, d);
    return d;
}

Json CardToValue(const BaseCard& card) {
    return WithKind(card, [](const auto& concrete) {
        using T = std::remove_cvref_t<decltype(concrete)>;
        return ObjectToValue(const_cast<T&>(concrete));
    });
}

namespace {

template <class T>
std::shared_ptr<BaseCard> Read(const Json& j) {
    auto card = std::make_shared<T>();
    ObjectFromValue(j, *card);
    return card;
}

}  // namespace

std::shared_ptr<BaseCard> CardFromValue(const Json& j) {
    // Stays WRESTLER when "cardType" is missing or is not an integer in range.
    CardType type = CardType::WRESTLER;
    auto it = j.find("cardType");
    if (it != j.end())
        FromValue(*it, type);
    switch (type) {
        case CardType::WRESTLER:
        case CardType::ALL:  // a rival's generated no-name wrestler
            return Read<WrestlerBaseCard>(j);
        case CardType::VENUE:
            return Read<VenueBaseCard>(j);
        case CardType::MATCH:
            return Read<MatchBaseCard>(j);
        case CardType::MIC_SPOT:
            return Read<MicSpotBaseCard>(j);
        case CardType::SKIT:
            return Read<SkitBaseCard>(j);
        case CardType::FLAVOR:
        case CardType::EVENT:
        case CardType::SPONSOR:
        case CardType::MERCH:
        case CardType::TAG_TEAM:
        case CardType::FEUD:
            return Read<FlavorBaseCard>(j);
        default:
            return Read<BaseCard>(j);
    }
}

// Brackets inside strings don't count, and stray closers are ignored so that depth can't wrap
// below zero. With maxDepth 1, "[[1]]" fails at its second bracket.
bool NestingWithin(const std::string& text, size_t maxDepth) {
    size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

}  // namespace model::json_archive
