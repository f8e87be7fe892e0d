#include "rescue/actors/guide_arrow.h"

COMPONENT(AmbulanceArrow, Component) {
    FIELDS(target);
    OPERATIONS(chk);
}

void AmbulanceArrow::pointAt(std::string_view tag) {
    if (const Ref<Object> arrow = scenes::find("ambArrow")) {
        arrow->get<AmbulanceArrow>()->target = scenes::findWithTag(tag);
    }
}

void AmbulanceArrow::onStart() {
    instance = this;
    chk();
}

void AmbulanceArrow::chk() {
    if (target) object().lookAt(target->position());
    callAfter(timing::delta(), &AmbulanceArrow::chk);
}
