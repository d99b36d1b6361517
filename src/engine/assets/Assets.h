#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/Files.h"
#include "engine/Service.h"

namespace vx {

/// Something loaded from baked data. Each kind declares the ending of its files and how it is read:
///
///     static constexpr std::string_view EXTENSION = ".mesh";
///     static std::shared_ptr<Mesh> Load(const std::string& bytes);  // throws when they are damaged
///
/// One that only adds to another kind's file has `Wrap(id)` in place of `Load`.
class Resource {
public:
    virtual ~Resource() = default;

    /// The path it was loaded by, without the extension; empty for one made in code.
    std::string assetId;
};

/// Finds baked files and keeps what was loaded from them, so one id gives one resource for as long as it is in use.
/// An id is the source's path below content/ without its endings, such as "ui/icons/coin". Code holds an Asset.
class Assets {
public:
    /// Throws when the file is missing, damaged or holds no T.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& id) {
        if constexpr (requires { T::Wrap(id); }) {
            const Loader wrap = [](const std::string& inner) -> std::shared_ptr<Resource> { return T::Wrap(inner); };
            return Cast<T>(Service<Assets>().WrapShared(id, wrap));
        } else {
            const Loader load = [](const std::string& bytes) -> std::shared_ptr<Resource> { return T::Load(bytes); };
            return Cast<T>(Service<Assets>().LoadShared(id, T::EXTENSION, load));
        }
    }

    /// Lets the resource go once nothing else holds it.
    static void Release(const std::string& id, std::string_view extension);
    /// The same for everything loaded.
    static void ReleaseUnused();
    static bool Exists(const std::string& id, std::string_view extension);
    static void ExpectExists(const std::string& id, std::string_view extension);
    /// The baked file. Throws when there is none, or when the id points outside the data.
    static Path Locate(const std::string& id, std::string_view extension);
    /// The sorted ids of one kind in a folder and below it.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    template <class T>
    static std::shared_ptr<T> Cast(const std::shared_ptr<Resource>& resource) {
        if (auto cast = std::dynamic_pointer_cast<T>(resource)) return cast;
        FailWrongType(*resource, typeid(T));
    }

    void SetFolders(std::vector<Path> folders) { _folders = std::move(folders); }

private:
    using Loader = std::shared_ptr<Resource> (*)(const std::string& bytes);

    struct Entry {
        std::weak_ptr<Resource> resource;
        std::shared_ptr<Resource> hold;
    };

    [[noreturn]] static void FailWrongType(const Resource& resource, const std::type_info& wanted);
    std::shared_ptr<Resource> LoadShared(const std::string& id, std::string_view extension, Loader load);
    std::shared_ptr<Resource> WrapShared(const std::string& id, Loader wrap);
    Path Search(const std::string& id, std::string_view extension) const;

    std::vector<Path> _folders;
    std::map<std::string, Entry> _loaded;
    std::map<std::string, std::weak_ptr<Resource>> _wrappers;
};

}  // namespace vx
