/*
 * Registers the tutorial columns, finds a record by its level and splits that record's dialogue
 * into sentences.
 */
#include "data/ConfigTutorial.h"

#include "data/ZQConfigDataTableImpl.h"
#include "engine/core/Text.h"

void ConfigTutorialRecord::Register() {
    using R = ConfigTutorialRecord;
    engine::Reflect<R>("ConfigTutorialRecord")
        .Field("level", &R::level)
        .Field("bottleCount", &R::bottleCount)
        .Field("dialouges", &R::dialouges);
}

std::optional<std::vector<std::string>> ConfigTutorialRecord::GetAllSentences(int level) const {
    // The argument selects nothing; it must equal this record's own level. The parameter hides the
    // field, hence this->.
    if (level != this->level) return std::nullopt;
    return engine::Text::Split(dialouges, ';');
}

template class ZQFramework::ZQConfigDataTable<ConfigTutorialRecord>;

void ConfigTutorial::RebuildIndex() {
    RebuildIndexByField<int>("level", false);
}

const ConfigTutorialRecord* ConfigTutorial::GetRecordByLevel(int level) const {
    return GetRecordByIndex<int>("level", level);
}
