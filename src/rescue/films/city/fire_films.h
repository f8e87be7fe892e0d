#pragma once

#include "rescue/films/film.h"

class CameraBomb;

/// A gas cylinder falls off a bicycle and blows up. The first part ends when `Cycender` is shown; `NextW` goes on.
class GasFireFilm : public PoliceFilm {
public:
    // The cameras, in the order in which they are used.
    Ref<Object> CamCar;
    Ref<Object> CamS;
    Ref<Object> CamM;
    Ref<Object> CamE;
    Ref<Object> CamFi;
    Ref<Object> PCam;
    Ref<Object> PoliceCamera;

    Ref<Object> Cyc_Car;   ///< The cyclist and the car before they meet.
    Ref<Object> Cycender;  ///< The leaking cylinder.
    Ref<Object> Man;       ///< The casualty.
    Ref<Object> Dummy;     ///< What the blast leaves.
    List<Ref<Object>> Fire;
    Ref<Object> PoliceCars;
    Ref<Object> Police;

    /// Plays the part after the blast.
    void NextW();

protected:
    void playFirstPart();
    virtual void changeCamera(const Ref<Object>& from, const Ref<Object>& to) const = 0;
    /// The seconds that the police take, and the camera that watches them come.
    virtual float policeSeconds() const = 0;
    virtual Ref<Object> policeCarsCamera() const = 0;

private:
    DESCRIBED(GasFireFilm);
};

/// The gas fire, continued by `Do_Gass`.
class CutScene_Fire : public GasFireFilm {
public:
    static inline Ref<CutScene_Fire> InsT;

private:
    void onStart() override;
    void changeCamera(const Ref<Object>& from, const Ref<Object>& to) const override { films::cut(from, to); }
    float policeSeconds() const override { return 8; }
    Ref<Object> policeCarsCamera() const override { return PCam; }

    DESCRIBED(CutScene_Fire);
};

/// The gas fire without a call: it leaves its cameras on and ends in the instruction panel.
class CutScene_Gazelle : public GasFireFilm {
public:
    static inline Ref<CutScene_Gazelle> InsT;

    void OnPanel() override;

private:
    void onStart() override;
    void changeCamera(const Ref<Object>& /*from*/, const Ref<Object>& to) const override { show(to); }
    float policeSeconds() const override { return 17; }
    Ref<Object> policeCarsCamera() const override { return {}; }

    DESCRIBED(CutScene_Gazelle);
};

/// A helicopter crashes.
class CutScene_HeliCopter : public PoliceFilm {
public:
    static inline Ref<CutScene_HeliCopter> instance;

    Ref<Object> H1;  ///< Three shots, one after another.
    Ref<Object> H2;
    Ref<Object> H3;
    Ref<Object> Ch3;  ///< The camera of the third.
    Ref<Object> Cc;   ///< The camera on the police cars.
    Ref<Object> Blast;
    Ref<Object> PoliceCars;
    Ref<Object> Police;

private:
    void onCreate() override { instance = this; }
    void onStart() override;

    DESCRIBED(CutScene_HeliCopter);
};

/// An aircraft fires four missiles into a street.
class BombAttackScene : public PoliceFilm {
public:
    static inline Ref<BombAttackScene> InsT;

    Ref<Object> Fire;
    Ref<Object> misile;     ///< A template.
    Ref<Object> explosion;  ///< A template.
    Ref<Object> cam1;
    Ref<Object> cam2;
    Ref<Object> CarCam;
    Ref<Object> PoliceCamera;
    Ref<Object> misilePoint1;
    Ref<Object> misilePoint2;
    List<Ref<Object>> explosionPoints;
    Ref<CameraBomb> cb;  ///< Follows the last missile.
    Ref<Object> PoliceCars;
    Ref<Object> Police;

    /// Starts the missiles, unless the film is hidden.
    void ShootMisile();

private:
    void onCreate() override;
    void onStart() override;
    Ref<Object> make(const Ref<Object>& source, const Ref<Object>& point) const;
    void explode() const;

    DESCRIBED(BombAttackScene);
};
