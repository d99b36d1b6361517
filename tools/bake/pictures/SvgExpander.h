#pragma once

#include <map>
#include <string>

#include "bake/pictures/Element.h"
#include "bake/templates/Expander.h"
#include "engine/math/Color.h"

namespace vx::bake {

/// Resolves what authors write for brevity (uses, parameters, constants, shades and gradients) into the plain shapes
/// that the rasteriser knows, and rejects what it would silently get wrong. docs/content/pictures.md describes each.
class SvgExpander {
public:
    using Parameters = std::map<std::string, std::string>;

    explicit SvgExpander(Job& job) : _job(job), _constants(job) {}

    /// The job's picture with everything expanded. Its first child is the <defs> with all its gradients.
    Element Picture(const Parameters& parameters);
    /// A source as it is written.
    const Element& File(const std::string& name);

private:
    /// Where an element is being expanded.
    struct Scope {
        std::string file;
        Parameters parameters;
        int depth = 0;
    };

    Element Expand(const Element& source, const Scope& scope);
    Element ExpandAttributes(const Element& source, const Scope& scope);
    Element ExpandUse(Element use, const Scope& scope);
    const Element& Follow(const std::string& link, Scope& scope);
    std::string Substitute(std::string text, const Scope& scope);
    std::string Paint(const std::string& paint, Scope scope);
    std::string AddGradient(Element gradient);

    Job& _job;
    Expander _constants;
    std::map<std::string, Element> _files;
    Element _gradients;
};

/// Reads a colour, which may end in "+N" or "-N" to make it N percent lighter or darker. Throws on anything else.
Color ParseShade(std::string_view text);

}  // namespace vx::bake
