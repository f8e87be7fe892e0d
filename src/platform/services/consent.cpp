/*
 * Works out whether the player must be asked for consent, shows the question and stores the answer
 * in the settings. `update` has to succeed before `status` tells anything; after that a stored
 * answer decides, and failing that the device's traits. Results reach the caller through the frame
 * queue, as long as its component exists.
 */
#include "platform/services/consent.h"

#include "platform/services/device.h"
#include "platform/services/settings.h"
#include "platform/services/views.h"

namespace services::consent {
namespace {

constexpr const char* kAnswerKey = "consent.agreed";

ClassWide<bool> updated;

Failure failureOf(const Plan& plan) {
    return plan.outcome == Outcome::Success ? Failure() : "The consent service did not answer";
}

}  // namespace

void Form::show(Component& owner, std::function<void(const Failure&)> dismissed) const {
    const Plan plan = record(Request::ConsentFormShow);
    Failure failure = failureOf(plan);
    if (!failure && scenes::findFirst<ConsentView>()) failure = "The form is already showing";
    if (failure) {
        deliver(owner, plan.delay, [=] { dismissed(failure); });
        return;
    }
    // The form can outlive the component that opened it, so the owner is held as a `Ref`. If it
    // has gone, the answer is still stored and only `dismissed` is skipped.
    openView<ConsentView>("ConsentForm")->onAnswer = [=, owner = Ref<Component>(owner)](bool agreed) {
        settings::setInt(kAnswerKey, agreed ? 1 : 0);
        if (owner) deliver(*owner, plan.delay, [=] { dismissed({}); });
    };
}

void update(Component& owner, const Parameters& parameters, std::function<void(const Failure&)> done) {
    const Plan plan = recordOnline(Request::ConsentUpdate, parameters.underAge ? "under age" : "of age");
    deliver(owner, plan.delay, [=] {
        // A later update that fails does not take back an earlier success.
        if (plan.outcome == Outcome::Success) updated = true;
        done(failureOf(plan));
    });
}

Status status() {
    if (!updated) return Status::Unknown;
    // Tests that an answer exists, not its value, so a stored refusal of 0 counts too.
    if (settings::has(kAnswerKey)) return Status::Obtained;
    return device::traits().consentRequired ? Status::Required : Status::NotRequired;
}

bool isFormAvailable() { return updated; }

void loadForm(Component& owner, std::function<void(Shared<Form>, const Failure&)> done) {
    const Plan plan = recordOnline(Request::ConsentFormLoad);
    const Failure failure = failureOf(plan);
    deliver(owner, plan.delay, [=] { done(failure ? nullptr : Shared<Form>::make(), failure); });
}

}  // namespace services::consent
