/*
 * Sets up a fight with real physics but bare fighters, so that tests can deal blows directly and
 * step time to see the outcome. Hero and enemies come from one shared template and differ in side,
 * place and added components. Derived tests use the ready hero and add enemies themselves.
 */
#pragma once

#include "fight/enemies/enemy_ai.h"
#include "fight/fighters/health.h"
#include "fight/hero/combat.h"
#include "fight/input/input_manager.h"
#include "support/game_test.h"

/// A floor with a hero at the origin who faces -x. Its fighters have no looks and no clips.
class Arena : public GameTest {
protected:
    void SetUp() override {
        // The box is 2 high and centred at -1, so its top lies at y = 0, and it reaches from x =
        // -450 to 450.
        build(R"(object { name = "Floor", layer = "Environment", InputManager {},
                          physics.BoxCollider { size = { 900, 2, 20 }, center = { 0, -1, 0 } } })");
        hero = fighter("Player", 0, R"(UnitState {},
            PlayerCombat { currentDirection = "Right", PlayerMov = ref "Self", DirectionChecking = ref "Model",
                           weaponBone = ref "Model" },
            PlayerMovement { currentDirection = "Right", CollisionLayer = { "Environment" }, MoveBhai = true })")
                   ->get<PlayerCombat>();
        // Past the time in which a first hit would count as following another.
        stepSeconds(3);
    }

    // The side serves as both tag and layer. Doubled braces in the template become single ones,
    // while the inserted components are taken as they are and need single braces. The capsule, 1.8
    // high and centred at 0.9, stands with its foot at the fighter's position.
    static Ref<Object> fighter(const std::string& side, float x, const std::string& components) {
        return build(fmt::format(R"(
            local graph = require("art.animation.graph").new {{
              {{ "Idle" }}, parameters = {{ isGrounded = true, MovementSpeed = 0 }} }}
            return object {{ name = "Self", tag = "{0}", layer = "{0}", position = {{ {1}, 0, 0 }},
              physics.Body {{ frozenRotation = "All" }}, HealthSystem {{}}, {2},
              physics.CapsuleCollider {{ radius = 0.3, height = 1.8, center = {{ 0, 0.9, 0 }} }},
              object {{ name = "Model", anim.Animator {{ graph = graph }}, UnitAnimator {{}} }} }})",
                                 side, x, components));
    }

    /// An enemy who never spots the hero.
    Ref<EnemyAI> addEnemy(float x, const std::string& fields = "") {
        const auto mind = fmt::format(R"(EnemyAI {{ enableAI = true, sightDistance = 0, randomizeValues = false,
            animator = ref "Model", rb = ref "Self", capsule = ref "Self", CollisionLayer = {{ "Environment" }}, {} }})",
                                      fields);
        const Ref<EnemyAI> enemy = fighter("Enemy", x, mind)->get<EnemyAI>();
        // Lets the new enemy run for two frames before a test touches it.
        stepFrames(2);
        return enemy;
    }

    static fight::Attack blow(int damage, const Ref<Object>& from = {}) { return fight::Attack::make(damage, from); }
    static int healthOf(const Component& fighter) { return fighter.sibling<HealthSystem>()->CurrentHp; }

    Ref<PlayerCombat> hero;
};
