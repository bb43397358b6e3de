/*
 * Keeps one record per text id with a column for each language, and picks the column when a text
 * is asked for. The lookup relies on the id index that RebuildIndex makes.
 */
#include "data/ConfigString.h"

#include "app/GameSettingManager.h"
#include "data/ZQConfigDataTableImpl.h"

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
    // The language is read on each call, so a change shows at the next lookup. A new language
    // needs a field, a registered column and a case here.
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

template class ZQFramework::ZQConfigDataTable<ConfigStringItem>;
// Callers outside the table look texts up by id themselves.
template const ConfigStringItem*
ZQFramework::ZQConfigDataTable<ConfigStringItem>::GetRecordByIndex<int>(const std::string&,
                                                                        const int&) const;

void ConfigString::RebuildIndex() {
    RebuildIndexByField<int>("id", false);
}
