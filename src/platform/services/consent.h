#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/asset.h"
#include "platform/services/requests.h"

/// Asks the player once whether adverts may be shown, and keeps the answer.
namespace services::consent {

enum class Status { Unknown, NotRequired, Required, Obtained };

/// What `update` is told about the player.
struct Parameters {
    bool underAge = false;
    bool debugGeographyEea = false;  ///< Treat the test devices as being where consent is required.
    std::vector<std::string> testDevices;
};

/// The question on screen. It stays up across scene loads.
class Form {
public:
    /// Any answer makes the status `Obtained`.
    void show(Component& owner, std::function<void(const Failure&)> dismissed) const;
};

/// Finds out whether consent is required.
void update(Component& owner, const Parameters& parameters, std::function<void(const Failure&)> done);
/// `Unknown` until an update has succeeded.
Status status();
/// True once the status is known, also when no consent is required.
bool isFormAvailable();
void loadForm(Component& owner, std::function<void(Shared<Form>, const Failure&)> done);

}  // namespace services::consent
