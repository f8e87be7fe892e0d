#pragma once

#include <memory>
#include <vector>

#include "platform/core/value.h"

struct lua_State;

namespace content {

/// What a content file returned. Its objects and components may refer to each other in circles, so they are emptied
/// when the document goes.
class Document {
public:
    /// Converts the value on top of the stack.
    explicit Document(lua_State* lua);
    Document(Document&&) = default;
    Document& operator=(Document&&) = delete;
    ~Document();

    const Value& value() const { return value_; }

private:
    friend class Converter;

    Document() = default;

    Value value_;
    std::vector<std::shared_ptr<Table>> entities_;
};

}  // namespace content
