#pragma once

#include "platform/core/component.h"

/// The arrow that shows the way: it keeps turning to its target, or, while a way to the target is shown, to the next
/// corner of that way, so that it leads along the roads.
class AmbulanceArrow : public Component {
public:
    static inline Ref<AmbulanceArrow> instance;

    Ref<Object> target;
    Ref<Object> way;  ///< A route whose child "Corners" holds one object per corner, the last at the target.

    /// Aims the arrow that is now in view, "ambArrow", at the object with that tag, along `way` if there is one.
    /// Either may be missing.
    static void pointAt(std::string_view tag, Ref<Object> way = {});
    /// Aims the arrow that `carrier` holds at the object with that tag, whether or not it is in view yet.
    static void pointFrom(const Object& carrier, std::string_view tag);

private:
    void aimAt(std::string_view tag, Ref<Object> way);
    void onStart() override;
    void chk();
    /// The place to point at, along the corners of the way when it is shown.
    Vec3 aim() const;

    DESCRIBED(AmbulanceArrow);
};
