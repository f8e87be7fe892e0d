/*
 * Holds the colliders in two bounding volume trees, one for those with a body and one for the
 * rest, and brings them up to date on demand. Changes only mark a body or proxy as stale and queue
 * it once; `catchUp` then works off both queues. Leaves are larger than their boxes, so a small
 * move leaves the tree alone. A leaf that does change queues its proxy to look for new neighbours.
 */
#include "platform/physics/simulation/space.h"

#include <algorithm>

#include "platform/physics/geometry/touch.h"

namespace physics {
namespace {

// What moves is given room in its tree, so that it seldom has to be filed anew.
constexpr float kRoom = 0.25f;
constexpr float kStepsAhead = 6;

}  // namespace

Proxy* Space::add(Collider& collider) {
    // Ids only grow, so the end is the right hint.
    Proxy& proxy = *proxies_.emplace_hint(proxies_.end(), ++lastId_, std::make_unique<Proxy>())->second;
    proxy.collider = &collider;
    proxy.id = lastId_;
    markStale(proxy);
    return &proxy;
}

void Space::remove(Proxy& proxy) {
    if (proxy.leaf) treeOf(proxy).remove(proxy.leaf);
    proxy.leaveBody();
    proxy.collider = nullptr;
    // Pairs may still point at the proxy, so it is kept alive until `dropRemoved`; the null
    // collider tells them that it is gone.
    removed_.push_back(std::move(proxies_.extract(proxy.id).mapped()));
}

void Space::markStale(Proxy& proxy) {
    proxy.followsBody = false;
    if (!std::exchange(proxy.stale, true)) staleProxies_.push_back(&proxy);
}

void Space::markMoved(Proxy& proxy) {
    // Read before `markStale` clears the flag. A proxy that was already stale for another reason
    // needs the full refresh, even if its body is now being written.
    const bool onlyFollowed = proxy.followsBody || !proxy.stale;
    markStale(proxy);
    proxy.followsBody = onlyFollowed && writing_ != nullptr && proxy.body == writing_;
}

void Space::add(BodyState& body) {
    if (body.body().sweepsTransformMoves) sweeping_.push_back(&body);
    reclassify(body);
    offerBodyTo(body.object());
}

void Space::offerBodyTo(const Object& object) {
    for (const Ref<Collider>& collider : object.getAllInChildren<Collider>()) {
        if (Proxy* proxy = Proxy::of(*collider)) {
            proxy->seeksBody = true;
            markStale(*proxy);
        }
    }
}

void Space::remove(BodyState& body) {
    for (Proxy* proxy : body.proxies) {
        // Not done with `leaveBody`, which would erase from the list being walked.
        proxy->body = nullptr;
        proxy->seeksBody = true;
        markStale(*proxy);
    }
    std::erase(dynamic_, &body);
    std::erase(sweeping_, &body);
    std::erase(staleBodies_, &body);
}

void Space::markStale(BodyState& body) {
    if (body.isDynamic() && !std::exchange(body.stale, true)) staleBodies_.push_back(&body);
}

void Space::reclassify(BodyState& body) {
    std::erase(dynamic_, &body);
    for (Proxy* proxy : body.proxies) markStale(*proxy);
    if (!body.isDynamic()) return;
    body.depth = 0;
    for (Ref<Object> above = body.object().parent(); above; above = above->parent()) ++body.depth;
    // Taken out and put in again, so a changed depth is heeded too. The list stays sorted by
    // depth, with parents before their children.
    dynamic_.insert(std::ranges::upper_bound(dynamic_, body.depth, {}, &BodyState::depth), &body);
}

void Space::catchUpBodies(bool nextAreBetweenSteps) {
    for (BodyState* body : staleBodies_) {
        body->stale = false;
        // The flag describes the time when these writes were made; the new value applies to later
        // ones.
        body->readTransform(betweenSteps_);
    }
    staleBodies_.clear();
    betweenSteps_ = nextAreBetweenSteps;
}

void Space::catchUp() {
    // Bodies go first, as the shapes of dynamic ones are placed by the body's pose.
    catchUpBodies(betweenSteps_);
    if (staleProxies_.empty()) return;
    for (Proxy* proxy : staleProxies_) {
        proxy->stale = false;
        if (proxy->collider) refresh(*proxy);
    }
    staleProxies_.clear();
    still_.balance();
    movers_.balance();
}

void Space::refresh(Proxy& proxy) {
    // Noted now because `Proxy::refresh` clears it.
    const bool changesBody = proxy.seeksBody;
    proxy.refresh();
    if (!changesBody) {
        cover(proxy, proxy.box);
        return;
    }
    // Has to happen before `amongMovers` changes, while it still names the tree that holds the
    // leaf.
    if (proxy.leaf) treeOf(proxy).remove(proxy.leaf);
    proxy.amongMovers = proxy.body != nullptr;
    proxy.leaf = treeOf(proxy).insert(padded(proxy.box, kTouchDistance), &proxy);
    seekPairs(proxy);
}

void Space::cover(Proxy& proxy, const Aabb& box) {
    if (proxy.leaf->volume.Contain(padded(box, kTouchDistance))) return;
    const btVector3 ahead = proxy.isDynamic() ? proxy.body->motion * kStepsAhead : btVector3(0, 0, 0);
    // For a motion of 0.1 per step the leaf gets 0.25 of room on all sides and another 0.6 ahead,
    // enough for several steps without another move.
    treeOf(proxy).move(proxy.leaf, stretched(padded(box, kRoom), ahead));
    seekPairs(proxy);
}

void Space::seekPairs(Proxy& proxy) {
    if (!std::exchange(proxy.seeksPairs, true)) seekingPairs_.push_back(&proxy);
}

}  // namespace physics
