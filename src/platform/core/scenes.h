#pragma once

#include <string>
#include <string_view>

#include "platform/core/object.h"

namespace scenes {

/// Loads at the end of the frame; of many requests the last holds. An unknown scene ends the current call.
void load(std::string_view name);
void load(int index);
void reload();
/// Empty before the first load.
const std::string& currentName();
int currentIndex();
int count();

/// A load that reports its progress and can be held back just short of the end.
struct BackgroundLoad {
    float progress = 0;  ///< Waits at 0.9 until `mayActivate`; 1 when done.
    bool mayActivate = true;
    bool done = false;
};
Shared<BackgroundLoad> loadInBackground(std::string_view name);
Shared<BackgroundLoad> loadInBackground(int index);

/// Lets the object's whole tree outlive scene loads.
void keep(const Ref<Object>& object);
/// True while the disable and destroy calls of a departing scene run. Objects spawned then are dropped.
bool unloading();

/// The template of content/templates/<name>.lua; absent when there is no such file.
Ref<Object> loadTemplate(std::string_view name);

// Searches see active objects only, depth first in scene order.

/// By name, or by the end of a path: "Name", "Parent/Name".
Ref<Object> find(std::string_view path);
Ref<Object> findWithTag(std::string_view tag);
List<Ref<Object>> findAllWithTag(std::string_view tag);
List<Ref<Object>> activeObjects();
/// The top objects of the scene, hidden and kept ones too.
const std::vector<Object*>& roots();

std::vector<Component*> findComponents(Object::Filter filter, bool firstOnly);
template <class T>
List<Ref<T>> findAll() {
    return Object::refs<T>(findComponents(&Object::isA<T>, false));
}
template <class T>
Ref<T> findFirst() {
    const std::vector<Component*> found = findComponents(&Object::isA<T>, true);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

}  // namespace scenes
