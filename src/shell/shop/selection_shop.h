#pragma once

#include "ads/offers/rewarded_offer.h"
#include "progress/coin_text.h"

/// A row of models to browse, buy with coins and select, with an offer to double the balance. Item 0 is free.
/// Opening the shop shows the item that its member opens on, item 0 unless it says otherwise, and stores it.
class SelectionShop : public RewardedOffer {
public:
    int coin = 0;  ///< The balance last shown.
    Ref<Object> CarsBuy;
    List<Ref<Object>> Cars_Model;
    List<int> prices;
    Ref<Object> Selectbtn;
    Ref<Object> LockImage;
    Ref<Object> LowCashText;
    Ref<ui::Text> cash;
    Ref<ui::Text> CashRequired;
    Ref<Object> Firework;
    bool Get_2x = false;  ///< `Get2X_T` shows together with the buy button.
    Ref<Object> Get2X_T;

    // These have no effect.
    bool UAD = false;
    int ModleNum = 0;
    Ref<Object> Get2X_B;

    void NextModleBtn() { browse(1); }
    void PreviousModleBtn() { browse(-1); }
    void buy_Cars();
    /// Stores the shown item as the choice, owned or not.
    void Cars_Selected();
    void Try_This_Now() { Cars_Selected(); }
    void Get_Coins() { AD_LS(); }
    /// 1 shows the buy button, 0 hides it.
    void Btn_Buy(int shown);
    /// Redraws the price, the lock and the buttons of the shown item.
    virtual void CarCheck();
    void Coins();
    void FW_on();
    void FW_off() { hide(Firework); }
    void textoff() { hide(LowCashText); }
    void Chk_Coins() override;

protected:
    /// The settings keys of one shop.
    struct Keys {
        const char* choice;
        const char* ownedPrefix;  ///< Followed by the item's number.
        int lastItem;             ///< An item beyond it has no key and is never owned.
    };

    void onEnable() override;
    virtual void browse(int direction);
    virtual Keys shopKeys() const = 0;
    virtual int& shownItem() = 0;
    /// The item that a visit starts at.
    virtual int openingItem() const { return 0; }
    bool owns(int item) const;

private:
    void onStart() override;
    std::string ownedKey(int item) const;

    DESCRIBED(SelectionShop);
};

/// Lets the player use the item that a shop shows for one game, for a rewarded advert.
class Trythis_Player : public RewardedOffer {
public:
    Ref<SelectionShop> Code;
    float tiMe = 0;  ///< Seconds from the grant to the next scene.
    std::string This_Scene;
    std::string Next_Scene;

    // The kind of shop. After a vehicle `This_Scene` comes back with the hero chooser.
    bool Ambulance = false;
    bool Car = false;
    bool Robot_Spider = false;
    bool Puzzel = false;  ///< With `Car`: a puzzle car, which no hero follows.

    void Btn_Try_This() { AD_LS(); }
    void S_Next() { scenes::load(Next_Scene); }
    void S_This() { scenes::load(This_Scene); }
    void Chk_Coins() override;

    DESCRIBED(Trythis_Player);
};
