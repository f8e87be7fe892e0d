#pragma once

#include "platform/core/component.h"

/// A record for the probe's fields.
struct ProbePart {
    int size = 0;
    Ref<Object> anchor;

    DESCRIBED_DATA(ProbePart);
};

/// An asset for the probe's fields.
struct ProbeAsset : Asset {
    float weight = 0;

    void onLoaded() override;

    DESCRIBED_DATA(ProbeAsset);
};

/// Writes the calls that it gets into a shared journal, and runs bindings in some of them.
class Probe : public Component {
public:
    enum class Mood { Calm, Wild = 5 };

    /// Entries such as "A.enable", joined by blanks.
    static inline ClassWide<std::string> journal;
    /// Empties the journal and gives what it held.
    static std::string take() { return std::exchange(*journal, {}); }

    int number = 0;
    Mood mood = Mood::Calm;
    Color color;
    LayerMask mask;
    Ref<Object> target;
    Ref<Probe> friendProbe;
    List<ProbePart> parts;
    Shared<ProbePart> sharedPart;
    Shared<ProbeAsset> asset;
    Bindings whenEnabled;
    Bindings whenDisabled;
    bool notesTicks = false;
    float delay = 0;         ///< Read only, as a time.
    std::string Next_Scene;  ///< Read only, as the name of a scene.

    void note(const std::string& what);
    void ping() { note("ping"); }
    void pong() { note("pong"); }
    void pingEveryFrame();
    void useTarget() { note(target->name()); }
    void spawnTarget() { target = spawn(target); }
    void vanish() { destroyNow(object()); }

private:
    void onCreate() override { note("create"); }
    void onEnable() override;
    void onStart() override { note("start"); }
    void onDisable() override;
    void onDestroy() override { note("destroy"); }
    void onFrame() override;
    void onPhysicsStep() override;
    void onLateFrame() override;

    DESCRIBED(Probe);
};
