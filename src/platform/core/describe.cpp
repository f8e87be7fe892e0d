/*
 * Collects described types and answers lookups by name. Static registration objects only store
 * function pointers; a type's description is built when its function is first called. The name
 * table is made once, at the first lookup, from what is registered by then. Types added by code
 * are kept in a second list, which is sorted anew for each request.
 */
#include "platform/core/describe.h"

#include <algorithm>
#include <map>

namespace {

using Describe = const TypeInfo& (*)();

// The list is a local static so that it exists as soon as the first registration needs it,
// whichever source file is initialised first.
std::vector<Describe>& registered() {
    static std::vector<Describe> list;
    return list;
}

std::vector<Describe>& addedByCodeList() {
    static std::vector<Describe> list;
    return list;
}

/// Built on first use, when every registration has run.
const std::map<std::string_view, const TypeInfo*>& typesByName() {
    static const auto table = [] {
        std::map<std::string_view, const TypeInfo*> byName;
        // If two registered types share a name, `emplace` keeps the one registered first.
        for (const Describe describe : registered()) byName.emplace(describe().name, &describe());
        return byName;
    }();
    return table;
}

template <class Info>
const Info* findNamed(const std::vector<Info>& infos, std::string_view name) {
    const auto found = std::ranges::find_if(infos, [&](const Info& info) { return name == info.name; });
    return found == infos.end() ? nullptr : &*found;
}

}  // namespace

const FieldInfo* TypeInfo::field(std::string_view fieldName) const { return findNamed(fields, fieldName); }

const OperationInfo* TypeInfo::operation(std::string_view operationName) const {
    return findNamed(operations, operationName);
}

void TypeInfo::addFields(std::initializer_list<FieldInfo> added) { fields.insert(fields.end(), added); }

void TypeInfo::addOperations(std::initializer_list<OperationInfo> added) {
    for (const OperationInfo& info : added) {
        // Names are compared as text, not as pointers. If the base gave Open and Close and the
        // class adds its own Open, the list becomes Close, then the new Open.
        std::erase_if(operations, [&](const OperationInfo& old) { return std::string_view(old.name) == info.name; });
        operations.push_back(info);
    }
}

const TypeInfo* types::find(std::string_view name) {
    const auto found = typesByName().find(name);
    return found == typesByName().end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> types::all() {
    std::vector<const TypeInfo*> list;
    for (const auto& [name, type] : typesByName()) list.push_back(type);
    return list;
}

detail::Registration::Registration(Describe describedType) { registered().push_back(describedType); }

detail::AddedByCode::AddedByCode(Describe describedType) { addedByCodeList().push_back(describedType); }

std::vector<const TypeInfo*> types::addedByCode() {
    std::vector<const TypeInfo*> list;
    for (const Describe describe : addedByCodeList()) list.push_back(&describe());
    std::ranges::sort(list, std::less{}, [](const TypeInfo* type) { return std::string_view(type->name); });
    // `unique` drops only neighbours, so it has to follow the sort.
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

TypeInfo detail::makeType(const char* name, TypeInfo::Category category, const TypeInfo* base, void* (*create)(),
                          void (*describe)(TypeInfo&)) {
    // Starting from a copy of the base brings in its fields and operations. `describe` runs last,
    // because it extends those inherited lists. `create` is overwritten even with null, so an
    // abstract class does not keep its base's maker.
    TypeInfo type = base ? *base : TypeInfo{};
    type.name = name;
    type.category = category;
    type.create = create;
    describe(type);
    return type;
}
