/*
 * Chooses the nearest candidate as the hero's target and moves the marker onto it. The trigger
 * finder keeps its list through enter and exit events, while the camera finder rebuilds its list
 * at each frame. Both then call beginSearch, pass candidates to consider, and mark the winner once
 * the whole list has been seen. A winner is handed to the hero through Emy_Near; finding none
 * leaves that field alone, and the hero's own aiming code drops a target that no longer fits.
 */
#include "openworld/hero/finders.h"

#include "openworld/hero/hero.h"
#include "openworld/people/enemy.h"
#include "openworld/people/enemy_parts.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

void mark(const Ref<Object>& candidate, bool marked) {
    // A candidate without KRV_AI_Enemy may be listed and chosen, but has no marker to switch.
    if (const Ref<KRV_AI_Enemy> enemy = candidate->get<KRV_AI_Enemy>()) setShown(enemy->_Aim, marked);
}

}  // namespace

COMPONENT(TargetFinder, Component) {
    FIELDS(AC_Half, AC_Full, AC_Cam, _tpc_obj, _This, _Player, _Player_SC, _Player_MC, min_Distance, max_Distance);
    FIELDS(clos_Distance, find_Distance, my_Distance, _Aim_Player, _txt, nearestEnemy, _AI_List);
    FIELDS(kRV, Can_Drive_Traffic, _Ai_Human, _Ai_Vehicle, _Ai_TrafficCar, _Ai_Traffic, _Ai_Layer, xXx);
    OPERATIONS(Btn_Add, Btn_Remove, Btn_Remove_Now, Btn_Null);
}

void TargetFinder::Btn_Add(Ref<Object> candidate) {
    show(_Aim_Player);
    mark(candidate, false);
    _AI_List.push_back(candidate);
}

void TargetFinder::Btn_Remove(Ref<Object> candidate) {
    show(_Aim_Player);
    mark(candidate, false);
    _AI_List.remove(candidate);
}

void TargetFinder::Btn_Null(bool on) {
    if (!on) {
        // The loop walks a copy because Btn_Remove changes _AI_List. Destroyed objects are
        // skipped, since mark would reach into them.
        for (const Ref<Object>& candidate : List<Ref<Object>>(_AI_List)) {
            if (candidate) Btn_Remove(candidate);
        }
    }
    if (AC_Half) _Player_MC->setEnabled(on);
    if (AC_Full || AC_Cam) _Player_SC->setEnabled(on);
}

void TargetFinder::onTriggerEnter(physics::Collider& other) {
    if (const Ref<Object> candidate = targetBehind(other)) Btn_Add(candidate);
}

void TargetFinder::onTriggerExit(physics::Collider& other) {
    if (const Ref<Object> candidate = targetBehind(other)) Btn_Remove(candidate);
}

void TargetFinder::beginSearch() {
    nearestEnemy = nullptr;
    // Starting from infinity lets the first candidate within range win.
    clos_Distance = math::kInfinity;
}

bool TargetFinder::consider(const Ref<Object>& candidate, float farthest) {
    find_Distance = math::distance(_Player->position(), candidate->position());
    // Both range ends count as inside, and a tie keeps the earlier candidate. With a range of 2 to
    // 30, distances 12, 8, 8 and 40 choose the first 8.
    if (find_Distance < min_Distance || find_Distance > farthest || find_Distance >= clos_Distance) return false;
    nearestEnemy = candidate;
    clos_Distance = my_Distance = find_Distance;
    return true;
}

COMPONENT(TPC_Ai_Get_Set, TargetFinder) {}

void TPC_Ai_Get_Set::onCreate() {
    TargetFinder::onCreate();
    tpc_ai_vn = this;
}

void TPC_Ai_Get_Set::onFrame() {
    beginSearch();
    // Read before the purge, so that the frame in which the last candidate is destroyed still
    // brings _Aim_Player back. A list that was already empty leaves it as it is.
    const bool hadCandidates = !_AI_List.empty();
    // Destroyed candidates must go before the loops below call active() on them.
    std::erase_if(_AI_List, [](const Ref<Object>& candidate) { return !candidate; });
    for (const Ref<Object>& candidate : _AI_List) {
        if (candidate->active()) consider(candidate, max_Distance);
    }
    for (const Ref<Object>& candidate : _AI_List) {
        if (candidate->active()) mark(candidate, candidate == nearestEnemy);
    }
    if (hadCandidates) setShown(_Aim_Player, !nearestEnemy);
    // The cast drops the fraction, so 12.9 reads "12".
    _txt->setText(nearestEnemy ? std::to_string(static_cast<int>(my_Distance)) : "0");
    if (nearestEnemy) _tpc_obj->Emy_Near = nearestEnemy;
}

COMPONENT(TPC_Ai_Get_Set_Cam, TargetFinder) {
    FIELDS(cam, aim_off, aimTargetUI, returnSpeed, originalPosition);
    OPERATIONS(Btn_Aim_On_Off, IsVisible);
}

void TPC_Ai_Get_Set_Cam::onCreate() {
    TargetFinder::onCreate();
    tpc_ai_vn = this;
}

void TPC_Ai_Get_Set_Cam::onEnable() {
    // A hero assigned beforehand is kept; otherwise the current instance is used.
    if (!_tpc_obj) _tpc_obj = TPC_Obj::_tpc_obj;
}

void TPC_Ai_Get_Set_Cam::onStart() { originalPosition = aimTargetUI->object().localPosition(); }

bool TPC_Ai_Get_Set_Cam::IsVisible(Ref<render::Camera> camera, Ref<Object> target) {
    // Only the object's position is tested, so one whose edge shows while its origin is outside
    // counts as unseen, and one behind a wall counts as seen.
    return camera->frustum().contains(target->position());
}

void TPC_Ai_Get_Set_Cam::onFrame() {
    // A target that left the view is missing from the rebuilt list, so it must be remembered for
    // its marker to be cleared.
    const Ref<Object> lastTarget = nearestEnemy;
    _AI_List.clear();
    for (const char* tag : {"Human", "TrafficCar"}) {
        for (const Ref<Object>& candidate : scenes::findAllWithTag(tag)) {
            if (IsVisible(cam, candidate)) _AI_List.push_back(candidate);
        }
    }
    beginSearch();
    my_Distance = 0;
    // consider accepts a distance equal to its limit. The next smaller float makes max_Distance
    // itself too far: 50 becomes about 49.999996.
    const float justInside = std::nextafter(max_Distance, 0.0f);
    for (const Ref<Object>& candidate : _AI_List) consider(candidate, justInside);
    // Only the target wears its marker, as with the trigger finder: one that led the search for a moment, or was the
    // target before, is not the hero's target.
    if (lastTarget && lastTarget != nearestEnemy) mark(lastTarget, false);
    for (const Ref<Object>& candidate : _AI_List) mark(candidate, candidate == nearestEnemy);
    moveReticle();
    if (!nearestEnemy) return;
    _tpc_obj->Emy_Near = nearestEnemy;
    logging::info("Nearest target: {}", nearestEnemy->name());
}

void TPC_Ai_Get_Set_Cam::moveReticle() {
    Vec3 onScreen;
    if (nearestEnemy && !aim_off)
        onScreen = cam->worldToScreen(nearestEnemy->get<KRV_AI_Enemy>()->_RayCast->position());
    const bool locked = onScreen.z > 0;
    Object& reticle = aimTargetUI->object();
    Vec3 goal = originalPosition;
    if (locked) {
        goal = reticle.parent()->pointToLocal(Vec3(onScreen.x, onScreen.y, 0));
        // The resting depth is kept, so the reticle moves only within its own plane.
        goal.z = originalPosition.z;
    }
    // The step is a share of the remaining gap: at 60 frames a second 11.69 / 60 closes about 19%
    // of it, fast at first and then slower. The same glide takes the reticle back to rest.
    reticle.setLocalPosition(math::lerp(reticle.localPosition(), goal, returnSpeed * timing::delta()));
    aimTargetUI->color = locked ? colors::kRed : colors::kWhite;
    aimTargetUI->setEnabled(true);
}
