#include "data/ConfigBootleGameOL.h"

void ConfigBootleGameOLRecord::Register() {
    using R = ConfigBootleGameOLRecord;
    engine::Reflect<R>("ConfigBootleGameOLRecord")
        .Field("mapID", &R::mapID)
        .Field("mapName", &R::mapName)
        .Field("team", &R::team)
        .Field("time", &R::time)
        .Field("bottlePrefab", &R::bottlePrefab)
        .Field("xPos", &R::xPos)
        .Field("yPos", &R::yPos)
        .Field("xForce", &R::xForce)
        .Field("yForce", &R::yForce)
        .Field("torque", &R::torque)
        .Field("mass", &R::mass);
}
