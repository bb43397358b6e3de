/*
 * Sells the booster named by the popup's parameter. Show passes it to LoadBoosterInfo, which finds
 * the record and fills the labels; BuyBooster later charges and delivers from that same record, so
 * the player pays the price on display. Both ways out share leaving_, so one showing goes back
 * once.
 */
#include "ui/dialogs/UIBuyBooster.h"

#include <string>

#include "data/UserData.h"
#include "data/ZQConfigManager.h"
#include "engine/core/Log.h"
#include "online/services/AnalyticsManager.h"
#include "ui/PopupParams.h"
#include "ui/hud/UIRequireItem.h"

void UIBuyBooster::Show() {
    leaving_ = false;
    if (const Booster* booster = ParamOf<UIPopupName::UIBuyBooster>(*this))
        LoadBoosterInfo(*booster);
    else
        engine::Log::Warning("UIBuyBooster shown without a booster");
}

void UIBuyBooster::LoadBoosterInfo(Booster booster) {
    type = booster;
    config =
        ZQConfigManager::configBooster ? ZQConfigManager::configBooster->GetItem(booster) : nullptr;
    // With a null config the old texts stay on screen, but BuyBooster refuses to sell.
    if (!config) {
        engine::Log::Error("No booster record for " + engine::EnumName(booster));
        return;
    }
    if (nameLbl) nameLbl->text = config->name;
    if (itemIcon) itemIcon->Init(engine::EnumName(booster), config->amount);
    if (des) des->text = config->description;
    if (priceLbl) {
        priceLbl->text = std::to_string(config->price);
        // A price equal to the coins is affordable: at price 30, 30 coins show white and 29 red.
        // No profile counts as short.
        const bool short_ = !UserData::instance || UserData::instance->coin < config->price;
        priceLbl->color = short_ ? engine::Color(1, 0, 0, 1) : engine::Color::white();
    }
}

void UIBuyBooster::BuyBooster() {
    engine::Log::Info("Buy booster");
    if (leaving_ || !config || !UserData::instance) return;
    UserData& user = *UserData::instance;
    // Payment comes before delivery, so a refusal gives nothing and leaves the dialog open for
    // another try.
    if (!user.SubCoin(config->price)) {
        engine::Log::Error("Not enough Gem!");
        return;
    }
    user.AddItem(engine::EnumName(type), config->amount);
    AnalyticsManager::LogEvent(AnalyticEventID::spend_virtual_currency,
                               {{AnalyticParam::value, config->price, std::nullopt},
                                {AnalyticParam::id, 0, config->name},
                                {AnalyticParam::context, 0, std::string("BuyBooster")}});
    UserData::SaveData();
    leaving_ = true;
    UIPopupManager::Back(UIPopupName::UIBuyBooster, nullptr);
}

void UIBuyBooster::CloseDialog() {
    if (leaving_) return;
    leaving_ = true;
    UIPopupManager::Back(UIPopupName::UIBuyBooster, nullptr);
}
