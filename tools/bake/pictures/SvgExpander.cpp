/*
 * Rewrites a picture's source tree into plain groups, shapes and gradients. Expand walks the tree:
 * it fills in the attributes' parameters and constants, then resolves paints and colours, then
 * replaces a use by a group around what it links to. A Scope goes down with the walk and says
 * which file, parameters and depth apply. Gradients do not stay in place but gather in _gradients,
 * which Picture resets at the start and inserts as the first child at the end.
 */
#include "bake/pictures/SvgExpander.h"

#include <cctype>
#include <charconv>
#include <set>

#include "base/Error.h"
#include "engine/math/Math.h"

namespace vx::bake {
namespace {

constexpr int DEEPEST_USE = 16;
/// Darker shades lean to violet and lighter ones to cream, like the light on the models.
constexpr Color SHADOW{0.16f, 0.04f, 0.3f};
constexpr Color LIGHT{1, 1, 0.94f};

const std::set<std::string_view> DRAWN = {"svg",     "g",    "use",      "path",   "rect",
                                          "ellipse", "line", "polyline", "circle", "polygon"};
// These are dropped from the output where they stand, but links can still reach what is inside
// them, because Follow searches the source tree.
const std::set<std::string_view> NOT_DRAWN = {"defs", "linearGradient", "radialGradient"};
constexpr const char* UNSUPPORTED_ATTRIBUTES[] = {"clip-path", "mask", "filter", "style", "class", "xlink:href"};

/// "linear(A B...)" from top to bottom, "across(A B...)" from left to right or "radial(A B...)" from the middle.
Element GradientOf(std::string_view kind, const std::vector<std::string>& colors) {
    Expect(kind == "linear" || kind == "across" || kind == "radial", "there is no paint '{}'", kind);
    Expect(colors.size() >= 2, "a gradient needs two colours");
    Element gradient{kind == "radial" ? "radialGradient" : "linearGradient"};
    // "across" sets nothing, since an SVG linear gradient runs from left to right by default.
    if (kind == "linear") gradient.attributes = {{"x2", "0"}, {"y2", "1"}};
    if (kind == "radial") gradient.attributes = {{"cx", ".5"}, {"cy", ".5"}, {"r", ".5"}};
    for (const std::string& color : colors) {
        // The stops added so far serve as the index: three colours land at 0, 0.5 and 1. The check
        // for two colours also keeps the divisor from being 0.
        const double offset = static_cast<double>(gradient.children.size()) / static_cast<double>(colors.size() - 1);
        gradient.children.push_back({"stop", {{"offset", fmt::format("{:.3f}", offset)}, {"stop-color", color}}});
    }
    return gradient;
}

/// The rasteriser takes no alpha in a colour, so it moves to the attribute that goes with it.
void SetColor(Element& element, const std::string& name, const std::string& opacityName) {
    const Color color = ParseShade(element.Get(name));
    element.attributes[name] = "#" + color.Hex();
    if (color.a < 1) element.attributes[opacityName] = fmt::format("{:.3f}", color.a);
}

}  // namespace

Color ParseShade(std::string_view text) {
    // The last sign is split off and the rest is read by recursion, so shades apply from left to
    // right: "#f00+20-10" is lightened by 20 percent and the result darkened by 10.
    const std::size_t sign = text.find_last_of("+-");
    if (sign == std::string_view::npos) {
        const std::optional<Color> color = Color::Parse(text);
        Expect(color.has_value(), "'{}' is no colour", text);
        return *color;
    }
    float percent = 0;
    Expect(std::from_chars(&text[sign] + 1, text.end(), percent).ptr == text.end(), "'{}' is no colour", text);
    const Color base = ParseShade(text.substr(0, sign));
    // "#000+50" goes halfway to LIGHT and gives (0.5, 0.5, 0.47). The base keeps its own alpha,
    // whatever the shade's is.
    return Lerp(base, text[sign] == '+' ? LIGHT : SHADOW, percent / 100).WithAlpha(base.a);
}

Element SvgExpander::Picture(const Parameters& parameters) {
    _gradients = {"defs"};
    // Has to run before the insertion below, as it is what fills _gradients.
    Element picture = Expand(File(_job.Source()), {_job.Source(), parameters});
    picture.children.insert(picture.children.begin(), _gradients);
    return picture;
}

const Element& SvgExpander::File(const std::string& name) {
    // Parsed once and kept. Callers hold on to the reference while expansion loads more files,
    // which a std::map allows, as its elements do not move.
    if (!_files.contains(name)) _files[name] = Element::Parse(_job.Read(name));
    return _files[name];
}

Element SvgExpander::Expand(const Element& source, const Scope& scope) {
    Element element = At(fmt::format("line {}", source.line), [&] {
        Expect(DRAWN.contains(source.tag), "<{}> is not supported", source.tag);
        Element own = ExpandAttributes(source, scope);
        // Names in the paint are already replaced here. Whatever ends in a bracket counts as a
        // gradient, so "rgb(...)" is refused by GradientOf as an unknown paint.
        for (const std::string name : {"fill", "stroke"}) {
            const std::string paint = own.Get(name);
            if (paint.ends_with(')'))
                own.attributes[name] = Paint(paint, scope);
            else if (!paint.empty() && paint != "none")
                SetColor(own, name, name + "-opacity");
        }
        // The attributes were resolved in the outer scope, so a "with-" value can itself be made
        // from a parameter of the caller.
        return own.tag == "use" ? ExpandUse(std::move(own), scope) : own;
    });
    for (const Element& child : source.children) {
        if (!NOT_DRAWN.contains(child.tag)) element.children.push_back(Expand(child, scope));
    }
    return element;
}

Element SvgExpander::ExpandAttributes(const Element& source, const Scope& scope) {
    for (const char* name : UNSUPPORTED_ATTRIBUTES) Expect(!source.Has(name), "'{}' is not supported", name);
    Element element{.tag = source.tag, .line = source.line};
    for (const auto& [name, value] : source.attributes) element.attributes[name] = Substitute(value, scope);
    return element;
}

Element SvgExpander::ExpandUse(Element use, const Scope& scope) {
    constexpr std::string_view WITH = "with-";
    const std::string link = use.Take("href");
    // A copy, so the new parameters reach everything below this use, including nested ones, but
    // not its siblings.
    Scope inner = scope;
    // A cycle of links would never end by itself. Fifteen nested uses pass and the sixteenth
    // throws.
    Expect(++inner.depth < DEEPEST_USE, "'{}' uses itself", link);
    for (const auto& [name, value] : use.attributes) {
        if (name.starts_with(WITH)) inner.parameters[name.substr(WITH.size())] = value;
    }
    use.tag = "g";
    // The offset comes after the use's own transform, as in SVG: "scale(2)" with an x of 10
    // becomes "scale(2) translate(10 0)". Take removes x and y, so they do not count twice.
    use.attributes["transform"] += fmt::format(" translate({} {})", use.Has("x") ? use.Take("x") : "0",  //
                                               use.Has("y") ? use.Take("y") : "0");
    // Follow may switch inner to the linked file, and Expand sees that through the same object, so
    // links inside the file resolve against it.
    Element& used = use.children.emplace_back(At(link, [&] { return Expand(Follow(link, inner), inner); }));
    // Painter treats just <g> as a container that draws nothing itself.
    if (used.tag == "svg") used.tag = "g";
    return use;
}

const Element& SvgExpander::Follow(const std::string& link, Scope& scope) {
    const std::size_t hash = link.find('#');
    // "#id" stays in the current file, "file#id" changes to another one, and "file" alone means
    // its root.
    if (hash != 0) scope.file = link.substr(0, hash);
    const Element& file = File(scope.file);
    const Element* target = hash == std::string::npos ? &file : file.Find(link.substr(hash + 1));
    Expect(target != nullptr, "nothing has the id {}", link);
    return *target;
}

std::string SvgExpander::Substitute(std::string text, const Scope& scope) {
    // From the right, so that "$color.$variant" names a constant by a parameter.
    for (std::size_t at; (at = text.rfind('$')) != std::string::npos;) {
        // Dots belong to the name. The scan stops at the end of the text, where a std::string
        // reads as a null character.
        std::size_t end = at + 1;
        while (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '.') ++end;
        const std::string name = text.substr(at + 1, end - at - 1);
        const auto parameter = scope.parameters.find(name);
        // A parameter hides a constant of the same name.
        const Json value = parameter != scope.parameters.end() ? parameter->second : _constants.Substitute("$" + name);
        const std::string spelt = value.IsText() ? value.AsText() : value.Dump();
        Expect(spelt.find('$') == std::string::npos, "'${}' names nothing", name);
        text.replace(at, end - at, spelt);
    }
    return text;
}

// The scope is taken by value because Follow may change its file, which must not affect the
// element being painted.
std::string SvgExpander::Paint(const std::string& paint, Scope scope) {
    const std::size_t open = paint.find('(');
    const std::string kind = paint.substr(0, open);
    // Leaves out both brackets: "linear(#fff #000)" gives "#fff #000".
    const std::string inside = paint.substr(open + 1, paint.size() - open - 2);
    // The shades are added as text and worked out later by SetColor, so a colour that already has
    // a shade works too.
    if (kind == "shaded") return AddGradient(GradientOf("linear", {inside + "+32", inside, inside + "-8"}));
    if (kind != "url") return AddGradient(GradientOf(kind, Words(inside)));

    const Element& source = Follow(inside, scope);
    Expect(source.tag.ends_with("Gradient"), "{} is no gradient", inside);
    // The linked gradient is copied anew for each paint with the parameters in force there, so one
    // definition can give different colours in different uses.
    Element gradient = ExpandAttributes(source, scope);
    for (const Element& stop : source.children) gradient.children.push_back(ExpandAttributes(stop, scope));
    return AddGradient(std::move(gradient));
}

std::string SvgExpander::AddGradient(Element gradient) {
    for (Element& stop : gradient.children) SetColor(stop, "stop-color", "stop-opacity");
    // The rasteriser understands parts of a shape's bounds only as percentages.
    for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        // In user space these are coordinates rather than parts of the bounds, so they stay as
        // written.
        if (gradient.Get("gradientUnits") == "userSpaceOnUse") break;
        if (gradient.Get(name).empty() || gradient.Get(name).ends_with('%')) continue;
        // ".5" becomes "50%".
        gradient.attributes[name] = fmt::format("{}%", gradient.Numbers(name).at(0) * 100);
    }
    // The count before the insertion makes the id unique within the picture. It replaces the
    // source's own id, which several copies would otherwise share.
    const std::string id = gradient.attributes["id"] = fmt::format("gradient{}", _gradients.children.size());
    _gradients.children.push_back(std::move(gradient));
    return fmt::format("url(#{})", id);
}

}  // namespace vx::bake
