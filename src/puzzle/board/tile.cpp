/*
 * Runs a tile from its appearance to its fall, and records which tiles touch at their ends. Each
 * `ConnectionPoint` reacts to the triggers of other points and sets the matching flag on its
 * parent tile. The controller reads those flags through `IsConnected` when it follows the track,
 * and starts turns with `BeginRotation`. Once the goal is reached, tiles outside the track are
 * thrown off the board.
 */
#include "puzzle/board/tile.h"

#include "platform/physics2d/body.h"
#include "platform/render/sprite.h"
#include "puzzle/controller.h"

namespace {

constexpr float kFirstScale = 0.1f;
constexpr float kGrowthPerSecond = 3;
constexpr float kEarliestAppearance = 0.2f;
constexpr float kLatestAppearance = 0.6f;
constexpr float kQuarterTurn = 90;

constexpr int kFallingOrder = 20;
constexpr Vec2 kWeakestThrow{2, 4};
constexpr Vec2 kStrongestThrow{6, 8};
constexpr float kThrowTorque = 360;
constexpr float kFloor = -20;

}  // namespace

COMPONENT(Tile, Component) {
    FIELDS(isStartTile, isGoalTile, isFixed, isSolid, isRotatable, type, row, column, rb);
    FIELDS(connectionPoint1, connectionPoint2, connected, rotating, rotationSpeed);
}

void Tile::onCreate() {
    rb = sibling<physics2d::Body>();
    if (!isEnd()) {
        sibling<render::Sprite>()->color = {0, 0, 0, 0};
        object().setLocalScale(Vec3(kFirstScale));
        randomTime = rng::range(kEarliestAppearance, kLatestAppearance);
    }
    // A solid tile keeps both points null and its flags false, so it never counts as connected.
    if (isSolid) return;
    connectionPoint1 = object().findChild(kFirstPoint);
    if (!isEnd()) connectionPoint2 = object().findChild(kSecondPoint);
}

void Tile::onFrame() {
    appear();
    if (GameManager_RollBall::instance->goalAchieved && rb) fall();
    if (rotating) turn();
}

void Tile::appear() {
    // Waits for the tile's random moment, then hands over to `ScaleAnim`. A fully grown tile has a
    // scale of exactly 1, so the wait does not begin again.
    if (!scaleAnim && object().localScale().x < 1) {
        timer += timing::delta();
        scaleAnim = timer > randomTime;
        if (scaleAnim) sibling<render::Sprite>()->color = colors::kWhite;
    }
    if (scaleAnim && !isEnd()) ScaleAnim();
}

void Tile::ScaleAnim() {
    // From 0.1 at 3 per second, growing takes about 0.3 seconds.
    const Vec3 grown = object().localScale() + kGrowthPerSecond * timing::delta();
    scaleAnim = grown.x < 1;
    object().setLocalScale(scaleAnim ? grown : math::kOne);
}

void Tile::fall() {
    sibling<physics2d::BoxCollider>()->isTrigger = true;
    const Vec3 position = object().position();
    // `kinematic` doubles as the mark of a tile not yet thrown; clearing it below makes the
    // impulse happen once.
    if (!connected && rb->kinematic && !isEnd()) {
        sibling<render::Sprite>()->sortingOrder = kFallingOrder;
        rb->kinematic = false;
        rb->frozen = false;
        const float sideways = rng::range(kWeakestThrow.x, kStrongestThrow.x);
        // Throws towards the middle: a tile at x = 2 gets between -2 and -6 sideways.
        rb->addImpulse({position.x > 0 ? -sideways : sideways, rng::range(kWeakestThrow.y, kStrongestThrow.y)});
        rb->addTorqueImpulse(kThrowTorque);
    }
    if (position.y < kFloor) {
        object().setPosition({position.x, kFloor, position.z});
        // Without its body the tile stays at the floor, and `onFrame` no longer calls this.
        destroyNow(rb);
    }
}

// Must not be called during a turn: the new target would be counted from an angle between
// quarters.
void Tile::BeginRotation() {
    rotation = object().eulerAngles().z;
    targetZ = rotation - kQuarterTurn;
    rotating = true;
}

void Tile::turn() {
    const float step = timing::delta() * rotationSpeed;
    // Stops when the next step would reach or pass the target, and lands on it exactly. From 0 to
    // -90 with steps of 27, the tile shows -27, -54, -81 and then -90.
    rotating = targetZ < rotation - step;
    if (rotating) rotation -= step;
    const Vec3 angles = object().eulerAngles();
    object().setEulerAngles({angles.x, angles.y, rotating ? rotation : targetZ});
}

bool Tile::IsConnected() {
    // A missing second point counts as met, so an end tile needs just its first.
    connected = p1Connected && (p2Connected || !connectionPoint2);
    return connected;
}

COMPONENT(ConnectionPoint, Component) { FIELDS(connectedTile, parentTile); }

void ConnectionPoint::onCreate() { parentTile = object().parent()->get<Tile>(); }

void ConnectionPoint::onTriggerEnter2d(physics2d::Collider& other) {
    if (other.object().hasTag(kTag)) link(other.object().parent());
}

void ConnectionPoint::onTriggerExit2d(physics2d::Collider& other) {
    if (other.object().hasTag(kTag)) link(nullptr);
}

// The neighbour and the parent's flag change together; the object's name decides which flag, so a
// point with another name sets neither.
void ConnectionPoint::link(Ref<Object> neighbour) {
    connectedTile = neighbour;
    if (object().name() == Tile::kFirstPoint) parentTile->p1Connected = static_cast<bool>(neighbour);
    if (object().name() == Tile::kSecondPoint) parentTile->p2Connected = static_cast<bool>(neighbour);
}
