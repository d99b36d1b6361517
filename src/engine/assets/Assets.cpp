/*
 * Finds baked files by id and ending, and keeps what is loaded from them. Load, Exists,
 * ExpectExists and Locate go through one search of the folders in their given order, so a file in
 * an earlier folder hides its namesake in a later one. Each loaded entry has a weak pointer that
 * finds the resource and a strong one that keeps it; releasing drops only the strong one.
 */
#include "engine/assets/Assets.h"

#include <set>

#include "base/Error.h"
#include "engine/scene/Ref.h"

namespace vx {
namespace {

std::string FileName(const std::string& id, std::string_view extension) {
    return std::string(id).append(extension);
}

}  // namespace

std::shared_ptr<Resource> Assets::LoadShared(const std::string& id, std::string_view extension, Loader load) {
    const std::string name = FileName(id, extension);
    // The weak pointer still finds a resource that was released but is in use elsewhere, so the id
    // does not give a second copy.
    std::shared_ptr<Resource> resource = _loaded[name].resource.lock();
    if (!resource) {
        const std::string bytes = ReadFile(Locate(id, extension));
        resource = At(name, [&] { return load(bytes); });
        resource->assetId = id;
    }
    // Also runs when the resource was found, which puts back the hold that a release took away.
    _loaded[name] = {resource, resource};
    return resource;
}

// Wrappers are kept only weakly: once the last user lets go, the next call wraps the id anew.
std::shared_ptr<Resource> Assets::WrapShared(const std::string& id, Loader wrap) {
    std::shared_ptr<Resource> wrapper = _wrappers[id].lock();
    if (!wrapper) {
        _wrappers[id] = wrapper = wrap(id);
        wrapper->assetId = id;
    }
    return wrapper;
}

void Assets::Release(const std::string& id, std::string_view extension) {
    Service<Assets>()._loaded[FileName(id, extension)].hold.reset();
}

void Assets::ReleaseUnused() {
    for (auto& [name, entry] : Service<Assets>()._loaded) entry.hold.reset();
}

Path Assets::Search(const std::string& id, std::string_view extension) const {
    if (id.starts_with('/') || id.find("..") != std::string::npos) return {};
    for (const Path& folder : _folders) {
        // With an error code, a path that cannot be examined counts as absent, and the search goes
        // on to the next folder.
        std::error_code unreadable;
        const Path file = folder / FileName(id, extension);
        if (std::filesystem::is_regular_file(file, unreadable)) return file;
    }
    return {};
}

bool Assets::Exists(const std::string& id, std::string_view extension) {
    return !Service<Assets>().Search(id, extension).empty();
}

void Assets::ExpectExists(const std::string& id, std::string_view extension) {
    Locate(id, extension);
}

Path Assets::Locate(const std::string& id, std::string_view extension) {
    Path file = Service<Assets>().Search(id, extension);
    Expect(!file.empty(), "the game data has no '{}{}'", id, extension);
    return file;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    // Sorts the ids and merges those that several folders have.
    std::set<std::string> ids;
    for (const Path& root : Service<Assets>()._folders) {
        std::error_code absent;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, absent)) {
            // Relative to the root and not to `folder`, so that the result is a full id:
            // "ui/icons/coin.mesh" becomes "ui/icons/coin".
            const std::string name = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file() && name.ends_with(extension))
                ids.insert(name.substr(0, name.size() - extension.size()));
        }
    }
    return {ids.begin(), ids.end()};
}

void Assets::FailWrongType(const Resource& resource, const std::type_info& wanted) {
    Fail("'{}' is a {}, not a {}", resource.assetId, TypeName(typeid(resource)), TypeName(wanted));
}

}  // namespace vx
