#pragma once

#include "fight/powers/targeted_powers.h"

class qvSpringRope;

/// The spider hero's webs: a tap zips to an enemy, a hold pulls it in, and shots tie it up.
class SpiderPower_Fight : public TargetedPowers {
public:
    Ref<qvSpringRope> Rope;
    Ref<Object> InHandRopePos;
    Ref<Object> DummyHandPos;  ///< Stays where the hand was when the line left it.
    Ref<ui::Button> WebReachBtn;
    Ref<ui::Button> WebThrowBtn;
    Ref<ui::Button> WebPullBtn;
    Ref<ui::Button> WebComboBtn;
    Ref<Object> WebObj;  ///< The template of a shot.
    Ref<Object> LeftPos;
    Ref<Object> RightPos;

    float PullTime = kHoldSeconds;  ///< Seconds of holding left until the zip becomes a pull.
    bool webReach = false;          ///< A zip or a pull is under way.
    bool webReachUp = false;        ///< Its button was let go.
    bool PullEnemyCheck = false;    ///< It is a pull.
    Ref<Object> closestEnemy;       ///< Has no effect.

    void OnWebClick();
    void OnWebClickUp();
    void SpawnWeb() { startRoutine(castLine()); }
    void WebShootClick();
    void web_shoot_left() { fireFrom(*LeftPos); }
    void web_shoot_right() { fireFrom(*RightPos); }
    void ReleaseRope();
    void ReachToEnemy() {}
    void IdleNow() override;

private:
    void onEnable() override;
    void onFrame() override;
    List<Ref<ui::Button>> buttons() const override { return {WebReachBtn, WebThrowBtn, WebPullBtn, WebComboBtn}; }
    void fireFrom(const Object& hand) const { spawn(WebObj, hand.position(), hand.rotation()); }
    Routine castLine();
    Routine pull(Ref<Object> enemy);
    Routine zip();

    DESCRIBED(SpiderPower_Fight);
};
