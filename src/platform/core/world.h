#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/scheduler.h"
#include "platform/core/system.h"

/// Where scenes and named templates come from.
class SceneSource {
public:
    virtual ~SceneSource() = default;

    virtual std::vector<std::string> names() const = 0;
    /// Builds a scene's top objects, outside the scene.
    virtual std::vector<Object*> buildScene(int index) = 0;
    virtual Ref<Object> namedTemplate(std::string_view name) = 0;
};

/// Owns the objects and systems of an `App` and keeps the rules of their lives. For the core and the content loader;
/// everything else goes through `Object`, `Component` and `scenes`.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& current();

    Scheduler& scheduler() { return scheduler_; }
    const std::vector<std::unique_ptr<System>>& systems() const { return systems_; }
    const std::vector<Object*>& roots() const { return roots_; }

    // Building. A new top object lies outside the scene, as templates do, until it is entered.

    Object& makeObject(Object* parent);
    static Component& attach(Object& object, const TypeInfo& type) { return object.attach(type); }
    static void finishLoading(Component& component);
    static void notifyFieldWritten(Component& component) { component.onFieldWritten(); }
    /// Moves top objects into the scene, under `parent` if given, and runs all their creates, then all their enables.
    void enter(std::span<Object* const> objects, Object* parent);
    /// A deep copy, outside the scene.
    static Object& copy(const Object& source);

    // Life.

    /// Takes an object from its parent and makes it a child of `parent`, or a top object of the scene.
    void relink(Object& object, Object* parent);
    std::vector<Object*>& siblingsOf(const Object& object);
    static void notifyParentChanged(Object& object);
    /// Brings the subtree's activity in line with its switches, with all the calls that go with it.
    void refreshActivity(Object& object);
    /// Gives the create call if it is due, then the enable or disable call if one is due.
    void wake(Component& component);
    void refreshRunning(Component& component);
    void destroyLater(const Ref<Entity>& target, float delay);
    void destroyNow(Entity& target);
    void destroyWhatIsDue();
    /// Frees what was destroyed. Only between frames.
    void freeDestroyed();

    // Scenes.

    void setSource(SceneSource* source) { source_ = source; }
    SceneSource& source() const;
    void requestScene(int index) { requestedScene_ = index; }
    Shared<scenes::BackgroundLoad> requestInBackground(int index);
    void loadRequestedScene();
    /// Tells the systems that a scene which does not exist was asked for.
    void reportUnknownScene(const std::string& message);
    void keep(Object& object);
    /// Lets a template outlive scene loads for as long as the result lives, as an asset that names one may.
    std::shared_ptr<void> hold(const Ref<Object>& object);
    int sceneIndex() const { return sceneIndex_; }
    const std::string& sceneName() const { return sceneName_; }
    bool unloading() const { return unloading_; }
    void notifyPause(bool paused);

private:
    /// Something to destroy at a game time.
    struct Doomed {
        Ref<Entity> target;
        double due;
    };

    static void updateActiveFlags(Object& object, std::vector<Component*>& changed);
    void announce(const std::vector<Component*>& changed);
    static void create(Component& component);
    void destroyObjects(const std::vector<Object*>& objects);
    void destroyComponent(Component& component);
    void bury(Object& object);
    void bury(Component& component);
    void advanceBackgroundLoad();
    void unload(bool keptToo);

    std::vector<std::unique_ptr<System>> systems_;
    Scheduler scheduler_;
    std::vector<Object*> roots_;    ///< Owned: the top objects of the scene.
    std::vector<Object*> outside_;  ///< Owned: templates, and objects being built.
    std::vector<Doomed> doomed_;
    std::vector<std::unique_ptr<Entity>> destroyed_;

    SceneSource* source_ = nullptr;
    std::optional<int> requestedScene_;
    Shared<scenes::BackgroundLoad> backgroundLoad_;
    int backgroundScene_ = 0;
    int sceneIndex_ = -1;
    int lastBuilt_ = -1;  ///< The last scene whose building succeeded.
    std::string sceneName_;
    bool unloading_ = false;
    std::vector<std::weak_ptr<Ref<Object>>> held_;
    bool keptSomething_ = false;  ///< An object of this scene was kept, so its templates must stay too.
};
