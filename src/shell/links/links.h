#pragma once

#include "platform/core/component.h"
#include "platform/services/update.h"

namespace links {

/// The outside pages, as content/shell/link_targets.lua gives them.
struct Targets {
    std::string privacyPolicy;
    std::string developerPage;
    std::string appPagePrefix;  ///< With an application identifier after it, that application's store page.

    DESCRIBED_DATA(Targets);
};

Targets targets();
/// The address of this application's store page.
std::string storePage();
void openStorePage();
void openPrivacyPolicy();
void openDeveloperPage();

}  // namespace links

/// The buttons that open outside pages.
class PP_URL_ALL : public Component {
public:
    void Link_PP_With_Acc() { links::openPrivacyPolicy(); }
    void Link_Rate_Us() { links::openStorePage(); }
    void Link_More_Game() { links::openDeveloperPage(); }

    DESCRIBED(PP_URL_ALL);
};

/// Asks the store for a newer version and, if there is one, starts the blocking update.
class InAppUpdate : public Component {
public:
    services::UpdateClient appUpdateManager;

    void ONclickUpdate();

private:
    void onEnable() override;
    Routine checkForUpdate();

    DESCRIBED(InAppUpdate);
};
