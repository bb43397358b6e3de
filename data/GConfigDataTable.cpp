/*
 * Drives a table's loading state. A path leads to an asset and the asset to LoadFromString, each
 * step rejecting unusable input with an exception, and loading ends in the OnDataLoaded hook.
 */
#include "data/GConfigDataTable.h"

#include "engine/scene/Resources.h"

namespace GFramework {

std::string GConfigDataTableBase::GetName() const {
    return name_.empty() ? engine::ShortTypeName(typeid(*this).name()) : name_;
}

void GConfigDataTableBase::EndLoadAppend() {
    if (!isAppendLoading_) return;
    // Set before the hook, so OnDataLoaded already sees a loaded table; append mode ends only
    // after the hook returns.
    isLoaded_ = true;
    OnDataLoaded();
    isAppendLoading_ = false;
}

void GConfigDataTableBase::LoadFromString(const std::string& content) {
    if (content.empty()) throw std::invalid_argument("Content is null or empty");
    // The content is never parsed: the table is only marked loaded.
    if (isAppendLoading_) return;
    // A reload clears the old contents first.
    if (isLoaded_) Clear();
    isLoaded_ = true;
    OnDataLoaded();
}

void GConfigDataTableBase::LoadFromAsset(const std::optional<std::string>& asset) {
    if (!asset) throw std::invalid_argument("Asset data is invalid");
    LoadFromString(*asset);
}

void GConfigDataTableBase::LoadFromAssetPath(const std::string& assetPath) {
    if (assetPath.empty()) throw std::invalid_argument("Asset path is null or empty");
    LoadFromAsset(engine::Resources::LoadText(assetPath));
}

}  // namespace GFramework
