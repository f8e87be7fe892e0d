/*
 * Builds objects and components from a description, in two passes. The first goes through
 * `addItem`, `addObject` and `addComponent`: it makes the objects and components, numbers the
 * objects and remembers which table described what. Only then does `fill` read the components'
 * fields, because a field may refer to something that is placed further down. Loading is finished
 * last, for all components together. A builder that is destroyed before it got that far takes its
 * objects with it.
 */
#include "platform/content/builder.h"

#include <algorithm>

#include "platform/content/content.h"
#include "platform/core/world.h"

namespace content {
namespace {

constexpr int kDeepestNesting = 150;
constexpr int kMostItems = 1'000'000;

// `word` must be in lower case, as only the name is converted. It is found inside longer words
// too: "lifetime" holds "time".
bool hasWord(std::string_view name, std::string_view word) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower.find(word) != std::string::npos;
}

/// A time below zero, which no field can mean: one whose name holds "time", "delay" or "duration". (A size can be
/// negative: a rectangle's size is what it adds to its stretch.)
void requireNoNegativeTime(const std::string& name, const Value& value) {
    const bool isTime = hasWord(name, "time") || hasWord(name, "delay") || hasWord(name, "duration");
    if (isTime && value.kind() == Value::Kind::Number && value.asNumber() < 0) {
        raiseError(fmt::format("field '{}': {} is below zero, which no time can be", name, value.describe()));
    }
}

/// The first object of the running scene, hidden or not, whose path ends so.
Object* findInScene(const std::vector<Object*>& objects, std::string_view path) {
    for (Object* object : objects) {
        if (object->pathEndsWith(path)) return object;
        if (Object* found = findInScene(object->childList(), path)) return found;
    }
    return nullptr;
}

/// The survey that is taking notes, if any.
Survey* currentSurvey = nullptr;

}  // namespace

Survey::Survey() {
    // The error leaves the running survey in place: a constructor that throws has no destructor
    // call, so `currentSurvey` is not cleared.
    if (currentSurvey) raiseError("a survey of the content is already under way");
    currentSurvey = this;
}

Survey::~Survey() { currentSurvey = nullptr; }

void Survey::note(const TypeInfo& type) {
    if (currentSurvey) currentSurvey->classes_.emplace(type.name);
}

Builder::~Builder() {
    if (!finished_) discard();
}

void Builder::discard() {
    // `made_` holds only the objects without a parent; the others hang below one of them.
    for (const Ref<Object>& object : made_) destroyNow(object);
}

std::vector<Object*> Builder::build(const Value& description) {
    const Table& table = description.asTable();
    if (table.type == "scene") {
        for (const auto& [name, value] : table.fields) {
            if (name != "name") raiseError(fmt::format("a scene has no field '{}'", name));
        }
        for (const Value& item : table.items) addItem(item, nullptr, 0);
    } else if (table.type == "template") {
        tops_.push_back(&addObject(table, nullptr, 0));
    } else {
        addItem(description, nullptr, 0);
    }
    // Templates that are made later, while fields are filled, get numbers from here on. The search
    // through the whole scene ends here and so passes them by.
    sceneEnd_ = static_cast<int>(places_.size());

    // A field that names a template adds that template's components to the list.
    for (std::size_t next = 0; next < components_.size();) fill(Unfilled(components_[next++]));
    // Starts only when the fields of every component are set, so that a component may look at
    // others while it finishes loading.
    for (const Unfilled& filled : components_) {
        within([&] { return describe(filled); }, [&] { World::finishLoading(*filled.component); });
    }
    // Set after the last step that can raise an error; until then the destructor discards what was
    // made.
    finished_ = true;
    return tops_;
}

void Builder::addItem(const Value& item, Object* parent, int depth) {
    if (detail::isEmpty(item)) return;
    const auto place = [&] { return parent ? fmt::format("object \"{}\"", parent->path()) : "the scene"; };
    // The depth stops a list that holds itself. The count stops lists that are shared: 20 levels
    // that each hold the next one twice come to over a million items.
    if (depth > kDeepestNesting || ++visitedItems_ > kMostItems) raiseError(place() + " is too large or too deep");

    const Table* table = item.kind() == Value::Kind::Table ? &item.asTable() : nullptr;
    const TypeInfo* type = table ? types::find(table->type) : nullptr;
    // A table with neither a type nor named fields is a plain list. Its items go to the same
    // parent, as if they stood there themselves.
    if (table && table->type.empty() && table->fields.empty()) {
        for (const Value& inner : table->items) addItem(inner, parent, depth + 1);
    } else if (table && table->type == "object") {
        // References find an object by its table, so one table may make only one object. As
        // `addObject` registers the table before it walks the children, this also catches an
        // object that contains itself.
        if (entities_.contains(table)) raiseError(fmt::format("{}: {} is placed twice", place(), item.describe()));
        Object& object = addObject(*table, parent, depth);
        if (!parent) tops_.push_back(&object);
    } else if (type && type->category == TypeInfo::Category::Component && parent) {
        within(place, [&] { addComponent(*table, *parent); });
    } else {
        within(place, [&] { item.raiseExpected(parent ? "a component, an object or a list" : "an object or a list"); });
    }
}

Object& Builder::addObject(const Table& description, Object* parent, int depth) {
    Object& object = World::current().makeObject(parent);
    entities_[&description] = &object;
    if (parent) {
        // Must come before the fields are read, so that the object's own `layer` and `static`
        // replace what it takes from its parent.
        object.setLayer(parent->layer());
        object.setStatic(parent->isStatic());
    } else {
        if (description.type != "template") object.setLayer(topLayer_);
        made_.emplace_back(object);
    }
    const Value& givenName = description["name"];
    // The name is set ahead of the other fields so that an error in one of them shows the right
    // path, whatever order the fields come in.
    object.setName(givenName.kind() == Value::Kind::Text ? givenName.asText() : "Object");
    for (const auto& field : description.fields) {
        const auto place = [&] {
            return fmt::format("object \"{}\" ({}): field '{}'", object.path(), description.source, field.first);
        };
        within(place, [&] { readProperty(object, field.first, field.second); });
    }

    const int first = static_cast<int>(places_.size());
    // Objects are numbered parent first, and `end` is filled in once the children are done. A root
    // with children A and B, where A has a child C, gives root 0 to 4, A 1 to 3, C 2 to 3 and B 3
    // to 4, with the end left out. A subtree is thus one range of numbers.
    places_[&object] = {first, 0, parent ? places_.at(parent).depth + 1 : 0};
    // Added in the order of the numbers, which the binary search in `findBetween` relies on. The
    // name must be final by now.
    byName_[object.name()].push_back(&object);
    // An object's own components come before those of its children, wherever the file puts them.
    const std::size_t firstComponent = components_.size();
    for (const Value& item : description.items) addItem(item, &object, depth + 1);
    // From `firstComponent` on there are only components of this object and its descendants. Both
    // groups keep their order: component X, a child with Y, then component Z become X, Z, Y.
    std::stable_partition(components_.begin() + static_cast<std::ptrdiff_t>(firstComponent), components_.end(),
                          [&](const Unfilled& added) { return &added.component->object() == &object; });
    places_[&object].end = static_cast<int>(places_.size());
    return object;
}

void Builder::readProperty(Object& object, const std::string& name, const Value& value) const {
    if (name == "name") {
        object.setName(value.asText());
    } else if (name == "tag") {
        if (!tags_.contains(value.asText())) raiseError(fmt::format("unknown tag \"{}\"", value.asText()));
        object.setTag(value.asText());
    } else if (name == "layer") {
        object.setLayer(layers::index(value.asText()));
    } else if (name == "shown") {
        object.setShown(value.asBool());
    } else if (name == "static") {
        object.setStatic(value.asBool());
    } else if (name == "position") {
        object.setLocalPosition(valueAs<Vec3>(value));
    } else if (name == "rotation") {
        object.setLocalRotation(valueAs<Quat>(value));
    } else if (name == "scale") {
        // A single number scales all three axes alike.
        object.setLocalScale(value.kind() == Value::Kind::Number ? Vec3(value.asFloat()) : valueAs<Vec3>(value));
    } else {
        raiseError("an object has no such field");
    }
}

void Builder::addComponent(const Table& description, Object& object) {
    // The type must be a known one; `addItem` has looked it up before it calls this.
    Component& component = World::attach(object, *types::find(description.type));
    Survey::note(component.componentType());
    // A table that several objects share describes a component on each, and no reference can tell them apart.
    const auto [entry, isFirst] = entities_.try_emplace(&description, &component);
    // The null marks the table as ambiguous, and `resolve` then reports it as placed more than
    // once.
    if (!isFirst) entry->second = nullptr;
    components_.push_back({&component, &description});
}

std::string Builder::describe(const Unfilled& unfilled) {
    return fmt::format("object \"{}\": {} ({})", unfilled.component->object().path(), unfilled.description->type,
                       unfilled.description->source);
}

// `build` passes a copy of the list's entry, because reading a field can add a template's
// components to the list and move its entries.
void Builder::fill(const Unfilled& unfilled) {
    Component& component = *unfilled.component;
    // The place from which `findNearest` starts its search for a path named in these fields.
    owner_ = &component.object();
    within([&] { return describe(unfilled); },
           [&] {
               requireNoItems(*unfilled.description);
               for (const auto& [name, value] : unfilled.description->fields) {
                   if (name == "enabled") {
                       component.setEnabled(value.asBool());
                   } else {
                       readField(component.componentType(), &component, name, value);
                       requireNoNegativeTime(name, value);
                       requireKnownScene(component, name, value);
                   }
               }
           });
}

// Scene names are plain texts, so a field is known by its name: Next_Scene, Back_Scene, sceneToLoad.
void Builder::requireKnownScene(const Component& component, const std::string& name, const Value& value) const {
    if (!sceneNames_ || !hasWord(name, "scene") || value.kind() != Value::Kind::Text) return;
    // The component must have this field, so `fill` calls this after `readField`. Fields of other
    // types are let through, even if their name holds "scene".
    if (*component.componentType().field(name)->codec->type != typeid(std::string)) return;
    const std::string& scene = value.asText();
    // An empty text is allowed and names no scene.
    if (!scene.empty() && std::ranges::find(*sceneNames_, scene) == sceneNames_->end()) {
        raiseError(fmt::format("field '{}': there is no scene \"{}\" in scenes.lua", name, scene));
    }
}

// A "ref" is looked up by path, anything else by the table itself. A template is built at its
// first use; `addObject` registers it, so later references to the same table get the same object.
Entity& Builder::resolve(const Table& description) {
    if (description.type == "ref") return findNearest(description["target"].asText());
    const auto known = entities_.find(&description);
    if (known != entities_.end() && known->second) return *known->second;
    if (description.type == "template") return addObject(description, nullptr, 0);
    raiseError(fmt::format("the {} of {} is {}", description.type, description.source,
                           known == entities_.end() ? "not placed in the scene" : "placed more than once"));
}

Object& Builder::findNearest(const std::string& path) const {
    // Searches the owner's own subtree, then its parent's and so on upwards, so a close match wins
    // over one elsewhere in the scene. Only when these fail do the whole scene, the objects in
    // `around_` and the running scene follow.
    for (const Object* scope = owner_; scope; scope = scope->parent().get()) {
        const Place& place = places_.at(scope);
        if (Object* found = findBetween(path, place.first, place.end)) return *found;
    }
    if (Object* found = findBetween(path, 0, sceneEnd_)) return *found;
    if (Object* found = findInScene(around_, path)) return *found;
    if (Object* found = findInScene(scenes::roots(), path)) return *found;
    raiseError(fmt::format("there is no object \"{}\"", path));
}

// Of several matches the one nearest to the top holds.
Object* Builder::findBetween(const std::string& path, int first, int end) const {
    // Only objects with the path's last name are looked at: "Enemies/Boss" looks up "Boss".
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole path.
    const auto named = byName_.find(path.substr(path.rfind('/') + 1));
    if (named == byName_.end()) return nullptr;
    const auto order = [&](const Object* object) { return places_.at(object).first; };
    const auto depth = [&](const Object* object) { return places_.at(object).depth; };

    Object* best = nullptr;
    const Object* rival = nullptr;
    for (auto next = std::ranges::lower_bound(named->second, first, {}, order);
         next != named->second.end() && order(*next) < end; ++next) {
        if (!(*next)->pathEndsWith(path)) continue;
        if (!best || depth(*next) < depth(best)) {
            best = *next;
            // A match nearer to the top settles a tie further down: with depths 3, 3 and 2 the
            // second becomes a rival and the third clears it. That is why the error has to wait
            // until the loop is over.
            rival = nullptr;
        } else if (depth(*next) == depth(best)) {
            rival = *next;
        }
    }
    if (rival) raiseError(fmt::format("\"{}\" could be \"{}\" or \"{}\"", path, best->path(), rival->path()));
    return best;
}

}  // namespace content
