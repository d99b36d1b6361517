/*
 * Builds trees of objects from JSON and copies such trees into the world. Both jobs take two
 * passes, one that makes every object and component and one that fills the components' fields.
 * ObjectTree::Parse runs Build and then Fill on one TreeBuilder; Clone runs CloneInto and then
 * copies fields through the Remap gathered on the way. Instantiate hands the filled copy to its
 * parent through Adopt, so the order is always make, fill, adopt.
 */
#include "engine/scene/Template.h"

#include <cctype>

#include "engine/fields/Fields.h"
#include "engine/scene/World.h"

namespace vx {
namespace {

/// The members of a template node that begin in lower case. Those in upper case are components.
struct NodeSettings {
    std::string name;
    std::string tag;
    // Kept optional so that AddParts can tell a node that names no layer from one that names the
    // default.
    std::optional<Layer> layer;
    bool active = true;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};

    void Describe(Fields& f) {
        f.Add("name", name);
        f.Add("tag", tag);
        f.Add("layer", layer);
        f.Add("active", active);
        f.Add("position", position);
        f.Add("rotation", rotation);
        f.Add("scale", scale);
    }
};

/// Makes all objects and components first and fills them afterwards, so that a reference can point anywhere.
class TreeBuilder {
public:
    void Build(Object& object, const Json& node) {
        if (const Json* name = node.Find("name")) object.name = name->AsText();
        At(object.FullName(), [&] { AddParts(object, node); });
        const Json* children = node.Find("children");
        if (!children) return;
        // Children come after the node's own parts, because a child without a layer takes the one
        // already set on its parent.
        for (const Json& child : children->AsArray()) Build(Object::Create("Object", &object), child);
    }

    // Each ForEach ends before the next begins: OnFilled may rely on the fields of all components
    // being read, and Validate on every OnFilled having run.
    void Fill(bool checking) const {
        // The values are taken as a copy, so that "enabled" can be pulled out before the rest is
        // read into the component's own fields.
        ForEach([&](Component& component, Json values) {
            if (const Json enabled = values.Take("enabled"); !enabled.IsNull()) component.SetEnabled(enabled.AsBool());
            ReadJson(component, values, {.strict = true, .checking = checking, .scope = &component.GetObject()});
        });
        ForEach([](Component& component, const Json&) { component.OnFilled(nullptr); });
        if (checking) ForEach([](Component& component, const Json&) { component.Validate(); });
    }

private:
    void AddParts(Object& object, const Json& node) {
        Json::Members own;
        for (const auto& [key, value] : node.AsObject()) {
            // The cast matters: std::isupper is undefined for a negative char, which a key outside
            // ASCII can begin with.
            if (!std::isupper(static_cast<unsigned char>(key[0]))) {
                if (key != "children") own.emplace_back(key, value);
            } else if (value.IsArray()) {
                // An array gives one component per element, so two elements make two components of
                // that class and an empty array makes none.
                for (const Json& values : value.AsArray()) AddComponent(object, key, values);
            } else if (!value.IsNull()) {
                AddComponent(object, key, value);
            }
        }
        // Build has already applied the name; it is among the settings so that the key has a field
        // to go to.
        const auto settings = FromJson<NodeSettings>(std::move(own), {.strict = true});
        object.tag = settings.tag;
        // The node's own layer wins, then the parent's, and a root without one gets Default.
        object.layer = settings.layer.value_or(object.Parent() ? object.Parent()->layer : Layer::Default);
        object.SetActive(settings.active);
        object.SetLocalPosition(settings.position);
        object.SetLocalEuler(settings.rotation);
        object.SetLocalScale(settings.scale);
    }

    void AddComponent(Object& object, std::string_view className, const Json& values) {
        // Only the address of the values is kept, so the JSON given to Build must stay alive and
        // unchanged until Fill is done.
        _unfilled.emplace_back(&object.Add(Registry<Component>::Create(className)), &values);
    }

    template <class Work>
    void ForEach(Work work) const {
        for (const auto& [component, values] : _unfilled) {
            try {
                work(*component, *values);
            } catch (const std::exception& error) {
                // Adds the object's path and the component's class to the message, which the code
                // that threw need not know.
                Fail("{}: {}: {}", component->GetObject().FullName(), TypeName(typeid(*component)), error.what());
            }
        }
    }

    std::vector<std::pair<Component*, const Json*>> _unfilled;
};

using ComponentPairs = std::vector<std::pair<Component*, const Component*>>;

void CloneInto(Object& copy, const Object& original, Remap& remap, ComponentPairs& components) {
    remap.Add(original, copy);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.SetActive(original.IsActive());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (const auto& component : original.Components()) {
        // The type is looked up at run time, so the twin has the original's most derived class.
        Component& twin = copy.Add(Registry<Component>::Create(typeid(*component)));
        twin.SetEnabled(component->IsEnabled());
        remap.Add(*component, twin);
        components.emplace_back(&twin, component.get());
    }
    for (const auto& child : original.Children())
        CloneInto(Object::Create(child->name, &copy), *child, remap, components);
}

Object& OrActiveScene(Object* parent) {
    return parent ? *parent : Service<World>().ActiveScene();
}

}  // namespace

std::shared_ptr<ObjectTree> ObjectTree::Load(const std::string& bytes) {
    // The parsed JSON is a temporary that lives until Parse returns, which is as long as the
    // builder's pointers into it are used.
    return Parse(Json::Parse(bytes));
}

std::shared_ptr<ObjectTree> ObjectTree::Parse(const Json& json, bool checking) {
    auto tree = std::make_shared<ObjectTree>();
    tree->root = std::make_unique<Object>("Object");
    TreeBuilder builder;
    builder.Build(*tree->root, json);
    builder.Fill(checking);
    return tree;
}

std::unique_ptr<Object> Clone(const Object& original) {
    auto copy = std::make_unique<Object>(original.name);
    Remap remap;
    ComponentPairs components;
    CloneInto(*copy, original, remap, components);
    // Runs only when the whole copy exists, since a field may refer to an object or component
    // further down the tree.
    for (const auto& [twin, component] : components) CopyField(*twin, *component, remap);
    for (const auto& [twin, component] : components) twin->OnFilled(component);
    return copy;
}

Object& Instantiate(const Object& original, Object* parent) {
    return OrActiveScene(parent).Adopt(Clone(original));
}

Object& Instantiate(const Object& original, const Vec3& position, const Quat& rotation, Object* parent) {
    std::unique_ptr<Object> clone = Clone(original);
    // Switched off while it is adopted, so that no hook sees the old pose. The world pose can only
    // be set afterwards, as it depends on the parent.
    clone->SetActive(false);
    Object& copy = OrActiveScene(parent).Adopt(std::move(clone));
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    // Gives back the original's own switch, so a copy of an inactive object stays inactive.
    copy.SetActive(original.IsActive());
    return copy;
}

}  // namespace vx
