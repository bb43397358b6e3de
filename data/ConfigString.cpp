#include "data/ConfigString.h"

#include "app/GameSettingManager.h"

void ConfigStringItem::Register() {
    using R = ConfigStringItem;
    engine::Reflect<R>("ConfigStringItem")
        .Field("id", &R::id)
        .Field("en", &R::en)
        .Field("vn", &R::vn)
        .Field("jp", &R::jp)
        .Field("info", &R::info);
}

std::string ConfigString::GetStringItem(int id) const {
    const ConfigStringItem* item = GetRecordByIndex<int>("id", id);
    if (!item) return "";
    switch (GameSettingManager::Instance().Language()) {
        case Language::English:
            return item->en;
        case Language::Vietnamese:
            return item->vn;
        case Language::Japanese:
            return item->jp;
        default:
            return "";
    }
}
