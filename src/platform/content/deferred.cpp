/*
 * Writes a part's module, function and argument as a short piece of content source, and builds the
 * children from it when the object is created.
 */
#include "platform/content/deferred.h"

#include "platform/content/content.h"

namespace content {

COMPONENT(content::Deferred, Component) { FIELDS(module, builder, argument, built); }

std::string Deferred::source() const {
    std::string literal;
    if (argument.kind() == Value::Kind::Text) {
        literal = fmt::format("[==[{}]==]", argument.asText());
    } else if (!argument.isNone()) {
        literal = text::shortest(argument.asFloat());
    }
    const std::string member = builder.empty() ? "" : "." + builder;
    // Module "city.parts" with builder "tower" and no argument gives `return { (require
    // [==[city.parts]==].tower()) }`. The inner parentheses keep just the first value returned.
    return fmt::format("return {{ (require [==[{}]==]{}({})) }}", module, member, literal);
}

void Deferred::onCreate() {
    if (std::exchange(built, true)) return;
    buildSource(source(), module, object());
}

}  // namespace content
