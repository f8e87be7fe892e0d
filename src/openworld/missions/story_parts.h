#pragma once

#include "platform/core/component.h"
#include "platform/physics/listeners.h"

namespace ui {
class Text;
}

/// A zone of a story task. It heeds only a collider with the tag `Tag` on an object named `Name`.
class CMW_Collider : public Component, public physics::ContactListener {
public:
    std::string Tag;
    std::string Name;
    bool Lazer = false;
    bool Baby_Pick = false;
    bool Baby_Drop = false;
    bool Zombie = false;
    bool _Next_Chk = false;  ///< It only leads on to `_Next_Obj`.
    Ref<Object> _Next_Obj;
    Ref<Object> _This_Obj;

    void onTriggerEnter(physics::Collider& other) override;
    void onTriggerExit(physics::Collider& other) override;

private:
    void onEnable() override { _This_Obj = object(); }
    bool heeds(const physics::Collider& other) const { return other.hasTag(Tag) && other.object().name() == Name; }

    DESCRIBED(CMW_Collider);
};

/// Opens the task's description when it is enabled in a story mission.
class CMW_JustOn : public Component {
    void onEnable() override;

    DESCRIBED(CMW_JustOn);
};

/// The two pages of talk that lead into a task.
class Code_ChatBox : public Component {
public:
    List<Ref<Object>> Spider;  ///< The hero's portrait in each skin.
    int Number = 0;
    Ref<Object> Chat_1;
    Ref<Object> Chat_2;
    List<Ref<Object>> LetGo;  ///< Hidden with the first page.
    float Timer = 0;          ///< Seconds that the second page shows.
    int Num = 0;              ///< The task that follows.

    void Btn_Chat_Next(int task);
    void Btn_Call_Done();

private:
    void onEnable() override;
    void Btn_Call();

    DESCRIBED(Code_ChatBox);
};

/// Shows an object, such as a sound, while the hero is near a place.
class Code_MW_Audio : public Component {
public:
    Ref<::Object> Player;
    Ref<::Object> Object;  ///< The place.
    float max_Distance = 0;
    float cut_Distance = 0;  ///< As last measured.
    bool _Near = false;
    Ref<::Object> _OnOff;

private:
    void onEnable() override { call(); }
    void onDisable() override { cancelAllCalls(); }
    void call();

    DESCRIBED(Code_MW_Audio);
};

/// Makes its object the one to which the story measures the hero's distance, or shows that distance.
class Code_MW_Hud_Text : public Component {
public:
    bool Hud_Active = false;
    bool Text_Active = false;
    Ref<ui::Text> Text_Copy;

private:
    void onEnable() override;
    void onDisable() override { cancelAllCalls(); }
    void _tsk();
    void call();

    DESCRIBED(Code_MW_Hud_Text);
};

/// A while after it is enabled, shows the current task's objects (`_Air`) or hides them (`_Ground`).
class Code_MW_UI : public Component {
public:
    float _Timer = 0;
    int _Level = 0;
    bool _Air = false;
    bool a_Lazer = false;
    bool a_Baby = false;
    List<Ref<Object>> a_Lazer_Obj;
    List<Ref<Object>> a_Baby_Obj;
    bool _Ground = false;
    bool g_Lazer = false;
    bool g_Baby = false;
    List<Ref<Object>> g_Lazer_Obj;
    List<Ref<Object>> g_Baby_Obj;

private:
    void onEnable() override;
    void switchObjects();

    DESCRIBED(Code_MW_UI);
};
