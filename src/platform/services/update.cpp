/*
 * Answers both update requests through one helper: the request is recorded, the plan it yields
 * sets the delay and the outcome, and the caller polls the returned operation.
 */
#include "platform/services/update.h"

#include "platform/services/device.h"
#include "platform/services/requests.h"

namespace services {
namespace {

Shared<UpdateOperation> begin(Plan plan, UpdateInfo result) {
    auto operation = Shared<UpdateOperation>::make();
    deliver(plan.delay, [=] {
        // `done` is set after a failure too, so a poller must also look at `successful`; `result`
        // then keeps its default.
        operation->done = true;
        operation->successful = plan.outcome == Outcome::Success;
        if (operation->successful) operation->result = result;
    });
    return operation;
}

}  // namespace

Shared<UpdateOperation> UpdateClient::getInfo() const {
    return begin(recordOnline(Request::UpdateInfo), {device::traits().updateAvailable});
}

Shared<UpdateOperation> UpdateClient::startUpdate(const UpdateInfo& info, UpdateOptions options) const {
    const char* detail = options.allowAssetPackDeletion ? "asset packs may go" : "asset packs stay";
    return begin(recordOnline(Request::UpdateStart, detail), info);
}

}  // namespace services
