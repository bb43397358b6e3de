#include "data/ConfigVersion.h"

void ConfigVersionRecord::Register() {
    using R = ConfigVersionRecord;
    engine::Reflect<R>("ConfigVersionRecord").Field("name", &R::name).Field("version", &R::version);
}
