#pragma once

#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/reading.h"

namespace content {

using Tags = std::set<std::string, std::less<>>;

/// Makes the objects of one description, outside the scene. Unless it finishes, it destroys what it made.
class Builder final : private Reading {
public:
    explicit Builder(const Tags& tags) : tags_(tags) {}
    /// For a part that will go below `host`: it takes the host's layer, and its references also search `around`.
    Builder(const Tags& tags, const Object& host, std::vector<Object*> around = {})
        : tags_(tags), topLayer_(host.layer()), around_(std::move(around)) {}
    ~Builder() override;

    /// Builds a scene, an object, a template or a list of objects, and gives the top objects.
    std::vector<Object*> build(const Value& description);
    /// Destroys all that was built, templates included.
    void discard();
    /// From now on a text field whose name holds "Scene" must be empty or one of `names`.
    void checkSceneNames(std::vector<std::string> names) { sceneNames_ = std::move(names); }

private:
    /// Where an object stands in the order of making; its subtree runs from `first` to before `end`.
    struct Place {
        int first = 0;
        int end = 0;
        int depth = 0;
    };

    /// A component whose fields are still to be read.
    struct Unfilled {
        Component* component;
        const Table* description;
    };

    void addItem(const Value& item, Object* parent, int depth);
    Object& addObject(const Table& description, Object* parent, int depth);
    void addComponent(const Table& description, Object& object);
    void readProperty(Object& object, const std::string& name, const Value& value) const;
    void fill(const Unfilled& unfilled);
    void requireKnownScene(const Component& component, const std::string& name, const Value& value) const;
    static std::string describe(const Unfilled& unfilled);

    Entity& resolve(const Table& description) override;
    Object& findNearest(const std::string& path) const;
    Object* findBetween(const std::string& path, int first, int end) const;

    const Tags& tags_;
    int topLayer_ = 0;
    std::vector<Object*> around_;
    std::vector<Object*> tops_;
    std::vector<Ref<Object>> made_;  ///< The top objects and the templates.
    std::vector<Unfilled> components_;
    std::unordered_map<const Table*, Entity*> entities_;
    std::unordered_map<const Object*, Place> places_;
    std::unordered_map<std::string, std::vector<Object*>> byName_;  ///< Each list in the order of making.
    int sceneEnd_ = 0;                                              ///< Objects made after this are of templates.
    int visitedItems_ = 0;
    const Object* owner_ = nullptr;  ///< The object whose component is being filled.
    bool finished_ = false;
    std::optional<std::vector<std::string>> sceneNames_;
};

}  // namespace content
