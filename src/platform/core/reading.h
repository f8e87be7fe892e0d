#pragma once

#include <map>
#include <memory>

#include "platform/core/describe.h"

/// While it lives, fields are read on behalf of one load: it says which entity a description stands for.
class Reading {
public:
    Reading();
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    virtual ~Reading();

    /// Null outside a load.
    static Reading* current();

    /// The object or component that a table describes or names. Raises an error when there is none.
    virtual Entity& resolve(const Table& description) = 0;

    std::map<const Table*, std::shared_ptr<void>> sharedRecords;

private:
    Reading* outer_;
};

/// Sets one described field of a component, asset or record, and names the field in any error.
void readField(const TypeInfo& type, void* owner, const std::string& name, const Value& from);
/// Rejects a description that holds values without a name.
void requireNoItems(const Table& description);
