/*
 * Opens the outside pages and starts store updates. The helpers take their addresses from one
 * content module through targets, so the buttons and other callers hold none themselves.
 * InAppUpdate works as a routine that waits a second, queries the store and starts an update if
 * one is available.
 */
#include "shell/links/links.h"

#include "platform/content/content.h"
#include "platform/services/device.h"

RECORD(links::Targets) { FIELDS(privacyPolicy, developerPage, appPagePrefix); }

namespace links {

Targets targets() { return valueAs<Targets>(content::loadModule("shell.link_targets")); }

std::string storePage() { return targets().appPagePrefix + device::applicationId(); }

void openStorePage() { device::openLink(storePage()); }

void openPrivacyPolicy() { device::openLink(targets().privacyPolicy); }

void openDeveloperPage() { device::openLink(targets().developerPage); }

}  // namespace links

COMPONENT(PP_URL_ALL, Component) { OPERATIONS(Link_PP_With_Acc, Link_Rate_Us, Link_More_Game); }

COMPONENT(InAppUpdate, Component) { OPERATIONS(ONclickUpdate); }

void InAppUpdate::onEnable() {
    appUpdateManager = {};
    ONclickUpdate();
}

void InAppUpdate::ONclickUpdate() { startRoutine(checkForUpdate()); }

Routine InAppUpdate::checkForUpdate() {
    co_await until::seconds(1);
    logging::info("Play  CheckForUpdate");
    // Polled once a frame below; the result is read only after done is set.
    const auto info = appUpdateManager.getInfo();
    while (!info->done) co_await until::nextFrame();
    // A failed query ends the routine quietly, just as finding no update does.
    if (!info->successful || !info->result.updateAvailable) co_return;

    const auto update = appUpdateManager.startUpdate(info->result, {.allowAssetPackDeletion = false});
    while (!update->done) co_await until::nextFrame();
}
