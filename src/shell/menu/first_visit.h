#pragma once

#include "platform/core/component.h"

/// Shows pointing hands until the player has been through the menus once.
class First_Time_Hand : public Component {
public:
    List<Ref<Object>> Hand;
    bool Off_FT_InGamePlay = false;  ///< This one only records that the first time is over.
    bool Skip_Hand = false;

private:
    void onEnable() override;

    DESCRIBED(First_Time_Hand);
};

/// Shows its first child, a hint, until that is dismissed.
class handfirsttime : public Component {
public:
    void NotFirstTime();

private:
    void onStart() override;

    DESCRIBED(handfirsttime);
};

/// Records the day of the month of the first run, and whether the player came back on the next.
class myDate_Set : public Component {
public:
    bool Test = false;

private:
    void onEnable() override;

    DESCRIBED(myDate_Set);
};
