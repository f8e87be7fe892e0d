#pragma once

#include "platform/core/component.h"

/// The arrow that shows the way: it keeps turning to its target.
class AmbulanceArrow : public Component {
public:
    static inline Ref<AmbulanceArrow> instance;

    Ref<Object> target;

    /// Aims the arrow that is now in view, "ambArrow", at the object with that tag. Either may be missing.
    static void pointAt(std::string_view tag);

private:
    void onStart() override;
    void chk();

    DESCRIBED(AmbulanceArrow);
};
