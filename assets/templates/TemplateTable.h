#pragma once
// The template families (one file each, assets/templates/<Family>Templates.cpp): the resource
// folder each family registers its templates under, and its registration.
#include <span>
#include <string_view>

namespace assets {

struct TemplateFamily {
    std::string_view name;
    // Every template of the family has a path starting with this.
    std::string_view prefix;
    void (*registerAll)() = nullptr;
};

std::span<const TemplateFamily> TemplateFamilies();
void RegisterTemplates();

}  // namespace assets
