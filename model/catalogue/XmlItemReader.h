#pragma once
// Strict reading of the values of one catalogue item. Every failure throws CatalogueError naming the
// file, the item and the element.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include <pugixml.hpp>

#include "model/catalogue/CatalogueError.h"
#include "model/core/Fields.h"

namespace model {

class XmlItemReader {
  public:
    // file and item name the place in error messages; item "" outside an item.
    XmlItemReader(const std::string& file, std::string item) : file(file), item(std::move(item)) {}

    // Parses data into doc and answers its "data-set" root; throws for a document that is not
    // well-formed or has another root.
    static pugi::xml_node OpenDataSet(const std::string& file, std::string_view data,
                                      pugi::xml_document& doc);
    // A label for an item in messages: the text of its id element, or its position when it has none.
    static std::string ItemLabel(pugi::xml_node item, const char* idElement, size_t position);
    // Whether node is an element named name.
    static bool Is(pugi::xml_node node, const char* name) { return std::strcmp(node.name(), name) == 0; }
    // Whether an element name is name (lengths compared first: the readers test many names).
    static bool Is(std::string_view elementName, std::string_view name) { return elementName == name; }

    // Throws the error for element.
    [[noreturn]] void Fail(const std::string& element, const std::string& problem) const;

    // The scalar readers: the element's whole text, converted strictly.
    void Read(pugi::xml_node e, int32_t& out) const;
    void Read(pugi::xml_node e, float& out) const;
    void Read(pugi::xml_node e, bool& out) const;
    void Read(pugi::xml_node e, std::string& out) const;
    // An enum written by member name (FromName overloads of each enum).
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    void Read(pugi::xml_node e, E& out) const {
        std::string scratch;
        std::string_view text = TrimmedText(e, scratch);
        if (!FromName(text, out))
            Fail(e.name(), "unknown value \"" + std::string(text) + "\"");
    }
    // A structure whose children are named like its described fields.
    template <class S, std::enable_if_t<IsDescribedV<S>, int> = 0>
    void Read(pugi::xml_node e, S& out) const {
        XmlItemReader inner(file, item);
        inner.prefix = prefix + e.name() + "/";
        for (pugi::xml_node child = e.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                if (!IsBlank(child.value()))
                    Fail(e.name(), "text where fields were expected");
                continue;
            }
            if (child.type() != pugi::node_element)
                continue;
            bool found = false;
            auto visit = [&](const char* name, auto& field, Persist) {
                if (!found && std::strcmp(name, child.name()) == 0) {
                    found = true;
                    inner.Read(child, field);
                }
            };
            out.Describe(visit);
        }
    }

  private:
    // The element's text, in place or gathered into scratch; throws when it holds elements.
    std::string_view RawText(pugi::xml_node e, std::string& scratch) const;
    // The text without surrounding XML white space.
    std::string_view TrimmedText(pugi::xml_node e, std::string& scratch) const;
    static bool IsBlank(const char* text);

    const std::string& file;
    std::string item;
    // Path of the enclosing structure elements ("Stats/").
    std::string prefix;
};

}  // namespace model
