/*
 * Expands a template into one plain tree. Template settles the parameters and has Substitute fill
 * them into the whole file before Node resolves includes, so arguments can reach the includes
 * nested in it. Node builds the included tree first and Patch lays the node's own members over it;
 * Patch calls Node again for each child. One Expander keeps the constants it has read and the
 * stack of templates being expanded.
 */
#include "bake/templates/Expander.h"

#include <cctype>

#include "base/Error.h"

namespace vx::bake {
namespace {

constexpr std::string_view CONDITION = "$if";

// An empty text still counts as given; only null and false drop a node.
bool IsGiven(const Json& value) {
    return !value.IsNull() && value != Json(false);
}

// A text such as "$5" is thus left as it is. The cast matters because isalpha is undefined for
// negative char values.
bool StartsName(std::string_view text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0]));
}

/// The shallowest node of that name below `top`.
Json& Descendant(Json& top, std::string_view name) {
    std::vector<Json*> queue = {&top};
    // The queue grows while it is walked, so the loop goes by index: push_back may move the
    // elements. Taking nodes in order of arrival visits a whole level before the next. `top`
    // itself is never a match.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Json* children = queue[i]->Find("children");
        if (!children) continue;
        for (Json& child : children->AsArray()) {
            if (const Json* own = child.Find("name"); own && own->AsText() == name) return child;
            queue.push_back(&child);
        }
    }
    Fail("no object '{}'", name);
}

// Each part of the path may lie at any depth below the one before: "a/b" finds the nearest a, then
// the nearest b under that a.
Json& NodeAt(Json& top, std::string_view path) {
    const std::size_t slash = path.find('/');
    Json& first = Descendant(top, path.substr(0, slash));
    return slash == std::string_view::npos ? first : NodeAt(first, path.substr(slash + 1));
}

}  // namespace

void Merge(Json& base, Json patch) {
    if (!base.IsObject() || !patch.IsObject()) {
        base = std::move(patch);
        return;
    }
    // Laying {"a": null, "b": {"c": 1}} over {"a": 2, "b": {"d": 3}} leaves {"b": {"c": 1, "d":
    // 3}}.
    for (auto& [name, value] : patch.AsObject()) {
        value.IsNull() ? void(base.Take(name)) : Merge(base[name], std::move(value));
    }
}

Json Expander::Template(const std::string& id, const Json& arguments) {
    // The stack holds every template still being expanded, so a loop through others (a includes b,
    // b includes a) is caught as well as a direct one.
    Expect(std::ranges::count(_including, id) == 0, "includes itself");
    Json file = _job.ReadJson(id + ".template.json");
    file.Take("abstract");
    // Defaults are substituted without parameters, so they may name constants but not each other.
    Json parameters = Substitute(file.Take("params"));
    if (!arguments.IsNull()) {
        for (const auto& [name, value] : arguments.AsObject()) {
            Expect(parameters.Find(name), "has no parameter '{}'", name);
            parameters[name] = value;
        }
    }
    _including.push_back(id);
    Json root = Node(Substitute(file, parameters));
    _including.pop_back();
    return root;
}

Json Expander::Node(Json node) {
    Json expanded = Json::Members{};
    // "include" and "with" are taken out of the node here, so neither reaches the merged result.
    if (const Json include = node.Take("include"); !include.IsNull()) {
        expanded = At("include " + include.AsText(), [&] { return Template(include.AsText(), node.Take("with")); });
    }
    Patch(expanded, std::move(node));
    return expanded;
}

void Expander::Patch(Json& node, Json patch) {
    // Both are taken out before the merge, which would otherwise replace the inherited children
    // with the new array.
    Json children = patch.Take("children");
    Json overrides = patch.Take("override");
    patch.AsObject();
    Merge(node, std::move(patch));
    // Overrides come before the new children are added, so their paths find inherited nodes and
    // not those this patch brings. An override is a full patch and may hold children and overrides
    // of its own.
    if (!overrides.IsNull()) {
        for (auto& entry : overrides.AsObject()) {
            At("override " + entry.first, [&] { Patch(NodeAt(node, entry.first), std::move(entry.second)); });
        }
    }
    if (children.IsNull()) return;
    if (!node.Find("children")) node["children"] = Json::Array{};
    for (Json& child : children.AsArray()) {
        // A child whose "$if" failed has become null by now.
        if (child.IsNull()) continue;
        const Json* name = child.Find("name");
        const std::string place = name ? name->AsText() : "child";
        node["children"].AsArray().push_back(At(place, [&] { return Node(std::move(child)); }));
    }
}

Json Expander::Substitute(const Json& json, const Json& parameters) {
    const auto lookUp = [&](const std::string& name) -> const Json& {
        const Json* parameter = parameters.Find(name);
        return parameter ? *parameter : Constant(name);
    };

    if (json.IsArray()) {
        Json::Array items;
        for (const Json& item : json.AsArray()) items.push_back(Substitute(item, parameters));
        return items;
    }
    if (json.IsObject()) {
        // A failed test makes the whole object null, and its other members are not looked at, so
        // they may name things that do not exist.
        if (const Json* test = json.Find(CONDITION); test && !IsGiven(Substitute(*test, parameters))) return {};
        Json result = Json::Members{};
        for (const auto& member : json.AsObject()) {
            if (member.first == CONDITION) continue;
            Expect(!result.Find(member.first), "'{}' is given twice", member.first);
            result[member.first] = At(member.first, [&] { return Substitute(member.second, parameters); });
        }
        return result;
    }
    if (!json.IsText()) return json;

    std::string text = json.AsText();
    // A text that is only "$size" becomes the value itself and keeps its type, such as the number
    // 5; "w${size}" becomes the text "w5".
    if (text.starts_with('$') && StartsName(text.substr(1))) return lookUp(text.substr(1));
    for (std::size_t open = 0; (open = text.find("${", open)) != std::string::npos;) {
        const std::size_t close = text.find('}', open);
        Expect(close != std::string::npos, "'{}' lacks a closing brace", text);
        const Json& value = lookUp(text.substr(open + 2, close - open - 2));
        const std::string spelt = value.IsText() ? value.AsText() : value.Dump();
        text.replace(open, close + 1 - open, spelt);
        // Moves past the inserted text, so a value that itself contains "${" is not expanded
        // again.
        open += spelt.size();
    }
    return text;
}

// Reached only when no parameter has the name. The first dot parts file from member:
// "colors.red.dark" is "red.dark" in constants/colors.json. The returned reference stays good as
// more files are read, since a std::map does not move its entries.
const Json& Expander::Constant(const std::string& name) {
    const std::size_t dot = name.find('.');
    Expect(dot != std::string::npos, "unknown parameter '{}'", name);
    const std::string file = fmt::format("constants/{}.json", name.substr(0, dot));
    if (!_constants.contains(file)) _constants[file] = _job.ReadJson(file);
    const Json* value = _constants[file].Find(name.substr(dot + 1));
    Expect(value != nullptr, "{} has no '{}'", file, name.substr(dot + 1));
    return *value;
}

}  // namespace vx::bake
