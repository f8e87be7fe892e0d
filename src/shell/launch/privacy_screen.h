#pragma once

#include "platform/core/component.h"

/// Asks once for acceptance of the privacy policy, then shows the loading view with its app-open advert.
class StartUp_B : public Component {
public:
    std::string Next_Scene;
    bool AppOpen_Allow = false;
    float timeS = 0;  ///< Seconds from the start of loading to the advert.
    float timeR = 0;  ///< Seconds from the start of loading to the next scene.
    Ref<Object> Policy;
    Ref<Object> Loading;

    void Btn_Accept_PP();

private:
    void onEnable() override;
    void beginLoading();
    void _App_Show();
    void _Next();

    DESCRIBED(StartUp_B);
};

/// Shows the main menu's try-this panel on the first visit of each launch.
class MM_Try : public Component {
public:
    Ref<Object> Bg_TryThis;

private:
    void onEnable() override;

    DESCRIBED(MM_Try);
};
