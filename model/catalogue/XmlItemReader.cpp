/*
 * Parses catalogue XML and converts element text to typed values, reporting parse and conversion
 * failures as a CatalogueError that says where they happened. OpenDataSet checks the document and
 * returns its root; the Read overloads then convert single elements. Numbers and booleans go
 * through TrimmedText, strings through RawText with their spaces kept. The views these two return
 * point into the document or the caller's scratch string, which must outlive them.
 */
#include "model/catalogue/XmlItemReader.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace model {

namespace {

// Covers just the four whitespace characters of XML. std::isspace would depend on the locale and
// is undefined for negative char values, which UTF-8 bytes can produce.
bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Only the ends of the view move, so the result shares the caller's buffer; blank text gives an
// empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsXmlSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Line number of a byte offset.
size_t LineOf(std::string_view data, ptrdiff_t offset) {
    size_t line = 1;
    size_t end = offset < 0 ? 0 : std::min(static_cast<size_t>(offset), data.size());
    for (size_t i = 0; i < end; ++i) {
        if (data[i] == '\n')
            ++line;
    }
    return line;
}

}  // namespace

// The base class is built before the members, so the message is complete before the strings are
// moved away. File "a.xml" and item "12" with no element give "a.xml, item 12: " and the problem.
CatalogueError::CatalogueError(std::string file, std::string item, std::string element,
                               const std::string& problem)
    : std::runtime_error(file + (item.empty() ? "" : ", item " + item) +
                         (element.empty() ? "" : ", element <" + element + ">") + ": " + problem),
      file(std::move(file)),
      item(std::move(item)),
      element(std::move(element)) {}

pugi::xml_node XmlItemReader::OpenDataSet(const std::string& file, std::string_view data,
                                          pugi::xml_document& doc) {
    // load_buffer parses its own copy of data, so the returned root depends on doc alone, and doc
    // must outlive it.
    pugi::xml_parse_result result = doc.load_buffer(data.data(), data.size(), pugi::parse_default);
    // Text without any element also counts as a failed parse, so it is picked out first to get its
    // own message.
    if (result.status == pugi::status_no_document_element) {
        throw CatalogueError(file, "", "data-set", "no root element");
    }
    if (!result) {
        throw CatalogueError(file, "", "",
                             std::string("not well-formed XML at line ") +
                                 std::to_string(LineOf(data, result.offset)) + ": " + result.description());
    }
    pugi::xml_node root;
    // pugixml accepts several top-level elements, so the single root has to be enforced here.
    for (pugi::xml_node node = doc.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        if (root)
            throw CatalogueError(file, "", node.name(), "a second root element after <data-set>");
        root = node;
    }
    if (!root)
        throw CatalogueError(file, "", "data-set", "no root element");
    if (!Is(root, "data-set"))
        throw CatalogueError(file, "", root.name(), "the root element must be <data-set>");
    return root;
}

// Builds a label for messages: id text " 12 " gives "12", while a missing or blank id at position
// 3 gives "at position 3".
std::string XmlItemReader::ItemLabel(pugi::xml_node item, const char* idElement, size_t position) {
    pugi::xml_node id = item.child(idElement);
    std::string_view text = id ? Trim(id.text().get()) : std::string_view();
    if (!text.empty())
        return std::string(text);
    return "at position " + std::to_string(position);
}

void XmlItemReader::Fail(const std::string& element, const std::string& problem) const {
    throw CatalogueError(file, item, prefix + element, problem);
}

bool XmlItemReader::IsBlank(const char* text) {
    return Trim(text).empty();
}

std::string_view XmlItemReader::RawText(pugi::xml_node e, std::string& scratch) const {
    pugi::xml_node first = e.first_child();
    // The common case: one text node, read in place.
    if (first && !first.next_sibling() &&
        (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata)) {
        return first.value();
    }
    // A comment or CDATA section splits text into several nodes, which are joined here: 12, a
    // comment, then 3 reads as "123".
    scratch.clear();
    for (pugi::xml_node child = first; child; child = child.next_sibling()) {
        switch (child.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata:
                scratch += child.value();
                break;
            case pugi::node_element:
                // Fail throws, so control does not run on into default.
                Fail(e.name(), "an element where a value was expected");
            default:
                break;
        }
    }
    return scratch;
}

std::string_view XmlItemReader::TrimmedText(pugi::xml_node e, std::string& scratch) const {
    return Trim(RawText(e, scratch));
}

void XmlItemReader::Read(pugi::xml_node e, int32_t& out) const {
    std::string scratch;
    const std::string_view text = TrimmedText(e, scratch);
    std::string_view digits = text;
    // from_chars takes a minus but no plus, so a leading plus is dropped: "+7" reads as 7. Without
    // the inner test "+-7" would pass as -7.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-')
            digits = {};
    }
    int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error == std::errc::invalid_argument)
        Fail(e.name(), "not an integer: \"" + std::string(text) + "\"");
    if (error == std::errc::result_out_of_range)
        Fail(e.name(), "integer out of range: \"" + std::string(text) + "\"");
    if (end != digits.data() + digits.size())
        Fail(e.name(), "trailing characters after integer: \"" + std::string(text) + "\"");
    // Assigned only after all the checks, so a failed Read leaves out unchanged.
    out = value;
}

void XmlItemReader::Read(pugi::xml_node e, float& out) const {
    std::string scratch;
    const std::string_view text = TrimmedText(e, scratch);
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        if (!digits.empty() && digits.front() == '-')
            digits = {};
    }
    float value = 0.0f;
    auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    // from_chars also accepts "inf" and "nan", which are refused here. For "1e99" value stays at
    // 0, so the range check below reports it.
    if (digits.empty() || error == std::errc::invalid_argument || !std::isfinite(value)) {
        Fail(e.name(), "not a number: \"" + std::string(text) + "\"");
    }
    if (error == std::errc::result_out_of_range)
        Fail(e.name(), "number out of range: \"" + std::string(text) + "\"");
    // Catches partly numeric text: "1.5kg" stops after 1.5 and "0x10" stops after the first 0.
    if (end != digits.data() + digits.size())
        Fail(e.name(), "trailing characters after number: \"" + std::string(text) + "\"");
    out = value;
}

void XmlItemReader::Read(pugi::xml_node e, bool& out) const {
    std::string scratch;
    const std::string_view text = TrimmedText(e, scratch);
    // Just these spellings count, in lower case; "True" or an empty element fails.
    if (text == "true" || text == "1") {
        out = true;
    } else if (text == "false" || text == "0") {
        out = false;
    } else {
        Fail(e.name(), "not true or false: \"" + std::string(text) + "\"");
    }
}

void XmlItemReader::Read(pugi::xml_node e, std::string& out) const {
    std::string scratch;
    // Left untrimmed, so spaces around the words survive; an empty element gives an empty string.
    out = RawText(e, scratch);
}

}  // namespace model
