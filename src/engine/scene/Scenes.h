#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Service.h"

namespace vx {

class Object;

enum class LoadSceneMode { Single, Additive };

/// A scene load or unload under way. A routine can await it.
class SceneOperation {
public:
    /// While this is false a load stops short of putting the scene into the world, at progress 0.9.
    bool allowActivation = true;

    bool IsDone() const { return _progress >= 1; }
    float Progress() const { return _progress; }
    /// A load that failed has logged why, has left the world as it was, and is done.
    bool HasFailed() const { return _hasFailed; }

private:
    friend class Scenes;

    float _progress = 0;
    bool _hasFailed = false;
};

/// Loads and unloads scenes: the templates in content/scenes/. Requests are carried out in order at the start of a
/// later frame, so a new scene's first-frame hooks have run by the time a routine awaiting it goes on.
class Scenes {
public:
    /// Single replaces every loaded scene and becomes the active one; Additive goes on top.
    static std::shared_ptr<SceneOperation> Load(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneOperation> Unload(std::string name);

    /// The root of a loaded scene, or null.
    static Object* Find(const std::string& name);
    /// The scene last loaded alone.
    static std::string ActiveName();
    /// The scene loaded last.
    static std::string TopName();

    Scenes();
    ~Scenes();
    void Run(Phase phase);

private:
    struct Request;

    std::shared_ptr<SceneOperation> Enqueue(Request request);
    static void Advance(Request& request);

    std::vector<Request> _requests;
};

}  // namespace vx
