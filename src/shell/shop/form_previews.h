#pragma once

#include "platform/core/component.h"

/// A row of models that shows its first, and keeps a settings key at 1 while it is enabled.
class FormPreview : public Component {
public:
    void check(int index) { showOnly(models(), index); }

protected:
    void onCreate() override;

private:
    void onEnable() override;
    void onDisable() override;
    virtual const List<Ref<Object>>& models() const = 0;
    virtual const char* activeKey() const = 0;

    DESCRIBED(FormPreview);
};

/// The preview of the monsters.
class myMonster : public FormPreview {
public:
    static inline Ref<myMonster> instanceM;

    List<Ref<Object>> monster;

private:
    void onCreate() override;
    const List<Ref<Object>>& models() const override { return monster; }
    const char* activeKey() const override { return "monsteractive"; }

    DESCRIBED(myMonster);
};

/// The preview of the robot cars.
class myRoboCar : public FormPreview {
public:
    static inline Ref<myRoboCar> instanceM;

    List<Ref<Object>> RobotCar;

private:
    void onCreate() override;
    const List<Ref<Object>>& models() const override { return RobotCar; }
    const char* activeKey() const override { return "RoboCaractive"; }

    DESCRIBED(myRoboCar);
};

/// One monster of the preview: takes its place and stores its name when shown.
class myMonsterSelection : public Component {
public:
    std::string num;
    Vec3 pos;  ///< Local.

private:
    void onCreate() override { store(); }
    void onEnable() override;
    void onStart() override { store(); }
    void store() const;

    DESCRIBED(myMonsterSelection);
};

/// Marks one robot car of the preview.
class myRoboCarSelection : public Component {
    DESCRIBED(myRoboCarSelection);
};
