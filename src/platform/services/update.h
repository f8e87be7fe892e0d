#pragma once

#include "platform/core/asset.h"

namespace services {

/// What the store knows of newer versions.
struct UpdateInfo {
    bool updateAvailable = false;
};

/// How an immediate, blocking update is run.
struct UpdateOptions {
    bool allowAssetPackDeletion = false;
};

/// A request under way, to be polled once a frame.
struct UpdateOperation {
    bool done = false;
    bool successful = false;
    UpdateInfo result;
};

/// The store's in-app update service.
class UpdateClient {
public:
    Shared<UpdateOperation> getInfo() const;
    Shared<UpdateOperation> startUpdate(const UpdateInfo& info, UpdateOptions options) const;
};

}  // namespace services
