/*
 * Keeps people and vehicles appearing round this object, up to the manager's limits. Enabling
 * decides whether spawning is allowed; each frame then runs two separate countdowns, one for a
 * person at a random point of the navigation surface, one for vehicles on road nodes outside the
 * camera's view. Each spawned object carries a PopulationSlot, which raises the manager's count
 * and lowers it again on destruction. The manager must exist before onCreate, which keeps a
 * reference to it.
 */
#include "openworld/traffic/spawner.h"

#include <algorithm>

#include "openworld/missions/story.h"
#include "openworld/traffic/driver.h"
#include "openworld/traffic/manager.h"
#include "openworld/traffic/removal.h"
#include "openworld/traffic/roads.h"
#include "platform/navigation/surface.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/frustum.h"

namespace {

constexpr int kStoryMissionWithTraffic = 1;
constexpr float kNodeSearchRadius = 300;
constexpr float kDropHeight = 0.5f;
constexpr float kHumanScatter = 200;
constexpr float kGroundSearchRadius = 150;
constexpr float kRoomRoundHuman = 25;

bool isAnyNear(Vec3 point, float radius, std::initializer_list<std::string_view> tags) {
    return std::ranges::any_of(physics::overlapSphere(point, radius), [&](const Ref<physics::Collider>& collider) {
        return std::ranges::find(tags, collider->object().tag()) != tags.end();
    });
}

}  // namespace

/// One place in the manager's count of people or vehicles, given back however its object comes to be destroyed.
class PopulationSlot : public Component {
public:
    static void take(Object& holder, int AIContoller::*count) {
        holder.add<PopulationSlot>()->count_ = count;
        ++(*AIContoller::manager.*count);
    }

private:
    void onDestroy() override {
        // Covers a manager destroyed before this object, and a slot that did not go through take.
        if (count_ && AIContoller::manager) --(*AIContoller::manager.*count_);
    }

    int AIContoller::*count_ = nullptr;

    DESCRIBED(PopulationSlot);
};

COMPONENT(PopulationSlot, Component) {}

COMPONENT(CreateAI, Component) {
    FIELDS(AI, InstantiateTime, nodeMask, Mission, Number, Allow, createHumans, createVehicles, createVehicles_Min,
           createVehicles_Max, vehicleTimer, humanTimer, AIVehicle, AiVehicleCreated, offsetDistance, randomWay);
    OPERATIONS(InstantiateVehicle, CeateAIHuman);
}

void CreateAI::onCreate() { AI = AIContoller::manager; }

void CreateAI::onEnable() {
    Mission = Code_Mission_Wise::storyRuns();
    if (Code_Mission_Wise::cmw_Inst) Number = Code_Mission_Wise::cmw_Inst->_Level_Number;
    // Without a story mission spawning is allowed; with one, just for the mission of this number.
    Allow = !Mission || Number == kStoryMissionWithTraffic;
    if (Allow) createHumans = createVehicles = true;
}

void CreateAI::onFrame() {
    if (!Allow) return;
    if (const List<Ref<Object>>& people = AI->humansPrefabs; createHumans && !people.empty()) {
        // The exact test works because moveTowards lands on 0. The wait restarts even if no person
        // was added.
        if (humanTimer == 0) {
            CeateAIHuman(people[rng::range(0, people.count())]);
            humanTimer = InstantiateTime;
        } else {
            humanTimer = math::moveTowards(humanTimer, 0, timing::delta());
        }
    }
    if (createVehicles && !AI->vehiclesPrefabs.empty()) {
        if (vehicleTimer == 0) {
            // The timer restarts in there once a node has been tried, so a search that finds none
            // is repeated in the next frame.
            spawnOnUnseenNodes();
        } else {
            vehicleTimer = math::moveTowards(vehicleTimer, 0, timing::delta());
        }
    }
}

void CreateAI::CeateAIHuman(Ref<Object> source) {
    if (AI->currentHumans >= AI->maxHumans) return;
    const Vec3 wished = object().position() + rng::insideUnitSphere() * kHumanScatter;
    // Most draws lie so far off that the person would be cleared away in the same frame.
    const Ref<DestroyGameObject> removal = source->get<DestroyGameObject>();
    // Height is ignored: an offset of 30 by 40 is 50 away and passes a clearDistance of 69, while
    // 60 by 80 is 100 away and is dropped.
    if (removal && math::length(math::flat(wished - object().position())) >= removal->clearDistance) return;
    const std::optional<Vec3> ground = nav::sample(wished, kGroundSearchRadius);
    if (!ground || isAnyNear(*ground, kRoomRoundHuman, {"Human", "Vehicle"})) return;
    // Counted after the spawn, so that dropped draws do not use up a place.
    PopulationSlot::take(*spawn(source, *ground, math::kNoRotation), &AIContoller::currentHumans);
}

void CreateAI::spawnOnUnseenNodes() {
    const Ref<render::Camera> camera = render::Camera::main();
    if (!camera || AI->currentVehicles >= AI->maxVehicles) return;
    const render::Frustum view = camera->frustum();
    const Vec3 centre = object().position();
    const float reach = std::min(createVehicles_Max, kNodeSearchRadius);
    for (const Ref<physics::Collider>& collider : physics::overlapSphere(centre, reach, nodeMask)) {
        const float distance = math::distance(centre, collider->object().position());
        const Ref<Node> node = collider->sibling<Node>();
        // The search returns colliders that merely reach into the sphere, so a node's own position
        // can still lie beyond the band.
        if (!node || distance <= createVehicles_Min || distance >= createVehicles_Max) continue;
        if (view.touches(collider->bounds())) continue;
        // The loop goes on after a spawn, so one pass can fill several nodes; that is why
        // InstantiateVehicle checks the limit again.
        InstantiateVehicle(node);
        vehicleTimer = InstantiateTime;
    }
}

// Needs a non-empty vehiclesPrefabs, which onFrame has checked for its own calls. A node with no
// solid ground below it gets no vehicle.
void CreateAI::InstantiateVehicle(Ref<Node> node) {
    const Vec3 place = node->object().position();
    if (AI->currentVehicles >= AI->maxVehicles || isAnyNear(place, offsetDistance, {"Vehicle"})) return;
    const Ref<Object> source = AI->vehiclesPrefabs[rng::range(0, AI->vehiclesPrefabs.count())];
    const physics::Hit ground =
        physics::raycast(place, -math::kUp, math::kInfinity, {physics::kDefaultLayers, physics::Triggers::Skip});
    if (!ground) return;
    AiVehicleCreated = spawn(source, ground.point + math::kUp * kDropHeight, math::kNoRotation);
    AiVehicleCreated->setName("AIVehicle");
    PopulationSlot::take(*AiVehicleCreated, &AIContoller::currentVehicles);
    putInLane(*AiVehicleCreated, *node);
}

// Gives a new vehicle its direction and lane in the terms that AIControl goes on with. The
// neighbour on the chosen side must be set. The driver class is written ::AIVehicle because a
// field of CreateAI hides its name.
void CreateAI::putInLane(Object& vehicle, const Node& node) {
    const bool twoWay = node.mode == road::kTwoWay;
    // The upper bound is left out, so this draws 1 for backwards or 2 for forwards.
    if (twoWay) randomWay = rng::range(1, 3);
    const bool backwards = twoWay && randomWay == 1;

    ::AIVehicle& driver = *vehicle.get<::AIVehicle>();
    driver.wayMove = backwards ? WayMove::Left : WayMove::Right;
    driver.myStatue = backwards ? road::kNextPoint : road::kPreviousPoint;
    driver.currentNode = node.object();
    driver.nextNode = backwards ? node.previousNode : node.nextNode;
    vehicle.lookAt(driver.nextNode->position());
    // The halving applies to the one-way case alone: a width of 5 shifts the vehicle by 5 on a
    // two-way road, and by -2.5 to 0 on a one-way road.
    vehicle.translate(math::kRight * (twoWay ? node.widthDistance : rng::range(-node.widthDistance, 0.0f) / 2));
}
