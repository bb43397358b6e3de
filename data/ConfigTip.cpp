#include "data/ConfigTip.h"

#include "engine/core/Text.h"

void ConfigTipRecord::Register() {
    using R = ConfigTipRecord;
    engine::Reflect<R>("ConfigTipRecord")
        .Field("id", &R::id)
        .Field("groups", &R::groups)
        .Field("note", &R::note);
}

std::vector<int> ConfigTipRecord::GetGroups() const {
    std::vector<int> list;
    for (const std::string& item : engine::Text::Split(groups, ';'))
        if (const auto group = engine::Text::TryParseInt32(item)) list.push_back(*group);
    return list;
}
