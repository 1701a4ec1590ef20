/*
 * Takes the text of each item itself as one tip; items need no id, and repeated texts are kept as
 * separate tips.
 */
#include "model/catalogue/BaseNYK.h"

#include "model/catalogue/CardItemReader.h"

namespace model {

std::vector<std::string> BaseNYK::Load(const std::string& fileName, std::string_view data) {
    std::vector<std::string> tips;
    ForEachItem(fileName, data, "SegmentText", "", [&](const XmlItemReader& r, pugi::xml_node item) {
        std::string text;
        r.Read(item, text);
        tips.push_back(std::move(text));
    });
    return tips;
}

}  // namespace model
