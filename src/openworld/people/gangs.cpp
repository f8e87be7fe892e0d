/*
 * Fills the streets with attackers while a mission is under way and empties them after it. Each
 * frame looks up the strength for the current mission, drops those who are gone, and then either
 * withdraws the rest or adds at most one member and a boss. Newcomers are spawned at the post,
 * which has to be moved before each of them. The boss is kept apart from onStreet_ and does not
 * count towards the number of members.
 */
#include "openworld/people/gangs.h"

#include "openworld/missions/phone_missions.h"
#include "openworld/missions/progress_keys.h"
#include "openworld/missions/story.h"
#include "openworld/people/enemy.h"
#include "openworld/people/police_post.h"
#include "platform/kits/fighters/fighter.h"
#include "platform/kits/fighters/weapons.h"
#include "platform/render/camera.h"
#include "platform/render/frustum.h"

namespace {

constexpr int kStoryMissions = 2;
constexpr float kPersonReach = 1;  ///< From a person's feet to beyond his shoulders.

}  // namespace

RECORD(StreetGangs::Strength) { FIELDS(members, health, arrival, attackInterval, spread, runSpeed, boss, bossHealth); }

COMPONENT(StreetGangs, Component) { FIELDS(_Player, post, members, bossMember, levels); }

// Story missions come first and phone missions are numbered after them. A stored story value of 1
// gives mission 2; once it reaches 2, a stored phone value of 4 gives 2 + 1 + 4 = 7.
int StreetGangs::currentMission() {
    const int story = storedMission(keys::kStoryMission);
    if (story < kStoryMissions) return story + 1;
    return kStoryMissions + 1 + storedMission(keys::kPhoneMission);
}

bool StreetGangs::missionUnderWay() {
    const Ref<Game_Mission>& calls = Game_Mission::gm_Inst;
    return Code_Mission_Wise::storyRuns() || (calls && calls->_GameMission && !calls->_GameMission_Complete);
}

void StreetGangs::onEnable() { nextArrival_ = timing::now() + (strength() ? strength()->arrival : 0); }

const StreetGangs::Strength* StreetGangs::strength() const {
    if (levels.empty()) return nullptr;
    // Missions count from 1 and levels from 0. With five levels, mission 3 uses index 2 and
    // mission 9 stays at index 4.
    const size_t index = std::min<size_t>(static_cast<size_t>(currentMission() - 1), levels.size() - 1);
    return &levels[index];
}

void StreetGangs::onFrame() {
    const Strength* now = strength();
    if (!now || !_Player || !_Player->active() || members.empty()) return;
    // This has to come first, because standTo and slipAway use the members without testing them
    // for null.
    forgetTheFallen();
    if (!missionUnderWay()) return slipAway();
    standTo(true);
    const int mission = currentMission();
    // mission_ remembers whose boss has come, so one who falls is not replaced in the same
    // mission. It starts at 0, which no mission has, so the first one passes too.
    if (now->boss && bossMember && mission_ != mission && !boss_) {
        mission_ = mission;
        boss_ = bring(bossMember, now->bossHealth, *now);
    }
    // A full street leaves nextArrival_ as it is. If that time has passed when a member falls, his
    // place is filled at once.
    if (static_cast<int>(onStreet_.size()) >= now->members || timing::now() < nextArrival_) return;
    nextArrival_ = timing::now() + now->arrival;
    bringOne(*now);
}

void StreetGangs::bringOne(const Strength& strength) {
    const Ref<Object>& source = members[static_cast<size_t>(next_) % members.size()];
    next_ = (next_ + 1) % static_cast<int>(members.size());
    onStreet_.push_back(bring(source, strength.health, strength));
}

Ref<Object> StreetGangs::bring(const Ref<Object>& source, int health, const Strength& strength) {
    // With a stopping distance of 0 the way has to be clear right up to the hero.
    post->moveNear(_Player->position(), 0);
    const Ref<Object> member = spawn(source, post->object().position(), post->object().rotation());
    if (const Ref<KRV_AI_Enemy> enemy = member->get<KRV_AI_Enemy>()) {
        // Both values are set, so that the member starts at full health whatever his template
        // holds.
        enemy->_Health_Max = enemy->_Health_Now = health;
        enemy->Btn_Attack();
    }
    for (const Ref<kits::Weapon>& weapon : member->getAllInChildren<kits::Weapon>()) {
        weapon->interval = strength.attackInterval;
    }
    for (const Ref<kits::ShooterWeapon>& gun : member->getAllInChildren<kits::ShooterWeapon>()) {
        gun->spread = strength.spread;
    }
    if (const Ref<kits::FighterControl> legs = member->get<kits::FighterControl>()) legs->runSpeed = strength.runSpeed;
    return member;
}

void StreetGangs::slipAway() {
    standTo(false);
    const render::Frustum sight = post->view->frustum();
    // Tests and destroys in one go. Returning true makes the caller drop its reference at once; a
    // member still in sight stays and is tried again in the next frame.
    const auto leaves = [&](const Ref<Object>& member) {
        if (sight.touches(member->position(), kPersonReach)) return false;
        destroy(member);
        return true;
    };
    std::erase_if(onStreet_, leaves);
    if (boss_ && leaves(boss_)) boss_ = nullptr;
}

void StreetGangs::standTo(bool fighting) {
    // Runs every frame, so those who were still in sight when a mission ended take up the fight
    // again when the next one starts.
    const auto set = [fighting](const Ref<Object>& member) {
        if (const Ref<kits::FighterBrain> mind = member->get<kits::FighterBrain>()) mind->setEnabled(fighting);
    };
    std::ranges::for_each(onStreet_, set);
    if (boss_) set(boss_);
}

void StreetGangs::forgetTheFallen() {
    const auto fallen = [](const Ref<Object>& member) {
        if (!member || !member->active()) return true;
        const Ref<KRV_AI_Enemy> enemy = member->get<KRV_AI_Enemy>();
        // A member without a KRV_AI_Enemy counts as fallen, so each template needs one to stay on
        // the list.
        return !enemy || enemy->Die;
    };
    std::erase_if(onStreet_, fallen);
    if (boss_ && fallen(boss_)) boss_ = nullptr;
}
