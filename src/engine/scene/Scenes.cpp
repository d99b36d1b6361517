/*
 * Queues scene loads and unloads and works on the front one in each Loads phase. Load and Unload
 * only add a request and return its shared operation, where the caller can follow progress. Run
 * hands the request to Advance and puts it back while it is unfinished, so later requests wait
 * behind it.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace vx {
namespace {

constexpr float READY_TO_ACTIVATE = 0.9f;

}  // namespace

struct Scenes::Request {
    std::string name;
    /// None for an unload.
    std::optional<LoadSceneMode> mode;
    std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    // Kept between frames while activation is held back, so the scene is cloned only once.
    std::unique_ptr<Object> built;
};

Scenes::Scenes() = default;
Scenes::~Scenes() = default;

std::shared_ptr<SceneOperation> Scenes::Load(std::string name, LoadSceneMode mode) {
    return Service<Scenes>().Enqueue({std::move(name), mode});
}

std::shared_ptr<SceneOperation> Scenes::Unload(std::string name) {
    return Service<Scenes>().Enqueue({std::move(name)});
}

std::shared_ptr<SceneOperation> Scenes::Enqueue(Request request) {
    return _requests.emplace_back(std::move(request)).operation;
}

Object* Scenes::Find(const std::string& name) {
    for (const auto& scene : Service<World>().Root().Children()) {
        if (scene->name == name) return scene.get();
    }
    return nullptr;
}

std::string Scenes::ActiveName() {
    return Service<World>().ActiveScene().name;
}

std::string Scenes::TopName() {
    const Object& root = Service<World>().Root();
    // The root's first child is not counted as a loaded scene, and a Single load leaves it in
    // place too.
    return root.ChildCount() > 1 ? root.Children().back()->name : std::string();
}

void Scenes::Run(Phase phase) {
    if (phase != Phase::Loads || _requests.empty()) return;
    // Taken out first: the hooks of a new scene may ask for more.
    Request request = std::move(_requests.front());
    _requests.erase(_requests.begin());
    if (!Log::Catch("scene " + request.name, [&] { Advance(request); })) {
        // Progress 1 makes a failed request count as done, so it is not put back and the queue
        // moves on.
        request.operation->_hasFailed = true;
        request.operation->_progress = 1;
    }
    // Goes back to the front, ahead of whatever was requested meanwhile.
    if (!request.operation->IsDone()) _requests.insert(_requests.begin(), std::move(request));
}

void Scenes::Advance(Request& request) {
    if (!request.mode) {
        // Unloading a scene that is not loaded simply completes.
        if (Object* scene = Find(request.name)) scene->DestroyNow();
        request.operation->_progress = 1;
        return;
    }
    // Built before any old scene is destroyed, so a failure here leaves the world untouched.
    if (!request.built) {
        const Asset<ObjectTree> tree("scenes/" + request.name);
        request.built = Clone(*tree->root);
        request.built->name = request.name;
        request.operation->_progress = READY_TO_ACTIVATE;
        tree.Release();
    }
    if (!request.operation->allowActivation) return;

    Object& root = Service<World>().Root();
    while (request.mode == LoadSceneMode::Single && root.ChildCount() > 1) root.Children().back()->DestroyNow();
    root.Adopt(std::move(request.built));
    // Set after Adopt has run the new scene's hooks, so they still see the operation as
    // unfinished.
    request.operation->_progress = 1;
}

}  // namespace vx
