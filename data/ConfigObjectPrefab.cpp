#include "data/ConfigObjectPrefab.h"

void ConfigObjectPrefabRecord::Register() {
    using R = ConfigObjectPrefabRecord;
    engine::Reflect<R>("ConfigObjectPrefabRecord")
        .Field("id", &R::id)
        .Field("name", &R::name)
        .Field("prefabPath", &R::prefabPath)
        .Field("notes", &R::notes);
}
