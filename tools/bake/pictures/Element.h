#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vx::bake {

/// An XML element with all that is inside it. Pictures hold no text, so none is kept.
struct Element {
    std::string tag;
    std::map<std::string, std::string> attributes = {};
    std::vector<Element> children = {};
    int line = 0;

    /// The root of a document. Throws on bad syntax, with the line.
    static Element Parse(std::string_view xml);

    bool Has(const std::string& name) const { return attributes.contains(name); }
    /// An attribute's value, empty when there is none.
    std::string Get(const std::string& name) const;
    /// Removes an attribute and returns its value.
    std::string Take(const std::string& name);
    /// The numbers in an attribute. Throws when it holds anything else.
    std::vector<float> Numbers(const std::string& name) const;
    /// This element or the first below it that has the id, else null.
    const Element* Find(std::string_view id) const;

    std::string OpenTag() const;
    std::string CloseTag() const { return "</" + tag + ">"; }
    std::string Xml() const;
};

/// The pieces of a text between spaces or commas.
std::vector<std::string> Words(std::string_view text);

}  // namespace vx::bake
