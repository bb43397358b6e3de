#include "data/ConfigGallery.h"

void ConfigGalleryRecord::Register() {
    using R = ConfigGalleryRecord;
    engine::Reflect<R>("ConfigGalleryRecord")
        .Field("id", &R::id)
        .Field("type", &R::type)
        .Field("item", &R::item);
}
