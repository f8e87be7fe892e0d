/*
 * Shows preview rows and records in the settings which row is enabled and which monster was shown
 * last. The derived rows supply the list and the key, and the shared base does the work.
 */
#include "shell/shop/form_previews.h"

#include "platform/services/settings.h"
#include "progress/keys.h"

COMPONENT(FormPreview, Component) { OPERATIONS(check); }

void FormPreview::onCreate() { FormPreview::onEnable(); }

void FormPreview::onEnable() {
    settings::setInt(activeKey(), 1);
    check(0);
}

void FormPreview::onDisable() { settings::setInt(activeKey(), 0); }

COMPONENT(myMonster, FormPreview) { FIELDS(monster); }

void myMonster::onCreate() {
    // The instance is set first, so it is already in place when the base shows the first model.
    instanceM = this;
    FormPreview::onCreate();
}

COMPONENT(myRoboCar, FormPreview) { FIELDS(RobotCar); }

void myRoboCar::onCreate() {
    instanceM = this;
    FormPreview::onCreate();
}

COMPONENT(myMonsterSelection, Component) { FIELDS(num, pos); }

void myMonsterSelection::onEnable() {
    object().setLocalPosition(pos);
    object().setLocalRotation(math::kNoRotation);
    store();
}

void myMonsterSelection::store() const {
    settings::setInt(keys::kCameraFollowsPlayer, 0);
    settings::setString("MonsterS", num);
}

COMPONENT(myRoboCarSelection, Component) {}
